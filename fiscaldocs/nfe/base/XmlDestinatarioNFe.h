#pragma once
// The NF-e's exchange logs read back, and the files handed to the recipient: the authorised
// or denied NF-e joined with its protocol, and an accepted cancellation joined with the
// authority's answer.
//
// - The NF-e goes into the file exactly as it was sent, cut from the sending log byte for
//   byte, so its signature still verifies for whoever receives it.
// - The index files and the cutting are the fiscal layer's, shared with the CT-e's files.
// - Logs and files stay inside the installation folder; index files name their log by file
//   name only, inside the log folder.
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace cv::fiscal::nfe {

// The refusals that are not of the component's family: they leave no line in any log.
class EfdNFeChaveInvalida : public std::runtime_error
{
public:
    explicit EfdNFeChaveInvalida(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The reading shared by the NF-e and event log readers: a missing full path sets `*ausente`
// and gives an empty text; the caller raises its own class.
QString LerLogNFe(const QString &log, const QString &diretorioLog, bool *ausente);

class TfdNFeXMLLogs
{
public:
    // A full path (missing: EfdNFeLogNotFoundException), a bare name in the log folder, or the
    // log's content itself.
    static QString LerLog(const QString &log, const QString &diretorioLog);
    static QString NFeDoLogEnvio(const QString &chave, const QString &logEnvio, const QString &diretorioLog);
    static QString ProtocoloDaChave(const QString &chave, const QString &log, const QString &diretorioLog);
    static QString PrimeiroProtocolo(const QString &chave, const QString &log, const QString &diretorioLog);
    // Appends the chNFe of every protNFe whose cStat is `status`, in document order.
    static void ChavesPorStatus(const QString &log, int status, const QString &diretorioLog, QStringList *lista);
    static void ChavesDoLog(const QString &log, QStringList *lista, const QString &diretorioLog);
};

class TfdNFeXmlDestinatario
{
public:
    QString LogConsultaRecibo;
    QString ArquivoDestino;
    QString LogRetorno;
    QString DiretorioXmlDestinatario;
    QString DiretorioLog;
    QString Numero;
    QString Modelo;   // two "%s": the NF-e, then the protocol
    bool SalvarArquivo = true;
    std::function<void(const QString &)> OnArquivoGerado;

    void SetLogConsultaRecibo(const QString &v) { LogConsultaRecibo = v; }
    void SetArquivoDestino(const QString &v) { ArquivoDestino = v; }
    void SetLogRetorno(const QString &v) { LogRetorno = v; }
    void SetDiretorioXmlDestinatario(const QString &v) { DiretorioXmlDestinatario = v; }
    void SetDiretorioLog(const QString &v) { DiretorioLog = v; }
    void SetNumero(const QString &v) { Numero = v; }
    void SetModelo(const QString &v) { Modelo = v; }
    void SetSalvarArquivo(bool v) { SalvarArquivo = v; }
    void SetOnArquivoGerado(std::function<void(const QString &)> f) { OnArquivoGerado = std::move(f); }

    // A receipt (15 digits) or an access key (44 digits).
    void Gerar(const QString &numero);
    QString GerarXml(const QString &numero);
    QString GerarArquivo();
    // The sending log found through the index file; set by Gerar.
    QString LogEnvio() const { return m_logEnvio; }
    void SetLogEnvio(const QString &v) { m_logEnvio = v; }

private:
    QString logDoIndice(const QString &numero) const;
    QString pastaXml() const;   // DiretorioXmlDestinatario inside the installation
    void gerarPorStatus(std::initializer_list<int> status, const QString &sufixo, const QString &recibo);
    QString m_logEnvio;
};

// ---- cancellation files --------------------------------------------------------------

class TfdNFeXmlCancelamentoDestinatario
{
public:
    void SetChave(const QString &v) { m_chave = v; }
    void SetModelo(const QString &v) { m_modelo = v; }
    void SetLogPedido(const QString &texto);
    void SetLogRetorno(const QString &texto);
    QString Chave() const { return m_chave; }
    QString LogPedido() const { return m_logPedido; }
    QString LogRetorno() const { return m_logRetorno; }
    QString Gerar();

private:
    QString m_chave, m_logPedido, m_logRetorno, m_modelo;
};

class TfdNFeEventoXmlCancelamentoDestinatario
{
public:
    void SetIdEvento(const QString &v) { m_idEvento = v; }   // "110111" + key + "01"
    void SetModelo(const QString &v) { m_modelo = v; }
    void SetLogPedido(const QString &texto);                 // the evento markup
    void SetLogRetorno(const QString &texto);
    QString LogPedido() const { return m_logPedido; }
    QString LogRetorno() const { return m_logRetorno; }
    QString Gerar();

private:
    QString m_idEvento, m_logPedido, m_logRetorno, m_modelo;
};

// The template of the state's folder under `diretorioTemplates`, else the version's common
// one; EfdTemplateNotFoundException with the state's path when neither exists.
QString TemplateDoEstadoNFe(const QString &diretorioTemplates, const QString &uf, const QString &nome);

// Joins the request (infCanc, or a cancellation evento) with its answer through the
// template of the state and, when `arquivoSaida` is named, writes it there.
void GerarXmlCancelamento(const QString &chave, const QString &logPedido, const QString &logRetorno,
                          const QString &diretorioLog, const QString &diretorioTemplates, const QString &uf,
                          const QString &diretorioXmlDestinatario, const QString &arquivoSaida, QString &texto);

// Every declaration form the component's logs carry, then every CR LF pair, removed.
QString LimparLogDeCancelamento(QString texto);

}  // namespace cv::fiscal::nfe
