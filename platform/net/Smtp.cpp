#include "platform/net/Smtp.h"
#include "platform/net/CurlSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace cv::net {

namespace {

// RFC 2047 word for header texts that are not plain ASCII.
QByteArray headerText(const QString &s)
{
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

QByteArray addressList(const QStringList &list)
{
    QList<QByteArray> out;
    for (const auto &a : list)
        if (!a.trimmed().isEmpty())
            out << address(QString(), a);
    return out.isEmpty() ? QByteArray() : out.join(", ");
}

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
    if (!d.isValid())
        d = QDateTime::currentDateTime();
    const int offset = d.offsetFromUtc() / 60;
    const int magnitude = offset < 0 ? -offset : offset;
    return QLocale::c().toString(d, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() + (offset < 0 ? '-' : '+') +
           QByteArray::number(magnitude / 60).rightJustified(2, '0') + QByteArray::number(magnitude % 60).rightJustified(2, '0');
}

struct Reader {
    QByteArray data;
    qsizetype pos = 0;
};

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

} // namespace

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
    const QByteArray text = base64Lines(m.bodyLines.join(QStringLiteral("\r\n")).toUtf8());
    if (m.attachments.isEmpty()) {
        out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + text;
        return out;
    }
    const QByteArray boundary = "=_cv_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + text;
    for (const auto &a : m.attachments) {
        const QByteArray name = headerText(a.fileName);
        out += "--" + boundary + "\r\nContent-Type: " + a.mimeType.toLatin1() + "; name=\"" + name +
               "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n" +
               base64Lines(a.content);
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

QString mailAddressProblem(const QString &address)
{
    QString shown = address;
    bool control = false;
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
    for (const QString &p : parts) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0 || n > 255)
            return false;
    }
    return true;
}

void sendMail(const SmtpAccount &account, const MailMessage &message)
{
    if (!detail::curlReady())
        throw SmtpError(QStringLiteral("libcurl não inicializada"));
    QStringList recipients;
    for (const QStringList *list : {&message.to, &message.cc, &message.bcc})
        for (const auto &a : *list)
            if (!a.trimmed().isEmpty())
                recipients << a.trimmed();
    if (recipients.isEmpty())
        throw SmtpError(QStringLiteral("Nenhum destinatário informado"));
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
    if (autentica && !account.tls && !isLoopbackHost(account.host))
        throw SmtpError(QString::fromUtf8("A senha do e-mail só é enviada com conexão segura: marque a conexão segura (TLS) da conta"));

    const detail::CurlHandle curl = detail::newCurl();
    if (!curl)
        throw SmtpError(QStringLiteral("libcurl não inicializada"));
    CURL *c = curl.get();
    const bool implicitTls = account.tls && account.port == 465;
    const QByteArray url = QStringLiteral("%1://%2:%3").arg(implicitTls ? QLatin1String("smtps") : QLatin1String("smtp"),
                                                           account.host.trimmed()).arg(account.port > 0 ? account.port : 25).toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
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
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> rcptGuard(rcpt, &curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    Reader payload{buildMime(message), 0};
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readPayload);
    curl_easy_setopt(c, CURLOPT_READDATA, &payload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(std::max(1, account.timeoutSeconds)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(std::max(1, account.timeoutSeconds) * 5));
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        QString text = detail::curlErrorText(rc, error);
        long code = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
        if (code > 0)
            text += QStringLiteral(" (%1)").arg(code);
        SmtpError::Kind kind = SmtpError::Kind::Other;
        if (rc == CURLE_LOGIN_DENIED || code == 535 || code == 534)
            kind = SmtpError::Kind::Authentication;
        else if (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_OPERATION_TIMEDOUT)
            kind = SmtpError::Kind::Connection;
        throw SmtpError(text, kind);
    }
}

} // namespace cv::net
