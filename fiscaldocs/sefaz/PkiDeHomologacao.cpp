#include "fiscaldocs/sefaz/PkiDeHomologacao.h"
#include "platform/xml/Certificate.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace cv::sefaz {

namespace {

constexpr long kDia = 24L * 3600L;

using Chave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificado = std::unique_ptr<X509, decltype(&X509_free)>;

void falha(const char *o_que) { throw std::runtime_error(std::string("homologation PKI: ") + o_que); }

FILE *abre(const QString &arquivo, const char *modo)
{
    FILE *f = std::fopen(QFile::encodeName(arquivo).constData(), modo);
    if (!f && modo[0] == 'w')
        falha("cannot write in the PKI folder");
    return f;
}

// Written under another name and renamed, readable by the owner only.
template <typename Escreve>
void grava(const QString &arquivo, Escreve escreve)
{
    const QString provisorio = arquivo + QStringLiteral(".novo");
    FILE *f = abre(provisorio, "wb");
    const bool ok = escreve(f);
    std::fclose(f);
    QFile::setPermissions(provisorio, QFile::ReadOwner | QFile::WriteOwner);
    if (!ok || std::rename(QFile::encodeName(provisorio).constData(), QFile::encodeName(arquivo).constData()) != 0) {
        QFile::remove(provisorio);
        falha("cannot write in the PKI folder");
    }
}

// A PEM object of the folder, or none when the file is missing or unreadable.
template <typename Ponteiro, typename Ler>
Ponteiro lePem(const QString &arquivo, Ler ler, typename Ponteiro::deleter_type liberar)
{
    FILE *f = abre(arquivo, "rb");
    Ponteiro p(f ? ler(f, nullptr, nullptr, nullptr) : nullptr, liberar);
    if (f)
        std::fclose(f);
    return p;
}

Chave leChave(const QString &arquivo) { return lePem<Chave>(arquivo, PEM_read_PrivateKey, EVP_PKEY_free); }
Certificado leCertificado(const QString &arquivo) { return lePem<Certificado>(arquivo, PEM_read_X509, X509_free); }

Chave novaChave(const QString &arquivo)
{
    Chave k(EVP_RSA_gen(2048), EVP_PKEY_free);
    if (!k)
        falha("RSA key generation failed");
    grava(arquivo, [&](FILE *f) { return PEM_write_PrivateKey(f, k.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1; });
    return k;
}

void extensao(X509 *cert, X509 *emissor, int nid, const char *valor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, emissor, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
    if (!ext)
        falha("bad certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

Certificado emite(EVP_PKEY *chave, const QString &nome, X509 *emissor, EVP_PKEY *chaveDoEmissor, long dias, bool ac,
                  const char *nomesAlternativos = nullptr)
{
    Certificado cert(X509_new(), X509_free);
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), long(QRandomGenerator::system()->bounded(1, 0x7fffffff)));
    // valid a month back: the demo's documents dated in the days before its installation verify at their date
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -30 * kDia);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), dias * kDia);
    X509_set_pubkey(cert.get(), chave);
    X509_NAME *n = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(n, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("BR"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(n, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>("Homologacao Carrovelox"), -1, -1, 0);
    const QByteArray cn = nome.toUtf8();
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(cn.constData()), -1, -1, 0);
    X509 *assinante = emissor ? emissor : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(assinante));
    extensao(cert.get(), assinante, NID_basic_constraints, ac ? "critical,CA:TRUE" : "critical,CA:FALSE");
    extensao(cert.get(), assinante, NID_key_usage,
             ac ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,nonRepudiation,keyEncipherment");
    extensao(cert.get(), assinante, NID_subject_key_identifier, "hash");
    if (nomesAlternativos)
        extensao(cert.get(), assinante, NID_subject_alt_name, nomesAlternativos);
    if (!X509_sign(cert.get(), chaveDoEmissor ? chaveDoEmissor : chave, EVP_sha256()))
        falha("certificate signing failed");
    return cert;
}

void gravaPem(X509 *cert, const QString &arquivo)
{
    grava(arquivo, [&](FILE *f) { return PEM_write_X509(f, cert) == 1; });
}

// Still valid a month from now, and issued by `raiz`.
bool emDia(X509 *cert, X509 *raiz)
{
    if (!cert)
        return false;
    time_t daquiAUmMes = time(nullptr) + 30 * kDia;
    if (X509_cmp_time(X509_get0_notAfter(cert), &daquiAUmMes) <= 0)
        return false;
    return !raiz || X509_check_issued(raiz, cert) == X509_V_OK;
}

QString nomeComum(X509 *cert)
{
    char buffer[512] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

// The e-CNPJ certificate of one company in `d` (files named after `base`), kept while it is in
// day, of the root and of that holder; made anew otherwise.
CertificadoDeEmpresa emiteTitular(const QDir &d, const QString &base, const QString &razaoSocial, const QString &cnpj, X509 *raiz,
                                  EVP_PKEY *chaveDaRaiz, bool novaRaiz)
{
    CertificadoDeEmpresa r;
    r.pfx = d.filePath(base + QStringLiteral(".pfx"));
    const QString certificadoPem = d.filePath(base + QStringLiteral(".pem"));
    const QString senhaArquivo = d.filePath(base + QStringLiteral(".senha"));
    const QString cnpjDoTitular = QString(cnpj).remove(QRegularExpression(QStringLiteral("\\D")));
    r.titular = razaoSocial.trimmed() + QLatin1Char(':') + cnpjDoTitular;
    Certificado titular = leCertificado(certificadoPem);
    QFile senha(senhaArquivo);
    if (senha.open(QIODevice::ReadOnly))
        r.senha = QString::fromUtf8(senha.readAll()).trimmed();
    senha.close();
    // the server takes a document as a company's only when its signer carries the ICP-Brasil CNPJ
    if (novaRaiz || !emDia(titular.get(), raiz) || nomeComum(titular.get()) != r.titular
        || xml::icpBrasilCnpj(titular.get()) != cnpjDoTitular || r.senha.isEmpty() || !QFile::exists(r.pfx)) {
        r.senha = QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
        Chave k(EVP_RSA_gen(2048), EVP_PKEY_free);
        if (!k)
            falha("RSA key generation failed");
        const QByteArray icp = "otherName:2.16.76.1.3.3;PRINTABLESTRING:" + cnpjDoTitular.toLatin1();
        titular = emite(k.get(), r.titular, raiz, chaveDaRaiz, 365, false, icp.constData());
        STACK_OF(X509) *cadeia = sk_X509_new_null();
        sk_X509_push(cadeia, raiz);
        const QByteArray s = r.senha.toUtf8(), nome = r.titular.toUtf8();
        PKCS12 *p12 = PKCS12_create(s.constData(), nome.constData(), k.get(), titular.get(), cadeia, 0, 0, 0, 0, 0);
        sk_X509_free(cadeia);
        if (!p12)
            falha("PKCS#12 creation failed");
        grava(r.pfx, [&](FILE *f) { return i2d_PKCS12_fp(f, p12) == 1; });
        PKCS12_free(p12);
        gravaPem(titular.get(), certificadoPem);
        grava(senhaArquivo, [&](FILE *f) { return std::fputs(s.constData(), f) >= 0; });
    }
    return r;
}

}  // namespace

PkiDeHomologacao preparaPki(const QString &pasta, const QString &razaoSocial, const QString &cnpj)
{
    if (!QDir().mkpath(pasta))
        falha("cannot make the PKI folder");
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir d(pasta);
    PkiDeHomologacao pki;
    pki.pasta = pasta;
    pki.raizPem = d.filePath(QStringLiteral("raiz.pem"));
    pki.servidorPem = d.filePath(QStringLiteral("servidor.pem"));
    pki.servidorChave = d.filePath(QStringLiteral("servidor.key"));
    pki.certificadoPfx = d.filePath(QStringLiteral("certificado-demonstracao.pfx"));
    const QString raizChave = d.filePath(QStringLiteral("raiz.key"));
    pki.titular = razaoSocial.trimmed() + QLatin1Char(':') + QString(cnpj).remove(QRegularExpression(QStringLiteral("\\D")));

    Chave chaveDaRaiz = leChave(raizChave);
    Certificado raiz = leCertificado(pki.raizPem);
    bool novaRaiz = false;
    if (!chaveDaRaiz || !raiz || !emDia(raiz.get(), nullptr)) {
        chaveDaRaiz = novaChave(raizChave);
        raiz = emite(chaveDaRaiz.get(), QStringLiteral("AC HOMOLOGACAO CARROVELOX"), nullptr, nullptr, 3650, true);
        gravaPem(raiz.get(), pki.raizPem);
        novaRaiz = true;
    }

    Certificado servidor = leCertificado(pki.servidorPem);
    if (novaRaiz || !emDia(servidor.get(), raiz.get()) || !leChave(pki.servidorChave)) {
        Chave k = novaChave(pki.servidorChave);
        servidor = emite(k.get(), QStringLiteral("localhost"), raiz.get(), chaveDaRaiz.get(), 365, false, "IP:127.0.0.1,DNS:localhost");
        gravaPem(servidor.get(), pki.servidorPem);
    }

    const CertificadoDeEmpresa titular = emiteTitular(d, QStringLiteral("certificado-demonstracao"), razaoSocial, cnpj, raiz.get(),
                                                      chaveDaRaiz.get(), novaRaiz);
    pki.senhaDoCertificado = titular.senha;
    return pki;
}

CertificadoDeEmpresa certificadoDeEmpresa(const PkiDeHomologacao &pki, const QString &razaoSocial, const QString &cnpj)
{
    const QDir d(pki.pasta);
    Chave chaveDaRaiz = leChave(d.filePath(QStringLiteral("raiz.key")));
    Certificado raiz = leCertificado(pki.raizPem);
    if (!chaveDaRaiz || !raiz)
        falha("the root of the PKI folder cannot be read");
    const QString digitos = QString(cnpj).remove(QRegularExpression(QStringLiteral("\\D")));
    return emiteTitular(d, QStringLiteral("certificado-") + digitos, razaoSocial, cnpj, raiz.get(), chaveDaRaiz.get(), false);
}

}  // namespace cv::sefaz
