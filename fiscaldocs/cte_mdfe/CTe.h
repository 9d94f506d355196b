#pragma once
// The CT-e web-service component the CT-e screens place on their forms: service status,
// access keys, signing and sending batches, receipt queries with the service-taker files,
// number voiding, cancellation and correction letter (through the events object), and the
// DACTE (preview, print, export, data file for the template).
//
// Typical use, in the screens' order:
//     TfdCTe cte;
//     cte.SetVersaoManual(TVersaoManualCTe::vm200);
//     cte.SetPinCode(pin); cte.NomeCertificado().SetText(pfx);
//     cte.AssinarCTe(lote, assinado);                 // the layout dataset's LoteCTe
//     cte.EnviarCTe(numero, assinado, retorno);
//     cte.ConsultarReciboCTe(cte.ExtrairNumeroRecibo(retorno), retorno);
//     cte.ExportarDacte(xmlDoArquivoCte, QString(), "dacte.pdf", 1);
//
// Choices of this system:
// - Creating the component installs the page renderer of the DACTE as every signer's default.
// - AssinarCTe cuts the documents from the compacted batch and puts the signed ones back in
//   that same compacted text, so batches with line breaks sign like compact ones.
// - A signature is found by its element name in any namespace (it always carries the
//   signature namespace), not by a bare "<Signature>" text.
// - The events object also receives the proxy, its user and password, the time-out, the PIN
//   and the e-mail settings: without them an event fails where the batch went through.
// - Values typed by the user (the voiding justification, CNPJ, series) are written
//   XML-escaped into the request, so they cannot change its structure.
// - File names from the installation's data ("MappingCTe.txt", "DACTE\Retrato.rtm") are
//   found whatever the case of their letters, as on the file system they were written for.
// - Keys and receipt numbers name index files: only digits are accepted there.
// - Each DACTE operation starts from fresh print settings: a file name given to an export
//   never turns a later print into a file.
#include "fiscaldocs/cte_mdfe/CustomCTe.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace cv::fiscal {

class TfdCTe;
class TfdCTeDacte;
class TfdCTeEventos;

class TDacteSettings
{
public:
    explicit TDacteSettings(TfdCTe *dono);
    virtual ~TDacteSettings();

    QString ModeloRetrato = QStringLiteral("retrato.rtm");
    QString ModeloPaisagem = QStringLiteral("paisagem.rtm");
    int QtdeCopias = 1;
    QString LogotipoEmitente;
    QString FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
    QString FraseContingencia = QStringLiteral(u"DACTE em Contingência - impresso em decorrência de problemas técnicos");
    QString LineDelimiter;
    QString DiretorioLogErro;

    // The layout version text ("1.04"); the component keeps it current.
    QString Versao() const { return m_versao; }
    void SetVersao(const QString &versao) { m_versao = versao; }

    // The file as given when it is empty or exists; else the one of that name in the
    // version's "Dacte" templates folder; else EfdCTeException "Arquivo de %s não encontrado".
    virtual QString LocalizarArquivo(const QString &descricao, const QString &arquivo);

private:
    TfdCTe *m_dono;
    QString m_versao = QStringLiteral("1.04");
};

class TfdCTe : public TfdCustomCTe
{
public:
    TfdCTe();
    ~TfdCTe() override;

    // ---- published properties ------------------------------------------------------
    int MaxSizeLoteEnvio() const { return m_maxSizeLoteEnvio; }
    void SetMaxSizeLoteEnvio(int kb) { m_maxSizeLoteEnvio = kb; }
    TVersaoManualCTe VersaoManual() const { return m_versaoManual; }
    void SetVersaoManual(TVersaoManualCTe versao);
    bool AnexarDactePDF() const { return m_anexarDactePdf; }
    void SetAnexarDactePDF(bool anexar) { m_anexarDactePdf = anexar; }
    TDacteSettings &DacteSettings() { return *m_dacteSettings; }
    void SetDacteSettings(std::unique_ptr<TDacteSettings> settings);
    QString UF() const { return Local(); }
    void SetUF(const QString &uf) { SetLocal(uf); }
    TModoOperacao ModoOperacao() const { return m_modoOperacao; }
    void SetModoOperacao(TModoOperacao modo);
    TOnGenerateXMLTomadorServico OnGenerateXMLTomadorServico;
    TOnXmlcanDestinatarioEvent OnXmlcanDestinatario;
    TOnXmlEveDestinatarioEvent OnXmlEveDestinatario;

    QString DiretorioXmlTomadorServico() const { return m_diretorioXmlTomadorServico; }
    void SetDiretorioXmlTomadorServico(const QString &pasta);
    // Also the events object's.
    void SetGravarLogs(bool gravar);

    // ---- operations --------------------------------------------------------------------
    void StatusDoServico(QString &Retorno);
    int GerarChaveCTe(const QString &CodigoUF, const QString &DataEmissao, const QString &CNPJ, const QString &Modelo,
                      const QString &Serie, const QString &Numero, const QString &CodigoNumerico,
                      const QString &TipoEmissao, QString &Chave);
    int CodigoUF(const QString &uf);
    void AssinarCTe(QString &Xml, QString &XmlAssinado);
    void EnviarCTe(const QString &NumeroLote, const QString &Xml, QString &Retorno);
    QString ExtrairNumeroRecibo(const QString &RetornoEnvio);
    void ConsultarReciboCTe(const QString &Recibo, QString &Retorno);
    // The situation of one CT-e (consSitCTe): its authorisation and the events registered.
    void ConsultarCTe(const QString &Chave, QString &Retorno);
    void InutilizarCTe(const QString &Ano, const QString &CNPJ, const QString &Modelo, const QString &Serie,
                       const QString &NumeroInicial, const QString &NumeroFinal, const QString &Justificativa,
                       QString &Retorno);
    void CancelarCTe(const QString &Chave, const QString &Protocolo, const QString &Justificativa,
                     const QString &DataHoraEvento, const QString &SequenciaEvento, QString &Retorno);
    void EnviarCartaCorrecao(const QString &Chave, const QString &DataHoraEvento, const QString &XmlCorrecoes,
                             const QString &SequenciaEvento, QString &Retorno);
    void AssinarEpec(const QString &Xml, QString &XmlAssinado);
    void GerarXMLTomadorServico(const QString &Chave, const QString &LogEnvio, const QString &LogConsulta,
                                const QString &Arquivo, QString &Xml);

    void VisualizarDacte(const QString &XmlCTe, const QString &Modelo);
    void ImprimirDacte(const QString &XmlCTe, const QString &Modelo, const QString &Impressora);
    void ExportarDacte(const QString &XmlCTe, const QString &Modelo, const QString &Arquivo, int Formato);
    void EditarModeloDacte(const QString &XmlCTe, const QString &Modelo);

    void AssinarXml(QString &Xml);
    void AssinarXml(QString &Xml, const QString &Elemento);
    QString NamespaceCTe() const;
    QString DiretorioEsquemasVersao();
    TVersaoManualCTe VersaoDoXml(const QString &Xml);
    void CopiarConfiguracaoEventos();
    // Looks the command's schema up in the mapping file even when validation is off.
    void ValidarXmlDoComando(const QString &Xml, const QString &Comando);

    TfdCTeEventos &Eventos();
    // The Name=Value lines the last DACTE operation handed the printer.
    const QStringList &ParametrosDacte() const { return m_parametrosDacte; }

protected:
    void PreencherLocalList() override;

private:
    enum class OperacaoDacte { Visualizar, Imprimir, Exportar, Editar };
    void dacte(OperacaoDacte operacao, const QString &xmlCTe, const QString &modelo, const QString &impressora,
               const QString &arquivo, int formato);
    void ajustarVersaoDoDacte(const QString &xmlCTe);
    QString textoDaVersao() const;
    QString modelo(const QString &nome);
    QString envelope(const QString &xml, const QString &modeloSoap);
    QString enviar(const QString &chaveServidor, const QString &servico, const QString &operacao,
                   const QString &resultado, const QString &envelope);
    void checarCertificado();
    bool temAssinatura(const QString &xml, bool estrito);
    void regrasDoTipoDeEmissao(const QString &documento);
    QString m_modeloAssinaturaLido, m_modeloAssinaturaNormalizado;
    bool assinarLoteNaArvore(const QString &lote, const QStringList &ctes, const QList<qsizetype> &inicios,
                             const QString &modeloAssinatura, QString &assinado);
    QString pastaXmlTomadorServico();
    void gravarIndice(const QString &nome, const QString &logEnvio);

    int m_maxSizeLoteEnvio = 500;
    bool m_anexarDactePdf = true;
    TModoOperacao m_modoOperacao = TModoOperacao::moNormal;
    QString m_diretorioXmlTomadorServico;
    std::unique_ptr<TDacteSettings> m_dacteSettings;
    std::unique_ptr<TfdCTeEventos> m_eventos;
    std::unique_ptr<TfdCTeDacte> m_dacte;
    QStringList m_parametrosDacte;
    TfdCteXmlUtils m_xmlUtils;
};

}  // namespace cv::fiscal
