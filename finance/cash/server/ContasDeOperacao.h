#pragma once
// The operation accounts on the financial server:
//   - DataSetProvider_ContaPagarConta: every branch's links of operations to chart accounts (its
//     opening query lists them all, as the "TODAS" search does), each with its cost-centre rows
//     nested; written by the users of Form_ContaCentroDeCusto, a packet whole or not at all (a link
//     deleted with its rows goes in one apply);
//   - InsereConta(item, conta, operacao, centros, filial): copies the link of `filial` to the
//     branch of a code-Sigla item, or with "TODAS" to every branch but "FR" and its own, each with
//     the link's stored cost-centre rows; a branch that already has the link keeps it unchanged.
//     One transaction; returns the number of links written.
//   - the links decide which accounts are a branch's cash accounts: no other provider and no
//     client SQL writes ContaPagarConta.

#include "appserver/db/Providers.h"

namespace cv::finance::caixa::server {

db::ProviderDef provedorDasAssociacoes();
db::TableRule regraDasContasDeOperacao();
int insereConta(db::Connection &c, const QString &item, const QString &conta, const QString &operacao, const QString &filial);

} // namespace cv::finance::caixa::server
