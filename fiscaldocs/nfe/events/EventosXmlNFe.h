#pragma once
// What the NF-e events component does with event XML: counting and cutting events, templates,
// masks, the event logs read back, and the event's file for the recipient (the event as sent
// joined with the authority's answer). The CT-e events keep routines of the same names in
// their own namespace.
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"

#include <QString>

#include <functional>

namespace cv::fiscal::nfe {

class TfdEventosXMLUtils
{
public:
    virtual ~TfdEventosXMLUtils() = default;
    // infEvento elements by local name, any namespace; 0 for a text that is not XML.
    static int ContaEventos(const QString &xml);
    // From index 0; empty beyond the last.
    virtual QString EventoDoLote(int indice, const QString &xml) const;
    static QString ValorDaTagEvento(const QString &tag, const QString &xml);
    // The document element's markup, without the declaration and the formatting outside it.
    static QString ElementoRaiz(const QString &xml);
    // Accents removed; EfdTemplateNotFoundException with the expanded path.
    static QString CarregarArquivo(const QString &caminho);
    static bool ConfereMascara(const QString &texto, const QString &mascara);
};

class TfdEventosXMLLogs
{
public:
    // As the NF-e log reader, with EfdEventoLogNotFoundException for a missing full path.
    static QString LerLogEvento(const QString &log, const QString &diretorioLog);
    // The first evento of the log (NF-e namespace) as written; empty when none.
    static QString EventoDoLog(const QString &log, const QString &diretorioLog);
};

class TfdEventosXmlDestinatario
{
public:
    void SetModelo(const QString &v) { m_modelo = v; }
    QString Modelo() const { return m_modelo; }
    void SetIdEvento(const QString &v) { m_idEvento = v; }
    QString IdEvento() const { return m_idEvento; }
    void SetDiretorioLog(const QString &v) { m_diretorioLog = v; }
    QString DiretorioLog() const { return m_diretorioLog; }
    void SetDiretorioXmlDestinatario(const QString &v) { m_diretorioXmlDestinatario = v; }
    QString DiretorioXmlDestinatario() const { return m_diretorioXmlDestinatario; }
    void SetLogRetorno(const QString &v) { m_logRetorno = v; }
    QString LogRetorno() const { return m_logRetorno; }
    void SetLogEnvio(const QString &v) { m_logEnvio = v; }
    QString LogEnvio() const { return m_logEnvio; }
    void SetArquivoDestino(const QString &v) { m_arquivoDestino = v; }
    QString ArquivoDestino() const { return m_arquivoDestino; }
    // Path and text of the file written.
    void SetOnArquivoGerado(std::function<void(const QString &, const QString &)> f) { m_onArquivoGerado = std::move(f); }

    void Gerar(QString &texto);

private:
    QString m_logRetorno, m_logEnvio, m_arquivoDestino, m_diretorioXmlDestinatario, m_diretorioLog, m_idEvento, m_modelo;
    std::function<void(const QString &, const QString &)> m_onArquivoGerado;
};

}  // namespace cv::fiscal::nfe
