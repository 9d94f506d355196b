/*
 * Serves the load map: two read-only driver lists with their nested sets, and the methods that
 * change a vehicle's availability or a load's vehicle and loading data. Each method handler takes
 * the branch from the session and hands its arguments to a function that checks before it writes
 * and throws a "denied" RemoteError on refusal. The three changes to a load pass through one
 * shared check that locks the row and confirms it is still open. The driver lists get their SQL
 * from the prepare method, run for the session's branch, so that call has to come before the lists
 * are read.
 */
#include "loads/docks/ServidorMapaDeCarga.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "loads/assembly/RegrasDaCarga.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::loads::mapa {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

QString u8(const char *t) { return QString::fromUtf8(t); }
Param pc(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }
[[noreturn]] void recusa(const QString &mensagem) { throw data::RemoteError(QStringLiteral("denied"), mensagem); }

// The branch's fleet: the vehicles that deliver and collect for it and those that carried its
// lists or loads, active and with a driver.
constexpr auto FrotaDaFilial =
    "COALESCE(v.VeiculoAtivo, 'SIM')='SIM' and (v.FilialEntregaColeta=f.Filial or exists (Select 1 from RelacaoDeEntrega r "
    "where r.Filial=f.Filial and r.Placa=v.Placa) or exists (Select 1 from Carga c where c.FilialLancamento=f.Filial and "
    "c.PlacaDoVeiculo=v.Placa))";

// The parameter names are the second halves of the links given in providerDosMotoristas, here and
// in the other nested queries, so rename both together. The situation written here must also agree
// with CargaAguardando, or the map would list loads that cargaAbertaDaFilial refuses to change.
constexpr auto CargasEmAberto =
    "Select FilialLancamento, NumeroDaCarga, Data, Situacao, Tipo, Doca, HorarioDeCarregamento, DataDeCarregamento, PlacaDoVeiculo "
    "from Carga where FilialLancamento=:FilialLancamento and PlacaDoVeiculo=:PlacaDoVeiculo and Situacao='AGUARDANDO EXPORTACAO' "
    "Order by FilialLancamento, NumeroDaCarga";
// The two situations repeat the values of REAguardandoImpressao and REImpressa; a list in any
// other situation does not count as open.
constexpr auto REsEmAberto =
    "Select Filial filial, RelacaoDeEntrega relacaodeentrega, Serie serie, Emissao emissao, Situacao situacao from RelacaoDeEntrega "
    "where Filial=:Filial and Placa=:Placa and (Situacao='AGUARDANDO IMPRESSAO' or Situacao='DOCUMENTO IMPRESSO') "
    "Order by Filial, RelacaoDeEntrega, Serie";
// the movements of the vehicle's lists still in the current account or in a receipt, with what
// they are worth to the driver
constexpr auto Acertos =
    "Select m.Titular titular, m.Filial filial, m.RelacaoDeEntrega relacaodeentrega, m.Serie serie, r.Emissao emissao, "
    "r.Situacao situacaore, rpa.Situacao situacaorpa, m.Situacao situacaoma, (Select Sum(COALESCE(cc.Credito, 0) - "
    "COALESCE(cc.Debito, 0)) from MovimentoDeAutonomoCC cc where cc.FilialLancamento=m.FilialLancamento and "
    "cc.Lancamento=m.Lancamento) valor from MovimentoDeAutonomo m left join RelacaoDeEntrega r on (r.Filial=m.Filial and "
    "r.Serie=m.Serie and r.RelacaoDeEntrega=m.RelacaoDeEntrega) left join RPA rpa on (rpa.Filial=m.FilialRecibo and "
    "rpa.NumeroDoRecibo=m.NumeroDoRecibo) where m.Filial=:Filial and m.Veiculo=:Veiculo and m.RelacaoDeEntrega is not null and "
    "COALESCE(m.Situacao, '')<>'CANCELADO' and COALESCE(rpa.Situacao, '')<>'CANCELADO' Order by m.Filial, m.RelacaoDeEntrega, m.Serie";
// Linked by driver as well as by plate: when a vehicle changes driver, the rows saved under the
// previous one no longer show.
constexpr auto LinhasDoMapa =
    "Select * from MapaDeCarga where Filial=:Filial and Veiculo=:Veiculo and Motorista=:Motorista Order by HorarioDeCarregamento, "
    "FilialCarga, NumeroDaCarga, FilialRE, RelacaoDeEntrega, Serie";

// Incomplete by itself: it ends in "and" and takes FrotaDaFilial after it, which needs the aliases
// v and f. The join to FILIAL has no tie to the vehicle; it only brings in the session's branch
// for those conditions to compare with.
constexpr auto VeiculoDaFrota = "Select v.Placa from Veiculo v inner join FILIAL f on (f.Filial=:Filial) where v.Placa=:Placa and ";
constexpr auto LeCarga = "Select Situacao from Carga where FilialLancamento=:F and NumeroDaCarga=:N";

// In each link the first name is a column of the driver row and the second a parameter of the
// nested query.
db::DetailDef detalhe(const char *nome, const char *sql, std::initializer_list<std::pair<const char *, const char *>> links)
{
    db::DetailDef d;
    d.field = QLatin1String(nome);
    d.sql = QLatin1String(sql);
    for (const auto &[mestre, detalhe] : links)
        d.links.append({QLatin1String(mestre), QLatin1String(detalhe)});
    return d;
}

// The branch comes from the session and not from the call's arguments. An empty one is refused
// because it would equal an empty branch sent by the caller and so pass the comparison in
// cargaAbertaDaFilial.
QString filialDe(appserver::CallContext &ctx)
{
    const QString f = ctx.session().user().branch.trimmed();
    if (f.isEmpty())
        recusa(u8("A sessão não tem filial"));
    return f;
}

// The open load of the session's branch, locked for the change; `outraFilial` words the refusal
// of another branch's load as the map does for that action.
void cargaAbertaDaFilial(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &carga,
                         const QString &outraFilial)
{
    if (filial.trimmed() != filialDaSessao.trimmed())
        recusa(outraFilial);
    // Lock first, read after: the situation read below then cannot be changed by another call
    // before this one writes. Reading it ahead of the lock would let a load be exported in between
    // and still be altered. A lock that finds no row means the load does not exist.
    const Params chave{pc("FilialLancamento", filial.trimmed()), pc("NumeroDaCarga", carga.trimmed())};
    if (db::lockRow(c, QStringLiteral("Carga"), chave) == 0)
        recusa(u8("Carga não cadastrada!"));
    const QString situacao = c.scalar(QLatin1String(LeCarga), {pc("F", filial.trimmed()), pc("N", carga.trimmed())}).toString().trimmed();
    if (situacao != QLatin1String(CargaAguardando))
        recusa(u8("A carga %1 não está mais AGUARDANDO EXPORTACAO (%2)").arg(carga.trimmed(), situacao));
}

// Both lists run the same SQL and differ only in the availability asked for: the "active" drivers
// are those whose vehicle is marked NAO, the available ones those marked SIM.
QVariant preparaMotoristas(appserver::CallContext &ctx, appserver::CallArgs &)
{
    const QString f = filialDe(ctx);
    ctx.providers().setQuery(QLatin1String(ProviderMotoristasAtivos), consultaDosMotoristas(),
                             {pc("Filial", f), pc("Disponivel", QLatin1String(Ocupado))});
    ctx.providers().setQuery(QLatin1String(ProviderMotoristasDisponiveis), consultaDosMotoristas(),
                             {pc("Filial", f), pc("Disponivel", QLatin1String(Disponivel))});
    return true;
}

QVariant alteraDisponibilidade(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    alteraDisponibilidadeDoVeiculo(ctx.db(), filialDe(ctx), a.text(0), a.text(1));
    return true;
}

QVariant vincula(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    vinculaCargaAoVeiculo(ctx.db(), filialDe(ctx), a.text(0), a.text(1), a.text(2));
    return true;
}

QVariant desvincula(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    desvinculaCarga(ctx.db(), filialDe(ctx), a.text(0), a.text(1));
    return true;
}

QVariant alteraCarregamento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QVariant d = a.value(2);
    // A plain date becomes midnight of that day. A value that holds no date gives an invalid
    // QDateTime, which alteraDadosDeCarregamento stores as null.
    const QDateTime data = d.typeId() == QMetaType::QDate ? QDateTime(d.toDate(), QTime(0, 0)) : d.toDateTime();
    alteraDadosDeCarregamento(ctx.db(), filialDe(ctx), a.text(0), a.text(1), data, a.text(3), a.text(4));
    return true;
}

} // namespace

// One row per vehicle, so a driver with two vehicles appears twice. The inner join on the driver
// drops vehicles without one, while the left join keeps those whose type is not registered. A null
// Disponivel counts as NAO, which puts the vehicle among the active ones. FilialDoMapa is there to
// feed the links of the nested sets.
QString consultaDosMotoristas()
{
    return u8("Select m.CnpjCpf, m.Nome, m.Telefone, m.Celular, v.Placa, v.Tipo, v.CapacidadeEmKg, m.Bairro, m.Cidade, m.Uf, "
              "t.Descricao TipoDeVeiculo, COALESCE(v.Disponivel, 'NAO') Disponivel, f.Filial FilialDoMapa from Veiculo v "
              "inner join MotoristaProprietario m on (m.CnpjCpf=v.Motorista) inner join FILIAL f on (f.Filial=:Filial) "
              "left join VeiculoTipo t on (t.Tipo=v.Tipo) where COALESCE(v.Disponivel, 'NAO')=:Disponivel and ")
           + QLatin1String(FrotaDaFilial) + u8(" Order by m.Nome, v.Placa");
}

// Defines everything but the main query, which preparaMotoristas sets for each session's branch.
// Both lists share this definition and differ only in name.
db::ProviderDef providerDosMotoristas(const char *nome)
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.readOnly = true;
    def.details = {detalhe(DetalheCargas, CargasEmAberto, {{"FilialDoMapa", "FilialLancamento"}, {"Placa", "PlacaDoVeiculo"}}),
                   detalhe(DetalheREsEmAberto, REsEmAberto, {{"FilialDoMapa", "Filial"}, {"Placa", "Placa"}}),
                   detalhe(DetalheAcertos, Acertos, {{"FilialDoMapa", "Filial"}, {"Placa", "Veiculo"}}),
                   detalhe(DetalheMapa, LinhasDoMapa, {{"FilialDoMapa", "Filial"}, {"Placa", "Veiculo"}, {"CnpjCpf", "Motorista"}})};
    // The names follow the columns and aliases of the queries above, so an alias renamed in the
    // SQL has to be renamed here too. For the nested sets only some of the columns are listed.
    def.servedShape =
        db::servedFields(nullptr,
                         {{"CnpjCpf", 20}, {"Nome", 60}, {"Telefone", 60}, {"Celular", 60}, {"Placa", 10}, {"Tipo", 3}, {"Bairro", 60},
                          {"Cidade", 60}, {"Uf", 2}, {"TipoDeVeiculo", 60}, {"Disponivel", 3}, {"FilialDoMapa", 2}},
                         {{"CapacidadeEmKg", FieldType::Float}})
        + db::servedFields(DetalheCargas, {}, {{"Data", FieldType::DateTime}, {"DataDeCarregamento", FieldType::DateTime}})
        + db::servedFields(DetalheREsEmAberto, {}, {{"emissao", FieldType::DateTime}})
        + db::servedFields(DetalheAcertos, {{"situacaore", 30}, {"situacaorpa", 30}, {"situacaoma", 30}},
                           {{"emissao", FieldType::DateTime}, {"valor", FieldType::Float}})
        + db::servedFields(DetalheMapa, {{"FilialCarga", 2}, {"NumeroDaCarga", 12}, {"FilialRE", 2}, {"RelacaoDeEntrega", 8}, {"Serie", 12}},
                           {{"DataDeCarregamento", FieldType::DateTime}});
    return def;
}

void alteraDisponibilidadeDoVeiculo(db::Connection &c, const QString &filialDaSessao, const QString &placa, const QString &disponivel)
{
    // Case and outer spaces are forgiven, so " sim" is stored as SIM; this keeps the column to the
    // two values the lists filter on.
    const QString valor = disponivel.trimmed().toUpper();
    if (valor != QLatin1String(Disponivel) && valor != QLatin1String(Ocupado))
        recusa(u8("A disponibilidade do veículo é SIM ou NAO"));
    const Params chave{pc("Filial", filialDaSessao.trimmed()), pc("Placa", placa.trimmed())};
    if (c.scalar(QLatin1String(VeiculoDaFrota) + QLatin1String(FrotaDaFilial), chave).isNull())
        recusa(u8("O veículo %1 não pertence à frota da filial %2").arg(placa.trimmed(), filialDaSessao.trimmed()));
    db::lockRow(c, QStringLiteral("Veiculo"), {pc("Placa", placa.trimmed())});
    // Availability belongs to the vehicle, not to the branch: a plate in the fleet of two branches
    // changes on both maps.
    c.exec(QStringLiteral("Update Veiculo set Disponivel=:D where Placa=:P"), {pc("D", valor), pc("P", placa.trimmed())});
}

// Any registered vehicle is accepted, whether or not it is in the branch's fleet, and a plate
// already on the load is replaced. If the vehicle is active, the link itself brings it into the
// fleet, through the Carga condition of FrotaDaFilial.
void vinculaCargaAoVeiculo(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &carga,
                           const QString &placa)
{
    cargaAbertaDaFilial(c, filialDaSessao, filial, carga,
                        u8("Somente a filial responsável pela carga (") + filial.trimmed() + u8(") poderá vinculá-la a um veículo."));
    const QString p = placa.trimmed();
    // Carga keeps eight characters of the plate: a longer one would name another vehicle
    if (p.isEmpty() || p.size() > 8
        || c.scalar(QStringLiteral("Select Placa from Veiculo where Placa=:P"), {pc("P", p)}).isNull())
        recusa(u8("Veículo não cadastrado: %1").arg(p));
    c.exec(QStringLiteral("Update Carga set PlacaDoVeiculo=:P where FilialLancamento=:F and NumeroDaCarga=:N"),
           {pc("P", p), pc("F", filial.trimmed()), pc("N", carga.trimmed())});
}

// Clearing the plate can also take the vehicle off the map, when this load was its only tie to the
// branch.
void desvinculaCarga(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &carga)
{
    cargaAbertaDaFilial(c, filialDaSessao, filial, carga, msgDesvinculoDeOutraFilial(filial));
    c.exec(QStringLiteral("Update Carga set PlacaDoVeiculo=null where FilialLancamento=:F and NumeroDaCarga=:N"),
           {pc("F", filial.trimmed()), pc("N", carga.trimmed())});
}

// Date, hour and dock are written together on every call: a blank one is cleared, not left as it
// was, so the caller sends all three even to change one.
void alteraDadosDeCarregamento(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &carga,
                               const QDateTime &data, const QString &hora, const QString &doca)
{
    cargaAbertaDaFilial(c, filialDaSessao, filial, carga,
                        u8("Somente a filial responsável pela carga (") + filial.trimmed()
                            + u8(") poderá alterar seus dados de carregamento."));
    if (!horaDeCarregamentoValida(hora))
        recusa(u8("Hora de carregamento inválida: %1").arg(hora.trimmed()));
    const QString d = doca.trimmed().toUpper();
    if (d.size() > 20)
        recusa(u8("A doca tem no máximo 20 caracteres"));
    // Only the day of `data` is kept, as the hour has its own column: 5 December 14:20 is stored
    // as 5 December 00:00. Blank values go in as null rather than as empty text.
    c.exec(QStringLiteral("Update Carga set DataDeCarregamento=:D, HorarioDeCarregamento=:H, Doca=:Doca where FilialLancamento=:F and "
                          "NumeroDaCarga=:N"),
           {Param{QStringLiteral("D"), data.isValid() ? QVariant(QDateTime(data.date(), QTime(0, 0))) : QVariant(), FieldType::DateTime},
            pc("H", hora.trimmed().isEmpty() ? QVariant() : QVariant(hora.trimmed())), pc("Doca", d.isEmpty() ? QVariant() : QVariant(d)),
            pc("F", filial.trimmed()), pc("N", carga.trimmed())});
}

// All five methods ask for the same right, that of the map's screen. Without a database service
// the methods are still registered, but the two driver lists are not.
void registraServidorMapaDeCarga(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const MethodRight direito = MethodRight::menu({QLatin1String(TelaDoMapa)});
    const QString cadastro = QLatin1String(remote::identity::OperacionalCadastro.progId);
    auto &m = server.methods();
    m.add(cadastro, QStringLiteral("PreparaMotoristasDoMapa"), direito, preparaMotoristas);
    m.add(cadastro, QStringLiteral("AlteraDisponibilidadeDoVeiculo"), direito, alteraDisponibilidade);
    m.add(cadastro, QStringLiteral("VinculaCargaAoVeiculo"), direito, vincula);
    m.add(cadastro, QStringLiteral("DesvinculaCarga"), direito, desvincula);
    m.add(cadastro, QStringLiteral("AlteraDadosDeCarregamento"), direito, alteraCarregamento);
    if (!database)
        return;
    database->providers(cadastro).add(providerDosMotoristas(ProviderMotoristasAtivos));
    database->providers(cadastro).add(providerDosMotoristas(ProviderMotoristasDisponiveis));
}

} // namespace cv::loads::mapa
