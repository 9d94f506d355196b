#pragma once
// Sending e-mail through an SMTP account (libcurl). One call connects, authenticates when the
// account has a user, sends one message with its attachments and disconnects.
//
//   cv::net::SmtpAccount conta{host, porta, usuario, senha, /*tls*/ true};
//   cv::net::MailMessage m;
//   m.fromName = "Tabelas"; m.fromAddress = "tabelas@empresa.com.br";
//   m.to = {"cliente@exemplo.com.br"};
//   m.subject = "Tabela de Frete";
//   m.bodyLines = {"Olá, tudo bem? ", "Segue Anexo a Tabela de frete solicitada."};
//   m.attachments.append(cv::net::MailAttachment::fromFile("/caminho/Tabela_123.pdf"));
//   cv::net::sendMail(conta, m);   // throws cv::net::SmtpError: the cause in Portuguese, the
//                                  // server's or curl's own text in parentheses
//
// TLS: port 465 speaks TLS from the start; any other port must accept STARTTLS when `tls` is
// set (the message is never sent in the clear then). An account with a user and no TLS is
// refused unless the host is this machine. The password never reaches a log.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace cv::net {

class SmtpError : public std::runtime_error {
public:
    // What failed: the login the server refused, no talk with the server at all (unreachable,
    // timed out), or anything else (a recipient or the message refused, a bad address...).
    enum class Kind { Other, Authentication, Connection };
    // Why, as far as the talk with the server tells it; the message says it in the clerk's
    // words, with the server's or libcurl's own text after it in parentheses.
    enum class Cause {
        Other,
        ConnectionRefused,   // nobody listens at the host and port
        Unreachable,         // no route to the host, or the connection dropped before a greeting
        HostNotFound,        // the name does not resolve
        Timeout,             // the server did not answer in time
        Authentication,      // user or password refused (or no method both sides know)
        SenderRefused,       // MAIL FROM refused
        RecipientRefused,    // RCPT TO refused (recipient() names it)
        MessageRefused,      // DATA or the message itself refused
        TlsNotOffered,       // TLS asked for and the server offers no STARTTLS
        TlsFailed,           // the TLS handshake or the server's certificate failed
    };
    explicit SmtpError(const QString &message, Kind kind = Kind::Other)
        : std::runtime_error(message.toStdString()), m_message(message), m_kind(kind) {}
    SmtpError(const QString &message, Kind kind, Cause cause, QString detail, QString recipient = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_kind(kind), m_cause(cause),
          m_detail(std::move(detail)), m_recipient(std::move(recipient)) {}
    const QString &message() const { return m_message; }
    Kind kind() const { return m_kind; }
    Cause cause() const { return m_cause; }
    // The server's last reply or libcurl's text, as they gave it (never a password).
    const QString &detail() const { return m_detail; }
    const QString &recipient() const { return m_recipient; }
private:
    QString m_message;
    Kind m_kind;
    Cause m_cause = Cause::Other;
    QString m_detail, m_recipient;
};

struct SmtpAccount {
    QString host;
    int port = 25;
    QString user;                 // empty, or an empty password: no authentication
    QString password;
    bool tls = false;
    QString caFile;               // extra trusted certificates (PEM); empty: the system's
    int timeoutSeconds = 60;
};

struct MailAttachment {
    QString fileName;             // as the recipient sees it
    QByteArray content;
    QString mimeType = QStringLiteral("application/octet-stream");
    // Reads the file; throws SmtpError when it cannot be read. ".pdf" files get application/pdf.
    static MailAttachment fromFile(const QString &path);
};

struct MailMessage {
    QString fromName;
    QString fromAddress;
    QStringList to, cc, bcc;
    QString subject;
    QString organization;         // "Organization" header when not empty
    QDateTime date;               // now when invalid
    QStringList bodyLines;        // plain text, joined with CR LF
    QList<MailAttachment> attachments;
};

// The message as sent (headers, text part, base64 attachments), UTF-8, CR LF line ends.
QByteArray buildMime(const MailMessage &message);

// Why `address` cannot reach a mail server as one plain address, or an empty text when it can:
// control characters (a line break would add SMTP commands), "<" or ">", spaces, and anything
// but exactly one "@" are refused. Every sender checks its addresses with it.
QString mailAddressProblem(const QString &address);

// Whether `host` names this machine (127.0.0.0/8, ::1, "localhost"): a password sent to it in
// the clear never crosses a network.
bool isLoopbackHost(const QString &host);

// The clerk's text of a failure at `host`:`port` (the message of the SmtpError sendMail throws);
// `detail` follows in parentheses when it is not empty.
QString smtpFailureText(SmtpError::Cause cause, const QString &host, int port, const QString &detail,
                        const QString &recipient = {});

// Sends to every address of to, cc and bcc. Throws SmtpError on any failure; nothing is
// retried. Addresses are checked (mailAddressProblem) and the password is sent only over TLS
// (or to this machine) before any connection is made.
void sendMail(const SmtpAccount &account, const MailMessage &message);

} // namespace cv::net
