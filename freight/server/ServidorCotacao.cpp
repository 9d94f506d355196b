// The server part of the quotations, informed freight and freight recalculation.

#include "freight/server/ServidorCotacao.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/db/Schema.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/text/NumberFormat.h"

#include <QDateTime>

namespace cv::freight::server {

namespace {

using cv::data::Param;
using cv::data::Params;
using cv::db::DetailDef;
using Link = DetailDef::Link;

// The name goes in without the colon the SQL text uses: p("F", filial) fills :F. It passes through
// QLatin1String, so names must stay within Latin-1.
Param p(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

} // namespace

// Builds one definition, a master with three nested details, and adds it to the registry it is
// given. The caller chooses the server identity by choosing that registry.
void registraProviderDeCotacao(cv::db::ProviderRegistry &registry)
{
    // The two columns together identify a quotation, since Controle alone is not enough across
    // branches. All three details share this link, and their queries use the same two names as
    // parameters, so renaming a column here means changing the :names below as well.
    const QList<Link> cotacao{{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                              {QStringLiteral("Controle"), QStringLiteral("Controle")}};
    cv::db::ProviderDef def;
    def.name = QLatin1String(ProviderCotacao);
    def.allowCommandText = true;   // the screen sends the quotation query with its search condition
    def.details = {
        DetailDef{QStringLiteral("SQLDataSet_CotacaoItem"),
                  QStringLiteral("Select * From CotacaoItem where FilialLancamento=:FilialLancamento and Controle=:Controle "
                                 "Order By Sequencia"),
                  cotacao, {}},
        DetailDef{QStringLiteral("SQLDataSet_CotacaoCubagem"),
                  QStringLiteral("Select * From CotacaoCubagem where FilialLancamento=:FilialLancamento and Controle=:Controle "
                                 "Order By Ordem"),
                  cotacao, {}},
        DetailDef{QStringLiteral("SQLDataSet_CotacaoHistorico"),
                  QStringLiteral("Select * From CotacaoHistorico where FilialLancamento=:FilialLancamento and "
                                 "Controle=:Controle Order By Data, Id"),
                  cotacao, {}},
    };
    // Each pair is a key column and the counter that numbers it. CotacaoHistorico has no entry,
    // and the insert in baixaCotacoes likewise leaves its Id out.
    def.numbered = {{QStringLiteral("Controle"), QStringLiteral("Cotacao")},
                    {QStringLiteral("Sequencia"), QStringLiteral("CotacaoItem")},
                    {QStringLiteral("Ordem"), QStringLiteral("CotacaoCubagem")}};
    registry.add(def);
}

// Reads the whole work list first and then writes three statements per quotation. It opens no
// transaction of its own, unlike gravaFretesRecalculados, so whether the closing is all or nothing
// depends on the transaction the caller's connection is in.
int baixaCotacoes(cv::db::Connection &c, const QString &usuario, const QDateTime &agora)
{
    // The inner join is the selection: an open quotation that no bill names yields no row and
    // stays open. The left join only fetches the branch's Sigla, so a bill whose branch is not in
    // FILIAL still closes its quotation, with a null Sigla in the history.
    const cv::data::DataPacket abertas = c.query(QStringLiteral(
        "Select Distinct C.FilialLancamento, C.Controle, Cnh.FilialLancamento as FilialCnh, Cnh.Conhecimento, F.Sigla "
        "From Cotacao C inner join CONHECIMENTO Cnh on (Cnh.FilialCotacao=C.FilialLancamento and Cnh.ControleCotacao=C.Controle) "
        "left join FILIAL F on (F.Filial=Cnh.FilialLancamento) "
        "where C.Situacao='ABERTA' Order By C.FilialLancamento, C.Controle"));
    // Distinct covers the bill columns too, so a quotation taken by two bills comes back as two
    // rows. This set reduces them to one closing, and the history line names the bill of whichever
    // row came first.
    QSet<QString> feitas;
    for (const cv::data::Row &r : abertas.rows) {
        const QString filial = r.value(0).toString(), controle = r.value(1).toString();
        if (feitas.contains(filial + controle))
            continue;   // a quotation several bills took is closed once
        feitas.insert(filial + controle);
        // Shared by the two updates. The history insert needs the same key plus five more values,
        // so it builds its own list.
        const Params chave{p("F", filial), p("C", controle)};
        c.exec(QStringLiteral("Update Cotacao Set Situacao='FECHADA' where FilialLancamento=:F and Controle=:C"), chave);
        c.exec(QStringLiteral("Update CotacaoItem Set Situacao='FECHADA' where FilialLancamento=:F and Controle=:C"), chave);
        c.exec(QStringLiteral("Insert Into CotacaoHistorico (FilialLancamento, Controle, Filial, Sigla, Data, Usuario, Historico) "
                              "Values (:F, :C, :Filial, :Sigla, :Data, :Usuario, :Historico)"),
               {p("F", filial), p("C", controle), p("Filial", r.value(2)), p("Sigla", r.value(4)), p("Data", agora),
                p("Usuario", usuario),
                p("Historico", QStringLiteral("COTACAO FECHADA PELO CONHECIMENTO %1").arg(r.value(3).toString().trimmed()))});
    }
    // Counts quotations, not rows: three rows covering two quotations return 2.
    return int(feitas.size());
}

// Turns "123;5.5;130.25" into controle "123", percentual 5.5 and total 130.25. The first bad line
// throws, so the caller gets either the complete list or nothing; blank text gives an empty list.
QList<FreteRecalculado> leFretesRecalculados(const QString &linhas)
{
    QList<FreteRecalculado> r;
    int n = 0;
    for (const QString &linha : linhas.split(u'\n')) {
        // Counted before blank lines are skipped, so the number in the error message matches the
        // line's position in the text as sent.
        ++n;
        if (linha.trimmed().isEmpty())
            continue;
        // Trimming the whole line also drops the carriage return left when lines end in "\r\n".
        const QStringList partes = linha.trimmed().split(u';');
        bool ok1 = false, ok2 = false;
        FreteRecalculado f;
        if (partes.size() == 3) {
            f.controle = partes[0].trimmed();
            f.percentual = partes[1].toDouble(&ok1);
            f.total = partes[2].toDouble(&ok2);
        }
        if (!ok1 || !ok2 || f.controle.isEmpty())
            throw cv::db::DbError(QStringLiteral("input"), QStringLiteral("Linha %1 do recálculo ilegível: %2").arg(n).arg(linha));
        r.append(f);
    }
    return r;
}

// Works in list order inside one transaction: if a Controle appears twice, the later line's values
// remain. Amounts are rounded before binding, for example 12.34567 becomes 12.3457.
void gravaFretesRecalculados(cv::db::Connection &c, const QString &filial, const QList<FreteRecalculado> &fretes)
{
    cv::db::Transaction tx(c);
    for (const FreteRecalculado &f : fretes) {
        // Stored as currency values: four decimals.
        const qint64 n = c.exec(QStringLiteral("Update CONHECIMENTO Set FretePercentual=:P0, FreteTotal=:P1 "
                                               "where FilialLancamento=:P2 and Controle=:P3"),
                                {p("P0", cv::text::roundHalfEven(f.percentual, 4)), p("P1", cv::text::roundHalfEven(f.total, 4)),
                                 p("P2", filial), p("P3", f.controle)});
        // Exactly one row must match. Throwing here leaves the function before the commit below,
        // which is what holds back the updates already made for earlier bills.
        if (n != 1)
            throw cv::db::DbError(QStringLiteral("not-found"),
                                  QStringLiteral("Conhecimento %1/%2 não encontrado; nada foi gravado").arg(filial, f.controle));
    }
    tx.commit();
}

namespace {

// A menu row of the commercial module under its own fixed number, like every module's rows.
void menu(cv::db::Connection &c, const char *id, const char *parent, const QString &descricao, const char *conta, const char *form)
{
    // Values pair with columns by position, so both lists must change together. The description
    // fills DescricaoDoMenu and Comentario alike, and ContaReduzida is left empty.
    cv::db::insertIfMissing(c, QStringLiteral("Menu"), {QStringLiteral("Id")},
                            {QStringLiteral("Id"), QStringLiteral("Parent"), QStringLiteral("NomeDoModulo"), QStringLiteral("DescricaoDoMenu"),
                             QStringLiteral("Comentario"), QStringLiteral("Conta"), QStringLiteral("ContaReduzida"), QStringLiteral("Form")},
                            {QString::fromLatin1(id), QString::fromLatin1(parent), QStringLiteral("Comercial"), descricao, descricao,
                             QString::fromLatin1(conta), QString(), QString::fromLatin1(form)});
}

// The demo's freight tables come with the freight-table registers and its ICMS rates with the
// tax registers; the quotation adds a quotation contact and the branch's sender account.
void semeiaDemo(cv::db::Connection &c)
{
    // On a client whose other contacts the client registers' demo leaves alone.
    cv::db::insertIfMissing(c, QStringLiteral("CLIENTECONTATO"), {QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato")},
                  {QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato"), QStringLiteral("Nome")},
                  {QStringLiteral("33.445.566/0001-86"), QStringLiteral("E-MAIL COTAÇÃO"), QStringLiteral("comercial@tecidoscampinas.com.br"),
                   QStringLiteral("RITA MOURA")});
    // No password: the demo account only shows where the quotations would go from.
    cv::db::insertIfMissing(c, QStringLiteral("TipoDeInformacao"), {QStringLiteral("Filial"), QStringLiteral("TipoDeInformacao")},
                  {QStringLiteral("Filial"), QStringLiteral("TipoDeInformacao"), QStringLiteral("EmailDeEnvio"), QStringLiteral("Nome"),
                   QStringLiteral("ServidorSmtp"), QStringLiteral("Usuario"), QStringLiteral("Assunto"), QStringLiteral("Porta")},
                  {QStringLiteral("01"), QStringLiteral("COTACAO"), QStringLiteral("comercial@demonstracao.com.br"),
                   QStringLiteral("COMERCIAL DEMONSTRACAO"), QStringLiteral("localhost"), QStringLiteral("comercial"),
                   QStringLiteral("Cotação de Frete"), 25});
}

} // namespace

void semeiaCotacao(cv::db::Connection &c)
{
    cv::db::Transaction tx(c);
    // The group row comes first: it opens no form, and the next two rows hang from it through
    // parent 0560 and extend its conta 040. Their form names are the ones registraServidorCotacao
    // asks for as menu rights, so a rename has to reach both places.
    menu(c, "0560", "0000", QStringLiteral("Cotações de Frete"), "040", "");
    menu(c, "0561", "0560", QStringLiteral("Cotação de Frete"), "040.001", "Form_CotacaoDeFrete");
    menu(c, "0562", "0560", QStringLiteral("Recalcular Frete"), "040.002", "Form_RecalcularFrete");
    // Runs inside the same transaction as the menu rows, so both are committed together.
    if (cv::db::isDemoDatabase(c))
        semeiaDemo(c);
    tx.commit();
}

} // namespace cv::freight::server

namespace {

using namespace cv;
using namespace cv::freight::server;

// No arguments; closes the quotations bills of lading already took (see baixaCotacoes).
QVariant baixarCotacao(appserver::CallContext &ctx, appserver::CallArgs &)
{
    // The user and the time written to the history come from the session and the server's clock;
    // the caller supplies neither.
    return baixaCotacoes(ctx.db(), ctx.session().user().login, ctx.clock().now());
}

// (Filial, lines "Controle;Percentual;Total"): the new percentage and total of each bill, all
// written or none. Returns the number of bills written.
QVariant gravarRecalculoDeFrete(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    const QString filial = args.text(0).trimmed();
    if (filial.isEmpty())
        throw db::DbError(QStringLiteral("input"), QStringLiteral("Filial não informada"));
    // The whole text is parsed before the first write, so an unreadable line is refused before any
    // transaction is opened.
    const QList<FreteRecalculado> fretes = leFretesRecalculados(args.text(1));
    gravaFretesRecalculados(ctx.db(), filial, fretes);
    // The list size equals the bills written, because gravaFretesRecalculados throws unless every
    // entry updated exactly one row.
    return int(fretes.size());
}

// The methods are registered in any case; the provider and the seeding need a database and are
// skipped without one.
void registraServidorCotacao(appserver::Server &server, appserver::DbService *database)
{
    const QString licenca = QLatin1String(remote::identity::Licenca.progId);
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    using appserver::MethodRight;
    // The two methods live under different identities: closing quotations under Licenca, where the
    // quotation provider is also registered, and the recalculation under Operacional. A client has
    // to call each through its own.
    server.methods().add(licenca, QStringLiteral("BaixarCotacao"), MethodRight::menu({QStringLiteral("Form_CotacaoDeFrete")}), baixarCotacao);
    server.methods().add(operacional, QStringLiteral("GravarRecalculoDeFrete"), MethodRight::menu({QStringLiteral("Form_RecalcularFrete")}),
                         gravarRecalculoDeFrete);
    if (!database)
        return;
    registraProviderDeCotacao(database->providers(licenca));
    auto c = database->database().acquire();
    semeiaCotacao(*c);
}

} // namespace

// Passes the registration function to the server's module mechanism. The function sits in an
// unnamed namespace, so this line must stay in the same source file.
CV_SERVER_MODULE(freight_cotacao, registraServidorCotacao)
