#pragma once
// The freight tables' providers on the application server.
//
// DataSetProvider_TabelaDeFrete: one whole freight table as one nested packet (validities with
// their routes, brackets and discount row, relationships with their items, divisions and
// observation lines), opened with the parameter :Tabela and applied back in one transaction.
// The register screens of the commercial server use it.

namespace cv::db { class ProviderRegistry; struct TableRule; }

namespace cv::freight::server {

inline constexpr auto ProviderTabelaDeFrete = "DataSetProvider_TabelaDeFrete";

// Adds the freight providers to an identity's registry (the commercial server's).
void registraProvidersDeFrete(cv::db::ProviderRegistry &registry);
// Validity "000" rows only for the administrators, whichever provider writes them.
cv::db::TableRule regraDaVigenciaZero();

} // namespace cv::freight::server
