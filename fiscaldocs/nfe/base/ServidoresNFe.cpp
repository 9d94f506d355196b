/*
 * Puts the NF-e settings into the shared signer and turns its failures, and those of the schema
 * validation, into NF-e exceptions. Signing, sending and the certificate check all reach the
 * signer through Assinador(), which creates it once and pushes the current public fields at every
 * call. A changed field therefore counts from the next operation.
 */
#include "fiscaldocs/nfe/base/ServidoresNFe.h"

#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"

#include <QDir>
#include <QFileInfo>

namespace cv::fiscal::nfe {

namespace {

// Takes the QString message of the two known families first; the rest fall back to what(), read as
// UTF-8.
QString mensagemDe(const std::exception &e)
{
    if (const auto *a = dynamic_cast<const AssinadorError *>(&e))
        return a->message();
    if (const auto *c = dynamic_cast<const cv::fiscal::EfdCTeBaseException *>(&e))
        return c->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

cv::fiscal::Assinador &TfdAssinadorNFe::Assinador()
{
    if (!m_assinador) {
        m_assinador = std::make_unique<cv::fiscal::Assinador>();
        m_assinador->signerSettings().versao = 3;
    }
    // The cast goes through int, so TCertificadoKind and CertificateKind must keep the same
    // numeric values for the same kinds.
    m_assinador->configurarConexao(static_cast<cv::xml::CertificateKind>(static_cast<int>(TipoCertificado)), NomeCertificado,
                                   PinCode, Proxy, UsuarioProxy, SenhaProxy, TimeOut);
    m_assinador->httpSettings().conexaoSegura = true;
    m_assinador->programSettings().arquivoCAsConfiaveis = ArquivoCAsConfiaveis;
    return *m_assinador;
}

void TfdAssinadorNFe::VerificarCertificado()
{
    try {
        Assinador().CheckCertificate();
    } catch (const std::exception &e) {
        throw EfdCertStoreException(mensagemDe(e), DiretorioLogErro);
    }
}

QString TfdAssinadorNFe::Assinar(const QString &xml, const QString &id, const QString &elemento)
{
    cv::fiscal::Assinador &a = Assinador();
    // Set at every call, since the signer object is reused and would otherwise keep the element of
    // the previous signature.
    a.signerSettings().elementoAssinar = elemento;
    try {
        return a.Sign(xml, id);
    } catch (const std::exception &e) {
        throw EfdSignatureException(mensagemDe(e), DiretorioLogErro);
    }
}

QString TfdAssinadorNFe::EnviarSoap(const QString &url, const QString &envelope, const QString &acao,
                                    const QString &elementoResultado, const QString &namespaceResultado)
{
    try {
        return Assinador().SendSoap(url, envelope, acao, elementoResultado, namespaceResultado);
    } catch (const std::exception &e) {
        throw EfdNFeAddressException(mensagemDe(e), DiretorioLogErro);
    }
}

void ValidaEsquemaNFe(const QString &xml, const QString &namespaceUri, const QString &arquivoEsquema,
                      const QString &pastaEsquemas, QString &erros, const QString &diretorioLog)
{
    // Cleared before any check, so reasons from an earlier validation do not survive a success or
    // a missing schema.
    erros.clear();
    const QString arquivo = QDir(pastaEsquemas).filePath(arquivoEsquema);
    // A name with a separator, such as "a/b.xsd", is refused even when that file exists.
    const bool soONome = !arquivoEsquema.isEmpty() && !arquivoEsquema.contains(QLatin1Char('/'))
                         && !arquivoEsquema.contains(QLatin1Char('\\')) && arquivoEsquema != QLatin1String("..");
    if (!soONome || pastaEsquemas.isEmpty() || !QFileInfo(arquivo).isFile())
        throw EfdFileNotFoundException(QStringLiteral("Arquivo de esquema: %1 não encontrado.").arg(arquivoEsquema),
                                       diretorioLog);
    QStringList razoes;
    try {
        Utilitarios().ValidateSchema(xml, namespaceUri, arquivo, &razoes);
    } catch (const UtilitariosError &e) {
        // The list must not be empty when first() runs below: the validator's own reasons win,
        // then those of the exception, then its plain text.
        if (razoes.isEmpty())
            razoes = e.reasons().isEmpty() ? QStringList{QString::fromUtf8(e.what())} : e.reasons();
        erros = razoes.join(QLatin1Char('\n'));
        throw EfdSchemaValidationException(
            QStringLiteral("O arquivo contém 1 ou mais erros no de validação de esquema %1").arg(razoes.first()),
            diretorioLog);
    }
}

}  // namespace cv::fiscal::nfe
