/*
 * Cuts events out of lots and logs, loads templates, and builds the recipient's document from the
 * event sent and the answer received. Elements are found by XPath: in lots by local name, in logs
 * within the NF-e namespace. Gerar ties the parts together, reading both logs through
 * TfdEventosXMLLogs and filling the model, so model and logs must be set before it is called.
 */
#include "fiscaldocs/nfe/events/EventosXmlNFe.h"

#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "fiscaldocs/cte_mdfe/XmlDestinatario.h"
#include "fiscaldocs/nfe/base/XmlDestinatarioNFe.h"

#include <QFileInfo>

namespace cv::fiscal::nfe {

namespace {

// Binds the nfe prefix used in the XPath expressions below; the logs themselves may use the
// namespace as default, without a prefix.
const QString kNsDosEventosNFe = QStringLiteral("xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\"");

// Counting and cutting share this query, so the indexes from 0 to ContaEventos minus 1 always fit
// EventoDoLote on the same text.
QStringList infEventosDoLote(const QString &xml) { return SelecionaNos(xml, QStringLiteral("//*[local-name()='infEvento']")); }

}  // namespace

int TfdEventosXMLUtils::ContaEventos(const QString &xml) { return static_cast<int>(infEventosDoLote(xml).size()); }

QString TfdEventosXMLUtils::EventoDoLote(int indice, const QString &xml) const
{
    const QStringList eventos = infEventosDoLote(xml);
    return indice >= 0 && indice < eventos.size() ? eventos.at(indice) : QString();
}

QString TfdEventosXMLUtils::ValorDaTagEvento(const QString &tag, const QString &xml) { return ValorDaTag(tag, xml); }

QString TfdEventosXMLUtils::ElementoRaiz(const QString &xml)
{
    QString raiz;
    SelecionaNo(xml, QStringLiteral("/*"), false, {}, raiz);
    return raiz;
}

QString TfdEventosXMLUtils::CarregarArquivo(const QString &caminho)
{
    const QString arquivo = NormalizaDiretorio(caminho);
    if (!QFileInfo(arquivo).isFile())
        throw EfdTemplateNotFoundException(QStringLiteral(u"Arquivo de template não encontrado: %1").arg(arquivo));
    // Accents go from the template's own text only; values are filled in later and keep theirs.
    return TrocarAcentos(Utilitarios().ReadText(arquivo));
}

bool TfdEventosXMLUtils::ConfereMascara(const QString &texto, const QString &mascara)
{
    return mdfe::ConfereMascara(texto, mascara);
}

QString TfdEventosXMLLogs::LerLogEvento(const QString &log, const QString &diretorioLog)
{
    bool ausente = false;
    QString texto = LerLogNFe(log, diretorioLog, &ausente);
    if (ausente)
        throw EfdEventoLogNotFoundException(QStringLiteral(u"Arquivo de Log %1 não existe.").arg(log));
    return texto;
}

QString TfdEventosXMLLogs::EventoDoLog(const QString &log, const QString &diretorioLog)
{
    const QString texto = LerLogEvento(log, diretorioLog);
    QString noEspaco;
    // The namespace-aware search decides whether there is an event; the cut by plain name comes
    // after it.
    if (!SelecionaNo(texto, QStringLiteral("//nfe:evento"), false, kNsDosEventosNFe, noEspaco) || noEspaco.isEmpty())
        return {};
    // As written, so the event's signature still verifies in the file.
    const QString escrito = mdfe::PrimeiroElementoComoTexto(texto, QStringLiteral("evento"));
    // The parser's rendering of the node serves only when the text as written cannot be cut out.
    return escrito.isEmpty() ? noEspaco : escrito;
}

void TfdEventosXmlDestinatario::Gerar(QString &texto)
{
    const QString evento = TfdEventosXMLLogs::EventoDoLog(m_logEnvio, m_diretorioLog);
    if (evento.isEmpty())
        throw EfdEventoXmlDestinatario(QStringLiteral(u"Evento Id: %1 não encontrada no Log : %2 ").arg(m_idEvento, m_logEnvio));
    QString retorno;
    // The outcome is not tested: a missing retEvento does not stop the document, whereas a missing
    // evento does.
    SelecionaNo(TfdEventosXMLLogs::LerLogEvento(m_logRetorno, m_diretorioLog), QStringLiteral("//nfe:retEvento"), false,
                kNsDosEventosNFe, retorno);
    // Unicode throughout: the file is written once, in UTF-8.
    texto = cv::text::format(m_modelo, {evento, retorno});
    // texto is already filled at this point, so the caller has the document even without a file or
    // when writing fails.
    if (m_arquivoDestino.isEmpty())
        return;
    const QString arquivo = NormalizaDiretorio(m_arquivoDestino);
    try {
        GravarTextoEmLinhas(arquivo, texto);
    } catch (const std::runtime_error &e) {
        throw EfdEventoXmlDestinatario(QString::fromUtf8(e.what()));
    }
    // Called only after a successful write, with the path as it was set, not the normalised one.
    if (m_onArquivoGerado)
        m_onArquivoGerado(m_arquivoDestino, texto);
}

}  // namespace cv::fiscal::nfe
