#pragma once
// What the freight-contract screens decide without a widget: the search modes with their
// statements and messages, the typed numbers' padding, the checks before printing, the amount's
// accepted range and the customer screen's cash check.
#include <QList>
#include <QString>

class QTime;

namespace cv::contracts {

struct ModoDePesquisa {
    QString nome;          // as the mode combo lists it
    const char *condicao;  // appended to consulta::PesquisaDeContratos
    QString semResultado;  // shown when nothing is found
};
// "Número CFV", "Placa Veículo (Motorista)", "Número da Viagem", "Período", "Placa + Período".
const QList<ModoDePesquisa> &modosDePesquisa();
QString sqlDaPesquisa(int modo);   // -1: the empty list of the screen's opening

// `texto` trimmed and left-padded with zeros to `largura`; empty stays empty. `ok` false (and the
// text returned as typed) when it is not a whole number.
QString numeroComZeros(const QString &texto, int largura, bool *ok = nullptr);

// The time digits a new contract row carries until the server numbers it ("143512").
QString digitosDaHora(const QTime &hora);

inline constexpr auto MsgSemLancamentos = "Não há Lançamentos neste Contrato de Frete...O mesmo está Incompleto!";
inline constexpr auto MsgImpressoCancelado = "Não é mais possível Imprimir este Contrato de Frete porque está Cancelado";
inline constexpr auto MsgJaImpresso = "Este Contrato já foi Impresso e Lançado no Contas a Pagar";
inline constexpr auto MsgSemDestino = "A Filial Destino não foi preenchida! Favor preencher...";
inline constexpr auto MsgSemContrato = "Não ha Contrato de Frete para ser Cancelado!";
inline constexpr auto MsgJaCancelado = "Impossivel! Documento já esta Cancelado";
inline constexpr auto MsgDuplicataPaga = "Impossivel! Documento não esta mais Disponível para Cancelamento";
inline constexpr auto MsgPagoPeloFinanceiro =
    "Impossivel! Documento não esta mais Disponível para Cancelamento...\rEste Contraro já foi pago total ou parcial pelo setor "
    "financeiro";
inline constexpr auto PerguntaCancela = "Deseja Cancelar este Contrato de Frete?";
inline constexpr auto MsgCancelado = "Contrato de Frete e Contas a Pagar Cancelado com Sucesso...";
inline constexpr auto MsgViagemNaoLocalizada = "Viagem não Localizada";
inline constexpr auto MsgRelacaoNaoLocalizada = "Relação de Entrega não Localizada!";
// The contract was printed but the server did not enter its payable: it stays awaiting its print.
inline constexpr auto MsgContaPagarRecusada =
    "O Contrato de Frete foi impresso, mas o Contas a Pagar não foi gerado. O Contrato continua AGUARDANDO IMPRESSAO";
inline constexpr auto MsgSoNumeros = "Utilize somente Números para este Campo";

QString avisoDeViagemCancelada(const QString &numero, bool criando);
QString mensagemDoReciboDoContrato(const QString &recibo);
QString mensagemDoReciboPago(const QString &recibo);

// What "Impressão" does with a contract in `situacao` holding `lancamentos` entries: the message
// that stops it (empty with `imprime` false: stop without a word).
struct DecisaoDeImpressao {
    bool imprime = false;
    bool reimpressao = false;   // the customer screen prints a printed contract again, with no payable
    QString mensagem;
};
// `exigeDestino`: the standard screen refuses an empty destination branch; `reimprime`: the
// customer screen reprints a contract that is no longer awaiting its print.
DecisaoDeImpressao decideImpressao(const QString &situacao, int lancamentos, bool destinoVazio, bool exigeDestino, bool reimprime);

// The amount edit accepts 0.01 to 999999999; the message that refuses anything else.
QString recusaDoValor(double valor);

// The customer screen's cash check: the message when the saved debits exceed the branch's cash.
QString recusaDoCaixa(double debitos, double saldoDoCaixa);

} // namespace cv::contracts
