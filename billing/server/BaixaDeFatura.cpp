#include "billing/server/BaixaDeFatura.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "billing/RegrasDaGeracao.h"
#include "billing/RegrasDoRecebimento.h"
#include "billing/server/Parametros.h"
#include "billing/server/RazaoNoBanco.h"
#include "platform/data/WallTime.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::billing::server {

using data::Params;
using namespace parametro;

namespace {

QString dinheiroDaBaixa(double v) { return text::formatFloat(u"###,##0.00", v); }

Duplicata &duplicataDaBaixa(Fatura &f, const QString &ordem)
{
    for (Duplicata &d : f.duplicatas)
        if (d.ordem.trimmed() == ordem.trimmed())
            return d;
    throw ErroDoRazao(QStringLiteral("Duplicata %1 não encontrada na fatura %2!").arg(ordem.trimmed(), f.chave.fatura.trimmed()));
}

// The system line: what was received, when, by whom, from where; the bank's charges and codes
// are recorded here, never in the balance.
QString linhaDoHistorico(const PedidoDeBaixa &p, const QuemRecebe &quem)
{
    QString s = QStringLiteral("BAIXA %1 DUPLICATA %2 R$ %3 EM %4 USUARIO %5")
                    .arg(p.origem == QLatin1String("A") ? QStringLiteral("RETORNO") : QStringLiteral("MANUAL"), p.ordem.trimmed(),
                         dinheiroDaBaixa(p.valor), text::dateToStr(p.data.date()), quem.login);
    if (!p.portador.trimmed().isEmpty())
        s += QStringLiteral(" PORTADOR ") + p.portador.trimmed();
    if (p.tarifa != 0 || p.outrasDespesas != 0 || p.iof != 0)
        s += QStringLiteral(" TARIFA %1 DESPESAS %2 IOF %3").arg(dinheiroDaBaixa(p.tarifa), dinheiroDaBaixa(p.outrasDespesas), dinheiroDaBaixa(p.iof));
    if (!p.banco.trimmed().isEmpty() || !p.ocorrencia.trimmed().isEmpty())
        s += QStringLiteral(" BANCO %1 OCORR %2").arg(p.banco.trimmed(), p.ocorrencia.trimmed());
    QStringList motivos;
    for (const QString &m : p.motivos)
        if (!m.trimmed().isEmpty())
            motivos << m.trimmed();
    if (!motivos.isEmpty())
        s += QStringLiteral(" MOTIVOS ") + motivos.join(u'/');
    if (p.dataDoCredito.isValid() && p.origem == QLatin1String("A"))
        s += QStringLiteral(" CREDITO ") + text::dateToStr(p.dataDoCredito.date());
    if (!p.observacao.trimmed().isEmpty())
        s += QStringLiteral(" - ") + p.observacao.trimmed();
    return s;
}

} // namespace

// Rules of the receipt:
// - refused, nothing written: the instalment not "ABERTA", the invoice not "ATIVA", a
//   pre-invoice ("P" series), a balance or an amount not above 0, a date after the server's
//   date, a clerk's receipt dated before the invoice's emission (nothing is received before it
//   exists; a bank return keeps the day the bank recorded), a kind that does not fit the amount
//   against the balance (both to cents);
// - "1": a "007" credit of the amount; "2": a "005" credit of the amount and a "006" of the
//   rest; "3": a "005" credit of the balance; "4": a "003" entry charging and receiving the
//   excess (Acrescimo grows by it), then a "005" credit of the balance;
// - entries dated with the receipt date, processed at the server's time; a settled instalment
//   takes the receiving bearer; statuses by the ledger; one system history line.
// The invoice row is locked when read, so a second receipt of the same instalment (two
// workstations, a bank return read twice) finds it settled and is refused.
void baixaFatura(db::Connection &c, const PedidoDeBaixa &ped, const QuemRecebe &quem)
{
    RazaoNoBanco repositorio(c, quem.agora);
    Razao razao(repositorio, quem.login);
    Fatura f = razao.abre(ped.chave);
    Duplicata &d = duplicataDaBaixa(f, ped.ordem);
    const double saldo = centavos(d.saldo), valor = centavos(ped.valor);
    if (d.situacao.trimmed() != QLatin1String(situacao::Aberta))
        throw ErroDoRazao(QStringLiteral("A Duplicata %1 não está ABERTA (%2)!").arg(d.ordem.trimmed(), d.situacao.trimmed()));
    if (f.situacao.trimmed() != QLatin1String(situacao::Ativa))
        throw ErroDoRazao(QStringLiteral("A Fatura %1 não está ATIVA (%2)!").arg(f.chave.fatura.trimmed(), f.situacao.trimmed()));
    if (f.chave.serie.trimmed().startsWith(u'P', Qt::CaseInsensitive))
        throw ErroDoRazao(QString::fromUtf8("Não é possível efetuar recebimento em pré-fatura!"));
    if (saldo <= 0)
        throw ErroDoRazao(QStringLiteral("Essa Fatura não pode ser Baixada."));
    if (valor <= 0)
        throw ErroDoRazao(QString::fromUtf8("Valor Pago não é Válido"));
    if (!ped.data.isValid())
        throw ErroDoRazao(QStringLiteral("Data da baixa não informada!"));
    if (ped.data.date() > quem.agora.date())
        throw ErroDoRazao(QString::fromUtf8("Erro. O Sistema não permite baixa com data posterior a data de hoje"));
    const QDate emissao = c.scalar(QStringLiteral("Select Emissao from CONTARECEBER where Empresa=:Empresa and Fatura=:Fatura and "
                                                  "SerieDaFatura=:SerieDaFatura"),
                                   daFatura(f.chave))
                              .toDateTime()
                              .date();
    if (ped.origem.trimmed() != QLatin1String("A") && emissao.isValid() && ped.data.date() < emissao)
        throw ErroDoRazao(QString::fromUtf8("A data da baixa %1 é anterior à emissão da Fatura %2 em %3!")
                              .arg(text::dateToStr(ped.data.date()), geracao::nomeDaFatura(f.chave), text::dateToStr(emissao)));
    if (!recebimento::tipoConfere(ped.tipo, valor, saldo))
        throw ErroDoRazao(QStringLiteral("Tipo de baixa %1 não confere com o valor pago %2 e o saldo %3 da duplicata!")
                              .arg(ped.tipo.trimmed(), dinheiroDaBaixa(valor), dinheiroDaBaixa(saldo)));
    const QString portador = ped.portador.trimmed().left(3);
    if (!portador.isEmpty()
        && c.scalar(QStringLiteral("Select CodigoDaConta from CONTABANCARIA where CodigoDaConta=:C"), {p("C", portador)}).isNull())
        throw ErroDoRazao(QStringLiteral("Portador %1 não cadastrado!").arg(portador));

    const QDateTime data(ped.data.date(), QTime(0, 0), Qt::UTC);
    const QString ordem = d.ordem;
    const QString tipo = ped.tipo.trimmed();
    if (tipo == QLatin1String(recebimento::Parcial)) {
        razao.lanca(f, ordem, QLatin1String(lancamento::Recebimento), data, 0, valor);
    } else if (tipo == QLatin1String(recebimento::ParcialLiquidando)) {
        razao.lanca(f, ordem, QLatin1String(lancamento::Liquidacao), data, 0, valor);
        razao.lanca(f, ordem, QLatin1String(lancamento::Desconto), data, 0, emAberto(duplicataDaBaixa(f, ordem)));
    } else {
        if (tipo == QLatin1String(recebimento::ComAcrescimo)) {
            const double excesso = centavos(valor - saldo);
            razao.lanca(f, ordem, QLatin1String(lancamento::Juros), data, excesso, excesso);
            c.execUnread(QStringLiteral("Update CONTARECEBERDUPLICATA set Acrescimo=Coalesce(Acrescimo, 0)+:X where Empresa=:Empresa and "
                                  "Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
                   daFatura(f.chave) + Params{p("Ordem", ordem), p("X", excesso)});
        }
        razao.lanca(f, ordem, QLatin1String(lancamento::Liquidacao), data, 0, emAberto(duplicataDaBaixa(f, ordem)));
    }
    if (!portador.isEmpty() && duplicataDaBaixa(f, ordem).situacao.trimmed() == QLatin1String(situacao::Liquidada))
        c.execUnread(QStringLiteral("Update CONTARECEBERDUPLICATA set Portador=:P where Empresa=:Empresa and Fatura=:Fatura and "
                              "SerieDaFatura=:SerieDaFatura and Ordem=:Ordem"),
               daFatura(f.chave) + Params{p("Ordem", ordem), p("P", portador)});
    razao.historico(f.chave, linhaDoHistorico(ped, quem));
}

} // namespace cv::billing::server

namespace {

using namespace cv;

// BaixaFatura: 22 arguments, the receipt screen's and the bank return's forms (kinds and dates by
// value or by reference, amounts as doubles or currency); the login sent is never trusted.
QVariant baixaFatura(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    if (a.size() < 16)
        throw data::RemoteError(QStringLiteral("bad-args"), QStringLiteral("BaixaFatura: 22 argumentos"));
    const auto u = ctx.session().user();
    billing::server::PedidoDeBaixa p;
    p.chave = {a.text(0).trimmed(), a.text(1).trimmed(), a.text(2).trimmed()};
    p.ordem = a.text(3).trimmed();
    p.tipo = a.text(4).trimmed();
    p.valor = billing::server::parametro::valorDoArgumento(a.value(5));
    p.data = billing::server::parametro::dataDoArgumento(a.value(6));
    p.observacao = a.text(8);
    p.portador = a.text(9);
    p.cliente = a.text(11);
    p.tarifa = billing::server::parametro::valorDoArgumento(a.value(12));
    p.outrasDespesas = billing::server::parametro::valorDoArgumento(a.value(13));
    p.iof = billing::server::parametro::valorDoArgumento(a.value(14));
    p.origem = a.text(15).trimmed().toUpper();
    p.banco = a.text(16);
    p.ocorrencia = a.text(17);
    p.dataDoCredito = billing::server::parametro::dataDoArgumento(a.value(18));
    for (int i = 0; i < 3; ++i)
        p.motivos[i] = a.text(19 + i);
    try {
        billing::server::baixaFatura(ctx.db(), p, {u.login, u.branch, ctx.clock().now()});
    } catch (const billing::ErroDoRazao &e) {
        throw data::RemoteError(QStringLiteral("denied"), e.mensagem());
    }
    // the by-reference kind and dates go back as they came
    return true;
}

void registraBaixaDeFatura(appserver::Server &server, appserver::DbService *database)
{
    if (!database)
        return;
    // the receipt screen's alone: the return screen settles through the files it imports
    // (ProcessaArquivoRetornoBanco), never by an amount and kind its user types
    server.methods().add(QLatin1String(remote::identity::Faturamento.progId), QStringLiteral("BaixaFatura"),
                         appserver::MethodRight::menu({QStringLiteral("Form_BaixaDeFaturasNovo")}), baixaFatura);
}

} // namespace

CV_SERVER_MODULE(billing_baixa, registraBaixaDeFatura)
