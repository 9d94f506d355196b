// Finance's part of the financial identity: the payable provider, its table rule and ContaPagar.

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "finance/server/ContasAPagar.h"
#include "platform/remote/ServerIdentities.h"

#include <cmath>

namespace {

using namespace cv;
using finance::server::ErroDoFinanceiro;

// The compensation sends its date as a day count from 30/12/1899 (fractions are the time).
QDate dataDoArgumento(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QDate(1899, 12, 30).addDays(qint64(std::floor(v.toDouble())));
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QDateTime:
        return v.toDateTime().date();
    default: {
        const QDateTime d = QDateTime::fromString(v.toString().trimmed(), Qt::ISODate);
        return d.isValid() ? d.date() : QDate::fromString(v.toString().trimmed(), Qt::ISODate);
    }
    }
}

// ContaPagar(forma, caixa, data, lista, filial, "", "", conta, 0, cheques [, valor pago]): the
// session's branch and user stand for the fifth argument; any refusal rolls the whole payment
// back and reaches the screen as its message.
QVariant contaPagar(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    finance::server::Pagamento p;
    p.forma = a.text(0);
    p.data = dataDoArgumento(a.value(2));
    p.lista = a.value(3).value<data::DataPacket>();
    p.conta = a.text(7);
    p.cheques = a.value(9).value<data::DataPacket>();
    p.temValorPago = a.size() > 10 && !a.value(10).isNull();
    p.valorPago = a.value(10).toDouble();
    const appserver::UserIdentity u = ctx.session().user();
    p.filial = u.branch.trimmed();
    p.usuario = u.login.trimmed();
    p.hoje = ctx.clock().now().date();
    try {
        finance::server::pagaContas(ctx.db(), p);
    } catch (const ErroDoFinanceiro &e) {
        throw data::RemoteError(QStringLiteral("refused"), e.mensagem());
    }
    return true;
}

void registraServidorFinanceiro(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    server.methods().add(financeiro, QStringLiteral("ContaPagar"), MethodRight::menu(finance::server::telasDoPagamento()), contaPagar);
    if (!database)
        return;
    database->providers(financeiro).add(finance::server::provedorCP());
    database->addTableRule(finance::server::regraDoContasAPagar());
}

} // namespace

CV_SERVER_MODULE(finance, registraServidorFinanceiro)
