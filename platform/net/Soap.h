#pragma once
// SOAP 1.2 over HTTPS with a client certificate (libcurl). One call posts one envelope and
// returns the content of the answer's result element.
//
//   cv::net::SoapConnection conexao;
//   conexao.clientPkcs12 = bytesOfThePfx;  conexao.clientPassword = pin;
//   conexao.trustedCaFile = caFileOfTheInstallation;
//   const QString retorno = cv::net::postSoap(conexao, {url, envelope, acao, "cteStatusServicoCTResult", ns});
//
// The server's certificate is always verified; there is no switch to turn that off. The
// client key goes to libcurl in memory, never through a file, and no password reaches a log.
#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace cv::net {

class SoapError : public std::runtime_error
{
public:
    enum class Kind { Transport, Http, Fault };
    SoapError(Kind kind, const QString &message, int httpStatus = 0)
        : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message), m_status(httpStatus) {}
    Kind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    int httpStatus() const { return m_status; }

private:
    Kind m_kind;
    QString m_message;
    int m_status;
};

struct SoapConnection
{
    QByteArray clientPkcs12;      // the certificate file's bytes with its private key
    QString clientPassword;
    QString trustedCaFile;        // PEM; empty: the system's trusted authorities
    QString proxy;                // host:port; empty: none
    QString proxyUser;
    QString proxyPassword;
    int timeoutSeconds = 0;       // 0 means 60
};

struct SoapCall
{
    QString url;                  // https only
    QString envelope;
    QString action;
    QString resultElement;
    QString namespaceUri;         // of the result element; empty: any
};

// Raises SoapError: Fault with the fault's reason (whatever the HTTP status), Http with the
// status for any other non-2xx answer, Transport with curl's text.
QString postSoap(const SoapConnection &connection, const SoapCall &call);

// The content of the result element of an answer, or the first element of its Body when
// there is none, or the whole answer when it has no Body; raises SoapError(Fault) for a
// fault. Split out so that tests can read answers without a server.
QString soapResult(const QByteArray &answer, const QString &resultElement, const QString &namespaceUri);

}  // namespace cv::net
