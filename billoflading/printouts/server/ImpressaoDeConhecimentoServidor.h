#pragma once
// The print data of one bill of lading on the operational server: the method that prepares it
// for a session and the provider the holder opens afterwards.

#include "appserver/db/Providers.h"

namespace cv::billoflading::printouts::server {

inline constexpr auto ProviderCtrcImpNova = "DataSetProvider_CtrcImpNova";

// The record every layout reads, field by field in its order, with the nested invoices
// (SQLDataSet_CtrcNfImpNova) and observation lines (SQLDataSet_CtrcObsImpNova).
const QList<cv::data::FieldDef> &registroDeImpressaoDoConhecimento();

// DataSetProvider_CtrcImpNova: read-only and without a statement of its own; the client sends no
// SQL and opens what ImpressaoDeCtrcNovo prepared for its session.
db::ProviderDef providerDeCtrcImpNova();

// ImpressaoDeCtrcNovo(FilialLancamento, Controle): the session's DataSetProvider_CtrcImpNova now
// serves that one bill, or no row for a key of no bill.
void preparaImpressaoDeCtrcNovo(db::ProviderSession &sessao, const QString &filialLancamento, const QString &controle);

} // namespace cv::billoflading::printouts::server
