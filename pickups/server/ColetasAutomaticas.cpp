/*
 * Creates one pickup order for each client that the branch has marked, and tells how many such
 * clients there are. The remote method fills the request from the session and the server's clock,
 * taking just the day from the caller, and geraColetasAutomaticas checks that day before it reads
 * or writes anything. Both the count and the generation use the same client query, so the number
 * shown beforehand matches the orders made unless the marks change in between. No transaction is
 * opened here: an error part way leaves it to the caller's rollback to remove the orders already
 * inserted.
 */
#include "pickups/server/ColetasAutomaticas.h"

#include "appserver/Clock.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "pickups/Coleta.h"
#include "pickups/Consultas.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::pickups::server {

namespace {

using cv::data::Param;

Param pa(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// Each branch has its own counter, because its code is part of the counter's name. The number is
// padded with zeros on the left: 57 with a width of 12 gives "000000000057". A number longer than
// the width is not cut.
QString numeroDaAutomatica(db::Connection &c, const QString &contador, const QString &filial, int largura)
{
    return QStringLiteral("%1").arg(db::nextNumber(c, contador + filial), largura, 10, QLatin1Char('0'));
}

} // namespace

int clientesDaColetaAutomatica(db::Connection &c, const QString &filial)
{
    return int(c.query(QString::fromUtf8(consulta::ClientesDaColetaAutomatica), {pa("Filial", filial)}).rows.size());
}

int geraColetasAutomaticas(db::Connection &c, const PedidoDeColetasAutomaticas &p)
{
    // Only the date part of the clock counts, so today is accepted at any hour and yesterday is
    // refused. An invalid date, such as one from a missing argument, gets the same message.
    if (!p.dia.isValid() || p.dia < p.agora.date())
        throw data::RemoteError(QStringLiteral("invalid"), QString::fromUtf8(MensagemDiaAnterior));
    const data::DataPacket clientes = c.query(QString::fromUtf8(consulta::ClientesDaColetaAutomatica), {pa("Filial", p.filial)});
    const data::DataPacket series = c.query(QString::fromUtf8(consulta::SerieDeColetaAutomatica), {pa("Filial", p.filial)});
    // Only the first series row is used, cut to 12 characters; a branch with none still gets its
    // orders.
    const QString serie = series.rows.isEmpty() ? QString() : series.rows.first().value(0).toString().trimmed().left(12);
    const QVariant empresa = c.scalar(QStringLiteral("Select Empresa From Filial where Filial=:Filial"), {pa("Filial", p.filial)});
    // Pedido and DataParaColeta carry the chosen day at midnight, while PedidoDataHora keeps the
    // real moment of the request.
    const QDateTime dia(p.dia, QTime(0, 0));
    // The client list was read in full before the loop, so the inserts do not affect it. Each pass
    // takes a new Controle and a new Coleta number. Nothing looks for an order already made for
    // that client and day.
    for (const data::Row &cliente : clientes.rows) {
        // the same counters the pickup provider numbers new orders with
        const QString controle = numeroDaAutomatica(c, QStringLiteral("Coleta.Controle."), p.filial, 12);
        const QString coleta = numeroDaAutomatica(c, QStringLiteral("Coleta.Coleta."), p.filial, 8);
        c.exec(QStringLiteral("Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, ColetaAutomatica, Pedido, "
                              "DataParaColeta, PedidoDataHora, CadastroDestinatario, CnpjRemetente, Usuario, CifFob, Natureza, Especie, "
                              "RetirarAte, SituacaoImpressao, SerieDaColeta) Values (:FilialLancamento, :Controle, :Empresa, "
                              ":FilialOrigem, :Coleta, 'SIM', :Pedido, :DataParaColeta, :PedidoDataHora, :CadastroDestinatario, "
                              ":CnpjRemetente, :Usuario, 'CIF', 'PRODS DIVS', 'VOLUMES', '18:00', :SituacaoImpressao, :SerieDaColeta)"),
               {pa("FilialLancamento", p.filial), pa("Controle", controle), pa("Empresa", empresa.toString().trimmed().left(2)),
                pa("FilialOrigem", p.filial), pa("Coleta", coleta), pa("Pedido", dia), pa("DataParaColeta", dia),
                pa("PedidoDataHora", p.agora), pa("CadastroDestinatario", QString::fromUtf8("NÃO INFORMADO")),
                pa("CnpjRemetente", cliente.value(0).toString().trimmed()), pa("Usuario", p.login.trimmed().left(15)),
                pa("SituacaoImpressao", texto(SituacaoImpressao::AguardandoImpressao)), pa("SerieDaColeta", serie)});
    }
    return int(clientes.rows.size());
}

} // namespace cv::pickups::server

namespace {

using namespace cv;

// GerarColetasAutomaticas(dia) -> number of orders made: one order per client of the session's
// branch marked for automatic pickup, numbered by the server, all or none. The day before the
// server's date is refused. Rules chosen here: the session's branch and login, whatever the
// workstation says; SituacaoDaColeta from the column's default, as for every new order.
QVariant gerarColetasAutomaticas(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    pickups::server::PedidoDeColetasAutomaticas p;
    // Trimmed because the branch is joined to the counter names and stored as part of the order's
    // key; a stray space would point to a different counter.
    p.filial = ctx.session().user().branch.trimmed();
    p.login = ctx.session().user().login;
    p.dia = args.value(0).toDate();
    p.agora = ctx.clock().now();
    return pickups::server::geraColetasAutomaticas(ctx.db(), p);
}

// ClientesDaColetaAutomatica() -> how many clients of the session's branch are marked.
QVariant clientesDaColetaAutomatica(appserver::CallContext &ctx, appserver::CallArgs &)
{
    // Counting changes nothing, so it uses the read connection, while generation goes through
    // ctx.db().
    return pickups::server::clientesDaColetaAutomatica(ctx.readDb(), ctx.session().user().branch.trimmed());
}

void registraColetasAutomaticas(appserver::Server &server, appserver::DbService *)
{
    const QString coleta = QLatin1String(remote::identity::Coleta.progId);
    // One right serves both methods, so whoever may see the count may also generate the orders.
    const auto direito = appserver::MethodRight::menu({QStringLiteral("Form_ColetaAutomatica")});
    server.methods().add(coleta, QStringLiteral("GerarColetasAutomaticas"), direito, gerarColetasAutomaticas);
    server.methods().add(coleta, QStringLiteral("ClientesDaColetaAutomatica"), direito, clientesDaColetaAutomatica);
}

} // namespace

CV_SERVER_MODULE(pickups_automaticas, registraColetasAutomaticas)
