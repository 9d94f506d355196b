// The representatives on the commercial server: their providers and the rule of their pairs,
// DeletaRepresentante, the demo's representative with its firms and visits, and the "Comercial"
// menu rows of their screens.

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"
#include "sales/representatives/Consultas.h"
#include "sales/server/Representantes.h"

namespace cv::sales::server::servidorderepresentantes {

namespace rsql = sales::representantes;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

// The demo's representative, a demo client that ships nothing itself, and the two demo shippers
// it represents.
constexpr auto kRepresentanteDaDemo = "45.789.123/0001-91";
constexpr auto kRepresentadaDaDemo1 = "61.234.567/0001-17";
constexpr auto kRepresentadaDaDemo2 = "33.445.566/0001-86";

} // namespace

// DeletaRepresentante(Cnpj): every pair of the representative in the call's transaction; false
// when it had none, which the screen takes as not done.
QVariant deletaRepresentante(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return sales::server::deletaRepresentante(ctx.db(), a.text(0));
}

// The demo's representative is a demo client that ships nothing itself; it represents the two
// demo shippers whose bills the demo issued, one of them registered at branch "02". A few visits
// of the last days give the visits report something to print.
void semeiaDemonstracao(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    const QString representante = s(kRepresentanteDaDemo);
    if (!c.query(s("Select Cnpj from CLIENTE where Cnpj=:C"), {data::Param{s("C"), representante}}).rows.isEmpty()) {
        const QStringList cols{s("CnpjRepresentante"), s("CnpjRepresentado"), s("FilialDestino")};
        const QStringList chave{s("CnpjRepresentante"), s("CnpjRepresentado")};
        db::insertIfMissing(c, s("ClienteRepresentante"), chave, cols, {representante, representante, QVariant(QMetaType(QMetaType::QString))});
        for (const auto &[firma, filial] : {std::pair{kRepresentadaDaDemo1, "01"}, {kRepresentadaDaDemo2, "02"}})
            if (!c.query(s("Select Cnpj from CLIENTE where Cnpj=:C"), {data::Param{s("C"), s(firma)}}).rows.isEmpty())
                db::insertIfMissing(c, s("ClienteRepresentante"), chave, cols, {representante, s(firma), s(filial)});
    }
    registers::server::SemeiaMenuDoModulo(
        c, "Comercial",
        {{"3050", "0500", "Cadastro de Representantes", "001.830", rsql::TelaCadastro},
         {"3051", "0500", "Embarques Representante/Representadas", "001.831", rsql::TelaEmbarques},
         {"3052", "0500", "Ranking dos Representates", "001.832", rsql::TelaRanking}});
    tx.commit();
}

void registraServidorRepresentantes(appserver::Server &server, appserver::DbService *database)
{
    const QString comercial = QLatin1String(remote::identity::Comercial.progId);
    server.methods().add(comercial, QLatin1String(rsql::MetodoDeleta), appserver::MethodRight::menu({QLatin1String(rsql::TelaCadastro)}),
                         deletaRepresentante);
    if (!database)
        return;
    database->providers(comercial).add(sales::server::provedorRepresentante());
    database->providers(comercial).add(sales::server::provedorRepresentado());
    database->addTableRule(sales::server::regraDosRepresentantes());
    auto c = database->database().acquire();
    semeiaDemonstracao(*c);
}

} // namespace cv::sales::server::servidorderepresentantes

CV_SERVER_MODULE(zz_sales_representantes, cv::sales::server::servidorderepresentantes::registraServidorRepresentantes)
