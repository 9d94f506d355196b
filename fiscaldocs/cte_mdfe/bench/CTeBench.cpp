// What one road CT-e costs on its way out, on one thread: built field by field with the
// layout dataset, taken as a batch, signed by the CT-e component with the test certificate
// and validated against the batch schema; beside it, the RSA-2048 SHA-1 signature of 1 KB,
// the one step that cannot get cheaper. CT-e per second should stay at least half of it. The
// libraries alone on the same batch give the floor of what the component can reach.
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/TestPki.h"

#include "fiscaldocs/cte_mdfe/tests/LoteRodoviario.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// An installation of the benchmark's own, with the test CA trusted.
struct InstalacaoDoBench
{
    QTemporaryDir pasta;
    InstalacaoDoBench()
    {
        qputenv("CARROVELOX_HOME", QFile::encodeName(pasta.path()));
        QDir(pasta.path()).mkpath(QStringLiteral("Certificados"));
        QFile::copy(cv::test::testPki().caPem, QDir(pasta.path()).filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
    }
};

void BM_CTeBuildSignValidate(benchmark::State &state)
{
    static InstalacaoDoBench instalacao;
    const auto &pki = cv::test::testPki();
    cv::fiscal::TfdCTe cte;
    cte.SetVersaoManual(cv::fiscal::TVersaoManualCTe::vm200);
    cte.SetPinCode(pki.password);
    cte.NomeCertificado().SetText(pki.validP12);
    const QString esquema = QDir(instalacao.pasta.path()).filePath(QStringLiteral("Esquemas/2.00/enviCTe_v2.00.xsd"));

    // The mapping is read once; each iteration fills one CT-e afresh.
    cv::fiscal::TfdCTeDataSet lote;
    lote.SetVersao(QStringLiteral("2.00"));
    lote.IdLote = QStringLiteral("1");
    lote.SetMappingFileName(QStringLiteral("MappingCte.txt"));
    lote.CreateDataSets();
    const QStringList linhas = cv::fiscal::test::rodoviario(QStringLiteral("123"), QStringLiteral("00000456"),
                                                            QStringLiteral("222333444555"), QStringLiteral("333444555666"));
    // CV_CTE_BENCH_SAIDA names a file that receives the first signed batch, so a change can be
    // checked to leave the document byte for byte as it was.
    if (const QString saida = qEnvironmentVariable("CV_CTE_BENCH_SAIDA"); !saida.isEmpty()) {
        lote.EsvaziarDataSets();
        cv::fiscal::test::campoACampo(lote, linhas);
        QString xml, assinado;
        lote.LoteCTe(xml);
        cte.AssinarCTe(xml, assinado);
        QFile f(saida);
        if (f.open(QIODevice::WriteOnly))
            f.write(assinado.toUtf8());
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        lote.EsvaziarDataSets();
        cv::fiscal::test::campoACampo(lote, linhas);
        QString xml, assinado;
        lote.LoteCTe(xml);
        cte.AssinarCTe(xml, assinado);
        const auto erros = cv::xml::SchemaCache::instance().validate(cv::xml::Document::parse(assinado), esquema);
        if (!erros.isEmpty()) {
            state.SkipWithError(erros.first().message.toStdString().c_str());
            break;
        }
        bytes += assinado.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_per_cte"] = state.iterations() ? double(bytes) / double(state.iterations()) : 0;
}
BENCHMARK(BM_CTeBuildSignValidate)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same road, step by step, to see where the time of one CT-e goes.
struct CTeDoBench
{
    cv::fiscal::TfdCTe cte;
    cv::fiscal::TfdCTeDataSet lote;
    QStringList linhas;
    QString esquema;
    CTeDoBench()
    {
        const auto &pki = cv::test::testPki();
        cte.SetVersaoManual(cv::fiscal::TVersaoManualCTe::vm200);
        cte.SetPinCode(pki.password);
        cte.NomeCertificado().SetText(pki.validP12);
        lote.SetVersao(QStringLiteral("2.00"));
        lote.IdLote = QStringLiteral("1");
        lote.SetMappingFileName(QStringLiteral("MappingCte.txt"));
        lote.CreateDataSets();
        linhas = cv::fiscal::test::rodoviario(QStringLiteral("123"), QStringLiteral("00000456"), QStringLiteral("222333444555"),
                                              QStringLiteral("333444555666"));
        esquema = QDir(qEnvironmentVariable("CARROVELOX_HOME")).filePath(QStringLiteral("Esquemas/2.00/enviCTe_v2.00.xsd"));
    }
    QString xml()
    {
        lote.EsvaziarDataSets();
        cv::fiscal::test::campoACampo(lote, linhas);
        QString x;
        lote.LoteCTe(x);
        return x;
    }
};

void BM_CTeStepFill(benchmark::State &state)
{
    static InstalacaoDoBench instalacao;
    CTeDoBench b;
    for (auto _ : state) {
        b.lote.EsvaziarDataSets();
        cv::fiscal::test::campoACampo(b.lote, b.linhas);
    }
}
BENCHMARK(BM_CTeStepFill)->Unit(benchmark::kMillisecond);

void BM_CTeStepLoteCTe(benchmark::State &state)
{
    static InstalacaoDoBench instalacao;
    CTeDoBench b;
    b.xml();
    for (auto _ : state) {
        QString x;
        b.lote.LoteCTe(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_CTeStepLoteCTe)->Unit(benchmark::kMillisecond);

void BM_CTeStepAssinarCTe(benchmark::State &state)
{
    static InstalacaoDoBench instalacao;
    CTeDoBench b;
    const QString xml = b.xml();
    for (auto _ : state) {
        QString x = xml, assinado;
        b.cte.AssinarCTe(x, assinado);
        benchmark::DoNotOptimize(assinado);
    }
}
BENCHMARK(BM_CTeStepAssinarCTe)->Unit(benchmark::kMillisecond);

void BM_CTeStepValidate(benchmark::State &state)
{
    static InstalacaoDoBench instalacao;
    CTeDoBench b;
    QString x = b.xml(), assinado;
    b.cte.AssinarCTe(x, assinado);
    const cv::xml::Document doc = cv::xml::Document::parse(assinado);
    for (auto _ : state)
        benchmark::DoNotOptimize(cv::xml::SchemaCache::instance().validate(doc, b.esquema));
}
BENCHMARK(BM_CTeStepValidate)->Unit(benchmark::kMillisecond);

// The floor under the component: the same batch parsed, its CT-e signed by the signing library,
// written out, read back and validated, with nothing of the component in between.
void BM_CTeLibrariesAlone(benchmark::State &state)
{
    static InstalacaoDoBench instalacao;
    CTeDoBench b;
    const QString xml = b.xml();
    const qsizetype at = xml.indexOf(QLatin1String("Id=\""));
    const QString id = at < 0 ? QString() : xml.mid(at + 4, 47);
    const auto &pki = cv::test::testPki();
    const cv::xml::Certificate certificado = cv::xml::Certificate::openPkcs12(pki.validP12, pki.password);
    for (auto _ : state) {
        cv::xml::Document doc = cv::xml::Document::parse(xml);
        cv::xml::signEnveloped(doc, id, certificado);
        const QString assinado = doc.toString();
        const auto erros = cv::xml::SchemaCache::instance().validate(cv::xml::Document::parse(assinado), b.esquema);
        if (!erros.isEmpty()) {
            state.SkipWithError(erros.first().message.toStdString().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CTeLibrariesAlone)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_RsaSha1Sign1KB(benchmark::State &state)
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(EVP_RSA_gen(2048), &EVP_PKEY_free);
    const QByteArray dados(1024, 'x');
    unsigned char assinatura[512];
    for (auto _ : state) {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        size_t tamanho = sizeof assinatura;
        if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, chave.get()) != 1
            || EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char *>(dados.constData()),
                              size_t(dados.size()))
                   != 1) {
            state.SkipWithError("RSA signing failed");
            break;
        }
        benchmark::DoNotOptimize(assinatura);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RsaSha1Sign1KB)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
