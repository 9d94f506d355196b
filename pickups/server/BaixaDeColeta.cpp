/*
 * Carries out the write-off, cancellation and reversal of a pickup order on the server. Three
 * remote methods turn their arguments into a request and pass it to movimentaColeta, which locks
 * and reads the order, has planejaMovimento decide, and then writes the new state, the remarks and
 * the history. Refusals are thrown as RemoteError before the first write.
 */
#include "pickups/server/BaixaDeColeta.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "pickups/Consultas.h"
#include "pickups/server/ServidorColeta.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::pickups::server {

namespace {

using cv::data::Param;
using cv::data::Params;

Param parametroDaBaixa(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// Returns empty text when no row is found. Otherwise the first and third columns of the first row
// are joined by a dash, so 01 and 123 give "01-123".
QString relacaoQueLeva(db::Connection &c, const Params &chave)
{
    const data::DataPacket r = c.query(QString::fromUtf8(consulta::RelacaoDaColeta), chave);
    if (r.rows.isEmpty())
        return {};
    return r.rows.first().value(0).toString().trimmed() + u'-' + r.rows.first().value(2).toString().trimmed();
}

} // namespace

ResultadoDoMovimento movimentaColeta(db::Connection &c, const AutorDoMovimento &autor, const QString &filialLancamento,
                                     const QString &controle, const PedidoDeMovimento &pedido)
{
    // Chosen up front because the order can turn out to be absent at two points below, and both
    // give the same message.
    const QString naoEncontrada = QString::fromUtf8(pedido.movimento == MovimentoDeColeta::Baixa ? mensagem::NaoEncontradaBaixa
                                                                                                 : mensagem::NaoEncontrada);
    const Params chave{parametroDaBaixa("FilialLancamento", filialLancamento.trimmed()), parametroDaBaixa("Controle", controle.trimmed())};
    // an order of another branch is, for this session, not there
    if (filialLancamento.trimmed() != autor.filial.trimmed() || db::lockRow(c, QStringLiteral("Coleta"), chave) == 0)
        throw data::RemoteError(QStringLiteral("not-found"), naoEncontrada);
    // Read after the lock, so the decision below rests on a state that another session cannot
    // change in between.
    const data::DataPacket lida = c.query(QString::fromUtf8(consulta::ColetaParaMovimento), chave);
    if (lida.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), naoEncontrada);
    const data::Row &o = lida.rows.first();
    // Filled by position, so the column order of ColetaParaMovimento must match this struct. The
    // last member starts empty and is looked up just for a cancellation.
    OrdemParaMovimento ordem{o.value(0).toString(), o.value(1).toString(), o.value(2).toDateTime().date(), o.value(3),
                             o.value(4).toString(), {}};
    if (pedido.movimento == MovimentoDeColeta::Cancelamento)
        ordem.relacaoDeEntrega = relacaoQueLeva(c, chave);

    // Gets values and no connection: the rules decide here, and the database work stays in this
    // function.
    const ResultadoDoMovimento r = planejaMovimento(ordem, pedido, autor.agora, autor.login);
    if (r.recusado())
        throw data::RemoteError(QStringLiteral("refused"), r.recusa);

    Params colunas{parametroDaBaixa("SituacaoDaColeta", r.situacaoDaColeta), parametroDaBaixa("SituacaoImpressao", r.situacaoImpressao)};
    // This flag also picks the statement below, so the extra parameter and the statement that uses
    // it go together. A valid day is stored as midnight; an invalid one becomes a typed null,
    // which clears the date.
    if (r.gravaData)
        colunas.append(parametroDaBaixa("DataDaColeta", r.dataDaColeta.isValid() ? QVariant(QDateTime(r.dataDaColeta, QTime(0, 0)))
                                                                    : QVariant(QMetaType(QMetaType::QDateTime))));
    c.exec(QString::fromUtf8(r.gravaData ? consulta::MovimentaColetaComData : consulta::MovimentaColeta), colunas + chave);
    for (const QString &linha : r.observacoes) {
        // Asked for inside the loop, after the previous remark has been inserted, so that each
        // line gets the number after the last one stored for this order.
        const QString numero = db::nextInGroup(c, QStringLiteral("ColetaObservacao"), QStringLiteral("Linha"), 3, chave);
        c.exec(QString::fromUtf8(consulta::InsereObservacao), chave + Params{parametroDaBaixa("Linha", numero), parametroDaBaixa("Observacao", linha)});
    }
    for (const QString &h : r.historicos)
        criaHistorico(c, filialLancamento.trimmed(), controle.trimmed(), autor.login, h);
    return r;
}

namespace {

// Branch, login and time come from the session and the server's clock, not from the arguments, so
// the branch check in movimentaColeta does not depend on what the workstation sends.
AutorDoMovimento autorDaChamada(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return {u.branch, u.login, ctx.clock().now()};
}

// (FilialLancamento, Controle, date typed or null, remark)
QVariant baixarColeta(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QVariant data = a.value(2);
    // A null argument becomes an invalid QDate, which tells planejaMovimento that no date was
    // typed.
    const QDate dia = data.isNull() ? QDate() : data.toDate();
    movimentaColeta(ctx.db(), autorDaChamada(ctx), a.text(0), a.text(1), {MovimentoDeColeta::Baixa, dia, a.text(3)});
    return {};
}

QVariant cancelarColeta(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // There is no date argument here, so the remark is the third argument, not the fourth as in
    // the write-off.
    movimentaColeta(ctx.db(), autorDaChamada(ctx), a.text(0), a.text(1), {MovimentoDeColeta::Cancelamento, {}, a.text(2)});
    return {};
}

QVariant estornarColeta(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    movimentaColeta(ctx.db(), autorDaChamada(ctx), a.text(0), a.text(1), {MovimentoDeColeta::Estorno, {}, a.text(2)});
    return {};
}

} // namespace

void registraMovimentosDeColeta(appserver::Server &server)
{
    using appserver::MethodRight;
    const QString coleta = QLatin1String(remote::identity::Coleta.progId);
    // Each method is tied to the menu right of its own screen, so a user may hold one of the three
    // without the others.
    server.methods().add(coleta, QStringLiteral("BaixarColeta"), MethodRight::menu({QStringLiteral("Form_ColetaBaixar")}), baixarColeta);
    server.methods().add(coleta, QStringLiteral("CancelarColeta"), MethodRight::menu({QStringLiteral("Form_ColetaCancelar")}),
                         cancelarColeta);
    server.methods().add(coleta, QStringLiteral("EstornarColeta"), MethodRight::menu({QStringLiteral("Form_ColetaEstornar")}),
                         estornarColeta);
}

} // namespace cv::pickups::server
