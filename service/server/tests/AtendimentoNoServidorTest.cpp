// Customer service's server part through the wire, on each engine: the complaint types' codes
// and the system's type, the complaint's numbers, lines and states (an information request
// concluded at its opening, the conclusion and the cancellation only by their methods, a stale
// copy never reopening a concluded complaint), and the damage process with its payable: one
// process per bill, the bill's own invoices, the total kept by the server, the payable created,
// deleted while unpaid and followed when paid.
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/tests/ListaDoTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "service/Consultas.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::P;
using data::ClientDataSet;
namespace sql = cv::service::consultas;

namespace {

// Drives the server as a screen would, with data sets and remote calls, and then reads the tables
// over a direct connection to see what was really stored. The tests build on the demo rows: one
// complaint about pickup 9201 and one damage process for bill 9101, each holding number 1 of its
// counter. Atendimento owns the server and the complaint helpers, and Avarias adds those for
// damages. Edits stay in the client's copy until applyUpdates, or recusado where a refusal is
// expected. The clock stands at this instant, so stamps can be compared exactly.
const QDateTime kAgora(QDate(2026, 12, 18), QTime(10, 30));
QString s(const char *t) { return QString::fromUtf8(t); }

// A delta the server refuses: a refusal of the whole delta raises, a row's comes back counted.
bool recusado(ClientDataSet &ds)
{
    bool recusa = false;
    try {
        // The argument 0 tolerates no error, and the result is the number of rows refused.
        recusa = ds.applyUpdates(0) > 0;
    } catch (const std::exception &) {
        recusa = true;
    }
    // Drops the refused change from the copy. Without this the same data set would send it again
    // with the next case, and that case would be refused for the wrong reason.
    ds.cancelUpdates();
    return recusa;
}

// Columns joined from other tables are shown, never entered.
void naoExigeJuntados(ClientDataSet &ds, const char *tabela)
{
    // Relaxes each field whose origin is not the given table. A field with no origin at all counts
    // as joined.
    for (int i = 0; i < ds.fieldCount(); ++i)
        if (ds.field(i)->def().originTable.compare(QLatin1String(tabela), Qt::CaseInsensitive) != 0)
            ds.field(i)->setRequired(false);
}

class Atendimento : public ::testing::Test {
public:
    // The fixture is started from the options in banco, and the connection is taken from the
    // fixture, so the steps cannot change places.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgora);
        c = f->connection();
    }
    // The connection is given back before the server it came from is shut down.
    void TearDown() override
    {
        c = {};
        f.reset();
    }
    // A null or a missing row reads as an empty text. Trimming lets columns padded with blanks
    // compare equal to the plain values in the tests.
    QString v(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toString().trimmed(); }
    // A null or a missing row reads as 0.
    int n(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toInt(); }

    // The complaint dataset opened by one of its statements, keys left to the server.
    std::unique_ptr<ClientDataSet> reclamacoes(const char *statement, std::initializer_list<std::pair<const char *, QVariant>> params)
    {
        // Provider, statement and parameters must be set before open. The required flags can be
        // relaxed only afterwards, when the fields exist; left as they are, an empty key would
        // stop the post in the client and the server would have nothing to number.
        auto ds = std::make_unique<ClientDataSet>();
        ds->setRemoteServer(&f->broker(remote::identity::Licenca));
        ds->setProviderName(QLatin1String(sql::ProviderReclamacao));
        ds->setCommandText(QLatin1String(statement));
        for (const auto &[k, x] : params)
            ds->setParam(QLatin1String(k), x);
        ds->open();
        naoExigeJuntados(*ds, "CLIENTERECLAMACAO");
        for (const char *k : {"FilialLancamento", "Controle"})
            ds->fieldByName(QLatin1String(k))->setRequired(false);
        // The lines hang in two nested sets, one for the complaint's text and one for the
        // solution's, and the server fills the keys in both.
        for (const char *nivel : {"SQLDataSet_ReclamacaoLinhaR", "SQLDataSet_ReclamacaoLinhaS"})
            for (const char *k : {"FilialLancamento", "Controle", "Sequencia"})
                ds->fieldByName(QLatin1String(nivel))->nestedDataSet()->fieldByName(QLatin1String(k))->setRequired(false);
        return ds;
    }
    // A new entry about the demo pickup 9201 (or nothing), as the screen sends it.
    void novaReclamacao(ClientDataSet &ds, const char *informacao, const char *tipo = "COLETA", const char *documento = "00009201")
    {
        ds.append();
        ds.fieldByName("Cnpj")->setValue("61.234.567/0001-17");
        ds.fieldByName("Tipo")->setValue(tipo);
        ds.fieldByName("FilialDestinoDaReclamacao")->setValue("01");
        ds.fieldByName("InfomacaoOuReclamacao")->setValue(informacao);
        // Only branch and document are sent. ControleCtrcOuColeta stays empty, and the server
        // finds it from the document: 00009201 leads to 000000009201.
        ds.fieldByName("FilialLancamentoCtrcOuColeta")->setValue("01");
        ds.fieldByName("Documento")->setValue(documento);
        ds.fieldByName("Situacao")->setValue("AGUARDANDO SOLUCAO");
        ds.fieldByName("CodigoDaReclamacao")->setValue("001");
        ds.fieldByName("Procede")->setValue("SIM");
        // Stores the entry in the client's copy only; a test may still edit it or add lines before
        // applying.
        ds.post();
    }
    // Adds a line to the current complaint. nivel chooses the nested set and kind fills
    // ReclamacaoSolucao, so the two must agree. Every line is sent with the same Sequencia, which
    // shows that the final numbers are the server's.
    void linha(ClientDataSet &ds, const char *nivel, const char *kind, const char *texto)
    {
        ClientDataSet *l = ds.fieldByName(QLatin1String(nivel))->nestedDataSet();
        l->append();
        l->fieldByName("ReclamacaoSolucao")->setValue(kind);
        l->fieldByName("Sequencia")->setValue("417");   // the tick counter's three digits
        l->fieldByName("Linha")->setValue(texto);
        l->post();
    }
    // Calls a method over the socket of the given identity, so arguments and result pass through
    // the wire. An error on the server surfaces here as an exception, which
    // aFailureAfterThePayableLeavesNothing relies on.
    QVariant chama(const remote::ServerIdentity &id, const char *metodo, QList<QVariant> args)
    {
        QList<remote::Arg> a;
        for (const QVariant &x : args)
            a << remote::Arg(x);
        return f->socket(id).appServer().call(QLatin1String(metodo), a);
    }
    // Max works on this text column because the numbers are padded to one width. It looks at
    // branch 01 alone.
    QString ultimaReclamacao() { return v(s("Select Max(Controle) from CLIENTERECLAMACAO where FilialLancamento='01'")); }

    // Members are destroyed from the last to the first: connection, then server, then database.
    // Keep this order, since each depends on the one above it.
    test::BancoDoTeste banco{"cvsac_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

// Follows the types from creation to search. The table ends with three: the system's 000, the
// demo's 001 and the new 002.
TEST_F(Atendimento, tiposTakeServerCodesAndTheSystemTypeStays)
{
    ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Licenca));
    ds.setProviderName(QLatin1String(sql::ProviderTipoReclamacao));
    ds.setCommandText(QLatin1String(sql::Tipos));
    ds.open();
    ds.fieldByName("CodigoDaReclamacao")->setRequired(false);
    ds.append();
    ds.fieldByName("CodigoDaReclamacao")->setValue("000");   // a tick count that came out "000"
    ds.fieldByName("DescricaoReclamacao")->setValue("100% AVARIADO");
    ds.fieldByName("ColetaOuCtrc")->setValue("CTRC");
    ds.post();
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // The 000 sent was replaced by the next number of the counter, which the demo seed had left at
    // 1.
    EXPECT_EQ(v(s("Select CodigoDaReclamacao from CLIENTETIPODERECLAMACAO where DescricaoReclamacao='100% AVARIADO'")), "002");
    // The new type did not overwrite the system's own 000.
    EXPECT_EQ(v(s("Select DescricaoReclamacao from CLIENTETIPODERECLAMACAO where CodigoDaReclamacao='000'")), "OUTROS");

    // "000" is neither renamed nor deleted, and a type names its documents
    ds.close();
    // Read again so the copy holds the stored codes; otherwise locating 000 could hit the row just
    // typed with that code.
    ds.open();
    ds.fieldByName("CodigoDaReclamacao")->setRequired(false);
    ASSERT_TRUE(ds.locate("CodigoDaReclamacao", "000"));
    ds.edit();
    ds.fieldByName("DescricaoReclamacao")->setValue("OUTRA COISA");
    ds.post();
    EXPECT_TRUE(recusado(ds));
    // The refused edit was cancelled, so the row is found again in its stored state before the
    // deletion is tried.
    ASSERT_TRUE(ds.locate("CodigoDaReclamacao", "000"));
    ds.remove();
    EXPECT_TRUE(recusado(ds));
    ds.append();
    ds.fieldByName("DescricaoReclamacao")->setValue("SEM DOCUMENTO");
    // OUTROS is not accepted as the document kind of a type, unlike CTRC above.
    ds.fieldByName("ColetaOuCtrc")->setValue("OUTROS");
    ds.post();
    EXPECT_TRUE(recusado(ds));
    EXPECT_EQ(v(s("Select DescricaoReclamacao from CLIENTETIPODERECLAMACAO where CodigoDaReclamacao='000'")), "OUTROS");
    EXPECT_EQ(n(s("Select Count(*) from CLIENTETIPODERECLAMACAO")), 3);

    // the typed text is a literal prefix: "%" matches only itself
    ds.close();
    ds.setCommandText(QLatin1String(sql::TiposPorDescricao));
    // After C++ escaping the text is 100\%%: an escaped percent sign, then the wildcard. It finds
    // descriptions that begin with 100%, here 100% AVARIADO.
    ds.setParam("P0", s("100\\%%"));
    ds.open();
    EXPECT_EQ(ds.recordCount(), 1);
    ds.close();
    // Looks for the prefix 1%. If the first percent sign acted as a wildcard, 100% AVARIADO would
    // match and the result would not be empty.
    ds.setParam("P0", s("1\\%%"));
    ds.open();
    EXPECT_TRUE(ds.isEmpty());
}

// One delta carries a complaint with three lines, and the checks read back what the server put in
// place of the numbers sent.
TEST_F(Atendimento, complaintsAreNumberedWithLinesPerKindAndTheDocumentKey)
{
    auto ds = reclamacoes(sql::ReclamacaoNenhuma, {});
    novaReclamacao(*ds, "RECLAMACAO");
    linha(*ds, "SQLDataSet_ReclamacaoLinhaR", "RECLAMACAO", "A COLETA NAO VEIO");
    linha(*ds, "SQLDataSet_ReclamacaoLinhaR", "RECLAMACAO", "DUAS VEZES");
    linha(*ds, "SQLDataSet_ReclamacaoLinhaS", "SOLUCAO", "REAGENDADA");
    ASSERT_EQ(ds->applyUpdates(0), 0);
    const QString controle = ultimaReclamacao();
    EXPECT_EQ(controle, "000000000002");   // the demo's complaint holds the first
    const data::Params k{P(s("C"), controle)};
    EXPECT_EQ(v(s("Select ControleCtrcOuColeta from CLIENTERECLAMACAO where Controle=:C"), k), "000000009201");
    EXPECT_EQ(v(s("Select Situacao from CLIENTERECLAMACAO where Controle=:C"), k), "AGUARDANDO SOLUCAO");
    // Lines count separately within each kind: the two of the complaint become 001 and 002, and
    // the one of the solution starts again at 001, although all three came with 417.
    EXPECT_EQ(v(s("Select Max(Sequencia) from CLIENTERECLAMACAOLINHA where Controle=:C and ReclamacaoSolucao='RECLAMACAO'"), k), "002");
    EXPECT_EQ(v(s("Select Min(Sequencia) from CLIENTERECLAMACAOLINHA where Controle=:C and ReclamacaoSolucao='RECLAMACAO'"), k), "001");
    EXPECT_EQ(v(s("Select Sequencia from CLIENTERECLAMACAOLINHA where Controle=:C and ReclamacaoSolucao='SOLUCAO'"), k), "001");

    // the search by document finds it, its lines in order
    auto porDoc = reclamacoes(sql::ReclamacoesDoDocumento, {{"P0", "01"}, {"P1", "00009201"}, {"P2", "COLETA"}});
    // The demo's complaint and the new one share the document.
    EXPECT_EQ(porDoc->recordCount(), 2);
    ASSERT_TRUE(porDoc->locate("Controle", controle));
    // The nested set shows the lines of the current record, so the locate above must come first.
    ClientDataSet *r = porDoc->fieldByName("SQLDataSet_ReclamacaoLinhaR")->nestedDataSet();
    ASSERT_EQ(r->recordCount(), 2);
    r->first();
    EXPECT_EQ(r->fieldByName("Linha")->asString().trimmed(), "A COLETA NAO VEIO");
}

// An information request needs no later answer, so the server closes it in the same write that
// records it, whatever state the screen sent.
TEST_F(Atendimento, informationRequestIsConcludedAtItsOpening)
{
    auto ds = reclamacoes(sql::ReclamacaoNenhuma, {});
    novaReclamacao(*ds, "INFORMACAO");
    ASSERT_EQ(ds->applyUpdates(0), 0);
    const data::Params k{P(s("C"), ultimaReclamacao())};
    EXPECT_EQ(v(s("Select Situacao from CLIENTERECLAMACAO where Controle=:C"), k), "SOLUCIONADA");
    // The document 00009201 was sent but is not kept for an information request. COALESCE accepts
    // either a null or an empty text.
    EXPECT_EQ(v(s("Select COALESCE(Documento,'') from CLIENTERECLAMACAO where Controle=:C"), k), "");
    EXPECT_EQ(v(s("Select ResponsavelConclusao from CLIENTERECLAMACAO where Controle=:C"), k), "MASTER");
    // Opening and conclusion carry the same instant, because the fixture's clock stands still.
    EXPECT_EQ(c->scalar(s("Select DataHoraDaConclusao from CLIENTERECLAMACAO where Controle=:C"), k).toDateTime(), kAgora);
    EXPECT_EQ(c->scalar(s("Select DataHora from CLIENTERECLAMACAO where Controle=:C"), k).toDateTime(), kAgora);
}

// The data set is opened first on purpose: it keeps the complaint as it was before the conclusion
// and serves as the stale copy later on.
TEST_F(Atendimento, conclusionOnceAndNeverUndoneByAStaleCopy)
{
    auto ds = reclamacoes(sql::ReclamacoesAguardando, {{"P0", "01"}, {"P1", "AGUARDANDO SOLUCAO"}});
    ASSERT_EQ(ds->recordCount(), 1);   // the demo's complaint about pickup 9201
    const QString controle = ds->fieldByName("Controle")->asString().trimmed();
    // The login OUTRO is sent in both calls, yet the stamp read below is MASTER, the session's
    // user. The second call answers false and leaves the first stamp in place.
    EXPECT_TRUE(chama(remote::identity::Licenca, sql::MetodoConcluir, {s("01"), controle, s("OUTRO")}).toBool());
    EXPECT_FALSE(chama(remote::identity::Licenca, sql::MetodoConcluir, {s("01"), controle, s("OUTRO")}).toBool());
    const data::Params k{P(s("C"), controle)};
    EXPECT_EQ(v(s("Select ResponsavelConclusao from CLIENTERECLAMACAO where Controle=:C"), k), "MASTER");
    EXPECT_EQ(c->scalar(s("Select DataHoraDaConclusao from CLIENTERECLAMACAO where Controle=:C"), k).toDateTime(), kAgora);

    // the copy read before the conclusion, saved with its old state: the conclusion stays
    ds->edit();
    // Only the contact is edited, and still the delta is refused, because the stored complaint has
    // ended.
    ds->fieldByName("Contato")->setValue("JOAO");
    ds->post();
    EXPECT_TRUE(recusado(*ds));
    EXPECT_EQ(v(s("Select Situacao from CLIENTERECLAMACAO where Controle=:C"), k), "SOLUCIONADA");
    // nor may any delta set the state itself, or delete an ended complaint
    auto atual = reclamacoes(sql::ReclamacaoPorNumero, {{"P0", controle}});
    atual->edit();
    atual->fieldByName("Situacao")->setValue("AGUARDANDO SOLUCAO");
    atual->post();
    EXPECT_TRUE(recusado(*atual));
    atual->remove();
    EXPECT_TRUE(recusado(*atual));
    EXPECT_EQ(v(s("Select Situacao from CLIENTERECLAMACAO where Controle=:C"), k), "SOLUCIONADA");
}

// Covers two limits on ending a complaint: the branch that may do it, and the way it may be done.
TEST_F(Atendimento, endingIsForTheDestinationBranchAndADeltaCannotConclude)
{
    auto ds = reclamacoes(sql::ReclamacaoNenhuma, {});
    // A complaint tied to no document. The helper sends type 001, but the stored type turns out to
    // be the system's 000.
    novaReclamacao(*ds, "RECLAMACAO", "OUTROS", "");
    ds->edit();
    // Changed before the first apply, so the server receives one new complaint already addressed
    // to branch 02.
    ds->fieldByName("FilialDestinoDaReclamacao")->setValue("02");
    ds->post();
    ASSERT_EQ(ds->applyUpdates(0), 0);
    const QString outra = ultimaReclamacao();
    EXPECT_EQ(v(s("Select CodigoDaReclamacao from CLIENTERECLAMACAO where Controle=:C"), {P(s("C"), outra)}), "000");
    // Branch 01 recorded this complaint, but it is addressed to 02. The session belongs to 01, so
    // it may neither conclude nor cancel it.
    EXPECT_FALSE(chama(remote::identity::Licenca, sql::MetodoConcluir, {s("01"), outra, s("MASTER")}).toBool());
    EXPECT_FALSE(chama(remote::identity::Licenca, sql::MetodoCancelar, {s("01"), outra}).toBool());

    // a delta that would conclude the demo's complaint is refused; the cancellation stamps the user
    const QString demo = s("000000000001");
    auto d = reclamacoes(sql::ReclamacaoPorNumero, {{"P0", demo}});
    d->edit();
    d->fieldByName("Situacao")->setValue("SOLUCIONADA");
    d->post();
    // The same change of state is accepted through the conclusion method; as a plain delta it is
    // refused.
    EXPECT_TRUE(recusado(*d));
    // Moves the clock to 11:30, so the cancellation's stamp cannot be confused with a time taken
    // earlier in the test.
    f->setClock(kAgora.addSecs(3600));
    EXPECT_TRUE(chama(remote::identity::Licenca, sql::MetodoCancelar, {s("01"), demo}).toBool());
    const data::Params k{P(s("C"), demo)};
    EXPECT_EQ(v(s("Select Situacao from CLIENTERECLAMACAO where Controle=:C"), k), "CANCELADA");
    EXPECT_EQ(v(s("Select ResponsavelConclusao from CLIENTERECLAMACAO where Controle=:C"), k), "MASTER");
    EXPECT_EQ(c->scalar(s("Select DataHoraDaConclusao from CLIENTERECLAMACAO where Controle=:C"), k).toDateTime(), kAgora.addSecs(3600));
    // Cancellation is as final as conclusion: the other method now answers false.
    EXPECT_FALSE(chama(remote::identity::Licenca, sql::MetodoConcluir, {s("01"), demo, s("MASTER")}).toBool());
}

// Who changes a complaint and adds its lines: while it awaits its solution, the branch that
// recorded it or the one it is addressed to; an information request keeps the lines sent with it.
TEST_F(Atendimento, anEndedOrAnotherBranchsComplaintIsNeitherChangedNorGivenLines)
{
    // Restarts the server on the same database with a user of another branch. The old connection
    // is released before the old server goes, and the clock must be set again on the new one.
    const auto comoFilial = [this](const char *filial) {
        c = {};
        f.reset();
        banco.opcoes.user = appserver::UserIdentity{s("MARIA"), s("9"), s(filial)};
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgora);
        c = f->connection();
    };
    // aceita is the answer expected for both a changed field and an added line. While open,
    // branches 01 and 02 are accepted and 03 is not; once ended, 01 and 02 are refused too.
    struct Caso {
        const char *filial;
        bool encerrada, aceita;
    };
    int proximo = 0;
    for (const Caso &k : {Caso{"01", false, true}, Caso{"02", false, true}, Caso{"03", false, false}, Caso{"01", true, false},
                          Caso{"02", true, false}}) {
        SCOPED_TRACE(std::string(k.filial) + (k.encerrada ? " ended" : " open"));
        comoFilial(k.filial);
        // recorded by branch 01 for branch 02
        const QString controle = QString::number(900 + ++proximo).rightJustified(12, u'0');
        const data::Params chave{P(s("C"), controle)};
        // Written straight into the table, past the server's rules, because a delta could not
        // create a complaint that has already ended.
        c->exec(s("Insert into CLIENTERECLAMACAO (FilialLancamento, Controle, Cnpj, Tipo, CodigoDaReclamacao, FilialDestinoDaReclamacao, "
                  "InfomacaoOuReclamacao, Situacao, Data, DataHora) values ('01', :C, '61.234.567/0001-17', 'OUTROS', '000', '02', "
                  "'RECLAMACAO', :S, :D, :D)"),
                chave + data::Params{P(s("S"), s(k.encerrada ? "SOLUCIONADA" : "AGUARDANDO SOLUCAO")),
                                     data::Param{s("D"), kAgora.addDays(-1), data::FieldType::DateTime}});

        auto ds = reclamacoes(sql::ReclamacaoPorNumero, {{"P0", controle}});
        ASSERT_EQ(ds->recordCount(), 1);
        ds->edit();
        ds->fieldByName("Contato")->setValue("MUDADO");
        ds->post();
        // Compared with aceita in both directions, so a change wrongly refused fails the test as
        // well as one wrongly accepted.
        EXPECT_EQ(!recusado(*ds), k.aceita) << "the complaint changed";
        // A second copy sends the line alone, with the complaint itself unchanged, so the rule on
        // lines is tested apart from the rule on fields.
        auto dsLinha = reclamacoes(sql::ReclamacaoPorNumero, {{"P0", controle}});
        linha(*dsLinha, "SQLDataSet_ReclamacaoLinhaS", "SOLUCAO", "LIGAMOS PARA O CLIENTE");
        EXPECT_EQ(!recusado(*dsLinha), k.aceita) << "a line added";
        EXPECT_EQ(n(s("Select Count(*) from CLIENTERECLAMACAOLINHA where FilialLancamento='01' and Controle=:C"), chave), k.aceita ? 1 : 0);
        EXPECT_EQ(v(s("Select Coalesce(Contato, '') from CLIENTERECLAMACAO where FilialLancamento='01' and Controle=:C"), chave) == "MUDADO",
                  k.aceita);
    }

    // an information request is ended as it is recorded, with the lines sent along
    comoFilial("01");
    auto info = reclamacoes(sql::ReclamacaoNenhuma, {});
    novaReclamacao(*info, "INFORMACAO");
    linha(*info, "SQLDataSet_ReclamacaoLinhaR", "RECLAMACAO", "QUANDO CHEGA?");
    linha(*info, "SQLDataSet_ReclamacaoLinhaS", "SOLUCAO", "AMANHA");
    ASSERT_EQ(info->applyUpdates(0), 0);
    // Chosen by its kind, because the rows inserted above hold numbers up to 905 and the greatest
    // number need not be the new one.
    const data::Params k{P(s("C"), v(s("Select Max(Controle) from CLIENTERECLAMACAO where InfomacaoOuReclamacao='INFORMACAO'")))};
    EXPECT_EQ(v(s("Select Situacao from CLIENTERECLAMACAO where Controle=:C"), k), "SOLUCIONADA");
    // The lines were accepted although the complaint is stored as ended, because they came in the
    // same delta.
    EXPECT_EQ(n(s("Select Count(*) from CLIENTERECLAMACAOLINHA where Controle=:C"), k), 2);
}

// ---- damages

class Avarias : public Atendimento {
public:
    // Found through its bill, since the process number is drawn from a counter.
    QString processoDaDemo() { return v(s("Select Lancamento from Avaria where Controle='000000009101'")); }
    // the branch's rule in two instalments, the first in ten days
    void regraEmDuasParcelas()
    {
        c->exec(s("Update LancamentoAutomaticoContaECusto set NumeroDeParcelas=2, PrazoPrimeiraParcela=10, MaisDias=30 where Filial='01' and "
                  "TipoDeLancamento='AVARIA'"));
    }
    // Opens the damage provider with one of its statements. The two key fields are relaxed in the
    // process and in its invoice lines, because the server fills both.
    std::unique_ptr<ClientDataSet> avaria(const char *statement, std::initializer_list<std::pair<const char *, QVariant>> params)
    {
        auto ds = std::make_unique<ClientDataSet>();
        ds->setRemoteServer(&f->broker(remote::identity::Operacional));
        ds->setProviderName(QLatin1String(sql::ProviderAvaria));
        ds->setCommandText(QLatin1String(statement));
        for (const auto &[k, x] : params)
            ds->setParam(QLatin1String(k), x);
        ds->open();
        naoExigeJuntados(*ds, "Avaria");
        for (const char *k : {"Filial", "Lancamento"}) {
            ds->fieldByName(QLatin1String(k))->setRequired(false);
            ds->fieldByName("SQLDataSet_AvariaNFe")->nestedDataSet()->fieldByName(QLatin1String(k))->setRequired(false);
        }
        return ds;
    }
    // A bill of branch "02" with two invoices, for a process of its own.
    void conhecimento(const char *controle)
    {
        // The totals of the bill are those of its two invoices: 2 and 2 volumes, 20 and 20 of
        // weight, 1000 and 1000 of value.
        c->exec(s("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                  "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, Volumes, Peso, ValorDaNota) values ('02', :C, '01', '02', "
                  "'01', 'UNI', :N, :D, '61.234.567/0001-17', '33.445.566/0001-86', 4, 40, 2000)"),
                {P(s("C"), s(controle)), P(s("N"), s(controle).right(8)), P(s("D"), kAgora)});
        for (const char *nota : {"00007001", "00007002"})
            c->exec(s("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, "
                      "Peso, ValorDaNota) values ('02', :C, '61.234.567/0001-17', :N, '1', '01', 2, 20, 1000)"),
                    {P(s("C"), s(controle)), P(s("N"), s(nota))});
    }
    // Enters a process with its invoice lines and leaves it unsent. The process is posted first,
    // since the lines belong to the current record. The total goes as zero and Filial is left out,
    // so both stored values come from the server.
    void novoProcesso(ClientDataSet &ds, const char *controle, std::initializer_list<std::pair<const char *, double>> linhas)
    {
        ds.append();
        ds.fieldByName("Lancamento")->setValue("98765432");   // the tick count
        ds.fieldByName("FilialLancamento")->setValue("02");
        ds.fieldByName("Controle")->setValue(controle);
        ds.fieldByName("Emissao")->setValue(kAgora);
        ds.fieldByName("CnpjIndenizado")->setValue("33.445.566/0001-86");
        ds.fieldByName("ValorDaIndenizacao")->setValue(0.0);
        ds.fieldByName("Situacao")->setValue("ABERTA");
        ds.post();
        ClientDataSet *l = ds.fieldByName("SQLDataSet_AvariaNFe")->nestedDataSet();
        for (const auto &[nota, valor] : linhas) {
            l->append();
            l->fieldByName("NotaFiscal")->setValue(nota);
            l->fieldByName("TipoDeAvaria")->setValue("PARCIAL");
            l->fieldByName("VolumesAvariados")->setValue(1);
            l->fieldByName("Valor")->setValue(valor);
            l->post();
        }
    }
    // Pays each instalment in turn by calling the payables' code directly on the test's
    // connection. Nothing here touches the damage process, so a change in its state shows that the
    // settlement notice arrived.
    void pagaTudo(const QString &controle)
    {
        db::Transaction tx(*c);
        const data::DataPacket parcelas = c->query(s("Select Ordem, Valor from ContaPagarDuplicata where FilialLancamento='01' and Controle=:C "
                                                     "order by Ordem"), {P(s("C"), controle)});
        for (const data::Row &r : parcelas.rows) {
            finance::server::Pagamento p;
            p.forma = QLatin1String(finance::server::FormaDinheiro);
            // Three days after the fixed clock, 21 December, so the payment date can be told apart
            // from the date of the process.
            p.data = p.hoje = kAgora.date().addDays(3);
            p.lista = finance::server::teste::listaDePagamento(s("01"), controle, r.value(0).toString().trimmed(), r.value(1).toDouble());
            p.filial = s("01");
            p.usuario = s("MASTER");
            finance::server::pagaContas(*c, p);
        }
        tx.commit();
    }
};

// Creates a process for a bill of branch 02 from a session of branch 01, tries three changes that
// must be refused, and then one that must pass.
TEST_F(Avarias, processNumbersTheServersTotalAndTheBillsOwnInvoices)
{
    conhecimento("000000007701");
    auto ds = avaria(sql::AvariaSomenteAbrir, {});
    novoProcesso(*ds, "000000007701", {{"00007001", 150.0}, {"00007002", 50.25}});
    ASSERT_EQ(ds->applyUpdates(0), 0);
    const QString lancamento = v(s("Select Lancamento from Avaria where Controle='000000007701'"));
    EXPECT_EQ(lancamento, "000000000002");   // twelve digits, after the demo's process
    // The zero sent was replaced by the sum of the lines: 150.00 + 50.25 = 200.25.
    EXPECT_DOUBLE_EQ(c->scalar(s("Select ValorDaIndenizacao from Avaria where Controle='000000007701'")).toDouble(), 200.25);
    EXPECT_EQ(v(s("Select Filial from Avaria where Controle='000000007701'")), "01");

    // a second process for the bill, an invoice of another bill, a value the client sets: refused
    auto outro = avaria(sql::AvariaSomenteAbrir, {});
    novoProcesso(*outro, "000000007701", {{"00007001", 10.0}});
    EXPECT_TRUE(recusado(*outro));
    auto d = avaria(sql::AvariaPesquisa, {{"Filial", "01"}, {"Lancamento", lancamento}});
    ASSERT_EQ(d->recordCount(), 1);
    EXPECT_EQ(d->fieldByName("RazaoSocialDes")->asString().trimmed().isEmpty(), false);
    // This nested set lists the invoices of the bill itself, while SQLDataSet_AvariaNFe holds the
    // damaged ones.
    EXPECT_EQ(d->fieldByName("SQLDataSet_AvariaCTeNFe")->nestedDataSet()->recordCount(), 2);
    ClientDataSet *l = d->fieldByName("SQLDataSet_AvariaNFe")->nestedDataSet();
    l->append();
    // An invoice of the demo's bill 9101, not of 7701.
    l->fieldByName("NotaFiscal")->setValue("00005001");
    l->fieldByName("Valor")->setValue(10.0);
    l->post();
    EXPECT_TRUE(recusado(*d));
    d->edit();
    d->fieldByName("ValorDaIndenizacao")->setValue(9999.0);
    d->post();
    EXPECT_TRUE(recusado(*d));
    // a line changed: the total follows
    l = d->fieldByName("SQLDataSet_AvariaNFe")->nestedDataSet();
    l->last();
    ASSERT_EQ(l->fieldByName("NotaFiscal")->asString().trimmed(), "00007002");
    l->edit();
    l->fieldByName("Valor")->setValue(100.0);
    l->post();
    ASSERT_EQ(d->applyUpdates(0), 0);
    // The total is computed again from all the lines: 150 + 100 = 250.
    EXPECT_DOUBLE_EQ(c->scalar(s("Select ValorDaIndenizacao from Avaria where Controle='000000007701'")).toDouble(), 250.0);
}

// Takes the demo's process through its whole life: open, sent to payables, paid. At each stage it
// tries what that stage forbids.
TEST_F(Avarias, paymentIsCreatedByTheRuleFollowedWhenPaidAndAProcessSentTakesNoChange)
{
    regraEmDuasParcelas();
    const QString lancamento = processoDaDemo();
    ASSERT_FALSE(lancamento.isEmpty());
    EXPECT_TRUE(chama(remote::identity::Operacional, sql::MetodoGerarPagamento, {s("01"), lancamento}).toBool());
    // The process already has its payable, so a second call answers false and cannot create
    // another.
    EXPECT_FALSE(chama(remote::identity::Operacional, sql::MetodoGerarPagamento, {s("01"), lancamento}).toBool());
    const data::Params k{P(s("L"), lancamento)};
    EXPECT_EQ(v(s("Select Situacao from Avaria where Lancamento=:L"), k), "AGUARDANDO PAGAMENTO");
    const QString conta = v(s("Select ControleContaPagar from Avaria where Lancamento=:L"), k);
    ASSERT_FALSE(conta.isEmpty());
    const data::Params cp{P(s("C"), conta)};
    EXPECT_EQ(n(s("Select Count(*) from ContaPagarDuplicata where FilialLancamento='01' and Controle=:C"), cp), 2);   // the rule's two
    EXPECT_EQ(v(s("Select Fornecedor from ContaPagar where FilialLancamento='01' and Controle=:C"), cp), "33.445.566/0001-86");
    EXPECT_EQ(v(s("Select Conta from ContaPagar where FilialLancamento='01' and Controle=:C"), cp), "0008");
    // The payable holds the whole 180; the two instalments share it.
    EXPECT_DOUBLE_EQ(c->scalar(s("Select ValorDaCompra from ContaPagar where FilialLancamento='01' and Controle=:C"), cp).toDouble(), 180.0);
    // The rule's first term of ten days counts from the fixed clock: 18 December gives 28
    // December.
    EXPECT_EQ(c->scalar(s("Select Min(Vencimento) from ContaPagarDuplicata where Controle=:C"), cp).toDateTime().date(), kAgora.date().addDays(10));

    // a process sent to payables takes no new line
    auto d = avaria(sql::AvariaPesquisa, {{"Filial", "01"}, {"Lancamento", lancamento}});
    ClientDataSet *l = d->fieldByName("SQLDataSet_AvariaNFe")->nestedDataSet();
    ASSERT_EQ(l->recordCount(), 1);
    l->first();
    l->edit();
    l->fieldByName("Valor")->setValue(1.0);
    l->post();
    EXPECT_TRUE(recusado(*d));

    pagaTudo(conta);
    // This state comes only with the last instalment; oneInstalmentPaidKeepsTheProcess shows that
    // one of two is not enough.
    EXPECT_EQ(v(s("Select Situacao from Avaria where Lancamento=:L"), k), "PAGAMENTO EFETUADO");
    EXPECT_EQ(c->scalar(s("Select Pagamento from Avaria where Lancamento=:L"), k).toDateTime().date(), kAgora.date().addDays(3));
    // The call answers false, and the count below confirms that the process is still there.
    EXPECT_FALSE(chama(remote::identity::Operacional, sql::MetodoDeletarAvaria, {s("01"), lancamento}).toBool());
    EXPECT_EQ(n(s("Select Count(*) from Avaria where Lancamento=:L"), k), 1);
}

// A branch without an AVARIA rule gets a plain false, and neither the payables nor the state of
// the process change.
TEST_F(Avarias, withoutARuleNothingIsWritten)
{
    c->exec(s("Delete from LancamentoAutomaticoContaECusto where Filial='01' and TipoDeLancamento='AVARIA'"));
    const QString lancamento = processoDaDemo();
    // Counted beforehand and compared afterwards, so payables from the demo rows do not disturb
    // the check.
    const int contas = n(s("Select Count(*) from ContaPagar"));
    EXPECT_FALSE(chama(remote::identity::Operacional, sql::MetodoGerarPagamento, {s("01"), lancamento}).toBool());
    EXPECT_EQ(n(s("Select Count(*) from ContaPagar")), contas);
    EXPECT_EQ(v(s("Select Situacao from Avaria where Lancamento=:L"), {P(s("L"), lancamento)}), "ABERTA");
}

TEST_F(Avarias, aFailureAfterThePayableLeavesNothing)
{
    const QString lancamento = processoDaDemo();
    const int contas = n(s("Select Count(*) from ContaPagar"));
    // the process's own update fails once the payable was written
    c->exec(s("ALTER TABLE Avaria RENAME COLUMN ControleContaPagar TO ControleContaPagarFora"));
    EXPECT_ANY_THROW(chama(remote::identity::Operacional, sql::MetodoGerarPagamento, {s("01"), lancamento}));
    EXPECT_EQ(n(s("Select Count(*) from ContaPagar")), contas);
    // Looks for instalments left without their payable, which the count of payables alone would
    // miss.
    EXPECT_EQ(n(s("Select Count(*) from ContaPagarDuplicata where Controle not in (Select Controle from ContaPagar)")), 0);
    EXPECT_EQ(v(s("Select Situacao from Avaria where Lancamento=:L"), {P(s("L"), lancamento)}), "ABERTA");
}

// Deletes a process in each of the two states that allow it; the refusals after a payment are
// checked in the tests on payment.
TEST_F(Avarias, deletionOpenAwaitingUnpaidAndPaid)
{
    // open: the process and its lines go
    conhecimento("000000007702");
    auto ds = avaria(sql::AvariaSomenteAbrir, {});
    novoProcesso(*ds, "000000007702", {{"00007001", 30.0}});
    ASSERT_EQ(ds->applyUpdates(0), 0);
    const QString aberto = v(s("Select Lancamento from Avaria where Controle='000000007702'"));
    EXPECT_TRUE(chama(remote::identity::Operacional, sql::MetodoDeletarAvaria, {s("01"), aberto}).toBool());
    // Checked apart from the process, because lines left behind would no longer appear in any
    // process.
    EXPECT_EQ(n(s("Select Count(*) from AvariaNFe where Lancamento=:L"), {P(s("L"), aberto)}), 0);
    EXPECT_EQ(n(s("Select Count(*) from Avaria where Lancamento=:L"), {P(s("L"), aberto)}), 0);

    // awaiting payment, nothing paid: the payable goes with it
    const QString demo = processoDaDemo();
    ASSERT_TRUE(chama(remote::identity::Operacional, sql::MetodoGerarPagamento, {s("01"), demo}).toBool());
    // Must be read before the deletion, since the link disappears with the process.
    const QString conta = v(s("Select ControleContaPagar from Avaria where Lancamento=:L"), {P(s("L"), demo)});
    EXPECT_TRUE(chama(remote::identity::Operacional, sql::MetodoDeletarAvaria, {s("01"), demo}).toBool());
    EXPECT_EQ(n(s("Select Count(*) from Avaria where Lancamento=:L"), {P(s("L"), demo)}), 0);
    EXPECT_EQ(n(s("Select Count(*) from ContaPagar where FilialLancamento='01' and Controle=:C"), {P(s("C"), conta)}), 0);
    EXPECT_EQ(n(s("Select Count(*) from ContaPagarDuplicata where FilialLancamento='01' and Controle=:C"), {P(s("C"), conta)}), 0);
}

// A process is its own branch's: a user of another branch neither pays, deletes nor changes it,
// whatever his level.
TEST_F(Avarias, anotherBranchNeitherPaysDeletesNorChangesAProcess)
{
    // Read while the first server is still running; the process survives the restart because the
    // database is the same.
    const QString demo = processoDaDemo();
    c = {};
    f.reset();
    // The user belongs to branch 02, while the demo's process belongs to 01.
    banco.opcoes.user = appserver::UserIdentity{s("MARIA"), s("9"), s("02")};
    f = std::make_unique<test::ServerFixture>(banco.opcoes);
    f->setClock(kAgora);
    c = f->connection();
    const int contas = n(s("Select Count(*) from ContaPagar"));
    EXPECT_FALSE(chama(remote::identity::Operacional, sql::MetodoGerarPagamento, {s("01"), demo}).toBool());
    EXPECT_FALSE(chama(remote::identity::Operacional, sql::MetodoDeletarAvaria, {s("01"), demo}).toBool());
    auto ds = avaria(sql::AvariaPesquisa, {{"Filial", s("01")}, {"Lancamento", demo}});
    // The other branch can still read the process; what it is denied is payment, deletion and
    // change.
    ASSERT_EQ(ds->recordCount(), 1);
    ds->edit();
    ds->fieldByName("Observacao")->setValue("MUDADA POR OUTRA FILIAL");
    ds->post();
    EXPECT_TRUE(recusado(*ds));
    EXPECT_EQ(n(s("Select Count(*) from ContaPagar")), contas);
    EXPECT_EQ(v(s("Select Situacao from Avaria where Lancamento=:L"), {P(s("L"), demo)}), "ABERTA");
    EXPECT_NE(v(s("Select Observacao from Avaria where Lancamento=:L"), {P(s("L"), demo)}), "MUDADA POR OUTRA FILIAL");

    // nor its invoice lines under an unchanged process
    const auto soma = [&] { return c->scalar(s("Select Sum(Valor) from AvariaNFe where Lancamento=:L"), {P(s("L"), demo)}).toDouble(); };
    // The stored sum is taken first, so the check at the end does not depend on the demo's
    // figures.
    const double antes = soma();
    auto linhas = avaria(sql::AvariaPesquisa, {{"Filial", s("01")}, {"Lancamento", demo}});
    ClientDataSet *l = linhas->fieldByName("SQLDataSet_AvariaNFe")->nestedDataSet();
    ASSERT_GT(l->recordCount(), 0);
    l->first();
    l->edit();
    // Only the line differs in this delta, so the refusal has to come from the branch check on the
    // lines and not from the one on the process.
    l->fieldByName("Valor")->setValue(antes + 1000.0);
    l->post();
    EXPECT_TRUE(recusado(*linhas));
    EXPECT_DOUBLE_EQ(soma(), antes);
}

// Between unpaid and fully paid: a single payment already bars deletion, but the state does not
// move on yet.
TEST_F(Avarias, oneInstalmentPaidKeepsTheProcess)
{
    regraEmDuasParcelas();
    const QString demo = processoDaDemo();
    ASSERT_TRUE(chama(remote::identity::Operacional, sql::MetodoGerarPagamento, {s("01"), demo}).toBool());
    const QString conta = v(s("Select ControleContaPagar from Avaria where Lancamento=:L"), {P(s("L"), demo)});
    {
        db::Transaction tx(*c);
        finance::server::Pagamento p;
        p.forma = QLatin1String(finance::server::FormaDinheiro);
        p.data = p.hoje = kAgora.date();
        // The first of the two instalments, half of the 180.
        p.lista = finance::server::teste::listaDePagamento(s("01"), conta, s("001/002"), 90.0);
        p.filial = s("01");
        p.usuario = s("MASTER");
        finance::server::pagaContas(*c, p);
        tx.commit();
    }
    // one of two paid: still awaiting, and no longer deletable
    EXPECT_EQ(v(s("Select Situacao from Avaria where Lancamento=:L"), {P(s("L"), demo)}), "AGUARDANDO PAGAMENTO");
    EXPECT_FALSE(chama(remote::identity::Operacional, sql::MetodoDeletarAvaria, {s("01"), demo}).toBool());
    EXPECT_EQ(n(s("Select Count(*) from Avaria where Lancamento=:L"), {P(s("L"), demo)}), 1);
    // The refused deletion must leave the payable as well, not just the process.
    EXPECT_EQ(n(s("Select Count(*) from ContaPagar where FilialLancamento='01' and Controle=:C"), {P(s("C"), conta)}), 1);
}

} // namespace
