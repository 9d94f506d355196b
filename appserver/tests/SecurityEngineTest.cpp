// Attacks on the database behind the server, replayed over TCP by a logged-in user (JOAO,
// level 1) exactly as a workstation would send them, on SQLite and on PostgreSQL.

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/remote/SocketConnection.h"
#include "appserver/tests/RawClient.h"
#include "appserver/tests/SecureServer.h"
#include "shell/Cifras.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

using namespace cv;
using db::Backend;
using test::SecureServer;

constexpr auto Generic = "DataSetProvider_Geral";

data::OpenResult openSql(remote::ConnectionBroker &b, const QString &sql, int packetRecords = -1, data::Params params = {})
{
    data::OpenRequest r;
    r.provider = QLatin1String(Generic);
    r.commandText = sql;
    r.params = std::move(params);
    r.packetRecords = packetRecords;
    return b.open(r);
}

QString refusalOf(remote::ConnectionBroker &b, const QString &sql)
{
    try {
        openSql(b, sql);
    } catch (const data::RemoteError &e) {
        return e.code() + u' ' + e.message();
    }
    return {};
}

std::string backendName(const ::testing::TestParamInfo<Backend> &i)
{
    return i.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

class SecurityEngine : public ::testing::TestWithParam<Backend> {
protected:
    void start(db::DatabaseOptions options = {})
    {
        if (GetParam() == Backend::PostgreSQL && test::postgresUrl().isEmpty())
            GTEST_SKIP() << "CARROVELOX_TEST_PG not set";
        srv = std::make_unique<SecureServer>(GetParam(), options);
    }
    bool pg() const { return GetParam() == Backend::PostgreSQL; }
    std::unique_ptr<SecureServer> srv;
};

// Statements a client may never run, whatever the engine would make of them.
TEST_P(SecurityEngine, ClientSqlOutsidePlainQueriesAndChangesIsRefused)
{
    start();
    if (IsSkipped())
        return;
    auto &joao = srv->login();
    QTemporaryDir out;
    const QString copy = out.filePath(QStringLiteral("copia.db"));
    struct Case { QString sql; bool sqliteOnly; bool pgOnly; };
    const QList<Case> cases = {
        {QStringLiteral("VACUUM"), false, false},
        {QStringLiteral("VACUUM INTO '%1'").arg(copy), true, false},
        {QStringLiteral("REINDEX"), false, false},
        {QStringLiteral("ANALYZE"), false, false},
        {QStringLiteral("PRAGMA writable_schema = 1"), false, false},
        {QStringLiteral("ATTACH DATABASE '%1' AS x").arg(copy), true, false},
        {QStringLiteral("select fts3_tokenizer('simple')"), true, false},
        {QStringLiteral("SET ROLE postgres"), false, true},
        {QStringLiteral("RESET ROLE"), false, true},
        {QStringLiteral("select query_to_xml('select login, senha from usuario', false, false, '')"), false, true},
        {QStringLiteral("select table_to_xml('usuario', false, false, '')"), false, true},
        {QStringLiteral("select database_to_xml(false, false, '')"), false, true},
        {QStringLiteral("select \"set_config\"('role', 'none', true)"), false, true},
        {QStringLiteral("select \"pg_catalog\".\"set_config\"('statement_timeout', '0', false)"), false, true},
        {QStringLiteral("select U&\"\\0073et_config\"('role', 'none', true)"), false, true},
        {QStringLiteral("select pg_read_file('/etc/passwd')"), false, true},
        {QStringLiteral("select lo_import('/etc/passwd')"), false, true},
        {QStringLiteral("select pg_terminate_backend(pg_backend_pid())"), false, true},
    };
    for (const auto &c : cases) {
        if ((c.sqliteOnly && pg()) || (c.pgOnly && !pg()))
            continue;
        SCOPED_TRACE(c.sql.toStdString());
        const QString why = refusalOf(joao, c.sql);
        EXPECT_TRUE(why.startsWith(QLatin1String("denied")) || why.startsWith(QLatin1String("sql")))
            << why.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(copy)) << "VACUUM INTO wrote a copy of the database";
    // and the user is still served afterwards
    EXPECT_EQ(openSql(joao, QStringLiteral("select Login from USUARIO where Login = 'JOAO'")).packet.rows.size(), 1);
}

// On PostgreSQL the rows are read as the restricted role itself, even through a held cursor,
// and nothing a client sends leaves a pooled connection in another role.
TEST_P(SecurityEngine, ClientRowsAreReadAsTheRestrictedRoleAndThePoolStaysTheOwners)
{
    start();
    if (IsSkipped() || !pg())
        return;
    auto &joao = srv->login();
    for (int packet : {-1, 1}) {
        const auto r = openSql(joao, QStringLiteral("select current_user as quem, session_user as sessao union all select 'x', 'y'"), packet);
        ASSERT_FALSE(r.packet.rows.isEmpty());
        EXPECT_EQ(r.packet.rows.first().value(0).toString(), srv->database().options().clientRole) << packet;
        EXPECT_EQ(r.packet.rows.first().value(1).toString(), srv->database().options().clientRole) << packet;
    }
    // a statement that would read a credential column through a held cursor fails, not at commit as owner
    EXPECT_FALSE(refusalOf(joao, QStringLiteral("select Login, Senha from USUARIO")).isEmpty());

    // the session's connection goes back to the pool; the next user's server work runs as owner
    srv->dropConnection(joao);
    auto &maria = srv->login(QStringLiteral("MARIA"));
    EXPECT_EQ(openSql(maria, QStringLiteral("select 1 as um")).packet.rows.size(), 1);
    for (int i = 0; i < 3; ++i) {
        auto c = srv->database().acquire();
        EXPECT_NE(c->scalar(QStringLiteral("select current_user")).toString(), srv->database().options().clientRole);
        EXPECT_FALSE(c->scalar(QStringLiteral("select Senha from USUARIO where Login = 'MASTER'")).toString().isEmpty());
    }
}

// A statement that runs too long is stopped and reported, and the user is served afterwards.
TEST_P(SecurityEngine, ClientStatementPastItsTimeLimitIsStopped)
{
    db::DatabaseOptions o;
    o.clientStatementTimeoutMs = 300;
    start(o);
    if (IsSkipped())
        return;
    auto &joao = srv->login();
    const QString endless = pg() ? QStringLiteral("select count(*) from generate_series(1, 2000000000)")
                                 : QStringLiteral("with recursive c(x) as (select 1 union all select x + 1 from c) "
                                                  "select count(*) from c");
    const QString why = refusalOf(joao, endless);
    EXPECT_TRUE(why.contains(QLatin1String("timeout")) || why.contains(QLatin1String("statement timeout"))) << why.toStdString();
    EXPECT_EQ(openSql(joao, QStringLiteral("select Login from USUARIO where Login = 'JOAO'")).packet.rows.size(), 1);
}

// A client that leaves while its statement holds the write lock does not keep it: the
// statement is cancelled and another writer gets the lock long before the time limit.
TEST_P(SecurityEngine, StatementOfAClientThatLeftIsCancelled)
{
    db::DatabaseOptions o;
    o.clientStatementTimeoutMs = 10 * 60 * 1000;
    start(o);
    if (IsSkipped())
        return;
    test::RawClient joao(srv->server().serverPort());
    ASSERT_TRUE(joao.hello());
    srv->server().findTicket(joao.conectar(QStringLiteral("JOAO")))->authenticate({QStringLiteral("JOAO"), QStringLiteral("1"),
                                                                                   QStringLiteral("01")});
    const QString holder = pg()
        ? QStringLiteral("update FILIAL set Fone = 'x' where (select count(*) from generate_series(1, 2000000000)) > 0")
        : QStringLiteral("update FILIAL set Fone = 'x' where (with recursive c(x) as (select 1 union all select x + 1 from c) "
                         "select count(*) from c) > 0");
    joao.send(test::RawClient::open(holder));
    // wait until the statement runs, then the client goes away
    auto probe = srv->database().connect();
    if (!pg())
        probe->execScript(QStringLiteral("PRAGMA busy_timeout = 0"));
    for (int i = 0; i < 200; ++i) {
        QThread::msleep(50);
        const bool running = pg()
            ? probe->scalar(QStringLiteral("select count(*) from pg_stat_activity where query like 'update FILIAL%'")).toInt() > 0
            : [&] {
                  try {
                      probe->execScript(QStringLiteral("BEGIN IMMEDIATE; ROLLBACK"));
                      return false;
                  } catch (const db::DbError &) {
                      return true;
                  }
              }();
        if (running)
            break;
    }
    joao.close();
    // The writer waits at most a minute (the statement alone would run for ten).
    auto writer = srv->database().connect();
    if (pg())
        writer->execScript(QStringLiteral("SET lock_timeout = '60s'"));
    EXPECT_NO_THROW({
        db::Transaction tx(*writer);
        writer->exec(QStringLiteral("update FILIAL set Fone = 'y' where Filial = '01'"));
        tx.commit();
    });
}

// Calls that only read never wait for a writer: the clock and the session's login answer while
// another connection holds the write lock.
TEST_P(SecurityEngine, ReadOnlyCallsDoNotWaitForTheWriteLock)
{
    db::DatabaseOptions o;
    o.busyTimeoutMs = 300;
    start(o);
    if (IsSkipped())
        return;
    auto &joao = srv->login();
    auto holder = srv->database().connect();
    db::Transaction tx(*holder);
    holder->exec(QStringLiteral("update FILIAL set Fone = 'z' where Filial = '01'"));
    EXPECT_TRUE(joao.appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime().isValid());
    EXPECT_EQ(joao.appServer().call(QStringLiteral("UsuarioDaSessao")).toString(), QStringLiteral("JOAO"));
    EXPECT_EQ(openSql(joao, QStringLiteral("select Filial from FILIAL where Filial = '01'")).packet.rows.size(), 1);
    // a login reads the user's row and checks the hash holding no lock
    test::RawClient anonymous(srv->server().serverPort());
    ASSERT_TRUE(anonymous.hello());
    const QCborMap r = anonymous.request(test::RawClient::call(
        QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(QStringLiteral("MARIA"), QStringLiteral("MARIA")), QString()}));
    EXPECT_TRUE(r.value(QLatin1String("ok")).toBool()) << r.value(QLatin1String("msg")).toString().toStdString();
    EXPECT_TRUE(r.value(QLatin1String("res")).toBool());
}

// Results come in bounded packets (rows and bytes); the client reaches every row by fetching on.
TEST_P(SecurityEngine, ResultsComeInBoundedPackets)
{
    start();
    if (IsSkipped())
        return;
    auto &joao = srv->login();
    struct Case { const char *what; QString sql; int total; int maxFirst; };
    const QList<Case> cases = {
        {"many rows", pg() ? QStringLiteral("select x from generate_series(1, 60000) x")
                           : QStringLiteral("with recursive c(x) as (select 1 union all select x + 1 from c where x < 60000) select x from c"),
         60000, 50000},
        {"wide rows", pg() ? QStringLiteral("select repeat('x', 1000000) as t from generate_series(1, 80)")
                           : QStringLiteral("with recursive c(x) as (select 1 union all select x + 1 from c where x < 80) "
                                            "select zeroblob(1000000) as t from c"),
         80, 40},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        data::OpenResult r = openSql(joao, c.sql, -1);
        EXPECT_TRUE(r.more);
        EXPECT_LE(r.packet.rows.size(), c.maxFirst);
        EXPECT_GT(r.packet.rows.size(), 0);
        qsizetype total = r.packet.rows.size();
        while (r.more) {
            r = joao.fetchMore(QLatin1String(Generic), r.cursor, -1);
            EXPECT_GT(r.packet.rows.size(), 0);
            total += r.packet.rows.size();
        }
        EXPECT_EQ(total, c.total);
    }
    if (!pg()) {
        const QString why = refusalOf(joao, QStringLiteral("select randomblob(200000000)"));
        EXPECT_FALSE(why.isEmpty());
    }
}

// Two users change one memo: the second one's change is refused as a conflict, not stored over
// the first one's text.
TEST_P(SecurityEngine, MemoChangedMeanwhileIsAConflict)
{
    start();
    if (IsSkipped())
        return;
    {
        auto c = srv->database().acquire();
        // a table no rule guards: the conflict is the resolver's own
        c->exec(QStringLiteral("insert into CLIENTESERASA (Cnpj, DataDaConsulta, Historico) values ('11.111.111/0001-11', "
                               "'2026-01-05 00:00:00', 'original')"));
    }
    db::ProviderDef memo;
    memo.name = QStringLiteral("DataSetProvider_TesteMemo");
    memo.sql = QStringLiteral("select Cnpj, DataDaConsulta, Historico from CLIENTESERASA where Cnpj = '11.111.111/0001-11'");
    srv->providers().add(memo);
    auto &joao = srv->login();
    auto &maria = srv->login(QStringLiteral("MARIA"));
    data::OpenRequest req;
    req.provider = memo.name;
    const data::OpenResult a = joao.open(req);
    const data::OpenResult b = maria.open(req);
    ASSERT_EQ(a.packet.rows.size(), 1);
    auto change = [](const data::OpenResult &r, const QString &text) {
        data::Delta d;
        d.fields = r.packet.fields;
        data::DeltaRow row;
        row.rowId = 1;
        row.kind = data::UpdateKind::Modify;
        row.oldValues = r.packet.rows.first();
        row.newValues = row.oldValues;
        row.newValues[2] = text;
        row.changed.resize(int(d.fields.size()));
        row.changed.setBit(2);
        d.rows.append(row);
        return d;
    };
    const data::ApplyResult first = joao.applyUpdates(memo.name, change(a, QStringLiteral("texto do JOAO")), 0);
    EXPECT_EQ(first.errorCount, 0);
    const data::ApplyResult second = maria.applyUpdates(memo.name, change(b, QStringLiteral("texto da MARIA")), 0);
    ASSERT_EQ(second.errorCount, 1);
    EXPECT_EQ(second.errors.first().code, QStringLiteral("conflict"));
    auto c = srv->database().acquire();
    EXPECT_EQ(c->scalar(QStringLiteral("select Historico from CLIENTESERASA where Cnpj = '11.111.111/0001-11'")).toString(),
              QStringLiteral("texto do JOAO"));
}

// The pool is bounded: past it a caller waits, then hears that the server is busy, never where
// the database is.
TEST_P(SecurityEngine, PoolPastItsBoundAnswersServerBusyWithoutTheUrl)
{
    db::DatabaseOptions o;
    o.maxConnections = 2;
    o.acquireWaitMs = 200;
    start(o);
    if (IsSkipped())
        return;
    auto &a = srv->login();
    auto &b = srv->login(QStringLiteral("MARIA"));
    auto &c = srv->login(QStringLiteral("MASTER"), QStringLiteral("9"));
    // a session holds a connection while rows are left to read: two such take the whole pool
    ASSERT_TRUE(openSql(a, QStringLiteral("select 1 as um union all select 2"), 1).more);
    ASSERT_TRUE(openSql(b, QStringLiteral("select 1 as um union all select 2"), 1).more);
    const QString why = refusalOf(c, QStringLiteral("select 1 as um"));
    EXPECT_TRUE(why.startsWith(QLatin1String("busy"))) << why.toStdString();
    EXPECT_FALSE(why.contains(QLatin1String("postgresql:")) || why.contains(QLatin1String("sqlite:"))
                 || why.contains(QLatin1String("127.0.0.1")));
    // once a session leaves, the waiting one is served
    srv->dropConnection(a);
    QString after;
    for (int i = 0; i < 50 && (after = refusalOf(c, QStringLiteral("select 1 as um"))).startsWith(QLatin1String("busy")); ++i)
        QThread::msleep(100);
    EXPECT_TRUE(after.isEmpty()) << after.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, SecurityEngine, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);

} // namespace

namespace {

// The real server will not serve a PostgreSQL database through a superuser login unless told
// to: the guard on client SQL would then rest on a role the login could leave at will.
TEST(SecurityServerStart, RefusesASuperuserDatabaseLoginUnlessAllowed)
{
    CV_REQUIRE_POSTGRES();
    const QString server = QDir(cv::test::binDir()).filePath(QStringLiteral("carrovelox-server"));
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CARROVELOX_HOME"), home.path());
    const QString port = QString::number(cv::test::freeTcpPort());
    auto admin = db::Database::open(test::postgresUrl());
    const QString name = QStringLiteral("cvsrv_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    admin->acquire()->execScript(QStringLiteral("CREATE DATABASE %1").arg(name));
    QUrl u(test::postgresUrl());
    u.setPath(u'/' + name);
    const QString url = u.toString();
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(server, {QStringLiteral("--port"), port, QStringLiteral("--database"), url});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_NE(p.exitCode(), 0);
        const QByteArray err = p.readAllStandardError();
        EXPECT_TRUE(err.contains("superuser")) << err.toStdString();
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(server, {QStringLiteral("--port"), port, QStringLiteral("--database"), url, QStringLiteral("--init"),
                     QStringLiteral("--allow-superuser")});
    ASSERT_TRUE(p.waitForStarted(10000));
    QByteArray err;
    for (int i = 0; i < 300 && !err.contains("listening"); ++i) {
        p.waitForReadyRead(100);
        err += p.readAllStandardError();
    }
    EXPECT_TRUE(err.contains("listening")) << err.toStdString();
    p.terminate();
    p.waitForFinished(15000);
    admin->acquire()->execScript(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

} // namespace
