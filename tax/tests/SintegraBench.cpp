// A month of a busy branch: 20,000 bills of three invoices each, built, checked and written,
// against writing the same lines already built (the writer's own cost). Goal: within 3x.
#include "platform/text/TextFile.h"
#include "tax/sintegra/Sintegra.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace cv::tax::sintegra;

namespace {

// Every record has to pass the component's checks, because `GerarArquivo` writes nothing when a
// problem is found and the benchmark would then time a refusal. The result is 80,003 lines: 20,000
// bills, 60,000 invoices and the records 10, 11 and 90.
void preenche(TSintegra &s)
{
    s.setDataInicial(QDate(2010, 3, 1));
    s.setDataFinal(QDate(2010, 3, 31));
    s.setDataAtual(QDate(2026, 12, 31));
    auto &e = s.Empresa();
    e.setRazaoSocial(QStringLiteral("TRANSPORTES DEMO LTDA"));
    e.setCNPJ(QStringLiteral("11222333000181"));
    e.setInscEstadual(QStringLiteral("110042490114"));
    e.setMunicipio(QStringLiteral("SAO PAULO"));
    e.setUF(QStringLiteral("SP"));
    e.setFone(QStringLiteral("01133335555"));
    for (int i = 0; i < 20000; ++i) {
        auto &r = s.Registro70().Add();
        r.setCNPJEmitente(QStringLiteral("11222333000181"));
        r.setInscEstEmitente(QStringLiteral("110042490114"));
        // Days run from 1 to 28, so each date is valid and inside the declared March.
        r.setDataEmissao(QDate(2010, 3, 1 + i % 28));
        r.setUF(QStringLiteral("SP"));
        r.setModelo(8);
        r.setSerie(QStringLiteral("U"));
        // Numbers end at 20,000 here and at 59,999 for the invoices, within the six positions of
        // the field.
        r.setNumero(i + 1);
        r.setCFOP(QStringLiteral("5353"));
        r.setValorTotal(1234.56 + i);
        r.setBaseCalcICMS(1234.56 + i);
        r.setValorICMS(148.15);
        for (int n = 0; n < 3; ++n) {
            auto &nf = r.Registro71().Add();
            nf.setCNPJTomador(QStringLiteral("11222333000181"));
            nf.setInscEstTomador(QStringLiteral("ISENTO"));
            nf.setUFTomador(QStringLiteral("SP"));
            nf.setCNPJRemetDest(QStringLiteral("22333444000181"));
            nf.setInscEstRemetDest(QStringLiteral("110042490114"));
            nf.setUFRemetDest(QStringLiteral("RJ"));
            nf.setNFDataEmissao(r.DataEmissao());
            nf.setNFModelo(1);
            nf.setNFSerie(QStringLiteral("U"));
            nf.setNFNumero(i * 3 + n);
            nf.setNFValorTotal(999.99);
        }
    }
}

void BM_ArquivoSintegra(benchmark::State &state)
{
    QTemporaryDir dir;
    TSintegra s;
    preenche(s);
    const QString caminho = dir.filePath(QStringLiteral("sintegra.txt"));
    // Filling the component stays outside the loop, so the time covers building, checking and
    // writing.
    for (auto _ : state)
        benchmark::DoNotOptimize(s.GerarArquivo(caminho));
    // `Linhas()` runs once more after the timed loop, only to count. `kIsRate` divides lines times
    // iterations by the elapsed time.
    state.counters["linhas/s"] = benchmark::Counter(double(s.Linhas().size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArquivoSintegra)->Unit(benchmark::kMillisecond);

void BM_LinhasProntas(benchmark::State &state)
{
    QTemporaryDir dir;
    TSintegra s;
    preenche(s);
    // Built once before timing, so the loop below measures the text writer alone, on the same
    // content as the other benchmark.
    const QStringList linhas = s.Linhas();
    const QString caminho = dir.filePath(QStringLiteral("prontas.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(cv::text::writeTextFile(caminho, linhas));
    state.counters["linhas/s"] = benchmark::Counter(double(linhas.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinhasProntas)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies `main`, so the program runs on its own and takes the library's usual command-line
// options.
BENCHMARK_MAIN();
