/*
 * Lists a branch's pickup orders and prints them one at a time or as a batch, recording each one
 * on the server after it printed. Abertura, NaoImpressos and Faixa all fill ClientDataSet_Coleta
 * through carrega, each with its own query, and Imprime then works on whatever rows that dataset
 * holds. Its current row is the shared state: imprimeUma takes the order from it and writes the
 * new print state back to it. The form code read by Abertura into Edit_Formulario goes along with
 * every print, so Abertura has to run before Imprime.
 */
#include "pickups/ColetaAguardandoImpressao.h"

#include "pickups/Coleta.h"
#include "pickups/Consultas.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "pickups/TelaDeRelatorioDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::pickups {

namespace {

// A closed or empty dataset and a missing field all give an empty text, so callers can read the
// current row without checking first.
QString campoAguardando(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString() : QString();
}

QLineEdit *somenteLeituraAguardando(const char *nome)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    // Click focus keeps the field out of the Tab order while its text can still be selected and
    // copied.
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

// The number left-padded with zeros to 8; a text that is not a number stays as typed.
QString numeroDaFaixa(const QString &texto)
{
    // Adding 0 leaves the value alone, so only the padding counts: "123" becomes "00000123". When
    // the conversion throws, the text comes back untrimmed, and Faixa trims it before the query.
    try {
        return shell::IncrementaComZeros(texto.trimmed(), 0, 8);
    } catch (const std::exception &) {
        return texto;
    }
}

} // namespace

// Both brokers pass through the report helpers before they are kept, which lets the registered
// screen be built without arguments. Signals are connected last, once every widget they touch
// exists.
TForm_ColetaAguardandoImpressao::TForm_ColetaAguardandoImpressao(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca,
                                                                 QWidget *parent)
    : QWidget(parent), m_coleta(brokerDoRelatorioColeta(coleta)), m_licenca(brokerDoRelatorioLicenca(licenca))
{
    setObjectName(QStringLiteral("Form_ColetaAguardandoImpressao"));
    setWindowTitle(QStringLiteral("Impressão de Ordem de Coleta"));
    // The window destroys itself when closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 520);

    ClientDataSet_Coleta = new data::ClientDataSet(this);
    ClientDataSet_Coleta->setObjectName(QStringLiteral("ClientDataSet_Coleta"));
    ClientDataSet_Coleta->setRemoteServer(m_coleta);
    ClientDataSet_Coleta->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // -1 asks for all rows in one packet, so recordCount() is the full number that Edit_Total and
    // the progress bar rely on.
    ClientDataSet_Coleta->setPacketRecords(-1);
    ClientDataSet_Formulario = new data::ClientDataSet(this);
    ClientDataSet_Formulario->setObjectName(QStringLiteral("ClientDataSet_Formulario"));
    ClientDataSet_Formulario->setRemoteServer(m_coleta);
    ClientDataSet_Formulario->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Formulario->setPacketRecords(-1);
    // This query stays the same for the life of the window and only its Filial parameter is set in
    // Abertura, whereas ClientDataSet_Coleta gets a new command text on each load.
    ClientDataSet_Formulario->setCommandText(QString::fromUtf8(consulta::SerieDeColetaAutomatica));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Imprimir = botaoDoRelatorio(barra, "ToolButton_Imprimir", QStringLiteral("Imprimir"));
    ToolButton_Configurar = botaoDoRelatorio(barra, "ToolButton_Configurar", QStringLiteral("Configurar"));
    ToolButton_Video = botaoDoRelatorio(barra, "ToolButton_Video", QStringLiteral("Video"));
    ToolButton_Ajuda = botaoDoRelatorio(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Fechar = botaoDoRelatorio(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch(1);
    raiz->addLayout(barra);

    auto *topo = new QHBoxLayout;
    auto *selecionar = new QGroupBox(QStringLiteral("Selecionar"));
    selecionar->setObjectName(QStringLiteral("RadioGroup_Selecionar"));
    auto *sl = new QHBoxLayout(selecionar);
    RadioButton_NaoImpressos = new QRadioButton(QStringLiteral("Não impressos"));
    RadioButton_NaoImpressos->setObjectName(QStringLiteral("RadioButton_NaoImpressos"));
    RadioButton_Reimpressao = new QRadioButton(QStringLiteral("Re impressão"));
    RadioButton_Reimpressao->setObjectName(QStringLiteral("RadioButton_Reimpressao"));
    auto *grupo = new QButtonGroup(this);
    // The ids 0 and 1 are what Seleciona receives as its item, so they must match the cases it
    // tests.
    grupo->addButton(RadioButton_NaoImpressos, 0);
    grupo->addButton(RadioButton_Reimpressao, 1);
    sl->addWidget(RadioButton_NaoImpressos);
    sl->addWidget(RadioButton_Reimpressao);
    BitBtn_OkNaoImpressos = new QPushButton(QStringLiteral("Ok"));
    BitBtn_OkNaoImpressos->setObjectName(QStringLiteral("BitBtn_OkNaoImpressos"));
    // Starts hidden, like Panel_Faixa below; Seleciona shows one of the two according to the
    // choice.
    BitBtn_OkNaoImpressos->hide();
    sl->addWidget(BitBtn_OkNaoImpressos);
    topo->addWidget(selecionar);

    Panel_Faixa = new QGroupBox(QStringLiteral("Coleta Inicial e final"));
    Panel_Faixa->setObjectName(QStringLiteral("Panel_Faixa"));
    auto *fl = new QHBoxLayout(Panel_Faixa);
    Edit_ColetaInicial = new QLineEdit;
    Edit_ColetaInicial->setObjectName(QStringLiteral("Edit_ColetaInicial"));
    Edit_ColetaFinal = new QLineEdit;
    Edit_ColetaFinal->setObjectName(QStringLiteral("Edit_ColetaFinal"));
    // Eight characters is also the width numeroDaFaixa pads to, so a padded number still fits.
    for (QLineEdit *e : {Edit_ColetaInicial, Edit_ColetaFinal})
        e->setMaxLength(8);
    BitBtn_OkFaixa = new QPushButton(QStringLiteral("Ok"));
    BitBtn_OkFaixa->setObjectName(QStringLiteral("BitBtn_OkFaixa"));
    fl->addWidget(Edit_ColetaInicial);
    fl->addWidget(new QLabel(QStringLiteral("a")));
    fl->addWidget(Edit_ColetaFinal);
    fl->addWidget(BitBtn_OkFaixa);
    Panel_Faixa->hide();
    topo->addWidget(Panel_Faixa);
    topo->addStretch(1);
    raiz->addLayout(topo);

    // The grid shows four columns, but imprimeUma also uses FilialLancamento, Controle and
    // DataHoraImpressao. A query loaded through carrega has to return those as well.
    DBGrid_Coleta = shell::CriaGradeConsulta(this, ClientDataSet_Coleta,
                                             {{QStringLiteral("FilialOrigem"), QStringLiteral("Origem"), 60, {}},
                                              {QStringLiteral("Coleta"), QStringLiteral("Coleta"), 90, {}},
                                              {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 340, {}},
                                              {QStringLiteral("SituacaoImpressao"), QStringLiteral("Situação"), 170, {}}},
                                             QStringLiteral("DBGrid_Coleta"));
    raiz->addWidget(DBGrid_Coleta, 1);

    auto *rodape = new QGridLayout;
    CheckBox_Marcada = new QCheckBox(QStringLiteral("Imprimir somente a coleta marcada"));
    CheckBox_Marcada->setObjectName(QStringLiteral("CheckBox_Marcada"));
    rodape->addWidget(CheckBox_Marcada, 0, 0, 1, 2);
    Edit_Total = somenteLeituraAguardando("Edit_Total");
    Edit_Serie = somenteLeituraAguardando("Edit_Serie");
    Edit_Formulario = somenteLeituraAguardando("Edit_Formulario");
    rodape->addWidget(new QLabel(QStringLiteral("Total")), 0, 2);
    rodape->addWidget(Edit_Total, 0, 3);
    rodape->addWidget(new QLabel(QStringLiteral("Série")), 0, 4);
    rodape->addWidget(Edit_Serie, 0, 5);
    rodape->addWidget(new QLabel(QStringLiteral("Formulário")), 0, 6);
    rodape->addWidget(Edit_Formulario, 0, 7);
    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->hide();
    rodape->addWidget(ProgressBar, 1, 0, 1, 8);
    raiz->addLayout(rodape);

    // idClicked fires for user clicks and not for setChecked(), so Seleciona can set the radio
    // button itself without calling itself again.
    connect(grupo, &QButtonGroup::idClicked, this, &TForm_ColetaAguardandoImpressao::Seleciona);
    connect(BitBtn_OkNaoImpressos, &QPushButton::clicked, this, &TForm_ColetaAguardandoImpressao::NaoImpressos);
    connect(BitBtn_OkFaixa, &QPushButton::clicked, this, &TForm_ColetaAguardandoImpressao::Faixa);
    ui::onFieldExit(Edit_ColetaInicial, [this] { saiDaColetaInicial(); });
    ui::onFieldExit(Edit_ColetaFinal, [this] { saiDaColetaFinal(); });
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, [this] { Imprime(false); });
    connect(ToolButton_Video, &QPushButton::clicked, this, [this] { Imprime(true); });
    connect(ToolButton_Configurar, &QPushButton::clicked, this, [this] {
        shell::ConfiguraImpressora(this, QStringLiteral("PrinterSetupDialog"));
    });
    const auto ajuda = [] { shell::AbreAjuda(QStringLiteral("CarroveloxColeta"), QStringLiteral("ImpressaoDeOrdemDeColeta")); };
    connect(ToolButton_Ajuda, &QPushButton::clicked, this, ajuda);
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    shell::TeclaDeAjuda(this, ajuda);
    new TeclasDoRelatorio(this);
}

void TForm_ColetaAguardandoImpressao::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A window can receive several show events, for instance when it is hidden and shown again.
    // The flag keeps a later one from reloading the list and losing the user's selection.
    if (m_aberta)
        return;
    m_aberta = true;
    // The zero timer defers the load until control is back in the event loop, so the show event is
    // not held up by a server query. With this as context, the call is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { Abertura(); });
}

// Replaces the list with the result of another query and refreshes the total. The result is what
// AbreComEspera reports, which NaoImpressos and Faixa take as "rows were found".
bool TForm_ColetaAguardandoImpressao::carrega(const char *sql, const QList<std::pair<QString, QVariant>> &params)
{
    ClientDataSet_Coleta->close();
    // The queries take different parameters: without this, Inicial and Final from a range would
    // still be there when the next query takes only Filial.
    ClientDataSet_Coleta->params().clear();
    ClientDataSet_Coleta->setCommandText(QString::fromUtf8(sql));
    for (const auto &[nome, valor] : params)
        ClientDataSet_Coleta->setParam(nome, valor);
    const bool linhas = shell::AbreComEspera(*ClientDataSet_Coleta, QStringLiteral("Aguarde! Pesquisando Coletas"));
    // When the dataset did not open, the total shows 0 instead of the count of the previous list.
    Edit_Total->setText(QString::number(ClientDataSet_Coleta->active() ? ClientDataSet_Coleta->recordCount() : 0));
    return linhas;
}

void TForm_ColetaAguardandoImpressao::Abertura()
{
    // Set here too, so that calling Abertura directly before the window is shown does not lead to
    // a second load from showEvent.
    m_aberta = true;
    CheckBox_Marcada->setChecked(false);
    carrega(consulta::AguardandoImpressaoPorOrigem, {{QStringLiteral("Filial"), shell::Config().Filial}});
    try {
        ClientDataSet_Formulario->close();
        ClientDataSet_Formulario->setParam(QStringLiteral("Filial"), shell::Config().Filial);
        ClientDataSet_Formulario->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    Edit_Serie->setText(campoAguardando(ClientDataSet_Formulario, "Serie").trimmed());
    Edit_Formulario->setText(campoAguardando(ClientDataSet_Formulario, "CodigoDoFormulario").trimmed());
}

void TForm_ColetaAguardandoImpressao::Seleciona(int item)
{
    // Closing the list drops the rows of the previous choice. Until an Ok button loads new ones,
    // Imprime finds a closed dataset and prints nothing.
    ClientDataSet_Coleta->close();
    Edit_Total->clear();
    Panel_Faixa->hide();
    BitBtn_OkNaoImpressos->hide();
    (item == 0 ? RadioButton_NaoImpressos : RadioButton_Reimpressao)->setChecked(true);
    if (item == 0) {
        BitBtn_OkNaoImpressos->show();
        BitBtn_OkNaoImpressos->setFocus();
    } else {
        Panel_Faixa->show();
        Edit_ColetaInicial->setFocus();
    }
}

// Uses a different query from the opening load, AguardandoImpressaoPorLancamento instead of
// AguardandoImpressaoPorOrigem, so with the same Filial the two lists need not be equal.
bool TForm_ColetaAguardandoImpressao::NaoImpressos()
{
    if (carrega(consulta::AguardandoImpressaoPorLancamento, {{QStringLiteral("Filial"), shell::Config().Filial}}))
        return true;
    ui::showMessage(QStringLiteral("Não há Coletas aguardando impressão"));
    return false;
}

void TForm_ColetaAguardandoImpressao::saiDaColetaInicial()
{
    Edit_ColetaInicial->setText(numeroDaFaixa(Edit_ColetaInicial->text()));
    // The final number is overwritten each time the first field is left, so a range has to be
    // typed from first to last. Typing 12 and leaving sets both ends to 00000012, a range of one
    // order.
    Edit_ColetaFinal->setText(Edit_ColetaInicial->text());
}

void TForm_ColetaAguardandoImpressao::saiDaColetaFinal() { Edit_ColetaFinal->setText(numeroDaFaixa(Edit_ColetaFinal->text())); }

bool TForm_ColetaAguardandoImpressao::Faixa()
{
    // Both ends are sent as text, with the leading zeros the field exits gave them, and not as
    // numbers.
    if (carrega(consulta::ColetasDaFaixaParaImpressao, {{QStringLiteral("Filial"), shell::Config().Filial},
                                                       {QStringLiteral("Inicial"), Edit_ColetaInicial->text().trimmed()},
                                                       {QStringLiteral("Final"), Edit_ColetaFinal->text().trimmed()}}))
        return true;
    ui::showMessage(QStringLiteral("Coletas não encontradas"));
    return false;
}

// The current order: printed with the server's time, then recorded. 1 recorded, 0 nothing to
// print for the branch's code, -1 failed (the batch stops).
int TForm_ColetaAguardandoImpressao::imprimeUma(bool visualizar, bool lote)
{
    data::ClientDataSet *ds = ClientDataSet_Coleta;
    const QString filial = campoAguardando(ds, "FilialLancamento");
    const QString controle = campoAguardando(ds, "Controle");
    // An unknown or empty state gives no value, which compares unequal, so such an order is
    // handled as already printed.
    const bool aguardando = situacaoImpressao(campoAguardando(ds, "SituacaoImpressao")) == SituacaoImpressao::AguardandoImpressao;
    // a single reprint changes nothing on the order, so it prints the time it already has
    std::optional<QDateTime> hora;
    // In a batch the time is asked again for each order, so every order carries its own. It comes
    // through the licence broker, while the print is recorded through the pickup broker.
    if (lote || aguardando)
        hora = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    // The same hora goes to the paper, to the server record and to the row, so the three agree.
    const ResultadoDaImpressao r = ImprimeOrdemDeColeta(filial, controle, Edit_Formulario->text(), visualizar, hora);
    // This has to be tested before imprimiu(): 0 lets the batch go on to the next order, while -1
    // stops it.
    if (r.situacao == ResultadoDaImpressao::SemLayout)
        return 0;   // no layout for the branch's code: nothing printed, nothing to record
    if (!r.imprimiu())
        return -1;
    // The batch takes precedence over the order's state: an order already printed is recorded as
    // LOTE within a range, and as REIMPRESSAO when printed alone.
    const QString tipo = lote ? QStringLiteral("LOTE") : aguardando ? QStringLiteral("PRIMEIRA") : QStringLiteral("REIMPRESSAO");
    // For a single reprint the last argument is a null variant, as there is no new print time. If
    // this call throws, the row below keeps its old state and Imprime reports the failure.
    m_coleta->appServer().call(QStringLiteral("RegistraImpressaoDeColeta"), {filial, controle, tipo, hora ? QVariant(*hora) : QVariant()});
    if (hora) {
        // the row shows its new state until the list is loaded again
        ds->edit();
        ds->fieldByName(QStringLiteral("SituacaoImpressao"))->setValue(texto(SituacaoImpressao::ImpressaoEfetuada));
        ds->fieldByName(QStringLiteral("DataHoraImpressao"))->setValue(*hora);
        ds->post();
        // The server was already told by the call above, so the edit is merged into the loaded
        // data instead of staying behind as a pending change.
        ds->mergeChangeLog();
    }
    return 1;
}

// Returns how many orders were recorded: 0 or 1 for the marked one, and the running count for a
// batch, even one that stopped early.
int TForm_ColetaAguardandoImpressao::Imprime(bool visualizar)
{
    data::ClientDataSet *ds = ClientDataSet_Coleta;
    if (!ds->active() || ds->isEmpty())
        return 0;
    int gravadas = 0;
    try {
        // The marked order is the dataset's current row, the one selected in the grid; the other
        // rows are left alone.
        if (CheckBox_Marcada->isChecked()) {
            const int r = imprimeUma(visualizar, false);
            // Throwing sends a failed print down the same path as a failed server call: one
            // message, and a result of 0 here because gravadas was never raised.
            if (r < 0)
                throw std::runtime_error("falhou");
            return r;
        }
        ProgressBar->setMaximum(ds->recordCount());
        ProgressBar->setValue(0);
        ProgressBar->show();
        // The walk begins at the current row. A failure leaves the cursor on the order that
        // failed, because next() is not reached, so another run continues from that order.
        for (; !ds->eof(); ds->next()) {
            const int r = imprimeUma(visualizar, true);
            if (r < 0)
                throw std::runtime_error("falhou");
            // An order without a layout adds 0 but still moves the bar: five orders with one of
            // them skipped bring the bar to 5 and the result to 4.
            gravadas += r;
            ProgressBar->setValue(ProgressBar->value() + 1);
        }
    } catch (const std::exception &) {
        // Orders done before the failure remain counted: if the third of five fails, the message
        // appears and 2 is returned.
        ui::showMessage(QStringLiteral("Atualizações não efetuadas"));
    }
    return gravadas;
}

void registraColetaAguardandoImpressao()
{
    ui::registerScreen(QStringLiteral("TForm_ColetaAguardandoImpressao"), [] { return new TForm_ColetaAguardandoImpressao; });
}

} // namespace cv::pickups
