/*
 * Exercises signing and verification of XML from both ends: signEnveloped adds a signature to a
 * parsed document, and verifySignature judges the serialised result. Certificates and passwords
 * come from the shared test PKI, and an external xmlsec check stands beside the library's own
 * verifier so that the two cannot merely agree on the same mistake. Most tests sign the same small
 * document, reparse it, then vary one thing: the content, the trusted roots, the certificate or
 * the moment of checking. Integrity and trust are tested apart, since verification without roots
 * checks only the former.
 */
#include "platform/xml/Signature.h"
#include "tests/support/TestPki.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::xml;

namespace {

// The body is kept on a single line, with infDoc inside a parent that can hold the signature as
// its sibling. The accented name puts non-ASCII text under the digest, and 10.00 occurs once, as
// the value to tamper with.
const QByteArray kDoc =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<envio xmlns=\"urn:teste\"><doc><infDoc Id=\"ID123\"><valor>10.00</valor><nome>Ação</nome></infDoc></doc></envio>";

// Returns the full path. The file is flushed and closed when f goes out of scope, so another
// process can read it as soon as the caller has the name.
QString save(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

TEST(SignatureTest, SignedDocumentHasTheFixedShape)
{
    const auto &pki = cv::test::testPki();
    Document doc = Document::parse(kDoc);
    signEnveloped(doc, QStringLiteral("ID123"), Certificate::openPkcs12(pki.validP12, pki.password));
    const Namespaces ns = parseNamespaces(QStringLiteral("xmlns:t=\"urn:teste\" xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\""));
    // The signature follows the signed element inside its parent.
    EXPECT_EQ(doc.select(QStringLiteral("/t:envio/t:doc/t:infDoc/following-sibling::*[1][self::ds:Signature]"), ns).size(), 1);
    struct Case { const char *xpath; const char *value; };
    const Case cases[] = {
        {"//ds:CanonicalizationMethod/@Algorithm", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {"//ds:SignatureMethod/@Algorithm", "http://www.w3.org/2000/09/xmldsig#rsa-sha1"},
        {"//ds:Reference/@URI", "#ID123"},
        {"//ds:Transform[1]/@Algorithm", "http://www.w3.org/2000/09/xmldsig#enveloped-signature"},
        {"//ds:Transform[2]/@Algorithm", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {"//ds:DigestMethod/@Algorithm", "http://www.w3.org/2000/09/xmldsig#sha1"},
        {"count(//ds:Transform)", "2"},
        {"count(//ds:X509Certificate)", "1"},
    };
    // evaluateString turns any XPath result into text, which lets node values and counts share one
    // table: two Transform elements give "2".
    for (const Case &c : cases)
        EXPECT_EQ(doc.evaluateString(QString::fromUtf8(c.xpath), ns), QString::fromUtf8(c.value)) << c.xpath;
    // One line: nothing a later compaction could change.
    EXPECT_FALSE(doc.root().markup().contains(QLatin1Char('\n')));
    const QByteArray der = Certificate::openPkcs12(pki.validP12, pki.password).derCertificate();
    // Decoding before comparing ties the test to the certificate bytes and not to how the base64
    // text is laid out.
    EXPECT_EQ(QByteArray::fromBase64(doc.evaluateString(QStringLiteral("//ds:X509Certificate"), ns).toLatin1()), der);
}

TEST(SignatureTest, IndependentToolAcceptsOursAndRejectsTampering)
{
    const auto &pki = cv::test::testPki();
    QTemporaryDir dir;
    Document doc = Document::parse(kDoc);
    signEnveloped(doc, QStringLiteral("ID123"), Certificate::openPkcs12(pki.validP12, pki.password));
    // Both verifiers work from this one serialisation, so a disagreement between them cannot come
    // from different bytes.
    const QByteArray signedXml = doc.toBytes();
    QString out;
    EXPECT_TRUE(cv::test::xmlsecVerifies(save(dir, QStringLiteral("ok.xml"), signedXml), QStringLiteral("infDoc"), pki.caPem, &out)) << out.toStdString();

    QByteArray tampered = signedXml;
    // The length and the markup stay the same, so the document still parses and only the digest of
    // the signed element can give the change away.
    tampered.replace("10.00", "10.01");
    EXPECT_FALSE(cv::test::xmlsecVerifies(save(dir, QStringLiteral("bad.xml"), tampered), QStringLiteral("infDoc"), pki.caPem, &out));
    // Not trusted when the CA is another.
    EXPECT_FALSE(cv::test::xmlsecVerifies(save(dir, QStringLiteral("ok2.xml"), signedXml), QStringLiteral("infDoc"), pki.otherCaPem, &out));

    // Our verification agrees.
    const Document reparsed = Document::parse(signedXml);
    const VerifyResult good = verifySignature(reparsed, {pki.caPem});
    EXPECT_TRUE(good.valid) << good.reason.toStdString();
    EXPECT_EQ(good.signerSubject, pki.validSubject);
    EXPECT_FALSE(verifySignature(Document::parse(tampered), {pki.caPem}).valid);
    EXPECT_FALSE(verifySignature(reparsed, {pki.otherCaPem}).valid);
    EXPECT_TRUE(verifySignature(reparsed).valid);   // integrity only
}

// Who signed is what the trusted roots and the ICP-Brasil CNPJ say, never the common name: a
// self-made certificate may claim any name and any CNPJ.
TEST(SignatureTest, TheChainAndTheIcpBrasilCnpjNameTheSigner)
{
    const auto &pki = cv::test::testPki();
    struct Caso {
        const char *nome;
        QString p12;
        bool confiavel;
        QString cnpj;
    };
    // Trust and CNPJ vary independently: the self-signed certificate carries the same CNPJ as the
    // first case and must still be refused, while the last one has a CNPJ in its common name only
    // and must yield an empty string.
    const Caso casos[] = {
        {"e-CNPJ of the trusted CA", pki.validP12, true, QStringLiteral("11222333000181")},
        {"another company under the trusted CA", pki.otherRootP12, true, QStringLiteral("99888777000166")},
        {"self-signed, claiming the valid CNPJ", pki.selfSignedP12, false, QStringLiteral("11222333000181")},
        {"untrusted CA, CNPJ only in the common name", pki.otherCaP12, false, QString()},
    };
    for (const Caso &c : casos) {
        Document doc = Document::parse(kDoc);
        const Certificate cert = Certificate::openPkcs12(c.p12, pki.password);
        EXPECT_EQ(cert.icpBrasilCnpj(), c.cnpj) << c.nome;
        signEnveloped(doc, QStringLiteral("ID123"), cert);
        // Goes through text and a fresh parse, as a received document would, instead of verifying
        // the tree that was just signed.
        const VerifyResult v = verifySignature(Document::parse(doc.toString().toUtf8()), {pki.caPem});
        EXPECT_EQ(v.valid, c.confiavel) << c.nome << ": " << v.reason.toStdString();
        // The CNPJ is filled in even when valid is false, so a caller must look at valid before
        // believing signerCnpj.
        EXPECT_EQ(v.signerCnpj, c.cnpj) << c.nome;
        EXPECT_TRUE(verifySignature(doc).valid) << c.nome;   // integrity alone says nothing of who
    }
    // a certificate is checked at the moment asked: before its validity, after it, within it
    Document doc = Document::parse(kDoc);
    const Certificate valido = Certificate::openPkcs12(pki.validP12, pki.password);
    signEnveloped(doc, QStringLiteral("ID123"), valido);
    EXPECT_FALSE(verifySignature(doc, {pki.caPem}, valido.notBefore().addDays(-1)).valid);
    EXPECT_FALSE(verifySignature(doc, {pki.caPem}, valido.notAfter().addDays(1)).valid);
    EXPECT_TRUE(verifySignature(doc, {pki.caPem}, valido.notBefore().addDays(1)).valid);
}

// Only the roots given are trusted: an authority the machine trusts for its web connections
// names no signer of a fiscal document.
TEST(SignatureTest, TheMachinesCertificateAuthoritiesSignNothing)
{
    const auto &pki = cv::test::testPki();
    // A null array means the variable was not set, which is different from set but empty; the
    // restore below depends on that difference.
    const QByteArray antes = qgetenv("SSL_CERT_FILE");
    // OpenSSL reads its default authorities from the file this variable names, so the other CA now
    // plays the part of one the machine trusts.
    qputenv("SSL_CERT_FILE", QFile::encodeName(pki.otherCaPem));
    Document doc = Document::parse(kDoc);
    signEnveloped(doc, QStringLiteral("ID123"), Certificate::openPkcs12(pki.otherCaP12, pki.password));
    const Document assinado = Document::parse(doc.toString().toUtf8());
    // Both results are taken while the variable is set, and the checks wait until it is restored,
    // because the environment is shared by the whole process and would leak into later tests.
    const VerifyResult daMaquina = verifySignature(assinado, {pki.caPem});
    const VerifyResult dada = verifySignature(assinado, {pki.otherCaPem});
    if (antes.isNull())
        qunsetenv("SSL_CERT_FILE");
    else
        qputenv("SSL_CERT_FILE", antes);
    EXPECT_FALSE(daMaquina.valid);
    EXPECT_FALSE(daMaquina.reason.isEmpty());
    EXPECT_TRUE(dada.valid) << dada.reason.toStdString();
}

TEST(SignatureTest, FailuresAreReported)
{
    const auto &pki = cv::test::testPki();
    Document doc = Document::parse(kDoc);
    const Certificate cert = Certificate::openPkcs12(pki.validP12, pki.password);
    // An Id that no element carries must raise an error and not leave a document that looks
    // signed.
    EXPECT_THROW(signEnveloped(doc, QStringLiteral("OUTRO"), cert), XmlError);
    Document rootOnly = Document::parse(QByteArray("<infDoc Id=\"A\"/>"));
    EXPECT_THROW(signEnveloped(rootOnly, QStringLiteral("A"), cert), XmlError);   // no parent for the signature
    EXPECT_FALSE(verifySignature(Document::parse(kDoc)).valid);                  // nothing signed
}

}  // namespace
