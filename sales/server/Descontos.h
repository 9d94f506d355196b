#pragma once
// The discount register on the commercial server: the requests with their history lines and
// the discount types, each table written only by its provider, whose rules hold here.

#include "appserver/db/Providers.h"

namespace cv::sales::server {

// DataSetProvider_CadastroDesconto: the requests of one state with their history nested; the
// branch, the entry number, the date and the requester are the server's.
db::ProviderDef provedorCadastroDesconto();
// DataSetProvider_TipoDeDesconto: the types; a new one numbered after the system's.
db::ProviderDef provedorTipoDeDesconto();
// What a request and its history must be, whoever writes: the value, the bill's freight, the
// states an authoriser moves and the lines the system wrote.
db::TableRule regraDosDescontos();
db::TableRule regraDosTiposDeDesconto();

} // namespace cv::sales::server
