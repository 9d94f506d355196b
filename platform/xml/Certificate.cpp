/*
 * Opens password-protected PKCS#12 files and reads names, CNPJ, validity and DER bytes from the
 * certificate inside. Loading goes through openPkcs12, which yields an X509 and, when present, its
 * private key, both behind shared pointers, so copies of a Certificate share the same OpenSSL
 * objects. The store tries one password on each matching file of a folder, and its search by
 * subject works on that listing. openCertificate chooses between a file path and the store.
 * Failures to open are raised as CertificateError, which the listing catches and keeps as text.
 */
#include "platform/xml/Certificate.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include <openssl/asn1.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace cv::xml {

namespace {

QString nameToText(const X509_NAME *name)
{
    BIO *bio = BIO_new(BIO_s_mem());
    // Dropping ESC_MSB leaves accented letters as UTF-8 bytes instead of backslash escapes, which
    // is what fromUtf8 below expects.
    X509_NAME_print_ex(bio, name, 0, XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB);
    char *data = nullptr;
    // The memory belongs to the BIO and has no terminator, so it is copied by length before the
    // BIO is freed.
    const long len = BIO_get_mem_data(bio, &data);
    const QString out = QString::fromUtf8(data, int(len));
    BIO_free(bio);
    return out;
}

QDateTime toDateTime(const ASN1_TIME *t)
{
    struct tm tm {};
    // A missing or unreadable time gives an invalid QDateTime, not an exception.
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1)
        return {};
    // struct tm counts years from 1900 and months from 0: tm_year 125 with tm_mon 0 is January
    // 2025.
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
}

}  // namespace

Certificate Certificate::openPkcs12(const QString &fileName, const QString &password)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw CertificateError(QStringLiteral("certificate file not found or unreadable: %1").arg(fileName));
    const QByteArray data = f.readAll();
    const unsigned char *p = reinterpret_cast<const unsigned char *>(data.constData());
    // The decoder moves the pointer it is given, hence the separate p.
    PKCS12 *p12 = d2i_PKCS12(nullptr, &p, long(data.size()));
    if (!p12) {
        ERR_clear_error();
        throw CertificateError(QStringLiteral("not a PKCS#12 certificate file: %1").arg(fileName));
    }
    QByteArray pass = password.toUtf8();
    EVP_PKEY *key = nullptr;
    X509 *cert = nullptr;
    STACK_OF(X509) *chain = nullptr;
    // The MAC is checked apart from the parsing so that a wrong password (macOk false) gets its
    // own message, distinct from a file that fails later.
    const bool macOk = PKCS12_verify_mac(p12, pass.constData(), int(pass.size())) == 1;
    const bool ok = macOk && PKCS12_parse(p12, pass.constData(), &key, &cert, &chain) == 1;
    // Overwrites the local UTF-8 copy before any of the throws below can leave the function.
    pass.fill('\0');
    PKCS12_free(p12);
    // Without a key the parser matches no certificate to it and leaves them all in the
    // chain: an export of the certificate alone, which must open and report no key.
    if (ok && !key && !cert && chain) {
        // Takes the first certificate that is not a CA. sk_X509_delete also removes it from the
        // stack, so freeing the chain below does not free it too. If all are CA certificates, cert
        // stays null and the file is reported as holding none.
        for (int i = 0; i < sk_X509_num(chain) && !cert; ++i)
            if (X509_check_ca(sk_X509_value(chain, i)) == 0)
                cert = sk_X509_delete(chain, i);
    }
    if (chain)
        sk_X509_pop_free(chain, X509_free);
    if (!ok) {
        ERR_clear_error();
        // Either pointer may still be null here; both free functions accept that.
        EVP_PKEY_free(key);
        X509_free(cert);
        throw CertificateError(macOk ? QStringLiteral("the certificate file %1 could not be read").arg(fileName)
                                     : QStringLiteral("wrong password for the certificate file %1").arg(fileName));
    }
    if (!cert) {
        EVP_PKEY_free(key);
        throw CertificateError(QStringLiteral("the file %1 holds no certificate").arg(fileName));
    }
    Certificate c;
    c.m_cert.reset(cert, X509_free);
    // Without a key m_key stays empty, which is what hasPrivateKey tests.
    if (key)
        c.m_key.reset(key, EVP_PKEY_free);
    c.m_fileName = fileName;
    return c;
}

QString Certificate::subject() const
{
    const X509_NAME *name = X509_get_subject_name(m_cert.get());
    // The -1 starts the search at the first entry. A negative result means no common name, and the
    // whole subject is returned instead.
    const int idx = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (idx < 0)
        return subjectDn();
    const ASN1_STRING *s = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, idx));
    unsigned char *utf8 = nullptr;
    // Allocates the buffer, which is freed below; a negative length gives an empty string.
    const int len = ASN1_STRING_to_UTF8(&utf8, s);
    const QString out = len >= 0 ? QString::fromUtf8(reinterpret_cast<char *>(utf8), len) : QString();
    OPENSSL_free(utf8);
    return out;
}

QString Certificate::subjectDn() const { return nameToText(X509_get_subject_name(m_cert.get())); }
QString Certificate::issuerDn() const { return nameToText(X509_get_issuer_name(m_cert.get())); }

QString Certificate::cnpj() const
{
    // "ACME LTDA:12345678000195" gives 12345678000195; 13 or 15 digits after the colon, or letters
    // after the digits, give no match.
    static const QRegularExpression re(QStringLiteral(":(\\d{14})$"));
    const auto m = re.match(subject());
    return m.hasMatch() ? m.captured(1) : QString();
}

QString Certificate::icpBrasilCnpj() const { return xml::icpBrasilCnpj(m_cert.get()); }

QString icpBrasilCnpj(const X509 *certificate)
{
    if (!certificate)
        return {};
    auto *names = static_cast<GENERAL_NAMES *>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr));
    if (!names)
        return {};
    // The 1 makes OpenSSL read the text as a dotted number only, not as an object name.
    ASN1_OBJECT *oidDoCnpj = OBJ_txt2obj("2.16.76.1.3.3", 1);
    QString cnpj;
    for (int i = 0; i < sk_GENERAL_NAME_num(names) && cnpj.isEmpty(); ++i) {
        const GENERAL_NAME *n = sk_GENERAL_NAME_value(names, i);
        // d is a union, so the type has to be tested before otherName is read.
        if (n->type != GEN_OTHERNAME || OBJ_cmp(n->d.otherName->type_id, oidDoCnpj) != 0)
            continue;
        const ASN1_TYPE *v = n->d.otherName->value;
        // issuers write it as a printable or UTF-8 string, some as an octet string
        if (v && (v->type == V_ASN1_PRINTABLESTRING || v->type == V_ASN1_UTF8STRING || v->type == V_ASN1_OCTET_STRING
                  || v->type == V_ASN1_IA5STRING)) {
            const ASN1_STRING *t = v->value.asn1_string;
            const QByteArray bytes(reinterpret_cast<const char *>(ASN1_STRING_get0_data(t)), ASN1_STRING_length(t));
            for (const char ch : bytes)
                if (ch >= '0' && ch <= '9')
                    cnpj += QLatin1Char(ch);
            // Punctuation was dropped above, so "12.345.678/0001-95" passes with 14 digits. Any
            // other count is cleared, which also lets the loop go on to the next name.
            if (cnpj.size() != 14)
                cnpj.clear();
        }
    }
    ASN1_OBJECT_free(oidDoCnpj);
    GENERAL_NAMES_free(names);
    return cnpj;
}

QDateTime Certificate::notBefore() const { return toDateTime(X509_get0_notBefore(m_cert.get())); }
QDateTime Certificate::notAfter() const { return toDateTime(X509_get0_notAfter(m_cert.get())); }
// Both limits belong to the validity: a certificate is not expired at the exact second of
// notAfter.
bool Certificate::isExpired(const QDateTime &at) const { return at > notAfter() || at < notBefore(); }
bool Certificate::hasPrivateKey() const { return m_key != nullptr; }

QByteArray Certificate::derCertificate() const
{
    unsigned char *der = nullptr;
    // With der null, OpenSSL allocates the output, which is copied and then freed.
    const int len = i2d_X509(m_cert.get(), &der);
    QByteArray out(reinterpret_cast<char *>(der), len > 0 ? len : 0);
    OPENSSL_free(der);
    return out;
}

QList<CertificateStore::Entry> CertificateStore::list(const QString &password) const
{
    QList<Entry> out;
    const QDir dir(m_folder);
    // The sorting also decides which file wins in open() when two hold the same subject.
    const QStringList files = dir.entryList({QStringLiteral("*.pfx"), QStringLiteral("*.p12")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : files) {
        Entry e;
        e.fileName = dir.filePath(name);
        // A file that fails, for instance because its password differs, becomes an entry with an
        // error and does not stop the listing.
        try {
            const Certificate c = Certificate::openPkcs12(e.fileName, password);
            e.subject = c.subject();
            e.notAfter = c.notAfter();
        } catch (const CertificateError &err) {
            e.error = QString::fromUtf8(err.what());
        }
        out.append(e);
    }
    return out;
}

Certificate CertificateStore::open(const QString &subject, const QString &password) const
{
    for (const Entry &e : list(password)) {
        if (e.subject.isEmpty())
            continue;
        // An entry holds only text, so the matching file is opened again to get the certificate
        // itself. The comparison is exact, including case.
        const Certificate c = Certificate::openPkcs12(e.fileName, password);
        if (c.subject() == subject || c.subjectDn() == subject)
            return c;
    }
    throw CertificateError(QStringLiteral("certificate not found in the store %1: %2").arg(m_folder, subject));
}

Certificate openCertificate(CertificateKind kind, const QString &name, const QString &password, const QString &storeFolder)
{
    switch (kind) {
    case CertificateKind::File:
        return Certificate::openPkcs12(name, password);
    case CertificateKind::SmartCard:
        throw CertificateError(QStringLiteral("smart-card certificates are not available on this system"));
    // These three kinds share one path: name is looked up as a subject in storeFolder.
    case CertificateKind::Memory:
    case CertificateKind::LocalMachine:
    case CertificateKind::ActiveDirectory:
        break;
    }
    return CertificateStore(storeFolder).open(name, password);
}

}  // namespace cv::xml
