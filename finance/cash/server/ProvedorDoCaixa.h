#pragma once
// The cash book's provider on the financial server, DataSetProvider_Caixa: the movements with
// their chart and cost-centre joins and their nested apportionment rows, written by the users of
// Form_Caixa only, and its table rule for Caixa and CaixaCentroDeCusto (only this provider's
// deltas write them; the server's routines write the system rows themselves):
//   - a system row ("SIM" in Sistema) or a closing's balance row ("SIM" in Fechamento), and their
//     apportionment rows, are neither changed nor deleted;
//   - no movement is typed or renamed to a closing's balance history ("SALDO", "SALDO ANTERIOR");
//   - a movement dated after the server's day is refused;
//   - a change never moves Sistema, Fechamento, OrdemDeLancamento, Usuario or the instalment links;
//   - a manual movement has exactly one of Debito and Credito above zero;
//   - a new movement takes the session's branch and user, "NAO" in Sistema, no Fechamento, and Controle and
//     OrdemDeLancamento from the cash book's counter of its account and branch (the same
//     numbers the system rows take), whatever the workstation sent;
//   - a new movement of a kind numbered automatically whose document is empty takes the next
//     "RECIBO" number of the session's branch, the counter the payables use.

#include "appserver/db/Providers.h"

namespace cv::finance::caixa::server {

inline constexpr auto MensagemFuturo = "Não é possível efetuar lançamentos futuro no Caixa";
inline constexpr auto MensagemSistema = "Este Lançamento não pode ser alterado...\rLançamento efetuado pelo sistema.";
inline constexpr auto MensagemHistorico = "Os históricos SALDO e SALDO ANTERIOR são do fechamento do caixa";
inline constexpr auto MensagemValor = "Um lançamento manual tem um valor em Débito ou em Crédito, não nos dois";

db::ProviderDef provedorDoCaixa();
db::TableRule regraDoCaixa();

} // namespace cv::finance::caixa::server
