// The freight subsystem's part of the application server.

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "freight/server/FreteProviders.h"
#include "platform/remote/ServerIdentities.h"

namespace {
// The freight tables are kept through the commercial server.
void registraServidorFrete(cv::appserver::Server &, cv::appserver::DbService *database)
{
    if (!database)
        return;
    cv::freight::server::registraProvidersDeFrete(database->providers(QLatin1String(cv::remote::identity::Comercial.progId)));
    database->addTableRule(cv::freight::server::regraDaVigenciaZero());
}
} // namespace

CV_SERVER_MODULE(freight, registraServidorFrete)
