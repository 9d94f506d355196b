// The tax files' part of the application server: their menu rows under the accounting module.
// The demo's bills for them are the accounting files' month of branch 01 (printed and cancelled
// bills, a sender that pays, a payer registered "ISENTO", rates 0, 7 and 12 on two CFOPs), so
// the demo only gets two value bands for the installation that declares freight by band.
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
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
        {"2822", "0600", "Relatorio de Icms - Cabrunel", "001.284", "Form_RelatorioDeIcmsCabrunel"},
        {"2823", "0600", "Relatório Demonstrativo do Crédito", "001.285", "Form_DemonstrativoDoCredito"},
        {"2824", "0600", "Sintegra (Movimento de CTRC)", "001.286", "Form_MovimentoSintegra"},
    });
    menu.commit();
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction faixas(c);
    if (c.scalar(QStringLiteral("Select Count(*) from IcmsCabrunel")).toInt() == 0)
        c.exec(QStringLiteral("Insert into IcmsCabrunel (Codigo, De, Ate, Valor) values ('001', 0.01, 500, 350), "
                              "('002', 500.01, 99999.99, 1000)"));
    faixas.commit();
}

}  // namespace

CV_SERVER_MODULE(zz_tax, registraTax)
