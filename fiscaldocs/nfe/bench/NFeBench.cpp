// One layout 3.10 NF-e of 20 items filled field by field and saved by the layout datasets
// (rules off); the same document signed with the test certificate and validated against the
// nfe schema; and the load of the layout dictionary.
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"
#include "fiscaldocs/nfe/tests/LoteNFeAssinado.h"
#include "platform/xml/SchemaCache.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using cv::fiscal::nfe::TfdNFeDataSets;
using cv::fiscal::nfe::TfdXMLDataSetNFe;
using Valores = std::vector<std::pair<const char *, QString>>;

const QString kDicionario = QStringLiteral(CV_NFE_BENCH_TEMPLATES "/vm50a/Conversor/NFeDataSets.xml");

const Valores kBenchCabecalho = {
    {"versao_A02", "3.10"}, {"cUF_B02", "35"}, {"cNF_B03", "4567"}, {"natOp_B04", "VENDA"}, {"indPag_B05", "0"},
    {"mod_B06", "55"}, {"serie_B07", "1"}, {"nNF_B08", "123"}, {"dhEmi_B09", "2014-05-20T10:00:00-03:00"},
    {"tpNF_B11", "1"}, {"idDest_B11a", "2"}, {"cMunFG_B12", "3550308"}, {"tpImp_B21", "1"}, {"tpEmis_B22", "1"},
    {"tpAmb_B24", "2"}, {"finNFe_B25", "1"}, {"indFinal_B25a", "0"}, {"indPres_B25b", "9"}, {"procEmi_B26", "0"},
    {"verProc_B27", "Carrovelox 3.0"}, {"CNPJ_C02", "12345678000195"}, {"xNome_C03", "TRANSPORTES DE TESTE LTDA"},
    {"xLgr_C06", "RUA DAS FLORES"}, {"nro_C07", "100"}, {"xBairro_C09", "CENTRO"}, {"cMun_C10", "3550308"},
    {"xMun_C11", "SAO PAULO"}, {"UF_C12", "SP"}, {"CEP_C13", "01001000"}, {"cPais_C14", "1058"},
    {"xPais_C15", "BRASIL"}, {"IE_C17", "111111111111"}, {"CRT_C21", "3"}, {"CNPJ_E02", "11222333000181"},
    {"xNome_E04", "CLIENTE DE TESTE"}, {"xLgr_E06", "AVENIDA BRASIL"}, {"nro_E07", "200"}, {"xBairro_E09", "JARDIM"},
    {"cMun_E10", "3304557"}, {"xMun_E11", "RIO DE JANEIRO"}, {"UF_E12", "RJ"}, {"indIEDest_E16a", "9"},
    {"vBC_W03", "3000.00"}, {"vICMS_W04", "360.00"}, {"vICMSDeson_W04a", "0.00"}, {"vBCST_W05", "0.00"},
    {"vST_W06", "0.00"}, {"vProd_W07", "3000.00"}, {"vFrete_W08", "0.00"}, {"vSeg_W09", "0.00"},
    {"vDesc_W10", "0.00"}, {"vII_W11", "0.00"}, {"vIPI_W12", "0.00"}, {"vPIS_W13", "49.60"},
    {"vCOFINS_W14", "228.00"}, {"vOutro_W15", "0.00"}, {"vNF_W16", "3000.00"}, {"modFrete_X02", "0"},
};

const Valores kBenchItem = {
    {"xProd_I04", "PECA DE REPOSICAO"}, {"NCM_I05", "87089990"}, {"CFOP_I08", "6102"}, {"uCom_I09", "UN"},
    {"qCom_I10", "1.0000"}, {"vUnCom_I10a", "150.00"}, {"vProd_I11", "150.00"}, {"uTrib_I13", "UN"},
    {"qTrib_I14", "1.0000"}, {"vUnTrib_I14a", "150.00"}, {"indTot_I17b", "1"}, {"orig_N11", "0"},
    {"CST_N12", "00"}, {"modBC_N13", "3"}, {"vBC_N15", "150.00"}, {"pICMS_N16", "12.00"}, {"vICMS_N17", "18.00"},
    {"CST_Q06", "01"}, {"vBC_Q07", "150.00"}, {"pPIS_Q08", "1.65"}, {"vPIS_Q09", "2.48"}, {"CST_S06", "01"},
    {"vBC_S07", "150.00"}, {"pCOFINS_S08", "7.60"}, {"vCOFINS_S11", "11.40"},
};

void benchPor(TfdNFeDataSets &c, const Valores &vs)
{
    for (const auto &[id, v] : vs)
        TfdXMLDataSetNFe::DefinirTexto(c.Campo(id), v);
}

QString benchDocumento(TfdNFeDataSets &c)
{
    c.Incluir();
    benchPor(c, kBenchCabecalho);
    for (int i = 1; i <= 20; ++i) {
        c.IncluirItem();
        TfdXMLDataSetNFe::DefinirTexto(c.Campo("nItem_H02"), QString::number(i));
        TfdXMLDataSetNFe::DefinirTexto(c.Campo("cProd_I02"), QString::number(i));
        benchPor(c, kBenchItem);
        c.SalvarItem();
    }
    c.Salvar();
    QString xml = c.LoteNFe().last();
    c.LoteNFe().clear();
    return xml;
}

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
    state.counters["NFe/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NFe310FillAndSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_NFe310FillSaveSignValidate(benchmark::State &state)
{
    TfdNFeDataSets &c = benchComponente();
    const QString esquema = QStringLiteral(CV_NFE_BENCH_ESQUEMAS "/NFe_3.10/nfe_v3.10.xsd");
    for (auto _ : state) {
        const QString assinada = cv::test::nfeAssinadaDoLote(benchDocumento(c));
        if (!cv::xml::SchemaCache::instance().validate(assinada.toUtf8(), esquema).isEmpty())
            state.SkipWithError("the signed NF-e does not validate");
    }
    state.counters["NFe/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NFe310FillSaveSignValidate)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_NFe310DictionaryLoad(benchmark::State &state)
{
    for (auto _ : state) {
        TfdNFeDataSets c;
        c.SetVersaoEsquema(cv::fiscal::nfe::TVersaoEsquema::pl_008f);
        c.SetXMLDicionario(kDicionario);
    }
}
BENCHMARK(BM_NFe310DictionaryLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
