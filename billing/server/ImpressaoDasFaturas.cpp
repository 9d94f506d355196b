// FaturaImpressa(Empresa, SerieDaFatura, Fatura) on the finance identity (and on the operational
// one for the cash-collection receipts): the print screens mark
// an invoice printed only after the dispatcher said it printed or previewed it. Only an invoice
// waiting for print changes ("AGUARDANDO IMPRESSAO" -> "FATURA IMPRESSA"); a printed, missing
// or cancelled-state invoice is left as it is. Answers whether a row changed.
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"

namespace {

using namespace cv;

constexpr auto MarcaImpressa =
    "Update CONTARECEBER set SituacaoImpressao='FATURA IMPRESSA' where Empresa=:Empresa and SerieDaFatura=:SerieDaFatura "
    "and Fatura=:Fatura and SituacaoImpressao='AGUARDANDO IMPRESSAO'";

QVariant faturaImpressa(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const data::Params chave{data::Param{QStringLiteral("Empresa"), a.text(0)}, data::Param{QStringLiteral("SerieDaFatura"), a.text(1)},
                             data::Param{QStringLiteral("Fatura"), a.text(2)}};
    return ctx.db().exec(QString::fromUtf8(MarcaImpressa), chave) > 0;
}

void registraImpressaoDasFaturas(appserver::Server &server, appserver::DbService *database)
{
    if (!database)
        return;
    server.methods().add(QLatin1String(remote::identity::Faturamento.progId), QStringLiteral("FaturaImpressa"),
                         appserver::MethodRight::menu({QStringLiteral("Form_ImpressaoDeFaturas"), QStringLiteral("Form_ImpDuplicata")}),
                         faturaImpressa);
    // the cash-collection receipts print on the operational identity
    server.methods().add(QLatin1String(remote::identity::Operacional.progId), QStringLiteral("FaturaImpressa"),
                         appserver::MethodRight::menu({QStringLiteral("Form_ImpressaoDeCobrancaAvista")}), faturaImpressa);
}

// The demo's label forms, so both label screens print out of the box.
void semeiaEtiquetasDeDemonstracao(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    if (!db::isDemoDatabase(*c))
        return;
    db::Transaction tx(*c);
    const QStringList chave{QStringLiteral("TipoDeFormulario"), QStringLiteral("CodigoDoFormulario")};
    const QStringList colunas = chave + QStringList{QStringLiteral("Descricao")};
    for (const char *tipo : {"ETIQUETAS PARA FATURAS", "ETIQUETAS DA EMPRESA"}) {
        db::insertIfMissing(*c, QStringLiteral("FORMULARIO"), {QStringLiteral("TipoDeFormulario")}, {QStringLiteral("TipoDeFormulario")},
                            {QLatin1String(tipo)});
        db::insertIfMissing(*c, QStringLiteral("FORMULARIOCODIGO"), chave, colunas,
                            {QLatin1String(tipo), QStringLiteral("0001"), QStringLiteral("ETIQUETA 6 LINHAS X 50 COLUNAS")});
    }
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(billing_impressao, registraImpressaoDasFaturas)
CV_SERVER_MODULE(zz_billing_demo_etiquetas, semeiaEtiquetasDeDemonstracao)
