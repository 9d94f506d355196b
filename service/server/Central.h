#pragma once
// The service centre's four searches (pickups, deliveries, attendances, quotations), built here
// from the options the screen names, every value bound; and the read-only providers that serve
// the pickup, delivery and quotation rows.

#include "appserver/db/Providers.h"
#include "service/server/Sac.h"

#include <QVariantMap>

namespace cv::service::server {

struct QuemPesquisa {
    QString filial;    // the session's branch
    QString nivel;     // USUARIO.Nivel
};

// Only levels "3", "8" and "9" choose the branch; everyone else gets the session's, whatever
// the workstation asks.
bool escolheFilialNaCentral(const QString &nivel);

// `area` one of consultas::AreaColeta... Options: Filial, FilialDestino (quotations), Periodo
// (the kind's caption; empty: no period) with Inicio and Fim, Situacao (the item's caption),
// Remetente, Destinatario, Cliente, Transportadora, Motorista, Placa, De/Ate (the area's
// document numbers), REDe/REAte (delivery lists), Coleta and Ctrc (an attendance's document
// control). RemoteError "input" for an unknown area, kind or situation, or a number that is
// not one.
ConsultaMontada montaPesquisaDaCentral(const QString &area, const QVariantMap &opcoes, const QuemPesquisa &quem);

db::ProviderDef provedorCentralColeta();
db::ProviderDef provedorCentralRE();
db::ProviderDef provedorCentralCotacao();

} // namespace cv::service::server
