// The cash book's part of the financial identity: its provider and table rule, the closing, and
// the operation accounts the cash accounts are registered among.

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "finance/accounts/ConsultasDaAssociacao.h"
#include "contracts/server/ServidorContrato.h"
#include "finance/cash/server/CaixaDinheiro.h"
#include "finance/cash/server/ContasDeOperacao.h"
#include "finance/cash/server/ExtratoBancario.h"
#include "finance/cash/server/FechamentoDoCaixa.h"
#include "finance/cash/server/ProvedorDoCaixa.h"
#include "finance/cash/server/Transferencia.h"
#include "finance/server/ContasAPagar.h"
#include "platform/remote/ServerIdentities.h"

namespace {

using namespace cv;
namespace cx = cv::finance::caixa::server;

// FechaCaixa(conta, filial, data) -> True; a refusal writes nothing and reaches the screen as
// its message.
QVariant fechaCaixaRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    cx::Fechamento f{a.text(0), a.text(1), cx::diaDoArgumento(a.value(2)), ctx.clock().now().date(), u.level, u.branch};
    try {
        cx::fechaCaixa(ctx.db(), f);
    } catch (const finance::server::ErroDoFinanceiro &e) {
        throw data::RemoteError(QStringLiteral("refused"), e.mensagem());
    }
    return true;
}

// InsereConta(item, conta, operacao, centros, filial) -> the links written; the cost-centre rows
// copied are the link's stored ones, whatever packet the screen sends.
QVariant insereContaRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    try {
        return cx::insereConta(ctx.db(), a.text(0), a.text(1), a.text(2), a.text(4));
    } catch (const finance::server::ErroDoFinanceiro &e) {
        throw data::RemoteError(QStringLiteral("refused"), e.mensagem());
    }
}

// AcertoExtratoBancario(conta, data, saldo) -> the balance at the server's day; the statement
// does not use the answer.
QVariant acertoExtratoRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    try {
        return cx::acertoExtratoBancario(ctx.db(), a.text(0), cx::diaDoArgumento(a.value(1)), a.value(2).toDouble(), ctx.clock().now().date());
    } catch (const finance::server::ErroDoFinanceiro &e) {
        throw data::RemoteError(QStringLiteral("refused"), e.mensagem());
    }
}

// AcertoDeSaldoExtrato(conta, inicio, fim, saldo) -> the closing balance.
QVariant acertoDeSaldoRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    try {
        return cx::acertoDeSaldoExtrato(ctx.db(), a.text(0), cx::diaDoArgumento(a.value(1)), cx::diaDoArgumento(a.value(2)), a.value(3).toDouble());
    } catch (const finance::server::ErroDoFinanceiro &e) {
        throw data::RemoteError(QStringLiteral("refused"), e.mensagem());
    }
}

// TransferenciaDeValores(origem, destino, filial, 4 x "", data, valor, login, "", tipo, "TED")
// -> True; a refusal writes nothing and reaches the screen as its message.
QVariant transferenciaRemota(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    cx::Transferencia t{a.text(0), a.text(1), a.text(2), cx::diaDaTransferencia(a.value(7)), a.value(8).toDouble(), a.text(11), a.text(12),
                        ctx.session().user().login, ctx.clock().now().date(), ctx.session().user().level,
                        ctx.session().user().branch};
    try {
        cx::transfereValores(ctx.db(), t);
    } catch (const finance::server::ErroDoFinanceiro &e) {
        throw data::RemoteError(QStringLiteral("refused"), e.mensagem());
    }
    return true;
}

// SaldoAtualCaixaDinheiro(filial) -> the branch's box balance, for its screens and for the
// freight-contract screens that check it before printing.
// A user below level 3 reads his own branch's box only, as he closes only its cash.
QVariant saldoAtualCaixaDinheiroRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    if (u.level.trimmed() < QLatin1String("3") && a.text(0).trimmed() != u.branch.trimmed())
        throw data::RemoteError(QStringLiteral("refused"),
                                QStringLiteral("Somente o caixa da filial %1 pode ser consultado por este usuário.").arg(u.branch.trimmed()));
    return cx::saldoAtualCaixaDinheiro(ctx.db(), a.text(0));
}

void registraServidorDoCaixa(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    server.methods().add(financeiro, QLatin1String(cx::MetodoFechaCaixa), MethodRight::menu({QLatin1String(cx::TelaFechamento)}),
                         fechaCaixaRemoto);
    namespace sqla = finance::contas::associacao;
    server.methods().add(financeiro, QLatin1String(sqla::MetodoInsereConta), MethodRight::menu({QLatin1String(sqla::TelaContaCentroDeCusto)}),
                         insereContaRemoto);
    server.methods().add(financeiro, QLatin1String(cx::MetodoAcertoExtratoBancario), MethodRight::menu({QLatin1String(cx::TelaExtrato)}),
                         acertoExtratoRemoto);
    server.methods().add(financeiro, QLatin1String(cx::MetodoAcertoDeSaldoExtrato), MethodRight::logins({QStringLiteral("MASTER")}),
                         acertoDeSaldoRemoto);
    server.methods().add(financeiro, QLatin1String(cx::MetodoTransferenciaDeValores), MethodRight::menu({QLatin1String(cx::TelaTransferencia)}),
                         transferenciaRemota);
    // each branch's box of paper money, on the commercial identity
    const QString comercial = QLatin1String(remote::identity::Comercial.progId);
    server.methods().add(comercial, QLatin1String(cx::MetodoSaldoAtualCaixaDinheiro),
                         MethodRight::menu(QStringList{QLatin1String(cx::TelaLancamentoDeCaixaDinheiro), QLatin1String(cx::TelaMovimentoDeCaixa)}
                                           + contracts::server::telasDoContrato()),
                         saldoAtualCaixaDinheiroRemoto);
    if (!database)
        return;
    database->providers(comercial).add(cx::provedorDoCaixaDinheiro());
    database->addTableRule(cx::regraDoCaixaDinheiro());
    database->providers(financeiro).add(cx::provedorDoCaixa());
    database->addTableRule(cx::regraDoCaixa());
    database->providers(financeiro).add(cx::provedorDasAssociacoes());
    database->addTableRule(cx::regraDasContasDeOperacao());
}

} // namespace

CV_SERVER_MODULE(finance_caixa, registraServidorDoCaixa)
