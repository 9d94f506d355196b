#pragma once
// The signer and SOAP server of the CT-e and MDF-e components: signing with the user's
// certificate, the tax authority's SOAP calls over HTTPS with that certificate, the
// certificate store, and the hand-over of the DACTE/DAMDFE to a report renderer. Each
// component owns one object and pushes its settings into it before every use.
//
// The PIN and the proxy password live in these settings, in memory only; nothing here
// writes them anywhere. Failures raise AssinadorError with a Portuguese message that the
// components wrap in their own exceptions.
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/xml/Certificate.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace cv::xml { class Document; class Node; }

namespace cv::fiscal {

class AssinadorError : public std::runtime_error
{
public:
    explicit AssinadorError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

struct SignerSettings
{
    QString elementoAssinar;            // "infCte", "infInut", "infEvento", "infMDFe", "infNFe" or empty
    QString arquivoElementosPermitidos;
    QString nomeCertificado;            // a .pfx path for ckFile, a subject for the store kinds
    int versao = 0;                     // the components push 3 once, at creation
    QString pin;
    xml::CertificateKind tipoCertificado = xml::CertificateKind::File;
};

struct HttpSettings
{
    QString pin;
    QString proxy;
    bool conexaoSegura = false;
    int timeOut = 0;                    // seconds; 0 means 60
    QString senhaProxy;
    QString usuarioProxy;
    QString nomeCertificado;
    // Kept because the components push it; the server's certificate is verified anyway.
    bool ignorarCertificadosInvalidos = false;
    xml::CertificateKind tipoCertificado = xml::CertificateKind::File;
};

struct EmailSettings
{
    QString assunto;
    bool autenticacao = false;
    QString cc, cco, remetente, destinatario, mensagem;
    int porta = 0;
    QString senha, servidorSmtp, usuario;
    int timeOut = 0;
};

struct ProgramSettings
{
    QString pastaDoPrograma;
    QString pastaCertificados;          // the store of the store kinds; empty: "Certificados" of the installation
    // PEM the tax authority's servers are checked against; empty: "ac-confiaveis.pem" in the
    // installation's "Certificados" folder. There is no fallback to the system's authorities.
    QString arquivoCAsConfiaveis;
};

struct PrintSettings
{
    QString xmlDocumento;
    QString parametros;                 // Name=Value lines
    int copias = 1;
    QString impressora;
    QString salvarComo;
    int formato = 0;
    QString modelo;
    QString logotipo;
    QString dadosRelatorio;             // the report data (JSON of the master-detail datasets)
};

// Implemented by the DACTE and DAMDFE printouts.
class RenderizadorRelatorio
{
public:
    virtual ~RenderizadorRelatorio() = default;
    virtual void imprimir(const PrintSettings &settings) = 0;
    virtual void visualizar(const PrintSettings &settings) = 0;
    virtual void editarModelo(const PrintSettings &settings) = 0;
    virtual void exportar(const PrintSettings &settings) = 0;
};

class Assinador
{
public:
    SignerSettings &signerSettings() { return m_signer; }
    HttpSettings &httpSettings() { return m_http; }
    EmailSettings &emailSettings() { return m_email; }
    ProgramSettings &programSettings() { return m_program; }
    PrintSettings &printSettings() { return m_print; }

    // What a component pushes before each use: one certificate signs and opens the HTTPS
    // connection; the program folder is the installation folder.
    void configurarConexao(xml::CertificateKind tipo, const QString &nomeCertificado, const QString &pin,
                           const QString &proxy, const QString &usuarioProxy, const QString &senhaProxy, int timeOut);

    void setRenderizador(std::shared_ptr<RenderizadorRelatorio> renderizador) { m_renderizador = std::move(renderizador); }
    // Used by every signer without its own; the programs install the page renderer at start.
    static void setRenderizadorPadrao(std::shared_ptr<RenderizadorRelatorio> renderizador);

    // Fired with the certificate's subject after a successful CheckCertificate.
    std::function<void(const QString &)> OnCertificateChecked;

    // Signs the element whose Id is `id`; when an element name is configured, that element
    // must carry it.
    QString Sign(const QString &xml, const QString &id);
    // The same over a document already parsed (signed in place).
    QString Sign(xml::Document &document, const QString &id);
    // For a batch signed in the one document that holds it: the signing certificate, opened
    // once, and each element signed in place with it (nothing serialised), as Sign signs it.
    xml::Certificate SigningKey() const { return chaveDeAssinatura(); }
    void SignElement(xml::Document &document, const xml::Node &element, const xml::Certificate &certificate) const;
    QString SendSoap(const QString &url, const QString &envelope, const QString &action, const QString &resultElement,
                     const QString &namespaceUri);

    void CheckCertificate();
    QStringList Certificates();
    bool SelectCertificate(const QString &name);
    QDateTime CertificateExpiry();

    void PrintReport();
    void PreviewReport();
    void DesignReport();
    void ExportReport();

private:
    QString storeFolder() const;
    QString trustedCaFile() const;
    xml::Certificate open(xml::CertificateKind kind, const QString &name, const QString &pin) const;
    xml::Certificate openUncached(xml::CertificateKind kind, const QString &name, const QString &pin) const;
    xml::Certificate chaveDeAssinatura() const;
    QString assinaDocumento(xml::Document &document, const QString &id, const xml::Certificate &certificate) const;
    RenderizadorRelatorio &renderizador();

    SignerSettings m_signer;
    HttpSettings m_http;
    EmailSettings m_email;
    ProgramSettings m_program;
    PrintSettings m_print;
    std::shared_ptr<RenderizadorRelatorio> m_renderizador;

    // The certificate last opened: reading a PKCS#12 file again costs far more than a
    // signature. Kept while kind, name, PIN (by its hash), store and file stay the same.
    struct CertificadoAberto
    {
        xml::CertificateKind kind = xml::CertificateKind::File;
        QString name, store;
        QByteArray pinHash;
        CarimboDeArquivo file;
        std::shared_ptr<xml::Certificate> certificate;
    };
    mutable CertificadoAberto m_aberto;
};

}  // namespace cv::fiscal
