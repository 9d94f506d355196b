// A CT-e batch through the schema-driven datasets: read from its XML, written back.
#include "fiscaldocs/cte_mdfe/XsdDatasetConfigurado.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

QString benchBatch()
{
    QFile f(QStringLiteral(CV_FISCAL_FIXTURES "/cte_v2.00.xml"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString cte = QString::fromUtf8(f.readAll());
    cte.remove(0, cte.indexOf(QLatin1Char('\n')) + 1);
    return QStringLiteral("<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><idLote>1</idLote>%1</enviCTe>")
        .arg(cte);
}

bool benchPrepare(cv::fiscal::TfdXSDDatasetCTe &c, benchmark::State &state)
{
    const QString schema = QStringLiteral(CV_SCHEMAS_FOR_BENCH "/CTe_2.00/enviCTe_v2.00.xsd");
    if (!QFile::exists(schema) || benchBatch().isEmpty()) {
        state.SkipWithError("official schemas or fixture not found");
        return false;
    }
    c.SetXsdFile(schema);
    c.XSDElementName = QStringLiteral("enviCTe");
    c.BuildDataSets();
    return true;
}

}  // namespace

void BM_ReadCteBatchXml(benchmark::State &state)
{
    cv::fiscal::TfdXSDDatasetCTe c;
    if (!benchPrepare(c, state))
        return;
    const QString xml = benchBatch();
    for (auto _ : state) {
        c.DataSets().EmptyAll();
        c.LoadFromXmlText(xml);
    }
}
BENCHMARK(BM_ReadCteBatchXml)->Unit(benchmark::kMicrosecond);

void BM_WriteCteBatchXml(benchmark::State &state)
{
    cv::fiscal::TfdXSDDatasetCTe c;
    if (!benchPrepare(c, state))
        return;
    c.LoadFromXmlText(benchBatch());
    // The writer alone: a text source would be parsed again on every call.
    c.SetFileType(cv::fiscal::XsdFileType::ftTx2);
    QString out;
    for (auto _ : state) {
        c.GetXml(out);
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_WriteCteBatchXml)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
