/*
 * Creates and checks XML signatures with xmlsec on top of OpenSSL. Signing checks the certificate
 * and the element, makes sure the Id is in the document's ID table, then builds a signature
 * template beside the element and lets xmlsec fill it in. Verification finds the first Signature,
 * checks it with the key its KeyInfo supplies and, when CA files are given, checks the chain of
 * that key's certificate separately. Both paths start the library once per process and collect its
 * error messages through a thread-local list that lives as long as the operation.
 */
#include "platform/xml/Signature.h"
#include "platform/xml/XmlInternal.h"

#include <QFile>
#include <QMutex>

#include <libxml/tree.h>
#include <libxml/valid.h>

#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <memory>

#include <mutex>

namespace cv::xml {

namespace {

// Where this thread's xmlsec messages go; null outside an ErrorScope, and then they are dropped.
thread_local QStringList *t_xmlsecErrors = nullptr;

// xmlsec passes no user pointer to its error callback, hence the thread-local list. The parts are
// joined as "subject: reason: message", leaving out the missing ones.
void xmlsecErrorCallback(const char *, int, const char *, const char *errorObject, const char *errorSubject, int reason, const char *msg)
{
    if (!t_xmlsecErrors)
        return;
    QString text;
    // The code is looked up in xmlsec's own message table, which ends at the first null message.
    for (xmlSecSize i = 0; xmlSecErrorsGetMsg(i) != nullptr; ++i)
        if (xmlSecErrorsGetCode(i) == reason) {
            text = QString::fromUtf8(xmlSecErrorsGetMsg(i));
            break;
        }
    if (msg && *msg)
        text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + QString::fromUtf8(msg);
    if (errorSubject)
        text = QString::fromUtf8(errorSubject) + QStringLiteral(": ") + text;
    (void)errorObject;
    t_xmlsecErrors->append(text);
}

void initialiseXmlsec()
{
    static std::once_flag once;
    // If the start-up throws, call_once does not count it as done, and the next caller tries
    // again.
    std::call_once(once, [] {
        initialise();
        if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
            throw XmlError(QStringLiteral("the XML signature library could not start"));
        xmlSecErrorsSetCallback(xmlsecErrorCallback);
        // The tax authorities want signatures without line breaks.
        xmlSecBase64SetDefaultLineSize(1 << 24);
    });
}

// Collects the messages of one signing or verification. The destructor sets the pointer to null
// instead of restoring an earlier one, so two scopes must not be nested on the same thread.
struct ErrorScope
{
    QStringList errors;
    ErrorScope() { t_xmlsecErrors = &errors; }
    ~ErrorScope() { t_xmlsecErrors = nullptr; }
    QString text() const { return errors.isEmpty() ? QStringLiteral("unknown reason") : errors.join(QStringLiteral("; ")); }
};

const xmlChar *xs(const char *s) { return reinterpret_cast<const xmlChar *>(s); }

// The signature library finds "#id" references through the document's ID table.
void registerIds(xmlDocPtr doc, xmlNodePtr node)
{
    // The loop covers the siblings and the recursion their children, so the walk is in document
    // order.
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        // xmlHasProp can also return a default declared in a DTD, which is not an attribute node;
        // the type test leaves those out.
        if (xmlAttrPtr attr = xmlHasProp(n, xs("Id")); attr && attr->type == XML_ATTRIBUTE_NODE) {
            xmlChar *value = xmlNodeListGetString(doc, attr->children, 1);
            // An Id already in the table stays with its first holder, which also makes repeated
            // calls on one document harmless.
            if (value && xmlGetID(doc, value) == nullptr)
                xmlAddID(nullptr, doc, value, attr);
            xmlFree(value);
        }
        registerIds(doc, n->children);
    }
}

void removeEveryBlankText(xmlNodePtr node)
{
    for (xmlNodePtr c = node->children; c;) {
        // Read before c may be freed.
        xmlNodePtr next = c->next;
        if (c->type == XML_TEXT_NODE && xmlIsBlankNode(c)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE) {
            removeEveryBlankText(c);
        }
        c = next;
    }
}

// Expects checkSignable to have passed and the Id to be in the ID table. The signature is linked
// into the document before signing, because "#id" is resolved there and canonical form depends on
// the namespaces in scope.
void signTheElement(xmlDocPtr doc, xmlNodePtr element, const QString &id, const Certificate &certificate)
{
    ErrorScope errors;
    xmlNodePtr sig = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    if (!sig)
        throw XmlError(QStringLiteral("cannot create the signature: %1").arg(errors.text()));
    if (!xmlAddNextSibling(element, sig)) {
        // Not linked yet, so the node still belongs to this function.
        xmlFreeNode(sig);
        throw XmlError(QStringLiteral("cannot place the signature"));
    }
    // Once linked, the signature would stay in the document half built; every later failure
    // removes it first. It always throws, so the code after a call to fail runs only when the step
    // succeeded.
    auto fail = [&](const QString &what) {
        xmlUnlinkNode(sig);
        xmlFreeNode(sig);
        throw XmlError(QStringLiteral("%1: %2").arg(what, errors.text()));
    };
    // An id of A1 becomes the reference "#A1".
    const QByteArray uri = "#" + id.toUtf8();
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(sig, xmlSecTransformSha1Id, nullptr, xs(uri.constData()), nullptr);
    // The transforms run in the order they are added. The signature is a sibling of the element,
    // not inside it, so the enveloped transform finds nothing to take out here.
    if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId) || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId))
        fail(QStringLiteral("cannot build the signature reference"));
    xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr);
    xmlNodePtr x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
    // Adds an empty X509Certificate element, which asks xmlsec to write the certificate there
    // while signing.
    if (!x509 || !xmlSecTmplX509DataAddCertificate(x509))
        fail(QStringLiteral("cannot build the key information"));

    // The key carries only the signing certificate, so KeyInfo holds that one alone.
    EVP_PKEY *pkey = certificate.privateKey();
    // The key data adopts one reference and frees it later, while the Certificate keeps its own.
    // If the adoption fails, the extra reference is given back below.
    EVP_PKEY_up_ref(pkey);
    xmlSecKeyDataPtr keyValue = xmlSecOpenSSLEvpKeyAdopt(pkey);
    if (!keyValue) {
        EVP_PKEY_free(pkey);
        fail(QStringLiteral("cannot use the private key"));
    }
    xmlSecKeyPtr key = xmlSecKeyCreate();
    xmlSecKeySetValue(key, keyValue);
    // The key data takes references to the certificate, not copies: a copy decodes it again
    // (twice per signature), and nothing here changes it.
    const auto referencia = [&] {
        X509_up_ref(certificate.x509());
        return certificate.x509();
    };
    xmlSecKeyDataPtr certData = xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id);
    // The certificate is adopted twice, as the certificate of the key and as a member of the list,
    // and each adoption uses up one reference.
    if (!certData || xmlSecOpenSSLKeyDataX509AdoptKeyCert(certData, referencia()) < 0
        || xmlSecOpenSSLKeyDataX509AdoptCert(certData, referencia()) < 0
        || xmlSecKeyAdoptData(key, certData) < 0) {
        xmlSecKeyDestroy(key);
        fail(QStringLiteral("cannot attach the certificate"));
    }

    // SignedInfo is signed as written: a later compaction of the document must not change it.
    removeEveryBlankText(sig);
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    // From here the context owns the key, so no path below frees it separately.
    ctx->signKey = key;
    // Computes the digest and the signature value and writes them, with the certificate, into the
    // template.
    const int rc = xmlSecDSigCtxSign(ctx, sig);
    // Destroyed before rc is examined, so that success and failure both release it, and before
    // fail frees the nodes it worked on.
    xmlSecDSigCtxDestroy(ctx);   // also destroys the key
    if (rc < 0)
        fail(QStringLiteral("signing failed"));
    // The certificate is written with a line break; it lies outside SignedInfo, so it can go.
    if (xmlNodePtr certNode = xmlSecFindNode(sig, xs("X509Certificate"), xmlSecDSigNs)) {
        xmlChar *b64 = xmlNodeGetContent(certNode);
        // simplified turns each run of white space into one space and replace removes those:
        // "MII", a line break and "AB" become "MIIAB".
        const QByteArray clean = QByteArray(reinterpret_cast<const char *>(b64)).simplified().replace(' ', "");
        xmlFree(b64);
        xmlNodeSetContent(certNode, xs(clean.constData()));
    }
}

// The checks shared by both ways of signing. They run before a signature is added, so a refusal
// here leaves the document's elements as they were.
void checkSignable(const Certificate &certificate, xmlNodePtr element, const QString &id)
{
    initialiseXmlsec();
    if (!certificate.hasPrivateKey())
        throw CertificateError(QStringLiteral("the certificate %1 has no private key").arg(certificate.subject()));
    if (!element)
        throw XmlError(QStringLiteral("no element with Id \"%1\" to sign").arg(id));
    // The parent of the root element is the document itself, where a sibling signature would be a
    // second root.
    if (!element->parent || element->parent->type != XML_ELEMENT_NODE)
        throw XmlError(QStringLiteral("the element with Id \"%1\" has no parent to hold the signature").arg(id));
}

}  // namespace

void signEnveloped(Document &document, const QString &id, const Certificate &certificate)
{
    xmlDocPtr doc = document.raw();
    xmlNodePtr element = document.elementById(id).raw();
    checkSignable(certificate, element, id);
    // The lookup above and the "#id" reference are separate searches; the second needs the ID
    // table, so the whole tree is registered first.
    registerIds(doc, xmlDocGetRootElement(doc));
    signTheElement(doc, element, id, certificate);
}

void signEnvelopedElement(Document &document, const Node &element, const Certificate &certificate)
{
    xmlNodePtr node = element.raw();
    // The null namespace limits the search to a plain Id; a prefixed one is not accepted.
    xmlAttrPtr attr = node && node->type == XML_ELEMENT_NODE ? xmlHasNsProp(node, xs("Id"), nullptr) : nullptr;
    xmlChar *value = attr ? xmlNodeListGetString(document.raw(), attr->children, 1) : nullptr;
    const QString id = value ? QString::fromUtf8(reinterpret_cast<const char *>(value)) : QString();
    // A missing or empty Id is passed on as no element at all, so it raises the same error as an
    // Id that was not found.
    checkSignable(certificate, value && *value ? node : nullptr, id);
    // The reference "#id" is resolved through the document's ID table: there it must name
    // this element, not another of the same Id elsewhere in the document.
    xmlAttrPtr registered = xmlGetID(document.raw(), value);
    // Only this attribute is registered, which spares the walk over the whole document. With two
    // elements of Id A1, signing the first registers it; signing the second then finds the
    // attribute of the first and raises the error below.
    if (!registered)
        xmlAddID(nullptr, document.raw(), value, attr);
    // Freed before the test, so that the throw does not leak it.
    xmlFree(value);
    if (registered && registered != attr)
        throw XmlError(QStringLiteral("the Id \"%1\" names more than one element").arg(id));
    signTheElement(document.raw(), node, id, certificate);
}

namespace {
// Why the certificate whose key checked the signature does not chain to `roots` at `at` (now
// when invalid), with the other certificates of its X509Data as intermediates; empty when it does.
QString chainOfTheKey(xmlSecKeyPtr key, X509_STORE *roots, const QDateTime &at)
{
    // A signature checked with a bare key has no certificate data, and then there is nothing to
    // chain.
    xmlSecKeyDataPtr data = key ? xmlSecKeyGetData(key, xmlSecOpenSSLKeyDataX509Id) : nullptr;
    X509 *signer = data ? xmlSecOpenSSLKeyDataX509GetKeyCert(data) : nullptr;
    if (!signer)
        return QStringLiteral("the signature carries no certificate of its key");
    // The deleter frees only the stack: the certificates in it belong to the key data.
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509) *)> others(sk_X509_new_null(), [](STACK_OF(X509) *s) { sk_X509_free(s); });
    for (xmlSecSize i = 0, n = xmlSecOpenSSLKeyDataX509GetCertsSize(data); i < n; ++i)
        if (X509 *c = xmlSecOpenSSLKeyDataX509GetCert(data, i); c && c != signer)
            sk_X509_push(others.get(), c);
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> check(X509_STORE_CTX_new(), X509_STORE_CTX_free);
    // Only roots is trusted. The certificates in others merely help to build the path and cannot
    // end it by themselves.
    if (!check || X509_STORE_CTX_init(check.get(), roots, signer, others.get()) != 1)
        return QStringLiteral("cannot check the certificate chain");
    // Without this call OpenSSL checks the validity periods against the current time.
    if (at.isValid())
        X509_STORE_CTX_set_time(check.get(), 0, time_t(at.toSecsSinceEpoch()));
    if (X509_verify_cert(check.get()) == 1)
        return {};
    return QStringLiteral("verification failed: %1")
        .arg(QString::fromUtf8(X509_verify_cert_error_string(X509_STORE_CTX_get_error(check.get()))));
}
} // namespace

VerifyResult verifySignature(const Document &document, const QStringList &trustedCaPemFiles, const QDateTime &at)
{
    initialiseXmlsec();
    VerifyResult result;
    xmlDocPtr doc = document.raw();
    if (!doc) {
        result.reason = QStringLiteral("no document loaded");
        return result;
    }
    // Searches from the root downwards and returns the first match in document order.
    xmlNodePtr sig = xmlSecFindNode(xmlDocGetRootElement(doc), xmlSecNodeSignature, xmlSecDSigNs);
    if (!sig) {
        result.reason = QStringLiteral("no Signature element");
        return result;
    }
    // Without this a reference such as "#A1" could not be resolved. It writes to the document's ID
    // table, although the document is const here.
    registerIds(doc, xmlDocGetRootElement(doc));

    ErrorScope errors;
    // One keys manager per thread: making one loads the machine's certificate authorities,
    // which no check here trusts (the chain is checked below against the given roots only).
    struct Gerente {
        xmlSecKeysMngrPtr m = nullptr;
        ~Gerente() { if (m) xmlSecKeysMngrDestroy(m); }
    };
    thread_local Gerente gerente;
    // Stored only after a complete set-up, so a failed one is tried again by the next call on this
    // thread.
    if (!gerente.m) {
        xmlSecKeysMngrPtr m = xmlSecKeysMngrCreate();
        if (!m || xmlSecCryptoAppDefaultKeysMngrInit(m) < 0) {
            if (m)
                xmlSecKeysMngrDestroy(m);
            result.reason = QStringLiteral("cannot set up verification: %1").arg(errors.text());
            return result;
        }
        gerente.m = m;
    }
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> roots(X509_STORE_new(), X509_STORE_free);
    for (const QString &file : trustedCaPemFiles) {
        // One file that cannot be loaded ends the check as not valid, instead of going on with
        // fewer roots.
        if (!roots || X509_STORE_load_file(roots.get(), QFile::encodeName(file).constData()) != 1) {
            result.reason = QStringLiteral("cannot load the trusted certificate %1").arg(file);
            return result;
        }
    }
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(gerente.m);
    // Lets xmlsec take the key from the certificate without judging its chain; chainOfTheKey does
    // that afterwards with the caller's roots and date.
    ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    const int rc = xmlSecDSigCtxVerify(ctx, sig);
    // The order matters: the chain is looked at only after the signature itself has matched. With
    // no CA files, valid means just that match and says nothing about who issued the certificate.
    if (rc < 0) {
        result.reason = QStringLiteral("verification failed: %1").arg(errors.text());
    } else if (ctx->status != xmlSecDSigStatusSucceeded) {
        result.reason = QStringLiteral("the signature does not match the signed content");
    } else if (!trustedCaPemFiles.isEmpty()) {
        // Has to happen before the context is destroyed, since signKey belongs to it.
        result.reason = chainOfTheKey(ctx->signKey, roots.get(), at);
        result.valid = result.reason.isEmpty();
    } else {
        result.valid = true;
    }
    // The signer fields are filled whatever the outcome, so a name in the result does not mean
    // that the signature is valid.
    if (xmlNodePtr certNode = xmlSecFindNode(sig, xs("X509Certificate"), xmlSecDSigNs)) {
        xmlChar *b64 = xmlNodeGetContent(certNode);
        const QByteArray der = QByteArray::fromBase64(QByteArray(reinterpret_cast<const char *>(b64)).simplified().replace(' ', ""));
        xmlFree(b64);
        const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
        // Bytes that do not decode as a certificate leave both signer fields empty, without
        // changing valid or reason.
        if (X509 *cert = d2i_X509(nullptr, &p, long(der.size()))) {
            X509_NAME *name = X509_get_subject_name(cert);
            const int idx = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
            // Without a common name signerSubject stays empty; there is no fallback to the whole
            // subject as in Certificate::subject().
            if (idx >= 0) {
                unsigned char *utf8 = nullptr;
                const int len = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, idx)));
                if (len >= 0)
                    result.signerSubject = QString::fromUtf8(reinterpret_cast<char *>(utf8), len);
                OPENSSL_free(utf8);
            }
            result.signerCnpj = icpBrasilCnpj(cert);
            X509_free(cert);
        }
    }
    xmlSecDSigCtxDestroy(ctx);
    return result;
}

}  // namespace cv::xml
