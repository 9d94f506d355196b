// The invoice entry's confirm on the operational server.

#include "invoices/server/ConfirmaConhecimento.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "invoices/Consultas.h"
#include "invoices/RegrasDoLancamento.h"
#include "invoices/server/FreteNoConfirma.h"
#include "invoices/server/ServidorLancamento.h"
#include "pickups/Consultas.h"
#include "pickups/server/ServidorColeta.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ServerIdentities.h"

#include <QCborMap>
#include <QCborValue>

namespace {

using namespace cv;
using data::Param;
using data::Params;
namespace q = invoices::consulta;
namespace cpl = invoices::server::complemento;

QString sqlDoConfirma(const char *t) { return QString::fromUtf8(t); }
Param parConfirma(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

QString textoDoMapa(const QCborMap &m, const char *chave) { return m.value(QLatin1String(chave)).toString().trimmed(); }

int indiceDoCampo(const data::Delta &delta, const char *nome)
{
    for (int i = 0; i < delta.fields.size(); ++i)
        if (delta.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The bill's row of the packet: its values as stored (the server's key included) and whether it is new.
struct ConhecimentoDoPacote {
    const data::DeltaRow *linha = nullptr;
    QString filialLancamento, controle;
    bool novo = false;
    QVariant valor(const data::Delta &delta, const char *campo) const
    {
        const int i = indiceDoCampo(delta, campo);
        if (!linha || i < 0)
            return {};
        if (linha->kind == data::UpdateKind::Insert || (i < linha->changed.size() && linha->changed.testBit(i)))
            return linha->newValues.value(i);
        return linha->oldValues.value(i);
    }
};

ConhecimentoDoPacote conhecimentoDoPacote(const data::Delta &delta)
{
    ConhecimentoDoPacote c;
    for (const data::DeltaRow &linha : delta.rows)
        if (linha.kind != data::UpdateKind::Delete) {
            c.linha = &linha;
            c.novo = linha.kind == data::UpdateKind::Insert;
            break;
        }
    return c;
}

void chaveGravada(ConhecimentoDoPacote &c, const data::Delta &delta, const data::ApplyResult &r)
{
    c.filialLancamento = c.valor(delta, "FilialLancamento").toString().trimmed();
    c.controle = c.valor(delta, "Controle").toString().trimmed();
    const int iFilial = indiceDoCampo(delta, "FilialLancamento"), iControle = indiceDoCampo(delta, "Controle");
    for (const data::AppliedRow &a : r.applied)
        if (c.linha && a.rowId == c.linha->rowId && a.path.isEmpty()) {
            if (!a.values.value(iFilial).isNull())
                c.filialLancamento = a.values.value(iFilial).toString().trimmed();
            if (!a.values.value(iControle).isNull())
                c.controle = a.values.value(iControle).toString().trimmed();
        }
}

Params chaveDoConhecimento(const ConhecimentoDoPacote &c)
{
    return {parConfirma("FilialLancamento", c.filialLancamento), parConfirma("Controle", c.controle)};
}

// 1. A typed number is taken once per origin branch and series: the check and the store hold
// the origin's counter row, so a second session waits and then sees the first one's bill.
void recusaNumeroRepetido(db::Connection &c, const data::Delta &delta, const ConhecimentoDoPacote &cnh)
{
    const QString origem = cnh.valor(delta, "FilialOrigem").toString().trimmed();
    db::nextNumber(c, QStringLiteral("Conhecimento.NumeroManual.") + origem);
    const QVariant achado = c.scalar(sqlDoConfirma(q::DocumentoJaCadastrado),
                                     {parConfirma("FilialOrigem", origem),
                                      parConfirma("Conhecimento", cnh.valor(delta, "Conhecimento").toString().trimmed()),
                                      parConfirma("SerieDoConhecimento", cnh.valor(delta, "SerieDoConhecimento").toString().trimmed())});
    if (achado.isValid() && !achado.isNull())
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8(invoices::MensagemConhecimentoJaCadastrado));
}

// The stored pickup a bill may close; empty when there is none.
struct ColetaParaBaixa {
    bool existe = false;
    QString remetente, situacao, filialOrigem;
};
ColetaParaBaixa coletaParaBaixa(db::Connection &c, const QString &filial, const QString &controle)
{
    const Params k{parConfirma("FilialLancamento", filial), parConfirma("Controle", controle)};
    db::lockRow(c, QStringLiteral("Coleta"), k);
    const data::DataPacket p = c.query(sqlDoConfirma(q::ColetaParaOConhecimento), k);
    if (p.rows.isEmpty())
        return {};
    return {true, p.rows.first().value(0).toString().trimmed(), p.rows.first().value(1).toString().trimmed(),
            p.rows.first().value(2).toString().trimmed()};
}

// 3a. The pickup linked by hand is written off with the bill, never before it: it must be the
// sender's, of the user's branch and not cancelled, or the confirm is refused.
void baixaColetaVinculada(db::Connection &c, const QCborMap &extra, const QString &remetente, const QString &filialDoUsuario,
                          const QDate &hoje)
{
    const QString filial = textoDoMapa(extra, cpl::ColetaVinculadaFilial);
    const QString controle = textoDoMapa(extra, cpl::ColetaVinculadaControle);
    if (filial.isEmpty() || controle.isEmpty())
        return;
    const ColetaParaBaixa coleta = coletaParaBaixa(c, filial, controle);
    if (!coleta.existe || coleta.filialOrigem != filialDoUsuario.trimmed())
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8(invoices::MensagemColetaNaoCadastrada));
    if (coleta.remetente != remetente)
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8(invoices::MensagemColetaDeOutroRemetente));
    if (coleta.situacao == QLatin1String("CANCELADA"))
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8(invoices::MensagemColetaCancelada));
    c.exec(QString::fromUtf8(pickups::consulta::BaixaColeta),
           {parConfirma("DataDaColeta", QDateTime(hoje, QTime(0, 0))), parConfirma("FilialLancamento", filial),
            parConfirma("Controle", controle)});
}

// 3b. The pickup the confirm closes: only the sender's pending one; any other is left alone
// and the reason goes back for the screen.
QString baixaColetaDoConfirma(db::Connection &c, const QCborMap &extra, const ConhecimentoDoPacote &cnh, const QString &remetente,
                              const QDate &hoje, const QString &login)
{
    const QString filial = textoDoMapa(extra, cpl::BaixaFilial);
    const QString controle = textoDoMapa(extra, cpl::BaixaControle);
    if (filial.isEmpty() || controle.isEmpty())
        return {};
    const ColetaParaBaixa coleta = coletaParaBaixa(c, filial, controle);
    if (!coleta.existe)
        return QStringLiteral("Coleta %1/%2 não encontrada").arg(filial, controle);
    if (coleta.remetente != remetente)
        return QString::fromUtf8(invoices::MensagemColetaDeOutroRemetente);
    if (coleta.situacao != QLatin1String("AGUARDANDO COLETAR"))
        return QStringLiteral("Coleta %1/%2 não está mais pendente (%3)").arg(filial, controle, coleta.situacao);
    pickups::server::baixaColetaPeloCte(c, filial, controle, hoje, login);
    c.exec(sqlDoConfirma(q::GravaColetaDoConhecimento),
           {parConfirma("ColetaFilial", filial), parConfirma("ColetaControle", controle), parConfirma("FilialLancamento", cnh.filialLancamento),
            parConfirma("Controle", cnh.controle)});
    return {};
}

// 4. The freight side's pickup-fee link and the history rows it queued for a bill not yet stored.
void passosDoFreteNoConfirma(db::Connection &c, const QCborMap &extra, const ConhecimentoDoPacote &cnh, const QString &remetente,
                             const invoices::server::SessaoDoConfirma &sessao)
{
    const QDateTime agora = sessao.agora.isValid() ? sessao.agora : QDateTime(sessao.hoje, QTime(0, 0));
    invoices::server::gravaFreteNoConfirma(c, extra, cnh.filialLancamento, cnh.controle, remetente, {sessao.login, sessao.filial, agora});
}

// 5. The quotation item the freight came from, and the quotation once no item is open.
void fechaCotacao(db::Connection &c, const QCborMap &extra)
{
    const QString filial = textoDoMapa(extra, cpl::CotacaoFilial);
    const QString controle = textoDoMapa(extra, cpl::CotacaoControle);
    if (filial.isEmpty() || controle.isEmpty())
        return;
    const Params k{parConfirma("FilialLancamento", filial), parConfirma("Controle", controle)};
    Params item = k;
    item.append(parConfirma("Sequencia", textoDoMapa(extra, cpl::CotacaoSequencia)));
    c.exec(sqlDoConfirma(q::FechaItemDaCotacao), item);
    if (c.query(sqlDoConfirma(q::ItensAbertosDaCotacao), k).rows.isEmpty())
        c.exec(sqlDoConfirma(q::FechaCotacao), k);
}

// 6. Totals from the stored invoice rows and the ICMS-reduction marks, by the shared rule.
void gravaTotaisEMarcas(db::Connection &c, const ConhecimentoDoPacote &cnh, const QString &filialDoUsuario)
{
    const Params k = chaveDoConhecimento(cnh);
    const data::DataPacket gravado = c.query(sqlDoConfirma(q::MarcasGravadas), k);
    if (gravado.rows.isEmpty())
        return;
    const data::DataPacket instalacao = c.query(sqlDoConfirma(q::InstalacaoDaFilial), {parConfirma("Filial", filialDoUsuario.trimmed())});
    invoices::DadosDasMarcas d;
    d.filial = filialDoUsuario;
    if (!instalacao.rows.isEmpty()) {
        d.nomeFantasia = instalacao.rows.first().value(0).toString();
        d.icmsLiberado = instalacao.rows.first().value(1).toString();
    }
    d.cteAlterado = gravado.rows.first().value(0).toString();
    d.percentual = gravado.rows.first().value(1).isNull() ? 100 : gravado.rows.first().value(1).toDouble();
    const QString pagador = gravado.rows.first().value(2).toString();
    const Params doPagador{parConfirma("Cnpj", pagador)};
    if (invoices::marcasPeloPagador(d.nomeFantasia, d.filial)) {
        const data::DataPacket p = c.query(sqlDoConfirma(q::PercentualIcmsDoPagador), doPagador);
        if (!p.rows.isEmpty())
            d.percentualDoPagador = p.rows.first().value(0).toDouble();
    }
    d.pagadorNaoReduz = !c.query(sqlDoConfirma(q::NaoDeveReduzir), doPagador).rows.isEmpty();
    const invoices::MarcasDoIcms m = invoices::marcasDoIcms(d);
    const data::DataPacket totais = c.query(sqlDoConfirma(q::TotaisDasNotas), k);
    const data::Row t = totais.rows.isEmpty() ? data::Row{} : totais.rows.first();
    Params valores{parConfirma("Peso", t.value(0).toDouble()), parConfirma("Volumes", t.value(1).toLongLong()),
                   parConfirma("ValorDaNota", t.value(2).toDouble()), parConfirma("CTEAlterado", m.marca),
                   parConfirma("Percentual", double(m.percentual))};
    valores.append(k);
    c.exec(sqlDoConfirma(q::GravaTotais), valores);
}

} // namespace

namespace cv::invoices::server {

QCborMap confirmaNoBanco(db::Connection &c, db::ProviderSession &providers, const data::Delta &delta, int maxErros,
                         const QCborMap &extra, const SessaoDoConfirma &sessao)
{
    ConhecimentoDoPacote cnh = conhecimentoDoPacote(delta);
    if (cnh.novo && extra.value(QLatin1String(cpl::NumeroManual)).toBool())
        recusaNumeroRepetido(c, delta, cnh);
    const data::ApplyResult r = providers.applyUpdates(QLatin1String(ProviderConhecimento), delta, maxErros);
    QCborMap saida;
    saida.insert(QLatin1String(resposta::Resultado), data::toCbor(r).toCbor());
    if (r.errorCount > 0 || !cnh.linha)
        return saida;
    chaveGravada(cnh, delta, r);

    const QString remetente = cnh.valor(delta, "CnpjRemetente").toString().trimmed();
    baixaColetaVinculada(c, extra, remetente, sessao.filial, sessao.hoje);
    const QString erroDaBaixa = baixaColetaDoConfirma(c, extra, cnh, remetente, sessao.hoje, sessao.login);
    passosDoFreteNoConfirma(c, extra, cnh, remetente, sessao);
    fechaCotacao(c, extra);
    gravaTotaisEMarcas(c, cnh, sessao.filial);

    saida.insert(QLatin1String(resposta::FilialLancamento), cnh.filialLancamento);
    saida.insert(QLatin1String(resposta::Controle), cnh.controle);
    if (!erroDaBaixa.isEmpty())
        saida.insert(QLatin1String(resposta::ErroDaBaixa), erroDaBaixa);
    return saida;
}

} // namespace cv::invoices::server

namespace {

// (delta of DataSetProvider_Conhecimento as CBOR bytes, maxErrors, complement map as CBOR bytes)
// -> answer map as CBOR bytes. One transaction; every failure rolls all of it back:
//  1. a new bill with a typed number whose FilialOrigem + Conhecimento + series exists is
//     refused with "Conhecimento já Cadastrado", checked and stored under one lock;
//  2. the packet goes through DataSetProvider_Conhecimento (its numbering, keys, stamps and
//     guards, all or nothing); a refused row stores nothing and comes back for the reconcile
//     dialog, and nothing below runs;
//  3. the pickup linked by hand ("COLETA EFETUADA" on the server's date) and the pickup the
//     confirm closes (also its history line with the next Sequencia, by "SISTEMA" naming the
//     session's login, and the bill's ColetaFilial/ColetaControle); a pickup to close that is
//     no longer pending is left alone and its reason answered;
//  4. the freight side's pickup-fee link and its queued history rows (refused: all rolls back);
//  5. the quotation item, and the quotation "FECHADA" once no item is open;
//  6. Peso, Volumes, ValorDaNota from the stored invoices and the ICMS marks;
//  7. answers the apply result, the stored key and the pickup's reason.
QVariant confirmaConhecimento(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    const QCborValue cbor = QCborValue::fromCbor(args.value(0).toByteArray());
    data::checkDeltaCounts(cbor);
    const data::Delta delta = data::deltaFromCbor(cbor);
    const QCborMap extra = QCborValue::fromCbor(args.value(2).toByteArray()).toMap();
    const appserver::UserIdentity &u = ctx.session().user();
    db::Connection &c = ctx.db();
    db::ProviderSession &providers = ctx.providers();
    providers.setWriter(appserver::providerWriter(ctx));
    const QCborMap r = invoices::server::confirmaNoBanco(c, providers, delta, int(args.integer(1)), extra,
                                                         {u.login, u.branch, ctx.clock().now().date(), ctx.clock().now()});
    return r.toCborValue().toCbor();
}

void registraConfirmaConhecimento(appserver::Server &server, appserver::DbService *)
{
    server.methods().add(QLatin1String(remote::identity::Operacional.progId), QLatin1String(invoices::server::MetodoConfirmaConhecimento),
                         appserver::MethodRight::menu({QStringLiteral("Form_NotaFiscalCadastro")}), confirmaConhecimento);
}

} // namespace

CV_SERVER_MODULE(invoices_confirma, registraConfirmaConhecimento)
