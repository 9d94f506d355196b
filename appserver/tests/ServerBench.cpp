// Opening 100,000 rows over loopback TCP against reading them straight through the back end.
// The "wire/backend" counter of WireAgainstBackend is the cost of the wire (goal: at most 2).

#include "appserver/DbService.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {

constexpr int kRows = 100000;
const QString kSelect = QStringLiteral("select Id, Nome, Cidade, Valor, Quando from BenchLinhas");

test::ServerFixture &fixture(bool compressed)
{
    static std::unique_ptr<test::ServerFixture> plain, packed;
    auto &slot = compressed ? packed : plain;
    if (!slot) {
        test::ServerFixtureOptions o;
        o.tcp = true;
        o.compressed = compressed;
        slot = std::make_unique<test::ServerFixture>(o);
        auto c = slot->connection();
        c->execScript(QStringLiteral("CREATE TABLE BenchLinhas (Id INTEGER NOT NULL PRIMARY KEY, Nome VARCHAR(40), "
                                     "Cidade VARCHAR(60), Valor NUMERIC(12,2), Quando DATETIME)"));
        c->begin();
        for (int i = 0; i < kRows; ++i)
            c->exec(QStringLiteral("insert into BenchLinhas values (:i, :n, :c, :v, :q)"),
                    {{QStringLiteral("i"), i}, {QStringLiteral("n"), QStringLiteral("CLIENTE %1 LTDA").arg(i)},
                     {QStringLiteral("c"), QStringLiteral("SAO PAULO")}, {QStringLiteral("v"), i * 1.25},
                     {QStringLiteral("q"), QDateTime(QDate(2015, 7, 22), QTime(16, 30)).addSecs(i)}});
        c->commit();
    }
    return *slot;
}

data::OpenRequest request()
{
    data::OpenRequest r;
    r.provider = QStringLiteral("DataSetProvider_Geral");
    r.commandText = kSelect;
    return r;
}

void Backend(benchmark::State &state)
{
    auto c = fixture(false).connection();
    for (auto _ : state) {
        const auto p = c->query(kSelect, {}, db::Access::Client);
        if (p.rows.size() != kRows)
            state.SkipWithError("wrong row count");
    }
}

void Wire(benchmark::State &state)
{
    remote::ConnectionBroker &b = fixture(state.range(0) != 0).broker();
    for (auto _ : state) {
        const auto r = b.open(request());
        if (r.packet.rows.size() != kRows)
            state.SkipWithError("wrong row count");
    }
}

void WireAgainstBackend(benchmark::State &state)
{
    auto &f = fixture(false);
    remote::ConnectionBroker &b = f.broker();
    auto c = f.connection();
    qint64 wireNs = 0, backendNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(c->query(kSelect, {}, db::Access::Client));
        backendNs += t.nsecsElapsed();
        t.restart();
        benchmark::DoNotOptimize(b.open(request()));
        wireNs += t.nsecsElapsed();
    }
    state.counters["backend_ms"] = backendNs / 1e6 / double(state.iterations());
    state.counters["wire_ms"] = wireNs / 1e6 / double(state.iterations());
    state.counters["wire/backend"] = double(wireNs) / double(backendNs);
}

} // namespace

BENCHMARK(Backend)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Wire)->Arg(0)->Arg(1)->ArgName("compressed")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(WireAgainstBackend)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
