// The shipper's invoice file of 50,000 lines (the demo's sample repeated: headers, references,
// amounts and items in their usual mix) read from disk into invoices through its layout, as the
// import screen reads it, against its limit: the same file read line by line as text, nothing
// more. "Razao" runs both in turn and reports reading/plain beside the goal (3x); "Memoria" gives
// the same two from the file's bytes already in memory, where the reading's own work weighs
// alone. Before timing, the reading must find every invoice and item the file holds, or the run
// stops.
#include "warehouse/entry/ImportacaoDeNotas.h"

#include "platform/text/FixedWidth.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <chrono>

using namespace cv;

namespace bench_importacao {

constexpr double kMeta = 3.0;
constexpr int kLinhas = 50000;

struct Arquivo {
    QByteArray bytes;
    int notas = 0, itens = 0;
};

const Arquivo &arquivo()
{
    static const Arquivo a = [] {
        Arquivo out;
        const QStringList amostra = warehouse::amostraDaImportacaoDeNotas(QDate(2026, 12, 30));
        int linhas = 0;
        while (linhas < kLinhas) {
            for (const QString &l : amostra) {
                if (linhas == kLinhas)
                    break;
                // a file cut inside an invoice still holds what was read of it
                if (l.startsWith(QLatin1String("01")))
                    ++out.notas;
                else if (l.startsWith(QLatin1String("IT")))
                    ++out.itens;
                out.bytes += l.toLatin1();
                out.bytes += "\r\n";
                ++linhas;
            }
        }
        return out;
    }();
    return a;
}

const QString &caminho()
{
    static QTemporaryDir pasta;
    static const QString c = [] {
        const QString p = pasta.filePath(QStringLiteral("TR50000.TXT"));
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(arquivo().bytes);
        return p;
    }();
    return c;
}

int daMemoria()
{
    const warehouse::LeituraDaImportacao l = warehouse::leImportacaoDeNotas(arquivo().bytes, QStringLiteral("01"), QStringLiteral("61.234.567/0001-17"));
    return int(l.notas.size()) + l.itens;
}

int pelaLeitura()
{
    QFile f(caminho());
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const warehouse::LeituraDaImportacao l = warehouse::leImportacaoDeNotas(f.readAll(), QStringLiteral("01"), QStringLiteral("61.234.567/0001-17"));
    return int(l.notas.size()) + l.itens;
}

qsizetype simples()
{
    QFile f(caminho());
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Latin1);
    qsizetype n = 0;
    QString linha;
    while (in.readLineInto(&linha))
        n += linha.size();
    return n;
}

qsizetype simplesDaMemoria()
{
    qsizetype n = 0;
    for (QByteArrayView l : text::splitLines(arquivo().bytes)) {
        const QString t = QString::fromLatin1(l.first(qMin<qsizetype>(l.size(), 80)));
        n += t.size();
    }
    return n;
}

bool leTudo()
{
    const warehouse::LeituraDaImportacao l = warehouse::leImportacaoDeNotas(arquivo().bytes, QStringLiteral("01"), QStringLiteral("61.234.567/0001-17"));
    return l.erro.isEmpty() && l.linhas == kLinhas && l.notas.size() == arquivo().notas && l.itens == arquivo().itens;
}

void BM_ImportacaoLeitura(benchmark::State &state)
{
    if (!leTudo())
        state.SkipWithError("the reading did not find the file's invoices and items");
    for (auto _ : state)
        benchmark::DoNotOptimize(pelaLeitura());
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_ImportacaoLeitura)->Unit(benchmark::kMillisecond);

void BM_ImportacaoSimples(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(simples());
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_ImportacaoSimples)->Unit(benchmark::kMillisecond);

// Both in turn, so a busy machine weighs on them alike.
template <class Leitura, class Limite>
void razao(benchmark::State &state, Leitura leituraDe, Limite limiteDe)
{
    if (!leTudo())
        state.SkipWithError("the reading did not find the file's invoices and items");
    using Relogio = std::chrono::steady_clock;
    double leitura = 0, limite = 0;
    bool leituraPrimeiro = true;
    for (auto _ : state) {
        const auto medeLeitura = [&] {
            const auto t = Relogio::now();
            benchmark::DoNotOptimize(leituraDe());
            leitura += std::chrono::duration<double, std::milli>(Relogio::now() - t).count();
        };
        const auto medeLimite = [&] {
            const auto t = Relogio::now();
            benchmark::DoNotOptimize(limiteDe());
            limite += std::chrono::duration<double, std::milli>(Relogio::now() - t).count();
        };
        if (leituraPrimeiro) {
            medeLeitura();
            medeLimite();
        } else {
            medeLimite();
            medeLeitura();
        }
        leituraPrimeiro = !leituraPrimeiro;
    }
    const double segundos = leitura / 1000.0;
    state.counters["lines/s"] = segundos > 0 ? double(kLinhas) * double(state.iterations()) / segundos : 0;
    state.counters["reading_ms"] = leitura / double(state.iterations());
    state.counters["plain_ms"] = limite / double(state.iterations());
    state.counters["reading/plain"] = leitura / limite;
    state.counters["goal"] = kMeta;
    state.counters["met"] = leitura / limite <= kMeta ? 1 : 0;
}

void BM_ImportacaoRazao(benchmark::State &state) { razao(state, pelaLeitura, simples); }
BENCHMARK(BM_ImportacaoRazao)->Unit(benchmark::kMillisecond);

void BM_ImportacaoMemoria(benchmark::State &state) { razao(state, daMemoria, simplesDaMemoria); }
BENCHMARK(BM_ImportacaoMemoria)->Unit(benchmark::kMillisecond);

} // namespace bench_importacao

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
