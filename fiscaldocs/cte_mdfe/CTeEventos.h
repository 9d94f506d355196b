#pragma once
// The CT-e events: cancellation (110111), correction letter (110110) and the prior-issue
// contingency event EPEC (110113), built from the templates, signed, validated, sent to the
// "CTeRecepcaoEvento" service and logged, and the event's recipient files.
//
// - DataHoraEvento reads a text that is not already "yyyy-mm-ddThh:nn:ss" as
//   "dd/mm/yyyy hh:nn:ss", the form the CT-e screens send, whatever the workstation's locale:
//   the same text must not mean another day on another workstation.
// - A signer failure while sending becomes EfdCTeException with the signer's message, so
//   callers catch one family.
#include "fiscaldocs/cte_mdfe/CustomCTe.h"

#include <QString>

namespace cv::fiscal {

class TfdEventosXMLUtils
{
public:
    TfdEventosXMLUtils() = delete;

    static QString CorpoSoapEvento(const QString &xml);
    static bool FormatoDataHoraEvento(const QString &texto);
    // EfdCTeException for a text that is no date and time.
    static QString DataHoraEvento(const QString &texto);
    static QString CodigoOrgao(const QString &uf);
    static bool ConfereMascara(const QString &texto, const QString &mascara);
    static bool ContemSoDigitos(const QString &texto);
};

class TfdEventos : public TfdCustomCTe
{
public:
    QString UF() const { return m_uf; }
    void SetUF(const QString &uf) { m_uf = uf; }
    QString DiretorioXmlTomadorServico() const { return m_diretorioXmlTomadorServico; }
    void SetDiretorioXmlTomadorServico(const QString &pasta) { m_diretorioXmlTomadorServico = pasta; }
    TVersaoManualCTe VersaoManualCTe() const { return m_versaoManual; }
    void SetVersaoManualCTe(TVersaoManualCTe versao) { m_versaoManual = versao; }

    QString LimparXmlEvento(const QString &xml);
    QString CompactarAssinatura(const QString &xml);
    QString NamespaceEventos() const;
    void IdDoEvento(const QString &chave, const QString &tipoEvento, const QString &sequencia, QString &id) const;

protected:
    void PreencherLocalList() override;
    QString textoDaVersao() const { return TfdCTEUtils::VersaoManualParaTexto(m_versaoManual); }

private:
    QString m_uf;
    QString m_diretorioXmlTomadorServico;
};

class TfdCTeEventos : public TfdEventos
{
public:
    TOnXmlEveDestinatarioEvent OnXmlEveDestinatario;

    void EnviarCancelamento(const QString &chave, const QString &protocolo, const QString &justificativa,
                            const QString &dataHoraEvento, const QString &sequenciaEvento, QString &logPedido,
                            QString &logRetorno, QString &retorno);
    void EnviarCartaCorrecaoEvento(const QString &chave, const QString &dataHoraEvento, const QString &sequenciaEvento,
                                   const QString &xmlCorrecoes, const QString &naoUsado1, const QString &naoUsado2,
                                   QString &retorno);
    void GerarXMLEvento(const QString &xmlDocumento, const QString &detalhe, const QString &chave,
                        const QString &tipoEvento, const QString &dataHoraEvento, const QString &sequenciaEvento,
                        QString &xml);
    void AssinarEvento(const QString &xml, const QString &templateAssinatura, QString &xmlAssinado);
    void AssinarEpecEvento(const QString &xml, QString &xmlAssinado);
    // Tipo: 0 EPEC, 1 correction letter, 2 multimodal.
    void GerarXMLEventoDestinatario(const QString &chave, const QString &xmlEvento, const QString &retorno, int tipo,
                                    const QString &arquivo, QString &xml);
    QString CarregarTemplateEvento(const QString &nome);
    QString EnvelopeEvento(const QString &xml);
    QString UrlRecepcaoEvento();

private:
    QString enviar(const QString &assinado);
    void verificarAssinaturaEvento(const QString &assinado);
};

}  // namespace cv::fiscal
