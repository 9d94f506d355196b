/*
 * Measures the main costs of a client dataset on one shared packet: opening, coding to and from
 * CBOR, sorting, searching, showing cells through the model and scrolling. The packet is built on
 * first use and kept, and each benchmark prepares its dataset before the timed loop, except the
 * opening one, where the preparation is the thing measured. DoNotOptimize keeps results that
 * nothing else reads from being optimized away.
 */
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/PacketStream.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

using namespace cv::data;

namespace {

// 100,000 bills of lading as a provider would send them.
const DataPacket &packet()
{
    static const DataPacket p = [] {
        DataPacket p;
        auto f = [](const char *n, FieldType t, int size = 0) {
            FieldDef d;
            d.name = QString::fromLatin1(n);
            d.type = t;
            d.size = size;
            return d;
        };
        p.fields = {f("Controle", FieldType::FixedChar, 12), f("Filial", FieldType::FixedChar, 2),
                    f("Remetente", FieldType::String, 60), f("Emissao", FieldType::Date),
                    f("ValorFrete", FieldType::Currency), f("Peso", FieldType::Float), f("Status", FieldType::String, 30)};
        p.rows.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            // 7919 shares no factor with 100000, so k takes each value from 0 to 99999 once: the
            // keys are unique but shuffled, beginning 0, 7919, 15838.
            const int k = (i * 7919) % 100000;   // rows arrive out of order
            p.rows.push_back({QStringLiteral("%1").arg(k, 12, 10, QLatin1Char('0')), QStringLiteral("%1").arg(i % 20, 2, 10, QLatin1Char('0')),
                              QStringLiteral("CLIENTE %1 LTDA").arg(k % 5000), QDate(2024, 1, 1).addDays(k % 365),
                              double(k % 10000) / 100.0, double(k % 777) * 1.5, QStringLiteral("AGUARDANDO IMPRESSAO")});
        }
        return p;
    }();
    return p;
}

void OpenFromPacket(benchmark::State &state)
{
    // Fetched before the loop so that building the rows is not timed.
    const DataPacket &p = packet();
    for (auto _ : state) {
        ClientDataSet ds;
        ds.setData(p);
        benchmark::DoNotOptimize(ds.recordCount());
    }
}
BENCHMARK(OpenFromPacket)->Unit(benchmark::kMillisecond);

// The two ends of the wire for the same rows: streamed to CBOR bytes, and read back.
void PacketToCbor(benchmark::State &state)
{
    const DataPacket &p = packet();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodePacket(p));
}
BENCHMARK(PacketToCbor)->Unit(benchmark::kMillisecond);

void PacketFromCbor(benchmark::State &state)
{
    // Encoded once outside the loop, which leaves decoding alone in the measure.
    const QByteArray bytes = encodePacket(packet());
    for (auto _ : state)
        benchmark::DoNotOptimize(decodePacket(bytes));
}
BENCHMARK(PacketFromCbor)->Unit(benchmark::kMillisecond);

void SortTwoFields(benchmark::State &state)
{
    ClientDataSet ds;
    ds.setData(packet());
    bool flip = false;
    for (auto _ : state) {
        // The two orders alternate so that each pass asks for an order other than the current one.
        // Asking for the same order again could measure a pass with nothing to sort.
        ds.setIndexFieldNames(flip ? QStringLiteral("Remetente;Emissao DESC") : QStringLiteral("Filial;ValorFrete"));
        flip = !flip;
    }
}
BENCHMARK(SortTwoFields)->Unit(benchmark::kMillisecond);

void LocateLinear(benchmark::State &state)
{
    ClientDataSet ds;
    ds.setData(packet());
    int i = 0;
    for (auto _ : state) {
        // Keys are written as packet() writes them, twelve digits padded with zeros. The
        // multiplier spreads the hits over the rows instead of walking them in order: the second
        // key is 000000004729.
        const QString key = QStringLiteral("%1").arg((i++ * 104729) % 100000, 12, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(ds.locate(QStringLiteral("Controle"), key));
    }
}
BENCHMARK(LocateLinear)->Unit(benchmark::kMillisecond);

void FindKeyOnIndex(benchmark::State &state)
{
    ClientDataSet ds;
    ds.setData(packet());
    // The index is set before the timing starts, so the loop pays for the search and not for the
    // sort.
    ds.setIndexFieldNames(QStringLiteral("Controle"));
    int i = 0;
    for (auto _ : state) {
        const QString key = QStringLiteral("%1").arg((i++ * 104729) % 100000, 12, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(ds.findKey({key}));
    }
}
BENCHMARK(FindKeyOnIndex)->Unit(benchmark::kMicrosecond);

// Every cell of every row through the model, as a grid that scrolled through all of them.
void ModelDataAllCells(benchmark::State &state)
{
    ClientDataSet ds;
    ds.setData(packet());
    ds.fieldByName(QStringLiteral("ValorFrete"))->setDisplayFormat(QStringLiteral("###,##0.00"));
    DataSetModel model;
    model.setDataSet(&ds);
    const int rows = model.rowCount(), cols = model.columnCount();
    for (auto _ : state) {
        // Summing the text lengths makes use of every cell's text, so the conversion to text is
        // part of the measure.
        qsizetype total = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                total += model.data(model.index(r, c)).toString().size();
        benchmark::DoNotOptimize(total);
    }
    // Counts cells, not passes, so the report gives a rate per cell.
    state.SetItemsProcessed(state.iterations() * rows * cols);
}
BENCHMARK(ModelDataAllCells)->Unit(benchmark::kMillisecond);

void ScrollThroughRows(benchmark::State &state)
{
    ClientDataSet ds;
    ds.setData(packet());
    DataSetModel model;
    model.setDataSet(&ds);
    for (auto _ : state) {
        for (ds.first(); !ds.eof(); ds.next()) {}
    }
}
BENCHMARK(ScrollThroughRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
