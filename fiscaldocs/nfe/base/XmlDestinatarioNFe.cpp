/*
 * Joins a sent NF-e, or its cancellation, with the answer received for it, and saves the joined
 * XML. TfdNFeXMLLogs reads the logs and picks documents, protocols and keys from them.
 * TfdNFeXmlDestinatario first finds the sending log through the index file, then handles one key
 * or each key of a receipt, and pairs document and protocol only when their digests agree. The two
 * cancellation builders follow one order: both logs and the template are set, then Gerar compares
 * identifiers, keys and status before filling the template. GerarXmlCancelamento picks the builder
 * from the request's content.
 */
#include "fiscaldocs/nfe/base/XmlDestinatarioNFe.h"

#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "fiscaldocs/cte_mdfe/XmlDestinatario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace cv::fiscal::nfe {

namespace {

// XPath matches an unprefixed name only against elements without a namespace, so the look-ups
// below bind this prefix and ask for names such as //nfe:infProt.
const QString kNsNFeDestinatario = QStringLiteral("xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\"");

// True for "C:\x", "C:/x" and "/x"; a plain name such as "envio.xml" gives false and is left to
// the log folder.
bool comecaComDrive(const QString &texto)
{
    static const QRegularExpression drive(QStringLiteral(R"(^([A-Za-z]:[\\/]|/))"));
    return drive.match(texto).hasMatch();
}

// Refuses a key still carrying its "NFe" prefix. Only a leading capital N is tested; the length
// and the other characters are not checked here.
void recusaChaveComN(const QString &chave)
{
    if (chave.startsWith(QLatin1Char('N')))
        throw EfdNFeChaveInvalida(QStringLiteral(u"A Chave deve ser composta apenas por Números"));
}

// A folder of the component: relative names under the installation, never outside it.
QString pastaDoComponente(const QString &pasta)
{
    // An empty folder stays empty instead of being resolved to a place under the installation.
    return pasta.isEmpty() ? QString() : NormalizaDiretorio(pasta);
}

// Needs at least one digit, so an empty number is refused as well.
bool numeroDoDestinatario(const QString &numero)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(numero).hasMatch();
}

// Looks for the key anywhere in the item's markup, ignoring case, and keeps the order of the list:
// with two matches the earlier one wins. No match gives an empty text, which callers must test.
QString primeiroContendo(const QStringList &itens, const QString &chave)
{
    for (const QString &item : itens)
        if (item.contains(chave, Qt::CaseInsensitive))
            return item;
    return {};
}

}  // namespace

// ---- TfdNFeXMLLogs -------------------------------------------------------------------

QString LerLogNFe(const QString &log, const QString &diretorioLog, bool *ausente)
{
    // A full path must lie inside the installation, as every folder of the component.
    if (comecaComDrive(log))
        NormalizaDiretorio(log);
    // A missing log is reported through the flag and not as an exception here, so each caller
    // decides what absence means; LerLog turns it into one.
    LogLido lido;
    try {
        lido = LerLogDoComponente(log, pastaDoComponente(diretorioLog));
    } catch (const UtilitariosError &e) {
        // Callers of the NF-e units expect this exception family, so the shared reader's error is
        // translated with its text kept.
        throw EfdNFeDirNotFoundException(QString::fromUtf8(e.what()));
    }
    *ausente = lido.ausente;
    // Logs are written in UTF-8 and read back as Unicode: nothing more to decode.
    return lido.texto;
}

// Strict form of LerLogNFe: a missing log raises. A log that exists but is empty still comes back
// as an empty text.
QString TfdNFeXMLLogs::LerLog(const QString &log, const QString &diretorioLog)
{
    bool ausente = false;
    QString texto = LerLogNFe(log, diretorioLog, &ausente);
    if (ausente)
        throw EfdNFeLogNotFoundException(QStringLiteral(u"Arquivo de Log %1 não existe.").arg(log));
    return texto;
}

// Gives the sent document that contains the key. An empty log and a log without documents raise
// different messages, while a key that is merely not found returns an empty text, which GerarXml
// turns into its own error.
QString TfdNFeXMLLogs::NFeDoLogEnvio(const QString &chave, const QString &logEnvio, const QString &diretorioLog)
{
    recusaChaveComN(chave);
    const QString texto = LerLog(logEnvio, diretorioLog);
    if (texto.isEmpty())
        throw EfdNFeCheckParams(QStringLiteral("Arquivo de Log Vazio"));
    // Each document of the batch as written, so its signature still verifies.
    const QStringList documentos = mdfe::ElementosFilhosDaRaiz(texto);
    if (documentos.isEmpty())
        throw EfdNFeCheckParams(QStringLiteral(u"Arquivo Log não contém Chave de NFe ou é inválido."));
    return primeiroContendo(documentos, chave);
}

// Picks, among the infProt elements of the log, the first one that mentions the key; empty when
// none does. The leading N is refused as in recusaChaveComN, but with another exception type,
// which matters to code that catches by type.
QString TfdNFeXMLLogs::ProtocoloDaChave(const QString &chave, const QString &log, const QString &diretorioLog)
{
    if (chave.startsWith(QLatin1Char('N')))
        throw EfdChaveNFeException(QStringLiteral(u"A Chave deve ser composta apenas por Números"));
    return primeiroContendo(ProtocolosDoModelo(LerLog(log, diretorioLog), modeloDaNFe(), QStringLiteral("infProt")), chave);
}

// The key is only checked for its leading N and does not take part in the search: the result is
// the first infProt of the log, whichever key it names. It therefore suits a log that answers for
// a single NF-e. Without an infProt the result is empty.
QString TfdNFeXMLLogs::PrimeiroProtocolo(const QString &chave, const QString &log, const QString &diretorioLog)
{
    recusaChaveComN(chave);
    QString protocolo;
    SelecionaNo(LerLog(log, diretorioLog), QStringLiteral("//nfe:infProt"), false, kNsNFeDestinatario, protocolo);
    return protocolo;
}

// Appends to the list without clearing it, which lets gerarPorStatus gather several statuses with
// successive calls.
void TfdNFeXMLLogs::ChavesPorStatus(const QString &log, int status, const QString &diretorioLog, QStringList *lista)
{
    if (status <= 0)
        throw EfdNFeCheckParams(QStringLiteral("O cStat deve ser informado."));
    if (!lista)
        throw EfdNFeCheckParams(QStringLiteral(u"Lista não foi instanciada."));
    for (const QString &protocolo : ProtocolosDoModelo(LerLog(log, diretorioLog), modeloDaNFe())) {
        bool ok = false;
        const QString cStat = ValorDaTag(QStringLiteral("cStat"), protocolo);
        const int valor = cStat.toInt(&ok);
        // A protocol whose cStat is missing or not a number stops the whole reading; keys found
        // before it are already in the list.
        if (!ok)
            throw EfdNFeCheckParams(QStringLiteral(u"'%1' não é um valor inteiro válido").arg(cStat));
        if (valor == status)
            *lista << ValorDaTag(QStringLiteral("chNFe"), protocolo);
    }
}

// Appends the identifier of each infNFe found in the log, again without clearing what the caller's
// list already holds.
void TfdNFeXMLLogs::ChavesDoLog(const QString &log, QStringList *lista, const QString &diretorioLog)
{
    if (!lista)
        throw EfdNFeCheckParams(QStringLiteral(u"Lista não foi instanciada."));
    for (const QString &inf : ProtocolosDoModelo(LerLog(log, diretorioLog), modeloDaNFe(), QStringLiteral("infNFe")))
        *lista << TfdNFeXmlUtils::IdDaNFe(inf, false);
}

// ---- TfdNFeXmlDestinatario -----------------------------------------------------------

QString TfdNFeXmlDestinatario::pastaXml() const { return pastaDoComponente(DiretorioXmlDestinatario); }

// Any runtime error of the index look-up leaves here as EfdNFeXmlDestinatario. An empty result is
// not an error: Gerar takes it as nothing to do.
QString TfdNFeXmlDestinatario::logDoIndice(const QString &numero) const
{
    try {
        return LogDeEnvioDoIndiceDoLote(pastaXml(), pastaDoComponente(DiretorioLog), numero);
    } catch (const std::runtime_error &e) {
        throw EfdNFeXmlDestinatario(QString::fromUtf8(e.what()));
    }
}

// Writes one file per key whose protocol has one of the given statuses. The keys are all gathered
// before the first file is generated, grouped in the order of the statuses. Numero and
// ArquivoDestino are overwritten on each turn, so after the call they describe the last key.
void TfdNFeXmlDestinatario::gerarPorStatus(std::initializer_list<int> status, const QString &sufixo, const QString &recibo)
{
    QStringList chaves;
    for (const int s : status)
        TfdNFeXMLLogs::ChavesPorStatus(LogConsultaRecibo, s, DiretorioLog, &chaves);
    for (const QString &chave : std::as_const(chaves)) {
        Numero = chave;
        ArquivoDestino = ArquivoNaPasta(pastaXml(), chave + sufixo);
        GerarArquivo();
    }
    // The receipt's index goes only after every file was generated; an exception in the loop
    // leaves it in place, so the receipt can be run again.
    if (!chaves.isEmpty())
        ApagarIndiceDoLote(pastaXml(), recibo);
}

void TfdNFeXmlDestinatario::Gerar(const QString &numero)
{
    // Digits only: the number names files in the XML destinatário folder.
    if ((numero.size() != 15 && numero.size() != 44) || !numeroDoDestinatario(numero))
        throw EfdNFeXmlDestinatario(
            QStringLiteral(u"O Número informado: %1 não se refere nem a um Recibo e nem a uma Chave de NFe").arg(numero));
    // Must come before any generation: GerarXml reads the sent document from m_logEnvio, and the
    // index that leads to it is deleted along the way.
    m_logEnvio = logDoIndice(numero);
    if (m_logEnvio.isEmpty())
        return;
    // Fifteen digits are a receipt, which may cover several notes. For example, with one key at
    // status 100 and another at 302, the first pass writes the first key with "-nfe.xml" and the
    // second pass writes the other with "-den.xml". The second pass no longer needs the index,
    // since m_logEnvio is already set.
    if (numero.size() == 15) {
        gerarPorStatus({100, 150}, QStringLiteral("-nfe.xml"), numero);
        gerarPorStatus({110, 301, 302}, QStringLiteral("-den.xml"), numero);
        return;
    }
    // Forty-four digits are one key. Its status comes from the first protocol of LogRetorno, even
    // when LogConsultaRecibo is set and GerarXml takes the protocol from there.
    Numero = numero;
    const QString protocolo = TfdNFeXMLLogs::PrimeiroProtocolo(numero, LogRetorno, DiretorioLog);
    const QString cStat = ValorDaTag(QStringLiteral("cStat"), protocolo);
    const bool autorizada = cStat == QLatin1String("100") || cStat == QLatin1String("150");
    ArquivoDestino = ArquivoNaPasta(pastaXml(), numero + (autorizada ? QStringLiteral("-nfe.xml") : QStringLiteral("-den.xml")));
    GerarArquivo();
}

QString TfdNFeXmlDestinatario::GerarArquivo()
{
    // GerarXml has to run before ArquivoDestino is read, because it may fill in that path or
    // redirect it to the "Erro-" file.
    const QString texto = GerarXml(Numero).trimmed();
    // An empty text means there is no protocol to join: nothing is written, no event fires and the
    // index stays. With SalvarArquivo off the caller still gets the text.
    if (texto.isEmpty() || !SalvarArquivo)
        return texto;
    if (!ArquivoDestino.isEmpty()) {
        try {
            GravarTextoEmLinhas(ArquivoDestino, texto);
        } catch (const std::runtime_error &e) {
            throw EfdNFeXmlDestinatario(QString::fromUtf8(e.what()));
        }
        // Called after the write succeeded, with the path really used, so a listener also hears of
        // an "Erro-" file.
        if (OnArquivoGerado)
            OnArquivoGerado(ArquivoDestino);
    }
    // Only a number names an index file: nothing outside the folder is ever deleted.
    if (numeroDoDestinatario(Numero))
        ApagarIndiceDoLote(pastaXml(), Numero);
    return texto;
}

// Finds the sent document and its protocol, compares their digests and fills Modelo with both. The
// result can also be empty (status not accepted) or a plain message (digests differ), so callers
// must not assume it is XML.
QString TfdNFeXmlDestinatario::GerarXml(const QString &numero)
{
    // Exactly as sent: any change to the signed document would break its signature.
    const QString nfe = TfdNFeXMLLogs::NFeDoLogEnvio(numero, m_logEnvio, DiretorioLog);
    if (nfe.isEmpty())
        throw EfdNFeXmlDestinatario(QStringLiteral(u"NFe Id: %1 não encontrada no Log : %2 ").arg(numero, m_logEnvio));
    QString protocolo;
    // With a receipt query log the protocol is searched by key and used as found. Otherwise the
    // first protocol of the direct answer is taken and its status decides.
    if (!LogConsultaRecibo.isEmpty()) {
        protocolo = TfdNFeXMLLogs::ProtocoloDaChave(numero, LogConsultaRecibo, DiretorioLog);
        if (protocolo.isEmpty())
            throw EfdNFeXmlDestinatario(QStringLiteral(u"NFe Id: %1 não encontrada no Log : %2 ").arg(numero, LogConsultaRecibo));
    } else {
        const QString primeiro = TfdNFeXMLLogs::PrimeiroProtocolo(numero, LogRetorno, DiretorioLog);
        if (primeiro.isEmpty())
            throw EfdNFeXmlDestinatario(QStringLiteral(u"NFe Id: %1 não encontrada no Log : %2 ").arg(numero, LogRetorno));
        const QString cStat = ValorDaTag(QStringLiteral("cStat"), primeiro);
        static const QStringList aceitos{QStringLiteral("100"), QStringLiteral("110"), QStringLiteral("301"),
                                         QStringLiteral("302"), QStringLiteral("150")};
        // Any other status leaves the protocol empty, so the method ends below with an empty text
        // and no file is written.
        if (aceitos.contains(cStat)) {
            const auto v = [&](const char *tag) { return ValorDaTag(QString::fromLatin1(tag), primeiro); };
            // The protocol is rebuilt from its values, in this fixed order and without the
            // attributes of the original infProt. A tag missing from the answer gives an empty
            // element.
            protocolo = cv::text::format(
                u"<infProt><tpAmb>%s</tpAmb><verAplic>%s</verAplic><chNFe>%s</chNFe><dhRecbto>%s</dhRecbto><nProt>%s</nProt>"
                u"<digVal>%s</digVal><cStat>%s</cStat><xMotivo>%s</xMotivo></infProt>",
                {v("tpAmb"), v("verAplic"), v("chNFe"), v("dhRecbto"), v("nProt"), v("digVal"), v("cStat"), v("xMotivo")});
            // Gerar has normally set the path already; this serves a call that arrives without
            // one, using the same suffix rule.
            if (ArquivoDestino.isEmpty()) {
                const bool autorizada = cStat == QLatin1String("100") || cStat == QLatin1String("150");
                ArquivoDestino = ArquivoNaPasta(pastaXml(),
                                                numero + (autorizada ? QStringLiteral("-nfe.xml") : QStringLiteral("-den.xml")));
            }
        }
    }
    protocolo = protocolo.trimmed();
    // The leading space belongs to the searched text, so cutting the declaration turns <infProt
    // xmlns="..."> into <infProt> with no gap left. Only the first occurrence is removed.
    const QString declaracao = QStringLiteral(" xmlns=\"%1\"").arg(kNamespaceNFe);
    if (const qsizetype at = protocolo.indexOf(declaracao); at >= 0)
        protocolo.remove(at, declaracao.size());
    if (protocolo.isEmpty())
        return {};
    // The digest ties the protocol to this very document: equal values show that the answer was
    // given for the text being joined. A missing digest on both sides counts as a difference.
    if (DigestConfere(nfe, protocolo))
        return cv::text::format(Modelo, {nfe, protocolo});
    // The message takes the place of the XML, and the changed path makes GerarArquivo store it
    // apart from the "-nfe.xml" and "-den.xml" files.
    ArquivoDestino = ArquivoNaPasta(pastaXml(), QStringLiteral("Erro-") + numero);
    return cv::text::format(u"O digVal encontrado no Xml de Envio %s difere do digVal de processamento %s ",
                            {ValorDaTag(QStringLiteral("DigestValue"), nfe), ValorDaTag(QStringLiteral("digVal"), protocolo)});
}

// ---- cancellation files --------------------------------------------------------------

namespace {

const QString kPedidoInvalido = QStringLiteral(u"O conteúdo do Log de pedido de Cancelamento é inválido.");
const QString kRetornoInvalido = QStringLiteral(u"O conteúdo do Log de Retorno de Cancelamento é inválido.");
const QString kNaoHomologado = QStringLiteral(u"Não se trata de cancelamento de NF-e homologado.");
const QString kSemTemplate = QStringLiteral(u"O arquivo de template não foi configurado.");

// The identifier ("ID" put in front unless there) must appear in the element, case ignored.
void confereIdDoCancelamento(const QString &chave, const QString &xml, const QString &elemento)
{
    if (chave.startsWith(QLatin1Char('N')))
        throw EfdNFeNotaCanceladaDestinatario(QStringLiteral(u"A Chave deve ser composta apenas por Números"));
    // The look-up's own result is not needed: an element that was not found leaves this text
    // empty, which is refused below.
    QString no;
    SelecionaNo(xml, QStringLiteral("//nfe:%1").arg(elemento), false, kNsNFeDestinatario, no);
    // For an event, the 52 digits (6 of the type, 44 of the key, 2 of the sequence) become a
    // 54-character identifier such as "ID110111...01". For the older request, the 44-digit key
    // becomes 46 characters.
    const QString id = chave.contains(QLatin1String("ID")) ? chave : QStringLiteral("ID") + chave;
    if (no.isEmpty() || !no.contains(id, Qt::CaseInsensitive))
        throw EfdNFeNotaCanceladaDestinatario(
            QStringLiteral(u"ID informado não confere com a chave do log de pedido de cancelamento."));
}

void confereChavesDoCancelamento(const QString &pedido, const QString &retorno)
{
    // Compares the first chNFe of each log, character by character, so a request is not joined
    // with the answer for another note.
    if (ValorDaTag(QStringLiteral("chNFe"), pedido) != ValorDaTag(QStringLiteral("chNFe"), retorno))
        throw EfdNFeNotaCanceladaDestinatario(QStringLiteral(
            u"A chave do log de pedido de cancelamento não confere com a chave do log de retorno de cancelamento."));
}

}  // namespace

// Prepares a log to be placed inside the template, where an XML declaration would make the
// document malformed. Each of the three spellings is removed once; every CR LF pair goes, while a
// lone line feed stays.
QString LimparLogDeCancelamento(QString texto)
{
    for (const QString &declaracao : {QStringLiteral("<?xml version=\"1.0\"?>"),
                                      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                                      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")})
        if (const qsizetype at = texto.indexOf(declaracao); at >= 0)
            texto.remove(at, declaracao.size());
    return texto.remove(QStringLiteral("\r\n"));
}

// Accepts the text only if it mentions infCanc; a refused text leaves the earlier value untouched.
void TfdNFeXmlCancelamentoDestinatario::SetLogPedido(const QString &texto)
{
    if (!texto.contains(QLatin1String("infCanc")))
        throw EfdNFeNotaCanceladaDestinatario(kPedidoInvalido);
    m_logPedido = texto;
}

void TfdNFeXmlCancelamentoDestinatario::SetLogRetorno(const QString &texto)
{
    if (!texto.contains(QLatin1String("retCancNFe")))
        throw EfdNFeNotaCanceladaDestinatario(kRetornoInvalido);
    m_logRetorno = texto;
}

// Needs key, both logs and template set beforehand. The checks run on the logs as received; only
// then are they cleaned, through the setters, which test them once more.
QString TfdNFeXmlCancelamentoDestinatario::Gerar()
{
    confereIdDoCancelamento(m_chave, m_logPedido, QStringLiteral("infCanc"));
    confereChavesDoCancelamento(m_logPedido, m_logRetorno);
    const QString cStat = ValorDaTag(QStringLiteral("cStat"), m_logRetorno);
    if (cStat != QLatin1String("101") && cStat != QLatin1String("151"))
        throw EfdNFeNotaCanceladaDestinatario(kNaoHomologado);
    SetLogPedido(LimparLogDeCancelamento(m_logPedido));
    SetLogRetorno(LimparLogDeCancelamento(m_logRetorno));
    if (m_modelo.isEmpty())
        throw EfdNFeNotaCanceladaDestinatario(kSemTemplate);
    return cv::text::format(m_modelo, {m_logPedido, m_logRetorno});
}

void TfdNFeEventoXmlCancelamentoDestinatario::SetLogPedido(const QString &texto)
{
    // The event type is compared in lower case, so the case of the tag does not matter, but the
    // tag must have no attributes and no spaces around its value.
    if (!texto.contains(QLatin1String("infEvento")) || !texto.toLower().contains(QLatin1String("<tpevento>110111</tpevento>")))
        throw EfdNFeNotaCanceladaDestinatario(kPedidoInvalido);
    m_logPedido = texto;
}

void TfdNFeEventoXmlCancelamentoDestinatario::SetLogRetorno(const QString &texto)
{
    if (!texto.contains(QLatin1String("retEvento")))
        throw EfdNFeNotaCanceladaDestinatario(kRetornoInvalido);
    m_logRetorno = texto;
}

// Same order of checks as the older form, but only the retEvento element of the answer goes into
// the template, not the envelope around it.
QString TfdNFeEventoXmlCancelamentoDestinatario::Gerar()
{
    confereIdDoCancelamento(m_idEvento, m_logPedido, QStringLiteral("infEvento"));
    confereChavesDoCancelamento(m_logPedido, m_logRetorno);
    QString cStat;
    // The envelope may carry a cStat of its own ahead of the event's, and ValorDaTag would return
    // that first one. With 128 in the envelope and 135 inside retEvento, this path reads 135.
    // Matching by local name works whatever prefix the answer uses.
    SelecionaNo(m_logRetorno, QStringLiteral("(//*[local-name()='retEvento'])[1]//*[local-name()='cStat']"), true, {}, cStat);
    if (cStat != QLatin1String("135") && cStat != QLatin1String("155"))
        throw EfdNFeNotaCanceladaDestinatario(kNaoHomologado);
    SetLogPedido(LimparLogDeCancelamento(m_logPedido));
    QString retEvento;
    SelecionaNo(m_logRetorno, QStringLiteral("//nfe:retEvento"), false, kNsNFeDestinatario, retEvento);
    // Tested here because the path above ignores namespaces while this one needs the NF-e
    // namespace, so the status may be found and the element still not.
    if (retEvento.isEmpty())
        throw EfdEventoRetException(QStringLiteral(u"Não foi possível encontrar a tag RetEvento do XML."));
    SetLogRetorno(LimparLogDeCancelamento(retEvento));
    if (m_modelo.isEmpty())
        throw EfdNFeNotaCanceladaDestinatario(kSemTemplate);
    return cv::text::format(m_modelo, {m_logPedido, m_logRetorno});
}

// The state's own template wins; without one, the template of the same name in the general folder
// serves. When neither exists, the error names the state's path.
QString TemplateDoEstadoNFe(const QString &diretorioTemplates, const QString &uf, const QString &nome)
{
    const QString pasta = pastaDoComponente(diretorioTemplates);
    const QString doEstado = QDir(pasta).filePath(uf + QLatin1Char('/') + nome);
    QString arquivo = doEstado;
    if (!QFileInfo(arquivo).isFile())
        arquivo = QDir(pasta).filePath(nome);
    // A state with a separator or ".." could lead out of the template folder, so it is refused
    // before anything is read.
    if (uf.contains(QLatin1Char('/')) || uf.contains(QLatin1Char('\\')) || uf.contains(QLatin1String(".."))
        || !QFileInfo(arquivo).isFile())
        throw EfdTemplateNotFoundException(QStringLiteral(u"Arquivo de template não encontrado: %1").arg(doEstado));
    return Utilitarios().ReadText(arquivo);
}

// Produces the joined cancellation in texto and, when arquivoSaida is given, also in that file.
// The text is assigned before saving, so it is available even if the write fails.
void GerarXmlCancelamento(const QString &chave, const QString &logPedido, const QString &logRetorno,
                          const QString &diretorioLog, const QString &diretorioTemplates, const QString &uf,
                          const QString & /*diretorioXmlDestinatario*/, const QString &arquivoSaida, QString &texto)
{
    if (logPedido.isEmpty())
        throw EfdNFeNotaCanceladaDestinatario(QStringLiteral(u"O log de pedido de cancelamento não pode ser vazio."));
    if (!Utilitarios().IsXml(logPedido))
        throw EfdNFeNotaCanceladaDestinatario(QStringLiteral(u"O log de pedido de cancelamento deve ser um Xml válido."));
    const QString pedido = TfdNFeXMLLogs::LerLog(logPedido, diretorioLog);
    // As sent: the event's signature must still verify in the file.
    const QString evento = mdfe::PrimeiroElementoComoTexto(pedido, QStringLiteral("evento"));
    // An evento element in the request selects the event form; without one the whole log is
    // treated as the older cancellation request.
    if (!evento.isEmpty()) {
        TfdNFeEventoXmlCancelamentoDestinatario builder;
        builder.SetLogPedido(evento);
        builder.SetLogRetorno(TfdNFeXMLLogs::LerLog(logRetorno, diretorioLog));
        builder.SetModelo(TemplateDoEstadoNFe(diretorioTemplates, uf, QStringLiteral("cancxmlevento_dest.xml")));
        // Event type, key and sequence 01, so a request whose event has another sequence does not
        // pass the identifier check.
        builder.SetIdEvento(QStringLiteral("110111") + chave + QStringLiteral("01"));
        texto = builder.Gerar();
    } else {
        TfdNFeXmlCancelamentoDestinatario builder;
        builder.SetLogPedido(pedido);
        builder.SetLogRetorno(TfdNFeXMLLogs::LerLog(logRetorno, diretorioLog));
        builder.SetModelo(TemplateDoEstadoNFe(diretorioTemplates, uf, QStringLiteral("cancxml_dest.xml")));
        builder.SetChave(chave);
        texto = builder.Gerar();
    }
    if (arquivoSaida.isEmpty())
        return;
    const QString arquivo = NormalizaDiretorio(arquivoSaida);
    // Creates only the last folder of the path; its parent must exist. The result is not examined,
    // since the folder may already be there, and a real failure shows when the file is saved.
    QDir().mkdir(QFileInfo(arquivo).absolutePath());
    try {
        Utilitarios().SaveText(texto, arquivo);
    } catch (const std::runtime_error &e) {
        throw EfdNFeNotaCanceladaDestinatario(QString::fromUtf8(e.what()));
    }
}

}  // namespace cv::fiscal::nfe
