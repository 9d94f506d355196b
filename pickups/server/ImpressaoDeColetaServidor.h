#pragma once
// The print data of one pickup order on the pickup server.

#include "appserver/db/Providers.h"

namespace cv::pickups::server {

inline constexpr auto ProviderColetaImp = "DataSetProvider_ColetaImp";

// DataSetProvider_ColetaImp: read-only; parameters FilialLancamento and Controle; one row with
// the order, its parties, pickup address and sector, and the nested observation lines
// (SQLDataSet_ColetaObservacao), the sender's pickup address (SQLDataSet_ClienteColetaImp) and
// the cubage rows (SQLDataSet_ColetaImpCubagem). The client sends no command text.
db::ProviderDef providerDeImpressaoDeColeta();

} // namespace cv::pickups::server
