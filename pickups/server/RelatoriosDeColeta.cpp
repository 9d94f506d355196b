/*
 * Builds the queries of two pickup reports and registers the methods that prepare them. A method
 * turns its arguments into a filter, checks that the user may see the branch, builds the SQL with
 * its parameters and sets them on the session's report provider; it returns no rows itself, and
 * the client reads them from that provider afterwards. Both reports share the one provider, so the
 * query set last is the one it holds. Registration also seeds the two menu entries that lead to
 * the report screens.
 */
#include "pickups/server/RelatoriosDeColeta.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "pickups/Consultas.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <QDateTime>

namespace cv::pickups::server {

namespace {

using data::FieldType;
using data::Param;

Param textoDoRelatorio(const QString &nome, const QString &valor) { return Param{nome, valor, FieldType::String}; }
Param inicioDoDia(const QString &nome, const QDate &d) { return Param{nome, QDateTime(d, QTime(0, 0)), FieldType::DateTime}; }
// Ends at the last millisecond of the day, so that with inicioDoDia a period includes both its
// days in full: 1 to 31 March runs from 1 March 00:00 to 31 March 23:59:59.999.
Param fimDoDia(const QString &nome, const QDate &d) { return Param{nome, QDateTime(d, QTime(23, 59, 59, 999)), FieldType::DateTime}; }

// The party's name is followed by the order number, which keeps one client's orders in sequence.
// The text comes from a fixed set and none of it from the caller, as a sort column cannot be a
// bound parameter.
QString ordemDoCliente(relatorio::OrdemDoCliente o)
{
    switch (o) {
    case relatorio::OrdemDoCliente::Remetente: return QStringLiteral(" Order By Remetente, Coleta");
    case relatorio::OrdemDoCliente::Destinatario: return QStringLiteral(" Order By Destinatario, Coleta");
    case relatorio::OrdemDoCliente::Coleta: break;
    }
    return QStringLiteral(" Order By Coleta");
}

QString ordemDoSetor(relatorio::OrdemDoSetor o)
{
    switch (o) {
    case relatorio::OrdemDoSetor::Remetente: return QStringLiteral(" Order By Reme.RazaoSocial");
    case relatorio::OrdemDoSetor::Destinatario: return QStringLiteral(" Order By Dest.RazaoSocial");
    case relatorio::OrdemDoSetor::Setor: return QStringLiteral(" Order By G.NomeDoGrupo");
    case relatorio::OrdemDoSetor::Bairro: return QStringLiteral(" Order By S.Bairro");
    case relatorio::OrdemDoSetor::Coleta: break;
    }
    // Reached by Coleta and by a value outside the enum, so the query has an order in every case.
    return QStringLiteral(" Order By Col.Coleta");
}

// These texts are compared with the stored SituacaoDaColeta and must match it letter for letter.
// The empty text for Todas is not used in a query, because consultaColetasDoSetor adds no status
// condition in that case.
const char *textoDaSituacao(relatorio::Situacao s)
{
    switch (s) {
    case relatorio::Situacao::NaoEfetuadas: return "AGUARDANDO COLETAR";
    case relatorio::Situacao::Canceladas: return "CANCELADA";
    case relatorio::Situacao::Efetuadas: return "COLETA EFETUADA";
    case relatorio::Situacao::Todas: break;
    }
    return "";
}

} // namespace

ConsultaDoRelatorio consultaColetasDoCliente(const relatorio::FiltroDoCliente &f)
{
    ConsultaDoRelatorio c;
    // The arg call fills the column name into the first text only; the second is joined
    // afterwards. The sort comes last, after both parts.
    c.sql = QString::fromUtf8(consulta::ColetasDoClienteComoParte)
                .arg(f.comoRemetente ? QStringLiteral("Col.CnpjRemetente") : QStringLiteral("Col.CnpjDestinatario"))
            + QString::fromUtf8(consulta::ColetasDoClienteComoDestinatario) + ordemDoCliente(f.ordem);
    // Each part of the query has its own four parameters with the same values: P0 to P3 for the
    // first and P4 to P7 for the second, in the order branch, CNPJ, start, end. The numbering must
    // stay in step with the two query texts.
    for (int i : {0, 4}) {
        c.params << textoDoRelatorio(QStringLiteral("P%1").arg(i), f.filial)
                 << textoDoRelatorio(QStringLiteral("P%1").arg(i + 1), f.cnpj)
                 << inicioDoDia(QStringLiteral("P%1").arg(i + 2), f.inicio)
                 << fimDoDia(QStringLiteral("P%1").arg(i + 3), f.fim);
    }
    return c;
}

// Starts from the base query and adds conditions as the filter asks. Each condition is added
// together with its parameter, since one without the other would leave a name unbound or a value
// unused; the sort is added last because no condition may follow it.
ConsultaDoRelatorio consultaColetasDoSetor(const relatorio::FiltroDoSetor &f)
{
    using relatorio::Movimento;
    using relatorio::Situacao;
    ConsultaDoRelatorio c;
    c.sql = QString::fromUtf8(consulta::ColetasDoSetor);
    c.params << textoDoRelatorio(QStringLiteral("FilialLancamento"), f.filialOrigem.left(2));
    if (f.movimento == Movimento::UmRemetente) {
        c.sql += QLatin1String(consulta::ColetasDoSetorUmRemetente);
        c.params << textoDoRelatorio(QStringLiteral("CnpjRemetente"), f.cnpj.trimmed());
    } else if (f.movimento == Movimento::UmDestinatario) {
        c.sql += QLatin1String(consulta::ColetasDoSetorUmDestinatario);
        c.params << textoDoRelatorio(QStringLiteral("CnpjDestinatario"), f.cnpj.trimmed());
    }
    // Orders not yet collected are listed whatever their date, so the filter's period is ignored
    // for them. A report of collected orders for March gets both this period and the status
    // "COLETA EFETUADA".
    if (f.situacao != Situacao::NaoEfetuadas) {
        c.sql += QLatin1String(consulta::ColetasDoSetorPeriodo);
        c.params << inicioDoDia(QStringLiteral("Inicio"), f.inicio) << fimDoDia(QStringLiteral("Fim"), f.fim);
    }
    if (f.situacao != Situacao::Todas) {
        c.sql += QLatin1String(consulta::ColetasDoSetorSituacao);
        c.params << textoDoRelatorio(QStringLiteral("SituacaoDaColeta"), QLatin1String(textoDaSituacao(f.situacao)));
    }
    // An empty destination means all destinations and adds no condition.
    if (!f.filialDestino.isEmpty()) {
        c.sql += QLatin1String(consulta::ColetasDoSetorDestino);
        c.params << textoDoRelatorio(QStringLiteral("FilialDestino"), f.filialDestino.left(2));
    }
    // With no single status chosen, a fixed condition takes the place of the status parameter.
    if (f.situacao == Situacao::Todas)
        c.sql += QLatin1String(consulta::ColetasDoSetorTodasAsSituacoes);
    c.sql += ordemDoSetor(f.ordem);
    return c;
}

// Throws when the user may not see the branch. The methods call it before setQuery, so a refused
// request leaves the provider's earlier query as it was.
void confereFilialDoRelatorio(const appserver::UserIdentity &usuario, const QString &filial)
{
    // Users whose level may list other branches pass for any branch. For the rest the codes are
    // compared trimmed: a user of "01" may ask for "01 " but not for "02".
    if (relatorio::listaOutrasFiliaisNoSetor(usuario.level))
        return;
    if (filial.trimmed() != usuario.branch.trimmed())
        throw data::RemoteError(QStringLiteral("denied"),
                                QStringLiteral("O usuário atual não tem autorização para consultar coletas da filial %1.")
                                    .arg(filial.trimmed()));
}

void registraRelatoriosDeColeta(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString coleta = QLatin1String(remote::identity::Coleta.progId);
    // The lambdas below capture this name by value because they run long after this function has
    // returned.
    const QString provider = QLatin1String(relatorio::ProviderRelatorio);
    // (filial, cnpj, inicio, fim, comoRemetente, ordem): the movement report's rows next.
    server.methods().add(coleta, QLatin1String(relatorio::MetodoColetasDoCliente),
                         MethodRight::menu({QStringLiteral("Form_ColetaRelatorio03")}),
                         [provider](appserver::CallContext &ctx, appserver::CallArgs &args) {
                             // The filter is read by position, so the arguments must arrive in the
                             // order given above.
                             QVariantList a;
                             for (const auto &s : args.items())
                                 a << s.value;
                             const auto f = relatorio::FiltroDoCliente::de(a);
                             confereFilialDoRelatorio(ctx.session().user(), f.filial);
                             const ConsultaDoRelatorio c = consultaColetasDoCliente(f);
                             ctx.providers().setQuery(provider, c.sql, c.params);
                             return QVariant();
                         });
    // (origem, destino, ordem, movimento, cnpj, situacao, inicio, fim): the sector report's rows.
    server.methods().add(coleta, QLatin1String(relatorio::MetodoColetasDoSetor),
                         MethodRight::menu({QStringLiteral("Form_ColetaRelatorio02Setor")}),
                         [provider](appserver::CallContext &ctx, appserver::CallArgs &args) {
                             QVariantList a;
                             for (const auto &s : args.items())
                                 a << s.value;
                             const auto f = relatorio::FiltroDoSetor::de(a);
                             confereFilialDoRelatorio(ctx.session().user(), f.filialOrigem);
                             const ConsultaDoRelatorio c = consultaColetasDoSetor(f);
                             ctx.providers().setQuery(provider, c.sql, c.params);
                             return QVariant();
                         });
    // Without a database the methods stay registered, but there is no provider to define and no
    // menu to seed.
    if (!database)
        return;
    // The definition has no SQL of its own; each method supplies it through setQuery under this
    // same name.
    db::ProviderDef def;
    def.name = provider;
    def.readOnly = true;
    database->providers(coleta).add(def);
    auto c = database->database().acquire();
    // Both menu entries are stored together at the commit. Their form names are the same ones the
    // two methods require as menu rights, so a change to one must be made in the other.
    db::Transaction tx(*c);
    // DescricaoDoMenu holds 50 characters
    registers::server::SemeiaMenuOperacional(*c, {
        {"0948", "0940", "Coletas Emitidas do Cliente num Período", "094.008", "Form_ColetaRelatorio03"},
        {"0949", "0940", "Relatório de Coletas não Efetuadas", "094.009", "Form_ColetaRelatorio02Setor"},
    });
    tx.commit();
}

} // namespace cv::pickups::server

CV_SERVER_MODULE(pickups_relatorios, cv::pickups::server::registraRelatoriosDeColeta)
