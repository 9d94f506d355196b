// The homologation authority of a demonstration installation: its own root and certificates,
// production refused, TLS only under its root, and the installation laid out to use it.
#include "fiscaldocs/sefaz/FakeSefaz.h"
#include "fiscaldocs/sefaz/InstalacaoDeHomologacao.h"
#include "fiscaldocs/sefaz/PkiDeHomologacao.h"
#include "platform/net/Soap.h"
#include "platform/os/IniFile.h"
#include "platform/xml/Certificate.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;
using Service = sefaz::FakeSefaz::Service;

namespace {

const QString kCte = QStringLiteral("http://www.portalfiscal.inf.br/cte");

QByteArray ler(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString statusEnvelope(const char *tpAmb)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                          "<soap12:Header><cteCabecMsg xmlns=\"%1\"><cUF>35</cUF><versaoDados>2.00</versaoDados></cteCabecMsg></soap12:Header>"
                          "<soap12:Body><cteDadosMsg xmlns=\"%1\"><consStatServCte xmlns=\"http://www.portalfiscal.inf.br/cte\" "
                          "versao=\"2.00\"><tpAmb>%2</tpAmb><xServ>STATUS</xServ></consStatServCte></cteDadosMsg></soap12:Body>"
                          "</soap12:Envelope>")
        .arg(sefaz::FakeSefaz::namespaceOf(Service::CteStatusServico), QLatin1String(tpAmb));
}

// One PKI and one authority for the whole program: the RSA keys are most of its cost.
struct Autoridade
{
    QTemporaryDir pasta;
    sefaz::PkiDeHomologacao pki = sefaz::preparaPki(pasta.filePath(QStringLiteral("Homologacao")),
                                                    QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"), QStringLiteral("11.222.333/0001-81"));
    std::unique_ptr<sefaz::FakeSefaz> sefaz;
    Autoridade()
    {
        sefaz::FakeSefaz::Identidade id;
        id.serverPem = pki.servidorPem;
        id.serverKeyPem = pki.servidorChave;
        id.caPem = pki.raizPem;
        id.schemasDir = test::schemasDir();
        sefaz = std::make_unique<sefaz::FakeSefaz>(id);
    }
};

Autoridade &autoridade()
{
    static Autoridade a;
    return a;
}

}  // namespace

TEST(SefazDeHomologacao, TheDemoCertificateIsTheCompanysUnderTheRoot)
{
    const sefaz::PkiDeHomologacao &pki = autoridade().pki;
    const xml::Certificate c = xml::Certificate::openPkcs12(pki.certificadoPfx, pki.senhaDoCertificado);
    EXPECT_EQ(c.subject(), QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA:11222333000181"));
    EXPECT_TRUE(c.hasPrivateKey());
    // the server takes the branch's documents only from a signer with the company's ICP-Brasil CNPJ
    EXPECT_EQ(c.icpBrasilCnpj(), QStringLiteral("11222333000181"));
    // the independent tool: the certificate chains to the root, and the TLS one names the loopback
    const QString pem = QDir(pki.pasta).filePath(QStringLiteral("certificado-demonstracao.pem"));
    for (const QString &cert : {pem, pki.servidorPem}) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), {QStringLiteral("verify"), QStringLiteral("-CAfile"), pki.raizPem, cert});
        ASSERT_TRUE(openssl.waitForFinished(30000));
        EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAll().toStdString();
    }
    QProcess outra;
    outra.start(QStringLiteral("openssl"), {QStringLiteral("verify"), QStringLiteral("-CAfile"), test::testPki().caPem, pem});
    ASSERT_TRUE(outra.waitForFinished(30000));
    EXPECT_NE(outra.exitCode(), 0);
    // the password stays with its owner
    const QFileInfo senha(QDir(pki.pasta).filePath(QStringLiteral("certificado-demonstracao.senha")));
    EXPECT_EQ(senha.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST(SefazDeHomologacao, APreparedFolderIsKeptAndAnotherHolderRemakesOnlyTheirCertificate)
{
    const sefaz::PkiDeHomologacao &pki = autoridade().pki;
    const QByteArray raiz = ler(pki.raizPem), pfx = ler(pki.certificadoPfx);
    const sefaz::PkiDeHomologacao deNovo =
        sefaz::preparaPki(pki.pasta, QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"), QStringLiteral("11222333000181"));
    EXPECT_EQ(ler(deNovo.raizPem), raiz);
    EXPECT_EQ(ler(deNovo.certificadoPfx), pfx);
    EXPECT_EQ(deNovo.senhaDoCertificado, pki.senhaDoCertificado);

    QTemporaryDir outra;
    QDir().mkpath(outra.filePath(QStringLiteral("H")));
    for (const char *f : {"raiz.pem", "raiz.key", "servidor.pem", "servidor.key", "certificado-demonstracao.pfx",
                          "certificado-demonstracao.pem", "certificado-demonstracao.senha"})
        QFile::copy(QDir(pki.pasta).filePath(QLatin1String(f)), outra.filePath(QStringLiteral("H/") + QLatin1String(f)));
    const sefaz::PkiDeHomologacao outroTitular =
        sefaz::preparaPki(outra.filePath(QStringLiteral("H")), QStringLiteral("OUTRA LTDA"), QStringLiteral("22.333.444/0001-90"));
    EXPECT_EQ(ler(outroTitular.raizPem), raiz);
    EXPECT_EQ(xml::Certificate::openPkcs12(outroTitular.certificadoPfx, outroTitular.senhaDoCertificado).subject(),
              QStringLiteral("OUTRA LTDA:22333444000190"));
}

TEST(SefazDeHomologacao, RefusesProductionAndAnswersHomologation)
{
    sefaz::FakeSefaz &s = *autoridade().sefaz;
    const struct { const char *tpAmb; const char *cStat; } casos[] = {{"1", "<cStat>252</cStat>"}, {"2", "<cStat>107</cStat>"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tpAmb);
        int http = 0;
        const QByteArray resposta = s.respond(sefaz::FakeSefaz::pathOf(Service::CteStatusServico),
                                              sefaz::FakeSefaz::actionOf(Service::CteStatusServico), statusEnvelope(c.tpAmb).toUtf8(), &http);
        EXPECT_EQ(http, 200);
        EXPECT_TRUE(resposta.contains(c.cStat)) << resposta.toStdString();
    }
}

TEST(SefazDeHomologacao, AnswersOnlyOverTlsUnderItsRoot)
{
    Autoridade &a = autoridade();
    const sefaz::PkiDeHomologacao &pki = a.pki;
    const test::TestPki &outra = test::testPki();
    const net::SoapCall chamada{a.sefaz->url(Service::CteStatusServico), statusEnvelope("2"),
                                sefaz::FakeSefaz::actionOf(Service::CteStatusServico),
                                sefaz::FakeSefaz::resultElementOf(Service::CteStatusServico), kCte};
    struct Caso { const char *o_que; QString cliente, senha, confiaveis; bool atende; };
    const Caso casos[] = {
        {"its own certificate, its root trusted", pki.certificadoPfx, pki.senhaDoCertificado, pki.raizPem, true},
        {"a client certificate of another root", outra.validP12, outra.password, pki.raizPem, false},
        {"a client that does not trust its root", pki.certificadoPfx, pki.senhaDoCertificado, outra.caPem, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.o_que);
        net::SoapConnection conexao;
        conexao.clientPkcs12 = ler(c.cliente);
        conexao.clientPassword = c.senha;
        conexao.trustedCaFile = c.confiaveis;
        conexao.timeoutSeconds = 10;
        try {
            const QString resposta = net::postSoap(conexao, chamada);
            EXPECT_TRUE(c.atende);
            EXPECT_TRUE(resposta.contains(QStringLiteral("<cStat>107</cStat>"))) << resposta.toStdString();
        } catch (const net::SoapError &e) {
            EXPECT_FALSE(c.atende) << e.message().toStdString();
        }
    }
    // a request in plain HTTP gets no answer
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, a.sefaz->port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write("POST " + sefaz::FakeSefaz::pathOf(Service::CteStatusServico).toLatin1() + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
    socket.waitForBytesWritten(5000);
    QByteArray lido;
    while (socket.waitForReadyRead(5000))
        lido += socket.readAll();
    EXPECT_FALSE(lido.contains("HTTP/1.1 200")) << lido.toStdString();
}

TEST(SefazDeHomologacao, LaysTheInstallationOutOnce)
{
    Autoridade &a = autoridade();
    QTemporaryDir instalacao;
    const QString confiaveis = instalacao.filePath(QStringLiteral("Certificados/ac-confiaveis.pem"));
    QDir().mkpath(instalacao.filePath(QStringLiteral("Certificados")));
    const QByteArray outraRaiz = ler(test::testPki().caPem);
    {
        QFile f(confiaveis);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(outraRaiz.trimmed());   // a root the installation trusted already, without its last line end
    }
    QString certificado;
    for (int vez = 0; vez < 2; ++vez)
        certificado = sefaz::preparaInstalacao(instalacao.path(), *a.sefaz, a.pki, {QStringLiteral("SP"), QStringLiteral("RJ")});
    const QByteArray todas = ler(confiaveis);
    EXPECT_TRUE(todas.startsWith(outraRaiz.trimmed() + '\n'));
    EXPECT_EQ(todas.count(ler(a.pki.raizPem).trimmed()), 1);
    EXPECT_EQ(ler(certificado), ler(a.pki.certificadoPfx));
    EXPECT_EQ(QFileInfo(certificado).dir().dirName(), QStringLiteral("Certificados"));

    const os::IniFile cte(instalacao.filePath(QStringLiteral("cteServidoresHom.ini")));
    const os::IniFile mdfe(instalacao.filePath(QStringLiteral("mdfeServidoresHom.ini")));
    EXPECT_EQ(cte.readString(QStringLiteral("RJ"), QStringLiteral("CTeRecepcao")), a.sefaz->url(Service::CteRecepcao));
    EXPECT_EQ(mdfe.readString(QStringLiteral("SP"), QStringLiteral("MDFeRecepcao")), a.sefaz->url(Service::MdfeRecepcao));
    EXPECT_TRUE(cte.readString(QStringLiteral("MG"), QStringLiteral("CTeRecepcao")).isEmpty());
}
