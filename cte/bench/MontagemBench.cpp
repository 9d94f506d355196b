// A batch of 50 CT-e on its way out, on one thread: built by the batch build from bill rows
// (numbered by a stand-in server), signed by the CT-e component with the test certificate and
// validated against the batch schema. Beside it, the same signing and validation through the
// command-line tools, one process per CT-e signature and one for the schema, as an
// installation without this program would run them; and the floor of the same run: one
// RSA-2048 signature with the batch's own key.
#include "cte/MontagemDoCTe.h"
#include "cte/tests/LoteDeTeste.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace {

using namespace cv::cte;

constexpr int kCTeNoLote = 50;

struct InstalacaoDaMontagem {
    QTemporaryDir pasta;
    InstalacaoDaMontagem()
    {
        qputenv("CARROVELOX_HOME", QFile::encodeName(pasta.path()));
        QDir(pasta.path()).mkpath(QStringLiteral("Certificados"));
        QFile::copy(cv::test::testPki().caPem, QDir(pasta.path()).filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
    }
};

QString esquemaDoLote() { return QStringLiteral(CV_SCHEMAS_FOR_BENCH "/CTe_2.00/enviCTe_v2.00.xsd"); }

QList<teste::Conhecimento> conhecimentos()
{
    QList<teste::Conhecimento> l;
    for (int i = 1; i <= kCTeNoLote; ++i) {
        const QByteArray controle = QByteArray::number(i).rightJustified(12, '0');
        l << (i % 3 == 0 ? teste::redespacho(controle.constData())
                         : i % 3 == 1 ? teste::cif(controle.constData()) : teste::fobComTerceiro(controle.constData()));
    }
    return l;
}

QString montaLote(cv::fiscal::TfdCTeDataSet &ds, const QList<teste::Conhecimento> &ctes)
{
    teste::ServidorFalso servidor;
    teste::ConsultasFalsas consultas;
    auto linhas = teste::linhas(ctes);
    MontaLoteCTe montagem(ds, teste::configuracao("vm200"), consultas, servidor);
    return montagem.monta(*linhas, nullptr, QStringLiteral("000000001"));
}

void BM_LoteDe50CTeMontadoAssinadoValidado(benchmark::State &state)
{
    static InstalacaoDaMontagem instalacao;
    const auto &pki = cv::test::testPki();
    cv::fiscal::TfdCTe cte;
    cte.SetVersaoManual(cv::fiscal::TVersaoManualCTe::vm200);
    cte.SetPinCode(pki.password);
    cte.NomeCertificado().SetText(pki.validP12);
    cv::fiscal::TfdCTeDataSet ds;
    ds.SetVersao(QStringLiteral("2.00"));
    ds.SetMappingFileName(QStringLiteral("MappingCte.txt"));
    const QList<teste::Conhecimento> ctes = conhecimentos();
    // CV_LOTE_BENCH_SAIDA names a file that receives the first signed batch, so a change can be
    // checked to leave the batch byte for byte as it was.
    if (const QString saida = qEnvironmentVariable("CV_LOTE_BENCH_SAIDA"); !saida.isEmpty()) {
        QString xml = montaLote(ds, ctes), assinado;
        cte.AssinarCTe(xml, assinado);
        QFile f(saida);
        if (f.open(QIODevice::WriteOnly))
            f.write(assinado.toUtf8());
    }
    for (auto _ : state) {
        QString xml = montaLote(ds, ctes), assinado;
        cte.AssinarCTe(xml, assinado);
        const auto erros = cv::xml::SchemaCache::instance().validate(cv::xml::Document::parse(assinado), esquemaDoLote());
        if (!erros.isEmpty()) {
            state.SkipWithError(erros.first().message.toStdString().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kCTeNoLote);
}
BENCHMARK(BM_LoteDe50CTeMontadoAssinadoValidado)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The build alone: the same batch from the bill rows to its XML, neither signed nor validated.
void BM_LoteDe50CTeMontado(benchmark::State &state)
{
    static InstalacaoDaMontagem instalacao;
    cv::fiscal::TfdCTeDataSet ds;
    ds.SetVersao(QStringLiteral("2.00"));
    ds.SetMappingFileName(QStringLiteral("MappingCte.txt"));
    const QList<teste::Conhecimento> ctes = conhecimentos();
    for (auto _ : state)
        benchmark::DoNotOptimize(montaLote(ds, ctes));
    state.SetItemsProcessed(state.iterations() * kCTeNoLote);
}
BENCHMARK(BM_LoteDe50CTeMontado)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The tools' pipeline over the same batch: each CT-e signed by its own xmlsec1 process from a
// template (the component's signature with its values emptied), then xmllint on the batch.
void BM_LoteDe50CTePelasFerramentas(benchmark::State &state)
{
    static InstalacaoDaMontagem instalacao;
    const QString xmlsec = QStandardPaths::findExecutable(QStringLiteral("xmlsec1"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmlsec.isEmpty() || xmllint.isEmpty()) {
        state.SkipWithError("xmlsec1 or xmllint missing");
        return;
    }
    const auto &pki = cv::test::testPki();
    cv::fiscal::TfdCTe cte;
    cte.SetVersaoManual(cv::fiscal::TVersaoManualCTe::vm200);
    cte.SetPinCode(pki.password);
    cte.NomeCertificado().SetText(pki.validP12);
    cv::fiscal::TfdCTeDataSet ds;
    ds.SetVersao(QStringLiteral("2.00"));
    ds.SetMappingFileName(QStringLiteral("MappingCte.txt"));
    QString xml = montaLote(ds, conhecimentos()), assinado;
    cte.AssinarCTe(xml, assinado);
    // one template per CT-e, inside a batch of its own
    QTemporaryDir pasta;
    const QRegularExpression doCTe(QStringLiteral("<CTe[ >].*?</CTe>"), QRegularExpression::DotMatchesEverythingOption);
    const qsizetype inicio = assinado.indexOf(QStringLiteral("<CTe"));
    const QString cabeca = assinado.left(inicio), cauda = QStringLiteral("</enviCTe>");
    QStringList modelos;
    for (auto it = doCTe.globalMatch(assinado); it.hasNext();) {
        QString c = it.next().captured(0);
        c.replace(QRegularExpression(QStringLiteral("<DigestValue>[^<]*</DigestValue>")), QStringLiteral("<DigestValue></DigestValue>"));
        c.replace(QRegularExpression(QStringLiteral("<SignatureValue>[^<]*</SignatureValue>")),
                  QStringLiteral("<SignatureValue></SignatureValue>"));
        c.replace(QRegularExpression(QStringLiteral("<KeyInfo>.*?</KeyInfo>"), QRegularExpression::DotMatchesEverythingOption),
                  QStringLiteral("<KeyInfo><X509Data/></KeyInfo>"));
        const QString arquivo = pasta.filePath(QStringLiteral("modelo%1.xml").arg(modelos.size()));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write((cabeca + c + cauda).toUtf8());
        modelos << arquivo;
    }
    const QString lote = pasta.filePath(QStringLiteral("lote.xml"));
    {
        QFile f(lote);
        f.open(QIODevice::WriteOnly);
        f.write(assinado.toUtf8());
    }
    const auto roda = [](const QString &programa, const QStringList &args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programa, args);
        p.waitForFinished(60000);
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    for (auto _ : state) {
        for (const QString &m : modelos)
            if (!roda(xmlsec, {QStringLiteral("--sign"), QStringLiteral("--pkcs12"), pki.validP12, QStringLiteral("--pwd"), pki.password,
                               QStringLiteral("--id-attr:Id"), QStringLiteral("infCte"), QStringLiteral("--output"), m + QStringLiteral(".ass"),
                               m})) {
                state.SkipWithError("xmlsec1 --sign failed");
                return;
            }
        if (!roda(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), esquemaDoLote(), lote})) {
            state.SkipWithError("xmllint --schema failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kCTeNoLote);
}
BENCHMARK(BM_LoteDe50CTePelasFerramentas)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// One CT-e costs at least its signature: SHA-1 and RSA-2048 over 1 KB with the test
// certificate's key, the figure the batch's rate is read against.
void BM_RsaSha1Sign1KB(benchmark::State &state)
{
    const auto &pki = cv::test::testPki();
    QFile arquivo(pki.validP12);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        state.SkipWithError("certificate missing");
        return;
    }
    const QByteArray der = arquivo.readAll();
    const auto *p = reinterpret_cast<const unsigned char *>(der.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12(nullptr, &p, long(der.size())), &PKCS12_free);
    EVP_PKEY *lida = nullptr;
    X509 *certificado = nullptr;
    if (!p12 || PKCS12_parse(p12.get(), pki.password.toUtf8().constData(), &lida, &certificado, nullptr) != 1) {
        state.SkipWithError("certificate unreadable");
        return;
    }
    X509_free(certificado);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(lida, &EVP_PKEY_free);
    const QByteArray dados(1024, 'x');
    unsigned char assinatura[512];
    for (auto _ : state) {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        size_t tamanho = sizeof assinatura;
        if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, chave.get()) != 1 ||
            EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char *>(dados.constData()),
                           size_t(dados.size())) != 1) {
            state.SkipWithError("RSA signing failed");
            break;
        }
        benchmark::DoNotOptimize(assinatura);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RsaSha1Sign1KB)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
