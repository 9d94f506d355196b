/*
 * Defines the read-only provider that supplies the print data of a pickup order and adds it to the
 * pickup server's providers at start. The order is the master row, and three detail queries hang
 * from it through linked columns, so a single request brings everything the printout needs.
 */
#include "pickups/server/ImpressaoDeColetaServidor.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "pickups/ConsultasImpressao.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::pickups::server {

db::ProviderDef providerDeImpressaoDeColeta()
{
    using Link = db::DetailDef::Link;
    // In each pair the order's column comes first and the detail's second. The address detail uses
    // its own link, CnpjRemetente to Cnpj, since it belongs to the sender and not to the order.
    const QList<Link> daColeta{{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                               {QStringLiteral("Controle"), QStringLiteral("Controle")}};
    db::ProviderDef def;
    def.name = QLatin1String(ProviderColetaImp);
    def.sql = QString::fromUtf8(consulta::ImpressaoDeColeta);
    // Printing is recorded through another method, so no update ever has to pass through this
    // provider.
    def.readOnly = true;
    def.details = {
        db::DetailDef{QStringLiteral("SQLDataSet_ColetaObservacao"), QString::fromUtf8(consulta::ImpressaoObservacoes), daColeta, {}},
        db::DetailDef{QStringLiteral("SQLDataSet_ClienteColetaImp"), QString::fromUtf8(consulta::ImpressaoEnderecoDeColeta),
                      {{QStringLiteral("CnpjRemetente"), QStringLiteral("Cnpj")}}, {}},
        db::DetailDef{QStringLiteral("SQLDataSet_ColetaImpCubagem"), QString::fromUtf8(consulta::ImpressaoCubagem), daColeta, {}},
    };
    // the client's own register keeps the complement in a fixed column; the print data has it as text
    def.computedFields = {{QStringLiteral("ContatoRem"), cv::data::FieldType::String, 121},
                          {QStringLiteral("ContatoDes"), cv::data::FieldType::String, 121},
                          {QStringLiteral("ComplementoEndereco"), cv::data::FieldType::String, 30}};
    return def;
}

} // namespace cv::pickups::server

namespace {

void registraImpressaoDeColeta(cv::appserver::Server &, cv::appserver::DbService *database)
{
    // Without a database service there is nowhere to add the provider, and the registration does
    // nothing.
    if (database)
        database->providers(QLatin1String(cv::remote::identity::Coleta.progId)).add(cv::pickups::server::providerDeImpressaoDeColeta());
}

} // namespace

CV_SERVER_MODULE(pickups_impressao, registraImpressaoDeColeta)
