/*
 * Serves the detail views of one bill through read-only providers of the licence server. Four
 * remote methods each bind the caller's keys to a fixed statement and set it on one provider of
 * the session; they answer nothing, and the rows are fetched from the provider afterwards. A fifth
 * provider, the occurrence history, has its statement from the start and needs no method. Methods
 * and providers are registered under the same server identity, and one menu right covers all four
 * methods.
 */
#include "billoflading/server/ServidorDetalhesPorNumero.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "billoflading/ConsultasDosDetalhes.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::billoflading::server {

namespace {

// The statements are stored as UTF-8 bytes, so they are decoded as such to keep any accented
// letters intact.
QString sqlDosDetalhes(const char *t) { return QString::fromUtf8(t); }

// The definition has a name but no SQL, which suits the providers whose statement a method sets
// for each session.
db::ProviderDef providerSomenteLeitura(const char *nome)
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.readOnly = true;
    return def;
}

} // namespace

// One list gives the right to all the detail methods, so a screen added here gains every one of
// them, not just the view it needs.
const QStringList &telasDosDetalhes()
{
    // the occurrence screen lists a bill's occurrences through the same view
    static const QStringList telas{QStringLiteral("Form_ConsultaCtrcVantorel"), QStringLiteral("Form_OcorrenciaCtrcVantorel")};
    return telas;
}

// Builds the five definitions afresh on each call. Each is copied into the list when appended, so
// its details or SQL must be filled in before that; a later change to the local variable would not
// reach the list.
QList<db::ProviderDef> providersDosDetalhes()
{
    QList<db::ProviderDef> defs;
    defs << providerSomenteLeitura(ProviderTabelaPraticada) << providerSomenteLeitura(ProviderConhecimentoHistorico);

    db::ProviderDef fatura = providerSomenteLeitura(ProviderCRVantorel);
    // Shared by all four details: the invoice statement has to return Empresa, Fatura and
    // SerieDaFatura, or the details have nothing to link to.
    const QList<db::DetailDef::Link> chave{{QStringLiteral("Empresa"), QStringLiteral("Empresa")},
                                           {QStringLiteral("Fatura"), QStringLiteral("Fatura")},
                                           {QStringLiteral("SerieDaFatura"), QStringLiteral("SerieDaFatura")}};
    // The four details are siblings directly under the invoice. The entries are therefore those of
    // the whole invoice, not of one instalment.
    fatura.details = {
        db::DetailDef{QStringLiteral("SQLDataSet_CRCVantorel"), sqlDosDetalhes(consulta::ConhecimentosDaFatura), chave, {}},
        db::DetailDef{QStringLiteral("SQLDataSet_CRDCCVantorel"), sqlDosDetalhes(consulta::LancamentosDaFatura), chave, {}},
        db::DetailDef{QStringLiteral("SQLDataSet_CRDVantorel"), sqlDosDetalhes(consulta::DuplicatasDaFatura), chave, {}},
        db::DetailDef{QStringLiteral("SQLDataSet_CRHVantorel"), sqlDosDetalhes(consulta::ObservacoesDaFatura), chave, {}},
    };
    defs << fatura << providerSomenteLeitura(ProviderCtrcOcorVantorel);

    db::ProviderDef hst = providerSomenteLeitura(ProviderCtrcOcorenciaHst);
    // The only definition here with a statement of its own, since no method sets one for this
    // provider.
    hst.sql = sqlDosDetalhes(consulta::HistoricoDaOcorrencia);
    defs << hst;
    return defs;
}

} // namespace cv::billoflading::server

namespace {

using namespace cv;

// Trimming lets keys padded with spaces by the client compare like the bare ones: "001 " is bound
// as "001". The parameter name must be the placeholder used in the SQL.
data::Param parametroDoDetalhe(const char *nome, const QString &v) { return data::Param{QLatin1String(nome), v.trimmed()}; }

// TabelaPraticada(Tabela, Vigencia, Rota, Tarifa)
QVariant tabelaPraticada(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The arguments are taken by position, 0 to 3, and bound by name, so their order is fixed by
    // the client while the SQL may use them in any order.
    ctx.providers().setQuery(QLatin1String(billoflading::ProviderTabelaPraticada),
                             QString::fromUtf8(billoflading::consulta::TabelaPraticada),
                             {parametroDoDetalhe("Tabela", a.text(0)), parametroDoDetalhe("Vigencia", a.text(1)),
                              parametroDoDetalhe("Rota", a.text(2)), parametroDoDetalhe("Tarifa", a.text(3))});
    return {};
}

// ConhecimentoHistorico(FilialLancamento, Controle)
QVariant conhecimentoHistorico(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    ctx.providers().setQuery(QLatin1String(billoflading::ProviderConhecimentoHistorico),
                             QString::fromUtf8(billoflading::consulta::HistoricoDoCtrc),
                             {parametroDoDetalhe("FilialLancamento", a.text(0)), parametroDoDetalhe("Controle", a.text(1))});
    return {};
}

// Fatura(Empresa, Fatura, SerieDaFatura)
QVariant faturaDoCtrc(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Setting the master is enough to bring the whole invoice: the details declared in
    // providersDosDetalhes follow its key.
    ctx.providers().setQuery(QLatin1String(billoflading::ProviderCRVantorel),
                             QString::fromUtf8(billoflading::consulta::FaturaDoCtrc),
                             {parametroDoDetalhe("Empresa", a.text(0)), parametroDoDetalhe("Fatura", a.text(1)),
                              parametroDoDetalhe("SerieDaFatura", a.text(2))});
    return {};
}

// ConhecimentoOcorrencia(FilialLancamento, Controle)
QVariant conhecimentoOcorrencia(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Uses the same two keys as the history method but another provider, so a session can keep
    // both views open without one replacing the other.
    ctx.providers().setQuery(QLatin1String(billoflading::ProviderCtrcOcorVantorel),
                             QString::fromUtf8(billoflading::consulta::OcorrenciasDoCtrc),
                             {parametroDoDetalhe("FilialLancamento", a.text(0)), parametroDoDetalhe("Controle", a.text(1))});
    return {};
}

// Without a database the methods are still registered, but there are no providers behind them.
void registraDetalhesPorNumero(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString licenca = QLatin1String(remote::identity::Licenca.progId);
    const MethodRight direito = MethodRight::menu(billoflading::server::telasDosDetalhes());
    server.methods().add(licenca, QStringLiteral("TabelaPraticada"), direito, tabelaPraticada);
    server.methods().add(licenca, QStringLiteral("ConhecimentoHistorico"), direito, conhecimentoHistorico);
    server.methods().add(licenca, QStringLiteral("Fatura"), direito, faturaDoCtrc);
    server.methods().add(licenca, QStringLiteral("ConhecimentoOcorrencia"), direito, conhecimentoOcorrencia);
    if (!database)
        return;
    // The providers go under the same identity as the methods, because the methods refer to them
    // by name only.
    for (const db::ProviderDef &def : billoflading::server::providersDosDetalhes())
        database->providers(licenca).add(def);
}

} // namespace

CV_SERVER_MODULE(billoflading_pornumero_detalhes, registraDetalhesPorNumero)
