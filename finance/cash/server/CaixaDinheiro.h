#pragma once
// Each branch's box of paper money on the commercial server: DataSetProvider_ControleDeCaixaDinheiro
// (the movements with their kind joined), its table rule, and the branch's current balance.
//   - Only this provider's deltas write ControleDeCaixaDinheiro, for the users of the entry screen.
//   - A new movement takes the session's branch, the branch's next Lancamento (twelve digits, the
//     server's counter), the server's day in DataDeLancamento and DataDoMovimento and the session's
//     login in Usuario, whatever the workstation sent.
//   - Its kind is a user kind ("USUARIO") of "CAIXA DINHEIRO"; its amount is above zero and stands
//     in Debito for a kind "D", in Credito for a kind "C", the other column zero.
//   - Saldo is the branch's previous balance (the Saldo of its greatest Lancamento) plus Credito
//     minus Debito, computed after the counter's row lock is taken, so two sessions posting to one
//     box queue and each sees the other's balance; a withdrawal that would leave it below zero is
//     refused with MensagemSemSaldo and nothing is stored.
//   - A stored movement keeps everything but its Observacao, and a "SISTEMA" row keeps that too;
//     movements are never deleted: the running balances stay true.
// SaldoAtualCaixaDinheiro(filial) -> the Saldo of the branch's greatest Lancamento, 0 without one.

#include "appserver/db/Providers.h"

#include <QString>

namespace cv::db { class Connection; }

namespace cv::finance::caixa::server {

inline constexpr auto ProviderCaixaDinheiro = "DataSetProvider_ControleDeCaixaDinheiro";
inline constexpr auto TelaLancamentoDeCaixaDinheiro = "Form_LancamentoDeCaixaDinheiro";
inline constexpr auto TelaMovimentoDeCaixa = "Form_RelatorioDeMovimentoDeCaixa";
inline constexpr auto MetodoSaldoAtualCaixaDinheiro = "SaldoAtualCaixaDinheiro";
inline constexpr auto MensagemSemSaldo = "Não há saldo suficiente para este lançamento!";
inline constexpr auto TipoCaixaDinheiro = "CAIXA DINHEIRO";
inline constexpr auto UsuarioSistema = "SISTEMA";

db::ProviderDef provedorDoCaixaDinheiro();
db::TableRule regraDoCaixaDinheiro();
double saldoAtualCaixaDinheiro(db::Connection &c, const QString &filial);

} // namespace cv::finance::caixa::server
