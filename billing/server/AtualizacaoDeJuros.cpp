#include "billing/server/AtualizacaoDeJuros.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "billing/Consultas.h"
#include "billing/server/Parametros.h"
#include "billing/server/RazaoNoBanco.h"
#include "platform/data/WallTime.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::billing::server {

using data::Params;
using namespace parametro;

// Rules of the update:
// - refused, nothing written: the invoice not "ATIVA", the instalment missing or not "ABERTA",
//   no valid date;
// - the days and the interest come from the stored due date and daily interest, never from the
//   workstation's figures; a date before the due date keeps the due date and charges nothing;
// - interest plus expenses, to the cent, is a "003" debit dated by the server's clock, so the
//   balance stays the sum of the entries; `ValorDoJuros` takes that amount, `Multa` "NAO" (the
//   fine is no longer owed once the date moves) and `Vencimento` the new date;
// - an instalment that went to the bank queues "ALTERACAO DE VENCIMENTO" for the next remittance;
// - one system history line.
juros::CalculoDosJuros atualizaJurosDaDuplicata(db::Connection &c, const PedidoDeJuros &ped, const QuemRecebe &quem)
{
    RazaoNoBanco repositorio(c, quem.agora);
    Razao razao(repositorio, quem.login);
    Fatura f = razao.abre(ped.chave);
    if (f.situacao.trimmed() != QLatin1String(situacao::Ativa))
        throw ErroDoRazao(QStringLiteral("Esta Fatura não esta mais ATIVA..."));
    const Duplicata *dup = nullptr;
    for (const Duplicata &d : f.duplicatas)
        if (d.ordem.trimmed() == ped.ordem.trimmed())
            dup = &d;
    if (!dup)
        throw ErroDoRazao(QStringLiteral("Duplicata %1 não encontrada na fatura %2!").arg(ped.ordem.trimmed(), f.chave.fatura.trimmed()));
    if (dup->situacao.trimmed() != QLatin1String(situacao::Aberta))
        throw ErroDoRazao(QStringLiteral("A Duplicata %1 não está ABERTA (%2)!").arg(dup->ordem.trimmed(), dup->situacao.trimmed()));
    if (!ped.ate.isValid())
        throw ErroDoRazao(QStringLiteral("Data para o cálculo dos juros inválida!"));
    const QString ordem = dup->ordem;
    const Params chave = daFatura(f.chave) + Params{p("Ordem", ordem)};
    const data::Row r = c.query(QString::fromUtf8(consultas::DadosDosJurosDaDuplicata), chave).rows.value(0);
    juros::DadosDosJuros d;
    d.vencimento = data::toWall(r.value(0).toDateTime());
    d.ate = ped.ate;
    d.jurosAoDia = r.value(1).toDouble();
    d.multa = r.value(2).toDouble();
    d.taxaBancaria = r.value(3).toDouble();
    d.despesas = ped.despesas;
    d.saldo = emAberto(*dup);
    const juros::CalculoDosJuros calculo = juros::preencheCalculoDeJuros(d);
    const double acrescimo = centavos(calculo.juros + calculo.despesas);
    if (acrescimo > 0)
        razao.lanca(f, ordem, QLatin1String(lancamento::Juros), quem.agora, acrescimo, 0);
    c.exec(QString::fromUtf8(consultas::VencimentoComJuros), chave + Params{p("ValorDoJuros", acrescimo), quando("Vencimento", calculo.ate)});
    razao.instrucao(f, ordem, QStringLiteral("ALTERACAO DE VENCIMENTO"));
    razao.historico(f.chave, QStringLiteral("DUPLICATA %1 COM VENCIMENTO ALTERADO PARA %2 E JUROS + DESPESAS DE R$ %3 USUARIO %4")
                                 .arg(ordem.trimmed(), text::dateToStr(calculo.ate.date()),
                                      text::formatFloat(u"###,##0.00", acrescimo), quem.login));
    return calculo;
}

} // namespace cv::billing::server

namespace {

using namespace cv;

// AtualizaJurosDaDuplicata(Empresa, Fatura, SerieDaFatura, Ordem, up-to date, expenses): true
// when the instalment was updated; a refusal travels as the message the user sees.
QVariant atualizaJuros(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    if (a.size() < 6)
        throw data::RemoteError(QStringLiteral("bad-args"), QStringLiteral("AtualizaJurosDaDuplicata: 6 argumentos"));
    const auto u = ctx.session().user();
    billing::server::PedidoDeJuros p;
    p.chave = {a.text(0).trimmed(), a.text(1).trimmed(), a.text(2).trimmed()};
    p.ordem = a.text(3).trimmed();
    p.ate = billing::server::parametro::dataDoArgumento(a.value(4));
    p.despesas = billing::server::parametro::valorDoArgumento(a.value(5));
    try {
        billing::server::atualizaJurosDaDuplicata(ctx.db(), p, {u.login, u.branch, ctx.clock().now()});
    } catch (const billing::ErroDoRazao &e) {
        throw data::RemoteError(QStringLiteral("denied"), e.mensagem());
    }
    return true;
}

void registraAtualizacaoDeJuros(appserver::Server &server, appserver::DbService *database)
{
    if (!database)
        return;
    server.methods().add(QLatin1String(remote::identity::Faturamento.progId), QStringLiteral("AtualizaJurosDaDuplicata"),
                         appserver::MethodRight::menu({QStringLiteral("Form_ManutencoaDeFatura")}), atualizaJuros);
}

} // namespace

CV_SERVER_MODULE(billing_juros, registraAtualizacaoDeJuros)
