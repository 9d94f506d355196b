#pragma once
// The files handed to the service taker and the recipient, built from the send and answer
// logs: the authorised CT-e joined with its protocol, and a cancellation joined with its
// answer.
//
// - The CT-e goes into the file as it was signed (the element cut from the send log), so its
//   signature verifies for whoever receives it.
// - File names come from numbers that must be digits only: a receipt or key never names a
//   path outside DiretorioXml, and an index file names its log by file name only, inside
//   DiretorioLog.
#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"

#include <QString>
#include <QStringList>

namespace cv::fiscal {

// ---- what every kind of document's recipient files share -----------------------------

// A log passed as a full path, as a bare file name in `pasta`, or as its content. A full path
// that names no file leaves `texto` empty and sets `ausente`; a relative `pasta` that leaves
// the installation raises UtilitariosError.
struct LogLido {
    QString texto;
    bool ausente = false;
};
LogLido LerLogDoComponente(const QString &log, const QString &pasta);
// The sending log named by the index file `numero` in `pastaXml` ("env-lot=" + the log's
// file name, kept inside `pastaLog`); empty without index file. std::runtime_error when the
// index cannot be read.
QString LogDeEnvioDoIndiceDoLote(const QString &pastaXml, const QString &pastaLog, const QString &numero);
void ApagarIndiceDoLote(const QString &pastaXml, const QString &numero);
QString ArquivoNaPasta(const QString &pasta, const QString &nome);
// The markup of every protocol element of the model, in document order; none for a text
// that is not XML.
QStringList ProtocolosDoModelo(const QString &xml, const ModeloDaProva &modelo, const QString &elemento = {});
// The keys of the protocols whose cStat is `status`, in document order.
QStringList ChavesDoModeloPorStatus(const QString &xml, int status, const ModeloDaProva &modelo);
// A text written as lines ended by CR LF, in UTF-8; std::runtime_error on failure.
void GravarTextoEmLinhas(const QString &arquivo, const QString &texto);


class TfdCTeXMLLogs
{
public:
    QString LerLog(const QString &arquivo);
    QString CarregarLog(const QString &arquivo, const QString &diretorio);
    QString ExtrairDocumento(const QString &chave, const QString &log);
    QString ExtrairProtocolo(const QString &chave, const QString &log);
    QString ExtrairProtocoloDaChave(const QString &chave, const QString &log);
    void ListarInfCte(const QString &log, TfdStringStream &saida);
    void ListarChavesPorStatus(const QString &log, int status, QStringList &lista);

private:
    QString textoDoLog(const QString &log);
    Utilitarios m_utilitarios;
};

class TfdCTeXmlTomadorServico
{
public:
    void SetNumero(const QString &numero) { m_numero = numero; }
    void SetDiretorioXml(const QString &pasta) { m_diretorioXml = pasta; }
    void SetDiretorioLog(const QString &pasta) { m_diretorioLog = pasta; }
    void SetLogConsultaRecibo(const QString &arquivo) { m_logConsultaRecibo = arquivo; }
    void SetLogConsultaSituacao(const QString &arquivo) { m_logConsultaSituacao = arquivo; }
    void SetLogEnvio(const QString &arquivo) { m_logEnvio = arquivo; }
    void SetArquivoXml(const QString &arquivo) { m_arquivoXml = arquivo; }
    void SetTemplate(const QString &modelo) { m_template = modelo; }
    TOnGenerateXMLTomadorServico OnGenerateXMLTomadorServico;

    void Gerar(const QString &numero);
    QString LogDeEnvioDoIndice(const QString &numero);
    void ApagarIndice(const QString &numero);
    QString DocumentoEnviado(const QString &chave);
    QString ProtocoloDoDocumento(const QString &chave);
    QString MontarXml(const QString &chave);
    void SalvarXml(const QString &xml);
    void GerarDocumento();

private:
    QString naPasta(const QString &pasta, const QString &nome) const;
    QString m_numero, m_diretorioXml, m_diretorioLog, m_logConsultaRecibo, m_logConsultaSituacao, m_logEnvio,
        m_arquivoXml, m_template;
    TfdCTeXMLLogs m_logs;
    TfdCteXmlUtils m_xmlUtils;
    Utilitarios m_utilitarios;
};

class TfdCTeXmlCancelamentoDestinatario
{
public:
    void SetChave(const QString &chave) { m_chave = chave; }
    void SetLogPedido(const QString &texto);
    void SetLogRetorno(const QString &texto);
    void SetTemplate(const QString &modelo) { m_template = modelo; }

    QString IdDoPedido(const QString &id, const QString &xml);
    QString Gerar();

private:
    QString m_chave, m_logPedido, m_logRetorno, m_template;
    Utilitarios m_utilitarios;
};

}  // namespace cv::fiscal
