// The delivery-efficiency summary run over 100,000 bills against the in-process server on
// SQLite: the summary selection through the generic provider, the classification and the days
// table; and the classification alone. Reports bills per second; the goals are the whole run
// under 2 s and the classification above 500,000 bills/s.
#include "appserver/db/Database.h"
#include "delivery/reports/ConsultasDeEficiencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace cv;
using namespace cv::delivery::eficiencia;

namespace {

constexpr int kConhecimentos = 100000;
// A fixed day instead of the machine's date keeps the seeded dates, the server clock and the
// filter in step, so runs on different days do the same work.
const QDate kHoje(2026, 12, 18);
const QString kRemetente = QStringLiteral("11111111000111");

// Fills the fixture in one transaction, so SQLite does not commit 100,000 inserts one by one.
void semeia(test::ServerFixture &f)
{
    auto c = f.connection();
    db::Transaction tx(*c);
    for (int i = 1; i <= kConhecimentos; ++i) {
        // Emissions fall 1 to 28 days before kHoje, between 8:00 and 17:00: i = 27 gives 28 days
        // back at 15:00. filtro() must reach at least that far back, or part of the seeded bills
        // drops out of the figures.
        const QDateTime emissao(kHoje.addDays(-(i % 28) - 1), QTime(8 + i % 10, 0));
        // One bill in five stays pending, 20,000 in all. The others take i % 6 days against a
        // forecast of three, so both on-time and late deliveries occur.
        const bool entregue = i % 5 != 0;
        c->exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento,"
                " Conhecimento, DataDeEmissao, PrevisaoDeEntrega, DataDeEntrega, DiasGastosNaEntrega, CnpjRemetente, CnpjDestinatario,"
                " RegiaoCliente, CodigoDaRegiao, SituacaoDaImpressaoDoCtrc) Values ('01', :C, '01', :O, :D, '1', :C, :E, :P, :N, :G,"
                " :R, '22222222000122', :R, :Rg, 'DOCUMENTO IMPRESSO')",
                {{"C", QStringLiteral("9%1").arg(i, 11, 10, QLatin1Char('0'))},
                 {"O", QStringLiteral("%1").arg(1 + i % 3, 2, 10, QLatin1Char('0'))},
                 {"D", QStringLiteral("%1").arg(1 + i % 7, 2, 10, QLatin1Char('0'))},
                 {"E", emissao, data::FieldType::DateTime},
                 {"P", emissao.addDays(3), data::FieldType::DateTime},
                 {"N", entregue ? QVariant(emissao.addDays(i % 6)) : QVariant(), data::FieldType::DateTime},
                 {"G", entregue ? QVariant(i % 6) : QVariant(), data::FieldType::Integer},
                 {"R", kRemetente},
                 {"Rg", QStringLiteral("%1").arg(i % 12, 6, 10, QLatin1Char('0'))}});
    }
    tx.commit();
}

Filtro filtro()
{
    Filtro f;
    f.cnpj = kRemetente;
    f.inicio = kHoje.addDays(-40);
    f.fim = kHoje;
    f.series = {QStringLiteral("1")};
    return f;
}

struct Base {
    // Declared before `b`, which points at a broker owned by this fixture.
    test::ServerFixture f;
    remote::ConnectionBroker *b = nullptr;
    Base()
    {
        f.setClock(QDateTime(kHoje, QTime(10, 0)));
        semeia(f);
        b = &f.broker(remote::identity::Operacional);
    }
    data::DataPacket resumo()
    {
        const Selecao s = selecaoDeEficiencia(filtro());
        data::ClientDataSet ds;
        ds.setRemoteServer(b);
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(s.sql);
        for (const data::Param &p : s.params)
            ds.setParam(p.name, p.value);
        ds.open();
        // Fetches the remaining packets, since data() would otherwise hold just the rows received
        // so far; a packet without rows ends the loop.
        while (ds.hasMoreRows() && ds.getNextPacket() > 0) {}
        return ds.data();
    }
};

Base &base()
{
    // Built on the first call, which comes from a benchmark and so after main has created the
    // QCoreApplication. Both benchmarks share the one seeded server.
    static Base b;
    return b;
}

void execucaoDoResumo(benchmark::State &state)
{
    // Taken before the timed loop, which keeps the seeding out of the measurement.
    Base &b = base();
    qint64 contados = 0;
    for (auto _ : state) {
        const Resumo r = resume(linhasDoResumo(b.resumo(), Variante::Emissao), QDateTime(kHoje, QTime(0, 0)), Variante::Emissao);
        benchmark::DoNotOptimize(colunasDeDias(r.dias));
        contados += r.contadores.total();
    }
    // `contados` adds up over the iterations, so this divides it back to the bills of one run:
    // 300,000 over 3 iterations shows 100,000.
    state.counters["bills"] = double(contados) / double(state.iterations());
    state.counters["bills/s"] = benchmark::Counter(double(contados), benchmark::Counter::kIsRate);
}

void soClassificacao(benchmark::State &state)
{
    // Selection and row conversion happen once, outside the loop, leaving resume() as the work
    // measured.
    const QList<Linha> linhas = linhasDoResumo(base().resumo(), Variante::Emissao);
    qint64 contados = 0;
    for (auto _ : state) {
        const Resumo r = resume(linhas, QDateTime(kHoje, QTime(0, 0)), Variante::Emissao);
        benchmark::DoNotOptimize(r.dias.size());
        contados += r.contadores.total();
    }
    state.counters["bills/s"] = benchmark::Counter(double(contados), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(execucaoDoResumo)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(soClassificacao)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Must exist before the benchmarks run, because the first of them starts the server fixture.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
