/*
 * Builds the two providers that the logistics server offers for outgoing invoices: read-only print
 * data and the writable observation register. Each builder fills a ProviderDef with a master
 * statement and nested details tied to it by column pairs. The registration function at the end
 * adds both to the logistics provider set when the server has a database.
 */
#include "invoices/server/NotaDeSaidaServidor.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "invoices/Consultas.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::invoices::server {

namespace sqlNotaSaida = cv::invoices::consulta::notasaida;

db::ProviderDef providerDeImpressaoDeNotaDeSaida()
{
    using Link = db::DetailDef::Link;
    // Shared by the items and the CFOPs, which both hang on the invoice's own key. The order
    // detail is linked through FilialLancamentoPedido and ControlePedido instead, because an order
    // has a key of its own.
    const QList<Link> daNota{{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                             {QStringLiteral("Controle"), QStringLiteral("Controle")}};
    db::ProviderDef def;
    def.name = QLatin1String(ProviderNFSaidaImp);
    def.sql = QString::fromUtf8(sqlNotaSaida::NotaImp);
    def.readOnly = true;
    def.details = {
        db::DetailDef{QStringLiteral("SQLDataSet_NFSaidaImpItem"), QString::fromUtf8(sqlNotaSaida::ItensImp), daNota, {}},
        db::DetailDef{QStringLiteral("SQLDataSet_NFSaidaImpCfop"), QString::fromUtf8(sqlNotaSaida::CfopsImp), daNota, {}},
        db::DetailDef{QStringLiteral("SQLDataSet_NFSaidaImpPedido"), QString::fromUtf8(sqlNotaSaida::PedidoImp),
                      {{QStringLiteral("FilialLancamentoPedido"), QStringLiteral("FilialLancamento")},
                       {QStringLiteral("ControlePedido"), QStringLiteral("Controle")}},
                      {}},
    };
    return def;
}

db::ProviderDef providerDeObservacaoDeNotaFiscal()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderObsNotaFiscal);
    def.sql = QString::fromUtf8(sqlNotaSaida::Observacoes);
    // the register sends a new observation as "NOVA"; its code is the server's next number
    def.numbered = {{QStringLiteral("CodigoDaObs"), QLatin1String(ContadorDaObservacao), {}, false, true}};
    // An observation and its lines are one unit: a line that fails must not leave the header
    // stored without it.
    def.allOrNothing = true;
    // only the register's users change observations; the look-ups read them here too
    def.writeMenu = {QStringLiteral("Form_ObsNotaFiscalSaida")};
    def.details = {db::DetailDef{QStringLiteral("SQLDataSet_ObsNotaFiscalLinha"), QString::fromUtf8(sqlNotaSaida::LinhasDaObservacao),
                                 {{QStringLiteral("CodigoDaObs"), QStringLiteral("CodigoDaObs")}}, {}}};
    return def;
}

} // namespace cv::invoices::server

namespace {

void registraServidorNotaDeSaida(cv::appserver::Server &, cv::appserver::DbService *database)
{
    // A server started without a database has no provider set to add to, so nothing is registered.
    if (!database)
        return;
    auto &logistica = database->providers(QLatin1String(cv::remote::identity::Logistica.progId));
    logistica.add(cv::invoices::server::providerDeImpressaoDeNotaDeSaida());
    logistica.add(cv::invoices::server::providerDeObservacaoDeNotaFiscal());
}

} // namespace

CV_SERVER_MODULE(invoices_notasaida, registraServidorNotaDeSaida)
