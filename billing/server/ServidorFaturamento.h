#pragma once
// Billing's part of the finance identity: the invoice providers (DataSetProvider_CR with its
// details, DataSetProvider_CRImp for the prints), the registers' read providers, DataDeHoje and
// the demo's receivables data. The receivable tables change only through billing's methods
// (which post through billing/Razao.h) and the history-line rule of DataSetProvider_CR.

#include "appserver/db/Providers.h"

namespace cv::db { class Connection; }

namespace cv::billing::server {

// The screen whose users may type history lines of an invoice.
inline constexpr auto TelaManutencaoDeFatura = "Form_ManutencoaDeFatura";

db::ProviderDef provedorCR();
db::ProviderDef provedorCRImp();
// User history lines: Sistema "NAO" on insert, only "NAO" lines deleted, nothing else written.
db::TableRule regraDoHistorico();

// The demo's bearers, bank account with its boleto settings, payers' billing data and the
// demo branch's bills waiting for billing; only on the demo database, idempotent.
void semeiaDemonstracaoDoFaturamento(db::Connection &c);

} // namespace cv::billing::server
