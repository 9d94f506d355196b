/*
 * Exercises server methods, the rule of what is served before a login, and the data providers
 * against a fixture's database. Each test builds its own ServerFixture and reaches its server
 * through sockets or brokers. The two tests of interrupted work register a method on the running
 * server, call it through a socket, then count the rows left in Numeracao through a connection of
 * the fixture instead of trusting the reply. The last two turn the lifetimes round: their sockets
 * and brokers outlive the fixture, and what matters is the state its end leaves them in.
 */
#include "appserver/DbService.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace cv;
using cv::data::RemoteError;
using cv::remote::identity::Acesso;

namespace {

// Counts only names beginning with TESTE, so rows the table may hold under other names do not
// disturb the expected 0 or 2.
qint64 counters(test::ServerFixture &f)
{
    return f.connection()->scalar(QStringLiteral("select count(*) from Numeracao where Nome like 'TESTE%'")).toLongLong();
}

// Writes on the caller's connection and does not commit, so the row shares the fate of the call's
// transaction. The same name inserted twice fails, which the first test relies on.
void insertCounter(db::Connection &c, const QString &name)
{
    c.exec(QStringLiteral("insert into Numeracao (Nome, Ultimo) values (:n, 1)"), {{QStringLiteral("n"), name}});
}

// The default provider runs the SQL it is given. For a provider with a statement of its own, pass
// empty SQL and name the provider.
data::OpenRequest query(const QString &sql, const data::Params &params = {}, const QString &provider = QStringLiteral("DataSetProvider_Geral"))
{
    data::OpenRequest r;
    r.provider = provider;
    r.commandText = sql;
    r.params = params;
    return r;
}

} // namespace

TEST(ServerDb, AMethodThatFailsHalfWayWritesNothing)
{
    test::ServerFixture f;
    // The first argument decides the path: true throws between the two inserts, with TESTE A
    // written and TESTE B not reached; false writes both.
    f.server().methods().add(QStringLiteral("*"), QStringLiteral("GravaDois"), appserver::MethodRight::anyUser(), [](appserver::CallContext &ctx, appserver::CallArgs &args) -> QVariant {
        insertCounter(ctx.db(), QStringLiteral("TESTE A"));
        if (args.value(0).toBool())
            throw RemoteError(QStringLiteral("check"), QStringLiteral("parou no meio"));
        insertCounter(ctx.db(), QStringLiteral("TESTE B"));
        return true;
    });
    remote::SocketConnection &s = f.socket();
    EXPECT_THROW(s.appServer().call(QStringLiteral("GravaDois"), {true}), RemoteError);
    EXPECT_EQ(counters(f), 0);
    // This also proves the first TESTE A is gone: had it been kept, the insert would fail on its
    // key.
    s.appServer().call(QStringLiteral("GravaDois"), {false});
    EXPECT_EQ(counters(f), 2);
    // A database error is a failure of the call too, and leaves the earlier rows alone.
    try {
        // Fails on its first insert, since TESTE A now exists. The count stays at 2 because those
        // rows were committed by their own call.
        s.appServer().call(QStringLiteral("GravaDois"), {false});
        ADD_FAILURE() << "a duplicate key was accepted";
    } catch (const RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("key-violation"));
    }
    EXPECT_EQ(counters(f), 2);
}

TEST(ServerDb, AClientDroppedMidCallLeavesNothing)
{
    test::ServerFixtureOptions o;
    o.tcp = true;
    test::ServerFixture f(o);
    // Set on the server's side while the test thread polls it, hence atomic.
    std::atomic<bool> finished{false};
    f.server().methods().add(QStringLiteral("*"), QStringLiteral("GravaDevagar"), appserver::MethodRight::anyUser(), [&](appserver::CallContext &ctx, appserver::CallArgs &) -> QVariant {
        insertCounter(ctx.db(), QStringLiteral("TESTE A"));
        QElapsedTimer t;
        t.start();
        // Ends when the server reports the client gone, or after 5 s so that a missed
        // disconnection cannot hang the test.
        while (!ctx.clientGone() && t.elapsed() < 5000)
            QThread::msleep(5);
        // The method goes on and returns normally with two rows written, so only the server's
        // refusal to commit can bring the count to 0.
        insertCounter(ctx.db(), QStringLiteral("TESTE B"));
        finished = true;
        return true;
    });
    remote::SocketConnection &s = f.socket();
    // Far shorter than the method's 5 s limit, so the client gives up while the method is still
    // waiting in its loop.
    s.setCallTimeout(300);
    EXPECT_THROW(s.appServer().call(QStringLiteral("GravaDevagar")), RemoteError);
    QElapsedTimer t;
    t.start();
    // Longer than the method's own 5 s, so the method's limit runs out before this one.
    while (!finished && t.elapsed() < 8000)
        QThread::msleep(10);
    ASSERT_TRUE(finished);
    // The session ends after the method; then its connection is back and nothing was kept.
    f.server().stop();
    EXPECT_EQ(counters(f), 0);
}

TEST(ServerDb, TheLoginDialogReadsWorkBeforeTheLoginAndNothingElse)
{
    test::ServerFixture f;
    remote::ConnectionBroker broker;
    broker.setConnection(&f.anonymousSocket());
    const auto logins = broker.open(query(QStringLiteral("Select Login from USUARIO where Filial=:P0 or Filial=:P1 or Nivel=:P2 Order By Login"),
                                          {{QStringLiteral("P0"), QStringLiteral("01")}, {QStringLiteral("P1"), QStringLiteral("00")}, {QStringLiteral("P2"), QStringLiteral("9")}}));
    EXPECT_FALSE(logins.packet.rows.isEmpty());
    // Same table and column without the filter: the anonymous session is refused, while the
    // fixture's own broker is served the very same text below. The session makes the difference,
    // not the SQL.
    EXPECT_THROW(broker.open(query(QStringLiteral("Select Login from USUARIO"))), RemoteError);
    EXPECT_NO_THROW(f.broker().open(query(QStringLiteral("Select Login from USUARIO"))));
}

// One provider name is defined for two identities with different SQL; each identity must get its
// own definition, and a third must get none.
TEST(ServerDb, ProvidersBelongToTheirIdentity)
{
    test::ServerFixture f;
    {
        auto c = f.connection();
        for (const char *m : {"Coleta", "Operacional"})
            c->exec(QStringLiteral("insert into VERSAO (Modulo, Arquivo) values (:m, 'x.exe')"), {{QStringLiteral("m"), QString::fromLatin1(m)}});
    }
    for (const char *m : {"Coleta", "Operacional"}) {
        db::ProviderDef def;
        def.name = QStringLiteral("DataSetProvider_Versao");
        // For Coleta this gives "select Modulo from VERSAO where Modulo='Coleta'", so the one row
        // returned tells which definition ran.
        def.sql = QStringLiteral("select Modulo from VERSAO where Modulo='%1'").arg(QLatin1String(m));
        f.providers(QString::fromLatin1(m) == QLatin1String("Coleta") ? remote::identity::Coleta : remote::identity::Operacional).add(def);
    }
    for (const auto *id : {&remote::identity::Coleta, &remote::identity::Operacional}) {
        // No SQL is sent, so the answer comes from the provider's own statement.
        const auto r = f.broker(*id).open(query({}, {}, QStringLiteral("DataSetProvider_Versao")));
        ASSERT_EQ(r.packet.rows.size(), 1);
        EXPECT_TRUE(QString::fromLatin1(id->progId).endsWith(r.packet.rows[0][0].toString().trimmed()));
    }
    EXPECT_THROW(f.broker(Acesso).open(query({}, {}, QStringLiteral("DataSetProvider_Versao"))), RemoteError);
}

TEST(ServerDb, ClockAndGenericProviderOverTheWire)
{
    test::ServerFixtureOptions o;
    o.tcp = true;
    o.compressed = true;
    test::ServerFixture f(o);
    // Pins the server's clock, so the expected date does not depend on the day the test runs.
    f.setClock(QDateTime(QDate(2015, 7, 22), QTime(16, 30)));
    remote::ConnectionBroker &b = f.broker(remote::identity::Licenca);
    EXPECT_EQ(b.appServer().call(QStringLiteral("DataDoServidor")).toDate(), QDate(2015, 7, 22));
    const auto r = b.open(query(QStringLiteral("Select Filial,Sigla from FILIAL where Filial=:P0"), {{QStringLiteral("P0"), QStringLiteral("01")}}));
    ASSERT_EQ(r.packet.rows.size(), 1);
    EXPECT_EQ(r.packet.rows[0][0].toString(), QStringLiteral("01"));
    // The column's width travels with the packet as well as its values.
    EXPECT_EQ(r.packet.fields[0].size, 2);
}

// The launcher names the engine the server really runs on, and only to a logged-in session.
TEST(ServerDb, TheDatabaseEngineAndVersionAreToldAfterTheLogin)
{
    test::ServerFixture f;
    // Asked of the engine itself, so the expected text follows whichever SQLite library is linked
    // in.
    const auto versao = f.connection()->scalar(QStringLiteral("SELECT sqlite_version()")).toString();
    ASSERT_FALSE(versao.isEmpty());
    EXPECT_EQ(f.broker(Acesso).appServer().call(QStringLiteral("BancoDeDadosDoServidor")).toString(), QStringLiteral("SQLite ") + versao);
    remote::ConnectionBroker anonimo;
    anonimo.setConnection(&f.anonymousSocket());
    EXPECT_THROW(anonimo.appServer().call(QStringLiteral("BancoDeDadosDoServidor")), RemoteError);
}

// The program's connection module outlives every test: a test that lends it a fixture socket
// must not leave its broker on that socket once the fixture is gone.
TEST(ServerDb, AFixtureGivesTheProgramsBrokersBackTheirOwnSockets)
{
    // Hangs under the application object, not the fixture, so the sockets and brokers below
    // survive the fixture; they are deleted with this object.
    auto modulo = std::make_unique<QObject>(QCoreApplication::instance());
    // Makes a broker on a socket of its own, the two sharing a name suffix: "Coleta" gives
    // SocketConnection_Coleta and ConnectionBroker_Coleta.
    auto par = [&](const char *nome) {
        auto *s = new remote::SocketConnection(modulo.get());
        s->setObjectName(QStringLiteral("SocketConnection_") + QLatin1String(nome));
        auto *b = new remote::ConnectionBroker(modulo.get());
        b->setObjectName(QStringLiteral("ConnectionBroker_") + QLatin1String(nome));
        b->setConnection(s);
        return std::pair{b, s};
    };
    const auto [comercial, socketComercial] = par("Comercial");
    const auto [coleta, socketColeta] = par("Coleta");
    // No socket carries a matching name, so there is none to give back: this broker must end with
    // no connection instead of a dangling one.
    auto *semPar = new remote::ConnectionBroker(modulo.get());
    semPar->setObjectName(QStringLiteral("BrokerAvulso"));
    {
        test::ServerFixture f;
        f.setClock(QDateTime(QDate(2015, 7, 22), QTime(16, 30)));
        comercial->setConnection(&f.socket(remote::identity::Comercial));
        semPar->setConnection(&f.socket(remote::identity::Comercial));
        EXPECT_EQ(comercial->appServer().call(QStringLiteral("DataDoServidor")).toDate(), QDate(2015, 7, 22));
    }
    EXPECT_EQ(comercial->connection(), socketComercial);
    // Never lent out, so it must be left as it was.
    EXPECT_EQ(coleta->connection(), socketColeta);
    EXPECT_EQ(semPar->connection(), nullptr);
    EXPECT_THROW(semPar->appServer(), RemoteError);
}

// A program socket lent to the fixture's server in process leaves it with the fixture: opened
// later, it tries its own host instead of a destroyed server.
TEST(ServerDb, AFixtureTakesTheProgramsSocketsOffItsServer)
{
    auto modulo = std::make_unique<QObject>(QCoreApplication::instance());
    auto *s = new remote::SocketConnection(modulo.get());
    s->setServerName(QLatin1String(Acesso.progId));
    s->setServerGuid(QLatin1String(Acesso.guid));
    s->setHost(QStringLiteral("127.0.0.1"));
    // The socket's own address is a loopback port where no server is expected, so opening it
    // without the fixture's server fails.
    s->setPort(1);
    s->setConnectTimeout(2000);
    {
        test::ServerFixture f;
        // Takes precedence over the host and port set above, which is why this open succeeds.
        s->setInProcessServer(&f.server());
        s->open();
        ASSERT_TRUE(s->connected());
    }
    EXPECT_FALSE(s->connected());
    EXPECT_THROW(s->open(), RemoteError);
}
