/*
 * Takes a bank return file through two stages, each on a tab that appears when it is reached.
 * Opening parses the file locally with TbolCobranca and shows its report as a preview, with no
 * server call. Importing reads the same named file again and sends its raw bytes through the
 * billing broker, then fills the log grid from the packet that comes back. The tab change and memo
 * change signals switch the Abrir and Importar buttons, so the current page decides which step is
 * on offer.
 */
#include "collection/screens/RetornoBanco.h"

#include "collection/engine/Cobranca.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Processa.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::collection::screens {

namespace {

// For literals with accents, which are stored as UTF-8 bytes; the plain ASCII ones use
// QStringLiteral directly.
QString textoDoRetorno(const char *s) { return QString::fromUtf8(s); }

// Hands back the same pointer with its concrete type, so a widget can be created, named and
// assigned to its member in one expression.
template <class W>
W *nomeDoRetorno(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

} // namespace

TForm_RetornoBanco::TForm_RetornoBanco(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento")))
{
    setObjectName(QStringLiteral("Form_RetornoBanco"));
    setWindowTitle(QStringLiteral("Recebimento de Movimento do Banco"));
    // Closing destroys the form, so it has to live on the heap and no pointer to it may be used
    // after close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    PageControl_RecebimentoBanco = nomeDoRetorno(new QTabWidget(this), "PageControl_RecebimentoBanco");
    // Created without a parent; addTab below gives the page to the tab widget, which then owns it.
    TabSheet_Opcao = nomeDoRetorno(new QWidget, "TabSheet_Opcao");
    auto *grupo = new QGroupBox(QStringLiteral("Arquivo"), TabSheet_Opcao);
    auto *g = new QHBoxLayout(grupo);
    g->addWidget(new QLabel(QStringLiteral("Nome do Arquivo"), grupo));
    Edit_NomeArquivo = nomeDoRetorno(new QLineEdit(grupo), "Edit_NomeArquivo");
    g->addWidget(Edit_NomeArquivo, 1);
    SpeedButton_NomeArquivo = nomeDoRetorno(new QToolButton(grupo), "SpeedButton_NomeArquivo");
    SpeedButton_NomeArquivo->setText(QStringLiteral("..."));
    SpeedButton_NomeArquivo->setToolTip(QStringLiteral("Localizar Arquivo"));
    g->addWidget(SpeedButton_NomeArquivo);
    auto *op = new QVBoxLayout(TabSheet_Opcao);
    op->addWidget(grupo);
    op->addStretch(1);
    TabSheet_Importacao = nomeDoRetorno(new QWidget, "TabSheet_Importacao");
    Memo_Retorno = nomeDoRetorno(new QPlainTextEdit(TabSheet_Importacao), "Memo_Retorno");
    Memo_Retorno->setReadOnly(true);
    // No wrapping and a fixed-width font keep each report line on one row with its columns
    // aligned.
    Memo_Retorno->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Retorno->setFont(QFont(QStringLiteral("Courier New"), 9));
    (new QVBoxLayout(TabSheet_Importacao))->addWidget(Memo_Retorno);
    TabSheet_Log = nomeDoRetorno(new QWidget, "TabSheet_Log");
    DBGrid_Log = nomeDoRetorno(new QTableWidget(0, 6, TabSheet_Log), "DBGrid_Log");
    // The import fills cells by position, so this order must match the column order of the packet
    // the server returns.
    DBGrid_Log->setHorizontalHeaderLabels(
        {QStringLiteral("Empresa"), QStringLiteral("Fatura"), QStringLiteral("Serie"), QStringLiteral("Ordem"), QStringLiteral("Baixou"),
         QStringLiteral("Ocorrencia")});
    DBGrid_Log->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Log->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Log->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(TabSheet_Log))->addWidget(DBGrid_Log);
    PageControl_RecebimentoBanco->addTab(TabSheet_Opcao, textoDoRetorno("Opções"));
    PageControl_RecebimentoBanco->addTab(TabSheet_Importacao, textoDoRetorno("Importação"));
    PageControl_RecebimentoBanco->addTab(TabSheet_Log, QStringLiteral("Log"));
    v->addWidget(PageControl_RecebimentoBanco, 1);
    auto *botoes = new QHBoxLayout;
    BitBtn_Abrir = nomeDoRetorno(new QPushButton(QStringLiteral("Abrir Arquivo"), this), "BitBtn_Abrir");
    BitBtn_Importar = nomeDoRetorno(new QPushButton(QStringLiteral("&Importar Arquivo"), this), "BitBtn_Importar");
    dxBarButton_Fechar = nomeDoRetorno(new QPushButton(QStringLiteral("&Fechar"), this), "dxBarButton_Fechar");
    botoes->addStretch(1);
    botoes->addWidget(BitBtn_Abrir);
    botoes->addWidget(BitBtn_Importar);
    botoes->addWidget(dxBarButton_Fechar);
    v->addLayout(botoes);

    // Comes after the addTab calls because mostraAba finds a page by its index, and before the
    // connects so that the tab handler does not run during setup.
    mostraAba(TabSheet_Importacao, false);
    mostraAba(TabSheet_Log, false);
    BitBtn_Importar->setEnabled(false);
    connect(dxBarButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn_Abrir, &QPushButton::clicked, this, &TForm_RetornoBanco::BitBtn_AbrirClick);
    connect(BitBtn_Importar, &QPushButton::clicked, this, [this] { BitBtn_ImportarClick(); });
    connect(SpeedButton_NomeArquivo, &QToolButton::clicked, this, [this] {
        const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir Arquivo Retorno"), Edit_NomeArquivo->text().trimmed(),
                                                          QStringLiteral("Arquivo Retorno (*.txt *.ret *.CRT *.RST)"));
        // A cancelled dialog returns an empty string, and the name already typed is then kept.
        if (!nome.isEmpty())
            Edit_NomeArquivo->setText(nome);
    });
    // Clearing the memo at the start of an opening also turns Importar off, so a file that fails
    // to open leaves nothing to import.
    connect(Memo_Retorno, &QPlainTextEdit::textChanged, this,
            [this] { BitBtn_Importar->setEnabled(!Memo_Retorno->toPlainText().trimmed().isEmpty()); });
    // Looks only at the current page, not at the memo's text; on the log page both buttons are
    // off.
    connect(PageControl_RecebimentoBanco, &QTabWidget::currentChanged, this, [this](int) {
        BitBtn_Abrir->setEnabled(PageControl_RecebimentoBanco->currentWidget() == TabSheet_Opcao);
        BitBtn_Importar->setEnabled(PageControl_RecebimentoBanco->currentWidget() == TabSheet_Importacao);
    });
}

// Showing a page also selects it, which fires currentChanged and resets the buttons if another
// page was current. Hiding selects nothing itself.
void TForm_RetornoBanco::mostraAba(QWidget *aba, bool visivel)
{
    PageControl_RecebimentoBanco->setTabVisible(PageControl_RecebimentoBanco->indexOf(aba), visivel);
    if (visivel)
        PageControl_RecebimentoBanco->setCurrentWidget(aba);
}

void TForm_RetornoBanco::BitBtn_AbrirClick()
{
    Memo_Retorno->clear();
    const QString nome = Edit_NomeArquivo->text();
    if (nome.trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Informe o nome do Arquivo!"));
        Edit_NomeArquivo->setFocus();
        return;
    }
    if (!QFileInfo::exists(nome)) {
        ui::showMessage(textoDoRetorno("O arquivo \"") + nome + textoDoRetorno("\" não existe!"));
        Edit_NomeArquivo->setFocus();
        return;
    }
    // Declared outside the try so the report outlives the engine object, which is gone before any
    // message is shown.
    QStringList listagem;
    try {
        TbolCobranca cobranca;
        cobranca.Titulos.Limpar();
        cobranca.NomeArquivo = nome;
        cobranca.LerRetorno();
        listagem = cobranca.GerarRelatorio();
    } catch (const std::exception &e) {
        // the engine's own message: a silent click leaves the clerk guessing
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    mostraAba(TabSheet_Importacao, true);
    Memo_Retorno->setPlainText(listagem.join(u'\n'));
    // Set after the text because textChanged has just judged the memo; Importar therefore ends up
    // on whatever the report holds.
    BitBtn_Abrir->setEnabled(false);
    BitBtn_Importar->setEnabled(true);
}

// Returns true only once the log is filled; a missing name, an unreadable file or a failed call
// gives false after a message.
bool TForm_RetornoBanco::BitBtn_ImportarClick()
{
    const QString nome = Edit_NomeArquivo->text().trimmed();
    if (nome.isEmpty()) {
        ui::showMessage(QStringLiteral("Informe o nome do arquivo!"));
        // The name edit sits on this page, so the page is brought forward before the edit takes
        // the focus.
        mostraAba(TabSheet_Opcao, true);
        Edit_NomeArquivo->setFocus();
        return false;
    }
    DBGrid_Log->setRowCount(0);
    // Stops a second click during the import. After a failure it stays off until the import page
    // is entered again or the memo changes.
    BitBtn_Importar->setEnabled(false);
    // the wait window goes before any message, whatever way the import ends
    struct FechaAoSair {
        // Runs on every return, also after an explicit FechaProcessa, so closing twice must stay
        // harmless.
        ~FechaAoSair() { shell::FechaProcessa(); }
    } fecha;
    shell::MostraProcessa(textoDoRetorno("Aguarde! Processo de Leitura do Arquivo Retorno..."));
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        shell::FechaProcessa();
        ui::showMessage(textoDoRetorno("O arquivo \"") + nome + textoDoRetorno("\" não pode ser lido: ") + arquivo.errorString());
        return false;
    }
    const QByteArray conteudo = arquivo.readAll();
    arquivo.close();
    // one transaction on the server: the bar stands for the file's lines, full when it answered
    const int linhas = int(conteudo.count('\n')) + (conteudo.endsWith('\n') || conteudo.isEmpty() ? 0 : 1);
    // A last line without a newline counts too: "a\nb" gives 1 + 1 = 2 and "a\nb\n" gives 2 + 0 =
    // 2. An empty file gives 0, raised to 1 so the bar has a length.
    shell::MostraProcessa(textoDoRetorno("Aguarde! Processando Retorno do Banco..."), qMax(linhas, 1));
    data::DataPacket log;
    try {
        log = m_faturamento->appServer()
                  .call(QStringLiteral("ProcessaArquivoRetornoBanco"), {nome, QVariant(conteudo)})
                  .value<data::DataPacket>();
    } catch (const data::RemoteError &e) {
        shell::FechaProcessa();
        ui::showMessage(textoDoRetorno("Houve um erro no Processamento do Arquivo:\r") + nome + QStringLiteral("\r\r\r") + e.message());
        return false;
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(textoDoRetorno("Houve um erro no Processamento do Arquivo:\r") + nome + QStringLiteral("\r\r\r") + QString::fromUtf8(e.what()));
        return false;
    }
    // The window may not exist, hence the test. The repaint draws the full bar before the close
    // just below.
    if (shell::TForm_Processa *w = shell::Form_Processa()) {
        w->setPosition(qMax(linhas, 1));
        w->repaintNow();
    }
    // Closed by hand because the guard acts only on return, which is after the success message.
    shell::FechaProcessa();
    // The old rows were dropped before the call, so a failed import leaves an empty grid, not the
    // previous log. The table owns the items given to it.
    DBGrid_Log->setRowCount(int(log.rows.size()));
    for (int l = 0; l < log.rows.size(); ++l)
        for (int c = 0; c < 6; ++c)
            DBGrid_Log->setItem(l, c, new QTableWidgetItem(log.rows[l].value(c).toString()));
    ui::showMessage(QStringLiteral("Arquivo Processado com Sucesso...!"));
    mostraAba(TabSheet_Log, true);
    return true;
}

} // namespace cv::collection::screens
