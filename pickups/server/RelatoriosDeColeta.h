#pragma once
// The pickup reports on the server: the statements of the client movement report and of the
// report of pickups not carried out, built from the screen's choices, and the methods that set
// them on DataSetProvider_RelatorioDeColeta for the session.
//
// Rules chosen here: a user below level "3" (USUARIO.Nivel compared as text, as the screens
// compare it) reads only the orders of the own branch (USUARIO.Filial), whatever branch the
// workstation names; each method also takes its screen's menu right. Dates are whole days:
// the last date includes its orders up to the end of the day.

#include "pickups/RelatoriosDeColetaFiltro.h"
#include "platform/data/Provider.h"

namespace cv::appserver { class Server; class DbService; struct UserIdentity; }

namespace cv::pickups::server {

struct ConsultaDoRelatorio {
    QString sql;
    data::Params params;
};

ConsultaDoRelatorio consultaColetasDoCliente(const relatorio::FiltroDoCliente &f);
ConsultaDoRelatorio consultaColetasDoSetor(const relatorio::FiltroDoSetor &f);

// Throws data::RemoteError("denied") when `usuario` may not read the orders of `filial`.
void confereFilialDoRelatorio(const appserver::UserIdentity &usuario, const QString &filial);

void registraRelatoriosDeColeta(appserver::Server &server, appserver::DbService *database);

} // namespace cv::pickups::server
