// A partner carrier's lists over the wire on the demo database, on each engine: the demo's open
// and written-off lists, a pickup put on the open one and read back with its line, each refusal
// naming its reason and writing nothing, a pickup moved off a delivery list awaiting printing
// only when asked, and taken off again.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "delivery/server/RelacaoDeParceria.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace cv;

namespace {

// Leaves the field type at its default, so the dates below are built as full Params with
// FieldType::DateTime instead.
data::Param ppar(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Each test gets a database and server of its own. Calls go through one cached broker, while
// seeding and counting go straight to the database over db, so an expectation on rows does not
// depend on what the server answers.
class RelacaoDeParceria : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // pickups of the demo branch in each state the refusals need, beside the demo's 9201
        const struct {
            // 9291 and 9292 are refused by their state and 9293 by its origin branch 02. 9294 is
            // in order on both counts, so what can stop it on an open list is the occurrence added
            // below.
            const char *controle, *origem, *situacao;
        } coletas[] = {{"000000009291", "01", "CANCELADA"}, {"000000009292", "01", "COLETA EFETUADA"}, {"000000009293", "02", "AGUARDANDO COLETAR"},
                       {"000000009294", "01", "AGUARDANDO COLETAR"}};
        // The pickup number is the last eight digits of the control number: 000000009291 gives
        // 00009291. :D is bound once and fills both Pedido and DataParaColeta.
        for (const auto &k : coletas)
            db->exec(QStringLiteral("Insert into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, SerieDaColeta, Pedido, DataParaColeta, "
                                    "CadastroDestinatario, CnpjRemetente, Peso, Volumes, SituacaoDaColeta) values ('01', :C, '01', :O, :N, 'COLETA', "
                                    ":D, :D, 'CADASTRADO', '61.234.567/0001-17', 10, 1, :S)"),
                     {ppar("C", QLatin1String(k.controle)), ppar("O", QLatin1String(k.origem)), ppar("N", QLatin1String(k.controle).right(8)),
                      ppar("S", QLatin1String(k.situacao)),
                      data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 20), QTime(8, 0)), data::FieldType::DateTime}});
        // The description matters: the refusal of 9294 quotes it word for word.
        db->exec(QStringLiteral("Insert into Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) values ('001', '0000000091', "
                                "'REMETENTE FECHADO')"));
        // Solucionada 'NAO' keeps the occurrence open on 9294.
        db->exec(QStringLiteral("Insert into ColetaOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                                "CodigoDaOcorrencia, Solucionada) values ('01', '000000009294', '01', '000000009294', '001', '0000000091', 'NAO')"));
    }
    void TearDown() override
    {
        // The connection goes back before the fixture that lent it is destroyed. Both statements
        // also hold when SetUp stopped early and nothing was made.
        db = {};
        f.reset();
    }
    // one session: the lists a method prepares are served to the same session's open
    remote::ConnectionBroker &operacional()
    {
        // Made on first use and then reused for the whole test. A second broker would be another
        // session, and its open would not find the list prepared here.
        if (!m_operacional)
            m_operacional = &f->broker(remote::identity::Operacional);
        return *m_operacional;
    }
    QVariant chama(const char *metodo, const QList<remote::Arg> &args)
    {
        return operacional().appServer().call(QLatin1String(metodo), args);
    }
    // The refusal's text, empty when the pickup went on the list.
    QString adiciona(const char *numero, const char *controle, const char *mover = "")
    {
        // A RemoteError becomes its text, so a test can compare refusals as strings; another kind
        // of exception passes through and fails the test. The method's return value is not looked
        // at.
        try {
            // The last eight digits of the control number go in twice, 000000009201 giving
            // 00009201. mover is sent even when empty; "SIM" asks for the move off a delivery
            // list.
            chama("AdicionaColetaREParceria", {"01", numero, "PAR", "01", controle, QString::fromLatin1(controle).right(8), "11.444.777/0001-61",
                                               QString::fromLatin1(controle).right(8), 6, 48.0, mover});
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }
    int linhas(const char *controle)
    {
        // Counts over all partner lists, with no filter on the list number, so 1 means that the
        // pickup is on exactly one of them.
        return db->scalar(QStringLiteral("Select Count(*) from REParceriaConhecimento where Controle=:C"), {ppar("C", QLatin1String(controle))})
            .toInt();
    }

    // Not owned here; it is valid as long as f lives.
    remote::ConnectionBroker *m_operacional = nullptr;
    // Declared before f and db because members are destroyed in reverse order: the database has to
    // outlast the server and the connection that use it.
    test::BancoDoTeste banco{"cvrepar_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// The steps build on each other: the first addition has to succeed for the duplicate refusal, the
// total of one row and the read-back to hold.
TEST_F(RelacaoDeParceria, aPickupGoesOnTheOpenListOnceAndEachRefusalNamesItsReason)
{
    // the open list only; the written-off one is not offered
    ASSERT_TRUE(chama("ConsultaREParceria", {"01", "", "", "CA"}).toBool());
    data::ClientDataSet listas;
    // The dataset uses the same broker as the call above, and the call comes first because it
    // prepares what this provider serves.
    listas.setRemoteServer(&operacional());
    listas.setProviderName(QStringLiteral("DataSetProvider_ConsultaREParceria"));
    listas.open();
    ASSERT_EQ(listas.recordCount(), 1);
    EXPECT_EQ(listas.fieldByName(QStringLiteral("NumeroRE"))->asString().trimmed(), QStringLiteral("00000001"));

    EXPECT_EQ(adiciona("00000001", "000000009201"), QString());
    EXPECT_EQ(linhas("000000009201"), 1);
    const struct {
        // The order of the server's checks shows in these rows. 9294 has an open occurrence, yet
        // on lists 00000002 and 00000009 the answer is about the list, so the list is checked
        // before the pickup. On the open list the same pickup gets the occurrence's text.
        const char *lista, *controle, *recusa;
    } casos[] = {
        {"00000001", "000000009201", "Esta Coleta já está nesta RE Parceria!"},
        {"00000002", "000000009294", "A RE Parceria já foi Baixada e não poderá mais ser alterada!"},
        {"00000009", "000000009294", "RE Parceria não encontrada"},
        {"00000001", "000000009299", "Coleta não Cadastrada!"},
        {"00000001", "000000009291", "Coleta não está Disponível... Coleta foi Cancelada!"},
        {"00000001", "000000009292", "Coleta já foi Efetuada!"},
        {"00000001", "000000009293", "Coleta indisponível para esta Filial!"},
        {"00000001", "000000009294", "Coleta com Ocorrência REMETENTE FECHADO Aguardando Solução "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.controle);
        // The expected texts hold accented letters, hence fromUtf8; the Latin-1 conversion used
        // for the plain digits would garble them.
        EXPECT_EQ(adiciona(c.lista, c.controle), QString::fromUtf8(c.recusa));
    }
    // Counts the whole table: the one row is 9201 from the first addition.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from REParceriaConhecimento")).toInt(), 1) << "the refusals wrote nothing";

    // read back with its line
    ASSERT_TRUE(chama("ConsultaREParceria", {"01", "", "", "CA"}).toBool());
    // The dataset still holds the rows fetched before the addition, so it is closed and opened
    // again to fetch the list with its new line.
    listas.close();
    listas.open();
    // The lines travel inside the list's row, as a field that holds a dataset. The null check
    // below ends the test before the pointer is used.
    data::ClientDataSet *linha = listas.fieldByName(QStringLiteral("SQLDataSet_REParceriaCnh"))->nestedDataSet();
    ASSERT_NE(linha, nullptr);
    ASSERT_EQ(linha->recordCount(), 1);
    EXPECT_EQ(linha->fieldByName(QStringLiteral("Coleta"))->asString().trimmed(), QStringLiteral("00009201"));
    EXPECT_EQ(linha->fieldByName(QStringLiteral("SituacaoDaColeta"))->asString().trimmed(), QStringLiteral("AGUARDANDO COLETAR"));
    // An unknown state code is an error, not an empty result.
    EXPECT_THROW(chama("ConsultaREParceria", {"01", "", "", "XX"}), data::RemoteError);

    // taken off the open list
    EXPECT_TRUE(chama("DeletaColetaREParceria", {"01", "000000009201"}).toBool());
    EXPECT_EQ(linhas("000000009201"), 0);
    // Removing a pickup that is on no list answers false and does not throw.
    EXPECT_FALSE(chama("DeletaColetaREParceria", {"01", "000000009201"}).toBool());
}

// First the move without and with consent, then the printed list, where consent does not help.
TEST_F(RelacaoDeParceria, aPickupOnADeliveryListAwaitingPrintingMovesOnlyWhenAsked)
{
    // on the demo's list awaiting printing
    db->exec(QStringLiteral("Insert into RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, FilialOrigem, Coleta) "
                            "values ('01', 'REC', '00000001', '01', '000000009201', '01', '00009201')"));
    // Called without "SIM", the answer names the delivery list holding the pickup, and the next
    // check shows that nothing was written.
    EXPECT_EQ(adiciona("00000001", "000000009201"), QString::fromUtf8("Esta Coleta já está na Relação de Entrega Nro.: 00000001"));
    EXPECT_EQ(linhas("000000009201"), 0);
    EXPECT_EQ(adiciona("00000001", "000000009201", "SIM"), QString());
    EXPECT_EQ(linhas("000000009201"), 1);
    // The move has two halves, a line written on the partner list and the line deleted from the
    // delivery list. Checking just one would miss a pickup left on both.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from RelacaoDeEntregaColeta where Controle='000000009201'")).toInt(), 0)
        << "on exactly one list";

    // on a printed list it cannot move, asked or not
    db->exec(QStringLiteral("Delete from REParceriaConhecimento"));
    // The partner line was deleted just above, so the pickup now sits on delivery list 00000002
    // alone and the zero count at the end proves that the refusal wrote nothing.
    db->exec(QStringLiteral("Insert into RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, FilialOrigem, Coleta) "
                            "values ('01', 'REC', '00000002', '01', '000000009201', '01', '00009201')"));
    EXPECT_EQ(adiciona("00000001", "000000009201", "SIM"),
              QString::fromUtf8("Esta Coleta já está na Relação de Entrega Nro.: 00000002\rna seguinte situação -> (DOCUMENTO IMPRESSO) e não pode "
                                "mais ser alterada!"));
    EXPECT_EQ(linhas("000000009201"), 0);
}

// Whichever session comes first wins; the other has to see the winner's line and be refused, even
// though the two aim at different lists.
TEST_F(RelacaoDeParceria, twoSessionsPuttingOnePickupOnTwoListsAtOnceLeaveItOnOne)
{
    // A second open list beside the demo's 00000001, so that neither session is refused because of
    // its list.
    db->exec(QStringLiteral("Insert into REParceria (Filial, Serie, NumeroRE, DataEmissao, Situacao) values ('01', 'PAR', '00000003', :D, "
                            "'ABERTA')"),
             {data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 21), QTime(0, 0)), data::FieldType::DateTime}});
    // Guards respostas, which both threads append to.
    std::mutex m;
    QStringList respostas;
    // Each thread takes its own connection and transaction and calls the server function directly,
    // without the wire. On a refusal the exception leaves the block before commit, and tx ends
    // before the connection it was opened on.
    const auto sessao = [&](const char *numero) {
        auto c = f->database().database().acquire();
        QString resposta = QStringLiteral("ok");
        try {
            db::Transaction tx(*c);
            delivery::server::parceria::adicionaColetaNaParceria(
                *c, QStringLiteral("01"),
                {QStringLiteral("01"), QLatin1String(numero), QStringLiteral("PAR"), QStringLiteral("01"), QStringLiteral("000000009201"),
                 QStringLiteral("00009201"), QString(), QStringLiteral("00009201"), 6, 48.0, false});
            tx.commit();
        } catch (const data::RemoteError &e) {
            resposta = e.message();
        }
        std::lock_guard<std::mutex> l(m);
        respostas << resposta;
    };
    std::thread a(sessao, "00000001"), b(sessao, "00000003");
    a.join();
    b.join();
    // 'E' sorts before 'o', so the refusal comes first and "ok" last, whichever thread won.
    respostas.sort();
    ASSERT_EQ(respostas.size(), 2);
    EXPECT_EQ(respostas.last(), QStringLiteral("ok"));
    // The prefix stops after seven zeros, so it matches 00000001 as well as 00000003: the losing
    // session names the winner's list.
    EXPECT_TRUE(respostas.first().startsWith(QString::fromUtf8("Esta Coleta já está na RE Parceria Nro.: 0000000"))) << respostas.first().toStdString();
    EXPECT_EQ(linhas("000000009201"), 1);
}

// Needs no seeded pickup, since the refusal concerns the list's branch.
TEST(RelacaoDeParceriaAcesso, anotherBranchsListIsRefused)
{
    test::ServerFixtureOptions o;
    // The session belongs to branch 02 while the call below names a list of branch 01.
    o.user = appserver::UserIdentity{QStringLiteral("MASTER"), QStringLiteral("9"), QStringLiteral("02")};
    test::ServerFixture f(o);
    try {
        // Ten arguments, without the eleventh that asks for a move.
        f.socket(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("AdicionaColetaREParceria"),
                  {"01", "00000001", "PAR", "01", "000000009201", "00009201", "", "00009201", 6, 48.0});
        // Reached only if the call returned instead of throwing.
        ADD_FAILURE() << "another branch's list taken";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("RE Parceria de outra Filial"));
    }
}

} // namespace
