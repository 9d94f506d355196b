#pragma once
// The campaign entry on the sales server: DataSetProvider_CampanhaVRK (commercial) with its
// brands, their stores and the stores' materials nested, and the rule the four campaign tables
// carry whoever writes them.
//   - numbers: the campaign per branch (ten digits, the counter's), a store's Ordem per campaign
//     in typing order (five), a material's Sequencia per store (four); whatever the screen sent;
//   - the server writes the branch, the day of emission, the user, the scrambled password and the
//     states of a new campaign ("AGUARDANDO IMPRESSAO", not released, invoices not generated),
//     the brand's name and logo, the store's names and numbers; no change moves them afterwards;
//   - a campaign with its invoices generated changes no more; a released one keeps its rows as
//     they are and loses none; a store with a printed "NF" invoice is locked with its materials;
//     a material is one of the branch with a unit value above 0, once per store, in a quantity
//     above 0.

#include "appserver/db/Providers.h"

namespace cv::sales::server {

db::ProviderDef provedorCampanhaVRK();
db::TableRule regraDaCampanha();
// The entry's views, read only: DataSetProvider_CampDestinoImp (a brand's stores with their
// materials nested, in the order the statement named) and
// DataSetProvider_CampanhaProdutosRecebido (the campaign's balance list and its received materials).
db::ProviderDef provedorCampDestinoImp();
db::ProviderDef provedorCampanhaProdutosRecebido();

} // namespace cv::sales::server
