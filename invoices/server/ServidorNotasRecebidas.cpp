#include "invoices/server/ServidorNotasRecebidas.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "invoices/Consultas.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::invoices::server {

QString selecaoDoNFMaisDeUma(const QString &modo)
{
    QString sql = QString::fromUtf8(consulta::NFMaisDeUma);
    const QString m = modo.trimmed().toUpper();
    if (m == QLatin1String("BO"))
        sql += QLatin1String(consulta::NFMaisDeUmaNaoEntregue);
    else if (m == QLatin1String("RE"))
        sql += QLatin1String(consulta::NFMaisDeUmaEmEmbarque);
    else if (!m.isEmpty())
        sql += QLatin1String(" and 1=0");
    return sql + QLatin1String(consulta::NFMaisDeUmaOrdem);
}

db::ProviderDef providerDeCNFMaisDeUma()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderCNFMaisDeUma);
    def.readOnly = true;
    return def;
}

void semeiaMenuDeNotasRecebidas(db::Connection &c)
{
    registers::server::SemeiaMenuOperacional(c, {
        {"0975", "0000", "Notas Recebidas", "097", ""},
        {"0976", "0975", "Relatório de Notas Recebidas", "097.001", "Form_RelatorioNotasRecebidas"},
        {"0977", "0975", "Relatório de Notas Recebidas (Antigo)", "097.002", "Form_RelatorioNotasRecebidasAntigo"},
    });
}

} // namespace cv::invoices::server

namespace {

using namespace cv;

// NFMaisDeUma(NotaFiscal, Modo): sets this session's DataSetProvider_CNFMaisDeUma to the bills
// that carry the invoice number, whatever the sender. Modo "" lists every such bill, "BO" only
// those not delivered (a delivered invoice cannot be changed), "RE" only those still on their
// embarkation row (ConhecimentoAEmbarcar) and not delivered; another mode lists nothing. The
// number is compared as sent, trimmed. Any logged-in user: the delivery lists, occurrences,
// labels and renumbering of every branch look bills up by invoice.
QVariant nfMaisDeUma(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    ctx.providers().setQuery(QLatin1String(invoices::server::ProviderCNFMaisDeUma),
                             invoices::server::selecaoDoNFMaisDeUma(args.text(1)),
                             {data::Param{QStringLiteral("NotaFiscal"), args.text(0).trimmed(), data::FieldType::String}});
    return {};
}

void registraServidorNotasRecebidas(appserver::Server &server, appserver::DbService *database)
{
    const QString licenca = QLatin1String(remote::identity::Licenca.progId);
    server.methods().add(licenca, QStringLiteral("NFMaisDeUma"), appserver::MethodRight::anyUser(), nfMaisDeUma);
    if (!database)
        return;
    database->providers(licenca).add(invoices::server::providerDeCNFMaisDeUma());
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    invoices::server::semeiaMenuDeNotasRecebidas(*c);
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(invoices_notasrecebidas, registraServidorNotasRecebidas)
