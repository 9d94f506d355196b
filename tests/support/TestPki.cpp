/*
 * Makes the keys, certificates and PKCS#12 files the tests use, in one temporary folder per
 * process. acDoTeste() makes the CA by itself, so testCaPem() costs one key and one certificate;
 * testPki() issues all the rest through make() on its first call. Both results are kept in
 * function-local statics, so later calls see the same paths and password. xmlsecVerifies() stands
 * apart and has the xmlsec1 program judge a signed file.
 */
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <unistd.h>
#include <stdexcept>

namespace cv::test {

namespace {

constexpr long kDay = 24L * 3600L;

// Key `n` of the test PKI. Every test program is a process of its own, and seven RSA-2048 keys
// were most of the CPU a fiscal test took; so the keys are kept for the user in the temporary
// folder and only the certificates, whose dates follow the clock, are made per process. A key is
// written under another name and renamed, so a process reads a whole key or none.
EVP_PKEY *newKey(int n)
{
    // The user id in the name gives each user a separate folder, since the temporary folder may be
    // shared.
    const QString pasta = QDir::temp().filePath(QStringLiteral("cv-test-keys-%1").arg(::getuid()));
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("chave%1.pem").arg(n));
    // A file that is missing or does not parse as a key is no error: a new key is generated below
    // and takes its place.
    if (FILE *f = fopen(QFile::encodeName(arquivo).constData(), "rb")) {
        EVP_PKEY *key = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
        fclose(f);
        if (key)
            return key;
    }
    EVP_PKEY *key = EVP_RSA_gen(2048);
    if (!key)
        throw std::runtime_error("RSA key generation failed");
    QDir().mkpath(pasta);
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The random suffix keeps two processes that generate the same key at once from writing into
    // one file; the last rename wins, and each goes on with the key it holds.
    const QString provisorio = arquivo + QStringLiteral(".%1").arg(QRandomGenerator::system()->generate64(), 0, 16);
    if (FILE *f = fopen(QFile::encodeName(provisorio).constData(), "wb")) {
        const bool escrito = PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        fclose(f);
        // Permissions are narrowed before the rename, so the final name appears with them already
        // set. When any step fails only the provisional file goes; the key is still returned, just
        // not kept for the next process.
        if (!escrito || !QFile::setPermissions(provisorio, QFile::ReadOwner | QFile::WriteOwner)
            || std::rename(QFile::encodeName(provisorio).constData(), QFile::encodeName(arquivo).constData()) != 0)
            QFile::remove(provisorio);
    }
    return key;
}

void addExt(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The subject is passed because the "hash" value is computed from its public key, so makeCert
    // sets the key before adding extensions.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    // X509_add_ext stores a copy, so the extension made here is freed here; -1 appends it at the
    // end.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Issues a certificate valid from `fromDays` to `toDays` counted from now, negative being the
// past. Null `issuer` and `issuerKey` make it self-signed. The caller owns the result.
X509 *makeCert(EVP_PKEY *key, const QString &commonName, X509 *issuer, EVP_PKEY *issuerKey, long fromDays, long toDays, bool ca,
               const char *altNames = nullptr)
{
    // Counts up over the process, so no two certificates of one run share a serial number; the
    // first gets 1001.
    static long serial = 1000;
    X509 *cert = X509_new();
    // Versions count from zero: 2 is X.509 v3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), ++serial);
    // Days become seconds: -7300 gives -630720000, twenty years of 365 days back.
    X509_gmtime_adj(X509_getm_notBefore(cert), fromDays * kDay);
    X509_gmtime_adj(X509_getm_notAfter(cert), toDays * kDay);
    X509_set_pubkey(cert, key);
    X509_NAME *name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("BR"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>("ICP-Teste"), -1, -1, 0);
    const QByteArray cn = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(cn.constData()), -1, -1, 0);
    X509 *signer = issuer ? issuer : cert;
    // For a self-signed certificate this copies its own subject, which therefore has to be
    // complete by now.
    X509_set_issuer_name(cert, X509_get_subject_name(signer));
    addExt(cert, signer, NID_basic_constraints, ca ? "critical,CA:TRUE" : "critical,CA:FALSE");
    addExt(cert, signer, NID_key_usage, ca ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,nonRepudiation,keyEncipherment");
    addExt(cert, signer, NID_subject_key_identifier, "hash");
    if (altNames)
        addExt(cert, signer, NID_subject_alt_name, altNames);
    // Signing comes last because the signature covers all the fields above; a later change would
    // invalidate it.
    if (!X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256()))
        throw std::runtime_error("certificate signing failed");
    return cert;
}

void writePem(X509 *cert, const QString &path)
{
    FILE *f = fopen(QFile::encodeName(path).constData(), "wb");
    PEM_write_X509(f, cert);
    fclose(f);
}

void writeKeyPem(EVP_PKEY *key, const QString &path)
{
    // No cipher and no password: the key is written in the clear, so its reader needs no
    // passphrase.
    FILE *f = fopen(QFile::encodeName(path).constData(), "wb");
    PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    fclose(f);
}

void writeP12(EVP_PKEY *key, X509 *cert, X509 *ca, const QString &name, const QString &password, const QString &path)
{
    STACK_OF(X509) *chain = sk_X509_new_null();
    // The stack only borrows the certificate: sk_X509_free releases the stack and leaves `ca` to
    // its owner.
    sk_X509_push(chain, ca);
    const QByteArray pass = password.toUtf8();
    const QByteArray friendly = name.toUtf8();
    // The zeros select the library's default algorithms and iteration counts.
    PKCS12 *p12 = PKCS12_create(pass.constData(), friendly.constData(), key, cert, chain, 0, 0, 0, 0, 0);
    sk_X509_free(chain);
    if (!p12)
        throw std::runtime_error("PKCS#12 creation failed");
    FILE *f = fopen(QFile::encodeName(path).constData(), "wb");
    i2d_PKCS12_fp(f, p12);
    fclose(f);
    PKCS12_free(p12);
}

QString pastaDaPki()
{
    // Created on the first call and removed with its contents when the process ends normally, so
    // the paths in TestPki are good only within this process.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/cv-pki-XXXXXX"));
    return dir.path();
}

// The test CA alone, which every program trusts from its start; the certificates it issues
// (and their PKCS#12 key derivations, most of a program's start-up CPU) wait for a test that
// asks for them.
struct AcDoTeste {
    EVP_PKEY *key = nullptr;
    X509 *cert = nullptr;
    QString pem;
};

const AcDoTeste &acDoTeste()
{
    // Key and certificate stay allocated for the whole process: make() signs with them later, and
    // leaves them out of what it frees.
    static const AcDoTeste ac = [] {
        AcDoTeste a;
        a.key = newKey(1);
        a.cert = makeCert(a.key, QStringLiteral("AC TESTE CARROVELOX"), nullptr, nullptr, -7300, 3650, true);
        a.pem = QDir(pastaDaPki()).filePath(QStringLiteral("ca.pem"));
        writePem(a.cert, a.pem);
        return a;
    }();
    return ac;
}

TestPki make()
{
    TestPki pki;
    pki.folder = pastaDaPki();
    // Random for each process, padded to sixteen hex digits: 255 would give "pw-00000000000000ff".
    pki.password = QStringLiteral("pw-%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    const QDir d(pki.folder);

    EVP_PKEY *caKey = acDoTeste().key;
    X509 *ca = acDoTeste().cert;
    EVP_PKEY *otherKey = newKey(2);
    // Signs as the test CA does but is not in testCaPem(), so what it issues fails to chain there.
    X509 *otherCa = makeCert(otherKey, QStringLiteral("AC DESCONHECIDA"), nullptr, nullptr, -7300, 3650, true);

    pki.validCnpj = QStringLiteral("11222333000181");
    pki.validSubject = QStringLiteral("TRANSPORTES TESTE LTDA:") + pki.validCnpj;
    pki.expiredSubject = QStringLiteral("TRANSPORTES VENCIDA LTDA:22333444000190");
    pki.otherSubject = QStringLiteral("TRANSPORTES OUTRA AC LTDA:33444555000101");

    // Puts the CNPJ in the subject alternative name, besides the one written after the colon in
    // the common name.
    const auto icpCnpj = [](const QString &cnpj) {
        return QByteArray("otherName:2.16.76.1.3.3;PRINTABLESTRING:") + cnpj.toLatin1();
    };
    // The number picks the kept key file, so each certificate needs one of its own; a repeated
    // number would give two certificates the same key.
    EVP_PKEY *k1 = newKey(3);
    // valid for twenty years before the run: the fixtures' fiscal documents (2012 on) are checked at their date
    X509 *valid = makeCert(k1, pki.validSubject, ca, caKey, -7300, 365, false, icpCnpj(pki.validCnpj).constData());
    EVP_PKEY *k2 = newKey(4);
    // Its year of validity ended 365 days before the run, so it is expired now yet was valid at a
    // date within that year.
    X509 *expired = makeCert(k2, pki.expiredSubject, ca, caKey, -730, -365, false);
    EVP_PKEY *k3 = newKey(5);
    X509 *other = makeCert(k3, pki.otherSubject, otherCa, otherKey, -1, 365, false);
    pki.otherRootCnpj = QStringLiteral("99888777000166");
    EVP_PKEY *k8 = newKey(8);
    // Trusted and in date like the valid one, but for a company whose CNPJ begins with 99888777
    // instead of 11222333.
    X509 *otherRoot = makeCert(k8, QStringLiteral("OUTRA EMPRESA LTDA:") + pki.otherRootCnpj, ca, caKey, -7300, 365, false,
                               icpCnpj(pki.otherRootCnpj).constData());
    EVP_PKEY *k9 = newKey(9);
    // Same subject, CNPJ and dates as the valid certificate; only the key and the signer differ,
    // so a refusal can be laid to the missing CA.
    X509 *selfSigned = makeCert(k9, pki.validSubject, nullptr, nullptr, -7300, 365, false, icpCnpj(pki.validCnpj).constData());

    pki.caPem = acDoTeste().pem;
    pki.otherCaPem = d.filePath(QStringLiteral("other-ca.pem"));
    writePem(otherCa, pki.otherCaPem);

    // Carries pointers to the fields of `pki`, so the loop fills in the paths as it writes the
    // files.
    struct Out { EVP_PKEY *k; X509 *c; X509 *issuer; QString base; QString *p12; QString *pem; };
    const Out outs[] = {{k1, valid, ca, QStringLiteral("valido"), &pki.validP12, &pki.validPem},
                        {k2, expired, ca, QStringLiteral("vencido"), &pki.expiredP12, &pki.expiredPem},
                        {k3, other, otherCa, QStringLiteral("outra-ac"), &pki.otherCaP12, &pki.otherCaCertPem}};
    for (const Out &o : outs) {
        *o.p12 = d.filePath(o.base + QStringLiteral(".pfx"));
        *o.pem = d.filePath(o.base + QStringLiteral(".pem"));
        writeP12(o.k, o.c, o.issuer, o.base, pki.password, *o.p12);
        writePem(o.c, *o.pem);
    }
    pki.otherRootP12 = d.filePath(QStringLiteral("outra-raiz.pfx"));
    writeP12(k8, otherRoot, ca, QStringLiteral("outra-raiz"), pki.password, pki.otherRootP12);
    pki.selfSignedP12 = d.filePath(QStringLiteral("autoassinado.pfx"));
    // With no CA above it, the certificate is passed as its own chain.
    writeP12(k9, selfSigned, selfSigned, QStringLiteral("autoassinado"), pki.password, pki.selfSignedP12);
    // TLS servers on loopback: one the test CA vouches for, one only the unknown CA does.
    const char *loopback = "IP:127.0.0.1,DNS:localhost";
    EVP_PKEY *k4 = newKey(6);
    X509 *server = makeCert(k4, QStringLiteral("localhost"), ca, caKey, -1, 365, false, loopback);
    EVP_PKEY *k5 = newKey(7);
    X509 *otherServer = makeCert(k5, QStringLiteral("localhost"), otherCa, otherKey, -1, 365, false, loopback);
    pki.serverPem = d.filePath(QStringLiteral("servidor.pem"));
    pki.serverKeyPem = d.filePath(QStringLiteral("servidor.key"));
    pki.otherServerPem = d.filePath(QStringLiteral("servidor-outra-ac.pem"));
    pki.otherServerKeyPem = d.filePath(QStringLiteral("servidor-outra-ac.key"));
    writePem(server, pki.serverPem);
    writeKeyPem(k4, pki.serverKeyPem);
    writePem(otherServer, pki.otherServerPem);
    writeKeyPem(k5, pki.otherServerKeyPem);

    // Done once every file is written, since the tests work from the files. The test CA's
    // certificate and key are absent from both lists because acDoTeste() keeps them.
    for (X509 *c : {otherCa, valid, expired, other, server, otherServer, otherRoot, selfSigned})
        X509_free(c);
    for (EVP_PKEY *k : {otherKey, k1, k2, k3, k4, k5, k8, k9})
        EVP_PKEY_free(k);
    return pki;
}

}  // namespace

const QString &testCaPem() { return acDoTeste().pem; }

const TestPki &testPki()
{
    // The first caller pays for the whole set. If make() throws, the static stays uninitialised
    // and the next call tries again.
    static const TestPki pki = make();
    return pki;
}

bool xmlsecVerifies(const QString &file, const QString &idElement, const QString &trustedPem, QString *output)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xmlsec1"));
    // A missing program throws instead of returning false, so it cannot pass for a bad signature
    // in a test that expects one.
    if (program.isEmpty())
        throw std::runtime_error("xmlsec1 is not installed (scripts/setup.sh installs it)");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The Id option names the element whose Id attribute is an identifier; without it the
    // signature's reference to that element would not resolve.
    p.start(program, {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), trustedPem,
                      QStringLiteral("--id-attr:Id"), idElement, file});
    p.waitForFinished(60000);
    const QString out = QString::fromLocal8Bit(p.readAll());
    if (output)
        *output = out;
    // A crash counts as not verified, as does any exit code but 0.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace cv::test
