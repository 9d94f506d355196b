#pragma once
// The delivery dates of a campaign's stores on the operational server: the campaign with its
// delivery lists and their stores (DataSetProvider_CampEntrega, read only), and the launch and
// reversal of one store's delivery, each in the caller's transaction.

#include "appserver/db/Providers.h"
#include "sales/server/MateriaisDaCampanha.h"

#include <QDate>

namespace cv::db { class Connection; }

namespace cv::sales::server {

db::ProviderDef provedorCampEntrega();
db::ProviderDef provedorImpCamp();

struct LojaDaEntrega {
    QString codigoDaCampanha, codigoDaBandeira, cnpjDestinatario, serie, relacaoDeEntrega;
};
struct Entrega {
    QDate data;
    QString hora, recebedor, cargo, comprovante;
};
// Both raise the reason (data::RemoteError) when refused; nothing is written then.
void lancaDataDeEntrega(db::Connection &c, const LojaDaEntrega &loja, const Entrega &entrega, const QuemMovimenta &quem);
void estornaDataDeEntrega(db::Connection &c, const LojaDaEntrega &loja, const QuemMovimenta &quem);

} // namespace cv::sales::server
