#pragma once
// The registers' server part of toll plazas, toll routes, distances and contract values.

#include "appserver/db/Providers.h"

namespace cv::contracts::carriers::server {

cv::db::ProviderDef providerDePedagio();
cv::db::ProviderDef providerDeRota();
cv::db::ProviderDef providerDeKm();
cv::db::ProviderDef providerDeValoresContratoDeFrete();
// A plaza on a route is never deleted; a route takes its plaza rows with it.
cv::db::TableRule regraDosPedagios();

} // namespace cv::contracts::carriers::server
