#pragma once
// The autonomous drivers' pay table on the server: DataSetProvider_TabelaPagtoAutonomo
// (operational identity) and the branch rule every writer of the table meets.

#include "appserver/db/Providers.h"

namespace cv::contracts::server {

inline constexpr auto ProviderTabelaPagtoAutonomo = "DataSetProvider_TabelaPagtoAutonomo";
inline constexpr auto LoginAdministrador = "ADMINISTRADOR";

// The register's query only. A new row takes Codigo from the branch's greatest code plus one
// (three digits, never "000"), whatever the workstation sent; amounts left empty are stored 0.
db::ProviderDef providerDeTabelaPagtoAutonomo();

// Anyone but "ADMINISTRADOR" writes only rows of the branch the session works in, before and
// after the change, whichever provider carries the delta.
db::TableRule regraDaTabelaPagtoAutonomo();

} // namespace cv::contracts::server
