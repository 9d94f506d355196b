#pragma once
// The registers' server part of toll plazas, toll routes, distances and contract values.

#include "appserver/db/Providers.h"

namespace cv::contracts::carriers::server {

cv::db::ProviderDef providerDePedagio();
cv::db::ProviderDef providerDeRota();
cv::db::ProviderDef providerDeKm();
cv::db::ProviderDef providerDeValoresContratoDeFrete();
// A plaza on a route is never deleted; only the plaza and route providers write plazas.
cv::db::TableRule regraDosPedagios();
// Routes and their plaza rows only through the route provider, whose delete takes them along.
cv::db::TableRule regraDasRotas();

} // namespace cv::contracts::carriers::server
