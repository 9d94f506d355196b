/*
 * Times four ways of turning a value into text: a number mask built once, the same mask passed as
 * text on each call, a format specifier and a date-time mask.
 */
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

#include <benchmark/benchmark.h>

using namespace cv::text;

static void BM_NumberMaskCompiled(benchmark::State &state)
{
    const NumberMask mask(u"###,##0.00");
    double v = 0.37;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mask.format(v));
        // Moves to another number on each pass, 0.37, 1234.94, 2469.51 and so on, so that digits
        // and grouping vary.
        v += 1234.57;
    }
}
BENCHMARK(BM_NumberMaskCompiled);

static void BM_FormatFloatCachedMask(benchmark::State &state)
{
    double v = 0.37;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatFloat(u"###,##0.00", v));
        v += 1234.57;
    }
}
BENCHMARK(BM_FormatFloatCachedMask);

static void BM_FormatSpecifier(benchmark::State &state)
{
    double v = 0.37;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format(u"%12.2n", {v}));
        v += 1234.57;
    }
}
BENCHMARK(BM_FormatSpecifier);

static void BM_FormatDate(benchmark::State &state)
{
    const QDateTime t(QDate(2026, 2, 5), QTime(15, 8, 9));
    for (auto _ : state)
        benchmark::DoNotOptimize(formatDateTime(u"dd/mm/yyyy hh:nn", t));
}
BENCHMARK(BM_FormatDate);

BENCHMARK_MAIN();
