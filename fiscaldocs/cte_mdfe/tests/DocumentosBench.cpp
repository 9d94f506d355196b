// Cost of the steps every CT-e goes through: the one-line form, signing and validation.
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/XsdDataSets.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/Signature.h"
#include "tests/support/TestPki.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// The path is fixed at build time by CV_FISCAL_FIXTURES, so the benchmark can run from any folder.
QString fixture()
{
    QFile f(QStringLiteral(CV_FISCAL_FIXTURES "/cte_v2.00.xml"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The Id of the element to sign. It is written out here and not read from the XML, so it must
// change together with the fixture.
const QString kId = QStringLiteral("CTe35120511222333000181570010000001231000004563");

// Goes through the same steps that are timed one by one below. The validation benchmarks call it
// before their loops, so signing is not part of their figures.
QString signedCte()
{
    cv::fiscal::Utilitarios u;
    auto doc = cv::xml::Document::parse(u.PrepareForSigning(fixture()));
    const auto &pki = cv::test::testPki();
    cv::xml::signEnveloped(doc, kId, cv::xml::Certificate::openPkcs12(pki.validP12, pki.password));
    return doc.toString();
}

void BM_PrepareForSigning(benchmark::State &state)
{
    cv::fiscal::Utilitarios u;
    // The file is read once, outside the timed loop.
    const QString xml = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(u.PrepareForSigning(xml));
}
BENCHMARK(BM_PrepareForSigning);

void BM_SignCte(benchmark::State &state)
{
    const auto &pki = cv::test::testPki();
    // Opening the certificate and preparing the text happen once, so their cost stays out of the
    // figure.
    const auto cert = cv::xml::Certificate::openPkcs12(pki.validP12, pki.password);
    cv::fiscal::Utilitarios u;
    const QString prepared = u.PrepareForSigning(fixture());
    for (auto _ : state) {
        // Signing adds to the document, so each pass needs a fresh one. The time therefore covers
        // parsing, signing and writing the bytes.
        auto doc = cv::xml::Document::parse(prepared);
        cv::xml::signEnveloped(doc, kId, cert);
        benchmark::DoNotOptimize(doc.toBytes());
    }
}
BENCHMARK(BM_SignCte)->Unit(benchmark::kMicrosecond);

void BM_ValidateCte(benchmark::State &state)
{
    const QByteArray xml = signedCte().toUtf8();
    const QString schema = QStringLiteral(CV_SCHEMAS_FOR_BENCH "/CTe_2.00/cte_v2.00.xsd");
    if (!QFile::exists(schema)) {
        // SkipWithError() only marks the benchmark; the return is what keeps the rest from running
        // without a schema.
        state.SkipWithError("official schemas not found");
        return;
    }
    cv::xml::SchemaCache::instance().validate(xml, schema);   // compiled outside the loop
    for (auto _ : state)
        benchmark::DoNotOptimize(cv::xml::SchemaCache::instance().validate(xml, schema));
}
BENCHMARK(BM_ValidateCte)->Unit(benchmark::kMicrosecond);

void BM_CompileCteSchema(benchmark::State &state)
{
    const QByteArray xml = signedCte().toUtf8();
    const QString schema = QStringLiteral(CV_SCHEMAS_FOR_BENCH "/CTe_2.00/cte_v2.00.xsd");
    if (!QFile::exists(schema)) {
        state.SkipWithError("official schemas not found");
        return;
    }
    for (auto _ : state) {
        // A new cache in each pass has nothing compiled yet, so the schema is compiled every time.
        // The figure also holds one validation, which BM_ValidateCte measures alone.
        cv::xml::SchemaCache fresh;
        benchmark::DoNotOptimize(fresh.validate(xml, schema));
    }
}
BENCHMARK(BM_CompileCteSchema)->Unit(benchmark::kMillisecond);

}  // namespace

// The datasets of a CT-e batch are built from the published schema before any document.
void BM_BuildCteBatchDataSets(benchmark::State &state)
{
    const QString schema = QStringLiteral(CV_SCHEMAS_FOR_BENCH "/CTe_2.00/enviCTe_v2.00.xsd");
    if (!QFile::exists(schema)) {
        state.SkipWithError("official schemas not found");
        return;
    }
    cv::fiscal::TfdCTeCustomXsdDataset engine;
    engine.SetXsdFile(schema);
    // The same engine is built again in every pass; reading the count uses the result, so the work
    // is not optimised away.
    for (auto _ : state) {
        engine.BuildFromSchema(QStringLiteral("enviCTe"));
        benchmark::DoNotOptimize(engine.DataSets().Count());
    }
}
BENCHMARK(BM_BuildCteBatchDataSets)->Unit(benchmark::kMillisecond);

// One record of the CT-e dataset with ten text fields written: what filling a document costs.
void BM_AppendCteRecord(benchmark::State &state)
{
    const QString schema = QStringLiteral(CV_SCHEMAS_FOR_BENCH "/CTe_2.00/enviCTe_v2.00.xsd");
    if (!QFile::exists(schema)) {
        state.SkipWithError("official schemas not found");
        return;
    }
    cv::fiscal::TfdCTeCustomXsdDataset engine;
    engine.SetXsdFile(schema);
    engine.BuildFromSchema(QStringLiteral("enviCTe"));
    // The dataset belongs to the engine, which has to outlive this pointer, and it exists only
    // after BuildFromSchema().
    auto *cte = engine.DataSetByName(QStringLiteral("CTe"));
    const QString value = QStringLiteral("35");
    for (auto _ : state) {
        cte->append();
        // Indexes 2 to 11, ten fields, written between append() and post() so that they go into
        // the new record.
        for (int i = 2; i < 12; ++i)
            cte->field(i)->setAsString(value);
        cte->post();
        // Emptied at 1000 records so that memory does not grow with the number of passes. The
        // clock is stopped meanwhile, as emptying is not part of the cost of a record.
        if (cte->recordCount() >= 1000) {
            state.PauseTiming();
            cte->emptyDataSet();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AppendCteRecord)->Unit(benchmark::kMicrosecond);

// The benchmarks above registered themselves when the program started; this supplies the main()
// that runs them.
BENCHMARK_MAIN();
