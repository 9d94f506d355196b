#pragma once
// The MDF-e web-service component: signs the batch the manifest screens built, sends it to
// the tax authority's reception, queries the receipt and the situation of a document, logs
// every request and answer, and writes the authorised MDF-e with its protocol as
// key + "-mdfe.xml" in DiretorioXmlDestinatario.
//
// - Signing and the SOAP calls go through the signer object (Assinador), whose settings are
//   pushed before every use; Proxy, UsuarioProxy, SenhaProxy and TimeOut reach the SOAP call,
//   and OnCheckCertificate is offered the certificate name (and may change it) before each
//   certificate check. The PIN and the passwords go to the signer only, never to a log.
// - MaxSizeLoteEnvio 0 means the screens' 500 KB.
// - The recipient file holds the MDFe element and the protocol cut from the logs' text as
//   they were sent and received, never written again by a parser, so the signature verifies.
// - Keys and receipt numbers name files: only digits are accepted there, and an index file
//   names its log by file name only, inside DiretorioLog.
// - Paths are resolved under the installation folder and never leave it.
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/DAMDFESettings.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace cv::os {
class IniFile;
}

namespace cv::fiscal::mdfe {

class TfdMDFeDamdfe;

class TfdMDFe
{
public:
    static constexpr int kTamanhoPadraoDoLote = 500;

    TfdMDFe();
    ~TfdMDFe();
    TfdMDFe(const TfdMDFe &) = delete;
    TfdMDFe &operator=(const TfdMDFe &) = delete;

    // ---- properties, in their published order -----------------------------------------
    TModoOperacaoMDFe ModoOperacao = TModoOperacaoMDFe::moNormal;
    QString CNPJ;
    QString UF;
    TAmbienteKind Ambiente = TAmbienteKind::akHomologacao;

    QString ArquivoServidoresHom() const;     // resolved
    void SetArquivoServidoresHom(const QString &v) { m_arquivoServidoresHom = v; }
    QString ArquivoServidoresProd() const;    // resolved
    void SetArquivoServidoresProd(const QString &v) { m_arquivoServidoresProd = v; }
    QString DiretorioLog();                   // "Log\" when empty; resolved
    void SetDiretorioLog(const QString &v) { m_diretorioLog = v; }

    bool ValidarEsquemaAntesEnvio = false;
    int TimeOut = 0;   // seconds of the SOAP call (0: the transport's 60)
    TVersaoManualMDFe VersaoManual = TVersaoManualMDFe::vm10;

    QString DiretorioXmlDestinatario() const; // resolved
    void SetDiretorioXmlDestinatario(const QString &v) { m_diretorioXmlDestinatario = v; }

    QString NomeCertificado;
    QString PinCode;
    QString Proxy, UsuarioProxy, SenhaProxy;   // passed to the SOAP call
    QString CaracteresRemoverAcentos;

    int MaxSizeLoteEnvio() const { return m_maxSizeLoteEnvio; }
    void SetMaxSizeLoteEnvio(int kb) { m_maxSizeLoteEnvio = kb; }

    QString DiretorioEsquemas();              // "Esquemas\" when empty; resolved
    void SetDiretorioEsquemas(const QString &v) { m_diretorioEsquemas = v; }
    QString DiretorioTemplates();             // "Templates\" when empty; resolved
    void SetDiretorioTemplates(const QString &v) { m_diretorioTemplates = v; }
    QString DiretorioTemporario() const;      // the user's documents when empty; final separator
    void SetDiretorioTemporario(const QString &v) { m_diretorioTemporario = v; }
    QString DiretorioLogErro() const;         // the program folder when empty; final separator
    // Also points the process-wide MDF-e exception log there.
    void SetDiretorioLogErro(const QString &v);

    TCertificadoKind TipoCertificado = TCertificadoKind::ckMemory;

    TOnLogEventMDFe OnLog;
    TOnCheckCertificateEventMDFe OnCheckCertificate;   // offered the name before every certificate check
    TOnProgressMDFe OnProgress;
    TOnXmlDestinatarioEventMDFe OnXmlDestinatario;

    TfdEmailSettings &EmailSettings();
    TDAMDFESettings &DAMDFESettings() { return m_damdfeSettings; }
    static QString Versao() { return QStringLiteral("2.7.8.25444"); }

    // ---- operations ---------------------------------------------------------------------
    void AssinarMDFe(const QString &aXml, QString &XmlAssinado);
    void EnviarMDFe(const QString &aNumLote, const QString &aXmlMDFe, QString &Retorno);
    void ConsultarReciboMDFe(const QString &aNumRecibo, QString &Retorno);
    void ConsultarMDFe(const QString &aChaveMDFe, QString &Retorno);
    void GerarXMLDestinatarioMDFe(const QString &aNumDoc, TTipoOperacaoMDFe aTipo, const QString &Retorno, QString &Xml);
    // Empty target: nothing is saved and no event fires.
    QString MontarXmlDestinatario(const QString &chave, const QString &logEnvio, const QString &logRetorno,
                                  const QString &arquivoDestino);

    // ---- pieces the events and the screens share ----------------------------------------
    void VerificarConfiguracao();
    void VerificarCertificado();
    void ConfigurarAssinador(const QString &elemento);
    QString EnderecoDoServico(const QString &servico);
    void ValidarEsquema(const QString &xml, const QString &comando);
    QString LerTemplate(const QString &arquivo);
    QString MontarEnvelopeSoap(const QString &corpo, const QString &modelo);
    QString IdDoDocumento(const QString &xml, bool evento);
    void VerificarAssinatura(const QString &xml);
    QString TpAmb() const { return Ambiente == TAmbienteKind::akProducao ? QStringLiteral("1") : QStringLiteral("2"); }

    Assinador &ObterAssinador();
    Utilitarios &ObterUtilitarios();

    // ---- events: cancellation (110111) and closing (110112) -------------------------------
    // Every placeholder value is written XML-escaped, so a justification cannot change the
    // event's structure. A key names the recipient file: only digits are accepted there.
    void VerificarParametrosDoEvento(const QString &chave, const QString &fusoHorario, const QString &dataHora,
                                     const QString &sequencia);
    void CancelarMDFe(const QString &Chave, const QString &Protocolo, const QString &Justificativa,
                      const QString &DataHoraEvento, const QString &SequenciaEvento, const QString &FusoHorario,
                      QString &Retorno);
    void EncerrarMDFe(const QString &Chave, const QString &Protocolo, const QString &DataHoraEvento,
                      const QString &SequenciaEvento, const QString &DataEncerramento, const QString &CodigoUF,
                      const QString &CodigoMunicipio, const QString &FusoHorario, QString &Retorno);
    void AssinarEventoMDFe(const QString &aXml, QString &XmlAssinado);
    void EnviarEvento(const QString &Chave, const QString &Descricao, const QString &XmlEvento, QString SufixoEnvio,
                      QString SufixoRetorno, QString &Retorno);
    void ValidarEventoParaEnvio(const QString &Xml);
    void GerarXMLEventoDestinatarioMDFe(const QString &Chave, TTipoOperacaoMDFe Tipo, const QString &XmlEvento,
                                        const QString &Retorno, QString &Xml);
    // "ID" + type + key + the sequence padded to 2 digits.
    QString IdDoEventoMDFe(const QString &tipoEvento, const QString &chave, const QString &sequencia);

    // ---- the DAMDFE ---------------------------------------------------------------------
    // `aXMLDestinatario`: the authorised MDF-e with its protocol (or a signed batch). Modelo
    // replaces the configured template; an empty Impressora sends no printer. Every failure
    // after the argument check arrives as EfdMDFeReportException with its message.
    void ImprimirMDFe(const QString &aXMLDestinatario, const QString &Modelo = {}, const QString &Impressora = {});
    void VisualizarMDFe(const QString &aXML, const QString &Modelo = {});
    // Rebuilds the printer's parameter lines from DAMDFESettings.
    void MontarParametrosDamdfe();
    const QStringList &ParametrosDamdfe() const { return m_parametrosDamdfe; }
    // Created on the first print with this component's signer and utility objects.
    TfdMDFeDamdfe &Damdfe();

private:
    // A Name=Value line by name: replaced in place, added at the end, or removed when empty.
    void definirParametroDamdfe(const QString &nome, const QString &valor);
    void progresso(const QString &texto);
    void AtribuirIdLote(QString &xml, const QString &numLote);
    void ValidarLoteParaEnvio(const QString &xml);
    void GravarIndicesDoLote(const QString &logEnvio);
    void gravarIndice(const QString &nome, const QString &logEnvio);
    QString LogDeEnvioDoIndice(const QString &nome);
    QString arquivoDoIndice(const QString &nome) const;
    QString enviar(const QString &servico, const QString &operacao, const QString &resultado, const QString &envelope);

    QString m_arquivoServidoresHom, m_arquivoServidoresProd, m_diretorioLog, m_diretorioXmlDestinatario,
        m_diretorioEsquemas, m_diretorioTemplates, m_diretorioTemporario, m_diretorioLogErro;
    int m_maxSizeLoteEnvio = kTamanhoPadraoDoLote;
    std::unique_ptr<Assinador> m_assinador;
    std::unique_ptr<Utilitarios> m_utilitarios;
    std::unique_ptr<TfdEmailSettings> m_email;
    TDAMDFESettings m_damdfeSettings;
    QStringList m_parametrosDamdfe;
    std::unique_ptr<TfdMDFeDamdfe> m_damdfe;
    std::unique_ptr<cv::os::IniFile> m_servidores;
    QStringList m_codigosUF;
};

}  // namespace cv::fiscal::mdfe
