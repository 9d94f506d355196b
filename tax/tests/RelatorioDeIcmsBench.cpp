// A busy month of the ICMS report: 10,000 bills over 30 days and two CFOPs laid out by issue date,
// against writing the same cells of the same pages straight to the job (the text engine's own
// cost). Goal: the whole report under one second, within 3x of the cells alone.
#include "platform/print/TextJob.h"
#include "tax/icms/RelatorioDeIcms.h"

#include <benchmark/benchmark.h>

using namespace cv::tax::icms;

namespace {

// Builds the bills by arithmetic on the index alone, so each run lays out the same month and
// timings can be compared.
QList<ConhecimentoDoIcms> mes()
{
    QList<ConhecimentoDoIcms> linhas;
    for (int i = 0; i < 10000; ++i) {
        ConhecimentoDoIcms c;
        // Padding to eight digits, as in 00100000, makes the text order of the numbers the same as
        // their numeric order, which the sort below relies on.
        c.conhecimento = QStringLiteral("%1").arg(100000 + i, 8, 10, QLatin1Char('0'));
        // Integer division spreads the bills over days 1 to 30: i = 9999 gives 299970 / 10000 =
        // 29, hence day 30.
        c.emissao = QDateTime(QDate(2026, 12, 1 + i * 30 / 10000), QTime(0, 0));
        c.classeCfop = QStringLiteral("5");
        // The CFOP changes every seven bills, so both occur on each day and the sort has work to
        // do.
        c.cfop = (i / 7) % 2 ? QStringLiteral("353") : QStringLiteral("357");
        c.situacao = i % 50 ? QStringLiteral("DOCUMENTO IMPRESSO") : QStringLiteral("CANCELADO");
        c.serie = QStringLiteral("UNI");
        c.pagador = QStringLiteral("INDUSTRIA DE MOVEIS SERRA AZUL LTDA");
        c.ufDest = QStringLiteral("SP");
        c.cidadeDest = QStringLiteral("CAMPINAS");
        c.freteTotal = 100 + i % 900;
        // The rate is read off the CFOP and the base off the rate, so these assignments must keep
        // their order. A 353 bill with freight 100 gets base 100 and ICMS 12; a 357 bill gets zero
        // for both.
        c.aliquota = c.cfop == QLatin1String("353") ? 12 : 0;
        c.base = c.aliquota > 0 ? c.freteTotal : 0;
        c.icms = c.freteTotal * c.aliquota / 100;
        linhas << c;
    }
    // sorted as the selection comes: by day, CFOP and number
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto &a, const auto &b) {
        return std::tuple(a.emissao, a.cfop, a.conhecimento) < std::tuple(b.emissao, b.cfop, b.conhecimento);
    });
    return linhas;
}

ResumoPorCfop resumo()
{
    // These pairs must match the CFOP and rate combinations that mes() produces: 353 at 12 and 357
    // at 0.
    ResumoPorCfop r;
    r.acrescenta(QStringLiteral("5"), QStringLiteral("353"), 12);
    r.acrescenta(QStringLiteral("5"), QStringLiteral("357"), 0);
    return r;
}

OpcoesDoIcms opcoes()
{
    OpcoesDoIcms o;
    o.filial = QStringLiteral("01 MATRIZ");
    o.dataHora = QStringLiteral("31/12/2026 09:30:00");
    o.razaoSocial = QStringLiteral("TRANSPORTADORA CARROVELOX DE CARGAS LTDA");
    o.inicio = QDate(2026, 12, 1);
    o.fim = QDate(2026, 12, 31);
    return o;
}

void BM_RelatorioDeIcms(benchmark::State &state)
{
    // Built before the timed loop, so making and sorting the bills is not measured.
    const QList<ConhecimentoDoIcms> linhas = mes();
    int paginas = 0;
    for (auto _ : state) {
        cv::print::TextJob job(configuracaoDoIcms());
        job.open();
        // Each pass gets a new summary, so no totals carry over from the pass before.
        ResumoPorCfop r = resumo();
        benchmark::DoNotOptimize(imprimeRelatorioDeIcms(job, opcoes(), linhas, r));
        paginas = job.currentPage();
    }
    state.counters["paginas/s"] = benchmark::Counter(double(paginas) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RelatorioDeIcms)->Unit(benchmark::kMillisecond);

void BM_CelulasProntas(benchmark::State &state)
{
    // The report is laid out once outside the timing, and only the replay of its finished cells is
    // measured.
    cv::print::TextJob modelo(configuracaoDoIcms());
    modelo.open();
    ResumoPorCfop r = resumo();
    imprimeRelatorioDeIcms(modelo, opcoes(), mes(), r);
    const cv::print::TextDocument feito = modelo.document();
    for (auto _ : state) {
        cv::print::TextJob job(configuracaoDoIcms());
        job.open();
        for (qsizetype p = 0; p < feito.pages.size(); ++p) {
            // newPage is called from the second page on, so a document of n pages asks for n - 1
            // page changes.
            if (p > 0)
                job.newPage();
            for (const cv::print::TextCell &c : feito.pages[p].cells)
                job.print(c.line, c.column, c.text, c.style);
        }
        benchmark::DoNotOptimize(job.currentPage());
    }
    state.counters["paginas/s"] =
        benchmark::Counter(double(feito.pages.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CelulasProntas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
