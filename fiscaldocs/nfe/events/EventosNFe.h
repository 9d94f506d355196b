#pragma once
// The base of the NF-e events component: the settings the NF-e component copies into it, the
// event services of the server list, the request templates, and the signing and schema
// validation of events. Signing and validation go through the fiscal layer's signer and
// utilities, with the settings pushed into the signer before each use.
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace cv::os { class IniFile; }
namespace cv::fiscal { class Utilitarios; }

namespace cv::fiscal::nfe {

class TfdAssinadorNFe;
class TfdEmailSettings;

class TfdEventos
{
public:
    using TOnLog = std::function<void(const QString &, const QString &, const QString &)>;

    TfdEventos(TfdAssinadorNFe *assinador, cv::fiscal::Utilitarios *utilitarios, TfdEmailSettings *email);
    virtual ~TfdEventos();
    TfdEventos(const TfdEventos &) = delete;
    TfdEventos &operator=(const TfdEventos &) = delete;

    // ---- settings (setters only store) ---------------------------------------------------
    virtual QString UF() const { return m_uf; }
    virtual void SetUF(const QString &v) { m_uf = v; }
    QString DiretorioXmlDestinatario;
    TVersaoManual VersaoManual = TVersaoManual::vm50a;
    QString UFWS;
    QString CNPJ;
    QString DiretorioTemplates;
    QString DiretorioEsquemas;
    QString DiretorioLog;
    // Stored only: the operations validate always.
    bool ValidarEsquemaAntesEnvio = false;
    TAmbienteKind Ambiente = TAmbienteKind::akHomologacao;
    QString ArquivoServidoresProd = QStringLiteral("nfeServidoresProd.ini");
    QString ArquivoServidoresHom = QStringLiteral("nfeServidoresHom.ini");
    TfdEmailSettings *EmailSettings() const { return m_email; }
    // Stored only.
    TOnLog OnLog;
    QString DiretorioLogErro;
    TModoOperacao ModoOperacao = TModoOperacao::moNormal;

    virtual QDateTime DataHora() const { return m_dataHora; }
    virtual void SetDataHora(const QDateTime &v) { m_dataHora = v; }
    virtual int Inteiro() const { return m_inteiro; }
    virtual void SetInteiro(int v) { m_inteiro = v; }
    virtual QString Texto() const { return m_texto; }
    virtual void SetTexto(const QString &v) { m_texto = v; }

    const QStringList &CodigosUF() const { return m_codigosUF; }
    TfdAssinadorNFe *Assinador() const { return m_assinador; }
    cv::fiscal::Utilitarios *Utilitarios() const { return m_utilitarios; }

    // ---- servers, templates, schemas -----------------------------------------------------
    cv::os::IniFile &ServidoresIni();
    virtual QString UrlDoServicoEvento(const QString &servico);
    virtual bool ServicoDefinido(const QString &servico);
    virtual QString DiretorioTemplatesUF();
    QString CarregarTemplateEvento(const QString &arquivo);
    void ChecaCertificado();
    virtual QString NamespaceNFe();
    virtual QString ArquivoEsquema(const QString &comando);
    virtual void ValidarEsquema(const QString &xml, const QString &comando);
    void ValidarEventoAssinado(const QString &xml, const QString &comando);

    // ---- events --------------------------------------------------------------------------
    virtual bool ChecaTamanhoLote(const QString &xml, int limiteKb);
    virtual QString GerarIdEvento(const QString &chave, int sequencia);
    virtual QString UriDoEvento(const QString &xml);
    virtual int ContaEventosDoLote(const QString &xml);
    virtual QString EventoDoLoteN(int indice, const QString &xml);
    virtual QString MontarAssinatura(const QString &evento);
    virtual QString CompactarAssinatura(const QString &xml);
    virtual QString LimparEventoAssinado(const QString &xml);
    virtual void AssinarEventos(const QString &eventos, QString &assinados);
    virtual QString TipoEvento() = 0;

    // ---- envelopes (cUF from the state-code list; empty for an unknown state) -------------
    virtual QString MontarEnvelopeEvento(const QString &corpo);
    virtual QString MontarEnvelopeConsultaNF(const QString &pedido);
    virtual QString MontarEnvelopeConsultaDest(const QString &corpo);
    virtual QString MontarEnvelopeConsultaDFe(const QString &corpo);
    virtual QString MontarEnvelopeDownloadNFe(const QString &corpo);

    // ---- requests (answers returned as the authority sent them; judging them is the caller's)
    virtual QString EnviarEvento(const QString &corpo);
    // "RecepcaoEvento3" when the list defines it; tried once more after "Not Found (404)".
    virtual QString EnviarEventoServico(const QString &corpo, const QString &servico);
    virtual QString EnviarConsultaNF(const QString &pedido);
    // Empty log kinds: "caneve-env" and "caneve-ret". Every failure after the batch-number
    // check comes wrapped in one EfdNFeException.
    void EnviarCancelamentoEvento(const QString &numeroLote, const QString &chave, const QString &eventosAssinados,
                                  QString tipoLogEnvio, QString tipoLogRetorno, QString &retorno);
    virtual void ConsultarNF(const QString &chave, QString &retorno);
    // The event as sent (first of the sending log) joined with the answer's retEvento.
    virtual void GerarXmlDestinatarioEvento(const QString &idEvento, const QString &logEnvio, QString &texto,
                                            const QString &arquivoTemplate, const QString &arquivoDestino,
                                            const QString &logRetorno);
    virtual QString ConsultarNFDest(const QString &corpo);
    virtual QString ConsultarDFe(const QString &corpo);
    virtual QString DistribuicaoDFe(const QString &corpo);

private:
    QString chamarServicoNFe(const QString &servico, const QString &envelope, const QString &caminhoNamespace,
                             const QString &elementoResultado, const QString &acao);

    QString secaoDoModo() const;
    QString codigoDaUF() const;

    TfdAssinadorNFe *m_assinador;
    cv::fiscal::Utilitarios *m_utilitarios;
    TfdEmailSettings *m_email;
    std::unique_ptr<cv::os::IniFile> m_servidores;
    QStringList m_codigosUF;
    QString m_uf;
    QDateTime m_dataHora;
    int m_inteiro = 0;
    QString m_texto;
};

}  // namespace cv::fiscal::nfe
