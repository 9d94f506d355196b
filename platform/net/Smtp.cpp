/*
 * Builds a MIME message and sends it through libcurl, turning a failure into an SmtpError with a
 * cause and a text for the user. sendMail checks recipients, addresses and account before any
 * connection is made, then lets readPayload feed the message while observa notes the commands and
 * replies into a Conversa. When the transfer fails, causaDaFalha weighs curl's result against that
 * record, and smtpFailureText words the outcome. The record, the payload and the error buffer are
 * locals of sendMail that libcurl writes to or reads through pointers, so they must live until the
 * transfer ends.
 */
#include "platform/net/Smtp.h"
#include "platform/net/CurlSupport.h"
#include "platform/text/NumberFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <curl/curl.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace cv::net {

namespace {

// RFC 2047 word for header texts that are not plain ASCII.
QByteArray headerText(const QString &s)
{
    // Control characters count as not plain, so a line break in a subject or name is encoded in
    // base64 and cannot start a new header line.
    bool ascii = true;
    for (QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32)
            ascii = false;
    if (ascii)
        return s.toLatin1();
    return "=?UTF-8?B?" + s.toUtf8().toBase64() + "?=";
}

QByteArray address(const QString &name, const QString &addr)
{
    if (name.trimmed().isEmpty())
        return '<' + addr.trimmed().toUtf8() + '>';
    return headerText(name.trimmed()) + " <" + addr.trimmed().toUtf8() + '>';
}

// Blank entries are skipped; when none is left the result is empty, and buildMime then omits the
// whole header.
QByteArray addressList(const QStringList &list)
{
    QList<QByteArray> out;
    for (const auto &a : list)
        if (!a.trimmed().isEmpty())
            out << address(QString(), a);
    return out.isEmpty() ? QByteArray() : out.join(", ");
}

// MIME allows at most 76 characters in a base64 line. 100 bytes encode to 136 characters, written
// as lines of 76 and 60; empty data gives no line at all.
QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    for (int i = 0; i < b.size(); i += 76)
        out += b.mid(i, 76) + "\r\n";
    return out;
}

QByteArray rfc2822Date(QDateTime d)
{
    // A message without a date gets the current time.
    if (!d.isValid())
        d = QDateTime::currentDateTime();
    // The offset is split by magnitude so that the sign appears once: -10800 seconds is -180
    // minutes and gives "-0300", 19800 seconds gives "+0530". The C locale keeps day and month
    // names in English, as the header requires.
    const int offset = d.offsetFromUtc() / 60;
    const int magnitude = offset < 0 ? -offset : offset;
    return QLocale::c().toString(d, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() + (offset < 0 ? '-' : '+') +
           QByteArray::number(magnitude / 60).rightJustified(2, '0') + QByteArray::number(magnitude % 60).rightJustified(2, '0');
}

struct Reader {
    QByteArray data;
    qsizetype pos = 0;
};

// libcurl calls this repeatedly until it returns 0, which marks the end of the message; that
// happens once pos reaches the size of the data. Each call copies no more than the buffer holds.
size_t readPayload(char *buffer, size_t size, size_t count, void *user)
{
    auto *r = static_cast<Reader *>(user);
    const size_t room = size * count;
    const size_t left = size_t(r->data.size() - r->pos);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, r->data.constData() + r->pos, n);
    r->pos += qsizetype(n);
    return n;
}

// What the talk with the server last did: the command sent (its verb only, and the address of a
// RCPT: an AUTH line carries the password) and the server's last reply line.
struct Conversa {
    QByteArray comando, destinatario, resposta;
    // the first refusal and what it answered: libcurl's QUIT after it must not hide it
    bool recusou = false;
    QByteArray comandoRecusado, destinatarioRecusado, recusa;
};

// libcurl's debug callback, which here only fills the Conversa. It must return 0, and kinds of
// traffic other than command and reply lines are ignored.
int observa(CURL *, curl_infotype tipo, char *dados, size_t tamanho, void *user)
{
    auto *c = static_cast<Conversa *>(user);
    const QByteArray linha = QByteArray(dados, qsizetype(tamanho)).trimmed();
    if (tipo == CURLINFO_HEADER_OUT) {
        const QByteArray upper = linha.toUpper();
        const QByteArray verbo = upper.left(upper.indexOf(' ') < 0 ? upper.size() : upper.indexOf(' '));
        // the lines that answer an AUTH challenge are the user and the password: they are no verb
        static const QList<QByteArray> verbos{"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA", "QUIT", "RSET", "NOOP"};
        if (!verbos.contains(verbo))
            return 0;
        c->comando = verbo;
        if (verbo == "RCPT")
            c->destinatario = linha.mid(linha.indexOf(':') + 1).replace('<', "").replace('>', "").trimmed();
        // The old reply goes with the old command, so that a connection lost after this command is
        // not explained by the answer to the one before.
        c->resposta.clear();
    } else if (tipo == CURLINFO_HEADER_IN) {
        // a multi-line reply keeps its last line, which carries the code and the final text
        const qsizetype fim = linha.lastIndexOf('\n');
        c->resposta = fim < 0 ? linha : linha.mid(fim + 1).trimmed();
        // SMTP replies starting with 4 or 5 are refusals. Only the first is recorded, with the
        // command and recipient it belongs to.
        if (!c->recusou && c->resposta.size() >= 3 && c->resposta.at(0) >= '4' && c->resposta.at(0) <= '5') {
            c->recusou = true;
            c->comandoRecusado = c->comando;
            c->destinatarioRecusado = c->destinatario;
            c->recusa = c->resposta;
        }
    }
    return 0;
}

// Chooses the cause in order of certainty: curl results that name the problem by themselves, then
// the reply code together with the command it answered, then a connection that broke off.
SmtpError::Cause causaDaFalha(CURLcode rc, long codigo, long erroDoSistema, const Conversa &vista)
{
    Conversa conversa = vista;
    // The recorded refusal replaces the last command, reply and code. If RCPT got "550 no such
    // user" and QUIT then got "221 bye", the function works with RCPT and 550 and returns
    // RecipientRefused.
    if (vista.recusou) {
        conversa.comando = vista.comandoRecusado;
        conversa.resposta = vista.recusa;
        codigo = vista.recusa.left(3).toLong();
    }
    using C = SmtpError::Cause;
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST: return C::HostNotFound;
    // The system's error number separates a host that answers with nothing listening on the port
    // from one that cannot be reached.
    case CURLE_COULDNT_CONNECT: return erroDoSistema == ECONNREFUSED ? C::ConnectionRefused : C::Unreachable;
    case CURLE_OPERATION_TIMEDOUT: return C::Timeout;
    case CURLE_LOGIN_DENIED: return C::Authentication;
    case CURLE_USE_SSL_FAILED: return C::TlsNotOffered;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return C::TlsFailed;
    default: break;
    }
    // 534 and 535 are authentication replies whatever command they answer; other codes count as
    // such only after AUTH. So 454 after AUTH is Authentication, while 530 after MAIL is
    // SenderRefused.
    if (codigo == 535 || codigo == 534 || (conversa.comando == "AUTH" && codigo >= 400))
        return C::Authentication;
    if (conversa.comando == "STARTTLS")
        return C::TlsFailed;
    if (codigo >= 400) {
        if (conversa.comando == "MAIL")
            return C::SenderRefused;
        if (conversa.comando == "RCPT")
            return C::RecipientRefused;
        // An empty command means the greeting itself was a refusal. The reply to the message's
        // content also falls under DATA, as no newer verb has been sent by then.
        if (conversa.comando == "DATA" || conversa.comando.isEmpty() || conversa.comando == "QUIT")
            return C::MessageRefused;
    }
    // a server that hangs up before its greeting (or after) never spoke: nothing to send to
    if (rc == CURLE_GOT_NOTHING || rc == CURLE_RECV_ERROR || rc == CURLE_SEND_ERROR)
        return conversa.comando.isEmpty() && conversa.resposta.isEmpty() ? C::Unreachable : C::Other;
    return C::Other;
}

} // namespace

// The switch has no default and covers each cause by name, so a compiler that warns about
// unhandled enum values points here when a cause is added.
QString smtpFailureText(SmtpError::Cause cause, const QString &host, int port, const QString &detail, const QString &recipient)
{
    using C = SmtpError::Cause;
    const QString servidor = host.trimmed();
    const QString porta = text::format(u"%d", {port});
    QString texto;
    switch (cause) {
    case C::ConnectionRefused:
        // Passing both values to one arg() call replaces them in a single pass, so a "%2" inside
        // the host name would not be taken for a placeholder.
        texto = QString::fromUtf8("Não foi possível conectar ao servidor de e-mail %1 porta %2: conexão recusada").arg(servidor, porta);
        break;
    case C::Unreachable:
        texto = QString::fromUtf8("Não foi possível conectar ao servidor de e-mail %1 porta %2: servidor inalcançável").arg(servidor, porta);
        break;
    case C::HostNotFound:
        texto = QString::fromUtf8("Não foi possível conectar ao servidor de e-mail %1 porta %2: servidor não encontrado").arg(servidor, porta);
        break;
    case C::Timeout:
        texto = QString::fromUtf8("O servidor de e-mail %1 porta %2 não respondeu a tempo").arg(servidor, porta);
        break;
    case C::Authentication:
        texto = QString::fromUtf8("O servidor de e-mail %1 recusou o usuário ou a senha da conta").arg(servidor);
        break;
    case C::SenderRefused:
        texto = QString::fromUtf8("O servidor de e-mail %1 recusou o remetente").arg(servidor);
        break;
    case C::RecipientRefused:
        texto = recipient.isEmpty() ? QString::fromUtf8("O servidor de e-mail %1 recusou o destinatário").arg(servidor)
                                    : QString::fromUtf8("O servidor de e-mail %1 recusou o destinatário %2").arg(servidor, recipient);
        break;
    case C::MessageRefused:
        texto = QString::fromUtf8("O servidor de e-mail %1 recusou a mensagem").arg(servidor);
        break;
    case C::TlsNotOffered:
        texto = QString::fromUtf8("O servidor de e-mail %1 porta %2 não oferece conexão segura (TLS)").arg(servidor, porta);
        break;
    case C::TlsFailed:
        texto = QString::fromUtf8("Falha na conexão segura (TLS) com o servidor de e-mail %1 porta %2").arg(servidor, porta);
        break;
    case C::Other:
        texto = QString::fromUtf8("Falha no envio do e-mail pelo servidor %1 porta %2").arg(servidor, porta);
        break;
    }
    // The detail is appended after the sentence is filled in, so percent signs in a server's reply
    // stay as they are.
    if (!detail.trimmed().isEmpty())
        texto += QStringLiteral(" (%1)").arg(detail.trimmed());
    return texto;
}

// Reads the whole file into memory. Only the ".pdf" extension, in upper or lower case, sets a type
// here; other files keep the default of MailAttachment.
MailAttachment MailAttachment::fromFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw SmtpError(QStringLiteral("Não foi possível ler o anexo %1").arg(path));
    MailAttachment a;
    a.fileName = QFileInfo(path).fileName();
    a.content = f.readAll();
    if (a.fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        a.mimeType = QStringLiteral("application/pdf");
    return a;
}

// Bcc recipients are left out of the headers on purpose of secrecy: sendMail names them only in
// the envelope.
QByteArray buildMime(const MailMessage &m)
{
    QByteArray out;
    out += "Date: " + rfc2822Date(m.date) + "\r\n";
    out += "From: " + address(m.fromName, m.fromAddress) + "\r\n";
    if (const QByteArray to = addressList(m.to); !to.isEmpty())
        out += "To: " + to + "\r\n";
    if (const QByteArray cc = addressList(m.cc); !cc.isEmpty())
        out += "Cc: " + cc + "\r\n";
    out += "Subject: " + headerText(m.subject) + "\r\n";
    if (!m.organization.trimmed().isEmpty())
        out += "Organization: " + headerText(m.organization.trimmed()) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    // The body is base64 even when it is plain ASCII, so accents and long lines travel unchanged
    // through servers that limit either.
    const QByteArray text = base64Lines(m.bodyLines.join(QStringLiteral("\r\n")).toUtf8());
    if (m.attachments.isEmpty()) {
        out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + text;
        return out;
    }
    // Base64 text contains neither "-" nor "_", so no line of an encoded part can be mistaken for
    // this boundary. The random number keeps it different from one message to the next.
    const QByteArray boundary = "=_cv_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + text;
    for (const auto &a : m.attachments) {
        const QByteArray name = headerText(a.fileName);
        out += "--" + boundary + "\r\nContent-Type: " + a.mimeType.toLatin1() + "; name=\"" + name +
               "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n" +
               base64Lines(a.content);
    }
    // The closing boundary carries two more dashes; without them a reader would expect another
    // part.
    out += "--" + boundary + "--\r\n";
    return out;
}

// Returns an empty string for an acceptable address, otherwise a text for the user. This is a
// check of form only: it looks for characters that would upset the SMTP command and for one "@"
// with something on both sides.
QString mailAddressProblem(const QString &address)
{
    QString shown = address;
    bool control = false;
    // The loop runs to the end instead of stopping at the first hit, so that each such character
    // is shown as "?" in the message. Format characters are included because they are invisible on
    // screen.
    for (QChar &c : shown)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph || c.category() == QChar::Other_Format) {
            control = true;
            c = u'?';
        }
    const auto problem = [&](const char *why) {
        return QString::fromUtf8("Endereço de e-mail inválido: \"%1\" (%2)").arg(shown, QString::fromUtf8(why));
    };
    if (control)
        return problem("caracteres de controle");
    if (address.contains(u'<') || address.contains(u'>'))
        return problem("contém < ou >");
    for (QChar c : address)
        if (c.isSpace())
            return problem("contém espaços");
    // "a@b@c" counts two and is refused as having more than one; "ana", "@b" and "a@" fall to the
    // next check.
    const qsizetype at = address.count(u'@');
    if (at > 1)
        return problem("mais de um @");
    if (at == 0 || address.startsWith(u'@') || address.endsWith(u'@'))
        return problem("falta o usuário, o @ ou o domínio");
    return {};
}

bool isLoopbackHost(const QString &host)
{
    QString h = host.trimmed().toLower();
    if (h.startsWith(u'[') && h.endsWith(u']'))
        h = h.mid(1, h.size() - 2);
    if (h == QLatin1String("localhost") || h == QLatin1String("::1"))
        return true;
    const QStringList parts = h.split(u'.');
    if (parts.size() != 4 || parts.first() != QLatin1String("127"))
        return false;
    // Checking that all four parts are numbers from 0 to 255 matters: "127.0.0.example" begins
    // like a loopback address but is a name that could lead anywhere.
    for (const QString &p : parts) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0 || n > 255)
            return false;
    }
    return true;
}

// Blocks until the transfer ends or times out; returning normally means libcurl reported success,
// and a failure is thrown as SmtpError.
void sendMail(const SmtpAccount &account, const MailMessage &message)
{
    if (!detail::curlReady())
        throw SmtpError(QStringLiteral("libcurl não inicializada"));
    // To, Cc and Bcc are merged because the SMTP envelope makes no difference between them.
    QStringList recipients;
    for (const QStringList *list : {&message.to, &message.cc, &message.bcc})
        for (const auto &a : *list)
            if (!a.trimmed().isEmpty())
                recipients << a.trimmed();
    if (recipients.isEmpty())
        throw SmtpError(QStringLiteral("Nenhum destinatário informado"));
    // An empty sender is not checked: it becomes "<>", the null sender. One bad address stops the
    // whole message before anything is sent.
    QStringList addresses = recipients;
    if (!message.fromAddress.trimmed().isEmpty())
        addresses << message.fromAddress.trimmed();
    for (const QString &a : addresses)
        if (const QString problem = mailAddressProblem(a); !problem.isEmpty())
            throw SmtpError(problem);
    if (account.host.trimmed().isEmpty())
        throw SmtpError(QStringLiteral("Servidor SMTP não informado"));
    // an account whose password was cleared (its host or user changed) sends no AUTH at all
    const bool autentica = !account.user.trimmed().isEmpty() && !account.password.isEmpty();
    // Refuses before connecting, so the password does not leave the machine in the clear. A server
    // on loopback is the exception.
    if (autentica && !account.tls && !isLoopbackHost(account.host))
        throw SmtpError(QString::fromUtf8("A senha do e-mail só é enviada com conexão segura: marque a conexão segura (TLS) da conta"));

    const detail::CurlHandle curl = detail::newCurl();
    if (!curl)
        throw SmtpError(QStringLiteral("libcurl não inicializada"));
    CURL *c = curl.get();
    // Port 465 expects TLS from the first byte (smtps); on other ports the talk begins in the
    // clear and moves to TLS with STARTTLS. A port of zero or less becomes 25.
    const bool implicitTls = account.tls && account.port == 465;
    const QByteArray url = QStringLiteral("%1://%2:%3").arg(implicitTls ? QLatin1String("smtps") : QLatin1String("smtp"),
                                                           account.host.trimmed()).arg(account.port > 0 ? account.port : 25).toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // CURLUSESSL_ALL makes the transfer fail when the server does not offer STARTTLS, which is
    // reported as TlsNotOffered; a weaker setting could go on in the clear.
    curl_easy_setopt(c, CURLOPT_USE_SSL, account.tls ? long(CURLUSESSL_ALL) : long(CURLUSESSL_NONE));
    const QByteArray ca = account.caFile.toLocal8Bit();
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    const QByteArray user = account.user.trimmed().toUtf8(), password = account.password.toUtf8();
    if (autentica) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray from = '<' + message.fromAddress.trimmed().toUtf8() + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_slist *rcpt = nullptr;
    QList<QByteArray> keep;
    for (const auto &r : recipients) {
        keep << '<' + r.toUtf8() + '>';
        rcpt = curl_slist_append(rcpt, keep.last().constData());
    }
    // libcurl does not copy the recipient list, so the guard has to hold it until after the
    // transfer; it also frees it when an exception is thrown.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> rcptGuard(rcpt, &curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    Reader payload{buildMime(message), 0};
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readPayload);
    curl_easy_setopt(c, CURLOPT_READDATA, &payload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // Keeps libcurl from using signals for its timeouts, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // With 30 seconds the connection gets 30 and the whole transfer 150. Zero or a negative value
    // counts as 1, since libcurl would read a zero as its own default.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(std::max(1, account.timeoutSeconds)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(std::max(1, account.timeoutSeconds) * 5));
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    Conversa conversa;
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, observa);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &conversa);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);   // feeds observa; nothing is printed
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        long code = 0, erroDoSistema = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
        curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &erroDoSistema);
        const SmtpError::Cause cause = causaDaFalha(rc, code, erroDoSistema, conversa);
        // the server's own reply says most; libcurl's text where the server said nothing
        const QByteArray resposta = conversa.recusou ? conversa.recusa : conversa.resposta;
        const QString detalhe = code > 0 && !resposta.isEmpty() ? QString::fromUtf8(resposta) : detail::curlErrorText(rc, error);
        // Kind is the coarser grouping: a timeout counts as a connection problem, while TLS
        // failures and refusals of sender, recipient or message stay Other.
        SmtpError::Kind kind = SmtpError::Kind::Other;
        if (cause == SmtpError::Cause::Authentication)
            kind = SmtpError::Kind::Authentication;
        else if (cause == SmtpError::Cause::ConnectionRefused || cause == SmtpError::Cause::Unreachable
                 || cause == SmtpError::Cause::HostNotFound || cause == SmtpError::Cause::Timeout)
            kind = SmtpError::Kind::Connection;
        const QString destinatario = cause == SmtpError::Cause::RecipientRefused
                                         ? QString::fromUtf8(conversa.recusou ? conversa.destinatarioRecusado : conversa.destinatario)
                                         : QString();
        const int porta = account.port > 0 ? account.port : 25;
        throw SmtpError(smtpFailureText(cause, account.host, porta, detalhe, destinatario), kind, cause, detalhe, destinatario);
    }
}

} // namespace cv::net
