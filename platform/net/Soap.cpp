/*
 * Posts one SOAP envelope over HTTPS with libcurl and pulls the useful part out of the XML that
 * comes back. postSoap checks the URL, configures a fresh curl handle, gathers the reply through
 * the collect callback and hands the bytes to soapResult before it looks at the HTTP status.
 * soapResult needs no connection: it turns a fault into an exception and otherwise falls back step
 * by step from the named element to the raw text. Failures leave as SoapError, whose kind tells
 * transport, HTTP and fault apart.
 */
#include "platform/net/Soap.h"
#include "platform/net/CurlSupport.h"
#include "platform/xml/XmlDocument.h"

#include <QUrl>

#include <algorithm>

namespace cv::net {

namespace {

// libcurl calls this once per received chunk, so it appends to the QByteArray given as
// CURLOPT_WRITEDATA. Returning anything but the full byte count would make libcurl abort the
// transfer.
size_t collect(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

// Names and namespaces go into an XPath literal; a quote cannot be part of either.
QString quoted(const QString &text)
{
    // Dropping the quote keeps the literal closed: a'b is searched as ab.
    QString out = text;
    return out.remove(QLatin1Char('\''));
}

QString faultReason(const xml::Document &doc)
{
    // SOAP 1.2 puts the reason in Reason/Text, SOAP 1.1 in faultstring.
    QString reason = doc.evaluateString(QStringLiteral(
        "normalize-space((//*[local-name()='Fault'])[1]/*[local-name()='Reason']/*[local-name()='Text'][1])"));
    // The SOAP 1.1 faultstring carries no namespace, so its plain name matches here.
    if (reason.isEmpty())
        reason = doc.evaluateString(QStringLiteral("normalize-space((//*[local-name()='Fault'])[1]/faultstring)"));
    return reason.isEmpty() ? QStringLiteral("SOAP Fault sem motivo") : reason;
}

}  // namespace

QString soapResult(const QByteArray &answer, const QString &resultElement, const QString &namespaceUri)
{
    xml::Document doc;
    try {
        doc = xml::Document::parse(answer);
    } catch (const xml::XmlError &) {
        // A reply that is not XML, such as a plain-text error page, goes back as it came; postSoap
        // still judges it by its status afterwards.
        return QString::fromUtf8(answer);
    }
    // The fault test comes before the element lookup, so a fault is raised even when the result
    // element is also present.
    if (!doc.select(QStringLiteral("//*[local-name()='Body']/*[local-name()='Fault']")).isEmpty())
        throw SoapError(SoapError::Kind::Fault, faultReason(doc));

    if (!resultElement.isEmpty()) {
        // Callers name the WSDL's namespace or the document's; the name alone decides when
        // the namespace matches nothing.
        const QString byName = QStringLiteral("local-name()='%1'").arg(quoted(resultElement));
        // Paths are tried from strict to loose: with a namespace there are two, without one only
        // the name search is left.
        QStringList paths;
        if (!namespaceUri.isEmpty())
            paths << QStringLiteral("(//*[%1 and namespace-uri()='%2'])[1]").arg(byName, quoted(namespaceUri));
        paths << QStringLiteral("(//*[%1])[1]").arg(byName);
        for (const QString &path : paths) {
            if (doc.select(path).isEmpty())
                continue;
            // The children's markup is joined without the element's own tags. An element that is
            // present but empty yields an empty text and does not fall through to the Body.
            QString out;
            for (const xml::Node &n : doc.select(path + QStringLiteral("/node()")))
                out += n.markup();
            return out;
        }
    }
    const QList<xml::Node> body = doc.select(QStringLiteral("/*[local-name()='Envelope']/*[local-name()='Body']/*"));
    if (!body.isEmpty())
        return body.first().markup();
    return QString::fromUtf8(answer);
}

QString postSoap(const SoapConnection &connection, const SoapCall &call)
{
    const QUrl url(call.url.trimmed());
    // Checked before libcurl is touched, so a malformed or http address fails without any network
    // traffic.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        throw SoapError(SoapError::Kind::Transport, QStringLiteral("Endereço do serviço inválido (somente https): %1").arg(call.url));
    if (!detail::curlReady())
        throw SoapError(SoapError::Kind::Transport, QStringLiteral("libcurl não inicializada"));
    const detail::CurlHandle curl = detail::newCurl();
    if (!curl)
        throw SoapError(SoapError::Kind::Transport, QStringLiteral("libcurl não inicializada"));
    CURL *c = curl.get();

    const QByteArray urlBytes = url.toEncoded();
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = connection.trustedCaFile.toLocal8Bit();
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());

    // The key stays in this process's memory: libcurl reads the PKCS#12 from the blob.
    QByteArray pkcs12 = connection.clientPkcs12;
    QByteArray keyPassword = connection.clientPassword.toUtf8();
    if (!pkcs12.isEmpty()) {
        curl_blob blob{pkcs12.data(), size_t(pkcs12.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &blob);
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(c, CURLOPT_KEYPASSWD, keyPassword.constData());
    }
    const QByteArray proxy = connection.proxy.trimmed().toUtf8();
    const QByteArray proxyUser = connection.proxyUser.toUtf8(), proxyPassword = connection.proxyPassword.toUtf8();
    if (!proxy.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        if (!proxyUser.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
        }
    } else {
        // No proxy from the environment either: the configured one is the only one.
        curl_easy_setopt(c, CURLOPT_PROXY, "");
    }
    // Zero or a negative value becomes 60. The same limit bounds the connect phase and the whole
    // transfer, so connecting uses up part of the total.
    const long timeout = connection.timeoutSeconds > 0 ? connection.timeoutSeconds : 60;
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, timeout);

    const QByteArray body = call.envelope.toUtf8();
    // SOAP 1.2 carries the action as a parameter of the content type, not in a separate SOAPAction
    // header.
    const QByteArray contentType = "Content-Type: application/soap+xml; charset=utf-8; action=\"" + call.action.toUtf8() + '"';
    curl_slist *headers = curl_slist_append(nullptr, contentType.constData());
    // A header name with no value removes the header, so libcurl does not wait for a 100 Continue
    // before sending a large body.
    headers = curl_slist_append(headers, "Expect:");
    // libcurl does not take ownership of the list; the guard keeps it alive through the transfer
    // and frees it on return or throw.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerGuard(headers, &curl_slist_free_all);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
    // The size counts UTF-8 bytes, not characters: "é" counts as 2. CURLOPT_POSTFIELDS does not
    // copy, so body must outlive the transfer.
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(body.size()));

    QByteArray answer;
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    const CURLcode rc = curl_easy_perform(c);
    // The wipe follows the transfer, which still needs both buffers, and precedes the throw, so it
    // also runs on failure.
    std::fill(keyPassword.begin(), keyPassword.end(), '\0');
    std::fill(pkcs12.begin(), pkcs12.end(), '\0');
    if (rc != CURLE_OK)
        throw SoapError(SoapError::Kind::Transport, detail::curlErrorText(rc, error));

    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // A fault comes with status 500; its reason says more than the status.
    const QString result = soapResult(answer, call.resultElement, call.namespaceUri);
    // Reached only when the answer held no fault, since soapResult would have thrown; a 500 with a
    // fault is therefore reported as Fault, and one without as Http.
    if (status < 200 || status >= 300) {
        QString message = QStringLiteral("Erro HTTP %1 em %2").arg(status).arg(call.url);
        // The reason as the web-service callers match it ("Not Found (404)" is tried again).
        if (status == 404)
            message += QStringLiteral(": Not Found (404)");
        throw SoapError(SoapError::Kind::Http, message, int(status));
    }
    return result;
}

}  // namespace cv::net
