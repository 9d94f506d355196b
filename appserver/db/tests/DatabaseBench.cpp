// Throughput of the paths every screen goes through: a guarded client query with metadata,
// and the numbering under one session.
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace cv::db;

namespace {
// Members are destroyed in reverse order, so the connection is handed back before the database
// closes, and the folder with the SQLite file goes last.
struct Fixture {
    QTemporaryDir dir;
    std::shared_ptr<Database> db;
    ConnectionHandle conn;
    Fixture()
    {
        // An unset or empty variable selects a new SQLite file in the temporary folder; otherwise
        // its text is the database URL.
        const QByteArray pg = qgetenv("CARROVELOX_BENCH_PG");
        db = Database::open(pg.isEmpty() ? QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("b.db")) : QString::fromUtf8(pg));
        conn = db->acquire();
        applySchema(*conn);
        seedDemo(*conn);
        Transaction tx(*conn);
        // Ids run from B000 to B999 (i = 7 gives B007). The "not exists" test lets the same
        // database be used for several runs without a key error.
        for (int i = 0; i < 1000; ++i)
            conn->exec(QStringLiteral("insert into Menu (Id, Parent, NomeDoModulo, DescricaoDoMenu) select :i, '0000', 'Bench', :d "
                                      "where not exists (select 1 from Menu where Id = :i)"),
                       {cv::data::Param{QStringLiteral("i"), QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'))},
                        cv::data::Param{QStringLiteral("d"), QStringLiteral("Item %1").arg(i)}});
        tx.commit();
    }
};
Fixture &fixture()
{
    // Built on the first call and shared by both benchmarks, which call it before their loops, so
    // seeding is not timed.
    static Fixture f;
    return f;
}
} // namespace

static void BM_GenericOpen1000Rows(benchmark::State &state)
{
    auto &f = fixture();
    auto registry = std::make_shared<ProviderRegistry>();
    ProviderSession s(*f.conn, registry);
    for (auto _ : state) {
        // The parameters differ in case from the stored 'Bench' and 'Item ...', so the rows match
        // only where text compares without case.
        auto r = s.open(cv::data::OpenRequest{QString::fromLatin1(GenericProvider),
                                              QStringLiteral("select * from Menu where NomeDoModulo = :P0 and DescricaoDoMenu like :P1"),
                                              {cv::data::Param{QStringLiteral("P0"), QStringLiteral("bench")},
                                               cv::data::Param{QStringLiteral("P1"), QStringLiteral("item%")}}, -1});
        benchmark::DoNotOptimize(r.packet.rows.size());
    }
    // The fixed 1000 must stay equal to the rows inserted by the fixture.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_GenericOpen1000Rows)->Unit(benchmark::kMillisecond);

static void BM_NextNumberInOwnTransaction(benchmark::State &state)
{
    auto &f = fixture();
    for (auto _ : state) {
        // One transaction per number, so begin and commit are part of the measured time.
        Transaction tx(*f.conn);
        benchmark::DoNotOptimize(nextNumber(*f.conn, QStringLiteral("Bench")));
        tx.commit();
    }
}
BENCHMARK(BM_NextNumberInOwnTransaction)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
