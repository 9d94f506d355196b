// Opening 100,000 rows of five columns, measured against the engine's own cost: the rows
// fetched through the engine's C API (the baseline), through our back end into the packet bytes
// the server sends, and opened over loopback TCP into a ClientDataSet. The "Ratios" counters are
// what the goals are set on (backend/raw at most 2, open/raw at most 5); "rows/raw" is the back
// end's rows as values (Connection::query), which the server's open no longer goes through where
// the back end streams. "Screen" is a typical 1,000-row screen open.
// SQLite always; PostgreSQL too when CARROVELOX_TEST_PG names a cluster.

#include "appserver/DbService.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/PacketStream.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <ctime>
#include <limits>

using namespace cv;

namespace {

constexpr int kRows = 100000;
const QString kSelect = QStringLiteral("select Id, Nome, Cidade, Valor, Quando from BenchLinhas");
const QString kScreen = QStringLiteral("select Id, Nome, Cidade, Valor, Quando from BenchLinhas where Id < 1000");

struct Engine {
    std::unique_ptr<test::ServerFixture> fixture;
    QString url;            // of the bench database
    QString pgDatabase;     // created for the run, dropped at exit
};

QString pgAdminUrl() { return qEnvironmentVariable("CARROVELOX_TEST_PG"); }

void fill(db::Connection &c)
{
    db::execSchemaText(c, QStringLiteral("CREATE TABLE BenchLinhas (Id INTEGER NOT NULL PRIMARY KEY, Nome VARCHAR(40), "
                                         "Cidade VARCHAR(60), Valor NUMERIC(12,2), Quando DATETIME)"));
    c.begin();
    for (int i = 0; i < kRows; ++i)
        c.exec(QStringLiteral("insert into BenchLinhas values (:i, :n, :c, :v, :q)"),
               {{QStringLiteral("i"), i}, {QStringLiteral("n"), QStringLiteral("CLIENTE %1 LTDA").arg(i)},
                {QStringLiteral("c"), QStringLiteral("SAO PAULO")}, {QStringLiteral("v"), i * 1.25},
                {QStringLiteral("q"), QDateTime(QDate(2015, 7, 22), QTime(16, 30), Qt::UTC).addSecs(i)}});
    c.commit();
    // planner statistics as a live database has them; a fresh table without them made the
    // screen's range on the key a full scan on PostgreSQL until autovacuum happened to run
    c.execScript(QStringLiteral("ANALYZE BenchLinhas"));
}

Engine g_engines[2];
std::unique_ptr<test::ServerFixture> g_compressed;

Engine &engine(bool postgres)
{
    Engine &e = g_engines[postgres ? 1 : 0];
    if (e.fixture)
        return e;
    test::ServerFixtureOptions o;
    o.tcp = true;
    o.seedDemo = false;
    if (postgres) {
        e.pgDatabase = QStringLiteral("cvbench_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        db::Database::open(pgAdminUrl())->acquire()->execScript(QStringLiteral("CREATE DATABASE %1").arg(e.pgDatabase));
        QUrl u(pgAdminUrl());
        u.setPath(u'/' + e.pgDatabase);
        e.url = u.toString();
        o.databaseUrl = e.url;
    }
    e.fixture = std::make_unique<test::ServerFixture>(o);
    auto c = e.fixture->connection();
    if (!postgres)
        e.url = QStringLiteral("sqlite:") + c->scalar(QStringLiteral("select file from pragma_database_list where name = 'main'")).toString();
    fill(*c);
    return e;
}

void releaseEngines()
{
    g_compressed.reset();
    for (Engine &e : g_engines) {
        e.fixture.reset();   // its pool first, or the database is still in use
        if (!e.pgDatabase.isEmpty())
            db::Database::open(pgAdminUrl())->acquire()->execScript(
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(e.pgDatabase));
    }
}

// The engine's own cost: every value of every row read through the C API, nothing kept.
qint64 rawSqlite(const QString &url)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(url.mid(7).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, kSelect.toUtf8().constData(), -1, &st, nullptr);
    qint64 n = 0, bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        bytes += sqlite3_column_int64(st, 0);
        bytes += sqlite3_column_bytes(st, 1) + (sqlite3_column_text(st, 1) ? 1 : 0);
        bytes += sqlite3_column_bytes(st, 2) + (sqlite3_column_text(st, 2) ? 1 : 0);
        bytes += qint64(sqlite3_column_double(st, 3));
        bytes += sqlite3_column_bytes(st, 4) + (sqlite3_column_text(st, 4) ? 1 : 0);
        ++n;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    benchmark::DoNotOptimize(bytes);
    return n;
}

qint64 rawPostgres(PGconn *conn)
{
    PGresult *r = PQexec(conn, kSelect.toUtf8().constData());
    const int rows = PQntuples(r), cols = PQnfields(r);
    qint64 bytes = 0;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            bytes += PQgetlength(r, i, j) + *PQgetvalue(r, i, j);
    PQclear(r);
    benchmark::DoNotOptimize(bytes);
    return rows;
}

struct Raw {
    explicit Raw(const Engine &e, bool postgres) : url(e.url)
    {
        if (postgres)
            conn = PQconnectdb(url.toUtf8().constData());
    }
    ~Raw() { if (conn) PQfinish(conn); }
    qint64 fetch() { return conn ? rawPostgres(conn) : rawSqlite(url); }
    QString url;
    PGconn *conn = nullptr;
};

// The back end's share of an open: the rows from the database into a packet's bytes, the way
// the server's wire path does it (streamed where the back end can, rows then encoded elsewhere).
// One packet of every row: the packet caps are the provider's, not the back end's.
qint64 backendPacket(db::Connection &c)
{
    auto cur = c.openCursor(kSelect, {}, db::Access::Client);
    QByteArray bytes;
    qint64 rows = 0;
    if (cur->streamsRows()) {
        data::PacketWriter w;
        rows = cur->writeRows(w, -1, std::numeric_limits<qsizetype>::max());
        bytes = w.finish(cur->fields());
    } else {
        data::DataPacket p;
        p.rows = cur->fetch(-1);
        p.fields = cur->fields();
        rows = p.rows.size();
        bytes = data::encodePacket(p);
    }
    benchmark::DoNotOptimize(bytes);
    return rows;
}

data::OpenRequest request(const QString &sql)
{
    data::OpenRequest r;
    r.provider = QStringLiteral("DataSetProvider_Geral");
    r.commandText = sql;
    return r;
}

int openInto(remote::ConnectionBroker &b, const QString &sql)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(&b);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(sql);
    ds.open();
    // the server sends big results in capped packets; the benchmark wants every row on the client
    while (ds.hasMoreRows() && ds.getNextPacket() > 0) {}
    return ds.recordCount();
}

bool skipWithoutPg(benchmark::State &state)
{
    if (state.range(0) && pgAdminUrl().isEmpty()) {
        state.SkipWithError("CARROVELOX_TEST_PG not set");
        return true;
    }
    return false;
}

void RawFetch(benchmark::State &state)
{
    if (skipWithoutPg(state))
        return;
    Raw raw(engine(state.range(0)), state.range(0));
    for (auto _ : state)
        if (raw.fetch() != kRows)
            state.SkipWithError("wrong row count");
}

void Backend(benchmark::State &state)
{
    if (skipWithoutPg(state))
        return;
    auto c = engine(state.range(0)).fixture->connection();
    for (auto _ : state)
        if (backendPacket(*c) != kRows)
            state.SkipWithError("wrong row count");
}

void OpenOverLoopback(benchmark::State &state)
{
    if (skipWithoutPg(state))
        return;
    remote::ConnectionBroker &b = engine(state.range(0)).fixture->broker();
    for (auto _ : state)
        if (openInto(b, kSelect) != kRows)
            state.SkipWithError("wrong row count");
}

// CPU time of the whole process (server and client threads): on a busy machine it shows what
// the work costs where wall time also shows the waiting. The PostgreSQL server's own CPU is in
// another process and counts in neither.
qint64 processCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The three interleaved, so a busy machine weighs on all of them alike.
void Ratios(benchmark::State &state)
{
    if (skipWithoutPg(state))
        return;
    Engine &e = engine(state.range(0));
    Raw raw(e, state.range(0));
    remote::ConnectionBroker &b = e.fixture->broker();
    auto c = e.fixture->connection();
    qint64 rawNs = 0, backendNs = 0, rowsNs = 0, openNs = 0, rawCpu = 0, backendCpu = 0, openCpu = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        qint64 cpu = processCpuNs();
        benchmark::DoNotOptimize(raw.fetch());
        rawNs += t.nsecsElapsed();
        rawCpu += processCpuNs() - cpu;
        t.restart();
        cpu = processCpuNs();
        benchmark::DoNotOptimize(backendPacket(*c));
        backendNs += t.nsecsElapsed();
        backendCpu += processCpuNs() - cpu;
        t.restart();
        benchmark::DoNotOptimize(c->query(kSelect, {}, db::Access::Client));
        rowsNs += t.nsecsElapsed();
        t.restart();
        cpu = processCpuNs();
        benchmark::DoNotOptimize(openInto(b, kSelect));
        openNs += t.nsecsElapsed();
        openCpu += processCpuNs() - cpu;
    }
    const double n = double(state.iterations());
    state.counters["raw_ms"] = rawNs / 1e6 / n;
    state.counters["backend_ms"] = backendNs / 1e6 / n;
    state.counters["open_ms"] = openNs / 1e6 / n;
    state.counters["backend/raw"] = double(backendNs) / double(rawNs);
    state.counters["rows/raw"] = double(rowsNs) / double(rawNs);
    state.counters["open/raw"] = double(openNs) / double(rawNs);
    state.counters["cpu:backend/raw"] = double(backendCpu) / double(rawCpu);
    state.counters["cpu:open/raw"] = double(openCpu) / double(rawCpu);
}

void Screen(benchmark::State &state)
{
    if (skipWithoutPg(state))
        return;
    remote::ConnectionBroker &b = engine(state.range(0)).fixture->broker();
    for (auto _ : state)
        if (openInto(b, kScreen) != 1000)
            state.SkipWithError("wrong row count");
}

void Compressed(benchmark::State &state)
{
    auto &packed = g_compressed;
    if (!packed) {
        test::ServerFixtureOptions o;
        o.tcp = true;
        o.compressed = true;
        o.seedDemo = false;
        packed = std::make_unique<test::ServerFixture>(o);
        fill(*packed->connection());
    }
    remote::ConnectionBroker &b = packed->broker();
    for (auto _ : state)
        if (openInto(b, kSelect) != kRows)
            state.SkipWithError("wrong row count");
}

void engineArgs(benchmark::internal::Benchmark *b) { b->Arg(0)->Arg(1)->ArgName("postgres"); }

} // namespace

BENCHMARK(RawFetch)->Apply(engineArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Backend)->Apply(engineArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(OpenOverLoopback)->Apply(engineArgs)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Ratios)->Apply(engineArgs)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Screen)->Apply(engineArgs)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(Compressed)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    releaseEngines();
    return 0;
}
