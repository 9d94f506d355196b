#pragma once
// The store brands on the sales server:
//   - DataSetProvider_Bandeira (commercial): a new brand's code is the next number of the
//     counter, five digits, whatever provisional value the screen sent; the code never changes;
//   - alteraBandeiraDaCampanha: AlterarBandeiraDeCamapnha (operational), in the caller's
//     transaction.

#include "appserver/db/Providers.h"

#include <QString>

namespace cv::db { class Connection; }

namespace cv::sales::server {

db::ProviderDef provedorBandeira();
// The rule the brand rows carry whoever writes them: only their provider, the code kept.
db::TableRule regraDasBandeiras();

// Moves a campaign of `filial` with one brand to `novaBandeira`: its brand row (with the new
// brand's name and logo), its stores and its materials. Raises RemoteError("check") with the
// reason for an unknown campaign or brand, a campaign of several brands or none, or the brand it
// already has; nothing is changed then.
void alteraBandeiraDaCampanha(db::Connection &c, const QString &filial, const QString &campanha, const QString &novaBandeira);

// The logo seeded with the demo brands: a small bitmap in the brand's colours, made here so the
// server needs no picture library.
QByteArray logoDeDemonstracao(quint32 fundo, quint32 faixa);

} // namespace cv::sales::server
