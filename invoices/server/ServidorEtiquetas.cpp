// The volume-label screen reads through the generic provider; the server only gives the demo
// company its menu row.
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "registers/server/MenuDoModulo.h"

namespace {

void registraServidorEtiquetas(cv::appserver::Server &, cv::appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    cv::registers::server::SemeiaMenuDeDemonstracao(*c, {
        {"1270", "0000", "Etiquetas", "127", ""},
        {"1271", "1270", "Impressão de Etiquetas", "127.001", "Form_Etiquetas"},
    });
}

} // namespace

CV_SERVER_MODULE(invoices_etiquetas, registraServidorEtiquetas)
