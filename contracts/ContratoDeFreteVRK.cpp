/*
 * Extends the base freight-contract screen so that OrigemDoContrato decides where a contract comes
 * from: a trip, or a delivery list read through its own data set. A list that passes the checks
 * fills a new contract, and its amount may then be computed and posted by clicking the form's own
 * buttons. A first print saves the contract, checks the cash where the installation asks for it,
 * prints, and only then requests the payable. Cancelling follows one of two sequences of checks,
 * again chosen by the installation. The methods work on the base form's fields and data sets, and
 * shell::Config() supplies the branch and the switches.
 */
#include "contracts/ContratoDeFreteVRK.h"

#include "contracts/Consultas.h"
#include "contracts/Instalacao.h"
#include "contracts/LancamentosDoContrato.h"
#include "contracts/RegrasDaTelaDoContrato.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace cv::contracts {

using data::ClientDataSet;

namespace {

QString utf8(const char *s) { return QString::fromUtf8(s); }

// Both origins are written into new contracts and compared with the trimmed OrigemDoContrato, so a
// changed value would stop contracts already saved from being recognised.
const QString kOrigemViagem = QStringLiteral("VIAGEM");
const QString kOrigemRelacao = QStringLiteral("RE");
const QString kRelacaoCancelada = QStringLiteral("CANCELADA");
// A new contract receives the list's branch and number but not its series, so the queries that
// start from the contract supply this one.
const QString kSerieDaRelacao = QStringLiteral("REC");

} // namespace

// The lambda runs before the base constructor, so shell::Config() must already hold the
// installation's settings. Virtual calls made during base construction resolve to the base
// versions, not to the overrides below, and ClientDataSet_RelacaoDeEntrega is not set until the
// body runs.
TForm_ContratoDeFreteVRK::TForm_ContratoDeFreteVRK(ConexoesDoContrato conexoes, QWidget *parent)
    : TForm_ContratoDeFrete(conexoes,
                            [] {
                                Variante v;
                                v.objectName = "Form_ContratoDeFreteVRK";
                                v.abreDestinoNaCriacao = false;
                                v.novoVisivel = false;
                                v.regraDoSaldo = instalacao::regraDoSaldoNoContratoDoCliente(shell::Config());
                                v.gradeColorida = true;
                                v.esperaNaCriacao = true;
                                v.tiposDoCliente = true;
                                return v;
                            }(),
                            parent)
{
    ClientDataSet_RelacaoDeEntrega = data::conjuntoNomeado(this, "ClientDataSet_RelacaoDeEntrega", m_c.operacional,
                                                           "DataSetProvider_Geral", consulta::RelacoesDoContrato);
}

// SegundaPlaca is read from the trip data set, so ClientDataSet_Viagem has to be on the chosen
// trip when this is called.
QList<std::pair<const char *, QVariant>> TForm_ContratoDeFreteVRK::camposDaViagem()
{
    return {{"SegundaPlaca", campoDe(ClientDataSet_Viagem, "SegundaPlaca")},
            {"OrigemDoContrato", kOrigemViagem},
            {"FilialDestino", destinoDoNovo(shell::Config())}};
}

// Trip and list contracts both take their destination from here: the configured branch where
// contracts go by the delivery list, the fixed code FR elsewhere.
QString TForm_ContratoDeFreteVRK::destinoDoNovo(const shell::TConfig &cfg) const
{
    return instalacao::contratoPelaRelacao(cfg) ? cfg.Filial : QStringLiteral("FR");
}

void TForm_ContratoDeFreteVRK::lancamentoFeito() { ComboBox_Lancamentos->setFocus(); }

void TForm_ContratoDeFreteVRK::aplicaRegrasDaVariante()
{
    const bool navegando = !ClientDataSet_ContratoDeFrete->isEditing();
    BitBtn_Impressao->setEnabled(navegando);
    // The button's present state is part of the condition, so this step can only switch cancelling
    // off, never on. Whatever enables the button has to run before it.
    BitBtn_CancelaContrato->setEnabled(BitBtn_CancelaContrato->isEnabled() && navegando);
}

void TForm_ContratoDeFreteVRK::saiuDasObservacoes()
{
    // The origin picks the query behind the destination list: SoAFilial for RE, FiliaisMenosA for
    // VIAGEM. With any other origin the list stays as it was.
    const QString origem = OrigemDoContrato.trimmed();
    if (origem != kOrigemRelacao && origem != kOrigemViagem)
        return;
    ClientDataSet_FilialDestino->close();
    ClientDataSet_FilialDestino->setCommandText(utf8(origem == kOrigemRelacao ? consulta::SoAFilial : consulta::FiliaisMenosA));
    AbreFiliaisDestino(shell::Config().Filial);
}

// --- "OK" of "Acessar Viagem por:" --------------------------------------------------------------

void TForm_ContratoDeFreteVRK::AcessarViagem()
{
    const QString origem = OrigemDoContrato.trimmed();
    if (origem == kOrigemRelacao) {
        acessarRelacao();
        return;
    }
    if (origem != kOrigemViagem)
        return;
    // Index 0 is left to the base class. Any other index looks the trip up by its typed number
    // within the configured branch.
    if (ComboBox1->currentIndex() == 0) {
        TForm_ContratoDeFrete::AcessarViagem();
        return;
    }
    ClientDataSet *v = ClientDataSet_Viagem;
    // Closed before the command text and parameters change, so that open() runs the new search
    // instead of keeping the rows of the last one.
    v->close();
    v->setCommandText(utf8(consulta::ViagemPorNumero));
    v->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    v->setParam(QStringLiteral("Viagem"), Edit_AcessarNumeroViagem->text().trimmed());
    v->open();
    criaContratoDaViagem();
}

// Finds one delivery list and turns it into a contract. The order matters: an existing contract is
// dealt with first, then a cancelled list, and only a list that passes both reaches novoContrato.
void TForm_ContratoDeFreteVRK::acessarRelacao()
{
    const shell::TConfig &cfg = shell::Config();
    ClientDataSet *r = ClientDataSet_RelacaoDeEntrega;
    r->close();
    r->setParam(QStringLiteral("Filial"), cfg.Filial);
    // Each filter starts wide open, with percent signs for the texts and the years 1900 to 2500
    // for the dates, and the branch below narrows only what the user searched by. Without this
    // reset a search by number could still carry the plate and date of an earlier search.
    r->setParam(QStringLiteral("Placa"), QStringLiteral("%%%%%%%%"));
    r->setParam(QStringLiteral("DataInicial"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    r->setParam(QStringLiteral("DataFinal"), QDateTime(QDate(2500, 1, 1), QTime(23, 59, 59)));
    r->setParam(QStringLiteral("RelacaoDeEntrega"), QStringLiteral("%%%%%%%%"));
    if (ComboBox1->currentIndex() == 0) {
        r->setParam(QStringLiteral("Placa"), MaskEdit_PlacaViagem->value().trimmed());
        r->setParam(QStringLiteral("DataInicial"), QDateTime(DateEdit_EmissaoViagem->date(), QTime(0, 0)));
        r->setParam(QStringLiteral("DataFinal"), QDateTime(DateEdit_EmissaoViagem->date(), QTime(0, 0)));
    } else {
        r->setParam(QStringLiteral("RelacaoDeEntrega"), Edit_AcessarNumeroViagem->text().trimmed());
    }
    r->open();
    if (r->isEmpty()) {
        ui::showMessage(utf8(MsgRelacaoNaoLocalizada));
        return;
    }
    const QString numero = campoDe(r, "RelacaoDeEntrega");
    const bool cancelada = campoDe(r, "Situacao") == kRelacaoCancelada;
    // With VariosContratos off, a list that already names a contract goes to contratoExistente,
    // and true ends the search there. The cancelled case below is therefore reached when the list
    // has no contract, when several are allowed, or when that call returns false.
    if (!VariosContratos && !campoDe(r, "FilialContrato").isEmpty() &&
        contratoExistente(campoDe(r, "FilialContrato"), campoDe(r, "ControleContrato"), cancelada, numero))
        return;
    if (cancelada) {
        ui::messageBox(avisoDeViagemCancelada(numero, true), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        CancelaContratoPendente();
        return;
    }
    // Where contracts go by the list, the contract takes the list's own emission date; elsewhere
    // it takes the date given by dataDoServidor().
    const QVariant emissao = instalacao::contratoPelaRelacao(cfg) ? r->fieldByName(QStringLiteral("Emissao"))->value()
                                                                  : QVariant(dataDoServidor());
    m_proprietarioDaViagem = campoDe(r, "Proprietario");
    m_segundaPlacaDaViagem = campoDe(r, "SegundaPlaca");
    novoContrato({{"Emissao", emissao},
                  {"Placa", campoDe(r, "Placa")},
                  {"Motorista", campoDe(r, "Motorista")},
                  {"Proprietario", m_proprietarioDaViagem},
                  {"SegundaPlaca", m_segundaPlacaDaViagem},
                  {"FilialViagem", campoDe(r, "Filial")},
                  {"NumeroDaViagem", numero},
                  {"OrigemDoContrato", kOrigemRelacao},
                  {"FilialDestino", destinoDoNovo(cfg)}});
    // The plate is read back from the contract, and FreteAutomatico may read its branch and number
    // too, so both calls have to follow novoContrato.
    calculaEixos(campo("Placa"), m_segundaPlacaDaViagem);
    FreteAutomatico();
}

// Acts only under the Automatico pay regime. It fills the amount box and clicks the buttons, so
// the entry passes through the same handlers as one made by hand; click() has no effect on a
// disabled button, so they must be enabled by then.
void TForm_ContratoDeFreteVRK::FreteAutomatico()
{
    const shell::TConfig &cfg = shell::Config();
    if (cfg.RegimePagtoAutonomo.trimmed() != QLatin1String("Automatico"))
        return;
    // The same switch selects the query and its keys. One sum is keyed by the contract's fields
    // and the fixed series; the other by the loaded list row with its own series, so that data set
    // must still be open.
    const bool carreteiro = instalacao::contratoPelaRelacao(cfg);
    data::DataPacket soma;
    if (carreteiro)
        soma = le(utf8(consulta::FreteCarreteiroDaRelacao), {{QStringLiteral("Filial"), campo("FilialViagem")},
                                                           {QStringLiteral("Serie"), kSerieDaRelacao},
                                                           {QStringLiteral("RelacaoDeEntrega"), campo("NumeroDaViagem")}});
    else
        soma = le(utf8(consulta::DiariaDaRelacao), {{QStringLiteral("Filial"), campoDe(ClientDataSet_RelacaoDeEntrega, "Filial")},
                                                  {QStringLiteral("Serie"), campoDe(ClientDataSet_RelacaoDeEntrega, "Serie")},
                                                  {QStringLiteral("RelacaoDeEntrega"),
                                                   campoDe(ClientDataSet_RelacaoDeEntrega, "RelacaoDeEntrega")}});
    // No row at all means there is nothing to post: the box is reset to 0 and the entry button is
    // not clicked.
    if (soma.rows.isEmpty()) {
        CurrencyEdit_Valor->setValue(0);
        return;
    }
    // a sum over no rate at all comes back null: 0 is posted, and the amount's range refuses it
    const double valor = soma.rows.first().value(0).toDouble();
    CurrencyEdit_Valor->setValue(valor);
    BitBtn_Lancar->click();
    // Only the first kind of sum is confirmed without the user. A sum of 850 is posted and
    // confirmed there, while under the other query 850 is posted and the confirmation is left to
    // the user.
    if (carreteiro && valor != 0)
        BitBtn_Confirmar->click();
}

// --- "Impressão" --------------------------------------------------------------------------------

void TForm_ContratoDeFreteVRK::Impressao()
{
    const shell::TConfig &cfg = shell::Config();
    ClientDataSet_ContratoDeFrete->checkBrowseMode();
    // With no contract on the screen the selected one is loaded; the second test ends the print
    // when that brought nothing.
    if (!contratoNaTela())
        CarregaContratoSelecionado();
    if (!contratoNaTela())
        return;
    const DecisaoDeImpressao d = decideImpressao(campo("Situacao"), ClientDataSet_ContaCorrente->recordCount(), false, false, true);
    if (!d.mensagem.isEmpty()) {
        ui::showMessage(d.mensagem);
        return;
    }
    const QString filial = campo("Filial"), controle = campo("Controle"), numero = campo("NumeroDaViagem");
    // A reprint only prints and closes. It skips the save and the cash check, and it must not
    // reach the call that generates the payable.
    if (d.reimpressao) {
        printouts::ImprimeContratoDeFreteNovo(filial, controle, numero, QStringLiteral("9999"), 1, true);
        fechaContrato();
        mostraPagina(0);
        close();
        return;
    }
    // the contract reaches the server under its final numbers before it is checked and printed
    if (!gravaContrato())
        return;
    // Read again because saving may change the numbers. The cash check, the report and the payable
    // must all use these values, not the ones read above.
    const QString filialFinal = campo("Filial"), controleFinal = campo("Controle");
    if (instalacao::conferenciaDeCaixa(cfg)) {
        // The debits are summed from what the server holds, which is why the contract has to be
        // saved first.
        const double debitos = primeiroValor(utf8(consulta::DebitosGravados), {{QStringLiteral("Filial"), filialFinal},
                                                                              {QStringLiteral("Controle"), controleFinal},
                                                                              {QStringLiteral("DebitoCredito"), QStringLiteral("D")}})
                                   .toDouble();
        double saldo = 0;
        try {
            saldo = m_c.comercial->appServer().call(QStringLiteral("SaldoAtualCaixaDinheiro"), {cfg.Filial}).toDouble();
        } catch (const data::RemoteError &e) {
            // without the cash balance nothing is printed: the server says why
            ui::showMessage(e.message());
            return;
        }
        // An empty text lets the print go on. On a refusal the contract is already saved, but it
        // is not printed and the screen stays open.
        if (const QString recusa = recusaDoCaixa(debitos, saldo); !recusa.isEmpty()) {
            ui::showMessage(recusa);
            return;
        }
    }
    // The payable is requested only after the print call returns true. If the server refuses it,
    // the search is not marked as printed and the user gets a message, but the screen still
    // closes.
    if (printouts::ImprimeContratoDeFreteNovo(filialFinal, controleFinal, campo("NumeroDaViagem"), QStringLiteral("9999"), 1, true)) {
        if (m_c.operacional->appServer()
                .call(QStringLiteral("GeraContaPagarContratoFrete"),
                      {filialFinal, controleFinal, cfg.Filial, campo("Placa"), campo("FilialViagem"), campo("NumeroDaViagem"),
                       OrigemDoContrato.trimmed()})
                .toBool()) {
            marcaNaPesquisa(kSituacaoImpresso);
            fechaContrato();
            mostraPagina(0);
        } else {
            ui::showMessage(utf8(MsgContaPagarRecusada));
        }
    }
    close();
}

// --- "Cancela Contratro de Frete" ---------------------------------------------------------------

void TForm_ContratoDeFreteVRK::CancelaContrato()
{
    mostraPagina(1);
    const QString liquidada = QStringLiteral("LIQUIDADA");
    // With this switch on, the receipts are checked first and the user is asked last. With it off,
    // the question comes first and the paid titles are checked afterwards.
    if (instalacao::reciboAntesDoCancelamento(shell::Config())) {
        const data::DataPacket recibo = le(utf8(consulta::ReciboDoContrato),
                                           {{QStringLiteral("FilialCVF"), campo("Filial")}, {QStringLiteral("ControleCVF"), campo("Controle")}});
        // A row alone does not prove a receipt: its first column may be null, which counts as
        // none.
        if (!recibo.rows.isEmpty() && !recibo.rows.first().value(0).isNull()) {
            ui::showMessage(mensagemDoReciboDoContrato(recibo.rows.first().value(0).toString()));
            return;
        }
        if (!contratoNaTela()) {
            ui::showMessage(utf8(MsgSemContrato));
            return;
        }
        if (campo("Situacao") == kSituacaoCancelado) {
            ui::showMessage(utf8(MsgJaCancelado));
            return;
        }
        const data::DataPacket rpa = le(utf8(consulta::ReciboDaRelacao), {{QStringLiteral("FilialRelacaoDeEntrega"), campo("FilialViagem")},
                                                                          {QStringLiteral("SerieRelacaoDeEntrega"), kSerieDaRelacao},
                                                                          {QStringLiteral("RelacaoDeEntrega"), campo("NumeroDaViagem")}});
        if (!rpa.rows.isEmpty()) {
            const QString numero = rpa.rows.first().value(1).toString().trimmed();
            // The key is the two receipt columns, trimmed and joined by one space: "SP" and "123"
            // give "SP 123". It has to match the key kept with the account exactly.
            const QString chave = rpa.rows.first().value(0).toString().trimmed() + QLatin1Char(' ') + numero;
            if (!le(utf8(consulta::ReciboPago), {{QStringLiteral("TipoDeConta"), QStringLiteral("RPA")},
                                                {QStringLiteral("Chave"), chave},
                                                {QStringLiteral("SituacaoDaDuplicata"), liquidada}})
                     .rows.isEmpty()) {
                ui::showMessage(mensagemDoReciboPago(numero));
                return;
            }
        }
        if (!ui::askYesNo(utf8(PerguntaCancela)))
            return;
        chamaCancelamento();
        return;
    }
    if (!ui::askYesNo(utf8(PerguntaCancela)))
        return;
    const data::DataPacket pagas = le(utf8(consulta::DuplicatasPagasDoContrato), {{QStringLiteral("FilialLancamento"), campo("FilialCF")},
                                                                                 {QStringLiteral("Controle"), campo("ControleCF")},
                                                                                 {QStringLiteral("SituacaoDaDuplicata"), liquidada}});
    // Rows count only when their first column, trimmed, equals LIQUIDADA; one such row is enough
    // to stop the cancellation.
    for (const auto &row : pagas.rows)
        if (row.value(0).toString().trimmed() == liquidada) {
            ui::showMessage(utf8(MsgPagoPeloFinanceiro));
            return;
        }
    // A false result is reported with the paid-receipt message, without a number because none is
    // known here.
    if (!chamaCancelamento())
        ui::showMessage(mensagemDoReciboPago(QString()));
}

// Registers the base screen as well, so one call covers both. The form is built each time the
// lambda runs, with default connections and no parent.
void registraTelasDeContratoDeFrete()
{
    registraTelaContratoDeFrete();
    ui::registerScreen(QStringLiteral("TForm_ContratoDeFreteVRK"), [] { return new TForm_ContratoDeFreteVRK; });
}

} // namespace cv::contracts
