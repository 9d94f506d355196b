// Cost of building a road MDF-e through the adapter, from the first field to the batch XML,
// by the number of CT-e keys it carries (a manifest may carry thousands, up to the layout's
// 2,000). "us/key" should stay flat: a key must not cost more for the keys before it. Past the
// layout's 2,000 the adapter refuses the key, so 3,000 and 30,000 keys go through the adapter's
// own engine (the same groups and the same XML writer) below the adapter's count.
#include "fiscaldocs/cte_mdfe/MDFeDatasetX.h"
#include "fiscaldocs/cte_mdfe/XsdDatasetConfigurado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using cv::fiscal::mdfe::TfdMDFeDatasetX;

QString chaveDoBench(int i)
{
    return QStringLiteral("3514031122233300018157001%1").arg(i, 19, 10, QLatin1Char('0'));
}

// A complete road MDF-e (the adapter refuses a required field left out) with `chaves` CT-e.
void montar(TfdMDFeDatasetX &ds, int chaves)
{
    ds.PrepararLote();
    ds.SetIdLote(QStringLiteral("1"));
    ds.IncluirDocumento();
    const auto campos = [&ds](std::initializer_list<std::pair<const char *, const char *>> lista) {
        for (const auto &[nome, valor] : lista)
            ds.DefinirCampo(QString::fromLatin1(nome), QString::fromLatin1(valor));
    };
    campos({{"versao_2", "1.00"}, {"cUF_5", "35"}, {"tpAmb_6", "2"}, {"tpEmit_7", "1"}, {"mod_8", "58"}, {"serie_9", "1"},
            {"nMDF_10", "1"}, {"cMDF_11", "00000001"}, {"cDV_12", "1"}, {"modal_13", "1"}, {"dhEmi_14", "2014-03-26T00:00:00"},
            {"tpEmis_15", "1"}, {"procEmi_16", "0"}, {"verProc_17", "1.0"}, {"UFIni_18", "SP"}, {"UFFim_19", "SP"},
            {"CNPJ_27", "11222333000181"}, {"IE_28", "111222333444"}, {"xNome_29", "TESTE"}, {"xLgr_32", "RUA A"},
            {"nro_33", "1"}, {"xBairro_35", "CENTRO"}, {"cMun_36", "3550308"}, {"xMun_37", "SAO PAULO"}, {"UF_39", "SP"},
            {"versaoModal_43", "1.00"}});
    ds.IncluirGrupo(QStringLiteral("infMunCarrega"));
    campos({{"cMunCarrega_21", "3550308"}, {"xMunCarrega_22", "SAO PAULO"}});
    ds.SalvarGrupo(QStringLiteral("infMunCarrega"));
    ds.IncluirGrupo(QStringLiteral("rodo"));
    campos({{"RNTRC_rodo_2", "00000000"}, {"placa_rodo_6", "ABC1234"}, {"tara_rodo_8", "5000"}, {"tpRod_rodo_22", "01"},
            {"tpCar_rodo_23", "00"}, {"UF_rodo_24", "SP"}});
    ds.IncluirGrupo(QStringLiteral("condutor"));
    campos({{"xNome_rodo_20", "MOTORISTA"}, {"CPF_rodo_21", "12345678909"}});
    ds.SalvarGrupo(QStringLiteral("condutor"));
    ds.SalvarGrupo(QStringLiteral("rodo"));
    ds.IncluirGrupo(QStringLiteral("infMunDescarga"));
    campos({{"cMunDescarga_46", "3509502"}, {"xMunDescarga_47", "CAMPINAS"}});
    for (int i = 0; i < chaves; ++i) {
        ds.IncluirGrupo(QStringLiteral("infCTe"));
        ds.DefinirCampo(QStringLiteral("chCTe_49"), chaveDoBench(i));
        ds.SalvarGrupo(QStringLiteral("infCTe"));
    }
    ds.SalvarGrupo(QStringLiteral("infMunDescarga"));
    campos({{"qCTe_113", "1"}, {"vCarga_117", "1.00"}, {"cUnid_118", "01"}, {"qCarga_119", "1.0000"}});
    ds.SalvarDocumento();
}

void BM_MDFePeloAdaptador(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("CARROVELOX_HOME", home.path().toLocal8Bit());
    TfdMDFeDatasetX ds;
    ds.SetMappingFileName(QStringLiteral("Esquemas\\1.00\\Mapping.txt"));
    ds.CarregarConfiguracao();
    for (auto _ : state) {
        montar(ds, int(state.range(0)));
        QString xml;
        ds.ObterLoteXml(xml);
        benchmark::DoNotOptimize(xml);
    }
    state.counters["us/key"] = benchmark::Counter(double(state.range(0)) * state.iterations() / 1e6,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MDFePeloAdaptador)->Arg(3)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond);

// The keys beyond the layout's count: the document as above with 3 keys through the adapter,
// then the remaining keys as occurrences of the adapter's infCTe group, and the batch written
// by its engine. "us/key" at 300, 3,000 and 30,000 should stay within 1.2x of each other.
void BM_ChavesNoMotorDoAdaptador(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("CARROVELOX_HOME", home.path().toLocal8Bit());
    TfdMDFeDatasetX ds;
    ds.SetMappingFileName(QStringLiteral("Esquemas\\1.00\\Mapping.txt"));
    ds.CarregarConfiguracao();
    const int chaves = int(state.range(0));
    for (auto _ : state) {
        montar(ds, 3);
        cv::fiscal::TfdXSDMDFeDataset &motor = *ds.Lote();
        cv::fiscal::XsdClientDataSet *descarga = motor.DataSetByName(QStringLiteral("infMunDescarga"));
        cv::fiscal::XsdClientDataSet *cte = motor.DataSetByName(QStringLiteral("infCTe"));
        if (!descarga || !cte) {
            state.SkipWithError("no infCTe group in the mapping");
            return;
        }
        descarga->last();
        cv::data::Field *chave = cte->fieldByName(QStringLiteral("chCTe_49"));
        for (int i = 3; i < chaves; ++i) {
            cte->append();
            chave->setAsString(chaveDoBench(i));
            cte->post();
        }
        QString xml;
        motor.GetXml(xml);
        if (xml.count(QStringLiteral("<chCTe>")) != chaves) {
            state.SkipWithError("keys missing from the batch");
            return;
        }
        // CV_MDFE_BENCH_SAIDA names a folder that receives the batch of each key count, so a change
        // can be checked to leave the document byte for byte as it was.
        if (const QString saida = qEnvironmentVariable("CV_MDFE_BENCH_SAIDA"); !saida.isEmpty()) {
            QFile f(QDir(saida).filePath(QStringLiteral("mdfe-%1.xml").arg(chaves)));
            if (!f.exists() && f.open(QIODevice::WriteOnly))
                f.write(xml.toUtf8());
        }
        benchmark::DoNotOptimize(xml);
    }
    state.counters["us/key"] = benchmark::Counter(double(state.range(0)) * state.iterations() / 1e6,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChavesNoMotorDoAdaptador)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_CarregarConfiguracao(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("CARROVELOX_HOME", home.path().toLocal8Bit());
    TfdMDFeDatasetX ds;
    ds.SetMappingFileName(QStringLiteral("Esquemas\\1.00\\Mapping.txt"));
    for (auto _ : state)
        ds.CarregarConfiguracao();
}
BENCHMARK(BM_CarregarConfiguracao)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
