#include "platform/net/Soap.h"
#include "tests/support/FakeSefaz.h"
#include "tests/support/TestPki.h"

#include <QFile>

#include <gtest/gtest.h>

using cv::net::SoapCall;
using cv::net::SoapConnection;
using cv::net::SoapError;
using cv::test::FakeSefaz;

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

SoapConnection connectionWith(const QString &p12)
{
    SoapConnection c;
    if (!p12.isEmpty()) {
        c.clientPkcs12 = fileBytes(p12);
        c.clientPassword = cv::test::testPki().password;
    }
    c.trustedCaFile = cv::test::testPki().caPem;
    return c;
}

SoapCall statusCall(const FakeSefaz &sefaz)
{
    const auto s = FakeSefaz::Service::CteStatusServico;
    const QString envelope = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
        "<soap12:Header><cteCabecMsg xmlns=\"%1\"><cUF>35</cUF><versaoDados>2.00</versaoDados></cteCabecMsg></soap12:Header>"
        "<soap12:Body><cteDadosMsg xmlns=\"%1\"><consStatServCte xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">"
        "<tpAmb>2</tpAmb><xServ>STATUS</xServ></consStatServCte></cteDadosMsg></soap12:Body></soap12:Envelope>")
        .arg(FakeSefaz::namespaceOf(s));
    return {sefaz.url(s), envelope, FakeSefaz::actionOf(s), FakeSefaz::resultElementOf(s), FakeSefaz::namespaceOf(s)};
}

}  // namespace

TEST(Soap, RoundTripWithTheClientCertificate)
{
    FakeSefaz sefaz;
    const QString answer = cv::net::postSoap(connectionWith(cv::test::testPki().validP12), statusCall(sefaz));
    EXPECT_TRUE(answer.startsWith(QStringLiteral("<retConsStatServCte"))) << answer.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("<cStat>107</cStat>")));
    EXPECT_TRUE(answer.contains(QStringLiteral("Serviço em Operação")));
    const auto requests = sefaz.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].action, FakeSefaz::actionOf(FakeSefaz::Service::CteStatusServico));
    EXPECT_TRUE(requests[0].document.startsWith(QStringLiteral("<consStatServCte")));
}

TEST(Soap, ClientsWithoutACertificateOfTheTrustedAuthorityAreRefusedAtTheHandshake)
{
    const struct { const char *name; QString p12; } cases[] = {
        {"no certificate", QString()},
        {"certificate of another authority", cv::test::testPki().otherCaP12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSefaz sefaz;
        try {
            cv::net::postSoap(connectionWith(c.p12), statusCall(sefaz));
            ADD_FAILURE() << "posted without a valid client certificate";
        } catch (const SoapError &e) {
            EXPECT_EQ(e.kind(), SoapError::Kind::Transport);
            EXPECT_FALSE(e.message().isEmpty());
        }
        EXPECT_TRUE(sefaz.requests().isEmpty());
    }
}

TEST(Soap, AServerCertificateTheTrustedFileDoesNotKnowIsRefused)
{
    FakeSefaz sefaz(cv::test::testPki().otherServerPem, cv::test::testPki().otherServerKeyPem);
    try {
        cv::net::postSoap(connectionWith(cv::test::testPki().validP12), statusCall(sefaz));
        ADD_FAILURE() << "an unknown server was trusted";
    } catch (const SoapError &e) {
        EXPECT_EQ(e.kind(), SoapError::Kind::Transport);
        EXPECT_TRUE(e.message().contains(QStringLiteral("certificate"), Qt::CaseInsensitive)) << e.what();
    }
    EXPECT_TRUE(sefaz.requests().isEmpty());
}

TEST(Soap, ALateAnswerEndsWithTheTimeOut)
{
    FakeSefaz sefaz;
    sefaz.setAnswerDelayMs(4000);
    SoapConnection c = connectionWith(cv::test::testPki().validP12);
    c.timeoutSeconds = 1;
    try {
        cv::net::postSoap(c, statusCall(sefaz));
        ADD_FAILURE() << "no time-out";
    } catch (const SoapError &e) {
        EXPECT_EQ(e.kind(), SoapError::Kind::Transport);
        EXPECT_TRUE(e.message().contains(QStringLiteral("timed out"), Qt::CaseInsensitive)) << e.what();
    }
}

TEST(Soap, FaultsAndHttpErrorsRaiseWithTheirText)
{
    FakeSefaz sefaz;
    sefaz.setFault(QStringLiteral("Falha simulada no servidor"));
    try {
        cv::net::postSoap(connectionWith(cv::test::testPki().validP12), statusCall(sefaz));
        ADD_FAILURE() << "a fault passed as an answer";
    } catch (const SoapError &e) {
        EXPECT_EQ(e.kind(), SoapError::Kind::Fault);
        EXPECT_EQ(e.message(), QStringLiteral("Falha simulada no servidor"));
    }

    sefaz.setFault({});
    SoapCall call = statusCall(sefaz);
    call.url.replace(QStringLiteral("/cte/CteStatusServico"), QStringLiteral("/cte/NaoExiste"));
    try {
        cv::net::postSoap(connectionWith(cv::test::testPki().validP12), call);
        ADD_FAILURE() << "an HTTP error passed as an answer";
    } catch (const SoapError &e) {
        EXPECT_EQ(e.kind(), SoapError::Kind::Http);
        EXPECT_EQ(e.httpStatus(), 404);
        EXPECT_TRUE(e.message().contains(QStringLiteral("404")));
    }
}

TEST(Soap, OnlyHttpsIsPosted)
{
    FakeSefaz sefaz;
    SoapCall call = statusCall(sefaz);
    call.url.replace(QStringLiteral("https://"), QStringLiteral("http://"));
    EXPECT_THROW(cv::net::postSoap(connectionWith(cv::test::testPki().validP12), call), SoapError);
    EXPECT_TRUE(sefaz.requests().isEmpty());
}

TEST(Soap, ResultElementContent)
{
    const QByteArray envelope =
        "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
        "<rResult xmlns=\"urn:w\"><ret xmlns=\"urn:d\"><cStat>1</cStat></ret></rResult></s:Body></s:Envelope>";
    const struct { const char *name; QByteArray answer; QString element, ns, expected; } cases[] = {
        {"element and namespace", envelope, "rResult", "urn:w", "<ret xmlns=\"urn:d\"><cStat>1</cStat></ret>"},
        {"namespace other than the answer's", envelope, "rResult", "urn:x", "<ret xmlns=\"urn:d\"><cStat>1</cStat></ret>"},
        {"no such element: the body", envelope, "outro", "urn:w",
         "<rResult xmlns=\"urn:w\"><ret xmlns=\"urn:d\"><cStat>1</cStat></ret></rResult>"},
        {"not XML: the whole answer", "texto puro", "rResult", "", "texto puro"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cv::net::soapResult(c.answer, c.element, c.ns), c.expected);
    }
}

TEST(Soap, AConnectionTheServerDropsIsATransportFailure)
{
    FakeSefaz sefaz;
    sefaz.setRefuseConnections(true);
    try {
        cv::net::postSoap(connectionWith(cv::test::testPki().validP12), statusCall(sefaz));
        ADD_FAILURE() << "answered while refusing";
    } catch (const SoapError &e) {
        EXPECT_EQ(e.kind(), SoapError::Kind::Transport);
        EXPECT_FALSE(e.message().isEmpty());
    }
    sefaz.setRefuseConnections(false);
    EXPECT_NO_THROW(cv::net::postSoap(connectionWith(cv::test::testPki().validP12), statusCall(sefaz)));
    EXPECT_EQ(sefaz.requests().size(), 1);
}
