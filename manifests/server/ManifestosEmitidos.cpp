/*
 * Arms a provider of the calling session with a parameterised query and leaves the reading of rows
 * to whoever opens that provider. At start-up the module registers the remote method and, given a
 * database, a read-only provider with a nested bills detail plus the menu rows of the two screens.
 * On a call, the arguments become a filter, the filter becomes bound parameters, and SQL and
 * parameters go to the provider together. The call has to come before the provider is opened,
 * because the definition registered at start-up names no main query.
 */
#include "manifests/server/ManifestosEmitidos.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <QDateTime>

namespace cv::manifests::server {

namespace {

// A trip's manifests come together: the listings print the trip columns once per run.
// The period's trips lead, by their day of issue, and each trip's manifests follow by its key:
// SQLite keeps a cross join's order, so the plan never hangs on statistics (without them it read
// every manifest of the history for a period of days); PostgreSQL plans it as the inner join it is.
constexpr auto SqlDosEmitidos =
    "Select M.Filial, M.NumeroDaViagem, V.Placa, V.Emissao, M.Serie, M.Manifesto, M.FilialDestino "
    "from Viagem V cross join ViagemManifesto M "
    "where M.Filial=V.Filial and M.NumeroDaViagem=V.NumeroDaViagem and V.Emissao>=:Inicio and V.Emissao<:DiaSeguinte "
    "and (:TodasAsOrigens=1 or M.Filial=:Origem) and (:TodosOsDestinos=1 or M.FilialDestino=:Destino) "
    "and (:TodasAsSeries=1 or M.Serie=:Serie) "
    "order by M.Filial, M.NumeroDaViagem, M.Manifesto, M.Serie";

// The four parameters carry the names of the listing's own columns. The detail links in
// registraManifestosEmitidos pair them by those names, so a rename has to be made in both places.
constexpr auto SqlDosConhecimentosEmitidos =
    "Select Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle from ViagemManifestoConhecimento "
    "where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto "
    "order by FilialLancamento, Controle";

// Builds the integer switch that the SQL compares with 1. At 1 the "or" condition holds for every
// row and the value bound beside it stops mattering; at 0 the column must equal that value.
data::Param todasDosEmitidos(const char *nome, bool todas)
{
    return data::Param{QLatin1String(nome), todas ? 1 : 0, data::FieldType::Integer};
}

} // namespace

QString sqlDosEmitidos() { return QString::fromUtf8(SqlDosEmitidos); }
QString sqlDosConhecimentosEmitidos() { return QString::fromUtf8(SqlDosConhecimentosEmitidos); }

// Binds every name used in SqlDosEmitidos, including the values whose switch is on, since the
// statement mentions them either way.
data::Params parametrosDosEmitidos(const FiltroDosEmitidos &filtro)
{
    // Trimming comes before the tests below, so " % " still means every branch. A blank branch is
    // not a wildcard: it is compared as a value.
    const QString origem = filtro.origem.trimmed();
    const QString destino = filtro.destino.trimmed();
    const QString serie = filtro.serie.trimmed();
    // Both limits are bound as midnight of their day, to compare with an issue column that carries
    // a time.
    const auto quando = [](const char *nome, const QDate &d) {
        return data::Param{QLatin1String(nome), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime};
    };
    // For a period of 1 to 3 March, Inicio is 1 March 00:00 and DiaSeguinte is 4 March 00:00: a
    // trip issued on 3 March at 23:59 is listed, one issued on 4 March at 00:00 is not.
    return {todasDosEmitidos("TodasAsOrigens", origem == QLatin1String("%")),
            data::Param{QStringLiteral("Origem"), origem},
            todasDosEmitidos("TodosOsDestinos", destino == QLatin1String("%")),
            data::Param{QStringLiteral("Destino"), destino},
            todasDosEmitidos("TodasAsSeries", serie.isEmpty()),
            data::Param{QStringLiteral("Serie"), serie},
            quando("Inicio", filtro.inicio),
            quando("DiaSeguinte", filtro.fim.addDays(1))};
}

} // namespace cv::manifests::server

namespace {

using namespace cv;
namespace ms = cv::manifests::server;

// Accepts a date-time, a date or a text. For a longer text the first ten characters are read as an
// ISO date, so "2024-03-05 10:00" gives 5 March 2024. Anything else comes back as an invalid date,
// which the caller refuses.
QDate diaDoPeriodoEmitido(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    QDate d = v.toDate();
    if (!d.isValid())
        d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d;
}

// ConsultaManifestoEmitido(origin, first date, last date, series, destination): prepares this
// session's DataSetProvider_ViaRel; answers nothing. Only the two listing screens may ask.
QVariant consultaManifestoEmitido(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    ms::FiltroDosEmitidos f;
    f.origem = a.text(0);
    f.inicio = diaDoPeriodoEmitido(a.value(1));
    f.fim = diaDoPeriodoEmitido(a.value(2));
    f.serie = a.text(3);
    f.destino = a.text(4);
    // A missing or unreadable date stops here, before the session's provider is touched. A first
    // day after the last is not refused; it selects no trip.
    if (!f.inicio.isValid() || !f.fim.isValid())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Período inválido"));
    ctx.providers().setQuery(QLatin1String(ms::ProviderManifestosEmitidos), ms::sqlDosEmitidos(),
                             ms::parametrosDosEmitidos(f));
    return {};
}

void registraManifestosEmitidos(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    server.methods().add(operacional, QLatin1String(ms::MetodoManifestosEmitidos),
                         MethodRight::menu({QLatin1String(ms::TelaManifestosEmitidos),
                                            QLatin1String(ms::TelaManifestosEmitidosParaAFilial)}),
                         consultaManifestoEmitido);
    // The method is registered even without a database; the provider and the menu rows need one.
    if (!database)
        return;
    db::ProviderDef def;
    def.name = QLatin1String(ms::ProviderManifestosEmitidos);
    def.readOnly = true;
    def.details = {db::DetailDef{QStringLiteral("SQLDataSet_ViaRelCnh"), ms::sqlDosConhecimentosEmitidos(),
                                 {{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                  {QStringLiteral("NumeroDaViagem"), QStringLiteral("NumeroDaViagem")},
                                  {QStringLiteral("Serie"), QStringLiteral("Serie")},
                                  {QStringLiteral("Manifesto"), QStringLiteral("Manifesto")}},
                                 {}}};
    database->providers(operacional).add(std::move(def));
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    registers::server::SemeiaMenuOperacional(*c, {
        {"1600", "1220", "Relatório de Manifestos Emitidos", "122.030", ms::TelaManifestosEmitidos},
        {"1601", "1220", "Relatório de Manifestos Emitidos para Minha Filial", "122.031", ms::TelaManifestosEmitidosParaAFilial},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(manifests_emitidos, registraManifestosEmitidos)
