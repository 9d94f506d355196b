// One layout 3.10 NF-e of 20 items filled field by field and saved by the layout datasets
// (rules off); the same document signed with the test certificate and validated against the
// nfe schema; the rejection rules of manual 5.0a over the saved document; and the load of the
// layout dictionary.
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"
#include "fiscaldocs/nfe/rules/ControladorRegrasNFe.h"
#include "fiscaldocs/nfe/tests/LoteNFeAssinado.h"
#include "fiscaldocs/nfe/tests/NFe310DeTeste.h"
#include "platform/xml/SchemaCache.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using cv::fiscal::nfe::TfdNFeDataSets;

const QString kDicionario = QStringLiteral(CV_NFE_BENCH_TEMPLATES "/vm50a/Conversor/NFeDataSets.xml");

// Builds one document on the component it is given and leaves that component ready for the next
// call. Items are opened with IncluirItem and closed with SalvarItem before Salvar closes the
// note, whose XML is then read as the last entry of LoteNFe.
QString benchDocumento(TfdNFeDataSets &c)
{
    c.Incluir();
    cv::test::por(c, cv::test::kCabecalho);
    for (int i = 1; i <= 20; ++i) {
        c.IncluirItem();
        cv::test::por(c, cv::test::produto(i));
        cv::test::por(c, cv::test::kIcms00);
        cv::test::por(c, cv::test::kPisCofins);
        c.SalvarItem();
    }
    c.Salvar();
    QString xml = c.LoteNFe().last();
    // The component is shared between runs, so without emptying the list it would gain one XML per
    // iteration and later runs would carry the memory of the earlier ones.
    c.LoteNFe().clear();
    return xml;
}

// The static is built on the first call, and the callers ask for it before their timed loop, so
// loading the dictionary is not part of their figures. They all get the same object.
TfdNFeDataSets &benchComponente()
{
    static TfdNFeDataSets c = [] {
        TfdNFeDataSets x;
        x.SetVersaoEsquema(cv::fiscal::nfe::TVersaoEsquema::pl_008f);
        x.SetXMLDicionario(kDicionario);
        return x;
    }();
    return c;
}

void BM_NFe310FillAndSave(benchmark::State &state)
{
    TfdNFeDataSets &c = benchComponente();
    for (auto _ : state)
        benchmark::DoNotOptimize(benchDocumento(c));
    // One iteration is one document, so the iteration count divided by the elapsed time is
    // documents per second.
    state.counters["NFe/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NFe310FillAndSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_NFe310FillSaveSignValidate(benchmark::State &state)
{
    TfdNFeDataSets &c = benchComponente();
    const QString esquema = QStringLiteral(CV_NFE_BENCH_ESQUEMAS "/NFe_3.10/nfe_v3.10.xsd");
    for (auto _ : state) {
        const QString assinada = cv::test::nfeAssinadaDoLote(benchDocumento(c));
        // An empty result from validate means that no schema error was found.
        if (!cv::xml::SchemaCache::instance().validate(assinada.toUtf8(), esquema).isEmpty())
            state.SkipWithError("the signed NF-e does not validate");
    }
    state.counters["NFe/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NFe310FillSaveSignValidate)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The saved document passes every rule, so each run walks the whole list: the key matches the
// header, the totals are the 20 items' and the present moment is the emission.
void BM_NFe310RulesVm50a(benchmark::State &state)
{
    TfdNFeDataSets &c = benchComponente();
    c.Incluir();
    cv::test::por(c, cv::test::kCabecalho);
    cv::test::por(c, {{"Id_A03", "NFe35140512345678000195550010000001231000045674"}, {"cDV_B23", "4"}, {"cPais_E14", "1058"},
                      {"vBC_W03", "3000.00"}, {"vICMS_W04", "360.00"}, {"vProd_W07", "3000.00"}, {"vPIS_W13", "49.60"},
                      {"vCOFINS_W14", "228.00"}, {"vNF_W16", "3000.00"}});
    for (int i = 1; i <= 20; ++i) {
        c.IncluirItem();
        cv::test::por(c, cv::test::produto(i));
        cv::test::por(c, cv::test::kIcms00);
        cv::test::por(c, cv::test::kPisCofins);
        c.SalvarItem();
    }
    c.Salvar();
    // The rules read the component's document and not the XML in the list, so the list can be
    // emptied before they run.
    c.LoteNFe().clear();
    const QDateTime emissao = QDateTime::fromString(QStringLiteral("2014-05-20T10:00:00-03:00"), Qt::ISODate);
    // The clock is static and outlives this function: it is pinned to the emission for the run and
    // put back with an empty function after the loop. The failure branch leaves by break, not
    // return, so that the clock is put back there too.
    cv::fiscal::nfe::TfdNFeRule::SetRelogio([emissao] { return emissao; });
    cv::fiscal::nfe::TfdControllerRulesNFe controlador;
    controlador.SetDataSet(&c.documento());
    controlador.SetVersaoEsquema(cv::fiscal::nfe::TVersaoEsquema::pl_008f);
    for (auto _ : state) {
        try {
            controlador.Executar(1);
        } catch (const cv::fiscal::nfe::EfdException &e) {
            state.SkipWithError(qPrintable(e.message()));
            break;
        }
    }
    cv::fiscal::nfe::TfdNFeRule::SetRelogio({});
    state.counters["NFe/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NFe310RulesVm50a)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_NFe310DictionaryLoad(benchmark::State &state)
{
    for (auto _ : state) {
        // A new component for each iteration makes the load start from an empty object; its
        // construction and destruction are timed with it.
        TfdNFeDataSets c;
        c.SetVersaoEsquema(cv::fiscal::nfe::TVersaoEsquema::pl_008f);
        c.SetXMLDicionario(kDicionario);
    }
}
BENCHMARK(BM_NFe310DictionaryLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
