// The bank statement's daily balance rows on each engine: the adjustment from the opening balance,
// the MASTER's recomputation of a period, its refusal to other logins, and a failure half-way.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "finance/cash/server/ExtratoBancario.h"
#include "finance/server/ContasAPagar.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::P;
namespace fs = cv::finance::server;
namespace cx = cv::finance::caixa::server;

namespace {

// The server's clock is set to this day, and the tests date their rows before it.
const QDate kHoje(2026, 4, 15);
const QString kConta = QStringLiteral("091");

// The tests plant rows directly through `c` and call the methods through the server's socket, then
// read the balance rows back through `c`. Both the server and the connection are rebuilt by abre()
// from banco.opcoes.
class ExtratoNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        abre();
    }
    void TearDown() override
    {
        // The connection came from the fixture, so it is released before the fixture is destroyed;
        // abre() keeps the same order.
        c = {};
        f.reset();
    }
    // May be called again within a test: after a change to banco.opcoes it replaces the server
    // with one that uses the new options.
    void abre()
    {
        c = {};
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        c = f->connection();
        // A second abre() in the same test can find the account already there, hence the count
        // before the insert.
        if (c->scalar(QStringLiteral("Select Count(*) from ContaBancaria where CodigoDaConta='091'")).toInt() == 0)
            c->exec(QStringLiteral("Insert into ContaBancaria (CodigoDaConta, Tipo, Descricao, Banco, Filial) values ('091', 'BANCO', "
                                   "'CONTA DO EXTRATO', '341', '01')"));
    }
    // A movement through the cash book's routine, as a payment or a receipt writes it.
    void movimento(const QDate &d, double debito, double credito, const QString &filial = QStringLiteral("01"))
    {
        fs::MovimentoDeCaixa m;
        m.contaCaixa = kConta;
        m.filial = filial;
        m.data = d;
        m.debito = debito;
        m.credito = credito;
        m.historico = QStringLiteral("TESTE");
        // lancaNoCaixa writes in its caller's transaction, so the helper opens one and commits it
        // before the test goes on to call a method.
        db::Transaction tx(*c);
        fs::lancaNoCaixa(*c, m);
        tx.commit();
    }
    void saldoDoDia(const QDate &d, double valor, const char *controle)
    {
        // Writes the row straight into the table, bypassing the cash book's routine. The
        // '9999999999' in OrdemDeLancamento is what makes it a balance row for saldos(); each row
        // planted in one test gets its own Controle.
        c->exec(QStringLiteral("Insert into Caixa (ContaCaixa, Filial, Controle, OrdemDeLancamento, Data, SaldoDiario) values "
                               "('091', '01', :C, '9999999999', :D, :V)"),
                {P(QStringLiteral("C"), QLatin1String(controle)), P(QStringLiteral("D"), QDateTime(d, QTime(0, 0))),
                 P(QStringLiteral("V"), valor)});
    }
    // The balance rows as day -> SaldoDiario.
    QList<std::pair<QDate, double>> saldos()
    {
        // A list rather than a map, so two balance rows on one day would both appear and fail the
        // comparison.
        QList<std::pair<QDate, double>> l;
        for (const data::Row &r : c->query(QStringLiteral("Select Data, SaldoDiario from Caixa where ContaCaixa='091' and "
                                                          "OrdemDeLancamento='9999999999' order by Data"))
                                      .rows)
            l << std::pair{r.value(0).toDateTime().date(), r.value(1).toDouble()};
        return l;
    }
    // Going through the socket puts the method's access right and the server's error handling
    // under test; a refusal arrives as data::RemoteError.
    QVariant chama(const char *metodo, const remote::Args &args)
    {
        return f->socket(remote::identity::Faturamento).appServer().call(QLatin1String(metodo), args);
    }

    // Members are destroyed in reverse order, so the connection and the server go before the
    // database they use.
    test::BancoDoTeste banco{"cvextr_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

using Saldos = QList<std::pair<QDate, double>>;

TEST_F(ExtratoNoServidor, OAcertoDeixaUmaLinhaDeSaldoPorDiaComMovimento)
{
    movimento(QDate(2026, 2, 20), 0, 5000.0);   // before the opening balance: not counted
    movimento(QDate(2026, 3, 1), 0, 200.0);
    movimento(QDate(2026, 3, 3), 50.0, 0);
    movimento(QDate(2026, 3, 3), 0, 10.0, QStringLiteral("02"));
    movimento(QDate(2026, 3, 9), 0.0, 40.0);
    saldoDoDia(QDate(2026, 3, 3), 77.0, "900000000001");   // stale: brought up to date, not doubled
    const QVariant fim = chama(cx::MetodoAcertoExtratoBancario, {kConta, QDate(2026, 3, 1), 1000.0});
    EXPECT_DOUBLE_EQ(fim.toDouble(), 1200.0);
    // From the opening 1000: 1 March adds 200 for 1200; 3 March takes 50 and adds branch 02's 10
    // for 1160, so the balance is the account's across branches; 9 March adds 40 for 1200. The
    // 5000 of February appears nowhere.
    const Saldos esperado{{QDate(2026, 3, 1), 1200.0}, {QDate(2026, 3, 3), 1160.0}, {QDate(2026, 3, 9), 1200.0}};
    EXPECT_EQ(saldos(), esperado);
    // the new rows are the last movement's branch's, numbered by the cash book's counter
    EXPECT_EQ(c->scalar(QStringLiteral("Select Filial from Caixa where ContaCaixa='091' and OrdemDeLancamento='9999999999' and "
                                       "Controle<>'900000000001' and Data=:D"),
                        {P(QStringLiteral("D"), QDateTime(QDate(2026, 3, 9), QTime(0, 0)))})
                  .toString(),
              QStringLiteral("01"));
    // a second call changes nothing
    chama(cx::MetodoAcertoExtratoBancario, {kConta, QDate(2026, 3, 1), 1000.0});
    EXPECT_EQ(saldos(), esperado);
    // a later movement moves the days from its own on
    movimento(QDate(2026, 3, 3), 100.0, 0);
    chama(cx::MetodoAcertoExtratoBancario, {kConta, QDate(2026, 3, 1), 1000.0});
    // The extra debit of 100 on 3 March turns 1160 into 1060 and 1200 into 1100, while 1 March
    // keeps its 1200.
    EXPECT_EQ(saldos(), (Saldos{{QDate(2026, 3, 1), 1200.0}, {QDate(2026, 3, 3), 1060.0}, {QDate(2026, 3, 9), 1100.0}}));
}

TEST_F(ExtratoNoServidor, UmaContaDesconhecidaERecusada)
{
    for (const char *metodo : {cx::MetodoAcertoExtratoBancario, cx::MetodoAcertoDeSaldoExtrato}) {
        SCOPED_TRACE(metodo);
        // The adjustment takes one date and the period's recomputation two, so each method needs
        // its own argument list; the account is unknown in both.
        const remote::Args args = QLatin1String(metodo) == QLatin1String(cx::MetodoAcertoExtratoBancario)
                                      ? remote::Args{QStringLiteral("999"), QDate(2026, 3, 1), 10.0}
                                      : remote::Args{QStringLiteral("999"), QDate(2026, 3, 1), QDate(2026, 3, 31), 10.0};
        try {
            chama(metodo, args);
            // Reached only if the call returns. The try block is used instead of EXPECT_THROW
            // because the message's text is checked as well.
            ADD_FAILURE() << "accepted an unknown account";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8("Conta 999 não cadastrada."));
        }
    }
}

TEST_F(ExtratoNoServidor, OAcertoDeSaldoDoMasterRefazOPeriodo)
{
    saldoDoDia(QDate(2026, 2, 28), 5.0, "900000000001");   // before the period's first movement
    saldoDoDia(QDate(2026, 3, 1), 7.0, "900000000002");
    saldoDoDia(QDate(2026, 3, 2), 7.0, "900000000003");
    saldoDoDia(QDate(2026, 3, 3), 7.0, "900000000004");
    saldoDoDia(QDate(2026, 3, 4), 7.0, "900000000005");
    saldoDoDia(QDate(2026, 4, 1), 7.0, "900000000006");    // after the period: untouched
    movimento(QDate(2026, 3, 1), 0, 200.0);
    movimento(QDate(2026, 3, 3), 50.0, 0);   // the cash book stores its Credito as zero, not null
    const QVariant fim = chama(cx::MetodoAcertoDeSaldoExtrato, {kConta, QDate(2026, 2, 28), QDate(2026, 3, 31), 1000.0});
    EXPECT_DOUBLE_EQ(fim.toDouble(), 1150.0);
    // 28 February is inside the period but precedes its first movement, and is expected at 0, not
    // at the opening 1000. Then 1000 + 200 gives 1200, which 2 March carries without a movement of
    // its own; 1200 - 50 gives 1150, carried by 4 March. The April row keeps its 7.
    EXPECT_EQ(saldos(), (Saldos{{QDate(2026, 2, 28), 0.0},
                                {QDate(2026, 3, 1), 1200.0},
                                {QDate(2026, 3, 2), 1200.0},
                                {QDate(2026, 3, 3), 1150.0},
                                {QDate(2026, 3, 4), 1150.0},
                                {QDate(2026, 4, 1), 7.0}}));
}

TEST_F(ExtratoNoServidor, OAcertoDeSaldoEDoMasterSo)
{
    // The user has level "9" but another login: the right to this method goes by the login MASTER,
    // so a high level must not open it. The options take effect only through the abre() that
    // follows.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("ADMINISTRADOR"), QStringLiteral("9"), QStringLiteral("01")};
    abre();
    saldoDoDia(QDate(2026, 3, 1), 7.0, "900000000001");
    movimento(QDate(2026, 3, 1), 0, 200.0);
    EXPECT_THROW(chama(cx::MetodoAcertoDeSaldoExtrato, {kConta, QDate(2026, 3, 1), QDate(2026, 3, 31), 1000.0}), data::RemoteError);
    // The planted 7 is still there, so the refused call wrote nothing.
    EXPECT_EQ(saldos(), (Saldos{{QDate(2026, 3, 1), 7.0}}));
    // the statement's own adjustment stays open to the screen's users
    chama(cx::MetodoAcertoExtratoBancario, {kConta, QDate(2026, 3, 1), 1000.0});
    // The same user and the same movement now give 1000 + 200, which shows that the earlier
    // refusal came from the method's right and not from the data.
    EXPECT_EQ(saldos(), (Saldos{{QDate(2026, 3, 1), 1200.0}}));
}

TEST_F(ExtratoNoServidor, UmaFalhaNoMeioDeixaOsSaldosComoEstavam)
{
    // Both days need a balance row beforehand, because the trigger below fires on updates and not
    // on inserts.
    for (const auto &[d, controle] : {std::pair{QDate(2026, 3, 1), "900000000001"}, std::pair{QDate(2026, 3, 3), "900000000002"}})
        saldoDoDia(d, 7.0, controle);
    movimento(QDate(2026, 3, 1), 0, 200.0);
    movimento(QDate(2026, 3, 3), 50.0, 0);
    // the second movement's update fails on the database itself
    if (test::onPostgres()) {
        // PostgreSQL triggers call a function, so it is created first; the other engine takes the
        // body inside the trigger. Both fail on the value 1150 alone: 1 March becomes 1000 + 200 =
        // 1200 and passes, 3 March becomes 1200 - 50 = 1150 and fails.
        c->exec(QStringLiteral("CREATE FUNCTION falha_extrato() RETURNS trigger AS $$ BEGIN IF NEW.SaldoDiario = 1150 THEN RAISE "
                               "EXCEPTION 'falhou'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        c->exec(QStringLiteral("CREATE TRIGGER falha BEFORE UPDATE ON Caixa FOR EACH ROW EXECUTE FUNCTION falha_extrato()"));
    } else {
        c->exec(QStringLiteral("CREATE TRIGGER falha BEFORE UPDATE ON Caixa WHEN NEW.SaldoDiario = 1150 BEGIN SELECT RAISE(ABORT, "
                               "'falhou'); END"));
    }
    EXPECT_THROW(chama(cx::MetodoAcertoDeSaldoExtrato, {kConta, QDate(2026, 3, 1), QDate(2026, 3, 31), 1000.0}), data::RemoteError);
    // 1 March is back at 7 although its own update to 1200 does not trip the trigger: the failure
    // on 3 March must undo the whole call, not just its own row.
    EXPECT_EQ(saldos(), (Saldos{{QDate(2026, 3, 1), 7.0}, {QDate(2026, 3, 3), 7.0}}));
}

} // namespace
