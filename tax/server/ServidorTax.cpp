// The tax files' part of the application server: their menu rows under the accounting module.
// The demo's bills for them are the accounting files' month of branch 01 (printed and cancelled
// bills, a sender that pays, a payer registered "ISENTO"), so nothing of its own is seeded.
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "registers/server/MenuDoModulo.h"

namespace {

using namespace cv;

void registraTax(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    db::Transaction menu(c);
    registers::server::SemeiaMenuDoModulo(c, "Contabil", {
        {"2820", "0600", "Gerar arquivo para entregra", "001.282", "Form_GeraArquivoSintegra"},
        {"2821", "0600", "Relatorio de Icms", "001.283", "Form_RelatorioDeIcmsNovo"},
    });
    menu.commit();
}

}  // namespace

CV_SERVER_MODULE(zz_tax, registraTax)
