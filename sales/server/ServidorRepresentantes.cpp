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
    // the visits of the last days, dated from the server's day at the first start
    const QDate hoje = QDate::currentDate();
    struct Visita { int diasAtras; const char *cnpj, *visitante, *visitado, *assunto, *observacao; };
    static const Visita visitas[] = {
        {3, kRepresentadaDaDemo1, "JOAO", "CARLOS COMPRAS", "FECHAMENTO", "TABELA DE 2027 APROVADA"},
        {3, kRepresentadaDaDemo2, "JOAO", "JOSE ROBERTO", "MANUTENÇÃO", "VISITA DE ROTINA"},
        {1, kRepresentadaDaDemo1, "MARIA", "CARLOS COMPRAS", "PROSPECÇÃO", "NOVA ROTA PARA O SUL"},
        {1, kRepresentanteDaDemo, "MARIA", "GERENCIA", "APRESENTACAO", "REPRESENTANTE DA REGIAO"}};
    if (c.scalar(s("Select Count(*) from ClienteVisita")).toInt() == 0)
        for (const Visita &v : visitas)
            if (!c.query(s("Select Cnpj from CLIENTE where Cnpj=:C"), {data::Param{s("C"), s(v.cnpj)}}).rows.isEmpty())
                c.exec(s("Insert into ClienteVisita (CNPJ, Data, Visitante, Visitado, Assunto, Observacaoes) values (:C, :D, :V, :Vd, :A, :O)"),
                       {data::Param{s("C"), s(v.cnpj)}, data::Param{s("D"), QDateTime(hoje.addDays(-v.diasAtras), QTime(10, 0)), data::FieldType::DateTime},
                        data::Param{s("V"), s(v.visitante)}, data::Param{s("Vd"), s(v.visitado)}, data::Param{s("A"), s(v.assunto)},
                        data::Param{s("O"), s(v.observacao)}});
    registers::server::SemeiaMenuDoModulo(
        c, "Comercial",
        {{"3050", "0500", "Cadastro de Representantes", "001.830", rsql::TelaCadastro},
         {"3051", "0500", "Embarques Representante/Representadas", "001.831", rsql::TelaEmbarques},
         {"3052", "0500", "Ranking dos Representates", "001.832", rsql::TelaRanking},
         {"3053", "0500", "Relatório de Visitas", "001.833", rsql::TelaVisitas},
         {"3054", "0500", "Relatorio de Clientes na Tabela Geral", "001.834", rsql::TelaTabelaGeral},
         {"3055", "0500", "Clientes por Grupo de Reajuste", "001.835", rsql::TelaGrupoReajuste}});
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
