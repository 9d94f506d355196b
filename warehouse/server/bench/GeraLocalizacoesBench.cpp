// GeraLocalizacoes of 10,000 positions in three levels (10 streets x 20 buildings x 50 levels) on
// SQLite, in one transaction as the method runs; the goal is under 2 s a run.
#include "appserver/db/Database.h"
#include "tests/support/ServerFixture.h"
#include "warehouse/RegrasDoArmazem.h"
#include "warehouse/server/ServidorArmazem.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {

void geraDezMil(benchmark::State &state)
{
    test::ServerFixture f;
    auto c = f.connection();
    const QList<warehouse::NivelDeGeracao> niveis{{QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("10")},
                                                  {QStringLiteral("000002"), QStringLiteral("01"), QStringLiteral("20")},
                                                  {QStringLiteral("000003"), QStringLiteral("01"), QStringLiteral("50")}};
    int filial = 10;
    qint64 feitas = 0;
    for (auto _ : state) {
        db::Transaction tx(*c);
        // a branch of its own each run, so every run starts from an empty street
        feitas += warehouse::server::GeraLocalizacoes(*c, QString::number(++filial), niveis);
        tx.commit();
    }
    state.counters["positions/s"] = benchmark::Counter(double(feitas), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(geraDezMil)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
