/*
 * Opens the configured certificate, signs XML with it and sends SOAP requests that present it to
 * the server. Signing, sending and the certificate checks all go through open, which keeps the
 * last certificate and reuses it while nothing about it has changed. configurarConexao gives the
 * signing side and the connection side the same certificate and PIN, and SelectCertificate later
 * changes the name on both. Failures of the XML and SOAP layers are caught and raised again as
 * AssinadorError with a text for the user. The report methods hand the print settings to a
 * renderer, either the object's own or a default shared by all objects.
 */
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"

#include "platform/net/Soap.h"
#include "platform/os/InstallFolder.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cv::fiscal {

namespace {

// True for the kinds that are looked up by name in a certificate store; a file is given by its
// path, and a smart card is refused before this matters.
bool isStoreKind(xml::CertificateKind kind)
{
    return kind != xml::CertificateKind::File && kind != xml::CertificateKind::SmartCard;
}

}  // namespace

QString Assinador::storeFolder() const
{
    return m_program.pastaCertificados.isEmpty() ? os::installSubFolder(QStringLiteral("Certificados")) : m_program.pastaCertificados;
}

// A configured file wins; otherwise the file is derived from the certificate folder. Its existence
// is checked on each call, so a missing file gives a clear message before any connection is tried.
QString Assinador::trustedCaFile() const
{
    const QString file = m_program.arquivoCAsConfiaveis.isEmpty() ? arquivoDasRaizesConfiaveis(m_program.pastaCertificados)
                                                                  : m_program.arquivoCAsConfiaveis;
    if (!QFileInfo(file).isFile())
        throw AssinadorError(QStringLiteral("Arquivo das autoridades certificadoras confiáveis não encontrado: %1").arg(file));
    return file;
}

xml::Certificate Assinador::open(xml::CertificateKind kind, const QString &name, const QString &pin) const
{
    // The PIN takes part in the comparison below as a hash, so a call with another PIN misses the
    // kept certificate and has to open it again.
    const QByteArray pinHash = QCryptographicHash::hash(pin.toUtf8(), QCryptographicHash::Sha256);
    // The store's path tells the same store; the folder is made only when a certificate is opened.
    const QString store = m_program.pastaCertificados.isEmpty()
                              ? QDir(os::installFolderPath()).filePath(QStringLiteral("Certificados"))
                              : m_program.pastaCertificados;
    // One look at the file, which also tells it is still one.
    const CarimboDeArquivo file = kind == xml::CertificateKind::File ? carimboDoArquivo(name) : CarimboDeArquivo{};
    // Everything that led to the kept certificate must match. For a file, its stamp must match too
    // and the file must still exist, so a certificate replaced on disk under the same name is read
    // again.
    if (m_aberto.certificate && m_aberto.kind == kind && m_aberto.name == name && m_aberto.store == store
        && m_aberto.pinHash == pinHash && m_aberto.file == file && (kind != xml::CertificateKind::File || file.arquivo))
        return *m_aberto.certificate;
    // Cleared before the opening: if openUncached throws, no earlier certificate stays behind.
    m_aberto = {};
    xml::Certificate certificate = openUncached(kind, name, pin);
    m_aberto = {kind, name, store, pinHash, file, std::make_shared<xml::Certificate>(certificate)};
    return certificate;
}

// Does the opening itself. Cases with a known cause are refused first, each with its own message,
// and only then is the XML layer called.
xml::Certificate Assinador::openUncached(xml::CertificateKind kind, const QString &name, const QString &pin) const
{
    if (name.trimmed().isEmpty())
        throw AssinadorError(QStringLiteral("Nenhum certificado foi informado."));
    if (kind == xml::CertificateKind::SmartCard)
        throw AssinadorError(QStringLiteral("Certificados de cartão inteligente não estão disponíveis neste computador."));
    if (kind == xml::CertificateKind::File && !QFileInfo(name).isFile())
        throw AssinadorError(QStringLiteral("Arquivo do certificado não encontrado: %1").arg(name));
    try {
        return xml::openCertificate(kind, name, pin, storeFolder());
    } catch (const xml::CertificateError &e) {
        // The XML layer's texts are English and name the file; only the kind of failure
        // is taken from them, never the PIN (which they do not hold either).
        const QString why = QString::fromUtf8(e.what());
        // The start of the text is what tells a wrong PIN apart, so this depends on the wording
        // used by the XML layer. It is tested before the kind, or a wrong PIN for a store would be
        // reported as a certificate not found.
        if (why.startsWith(QLatin1String("wrong password")))
            throw AssinadorError(QStringLiteral("PIN do certificado incorreto: %1").arg(name));
        if (isStoreKind(kind))
            throw AssinadorError(QStringLiteral("Certificado não encontrado: %1").arg(name));
        throw AssinadorError(QStringLiteral("Não foi possível abrir o certificado: %1").arg(name));
    }
}

void Assinador::configurarConexao(xml::CertificateKind tipo, const QString &nomeCertificado, const QString &pin,
                                  const QString &proxy, const QString &usuarioProxy, const QString &senhaProxy, int timeOut)
{
    // Signing reads m_signer and SendSoap reads m_http, so the certificate data has to be set on
    // both.
    m_signer.tipoCertificado = tipo;
    m_signer.nomeCertificado = nomeCertificado;
    m_signer.pin = pin;
    m_http.tipoCertificado = tipo;
    m_http.nomeCertificado = nomeCertificado;
    m_http.pin = pin;
    m_http.proxy = proxy;
    m_http.usuarioProxy = usuarioProxy;
    m_http.senhaProxy = senhaProxy;
    m_http.timeOut = timeOut;
    m_program.pastaDoPrograma = cv::os::installFolder();
}

QString Assinador::Sign(const QString &xmlText, const QString &id)
{
    // The certificate comes first: if it cannot be used, that is the error reported, even when the
    // XML is invalid too.
    const xml::Certificate certificate = chaveDeAssinatura();
    xml::Document document;
    try {
        document = xml::Document::parse(xmlText);
    } catch (const xml::XmlError &e) {
        throw AssinadorError(QStringLiteral("XML inválido para assinatura: %1").arg(e.reason()));
    }
    return assinaDocumento(document, id, certificate);
}

QString Assinador::Sign(xml::Document &document, const QString &id)
{
    // Signs the caller's document in place and also returns its text.
    return assinaDocumento(document, id, chaveDeAssinatura());
}

xml::Certificate Assinador::chaveDeAssinatura() const
{
    // Only a certificate with its private key can sign, so both forms of Sign obtain theirs here.
    xml::Certificate certificate = open(m_signer.tipoCertificado, m_signer.nomeCertificado, m_signer.pin);
    if (!certificate.hasPrivateKey())
        throw AssinadorError(QStringLiteral("O certificado não possui chave privada: %1").arg(m_signer.nomeCertificado));
    return certificate;
}

QString Assinador::assinaDocumento(xml::Document &document, const QString &id, const xml::Certificate &certificate) const
{
    // The Id and the element name are checked before signing, so a document refused for either is
    // left unchanged. An empty elementoAssinar accepts any element.
    const xml::Node element = document.elementById(id);
    if (element.isNull())
        throw AssinadorError(QStringLiteral("Elemento com Id \"%1\" não encontrado no XML.").arg(id));
    if (!m_signer.elementoAssinar.isEmpty() && element.localName() != m_signer.elementoAssinar)
        throw AssinadorError(QStringLiteral("O elemento com Id \"%1\" é %2, não %3.")
                                 .arg(id, element.localName(), m_signer.elementoAssinar));
    try {
        xml::signEnveloped(document, id, certificate);
    } catch (const std::exception &e) {
        throw AssinadorError(QStringLiteral("Falha ao assinar o XML: %1").arg(QString::fromUtf8(e.what())));
    }
    return document.toString();
}

// Works on an element the caller already holds, with no search by Id, and with a certificate the
// caller has opened. The Id is read here only for the error text.
void Assinador::SignElement(xml::Document &document, const xml::Node &element, const xml::Certificate &certificate) const
{
    if (!m_signer.elementoAssinar.isEmpty() && element.localName() != m_signer.elementoAssinar)
        throw AssinadorError(QStringLiteral("O elemento com Id \"%1\" é %2, não %3.")
                                 .arg(element.attribute(QStringLiteral("Id")), element.localName(), m_signer.elementoAssinar));
    try {
        xml::signEnvelopedElement(document, element, certificate);
    } catch (const std::exception &e) {
        throw AssinadorError(QStringLiteral("Falha ao assinar o XML: %1").arg(QString::fromUtf8(e.what())));
    }
}

QString Assinador::SendSoap(const QString &url, const QString &envelope, const QString &action, const QString &resultElement,
                            const QString &namespaceUri)
{
    // Obtained first, so that without the file of trusted authorities neither the certificate is
    // opened nor a request sent.
    const QString trusted = trustedCaFile();
    const xml::Certificate certificate = open(m_http.tipoCertificado, m_http.nomeCertificado, m_http.pin);
    // The connection needs the raw PKCS#12 bytes, with the PIN as their password. The path comes
    // from the opened certificate, since m_http may hold only a name in a store.
    QFile file(certificate.fileName());
    if (!file.open(QIODevice::ReadOnly))
        throw AssinadorError(QStringLiteral("Arquivo do certificado não encontrado: %1").arg(certificate.fileName()));
    net::SoapConnection connection;
    connection.clientPkcs12 = file.readAll();
    connection.clientPassword = m_http.pin;
    connection.trustedCaFile = trusted;
    connection.proxy = m_http.proxy;
    connection.proxyUser = m_http.usuarioProxy;
    connection.proxyPassword = m_http.senhaProxy;
    connection.timeoutSeconds = m_http.timeOut;
    try {
        return net::postSoap(connection, {url, envelope, action, resultElement, namespaceUri});
    } catch (const net::SoapError &e) {
        throw AssinadorError(e.message());
    }
}

void Assinador::CheckCertificate()
{
    const xml::Certificate certificate = open(m_signer.tipoCertificado, m_signer.nomeCertificado, m_signer.pin);
    if (!certificate.hasPrivateKey())
        throw AssinadorError(QStringLiteral("O certificado não possui chave privada: %1").arg(certificate.subject()));
    // Expiry is checked here and not in Sign, so a caller that wants an expired certificate
    // refused beforehand has to call this method.
    if (certificate.isExpired())
        throw AssinadorError(QStringLiteral("Certificado vencido em %1: %2")
                                 .arg(certificate.notAfter().toLocalTime().toString(QStringLiteral("dd/MM/yyyy")), certificate.subject()));
    // The callback is optional and runs only after every check has passed.
    if (OnCertificateChecked)
        OnCertificateChecked(certificate.subject());
}

QStringList Assinador::Certificates()
{
    QStringList names;
    // Entries without a subject are left out, because the subject is the name by which
    // SelectCertificate finds them.
    for (const xml::CertificateStore::Entry &e : xml::CertificateStore(storeFolder()).list(m_signer.pin))
        if (!e.subject.isEmpty())
            names << e.subject;
    return names;
}

bool Assinador::SelectCertificate(const QString &name)
{
    const xml::CertificateKind kind = m_signer.tipoCertificado;
    // For a file the name is a path that must exist; for the other kinds it must be one of the
    // listed subjects. An unknown name returns false, while a certificate that fails to open
    // throws.
    if (kind == xml::CertificateKind::File ? !QFileInfo(name).isFile() : !Certificates().contains(name))
        return false;
    // Opened before the names are changed: if this throws, for instance on a wrong PIN, the
    // previous selection stays in both places.
    open(kind, name, m_signer.pin);
    m_signer.nomeCertificado = name;
    m_http.nomeCertificado = name;
    return true;
}

QDateTime Assinador::CertificateExpiry()
{
    return open(m_signer.tipoCertificado, m_signer.nomeCertificado, m_signer.pin).notAfter().toLocalTime();
}

namespace {
// The default is a local static, created on first use and empty until setRenderizadorPadrao is
// called.
std::shared_ptr<RenderizadorRelatorio> &assinadorRenderizadorPadrao()
{
    static std::shared_ptr<RenderizadorRelatorio> padrao;
    return padrao;
}
}  // namespace

void Assinador::setRenderizadorPadrao(std::shared_ptr<RenderizadorRelatorio> renderizador)
{
    assinadorRenderizadorPadrao() = std::move(renderizador);
}

RenderizadorRelatorio &Assinador::renderizador()
{
    // The shared default is used only when this object has no renderer of its own. With neither,
    // the error below is raised instead of a null pointer being followed.
    if (!m_renderizador && assinadorRenderizadorPadrao())
        return *assinadorRenderizadorPadrao();
    if (!m_renderizador)
        throw AssinadorError(QStringLiteral("Nenhum renderizador de relatórios foi configurado para o DACTE e o DAMDFE."));
    return *m_renderizador;
}

// Each report method asks renderizador() anew, so a default set after this object was created is
// still found.
void Assinador::PrintReport() { renderizador().imprimir(m_print); }
void Assinador::PreviewReport() { renderizador().visualizar(m_print); }
void Assinador::DesignReport() { renderizador().editarModelo(m_print); }
void Assinador::ExportReport() { renderizador().exportar(m_print); }

}  // namespace cv::fiscal
