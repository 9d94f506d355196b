/*
 * Describes to the database service how toll plazas, toll routes, distances between branches and
 * freight contract values are read and written, and seeds their menu. Four factories build
 * provider definitions from a shared base, and the plaza and route definitions add server
 * numbering and checks on the written values. Two table rules restrict which providers may write
 * the plaza and route tables, and one of them refuses to delete a plaza that a route still uses.
 * On registration the definitions and rules are handed to the service first, then the menu entries
 * and, on a demo database, sample rows are stored in a single transaction.
 */
#include "contracts/carriers/server/ServidorPedagios.h"

#include "contracts/carriers/ValoresDoPedagio.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::contracts::carriers::server {

namespace {

using data::UpdateKind;

// Message texts carry accents, so they are decoded as UTF-8. Read through QLatin1String, as the
// plain names and statements here are, the two bytes of an "á" would turn into two wrong
// characters.
QString texto(const char *s) { return QString::fromUtf8(s); }

// A value the row stores in `coluna` must be one of `aceitos`; an empty one stays allowed.
void somenteValores(const data::Delta &delta, const char *tabela, const char *coluna, const QStringList &aceitos,
                    const QString &mensagem)
{
    // The first offending row throws and ends the check, so one refusal is reported even when
    // several rows are wrong.
    for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(tabela), QLatin1String(coluna))) {
        // A delete stores nothing, and an update that does not carry the column leaves the stored
        // value alone, so neither is judged. A null counts as empty and passes.
        if (r.kind == UpdateKind::Delete || !r.carried || r.after.isNull())
            continue;
        // Blanks around the value are ignored for the comparison, but case is not: "IDA " matches
        // IDA, "ida" is refused.
        const QString v = r.after.toString().trimmed();
        if (!v.isEmpty() && !aceitos.contains(v))
            throw data::RemoteError(QStringLiteral("check"), mensagem);
    }
}

// Common base of the four providers. The screen name put in writeMenu is the same text as the form
// name of a menu entry seeded at registration, so renaming one means renaming the other.
db::ProviderDef registro(const char *nome, const char *sql, const char *tela)
{
    db::ProviderDef d;
    d.name = QLatin1String(nome);
    d.sql = QLatin1String(sql);
    d.allowCommandText = true;   // the screens search with their own statements
    d.writeMenu = {QLatin1String(tela)};
    return d;
}

// The result goes into a provider's numbered list. With always set, a code typed or guessed by a
// client is replaced too, not just a missing one.
db::NumberedField codigoDoServidor(const char *campo)
{
    db::NumberedField n{QLatin1String(campo), QLatin1String(campo)};
    n.always = true;   // the code is the server's, whatever a workstation sent
    return n;
}

} // namespace

// Sentido is checked over all written rows before Tipo, so a packet that breaks both rules is
// refused with the Sentido message.
db::ProviderDef providerDePedagio()
{
    db::ProviderDef d = registro(ProviderPedagio, "Select * from PEDAGIO", "Form_Pedagio");
    d.numbered = {codigoDoServidor("CodigoDoPedagio")};
    d.checkWrite = [](const data::Delta &delta, const db::ProviderWriter &) {
        somenteValores(delta, "Pedagio", "Sentido", sentidosDoPedagio(),
                       texto("O Sentido do Pedágio deve ser IDA, IDA E VOLTA ou VOLTA"));
        somenteValores(delta, "Pedagio", "Tipo", tiposDoPedagio(), texto("O Tipo do Pedágio deve ser ESTADUAL ou FEDERAL"));
    };
    return d;
}

// The branches come in by left joins, so a route whose origin or destination has no FILIAL row is
// still listed, with that abbreviation null.
db::ProviderDef providerDeRota()
{
    db::ProviderDef d = registro(ProviderRota,
                                 "Select Rot.*, Ori.Sigla as SiglaOrigem, Des.Sigla as SiglaDestino from ROTA Rot "
                                 "Left Join FILIAL Ori on (Ori.Filial=Rot.FilialOrigem) Left Join FILIAL Des on (Des.Filial=Rot.FilialDestino) "
                                 "Order by Rot.CodigoDaRota",
                                 "Form_RotasDePedagio");
    // The plaza rows of one route, bound through CodigoDaRota and read in the order of Sequencia.
    // The plaza's own Sentido is renamed SentidoPedagio because PR.* already brings a Sentido: the
    // route row holds 1 or 2, the plaza a text such as IDA.
    db::DetailDef pracas{QStringLiteral("SQLDataSet_RotaPedagio"),
                         QStringLiteral("Select PR.*, Ped.Rodovia, Ped.Descricao, Ped.Cidade, Ped.Uf, Ped.Sentido as SentidoPedagio "
                                        "from PEDAGIOROTA PR, PEDAGIO Ped where PR.CodigoDoPedagio=Ped.CodigoDoPedagio "
                                        "and PR.CodigoDaRota=:CodigoDaRota Order by PR.Sequencia"),
                         {{QStringLiteral("CodigoDaRota"), QStringLiteral("CodigoDaRota")}},
                         {}};
    d.details = {pracas};
    // Numbered inside each route, so two routes can both have a plaza 1. Unlike the route code,
    // always keeps its default here.
    db::NumberedField sequencia{QStringLiteral("Sequencia"), {}};
    sequencia.perMaster = true;
    d.numbered = {codigoDoServidor("CodigoDaRota"), sequencia};
    // These two fields are aliases made by the joins and not columns of ROTA, so they are declared
    // by hand; a change of alias in the statement has to be repeated here.
    d.servedShape = db::servedFields(nullptr, {{"SiglaOrigem", 6}, {"SiglaDestino", 6}});
    d.checkWrite = [](const data::Delta &delta, const db::ProviderWriter &) {
        // Stricter than the plaza check: a null or non-numeric text converts to 0 and is refused
        // when the row carries the column. The carried test keeps an update that leaves Sentido
        // untouched from being refused.
        for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("PedagioRota"), QStringLiteral("Sentido")))
            if (r.kind != UpdateKind::Delete && r.carried && r.after.toInt() != 1 && r.after.toInt() != 2)
                throw data::RemoteError(QStringLiteral("check"), texto("O Sentido do Pedágio na Rota deve ser 1 ou 2"));
    };
    return d;
}

// Distances have no server number and no value check; a row is identified by its pair of branches,
// one row for each direction.
db::ProviderDef providerDeKm()
{
    return registro(ProviderKm, "Select * from KMENTREFILIAIS Order by FilialOrigem, FilialDestino", "Form_Km");
}

// This is an inner join, so a value whose vehicle type is missing from VEICULOTIPO does not appear
// in the list.
db::ProviderDef providerDeValoresContratoDeFrete()
{
    return registro(ProviderValoresContratoDeFrete,
                    "Select T.*, VT.Descricao from TabelaDeValoresContratoDeFrete T, VEICULOTIPO VT where T.VeiculoTipo=VT.Tipo",
                    "Form_ValoresContratoDeFrete");
}

// The follow step answers with a text: empty when it has no objection, otherwise the reason shown
// for the refusal. Inserts and updates leave at once with the empty answer.
db::TableRule regraDosPedagios()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("Pedagio")};
    // the route provider's packet carries a route's plaza rows, so its delete takes them along;
    // no other writer deletes a route or numbers a plaza
    regra.writers = {QLatin1String(ProviderPedagio), QLatin1String(ProviderRota)};
    regra.follow = [](db::Connection &c, const QString &, UpdateKind kind, data::Params &v, const db::ProviderWriter &) -> QString {
        if (kind != UpdateKind::Delete)
            return {};
        QVariant codigo;
        // The key is picked out of the statement's parameters by name, ignoring case, so the
        // spelling of the column in the packet does not matter.
        for (const data::Param &p : v)
            if (p.name.compare(QLatin1String("CodigoDoPedagio"), Qt::CaseInsensitive) == 0)
                codigo = p.value;
        // The count looks at PEDAGIOROTA alone, so a plaza row blocks the delete even if its route
        // cannot be found by the join below.
        const data::Params pk{data::Param{QStringLiteral("P0"), codigo}};
        if (c.scalar(QStringLiteral("Select Count(*) from PEDAGIOROTA where CodigoDoPedagio=:P0"), pk).toInt() == 0)
            return {};
        // A plaza may be on several routes and the message has room for one, so Min takes the
        // first name in sort order. Deleting demo plaza 00001 names the route "SAO PAULO -
        // CAMPINAS".
        const QString rota = c.scalar(QStringLiteral("Select Min(Rot.Rota) from PEDAGIOROTA PR, ROTA Rot "
                                                     "where PR.CodigoDaRota=Rot.CodigoDaRota and PR.CodigoDoPedagio=:P0"), pk)
                                 .toString()
                                 .trimmed();
        return texto("Este Pedágio faz parte da Rota \"%1\" e não pode ser excluído").arg(rota);
    };
    return regra;
}

// Both tables share one rule because a route and its plaza rows travel in the same packet.
db::TableRule regraDasRotas()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("Rota"), QStringLiteral("PedagioRota")};
    regra.writers = {QLatin1String(ProviderRota)};
    return regra;
}

namespace {

// Rows go straight to the tables, past the providers' numbering, so the codes are written out
// here. Values match the column lists by position, and each insert looks for its key columns
// first, so a later start adds no second copy.
void semeiaDemo(db::Connection &c)
{
    const QStringList pedagio{QStringLiteral("CodigoDoPedagio"), QStringLiteral("Descricao"), QStringLiteral("Rodovia"),
                              QStringLiteral("Cidade"), QStringLiteral("Uf"), QStringLiteral("Concessionaria"),
                              QStringLiteral("Sentido"), QStringLiteral("Km"), QStringLiteral("Tipo"),
                              QStringLiteral("Categoria01"), QStringLiteral("Categoria02"), QStringLiteral("Categoria03"),
                              QStringLiteral("Categoria04"), QStringLiteral("Categoria05"), QStringLiteral("Categoria06")};
    const QStringList chave{QStringLiteral("CodigoDoPedagio")};
    db::insertIfMissing(c, QStringLiteral("Pedagio"), chave, pedagio,
                        {QStringLiteral("00001"), QStringLiteral("PRACA CAMPO LIMPO"), QStringLiteral("SP-348 BANDEIRANTES"),
                         QStringLiteral("CAMPO LIMPO PAULISTA"), QStringLiteral("SP"), QStringLiteral("SEM"),
                         QStringLiteral("IDA E VOLTA"), 39.0, QStringLiteral("ESTADUAL"), 8.9, 17.8, 26.7, 35.6, 44.5, 53.4});
    db::insertIfMissing(c, QStringLiteral("Pedagio"), chave, pedagio,
                        {QStringLiteral("00002"), QStringLiteral("PRACA VALINHOS"), QStringLiteral("SP-330 ANHANGUERA"),
                         QStringLiteral("VALINHOS"), QStringLiteral("SP"), QStringLiteral("SEM"), QStringLiteral("IDA"), 82.0,
                         QStringLiteral("ESTADUAL"), 5.5, 11.0, 16.5, 22.0, 27.5, 33.0});
    db::insertIfMissing(c, QStringLiteral("Rota"), {QStringLiteral("CodigoDaRota")},
                        {QStringLiteral("CodigoDaRota"), QStringLiteral("Rota"), QStringLiteral("FilialOrigem"), QStringLiteral("FilialDestino")},
                        {QStringLiteral("00001"), QStringLiteral("SAO PAULO - CAMPINAS"), QStringLiteral("01"), QStringLiteral("02")});
    const QStringList pr{QStringLiteral("CodigoDaRota"), QStringLiteral("Sequencia"), QStringLiteral("CodigoDoPedagio"), QStringLiteral("Sentido")};
    const QStringList prChave{QStringLiteral("CodigoDaRota"), QStringLiteral("CodigoDoPedagio"), QStringLiteral("Sequencia")};
    // Inserted after the plazas and the route it links. The Sentido values 2 and 1 are the two
    // that the route provider accepts.
    db::insertIfMissing(c, QStringLiteral("PedagioRota"), prChave, pr, {QStringLiteral("00001"), 1, QStringLiteral("00001"), 2});
    db::insertIfMissing(c, QStringLiteral("PedagioRota"), prChave, pr, {QStringLiteral("00001"), 2, QStringLiteral("00002"), 1});
    const QStringList km{QStringLiteral("FilialOrigem"), QStringLiteral("FilialDestino"), QStringLiteral("Kilometros")};
    // The distance is stored once for each direction, as a lookup from 02 to 01 would not find the
    // row from 01 to 02.
    db::insertIfMissing(c, QStringLiteral("KMEntreFiliais"), {km[0], km[1]}, km, {QStringLiteral("01"), QStringLiteral("02"), 96.5});
    db::insertIfMissing(c, QStringLiteral("KMEntreFiliais"), {km[0], km[1]}, km, {QStringLiteral("02"), QStringLiteral("01"), 96.5});
    // The vehicle type has to exist for the contract value below to show, because that provider
    // joins the two tables.
    db::insertIfMissing(c, QStringLiteral("VeiculoTipo"), {QStringLiteral("Tipo")}, {QStringLiteral("Tipo"), QStringLiteral("Descricao")},
                        {QStringLiteral("TRU"), QStringLiteral("TRUCK")});
    const QStringList vt{QStringLiteral("FilialOrigem"), QStringLiteral("FilialDestino"), QStringLiteral("VeiculoTipo"), QStringLiteral("Valor")};
    db::insertIfMissing(c, QStringLiteral("TabelaDeValoresContratoDeFrete"), {vt[0], vt[1], vt[2]}, vt,
                        {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("TRU"), 850.0});
}

void registraServidorPedagios(cv::appserver::Server &, cv::appserver::DbService *database)
{
    // Without a database service there is nothing to attach the providers to, so the module
    // registers nothing.
    if (!database)
        return;
    const QString cadastro = QLatin1String(cv::remote::identity::OperacionalCadastro.progId);
    database->providers(cadastro).add(providerDePedagio());
    database->providers(cadastro).add(providerDeRota());
    database->providers(cadastro).add(providerDeKm());
    database->providers(cadastro).add(providerDeValoresContratoDeFrete());
    database->addTableRule(regraDosPedagios());
    database->addTableRule(regraDasRotas());
    // Menu and demo rows share one transaction and are committed together at the end.
    auto c = database->database().acquire();
    cv::db::Transaction tx(*c);
    // The first four forms are the write menus of the providers above; the last two entries,
    // reprint and report, have no provider of their own here.
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1322", "1320", "Cadastro de Pedágios", "132.003", "Form_Pedagio"},
        {"1323", "1320", "Cadastro de Rotas de Pedágios", "132.004", "Form_RotasDePedagio"},
        {"1324", "1320", "Kilometragem entre Filiais", "132.005", "Form_Km"},
        {"1325", "1320", "Tabela de Valores de Contrato de Frete", "132.006", "Form_ValoresContratoDeFrete"},
        {"1326", "1320", "Re-Impressão do Contrato de Frete", "132.007", "Form_ReimpressaoContratoDeFrete"},
        {"1327", "1320", "Relatório de Contrato de Frete de Viagem", "132.008", "Form_RelatorioContratoFreteViagem"},
    });
    // Sample plazas and prices belong in a demo database alone; a real installation gets just the
    // menu.
    if (cv::db::isDemoDatabase(*c))
        semeiaDemo(*c);
    tx.commit();
}

} // namespace

} // namespace cv::contracts::carriers::server

CV_SERVER_MODULE(contracts_carriers, cv::contracts::carriers::server::registraServidorPedagios)
