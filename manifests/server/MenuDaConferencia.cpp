// The menu rows of the manifest check listings; the screens read through the generic provider.

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "registers/server/MenuDoModulo.h"

namespace {

// Needs no remote method of its own, so the server argument stays unnamed and, without a database,
// there is nothing to do.
void registraMenuDaConferencia(cv::appserver::Server &, cv::appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    // Both rows are seeded in one transaction; if either fails, the commit below is not reached
    // and neither is kept.
    cv::db::Transaction tx(*c);
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1610", "1220", "Listagem para Conferência de Manifesto de Viagem", "122.161", "Form_ConferenciaDeManifestoDeViagem"},
        {"1611", "1220", "Conferência de Manifesto de Viagem (Relatório)", "122.162",
         "Form_ConferenciaDeManifestoDeViagemNovo"},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(manifests_conferencia, registraMenuDaConferencia)
