// Opening 100,000 rows of five columns, measured against the engine's own cost. The baseline
// ("raw") is the plain engine loop: on SQLite one statement prepared once over a copy of the rows
// in a file made for the run (no WAL, no other connection), stepped and read by column index;
// on PostgreSQL one PQexec of the whole result. Then the rows through our back end into the
// packet bytes the server sends, and opened over loopback TCP into a ClientDataSet. The "Ratios"
// counters are what the goals are set on (backend/raw at most 1.5, open/raw at most 3, warm or
// cold); "minflt" counts page faults per 100,000 rows, "heap/wire" the client's heap for the
// rows over their packet bytes. "Screen" is a typical 1,000-row screen open.
// SQLite always; PostgreSQL too when CARROVELOX_TEST_PG names a cluster.

#include "appserver/DbService.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/PacketStream.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/Protocol.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>
#include <atomic>
#include <limits>
#include <thread>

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
    // the rows in the database file as a live one has them, not in a WAL that every read
    // would have to look through
    if (!postgres)
        c->execScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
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

// The engine's own cost: every value of every row read through the C API by column index,
// nothing kept, the statement prepared once. Its SQLite file is a plain copy of the rows made
// fresh for the run, so no WAL or pooled connection of the server weighs on the baseline.
class RawSqlite {
public:
    explicit RawSqlite(const QString &serverFile)
    {
        m_path = m_dir.filePath(QStringLiteral("raw.db")).toUtf8();
        // opened as the product opens its connections
        sqlite3_open_v2(m_path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        const QByteArray copy = "CREATE TABLE BenchLinhas (Id INTEGER NOT NULL PRIMARY KEY, Nome VARCHAR(40), "
                                "Cidade VARCHAR(60), Valor NUMERIC(12,2), Quando DATETIME);"
                                "ATTACH '" + serverFile.toUtf8() + "' AS s;"
                                "INSERT INTO BenchLinhas SELECT * FROM s.BenchLinhas; DETACH s;";
        sqlite3_exec(m_db, copy.constData(), nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db, kSelect.toUtf8().constData(), -1, &m_st, nullptr);
    }
    ~RawSqlite()
    {
        sqlite3_finalize(m_st);
        sqlite3_close(m_db);
    }
    qint64 fetch()
    {
        qint64 n = 0, bytes = 0;
        while (sqlite3_step(m_st) == SQLITE_ROW) {
            bytes += sqlite3_column_int64(m_st, 0);
            bytes += sqlite3_column_bytes(m_st, 1) + (sqlite3_column_text(m_st, 1) ? 1 : 0);
            bytes += sqlite3_column_bytes(m_st, 2) + (sqlite3_column_text(m_st, 2) ? 1 : 0);
            bytes += qint64(sqlite3_column_double(m_st, 3));
            bytes += sqlite3_column_bytes(m_st, 4) + (sqlite3_column_text(m_st, 4) ? 1 : 0);
            ++n;
        }
        sqlite3_reset(m_st);
        benchmark::DoNotOptimize(bytes);
        return n;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_st = nullptr;
};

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
    explicit Raw(const Engine &e, bool postgres)
    {
        if (postgres)
            conn = PQconnectdb(e.url.toUtf8().constData());
        else
            lite = std::make_unique<RawSqlite>(e.url.mid(7));
    }
    ~Raw() { if (conn) PQfinish(conn); }
    qint64 fetch() { return conn ? rawPostgres(conn) : lite->fetch(); }
    std::unique_ptr<RawSqlite> lite;
    PGconn *conn = nullptr;
};

// The back end's share of an open: the rows from the database into a packet's bytes, the way
// the server's wire path does it (streamed where the back end can, rows then encoded elsewhere).
// One packet of every row: the packet caps are the provider's, not the back end's. `w` is the
// connection's writer the server keeps; a fresh one is a connection's first packet.
qint64 backendPacket(db::Connection &c, data::PacketWriter &w, qsizetype *size = nullptr)
{
    auto cur = c.openCursor(kSelect, {}, db::Access::Client);
    QByteArray bytes;
    qint64 rows = 0;
    if (cur->streamsRows()) {
        rows = cur->writeRows(w, -1, std::numeric_limits<qsizetype>::max());
        bytes = w.finish(cur->fields());
    } else {
        data::DataPacket p;
        p.rows = cur->fetch(-1);
        p.fields = cur->fields();
        rows = p.rows.size();
        bytes = data::encodePacket(p);
    }
    if (size)
        *size = bytes.size();
    benchmark::DoNotOptimize(bytes);
    w.recycle(std::move(bytes));   // as the server does once the packet was sent
    return rows;
}

qint64 backendPacket(db::Connection &c, qsizetype *size = nullptr)
{
    data::PacketWriter fresh;
    return backendPacket(c, fresh, size);
}

data::OpenRequest request(const QString &sql)
{
    data::OpenRequest r;
    r.provider = QStringLiteral("DataSetProvider_Geral");
    r.commandText = sql;
    return r;
}

int openInto(data::ClientDataSet &ds, remote::ConnectionBroker &b, const QString &sql)
{
    ds.setRemoteServer(&b);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(sql);
    ds.open();
    // the server sends big results in capped packets; the benchmark wants every row on the client
    while (ds.hasMoreRows() && ds.getNextPacket() > 0) {}
    return ds.recordCount();
}

int openInto(remote::ConnectionBroker &b, const QString &sql)
{
    data::ClientDataSet ds;
    return openInto(ds, b, sql);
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
    data::PacketWriter kept;
    for (auto _ : state)
        if (backendPacket(*c, kept) != kRows)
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

// Page faults of the whole process: a buffer made fresh for every packet shows here.
qint64 minorFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// One phase of the ratios: wall time, process CPU and page faults summed over the iterations.
struct Phase {
    qint64 ns = 0, cpu = 0, faults = 0;
    template <class F> void run(F &&f)
    {
        const qint64 flt = minorFaults(), c = processCpuNs();
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(f());
        ns += t.nsecsElapsed();
        cpu += processCpuNs() - c;
        faults += minorFaults() - flt;
    }
};

// The three interleaved, so a busy machine weighs on all of them alike. "Warm" is the phase
// run again at once, with whatever the first run left cached (buffers, the engine's pages).
void Ratios(benchmark::State &state)
{
    if (skipWithoutPg(state))
        return;
    Engine &e = engine(state.range(0));
    Raw raw(e, state.range(0));
    remote::ConnectionBroker &b = e.fixture->broker();
    auto c = e.fixture->connection();
    Phase rawP, backendP, backendWarm, rowsP, openP, openWarm;
    data::PacketWriter kept;
    for (auto _ : state) {
        rawP.run([&] { return raw.fetch(); });
        backendP.run([&] { return backendPacket(*c); });
        backendWarm.run([&] { return backendPacket(*c, kept); });
        rowsP.run([&] { return c->query(kSelect, {}, db::Access::Client); });
        openP.run([&] { return openInto(b, kSelect); });
        openWarm.run([&] { return openInto(b, kSelect); });
    }
    const double n = double(state.iterations());
    const double perRows = 100000.0 / kRows / n;
    state.counters["raw_ms"] = rawP.ns / 1e6 / n;
    state.counters["backend_ms"] = backendP.ns / 1e6 / n;
    state.counters["open_ms"] = openP.ns / 1e6 / n;
    state.counters["backend/raw"] = double(backendP.ns) / double(rawP.ns);
    state.counters["backend/raw:warm"] = double(backendWarm.ns) / double(rawP.ns);
    state.counters["rows/raw"] = double(rowsP.ns) / double(rawP.ns);
    state.counters["open/raw"] = double(openP.ns) / double(rawP.ns);
    state.counters["open/raw:warm"] = double(openWarm.ns) / double(rawP.ns);
    state.counters["cpu:backend/raw"] = double(backendP.cpu) / double(rawP.cpu);
    state.counters["cpu:open/raw"] = double(openP.cpu) / double(rawP.cpu);
    state.counters["minflt:raw"] = rawP.faults * perRows;
    state.counters["minflt:backend"] = backendP.faults * perRows;
    state.counters["minflt:backend:warm"] = backendWarm.faults * perRows;
    state.counters["minflt:open"] = openP.faults * perRows;
    state.counters["minflt:open:warm"] = openWarm.faults * perRows;
}

// The client's heap for the rows of one open, held in the dataset, over the packet bytes they
// travelled in.
void ClientHeap(benchmark::State &state)
{
    if (skipWithoutPg(state))
        return;
    Engine &e = engine(state.range(0));
    remote::ConnectionBroker &b = e.fixture->broker();
    qsizetype wire = 0;
    backendPacket(*e.fixture->connection(), &wire);
    // the server shares the process: an open first, so what the server keeps (its packet
    // writer's room, the engine's cache) is there before the client's heap is measured
    openInto(b, kSelect);
    double heap = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        data::ClientDataSet ds;
        if (openInto(ds, b, kSelect) != kRows)
            state.SkipWithError("wrong row count");
        heap += double(mallinfo2().uordblks) - double(before);
    }
    state.counters["heap_MB"] = heap / state.iterations() / 1e6;
    state.counters["wire_MB"] = wire / 1e6;
    state.counters["heap/wire"] = heap / state.iterations() / double(wire);
}

// The server's heap at its peak during one open of every row, over what it held before: the rows
// from the cursor into packets and each packet into its reply frame, as the server's connection
// does, each frame handed back to the session once it is written (the socket's share is the
// kernel's). Sampled from another thread; the heap counts the blocks malloc maps on their own too.
// A fresh session's first open ("first") grows its packet buffer; a kept session's ("kept")
// reuses it. The goal is a peak within 2 packets of the idle server.
void ServerPeak(benchmark::State &state)
{
    if (skipWithoutPg(state))
        return;
    auto c = engine(state.range(0)).fixture->connection();
    const auto registry = std::make_shared<db::ProviderRegistry>();
    double first = 0, kept = 0, packet = 0;
    for (auto _ : state) {
        db::ProviderSession ps(*c, registry);
        const auto heap = [] {
            const struct mallinfo2 m = mallinfo2();
            return m.uordblks + m.hblkhd;
        };
        for (double *peakOf : {&first, &kept}) {
            const size_t idle = heap();
            std::atomic<bool> stop{false};
            std::atomic<size_t> peak{idle};
            std::thread sampler([&] {
                while (!stop.load()) {
                    const size_t used = heap();
                    if (used > peak.load())
                        peak.store(used);
                    std::this_thread::sleep_for(std::chrono::microseconds(20));
                }
            });
            auto res = ps.openForWire(request(kSelect));
            for (;;) {
                packet = qMax(packet, double(res.bytes.size()));
                QByteArray frame = remote::proto::encodeOpenFrame(remote::proto::okReply(), std::move(res.bytes), res.more,
                                                                  res.cursor, false);
                benchmark::DoNotOptimize(frame.constData());
                ps.recycle(std::move(frame));
                if (!res.more)
                    break;
                res = ps.fetchMoreForWire(QStringLiteral("DataSetProvider_Geral"), res.cursor, -1);
            }
            stop.store(true);
            sampler.join();
            *peakOf += double(peak.load()) - double(idle);
        }
    }
    const double n = double(state.iterations());
    state.counters["packet_MB"] = packet / 1e6;
    state.counters["peak_MB:first"] = first / n / 1e6;
    state.counters["peak_MB:kept"] = kept / n / 1e6;
    state.counters["peak/packet:first"] = first / n / packet;
    state.counters["peak/packet:kept"] = kept / n / packet;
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
BENCHMARK(ClientHeap)->Apply(engineArgs)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ServerPeak)->Apply(engineArgs)->Unit(benchmark::kMillisecond)->Iterations(3);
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
