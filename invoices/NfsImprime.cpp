/*
 * Runs the screen that searches service invoices by series and prints them one at a time or as a
 * whole list. Once shown, it loads the forms, and the current form row supplies the series for
 * Pesquisar and the form code for Imprimir. Pesquisar asks the server to select the rows, opens
 * the list and proposes the next invoice number. Imprimir then walks that list: a waiting invoice
 * is numbered, printed and marked as printed, in that order, while one in another situation is
 * just printed. The combo's index decides between the waiting and the reprint search, and the list
 * is closed whenever it changes.
 */
#include "invoices/NfsImprime.h"

#include "invoices/Consultas.h"
#include "invoices/NfsImpressao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::invoices {

namespace {

namespace sqlNfsTela = cv::invoices::consulta::nfsimprime;

// Created without a parent; the layout it is added to gives it one, and with it an owner.
QPushButton *botaoNfs(const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto));
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

QLineEdit *editNfs(const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMaximumWidth(110);
    e->setReadOnly(somenteLeitura);
    return e;
}

// IncrementaComZeros over typed text; the text unchanged when it is no number.
QString normalizaNfs(const QString &texto, qint64 incremento)
{
    // Trimming applies only to the conversion: when it fails, the caller gets the text back
    // exactly as typed, spaces included. An increment of 0 just rewrites the number in the common
    // form, and 1 moves to the following one.
    try {
        return shell::IncrementaComZeros(texto.trimmed(), incremento, 8);
    } catch (const shell::ErroDeConversao &) {
        return texto;
    }
}

// the session's operational broker, as the register screens reach it
remote::ConnectionBroker *brokerOperacional() { return shell::dmConexao().ConnectionBroker_Operacional; }

} // namespace

// The broker is resolved once, here, and every dataset and server call of the screen uses it. It
// is borrowed, so it must outlive the window.
TForm_NotaFiscalServicoImpressao::TForm_NotaFiscalServicoImpressao(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(operacional ? operacional : brokerOperacional())
{
    setObjectName(QStringLiteral("Form_NotaFiscalServicoImpressao"));
    setWindowTitle(QStringLiteral("Impressão de Nota Fiscal de Serviços"));
    // Closing the window destroys it, so a pointer to the screen must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);

    const auto ds = [this](const char *nome, const char *provider, const char *sql) {
        auto *d = new data::ClientDataSet(this);
        d->setObjectName(QLatin1String(nome));
        d->setRemoteServer(m_operacional);
        d->setProviderName(QLatin1String(provider));
        if (sql)
            d->setCommandText(QString::fromUtf8(sql));
        return d;
    };
    ClientDataSet_Formulario = ds("ClientDataSet_Formulario", "DataSetProvider_Geral", sqlNfsTela::Formularios);
    // Has no command text: the rows are chosen by the ConsultaNotaServicoImpressao call that
    // Pesquisar makes before opening it.
    ClientDataSet_NotasFiscais = ds("ClientDataSet_NotasFiscais", "DataSetProvider_NotaFiscalDeServico", nullptr);
    ClientDataSet_Geral = ds("ClientDataSet_Geral", "DataSetProvider_Geral", sqlNfsTela::UltimaNota);

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Selecionar")));
    ComboBox_Selecionar = new QComboBox;
    ComboBox_Selecionar->setObjectName(QStringLiteral("ComboBox_Selecionar"));
    // The order matters: index 0 is the waiting list and index 1 the reprint, and both
    // ComboBox_SelecionarChange and Pesquisar test for 1.
    ComboBox_Selecionar->addItems({QStringLiteral("Não impressas"), QStringLiteral("Re impressão")});
    topo->addWidget(ComboBox_Selecionar);
    BitBtn_Pesquisar = botaoNfs("BitBtn_Pesquisar", "Pesquisar");
    topo->addWidget(BitBtn_Pesquisar);
    topo->addSpacing(12);
    topo->addWidget(new QLabel(QStringLiteral("Série")));
    // Read only, as is the form code: both are filled by mostraSerie from the current form row and
    // change through the two arrow buttons.
    Edit_Serie = editNfs("Edit_Serie", true);
    topo->addWidget(Edit_Serie);
    topo->addWidget(new QLabel(QStringLiteral("Formulário")));
    Edit_Formulario = editNfs("Edit_Formulario", true);
    topo->addWidget(Edit_Formulario);
    BitBtn_Anterior = botaoNfs("BitBtn_Anterior", "<");
    BitBtn_Proximo = botaoNfs("BitBtn_Proximo", ">");
    topo->addWidget(BitBtn_Anterior);
    topo->addWidget(BitBtn_Proximo);
    topo->addStretch(1);
    raiz->addLayout(topo);

    auto *meio = new QHBoxLayout;
    Panel_ProximoNumero = new QFrame;
    Panel_ProximoNumero->setObjectName(QStringLiteral("Panel_ProximoNumero"));
    auto *proximo = new QHBoxLayout(Panel_ProximoNumero);
    proximo->setContentsMargins(0, 0, 0, 0);
    proximo->addWidget(new QLabel(QStringLiteral("Próximo número")));
    Edit_NotaFiscal = editNfs("Edit_NotaFiscal");
    proximo->addWidget(Edit_NotaFiscal);
    meio->addWidget(Panel_ProximoNumero);
    Panel_Faixa = new QFrame;
    Panel_Faixa->setObjectName(QStringLiteral("Panel_Faixa"));
    auto *faixa = new QHBoxLayout(Panel_Faixa);
    faixa->setContentsMargins(0, 0, 0, 0);
    faixa->addWidget(new QLabel(QStringLiteral("N Fiscal Inicial e final")));
    Edit_Inicial = editNfs("Edit_Inicial");
    Edit_Final = editNfs("Edit_Final");
    faixa->addWidget(Edit_Inicial);
    faixa->addWidget(Edit_Final);
    BitBtn_Ok = botaoNfs("BitBtn_Ok", "Ok");
    faixa->addWidget(BitBtn_Ok);
    // Matches the combo's starting index 0, since ComboBox_SelecionarChange does not run during
    // construction.
    Panel_Faixa->setVisible(false);
    meio->addWidget(Panel_Faixa);
    meio->addSpacing(12);
    meio->addWidget(new QLabel(QStringLiteral("Total")));
    Label_Total = new QLabel(QStringLiteral("0"));
    Label_Total->setObjectName(QStringLiteral("Label_Total"));
    meio->addWidget(Label_Total);
    meio->addSpacing(12);
    CheckBox_SomenteMarcada = new QCheckBox(QStringLiteral("Imprimir somente a Nota Fiscal marcada"));
    CheckBox_SomenteMarcada->setObjectName(QStringLiteral("CheckBox_SomenteMarcada"));
    // Starts checked, so a print covers just the current row unless the user asks for the whole
    // list.
    CheckBox_SomenteMarcada->setChecked(true);
    meio->addWidget(CheckBox_SomenteMarcada);
    meio->addStretch(1);
    raiz->addLayout(meio);

    DBGrid_NotasFiscais = shell::CriaGradeConsulta(this, ClientDataSet_NotasFiscais,
                                                   {{QStringLiteral("DataCadastro"), QStringLiteral("Data de Cadastro"), 110, {}},
                                                    {QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 90, {}},
                                                    {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 300, {}},
                                                    {QStringLiteral("TotalDaNota"), QStringLiteral("Total da Nota"), 110, {}}},
                                                   QStringLiteral("DBGrid_NotasFiscais"));
    raiz->addWidget(DBGrid_NotasFiscais, 1);

    auto *barra = new QHBoxLayout;
    BitBtn_Imprimir = botaoNfs("BitBtn_Imprimir", "Imprimir     ");
    BitBtn_Configurar = botaoNfs("BitBtn_Configurar", "  Configurar    ");
    BitBtn_Ajuda = botaoNfs("BitBtn_Ajuda", "Ajuda");
    BitBtn_Fechar = botaoNfs("BitBtn_Fechar", "&Fechar");
    barra->addStretch(1);
    for (QPushButton *b : {BitBtn_Imprimir, BitBtn_Configurar, BitBtn_Ajuda, BitBtn_Fechar})
        barra->addWidget(b);
    raiz->addLayout(barra);
    resize(760, 460);

    // Connected after the items were added, because filling an empty combo already changes its
    // index and would call the handler in the middle of construction.
    connect(ComboBox_Selecionar, &QComboBox::currentIndexChanged, this, [this] { ComboBox_SelecionarChange(); });
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    // Both buttons run the same search; the combo, not the button, tells which one it is.
    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] {
        shell::ConfiguraImpressora(this);
    });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // The form rows may not be loaded yet, so the cursor moves only on an active dataset.
    // mostraSerie copes with either state.
    connect(BitBtn_Anterior, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Formulario->active())
            ClientDataSet_Formulario->prior();
        mostraSerie();
    });
    connect(BitBtn_Proximo, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Formulario->active())
            ClientDataSet_Formulario->next();
        mostraSerie();
    });
    connect(Edit_NotaFiscal, &QLineEdit::editingFinished, this, [this] { Edit_NotaFiscalExit(); });
    connect(Edit_Inicial, &QLineEdit::editingFinished, this, [this] { Edit_InicialExit(); });
    connect(Edit_Final, &QLineEdit::editingFinished, this, [this] { Edit_FinalExit(); });
    // Puts the range in capitals while it is typed. textEdited is emitted for user edits and not
    // for setText, so the handler does not call itself. setText sends the cursor to the end, hence
    // the saved position: typing "a" after the 2 of "123" gives "12A3" with the cursor still at 3.
    for (QLineEdit *e : {Edit_Inicial, Edit_Final})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper()) {
                const int p = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(p);
            }
        });
}

// A window can be shown many times, for instance after being minimised or hidden; m_aberta limits
// the loading to the first.
void TForm_NotaFiscalServicoImpressao::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_aberta)
        return;
    m_aberta = true;
    // once the window is on screen
    QTimer::singleShot(0, this, [this] {
        repaint();
        AbreFormularios();
    });
}

// Closing first makes a repeated call fetch the forms again. It ends on the first form, whose
// series and code go into the boxes.
void TForm_NotaFiscalServicoImpressao::AbreFormularios()
{
    ClientDataSet_Formulario->close();
    ClientDataSet_Formulario->open();
    ClientDataSet_Formulario->first();
    mostraSerie();
}

// With no form row both boxes are emptied, so they never show the series of an earlier one. The
// values are trimmed because the form code is later compared as exact text, such as "0003".
void TForm_NotaFiscalServicoImpressao::mostraSerie()
{
    const bool ha = ClientDataSet_Formulario->active() && !ClientDataSet_Formulario->isEmpty();
    Edit_Serie->setText(ha ? ClientDataSet_Formulario->fieldByName(QStringLiteral("Serie"))->asString().trimmed() : QString());
    Edit_Formulario->setText(ha ? ClientDataSet_Formulario->fieldByName(QStringLiteral("CodigoDoFormulario"))->asString().trimmed()
                                : QString());
}

// The list is closed because its rows belong to the other kind of search, and Imprimir does
// nothing on a closed list. The search button is hidden for a reprint, where the Ok button beside
// the range takes its place.
void TForm_NotaFiscalServicoImpressao::ComboBox_SelecionarChange()
{
    ClientDataSet_NotasFiscais->close();
    const bool reimpressao = ComboBox_Selecionar->currentIndex() == 1;
    Panel_Faixa->setVisible(reimpressao);
    Panel_ProximoNumero->setVisible(!reimpressao);
    BitBtn_Pesquisar->setVisible(!reimpressao);
}

bool TForm_NotaFiscalServicoImpressao::Pesquisar()
{
    const bool reimpressao = ComboBox_Selecionar->currentIndex() == 1;
    const QString serie = Edit_Serie->text().trimmed();
    // Closed before the server call so that the open below fetches the new selection. If the call
    // or the open fails, the list is not left with old rows that could be printed.
    ClientDataSet_NotasFiscais->close();
    try {
        // The first argument tells the server which search to make and how many values follow:
        // series, first and last number for a reprint, just the series for the waiting ones.
        if (reimpressao)
            m_operacional->appServer().call(QStringLiteral("ConsultaNotaServicoImpressao"),
                                            {QStringLiteral("REIMPRESSAO"), serie, Edit_Inicial->text().trimmed(), Edit_Final->text().trimmed()});
        else
            m_operacional->appServer().call(QStringLiteral("ConsultaNotaServicoImpressao"), {QStringLiteral("NAOIMPRESSAS"), serie});
        ClientDataSet_NotasFiscais->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    if (ClientDataSet_NotasFiscais->isEmpty()) {
        ui::showMessage(reimpressao ? QStringLiteral("Notas não encontrada para re impressão")
                                    : QStringLiteral("Não há notas desta série para serem impressas"));
        Label_Total->setText(QStringLiteral("0"));
        return false;
    }
    Label_Total->setText(QString::number(ClientDataSet_NotasFiscais->recordCount()));
    // Proposes the number after the last one of this branch and series: a last number of 124 puts
    // 125 in the box. It is filled for a reprint too, although its panel is hidden then.
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(sqlNfsTela::UltimaNota));
    ClientDataSet_Geral->setParam(QStringLiteral("FilialOrigem"), shell::Config().Filial);
    ClientDataSet_Geral->setParam(QStringLiteral("SerieDaNotaFiscal"), serie);
    ClientDataSet_Geral->open();
    const QString ultima = ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->field(0)->asString().trimmed();
    Edit_NotaFiscal->setText(normalizaNfs(ultima, 1));
    return true;
}

// Reads the row the cursor is on, so the list must be open. Trimming lets the situation be
// compared whole.
QString TForm_NotaFiscalServicoImpressao::campoDaNota(const char *nome) const
{
    return ClientDataSet_NotasFiscais->fieldByName(QLatin1String(nome))->asString().trimmed();
}

// Works through the rows with the list's own cursor. Each invoice is handled by its own server
// calls, so when a run stops halfway, what was done for the earlier ones stays done.
void TForm_NotaFiscalServicoImpressao::Imprimir()
{
    data::ClientDataSet &notas = *ClientDataSet_NotasFiscais;
    if (!notas.active() || notas.isEmpty())
        return;
    const bool somenteMarcada = CheckBox_SomenteMarcada->isChecked();
    const QString formulario = Edit_Formulario->text().trimmed();
    // A full run starts at the top wherever the cursor was; a single print keeps the cursor, as
    // the current row is the one to print.
    if (!somenteMarcada)
        notas.first();
    try {
        // the current row first: after last() the cursor stands at the end
        for (;;) {
            const QString filial = campoDaNota("FilialLancamento"), controle = campoDaNota("Controle");
            // Only this situation leads to numbering and marking. It is decided per row, not from
            // the combo, so the row's own data has the last word.
            const bool aguardando = campoDaNota("SituacaoImpressao").compare(QLatin1String("AGUARDANDO IMPRESSAO"), Qt::CaseInsensitive) == 0;
            if (aguardando) {
                const QString proposto = Edit_NotaFiscal->text().trimmed();
                // Passed by reference, so the server can replace the proposed number with the one
                // the invoice really has. With 125 proposed, getting 125 back means it was used
                // and the box moves to 126; getting 120 back means the invoice keeps 120, and 125
                // stays proposed for the next row.
                QString numero = proposto;
                try {
                    m_operacional->appServer().call(QStringLiteral("NumeraNotaFiscalServico"), {filial, controle, remote::Arg::ref(numero)});
                } catch (const data::RemoteError &e) {
                    // A refusal carries a message meant for the user, so its text is shown and the
                    // whole run ends. Other remote errors are thrown on, out of the loop.
                    if (e.code() != QLatin1String("refused"))
                        throw;
                    ui::showMessage(e.message());
                    return;
                }
                // an invoice numbered by a print that failed keeps its number; the next one is still free
                if (numero == normalizaNfs(proposto, 0))
                    Edit_NotaFiscal->setText(normalizaNfs(numero, 1));
                // Marked only after the print returned true. On false the invoice is numbered but
                // not marked, and a full run still goes on to the next row.
                if (ImprimirNotaFiscalServico(filial, controle, formulario))
                    m_operacional->appServer().call(QStringLiteral("MarcaNotaServicoImpressa"), {filial, controle});
            } else {
                // The result is ignored because nothing on the server depends on it: no number is
                // given and no mark is set.
                ImprimirNotaFiscalServico(filial, controle, formulario);
            }
            if (somenteMarcada)
                break;
            // The end is tested after the move, so the last row is printed too: with three rows,
            // the step past the third sets eof and ends the loop.
            notas.next();
            if (notas.eof())
                break;
        }
    } catch (const std::exception &) {
        ui::showMessage(QStringLiteral("Atualizações não efetuadas"));
    }
}

void TForm_NotaFiscalServicoImpressao::Edit_NotaFiscalExit() { Edit_NotaFiscal->setText(normalizaNfs(Edit_NotaFiscal->text(), 0)); }

// Copies the first number to the last, so the range begins as a single invoice: entering 100 gives
// 100 to 100, and the user then types a higher end. Each time this runs it replaces whatever end
// was there, so the end has to be typed after the start.
void TForm_NotaFiscalServicoImpressao::Edit_InicialExit()
{
    Edit_Inicial->setText(normalizaNfs(Edit_Inicial->text().trimmed(), 0));
    Edit_Final->setText(Edit_Inicial->text());
}

void TForm_NotaFiscalServicoImpressao::Edit_FinalExit() { Edit_Final->setText(normalizaNfs(Edit_Final->text().trimmed(), 0)); }

// Receives the keys that the focused control did not use.
void TForm_NotaFiscalServicoImpressao::keyPressEvent(QKeyEvent *e)
{
    // Returns without calling the base class, since closing also schedules this window for
    // deletion.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Swallowed here, so the key does not travel on to a parent window.
    if (e->key() == Qt::Key_F1)
        return;
    // The modifiers must be exactly Ctrl; with Shift or Alt added, the key goes to the base class.
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Registers a factory, not an instance: each call creates a new window without parent or broker,
// so the constructor takes the session's broker, and the window deletes itself when closed.
void registraTelaNotaFiscalServicoImpressao()
{
    ui::registerScreen(QStringLiteral("TForm_NotaFiscalServicoImpressao"), [] { return new TForm_NotaFiscalServicoImpressao; });
}

} // namespace cv::invoices
