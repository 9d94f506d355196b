/*
 * Lists a branch's receipts, shows the entries of the current one and prints either that receipt
 * or the whole list. A search fills the receipt dataset, whose open and scroll events reload the
 * entries for the row under the cursor. Printing depends on that link: moving to a row is what
 * loads the entries that decide whether the receipt can be printed. When a waiting receipt reaches
 * the printer, the operational server is told first and the row in memory is changed afterwards,
 * so a failed call leaves the row waiting.
 */
#include "contracts/rpa/RPAImpressao.h"

#include "contracts/Instalacao.h"
#include "contracts/rpa/ConsultasDaImpressao.h"
#include "contracts/rpa/ReciboPagamentoAutonomosVRK.h"
#include "contracts/rpa/RelatorioDeRPA.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::contracts::rpa {

namespace {

// The message constants are narrow strings with accented letters, so they are decoded as UTF-8.
QString u8i(const char *s) { return QString::fromUtf8(s); }

// Gives empty text for a closed or empty dataset and for an unknown field, so callers need no
// guard of their own. The trim lets padded values match literals such as "AGUARDANDO IMPRESSAO".
QString campoDoRecibo(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

} // namespace

// Packs the member pointers anew on each call, so it is usable only after the constructor has
// filled them. The 8 repeats the value handed to monta there; change both together.
shell::SelecaoDeRecibos TForm_RPAImpressao::selecao() const
{
    return {ComboBox_Selecionar, Panel_Intervalo, Edit_ReciboInicial, Edit_ReciboFinal, BitBtn_Pesquisar, 8};
}

// Both brokers may be null: the first then falls back to the shared connection of dmConexao, the
// second is resolved by registers::conexao for the operational server.
TForm_RPAImpressao::TForm_RPAImpressao(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento),
      m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_RPAImpressao"));
    setWindowTitle(QStringLiteral("Impressão de Recibo de Pagamento de Autônomo"));
    // Closing destroys the widget, so it has to be created with new, and a pointer kept elsewhere
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 560);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    // Created without a query; Pesquisar hands it over on each search, while the entries dataset
    // below keeps one fixed text and changes only its parameters.
    ClientDataSet_Recibos = registers::novoDataSet(this, "ClientDataSet_Recibos", m_faturamento, geral);
    ClientDataSet_Lancamentos =
        registers::novoDataSet(this, "ClientDataSet_Lancamentos", m_faturamento, geral, u8i(consulta::LancamentosParaImpressao));
    // the printed state shown is the workstation's copy: nothing of the list is sent back
    ClientDataSet_Recibos->setLogChanges(false);

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    // The search button comes back through its address and the other widgets in the returned
    // value. They are copied to members because selecao() reads those.
    const shell::SelecaoDeRecibos linha = shell::SelecaoDeRecibos::monta(this, topo, 8, &BitBtn_Pesquisar);
    ComboBox_Selecionar = linha.selecionar;
    Panel_Intervalo = linha.intervalo;
    Edit_ReciboInicial = linha.inicial;
    Edit_ReciboFinal = linha.final;
    topo->addStretch();
    raiz->addLayout(topo);

    DBGrid_Recibos = registers::novaGrade(this, "DBGrid_Recibos", ClientDataSet_Recibos,
                                          {{QStringLiteral("Filial"), QStringLiteral("Filial"), 45, {}},
                                           {QStringLiteral("NumeroDoRecibo"), QStringLiteral("Recibo"), 80, {}},
                                           {QStringLiteral("DataDeCadastro"), QStringLiteral("Cadastro"), 85, QStringLiteral("dd/mm/yyyy")},
                                           {QStringLiteral("Nome"), QStringLiteral("Titular"), 300, {}},
                                           {QStringLiteral("Situacao"), QStringLiteral("Situação"), 170, {}}});
    registers::ordenaPeloTitulo(DBGrid_Recibos);
    raiz->addWidget(DBGrid_Recibos, 3);
    DBGrid_Lancamentos = registers::novaGrade(this, "DBGrid_Lancamentos", ClientDataSet_Lancamentos,
                                              {{QStringLiteral("CodigoDoLancamento"), QStringLiteral("Código"), 55, {}},
                                               {QStringLiteral("Historico"), QStringLiteral("Histórico"), 380, {}},
                                               {QStringLiteral("Debito"), QStringLiteral("Débito"), 90, QStringLiteral(",#0.00")},
                                               {QStringLiteral("Credito"), QStringLiteral("Crédito"), 90, QStringLiteral(",#0.00")}});
    registers::ordenaPeloTitulo(DBGrid_Lancamentos);
    raiz->addWidget(DBGrid_Lancamentos, 2);

    auto *barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Imprimir")));
    ComboBox_Imprimir = new QComboBox(this);
    ComboBox_Imprimir->setObjectName(QStringLiteral("ComboBox_Imprimir"));
    // ImprimeRecibos compares the current text with "TODAS", so the wording here is also the key.
    // The first item becomes current by itself, which makes a single receipt the default.
    ComboBox_Imprimir->addItems({QStringLiteral("SELECIONADO"), QStringLiteral("TODAS")});
    barra->addWidget(ComboBox_Imprimir);
    BitBtn_Imprimir = registers::novoBotao(this, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_ImpTela = registers::novoBotao(this, "BitBtn_ImpTela", QStringLiteral("Imp.Tela"));
    BitBtn_Configurar = registers::novoBotao(this, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {BitBtn_Imprimir, BitBtn_ImpTela, BitBtn_Configurar})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);

    // activated fires for a choice made by the user, not for a change made in code.
    connect(ComboBox_Selecionar, &QComboBox::activated, this, [this] { EscolheSelecao(); });
    connect(Edit_ReciboInicial, &QLineEdit::editingFinished, this, [this] { SaiuDoReciboInicial(); });
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { ImprimeRecibos(QStringLiteral("NAO")); });
    connect(BitBtn_ImpTela, &QPushButton::clicked, this, [this] { ImprimeRecibos(QStringLiteral("SIM")); });
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] {
        QPrinter impressora;
        QPrintDialog dialogo(&impressora, this);
        ui::runModal(dialogo);
    });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Both events are needed: afterOpen covers a new search, afterScroll each later move,
    // including the steps of a run over all receipts.
    ClientDataSet_Recibos->afterScroll = [this](data::ClientDataSet &) { abreLancamentos(); };
    ClientDataSet_Recibos->afterOpen = [this](data::ClientDataSet &) { abreLancamentos(); };
}

void TForm_RPAImpressao::EscolheSelecao() { selecao().escolhe(); }

void TForm_RPAImpressao::SaiuDoReciboInicial() { selecao().saiuDoInicial(); }

// Returns whether the search found receipts; an empty result also tells the user.
bool TForm_RPAImpressao::Pesquisar()
{
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    const bool achou = selecao().abre(*ds, u8i(consulta::RecibosParaImpressao), QStringLiteral("RPA"), shell::Config().Filial.trimmed());
    // imprimeAtual writes this field after printing, so it is unlocked again after each search. A
    // result without the column is tolerated.
    if (data::Field *f = ds->findField(QStringLiteral("Situacao")))
        f->setReadOnly(false);
    if (!achou) {
        ui::showMessage(u8i(MsgSemRecibosNoIntervalo));
        return false;
    }
    return true;
}

// Reloads the entries for the receipt under the cursor. Runs from the receipt dataset's events,
// not from a button.
void TForm_RPAImpressao::abreLancamentos()
{
    data::ClientDataSet *l = ClientDataSet_Lancamentos;
    // Closed first so that the new key takes effect through a fresh open.
    l->close();
    l->params() = {data::Param{QStringLiteral("Filial"), campoDoRecibo(ClientDataSet_Recibos, "Filial")},
                   data::Param{QStringLiteral("Recibo"), campoDoRecibo(ClientDataSet_Recibos, "NumeroDoRecibo")}};
    // With no current receipt the entries stay closed, and imprimeAtual treats a closed dataset
    // like an empty one.
    if (!ClientDataSet_Recibos->active() || ClientDataSet_Recibos->isEmpty())
        return;
    l->open();
    for (const char *n : {"Debito", "Credito"})
        if (data::Field *f = l->findField(QLatin1String(n)))
            f->setDisplayFormat(QStringLiteral(",#0.00"));
}

// Prints the receipt under the cursor and marks it when it was waiting. Expects abreLancamentos to
// have already run for this row.
void TForm_RPAImpressao::imprimeAtual(const QString &previa)
{
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    if (!ClientDataSet_Lancamentos->active() || ClientDataSet_Lancamentos->isEmpty()) {
        ui::showMessage(u8i(MsgReciboIncompleto));
        return;
    }
    const QString filial = campoDoRecibo(ds, "Filial"), numero = campoDoRecibo(ds, "NumeroDoRecibo");
    // The workstation's configuration picks the form. The page form gets fixed arguments, so
    // `previa` matters only to the other one.
    const ResultadoDaImpressaoRPA r = instalacao::reciboNaPagina(shell::Config())
                                          ? ImprimeReciboRPANovo(filial, numero, QStringLiteral("9999"), QStringLiteral("SIM"))
                                          : ImprimeReciboRPA(filial, numero, previa);
    // marked only once it went to the printer: a preview closed without printing leaves it waiting
    if (!saiuNaImpressora(r) || campoDoRecibo(ds, "Situacao") != QLatin1String("AGUARDANDO IMPRESSAO"))
        return;
    // Reached only by a waiting receipt, so reprinting one already marked calls nothing. If the
    // call throws, the lines below are skipped and the row keeps its state.
    m_operacional->appServer().call(QStringLiteral("AtualizaSituacaoRPA"), {filial, numero});
    ds->edit();
    ds->fieldByName(QStringLiteral("Situacao"))->setValue(QStringLiteral("DOCUMENTO IMPRESSO"));
    ds->post();
}

// Entry point of both print buttons; they differ only in `previa`.
void TForm_RPAImpressao::ImprimeRecibos(const QString &previa)
{
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(u8i(MsgSemReciboParaImprimir));
        return;
    }
    const bool todas = ComboBox_Imprimir->currentText() == QLatin1String("TODAS");
    try {
        if (!todas) {
            imprimeAtual(previa);
            return;
        }
        // Each step fires afterScroll, which loads the entries imprimeAtual checks. A receipt
        // without entries shows its message and the run goes on; with three receipts and the
        // second one empty, the first and third still print.
        for (ds->first(); !ds->eof(); ds->next())
            imprimeAtual(previa);
    } catch (const std::exception &) {
        // An exception ends the whole run. Receipts handled before it stay printed and marked.
        ui::showMessage(u8i(MsgNaoFoiPossivelImprimir));
    }
}

// The Ctrl+K helper gets the key first and may consume it; Esc closes, and so destroys, the
// screen; other keys keep Qt's normal handling.
void TForm_RPAImpressao::keyPressEvent(QKeyEvent *e)
{
    if (registers::capturaNoCtrlK(this, e))
        return;
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The names are the keys under which the screens are created. The factories pass no brokers, so
// the screens use the default connections.
void registraTelasDeImpressaoDoRecibo()
{
    ui::registerScreen(QStringLiteral("TForm_RPAImpressao"), [] { return new TForm_RPAImpressao; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeRPA"), [] { return new TForm_RelatorioDeRPA; });
    registraTelaDeRecibosVRK();
}

} // namespace cv::contracts::rpa
