#pragma once
// The forwarding-carrier register's provider on the operational server.

#include "appserver/db/Providers.h"

namespace cv::invoices::server {

inline constexpr auto ProviderRedespacho = "DataSetProvider_Redespacho";

// Every carrier of REDESPACHO; the screen's two searches run as guarded client statements. A new
// carrier belongs to the session's branch and gets the branch's next six-digit Codigo.
db::ProviderDef providerDeRedespacho();
// Only that provider writes REDESPACHO: the code comes from its counter.
db::TableRule regraDoRedespachoSoPeloProvider();

} // namespace cv::invoices::server
