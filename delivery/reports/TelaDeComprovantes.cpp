/*
 * Builds the common window of the report screens and runs their queries and text jobs. The base
 * constructor creates the grid, the progress bar and the button bar, so derived constructors can
 * then add rows through campo and buttons through botaoNaBarra. A click on "Imprimir" reaches the
 * derived class through the virtual Imprimir. There abreSelecao comes before imprimeTexto, because
 * it sets the range of the progress bar that imprimeTexto fills and then clears.
 * TelaDeClienteEPeriodo adds the branch, client and period fields on top.
 */
#include "delivery/reports/TelaDeComprovantes.h"
#include "platform/ui/DateEdit.h"

#include "delivery/occurrences/BarraDasTelas.h"
#include "delivery/reports/ConsultasDeComprovantes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/PainelDePesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::delivery {

TelaDeComprovantes::TelaDeComprovantes(const char *nome, const QString &titulo, remote::ConnectionBroker *licenca,
                                       remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    // Closing deletes the object, so a screen must be created with new, and a pointer kept to it
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    m_grade = new QGridLayout;
    m_grade->setColumnStretch(1, 1);
    raiz->addLayout(m_grade);
    ProgressBar_Progresso = new QProgressBar(this);
    ProgressBar_Progresso->setObjectName(QStringLiteral("ProgressBar_Progresso"));
    ProgressBar_Progresso->setValue(0);
    raiz->addWidget(ProgressBar_Progresso);
    auto *botoes = m_botoes = new QHBoxLayout;
    auto botao = [&](const char *n, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(n));
        botoes->addWidget(b);
        return b;
    };
    // Pushes the buttons to the right and holds index 0 of the bar, which botaoNaBarra relies on.
    botoes->addStretch(1);
    BitBtn_Imprimir = botao("BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Ajuda = botao("BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = botao("BitBtn_Fechar", QStringLiteral("&Fechar"));
    raiz->addLayout(botoes);
    // The lambda resolves Imprimir at click time, when the derived object is complete; in this
    // constructor it is still pure virtual.
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// Appends at rowCount, so fields appear in the order of the calls. An empty rotulo leaves column 0
// of the row vacant.
void TelaDeComprovantes::linha(const QString &rotulo, QWidget *w, int colunas)
{
    const int l = m_grade->rowCount();
    if (!rotulo.isEmpty())
        m_grade->addWidget(new QLabel(rotulo, this), l, 0);
    m_grade->addWidget(w, l, 1, 1, colunas);
}

// The panel must be a direct item of the grid for its caption to follow. If indexOf gives -1, just
// the panel itself is shown or hidden.
void TelaDeComprovantes::mostraCliente(QWidget *painel, bool visivel)
{
    // the caption on the panel's grid row goes with it
    const int i = m_grade->indexOf(painel);
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    if (i >= 0)
        m_grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
    // Column 0 is where linha puts the caption; the null checks cover a row added without one.
    if (QLayoutItem *rotulo = i >= 0 ? m_grade->itemAtPosition(linha, 0) : nullptr; rotulo && rotulo->widget())
        rotulo->widget()->setVisible(visivel);
    painel->setVisible(visivel);
}

QComboBox *TelaDeComprovantes::combo(const char *nome)
{
    auto *c = new QComboBox(this);
    c->setObjectName(QLatin1String(nome));
    return c;
}

// Starts at the workstation's date, which may differ from the server's; dataDoServidor gives the
// latter.
QDateEdit *TelaDeComprovantes::campoDeData(const char *nome)
{
    auto *d = new cv::ui::DateEdit(QDate::currentDate(), this);
    d->setObjectName(QLatin1String(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QCheckBox *TelaDeComprovantes::marca(const char *nome, const QString &texto, bool marcada)
{
    auto *c = new QCheckBox(texto, this);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

ui::MaskEdit *TelaDeComprovantes::cnpj(const char *nome)
{
    auto *e = new ui::MaskEdit(this);
    e->setObjectName(QLatin1String(nome));
    e->setEditMask(QLatin1String(ui::masks::Cnpj));
    return e;
}

// Works on the joined text from entradasDeFiliais and splits it again at the first separator, so a
// branch code must not contain the separator. The result is empty when the query fails.
QStringList TelaDeComprovantes::filiais(const QString &separador)
{
    const shell::TConfig &c = shell::Config();
    const bool todas = shell::veTodasAsFiliais(c.Login, c.Nivel);
    QStringList l;
    for (const QString &e : entradasDeFiliais(QString::fromUtf8(comprovantes::consultas::Filiais), {}, separador)) {
        const qsizetype corte = e.indexOf(separador);
        // For "01 SP" with a blank as separator, corte is 2, the code is "01" and the text after
        // it is "SP". An "FR" entry is dropped even for a user who sees all branches.
        if (e.mid(corte + separador.size()) == QLatin1String("FR") || (!todas && e.left(corte) != c.Filial.trimmed()))
            continue;
        l.append(e);
    }
    return l;
}

// Runs on the operational broker. A failed query returns an empty list, which the caller cannot
// tell from a query without rows.
QStringList TelaDeComprovantes::entradasDeFiliais(const QString &sql, const data::Params &params, const QString &separador)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(m_operacional);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    QStringList l;
    if (!shell::AbreConsulta(ds, sql, params))
        return l;
    for (ds.first(); !ds.eof(); ds.next())
        l.append(ds.fieldByName(QStringLiteral("Filial"))->asString().trimmed() + separador
                 + ds.fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
    return l;
}

// Position 0 becomes layout index 1, just after the stretch. Adding at 0 and then at 1 keeps the
// order of the calls; adding twice at 0 puts the later button first.
QPushButton *TelaDeComprovantes::botaoNaBarra(const char *nome, const QString &texto, int posicao)
{
    auto *b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
    // the stretch stands first
    m_botoes->insertWidget(1 + posicao, b);
    return b;
}

// Asks the server on each call. A reply that does not convert to a date-time gives an invalid
// QDate.
QDate TelaDeComprovantes::dataDoServidor()
{
    return m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime().date();
}

// Makes its own server call, so around midnight its day can differ from an earlier dataDoServidor.
QString TelaDeComprovantes::dataHoraDoServidor()
{
    return text::dateTimeToStr(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
}

// False means either a failed query or an empty result, and this method itself shows a message
// just for the empty one. On true, ds is left open for the caller to read.
bool TelaDeComprovantes::abreSelecao(data::ClientDataSet &ds, remote::ConnectionBroker *broker, const comprovantes::Selecao &s,
                                     const QString &espera)
{
    ds.setRemoteServer(broker);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (!shell::AbreConsulta(ds, s.sql, s.params, espera))
        return false;
    if (ds.isEmpty()) {
        ui::messageBox(QString::fromUtf8("Sem Movimento neste Período"), ui::applicationTitle());
        return false;
    }
    ProgressBar_Progresso->setValue(0);
    // The count is at least 1 here; a maximum of 0 would turn the QProgressBar into a busy
    // indicator.
    ProgressBar_Progresso->setMaximum(ds.recordCount());
    return true;
}

// Owns the whole life of the job: layout just prints into it and must not open or close it. The
// layout runs before this method returns, so it may capture the caller's locals by reference.
print::TextJob::Outcome TelaDeComprovantes::imprimeTexto(const print::TextSettings &s,
                                                         const std::function<void(print::TextJob &)> &layout)
{
    ProgressBar_Progresso->setValue(ProgressBar_Progresso->maximum());
    print::TextJob job(s);
    job.open();
    // A refused set-up abandons the opened job before any layout runs, and the bar is cleared on
    // this path as well.
    if (!job.setup()) {
        job.abandon();
        ProgressBar_Progresso->setValue(0);
        return print::TextJob::Outcome::NotPrinted;
    }
    layout(job);
    const print::TextJob::Outcome saida = job.closeAndTell();
    ProgressBar_Progresso->setValue(0);
    return saida;
}

// Fills the branch combo from the server during construction, so creating the screen already runs
// a query.
TelaDeClienteEPeriodo::TelaDeClienteEPeriodo(const char *nome, const QString &titulo, remote::ConnectionBroker *licenca,
                                             remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeComprovantes(nome, titulo, licenca, operacional, parent)
{
    ComboBox_Filial = campo(QStringLiteral("Filial Origem"), combo("ComboBox_Filial"));
    ComboBox_PesquisarPor = campo(QStringLiteral("Pesquisar por"), combo("ComboBox_PesquisarPor"));
    ComboBox_PesquisarPor->addItems({QString::fromUtf8("Um Cliente Específico"), QStringLiteral("Todos os Clientes")});
    MaskEdit_Cnpj = campo(QStringLiteral("Cliente"), cnpj("MaskEdit_Cnpj"));
    Panel_Cliente = MaskEdit_Cnpj;
    DateEdit_Inicial = campo(QString::fromUtf8("Período de"), campoDeData("DateEdit_Inicial"));
    DateEdit_Final = campo(QString::fromUtf8("Até"), campoDeData("DateEdit_Final"));
    ComboBox_Filial->addItems(filiais());
    ComboBox_Filial->setCurrentIndex(0);
    // Connected after the combo is filled: addItems moves the index from -1 to 0, and the handler
    // would otherwise run while the client and date fields are still null.
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, [this] {
        mostraCliente(Panel_Cliente, umCliente());
        (umCliente() ? static_cast<QWidget *>(MaskEdit_Cnpj) : DateEdit_Inicial)->setFocus();
    });
}

// Depends on the order of the entries given to addItems. An index of -1 counts as not being one
// client.
bool TelaDeClienteEPeriodo::umCliente() const { return ComboBox_PesquisarPor->currentIndex() == 0; }

// Runs for keys the focused child has not consumed. Those teclaDoRelatorio declines go to QWidget,
// which lets them travel on to the parent.
void TelaDeComprovantes::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDoRelatorio(this, e, BitBtn_Ajuda))
        QWidget::keyPressEvent(e);
}

} // namespace cv::delivery
