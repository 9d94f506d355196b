#pragma once
// Signing certificates: PKCS#12 files opened with a password the caller holds. The
// password is used to open the file and then forgotten; it is never written anywhere.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace cv::xml {

class CertificateError : public std::runtime_error
{
public:
    explicit CertificateError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Where a certificate lies, with the fiscal components' ordinals. File: the name is a
// .pfx/.p12 path; the store kinds: the name is a subject in the certificate store folder;
// smart cards cannot be reached on this system.
enum class CertificateKind { Memory = 0, LocalMachine = 1, File = 2, ActiveDirectory = 3, SmartCard = 4 };

class Certificate
{
public:
    static Certificate openPkcs12(const QString &fileName, const QString &password);

    QString subject() const;          // the subject's common name ("NAME:CNPJ" on an e-CNPJ)
    QString subjectDn() const;        // the whole subject, one line
    QString issuerDn() const;
    QString cnpj() const;             // the 14 digits after ":" in the common name; empty when none
    QString icpBrasilCnpj() const;    // see icpBrasilCnpj(X509 *)
    QDateTime notBefore() const;      // UTC
    QDateTime notAfter() const;       // UTC
    bool isExpired(const QDateTime &at = QDateTime::currentDateTimeUtc()) const;   // outside its validity
    bool hasPrivateKey() const;
    QByteArray derCertificate() const;
    QString fileName() const { return m_fileName; }

    EVP_PKEY *privateKey() const { return m_key.get(); }
    X509 *x509() const { return m_cert.get(); }

private:
    Certificate() = default;
    std::shared_ptr<EVP_PKEY> m_key;
    std::shared_ptr<X509> m_cert;
    QString m_fileName;
};

// The CNPJ an ICP-Brasil e-CNPJ certificate vouches for: the subject alternative name
// otherName 2.16.76.1.3.3, digits only; empty when the certificate carries none. Unlike the
// common name, which anyone writes into a self-made certificate, this is what the chain binds.
QString icpBrasilCnpj(const X509 *certificate);

// A folder of .pfx/.p12 files listed by subject: the stand-in for the system stores.
class CertificateStore
{
public:
    struct Entry
    {
        QString fileName;
        QString subject;      // empty when the file did not open
        QDateTime notAfter;
        QString error;        // why the file did not open
    };

    explicit CertificateStore(const QString &folder) : m_folder(folder) {}
    QString folder() const { return m_folder; }
    QList<Entry> list(const QString &password) const;
    // The certificate whose subject (common name or whole subject) is `subject`.
    Certificate open(const QString &subject, const QString &password) const;

private:
    QString m_folder;
};

// One entry point for the kinds the fiscal components name.
Certificate openCertificate(CertificateKind kind, const QString &name, const QString &password,
                            const QString &storeFolder);

}  // namespace cv::xml
