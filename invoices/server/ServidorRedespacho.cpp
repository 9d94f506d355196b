/*
 * Puts the provider for REDESPACHO on the operational server, with the table rule that names it as
 * the writer and the demo menu rows that open its screen. Provider and rule share one name
 * constant, so writes to the table pass through the numbering and branch stamping set here.
 */
#include "invoices/server/ServidorRedespacho.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/db/Database.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::invoices::server {

db::ProviderDef providerDeRedespacho()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderRedespacho);
    def.sql = QStringLiteral("Select * From REDESPACHO");
    def.allowCommandText = true;
    // the workstation's clock digits gave two carriers of one second the same code
    def.numbered = {{QStringLiteral("Codigo"), QStringLiteral("Redespacho.Codigo"), QStringLiteral("FilialLancamento"), false, true}};
    // The branch is taken from the session and not from the client; the Codigo counter above is
    // split by this same column.
    def.stamped = {{QStringLiteral("FilialLancamento"), db::StampedField::From::Branch}};
    def.writeMenu = {QStringLiteral("Form_Redespacho")};
    return def;
}

db::TableRule regraDoRedespachoSoPeloProvider()
{
    return {{QStringLiteral("REDESPACHO")}, {}, {}, {QLatin1String(ProviderRedespacho)}};
}

} // namespace cv::invoices::server

namespace {

void registraServidorRedespacho(cv::appserver::Server &, cv::appserver::DbService *database)
{
    // Without a database there is no provider list to fill and no menu table to seed, so the
    // module registers nothing.
    if (!database)
        return;
    database->providers(QLatin1String(cv::remote::identity::Operacional.progId)).add(cv::invoices::server::providerDeRedespacho());
    database->addTableRule(cv::invoices::server::regraDoRedespachoSoPeloProvider());
    auto c = database->database().acquire();
    cv::registers::server::SemeiaMenuDeDemonstracao(*c, {
        {"0978", "0000", "Cadastros da Expedição", "098", ""},
        {"0979", "0978", "Redespacho", "098.001", "Form_Redespacho"},
    });
}

} // namespace

CV_SERVER_MODULE(invoices_redespacho, registraServidorRedespacho)
