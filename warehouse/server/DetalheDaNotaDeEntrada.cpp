// The server part of the entry-invoice detail: the bill of lading that carries the invoice with
// its nested lists (DataSetProvider_Ctrc, set by ConsultaCtrcNovo on the licence identity) and
// the release and withdrawal of the invoice's goods for delivery on the logistics identity.

#include "warehouse/server/NotasDeEntrada.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "billoflading/Consultas.h"
#include "billoflading/ConsultasDosDetalhes.h"
#include "invoices/Consultas.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/remote/ServerIdentities.h"
#include "warehouse/Consultas.h"
#include "warehouse/server/ComumDoServidor.h"

#include <optional>

namespace cv::warehouse::server {

using namespace detail;

namespace {

// Ties a list to its bill of lading: the bill's FilialLancamento and Controle feed the two
// parameters of the same names, so any statement given here has to use both.
db::DetailDef detalheDoCtrc(const char *campo, const char *sqlTexto)
{
    return detalhe(campo, sqlTexto, {{"FilialLancamento", "FilialLancamento"}, {"Controle", "Controle"}});
}

// Describes the bill and the lists under it, without a statement for the bill itself:
// ConsultaCtrcNovo sets that one per call, after its access checks. The lists are built as local
// values and copied into def.details, so each must have its own nested lists before that
// assignment.
db::ProviderDef providerDoCtrc()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderCtrc);
    def.readOnly = true;
    db::DetailDef ocorrencias = detalheDoCtrc("SQLDataSet_CtrcOcorrencia", billoflading::consulta::OcorrenciasDoCtrc);
    // The history hangs on the occurrence and not on the bill, so the occurrence statement has to
    // return Filial and Lancamento for it.
    ocorrencias.details << detalhe("SQLDataSet_CtrcOcorrenciaHst", billoflading::consulta::HistoricoDaOcorrencia,
                                   {{"Filial", "Filial"}, {"Lancamento", "Lancamento"}});
    // Bill and delivery list together form this link. With the bill's two columns alone, an
    // occurrence of one delivery list would show under every list the bill was on. The rows of the
    // list above must therefore carry Filial, Serie and RelacaoDeEntrega as well.
    db::DetailDef ocorrenciasDaLista = detalhe("SQLDataSet_CtrcRelacaoOcorrencia", sql::OcorrenciasDaRelacaoDoCtrc,
                                               {{"FilialLancamento", "FilialLancamento"}, {"Controle", "Controle"}, {"Filial", "Filial"},
                                                {"Serie", "Serie"}, {"RelacaoDeEntrega", "RelacaoDeEntrega"}});
    ocorrenciasDaLista.details << detalhe("SQLDataSet_CtrcRelacaoOcorrenciaHst", billoflading::consulta::HistoricoDaOcorrencia,
                                          {{"Filial", "Filial"}, {"Lancamento", "Lancamento"}});
    // Here the nesting is deepest: bill, delivery list, occurrence on that list, history of the
    // occurrence.
    db::DetailDef listas = detalheDoCtrc("SQLDataSet_CtrcRelacao", sql::RelacoesDoCtrc);
    listas.details << ocorrenciasDaLista;
    // The local definitions are copied at this point; a nested list added to ocorrencias or listas
    // afterwards would not reach the provider.
    def.details = {
        detalheDoCtrc("SQLDataSet_CtrcObs", billoflading::consulta::ObservacoesDoCtrc),
        detalheDoCtrc("SQLDataSet_CtrcNf", sql::NotasDoCtrcNaEntrada),
        detalheDoCtrc("SQLDataSet_CtrcViagem", sql::ViagensDoCtrc),
        ocorrencias,
        listas,
        detalheDoCtrc("SQLDataSet_CtrcHistorico", billoflading::consulta::HistoricoDoCtrc),
        // the tariff line the bill was priced with, as the by-number detail reads it
        detalhe("SQLDataSet_CtrcTabela", billoflading::consulta::TabelaPraticada,
                {{"Tabela", "Tabela"}, {"Vigencia", "Vigencia"}, {"Rota", "Rota"}, {"Tarifa", "Tarifa"}}),
    };
    return def;
}

// The trimmed key of an invoice already found in the session's branch, with its bill as branch
// first and Controle second. An invoice linked to no bill has no value there, and callers must
// test for that before using it.
struct NotaEConhecimento {
    QString filial, controle;
    std::optional<std::pair<QString, QString>> conhecimento;
};

// The invoice must be the session's branch's; its bill is the link's, never the screen's.
NotaEConhecimento notaDaSessao(db::Connection &c, const QString &filial, const QString &controle)
{
    // Keys are trimmed once here and handed back trimmed, so the callers' statements compare the
    // same text this lookup did.
    const data::Params chave{texto("FilialLancamento", filial.trimmed()), texto("Controle", controle.trimmed())};
    if (!existe(c, sql::NotaDeEntradaDaSessao, chave))
        throw data::RemoteError(QStringLiteral("not-found"), QStringLiteral("Nota fiscal de entrada %1 não encontrada nesta filial").arg(controle.trimmed()));
    NotaEConhecimento n{filial.trimmed(), controle.trimmed(), std::nullopt};
    // The first linked row is taken; no row leaves conhecimento empty, which is not an error.
    const auto link = c.query(q(sql::CtrcDaNotaDeEntrada), chave);
    if (!link.rows.isEmpty())
        n.conhecimento = std::make_pair(link.rows.first().value(0).toString().trimmed(), link.rows.first().value(1).toString().trimmed());
    return n;
}

// Takes the bill's own branch and Controle, which may be another branch than the invoice's. The
// number of rows changed is not looked at, so a bill the statement does not match passes silently.
void situacaoDoCtrc(db::Connection &c, const std::pair<QString, QString> &cnh, const char *situacao)
{
    c.exec(q(sql::SituacaoDoCtrcAEmbarcarGrava),
           {texto("Situacao", QLatin1String(situacao)), texto("FilialLancamento", cnh.first), texto("Controle", cnh.second)});
}

} // namespace

// Frees an invoice's goods for delivery: off its loads, invoice to LIBERADO, then, if a bill
// carries it, the bill to AGUARDANDO ENTREGA with its delivery data cleared and a line in its
// history. It neither opens nor commits a transaction, so the caller must have one that covers all
// the steps.
void DisponibilizaParaEntrega(db::Connection &c, const QString &filial, const QString &controle, const QString &usuario,
                              const QDateTime &agora)
{
    // This throws when the invoice is not in the branch, so it has to stay ahead of the first
    // write.
    const NotaEConhecimento n = notaDaSessao(c, filial, controle);
    const data::Params chave{texto("FilialLancamento", n.filial), texto("Controle", n.controle)};
    // The invoice is taken off every load the query returns. A load is named by its own branch and
    // number, while Filial and Controle name the invoice, so the two branches must not be swapped.
    // The loop keeps the returned packet alive until it ends.
    for (const auto &carga : c.query(q(sql::CargaDaNotaDeEntrada), chave).rows)
        c.exec(q(sql::TiraNotaDaCarga), {texto("FilialLancamento", carga.value(0).toString()), texto("NumeroDaCarga", carga.value(1).toString()),
                                         texto("Filial", n.filial), texto("Controle", n.controle)});
    c.exec(q(sql::SituacaoTransporteDaNota), chave + data::Params{texto("Situacao", QStringLiteral("LIBERADO"))});
    // An invoice without a bill is finished here: its loads and its own state have changed, and
    // there is no bill to move or history to write.
    if (!n.conhecimento)
        return;
    situacaoDoCtrc(c, *n.conhecimento, "AGUARDANDO ENTREGA");
    c.exec(q(sql::LimpaEntregaDoCtrc), {texto("FilialLancamento", n.conhecimento->first), texto("Controle", n.conhecimento->second)});
    // The history line belongs to the bill's key but also receives the invoice's branch, the user
    // and the same moment the caller passed in.
    invoices::server::RegistraHistoricoDoConhecimento(c, n.conhecimento->first, n.conhecimento->second, n.filial, usuario,
                                                      QStringLiteral("Disponibilizado para entrega pela nota fiscal de entrada %1").arg(n.controle),
                                                      agora);
}

// Sets both the invoice and its bill to BAIXADO and notes it in the bill's history. It is not a
// mirror of the release: the loads the invoice was taken off are not given back, nor is the
// delivery data that was cleared.
void IndisponibilizaEntrega(db::Connection &c, const QString &filial, const QString &controle, const QString &usuario,
                            const QDateTime &agora)
{
    const NotaEConhecimento n = notaDaSessao(c, filial, controle);
    c.exec(q(sql::SituacaoTransporteDaNota),
           {texto("FilialLancamento", n.filial), texto("Controle", n.controle), texto("Situacao", QStringLiteral("BAIXADO"))});
    if (!n.conhecimento)
        return;
    situacaoDoCtrc(c, *n.conhecimento, "BAIXADO");
    invoices::server::RegistraHistoricoDoConhecimento(c, n.conhecimento->first, n.conhecimento->second, n.filial, usuario,
                                                      QStringLiteral("Entrega indisponibilizada pela nota fiscal de entrada %1").arg(n.controle),
                                                      agora);
}

// Adds the demo's link between invoice 9502 and bill 9006 of branch 01. Both ends must already be
// stored, so the seeding of those rows has to run earlier; when one is missing, nothing is written
// and a later start can still add the link.
void semeiaDetalheDaNotaDaDemo(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    // the waiting demo invoice rides on the delivery demo's bill with its occurrences, so the
    // detail shows a bill on a fresh demo
    if (!existe(c, "Select Controle From CONHECIMENTO Where FilialLancamento = '01' and Controle = '000000009006'", {})
        || !existe(c, sql::NotaDeEntradaDaSessao, {texto("FilialLancamento", QStringLiteral("01")), texto("Controle", QStringLiteral("000000009502"))}))
        return;
    // The list of key columns and the list of written columns are the same because the link row is
    // nothing but its key; a second start finds it and adds nothing.
    db::insertIfMissing(c, QStringLiteral("NotaFiscalEntradaConhecimento"),
                        {QStringLiteral("NfeFilialLancamento"), QStringLiteral("NfeControle"), QStringLiteral("CnhFilialLancamento"),
                         QStringLiteral("CnhControle")},
                        {QStringLiteral("NfeFilialLancamento"), QStringLiteral("NfeControle"), QStringLiteral("CnhFilialLancamento"),
                         QStringLiteral("CnhControle")},
                        {QStringLiteral("01"), QStringLiteral("000000009502"), QStringLiteral("01"), QStringLiteral("000000009006")});
}

// Without a database the provider and the demo link are left out, yet the three methods are still
// registered. The bill is served on the licence identity, the release and withdrawal on the
// logistics one.
void registraDetalheDaNotaDeEntrada(appserver::Server &server, appserver::DbService *database)
{
    const QString licenca = QLatin1String(remote::identity::Licenca.progId);
    if (database) {
        database->providers(licenca).add(providerDoCtrc());
        auto c = database->database().acquire();
        // Start-up has no call context to hold a transaction, so the seeding opens its own and
        // commits it here.
        db::Transaction tx(*c);
        semeiaDetalheDaNotaDaDemo(*c);
        tx.commit();
    }
    auto &m = server.methods();
    using appserver::MethodRight;
    const MethodRight daTela = MethodRight::menu({QString::fromLatin1(FormConsultaNFEntrada)});
    // The service centre reads the bill of its delivery area through the same method and
    // provider.
    const QString central = QStringLiteral("Form_CentralDeAtendimento");
    // Inside this function the name detalheDoCtrc is this right and hides the helper that builds
    // lists. It lets in a user of either form; which bills that user may read is decided in the
    // method itself.
    const MethodRight detalheDoCtrc = MethodRight::menu({QString::fromLatin1(FormConsultaNFEntrada), central});
    // (FilialLancamento, Controle, "", "", "", "NCC"): the one form the detail asks; others are
    // refused rather than guessed.
    m.add(licenca, QStringLiteral("ConsultaCtrcNovo"), detalheDoCtrc, [central](appserver::CallContext &ctx, appserver::CallArgs &a) {
        // The form is compared trimmed and in upper case, so "ncc " passes too.
        if (a.text(5).trimmed().toUpper() != u"NCC")
            throw data::RemoteError(QStringLiteral("refused"), QStringLiteral("Forma de consulta do conhecimento não aceita: %1").arg(a.text(5).trimmed()));
        // This key comes from the screen and proves nothing about access, so it may reach setQuery
        // only after one of the two tests below has accepted it.
        const data::Params chave{texto("FilialLancamento", a.text(0).trimmed()), texto("Controle", a.text(1).trimmed())};
        const appserver::UserIdentity u = ctx.session().user();
        // the entry-invoice detail reads the bill an entry invoice of the session's branch rides
        // on; the service centre a bill its delivery search served this session, which holds the
        // search's own branch rule
        const bool daNota = existe(ctx.db(), "Select NfeControle From NotaFiscalEntradaConhecimento where CnhFilialLancamento = :FilialLancamento and "
                                             "CnhControle = :Controle and NfeFilialLancamento = :Filial",
                                   chave + data::Params{texto("Filial", filialDaSessao(ctx))});
        bool daCentral = false;
        // The method's right admits users of either form, so the service centre's own right is
        // asked again before its search can open a bill. Without this, a user holding just the
        // invoice form could come in by the second way.
        if (!daNota && appserver::hasMenuRight(ctx.db(), u.login, u.level, {central})) {
            // The search is the one kept in the session's ticket, never one sent with this call.
            // When none was kept the statement is empty and the bill is refused.
            const auto [pesquisa, valores] =
                db::statementFromValue(ctx.session().ticket()->kept(QStringLiteral("CentralDeAtendimento.PesquisaDeEntregas")));
            // The kept search runs again as a subquery, filtered to the one bill, so it must
            // return FilialLancamento and Controle. The added parameters have a Ctrc prefix so
            // they do not clash with a parameter the search already carries. A null result means
            // the bill is not among its rows.
            daCentral = !pesquisa.isEmpty()
                        && !ctx.db()
                                .scalar(QStringLiteral("Select X.Controle from (%1) X where X.FilialLancamento = :CtrcFilialLancamento and "
                                                       "X.Controle = :CtrcControle")
                                            .arg(pesquisa),
                                        valores + data::Params{texto("CtrcFilialLancamento", a.text(0).trimmed()),
                                                               texto("CtrcControle", a.text(1).trimmed())})
                                .isNull();
        }
        if (!daNota && !daCentral)
            throw data::RemoteError(QStringLiteral("denied"),
                                    QStringLiteral("O conhecimento %1 não está ligado a uma nota fiscal de entrada desta filial").arg(a.text(1).trimmed()));
        // The four pieces are joined in order into one statement, and chave binds the bill just
        // accepted. The nested lists of providerDoCtrc then take their keys from the row it gives.
        ctx.providers().setQuery(QLatin1String(ProviderCtrc),
                                 QString::fromUtf8(sql::DetalheDoCtrcAntes) + QString::fromUtf8(billoflading::consulta::CtrcVantorel)
                                     + QString::fromUtf8(billoflading::consulta::PorChave) + QString::fromUtf8(sql::DetalheDoCtrcDepois),
                                 chave);
        // The answer itself is empty; the bill is read through the provider whose query was just
        // set.
        return QVariant();
    });
    // The branch and the user are the session's; the screen's FilialLancamento is not trusted.
    m.add(kLogistica, QStringLiteral("DisponibilizaParaEntrega"), daTela, [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        // Argument 1 is the Controle. A refusal leaves as an exception, so true is returned only
        // when every step has run.
        DisponibilizaParaEntrega(ctx.db(), filialDaSessao(ctx), a.text(1), ctx.session().user().login, ctx.clock().now());
        return QVariant(true);
    });
    m.add(kLogistica, QStringLiteral("IndisponibilizaEntrega"), daTela, [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        IndisponibilizaEntrega(ctx.db(), filialDaSessao(ctx), a.text(1), ctx.session().user().login, ctx.clock().now());
        return QVariant(true);
    });
}

} // namespace cv::warehouse::server
