#pragma once
// The RPA receipts on the operational server: GerarRPA, ExcluirRPA and GeraContaPagarRPA, each
// in the caller's transaction. The receipt tables are written by nothing else.

#include "appserver/db/Providers.h"
#include "contracts/rpa/GeraLancamentos.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::contracts::rpa::server {

inline constexpr auto TelaRecibo = "Form_ReciboPagamentoAutonomos";
inline constexpr auto TelaReciboVRK = "Form_ReciboPagamentoAutonomosVRK";
inline constexpr auto TelaRPAImpressao = "Form_RPAImpressao";
inline constexpr auto TelaRelatorioDeRPA = "Form_RelatorioDeRPA";
inline constexpr auto ProviderImpRPA = "DataSetProvider_ImpRPA";
inline constexpr auto ProviderRelacaoDeRPA = "DataSetProvider_RelacaoDeRPA";
QStringList telasDoRecibo();
// The screens that print a receipt.
QStringList telasDeImpressaoDoRecibo();

// The receipt with its holder and its four nested sets (entries, movement sums, lists,
// movements with their entries), read-only.
db::ProviderDef providerDeImpRPA();
db::ProviderDef providerDeRelacaoDeRPA();

// What the screen sent: its three working datasets and the cut-off day.
struct PedidoDeRecibos {
    QString filial;    // the session's branch
    std::vector<CabecalhoRPA> cabecalhos;
    std::vector<LancamentoRPA> lancamentos;
    std::vector<MovimentoRPA> movimentos;
    QDate corte;
};
struct ReciboGerado {
    QString titular, numero;
};
struct ResultadoDosRecibos {
    std::vector<ReciboGerado> gerados;
    QStringList recusas;   // one message per holder refused, naming him
};

// Stores one receipt per holder whose lists, movements and entries the server selects and
// computes again exactly as sent; a holder whose data changed since is refused alone.
ResultadoDosRecibos gerarRecibos(db::Connection &c, const PedidoDeRecibos &pedido, const QDateTime &agora);

// The customer screen's form: one receipt per holder of his open movements on `placa`, their
// items up to the cut-off (the movement totals are the gross and the bases), with `relacoes` (the
// movement's delivery lists: Filial, Serie, RelacaoEntrega, Emissao, Credito, Debito) as the lists paid.
ResultadoDosRecibos gerarRecibosDoVeiculo(db::Connection &c, const PedidoDeRecibos &pedido, const QString &placa,
                                          const data::DataPacket &relacoes, const QDateTime &agora);

// The receipt becomes "CANCELADO" and what it took is open again. False when it does not
// exist, is of another branch, already cancelled or in the payables.
bool excluirRecibo(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &numero);

// The receipt's payable (type "RPA", one instalment due on `vencimento`, the server's day when
// invalid). False when it does not exist, is of another branch, cancelled, already in the
// payables or its net is not above zero.
bool geraContaPagarDoRecibo(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &numero,
                            QDate vencimento, const QDateTime &agora);

// A receipt of the session's branch waiting for print becomes "DOCUMENTO IMPRESSO"; any other
// state, or another branch's receipt, stays as it is. True when it was marked.
bool marcaReciboImpresso(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &numero);

// The report's rows, restricted: a user who does not see every branch gets only his own
// branch ("%" or another branch is refused). The period's last day counts whole.
struct PedidoDaRelacaoDeRPA {
    QString filial, titular;   // "%" for every branch or holder
    QDate inicio, fim;
};
data::Params parametrosDaRelacaoDeRPA(const PedidoDaRelacaoDeRPA &p, const QString &login, const QString &nivel,
                                      const QString &filialDaSessao);

// The customer screen's pay road: the vehicle's delivery lists of the branch with a freight
// contract, issued up to the cut-off and paid by no receipt, come into the holder's open movement
// for the plate (created when he has none): each contract's entries once as items (with
// FilialCVF/ControleCVF), one MovimentoDeAutonomoRE row per list, and the movement's own list
// columns naming the latest list. An empty plate or holder stands for every one of the branch.
// Returns the number of items posted.
int acertaMovimentoDasRelacoes(db::Connection &c, const QString &filial, const QString &placa, const QString &titular,
                               const QDateTime &corte);

// The customer screen's checks of a payable's date: not before the server's day, and, for a
// branch that posts to a plan of accounts, its "RPA" automatic-posting row. Empty when accepted.
QString recusaDoPagamentoDoRecibo(db::Connection &c, const QString &filial, QDate pagamento, QDate hoje);
inline constexpr auto MsgPagamentoAntesDeHoje = "A Data para Pagamento deste RPA não pode ser Menor que a Data Atual!";
inline constexpr auto MsgSemPlanoDeContasRPA =
    "Esta empresa esta configurada para lancamentos de Plano Conta\r e não há nenhum Plano de Contas Relacionado para Lançamento de RPA!";

// The text a fully taken movement carries: the branch in characters 19 and 20, the number in 23 to 30.
QString situacaoNoRecibo(const QString &filial, const QString &numero);

} // namespace cv::contracts::rpa::server
