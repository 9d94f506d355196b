#pragma once
// The NF-e's use of the fiscal layer's signer and utilities: the component's settings are
// pushed into the shared signer before each use, as the MDF-e does, and their failures come
// back as NF-e exceptions (in the component's error folder). The PIN and the proxy password
// stay in memory: the signer's messages never carry them, so no log line does.
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"

#include <QString>

#include <memory>

namespace cv::fiscal::nfe {

class TfdAssinadorNFe
{
public:
    TCertificadoKind TipoCertificado = TCertificadoKind::ckFile;
    QString NomeCertificado;   // a .pfx path for ckFile, a subject for the store kinds
    QString PinCode;
    QString Proxy, UsuarioProxy, SenhaProxy;
    int TimeOut = 0;           // seconds; 0 means the signer's own
    QString DiretorioLogErro;
    // The PEM the authority's servers are checked against; empty: the installation's own.
    QString ArquivoCAsConfiaveis;

    // EfdCertStoreException with the signer's message.
    void VerificarCertificado();
    // Signs the element `elemento` whose Id is `id`; EfdSignatureException on failure.
    QString Assinar(const QString &xml, const QString &id, const QString &elemento = QStringLiteral("infNFe"));
    // Over HTTPS with the certificate; the server is always verified. EfdNFeAddressException
    // when the call fails.
    QString EnviarSoap(const QString &url, const QString &envelope, const QString &acao, const QString &elementoResultado,
                       const QString &namespaceResultado);

    cv::fiscal::Assinador &Assinador();

private:
    std::unique_ptr<cv::fiscal::Assinador> m_assinador;
};

// Validates `xml` against the schema file `arquivoEsquema`, a bare name taken only from
// `pastaEsquemas`; the root must be in `namespaceUri`. Every reason goes to `erros`, one per
// line. EfdFileNotFoundException for a schema not in the folder, EfdSchemaValidationException
// when the text does not conform.
void ValidaEsquemaNFe(const QString &xml, const QString &namespaceUri, const QString &arquivoEsquema,
                      const QString &pastaEsquemas, QString &erros, const QString &diretorioLog = {});

}  // namespace cv::fiscal::nfe
