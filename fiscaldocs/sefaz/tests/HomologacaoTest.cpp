// The homologation authority of a demonstration installation: its own root and certificates,
// production refused, TLS only under its root, and the installation laid out to use it.
#include "fiscaldocs/sefaz/FakeSefaz.h"
#include "fiscaldocs/sefaz/InstalacaoDeHomologacao.h"
#include "fiscaldocs/sefaz/PkiDeHomologacao.h"
#include "platform/net/Soap.h"
#include "platform/os/IniFile.h"
#include "platform/xml/Certificate.h"
#include "platform/xml/SchemaCache.h"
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

// The status request of a CT-e 2.00 or, for an NF-e service, the NF-e 2.00 `document` (a status
// request when empty) in its SOAP envelope.
QString envelopeDe(Service service, const char *tpAmb, const QString &documento = {})
{
    const bool nfe = sefaz::FakeSefaz::pathOf(service).startsWith(QLatin1String("/nfe/"));
    QString corpo = nfe ? QStringLiteral("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><tpAmb>%1</tpAmb>"
                                         "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>")
                        : QStringLiteral("<consStatServCte xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><tpAmb>%1</tpAmb>"
                                         "<xServ>STATUS</xServ></consStatServCte>");
    corpo = documento.isEmpty() ? corpo.arg(QLatin1String(tpAmb)) : documento;
    const QString prefixo = nfe ? QStringLiteral("nfe") : QStringLiteral("cte");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                          "<soap12:Header><%1CabecMsg xmlns=\"%2\"><cUF>35</cUF><versaoDados>2.00</versaoDados></%1CabecMsg></soap12:Header>"
                          "<soap12:Body><%1DadosMsg xmlns=\"%2\">%3</%1DadosMsg></soap12:Body></soap12:Envelope>")
        .arg(prefixo, sefaz::FakeSefaz::namespaceOf(service), corpo);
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
    // An NF-e batch meant for production is refused before anything else: it is never authorised.
    const QString loteDeProducao = QStringLiteral(
        "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><idLote>1</idLote><NFe><infNFe versao=\"2.00\" "
        "Id=\"NFe35140511222333000181550010000001231000045674\"><ide><cUF>35</cUF><tpAmb>1</tpAmb></ide></infNFe></NFe></enviNFe>");
    const struct { Service service; const char *tpAmb; QString documento; const char *cStat; const char *esquema; } casos[] = {
        // The CT-e's refusal is left unchecked by schema: it leaves out the dhRecbto its schema asks for.
        {Service::CteStatusServico, "1", {}, "<cStat>252</cStat>", ""},
        {Service::CteStatusServico, "2", {}, "<cStat>107</cStat>", "CTe_2.00/retConsStatServCTe_v2.00.xsd"},
        {Service::NfeStatusServico, "1", {}, "<cStat>252</cStat>", "NFe_2.00/retConsStatServ_v2.00.xsd"},
        {Service::NfeStatusServico, "2", {}, "<cStat>107</cStat>", "NFe_2.00/retConsStatServ_v2.00.xsd"},
        {Service::NfeRecepcao, "1", loteDeProducao, "<cStat>252</cStat>", "NFe_2.00/retEnviNFe_v2.00.xsd"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.esquema);
        SCOPED_TRACE(c.tpAmb);
        int http = 0;
        const QByteArray resposta = s.respond(sefaz::FakeSefaz::pathOf(c.service), sefaz::FakeSefaz::actionOf(c.service),
                                              envelopeDe(c.service, c.tpAmb, c.documento).toUtf8(), &http);
        EXPECT_EQ(http, 200);
        EXPECT_TRUE(resposta.contains(c.cStat)) << resposta.toStdString();
        if (!*c.esquema)
            continue;
        const QString corpo = net::soapResult(resposta, sefaz::FakeSefaz::resultElementOf(c.service), sefaz::FakeSefaz::namespaceOf(c.service));
        const auto erros = xml::SchemaCache::instance().validate(corpo.toUtf8(), QDir(test::schemasDir()).filePath(QLatin1String(c.esquema)));
        for (const auto &e : erros)
            ADD_FAILURE() << e.message.toStdString() << "\n" << corpo.toStdString();
    }
}

TEST(SefazDeHomologacao, AnswersOnlyOverTlsUnderItsRoot)
{
    Autoridade &a = autoridade();
    const sefaz::PkiDeHomologacao &pki = a.pki;
    const test::TestPki &outra = test::testPki();
    const net::SoapCall chamada{a.sefaz->url(Service::CteStatusServico), envelopeDe(Service::CteStatusServico, "2"),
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
    {
        QFile f(instalacao.filePath(QStringLiteral("nfeServidoresHom.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SP]\r\nCTeRecepcao=https://propria\r\n");   // the installation's own CT-e address stays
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
    const os::IniFile nfe(instalacao.filePath(QStringLiteral("nfeServidoresHom.ini")));
    EXPECT_EQ(nfe.readString(QStringLiteral("RJ"), QStringLiteral("NfeRecepcao2")), a.sefaz->url(Service::NfeRecepcao));
    EXPECT_EQ(nfe.readString(QStringLiteral("SVCAN"), QStringLiteral("NfeRecepcao2")), a.sefaz->url(Service::NfeRecepcao));
    EXPECT_EQ(nfe.readString(QStringLiteral("SP"), QStringLiteral("CTeRecepcao")), "https://propria");
}
