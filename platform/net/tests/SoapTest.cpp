/*
 * Checks the SOAP client against a fake HTTPS service: client and server certificates, time-outs,
 * faults, HTTP errors, dropped connections and a proxy. connectionWith() supplies the identity and
 * the trusted authority, statusCall() the request, and postSoap() joins them; a test then looks at
 * the answer or the SoapError and at what the service recorded. An empty record is the proof that
 * a refused call sent no document. TunnelProxy stands between the two in the last test, and
 * soapResult() is tested on plain bytes with no server.
 */
#include "platform/net/Soap.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/TestPki.h"

#include <QFile>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

using cv::net::SoapCall;
using cv::net::SoapConnection;
using cv::net::SoapError;
using cv::test::FakeSefaz;

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    // EXPECT does not leave the function: if the file cannot be opened the test is marked as
    // failed and goes on with empty bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// An empty path leaves the client without a certificate. The authority is set in both cases, so
// the server is still verified.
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
    // Both %1 are replaced by the one arg() call, so the header and the body carry the same
    // namespace.
    const QString envelope = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
        "<soap12:Header><cteCabecMsg xmlns=\"%1\"><cUF>35</cUF><versaoDados>2.00</versaoDados></cteCabecMsg></soap12:Header>"
        "<soap12:Body><cteDadosMsg xmlns=\"%1\"><consStatServCte xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">"
        "<tpAmb>2</tpAmb><xServ>STATUS</xServ></consStatServCte></cteDadosMsg></soap12:Body></soap12:Envelope>")
        .arg(FakeSefaz::namespaceOf(s));
    return {sefaz.url(s), envelope, FakeSefaz::actionOf(s), FakeSefaz::resultElementOf(s), FakeSefaz::namespaceOf(s)};
}

// An HTTP proxy for one CONNECT tunnel: it keeps the request's header and opens the tunnel
// only with the expected Basic credentials.
class TunnelProxy
{
public:
    explicit TunnelProxy(QByteArray expectedAuthorization) : m_expected(std::move(expectedAuthorization))
    {
        // The port is left at 0 for the system to choose and read back with getsockname. Listening
        // begins before the thread starts, so a client that connects at once waits in the queue.
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(m_listen, 4);
        ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    // Shutting the listening socket down wakes an accept() that is still waiting, so the join
    // returns even if no client ever came. An open tunnel ends when either side closes or after 10
    // s of silence.
    ~TunnelProxy()
    {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        m_thread.join();
    }
    quint16 port() const { return m_port; }
    QByteArray header() const
    {
        std::lock_guard l(m_mutex);
        return m_header;
    }

private:
    // Serves a single connection and returns, so each attempt needs a proxy of its own.
    void run()
    {
        const int client = ::accept(m_listen, nullptr, nullptr);
        if (client < 0)
            return;
        QByteArray in;
        char buf[4096];
        // The header may come in several pieces; the blank line marks its end. A client that
        // closes early leaves it incomplete.
        while (!in.contains("\r\n\r\n")) {
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            in.append(buf, n);
        }
        {
            // Stored before any reply is sent, so the test finds it as soon as postSoap() returns,
            // whether the tunnel was opened or refused.
            std::lock_guard l(m_mutex);
            m_header = in;
        }
        const QString target = QString::fromLatin1(in).section(QLatin1Char(' '), 1, 1);
        const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(target.section(QLatin1Char(':'), 1, 1).toUShort());
        // The credentials are compared first, and with wrong ones connect() is not reached, so the
        // service sees nothing. The "\r\n" after them demands the whole value, not just its
        // beginning.
        if (!in.contains("Proxy-Authorization: Basic " + m_expected + "\r\n")
            || ::connect(upstream, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
            const char refused[] = "HTTP/1.1 407 Proxy Authentication Required\r\nContent-Length: 0\r\n\r\n";
            ::send(client, refused, sizeof refused - 1, MSG_NOSIGNAL);
            ::close(upstream);
            ::close(client);
            return;
        }
        // The length sent is one less than the array's, because the closing NUL would become the
        // first byte of the tunnel and spoil the TLS handshake.
        const char ok[] = "HTTP/1.1 200 Connection established\r\n\r\n";
        ::send(client, ok, sizeof ok - 1, MSG_NOSIGNAL);
        pollfd fds[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
        // Copies bytes both ways without looking at them, as the TLS session runs between the
        // client and the service. Ten seconds without traffic end it.
        for (bool open = true; open && ::poll(fds, 2, 10000) > 0;) {
            for (int i = 0; i < 2 && open; ++i) {
                // A hang-up is read as well: data may still be waiting, and recv() then returns 0
                // to mark the end.
                if (!(fds[i].revents & (POLLIN | POLLHUP)))
                    continue;
                const ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
                // 1 - i is the opposite side. End of data, an error or an incomplete send closes
                // both directions; MSG_NOSIGNAL turns a write to a closed socket into an error
                // instead of a signal that would end the test program.
                open = n > 0 && ::send(fds[1 - i].fd, buf, size_t(n), MSG_NOSIGNAL) == n;
            }
        }
        ::close(upstream);
        ::close(client);
    }

    // Base64 of "user:password", as it stands in the header.
    QByteArray m_expected;
    int m_listen = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    // Guards m_header alone, the one field that both threads use while the proxy runs.
    mutable std::mutex m_mutex;
    QByteArray m_header;
};

}  // namespace

TEST(Soap, RoundTripWithTheClientCertificate)
{
    FakeSefaz sefaz;
    const QString answer = cv::net::postSoap(connectionWith(cv::test::testPki().validP12), statusCall(sefaz));
    // The answer begins with the service's own document: the envelope and the result element
    // around it have been removed.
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
        // A new service for each case, so the count of requests starts from zero.
        FakeSefaz sefaz;
        try {
            cv::net::postSoap(connectionWith(c.p12), statusCall(sefaz));
            ADD_FAILURE() << "posted without a valid client certificate";
        } catch (const SoapError &e) {
            // The handshake fails before any HTTP is exchanged, so there is no status or fault to
            // report and the kind is Transport.
            EXPECT_EQ(e.kind(), SoapError::Kind::Transport);
            EXPECT_FALSE(e.message().isEmpty());
        }
        EXPECT_TRUE(sefaz.requests().isEmpty());
    }
}

TEST(Soap, AServerCertificateTheTrustedFileDoesNotKnowIsRefused)
{
    // Only the server's identity is wrong here; the client's certificate is the valid one, so the
    // refusal can only come from the client's side.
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
    // The delay is in milliseconds and the time-out in seconds: 4 s against 1 s leaves a wide
    // margin on a slow machine.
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
        // Equality, not contains: the fault's text must arrive with nothing added.
        EXPECT_EQ(e.message(), QStringLiteral("Falha simulada no servidor"));
    }

    // The fault has to be cleared first, so that the next call fails for its address and nothing
    // else.
    sefaz.setFault({});
    SoapCall call = statusCall(sefaz);
    // Only the path changes, so the connection and both certificates are still good and the
    // service itself answers 404.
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
    // The port stays that of the running service, whose empty record then shows that nothing was
    // posted there.
    call.url.replace(QStringLiteral("https://"), QStringLiteral("http://"));
    EXPECT_THROW(cv::net::postSoap(connectionWith(cv::test::testPki().validP12), call), SoapError);
    EXPECT_TRUE(sefaz.requests().isEmpty());
}

TEST(Soap, ResultElementContent)
{
    const QByteArray envelope =
        "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
        "<rResult xmlns=\"urn:w\"><ret xmlns=\"urn:d\"><cStat>1</cStat></ret></rResult></s:Body></s:Envelope>";
    // The rows go from the exact match to the widest fallback: the named element, the same name in
    // another namespace, the content of the body, and finally the answer untouched when it is not
    // XML.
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
    // The same service accepts again, so the earlier failure came from the refusal and not from
    // the set-up.
    sefaz.setRefuseConnections(false);
    EXPECT_NO_THROW(cv::net::postSoap(connectionWith(cv::test::testPki().validP12), statusCall(sefaz)));
    // One request, not two: the dropped attempt never got as far as a document.
    EXPECT_EQ(sefaz.requests().size(), 1);
}

TEST(Soap, GoesThroughTheConfiguredProxyWithItsUserAndPassword)
{
    // The password contains a colon, which is also what separates user from password, so it must
    // reach the proxy whole and not cut at "s3nha".
    const struct { const char *what; QString user, password; bool answers; } cases[] = {
        {"right credentials", "usuario", "s3nha:proxy", true},
        {"wrong password", "usuario", "outra", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeSefaz sefaz;
        // Expects the right credentials in both cases; only what the client sends differs.
        TunnelProxy proxy(QByteArray("usuario:s3nha:proxy").toBase64());
        SoapConnection conn = connectionWith(cv::test::testPki().validP12);
        conn.proxy = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
        conn.proxyUser = c.user;
        conn.proxyPassword = c.password;
        try {
            const QString answer = cv::net::postSoap(conn, statusCall(sefaz));
            EXPECT_TRUE(c.answers);
            EXPECT_TRUE(answer.contains(QStringLiteral("<cStat>107</cStat>")));
        } catch (const SoapError &e) {
            EXPECT_FALSE(c.answers) << e.what();
            // A 407 comes from the proxy and not from the service, so it counts as a transport
            // failure and not as an HTTP one.
            EXPECT_EQ(e.kind(), SoapError::Kind::Transport);
        }
        // Holds in both cases: even a refused client has named the service's address and port in
        // its CONNECT.
        EXPECT_TRUE(proxy.header().startsWith(QStringLiteral("CONNECT 127.0.0.1:%1 ").arg(sefaz.port()).toUtf8())) << proxy.header().toStdString();
        EXPECT_EQ(sefaz.requests().size(), c.answers ? 1 : 0);
    }
}
