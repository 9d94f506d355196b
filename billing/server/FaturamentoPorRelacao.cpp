#include "billing/server/FaturamentoPorRelacao.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/db/Schema.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "billing/relacao/ConsultasDaRelacao.h"
#include "billoflading/server/AlteracoesEmLote.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/text/NumberFormat.h"

namespace cv::billing::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

QString sqlDaCobranca(const char *t) { return QString::fromUtf8(t); }
Param pCobranca(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

} // namespace

// The rules chosen (the screen sends keys and parties and reads only True):
// - refused, nothing written, with the reason's text: an unknown list, a list already billed
//   ("SIM"), an unknown issuing branch or a CNPJ that is not that branch's, a discount outside
//   0 to 100, nothing left to charge;
// - charged: the list's bills the client pays (the summary's rows) less those whose occurrence
//   posted through this list is the carrier's ("TRANSPORTE"), those on a "FATURADO" receivable
//   link and those another bill already replaced, so no bill is charged twice;
// - the amount: their freight less the discount, to the cent half to even;
// - the new bill is made as a grouping bill is, issued by the branch chosen, the client as
//   sender, recipient and payer (CIF), the sums of volumes, weight and goods value, the amount
//   as its freight and a remark naming the list and the discount; the charged bills are its
//   former bills; the list becomes "SIM". The session's user and branch write, whatever login
//   the screen sent.
QVariant faturaRelacaoDeEntrega(db::Connection &c, const CobrancaDaRelacao &r, const AutorDaCobranca &autor)
{
    db::Transaction tx(c);
    const Params lista{pCobranca("Filial", r.filial.trimmed()), pCobranca("Serie", r.serie.trimmed()),
                       pCobranca("RelacaoDeEntrega", r.relacao.trimmed())};
    const QString nome = r.filial.trimmed() + u'-' + r.serie.trimmed() + u'-' + r.relacao.trimmed();
    const data::DataPacket estado = c.query(sqlDaCobranca(relacao::FaturadoDaRelacao), lista);
    if (estado.rows.isEmpty())
        return QString::fromUtf8("Relação de Entrega %1 não encontrada!").arg(nome);
    if (estado.rows.first().value(0).toString().trimmed() == QLatin1String("SIM"))
        return QString::fromUtf8("Relação de Entrega %1 já foi Faturada!").arg(nome);
    const QString emite = r.filialQueEmite.trimmed();
    const data::DataPacket filial = c.query(sqlDaCobranca(relacao::FilialQueEmite), {pCobranca("Filial", emite)});
    if (emite.isEmpty() || filial.rows.isEmpty())
        return QString::fromUtf8("Filial %1 não cadastrada!").arg(emite);
    if (filial.rows.first().value(0).toString().trimmed() != r.cnpjDaFilial.trimmed())
        return QString::fromUtf8("O CNPJ %1 não é da Filial %2!").arg(r.cnpjDaFilial.trimmed(), emite);
    if (!(r.desconto >= 0 && r.desconto <= 100))
        return QString::fromUtf8("O Desconto deve estar entre 0 e 100 %!");
    const QString cliente = r.cliente.trimmed();
    const data::DataPacket bills =
        c.query(sqlDaCobranca(relacao::ConhecimentosACobrar), lista + Params{pCobranca("Cliente", cliente)});
    if (bills.rows.isEmpty())
        return QString::fromUtf8("Não há Conhecimentos a cobrar na Relação de Entrega %1!").arg(nome);

    billoflading::server::ConhecimentoAgrupado g;
    g.filial = emite;
    double frete = 0;
    for (const data::Row &b : bills.rows) {
        g.antigos.append({b.value(0).toString(), b.value(1).toString(), b.value(2).toString()});
        frete += b.value(3).toDouble();
    }
    const double valor = text::roundMoney(frete * (100.0 - r.desconto) / 100.0);
    g.cte = bills.rows.first().value(4).toString().trimmed() == QLatin1String("UNI");
    g.somadas = {QStringLiteral("Volumes"), QStringLiteral("Peso"), QStringLiteral("ValorDaNota")};
    g.valores = {{QStringLiteral("CnpjRemetente"), cliente},
                 {QStringLiteral("CnpjDestinatario"), cliente},
                 {QStringLiteral("CnpjResponsavelPeloFrete"), cliente},
                 {QStringLiteral("CnpjConsignatario"), QVariant(QMetaType(QMetaType::QString))},
                 {QStringLiteral("CifFob"), QStringLiteral("CIF")},
                 {QStringLiteral("FilialOrigem"), emite},
                 {QStringLiteral("Empresa"), filial.rows.first().value(1).toString().trimmed()},
                 {QStringLiteral("FreteTotal"), valor}};
    const QString desconto = text::floatToStr(r.desconto);
    g.observacoes = {QString::fromUtf8("COBRANÇA DA RELAÇÃO DE ENTREGA %1 COM DESCONTO DE %2 %").arg(nome, desconto)};
    g.historicoDoAntigo = QString::fromUtf8("Conhecimento cobrado pela Relação de Entrega %1 no Controle ").arg(nome);
    g.historicoDoNovo = QString::fromUtf8("Conhecimento gerado pela cobrança da Relação de Entrega %1 (%2 Conhecimento(s))")
                            .arg(nome)
                            .arg(bills.rows.size());
    // another workstation that billed the list meanwhile wins; this one writes nothing
    if (c.exec(sqlDaCobranca(relacao::MarcaRelacaoFaturada), lista) != 1)
        return QString::fromUtf8("Relação de Entrega %1 já foi Faturada!").arg(nome);
    billoflading::server::insereConhecimentoAgrupado(c, g, {autor.login, autor.filial, autor.agora});
    tx.commit();
    return true;
}

} // namespace cv::billing::server

namespace {

using namespace cv;

// FaturamentoPorRE(Filial, Serie, RelacaoDeEntrega, session branch, client CNPJ, branch CNPJ,
// discount %, issuing branch, login): the session branch and login sent are not trusted.
QVariant faturamentoPorRE(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    bool ok = false;
    const double desconto = a.value(6).toDouble(&ok);
    billing::server::CobrancaDaRelacao r{a.text(0), a.text(1), a.text(2), a.text(4), a.text(5),
                                         ok ? desconto : -1.0, a.text(7).left(2)};
    return billing::server::faturaRelacaoDeEntrega(ctx.db(), r, {u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()});
}

void registraFaturamentoPorRelacao(appserver::Server &server, appserver::DbService *)
{
    server.methods().add(QLatin1String(remote::identity::Operacional.progId), QStringLiteral("FaturamentoPorRE"),
                         appserver::MethodRight::menu({QStringLiteral("Form_FaturamentoPorRelacaoDeEntrega")}),
                         faturamentoPorRE);
}

// The demo's menu row, and its delivery lists open for billing (they are seeded before).
void semeiaDemoDaRelacao(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    if (!db::isDemoDatabase(*c))
        return;
    db::Transaction tx(*c);
    struct LinhaDaRelacao { const char *id, *descricao, *conta, *form; };
    static const LinhaDaRelacao linhas[] = {
        {"0491", "Faturamento por Relação de Entrega", "001.050", "Form_FaturamentoPorRelacaoDeEntrega"},
        {"0492", "Relação de Notas para Faturamento", "001.051", "Form_NotasParaFaturamento"},
        {"0493", "Conhecimentos não Faturados", "001.052", "Form_RelatorioConhecimentoNaoFaturadosNovo"},
    };
    for (const LinhaDaRelacao &l : linhas)
        db::insertIfMissing(*c, QStringLiteral("Menu"), {QStringLiteral("Id")},
                            {QStringLiteral("Id"), QStringLiteral("Parent"), QStringLiteral("NomeDoModulo"), QStringLiteral("DescricaoDoMenu"),
                             QStringLiteral("Comentario"), QStringLiteral("Conta"), QStringLiteral("Form")},
                            {QLatin1String(l.id), QStringLiteral("0400"), QStringLiteral("Financeiro"), QString::fromUtf8(l.descricao),
                             QString::fromUtf8(l.descricao), QLatin1String(l.conta), QLatin1String(l.form)});
    c->exec(QStringLiteral("update RelacaoDeEntrega set ReFaturado='NAO' where ReFaturado is null"));
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(billing_relacao_de_entrega, registraFaturamentoPorRelacao)
// after the delivery lists' demo
CV_SERVER_MODULE(zz_billing_demo_relacao, semeiaDemoDaRelacao)
