// FaturaImpressa(Empresa, SerieDaFatura, Fatura) on the finance identity: the print screens mark
// an invoice printed only after the dispatcher said it printed or previewed it. Only an invoice
// waiting for print changes ("AGUARDANDO IMPRESSAO" -> "FATURA IMPRESSA"); a printed, missing
// or cancelled-state invoice is left as it is. Answers whether a row changed.
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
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
}

} // namespace

CV_SERVER_MODULE(billing_impressao, registraImpressaoDasFaturas)
