/*
 * Builds the final CT-e files by joining pieces cut from logs: a sent document with its protocol,
 * or a cancellation request with its reply. The free functions read a log, follow a batch index to
 * the sending log and pick protocols by document model, and TfdCTeXMLLogs extracts single
 * elements. In TfdCTeXmlTomadorServico, Gerar goes from index to sending log, then document and
 * protocol, compares their digests, fills the template, saves the file and deletes the index. The
 * steps share m_numero, m_arquivoXml and m_logEnvio, which must be set in that order. The
 * cancellation class needs its key, both logs and the template before Gerar.
 */
#include "fiscaldocs/cte_mdfe/XmlDestinatario.h"

#include "platform/text/NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace cv::fiscal {

namespace {

const QString kCteNs = QStringLiteral("http://www.portalfiscal.inf.br/cte");
// Binds the prefix "tec" used in the XPath expressions; the log itself may use another prefix or a
// default namespace.
const QString kTec = QStringLiteral("xmlns:tec=\"http://www.portalfiscal.inf.br/cte\"");

// Outside Windows, Qt treats a backslash as an ordinary character, so paths are converted before
// QDir or QFileInfo sees them.
QString semBarraInvertida(const QString &caminho) { return QString(caminho).replace(QLatin1Char('\\'), QLatin1Char('/')); }

// A log that is not XML holds no node: the callers then report what they miss.
QString umNo(Utilitarios &u, const QString &xml, const QString &xpath, const QString &ns)
{
    QString r;
    try {
        u.SelectNode(xml, xpath, ns, 0, r);
    } catch (const UtilitariosError &) {
        r.clear();
    }
    return r;
}

QStringList nos(Utilitarios &u, const QString &xml, const QString &xpath, const QString &ns)
{
    QStringList r;
    try {
        u.SelectNodes(xml, xpath, r, ns, 0);
    } catch (const UtilitariosError &) {
        // Drops nodes collected before the failure, so a caller gets the complete list or none.
        r.clear();
    }
    return r;
}

}  // namespace

// ---- shared by every kind of document ------------------------------------------------

QString ArquivoNaPasta(const QString &pasta, const QString &nome)
{
    if (pasta.isEmpty())
        return nome;
    return QDir(semBarraInvertida(pasta)).filePath(nome);
}

// The log argument may be an absolute path, a file name to look for in pasta, or the log's content
// itself; they are tried in that order.
LogLido LerLogDoComponente(const QString &log, const QString &pasta)
{
    Utilitarios u;
    const QString caminho = semBarraInvertida(log);
    // Outside Windows "C:/logs/a.xml" is not absolute to Qt; without this test it would be looked
    // up by its last name in pasta or returned as content.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:/"));
    if (QDir::isAbsolutePath(caminho) || drive.match(caminho).hasMatch()) {
        // Only a full path can be reported as absent, because any other string may be content.
        if (!QFileInfo(caminho).isFile())
            return {{}, true};
        return {u.ReadText(caminho), false};
    }
    const QString nome = QFileInfo(caminho).fileName();
    // A "<" marks XML content. Only the last path component is looked up, so "sub\a.xml" is
    // searched as "a.xml" directly in pasta.
    if (!nome.isEmpty() && !pasta.isEmpty() && !log.contains(QLatin1Char('<'))) {
        const QString dir = QDir::isAbsolutePath(semBarraInvertida(pasta)) ? semBarraInvertida(pasta) : u.NormalizePath(pasta);
        const QString candidato = QDir(dir).filePath(nome);
        if (QFileInfo(candidato).isFile())
            return {u.ReadText(candidato), false};
    }
    // Whatever matched no file is returned unchanged as the log's text.
    return {log, false};
}

// The index is a file in pastaXml named by the number, whose env-lot entry names the sending log.
// With no index the result is empty, which callers take as nothing to do. An entry
// "C:\x\1-env.xml" with pastaLog "L" gives "L/1-env.xml".
QString LogDeEnvioDoIndiceDoLote(const QString &pastaXml, const QString &pastaLog, const QString &numero)
{
    const QString indice = ArquivoNaPasta(pastaXml, numero);
    if (!QFileInfo(indice).isFile())
        return {};
    TfdStringList linhas;
    linhas.LoadFromFile(indice);
    // The log's file name only: an index never points outside the log folder.
    const QString log = QFileInfo(semBarraInvertida(Utilitarios().NameValue(linhas.Text(), QStringLiteral("env-lot")))).fileName();
    return ArquivoNaPasta(pastaLog, log);
}

// A missing index is not an error, so the call can be repeated, or made for a key that never had
// one.
void ApagarIndiceDoLote(const QString &pastaXml, const QString &numero)
{
    const QString indice = ArquivoNaPasta(pastaXml, numero);
    if (QFileInfo(indice).isFile())
        QFile::remove(indice);
}

// The prefix p is bound to the model's namespace, so elements match whatever prefix the text uses.
// An empty elemento selects the model's protocol element.
QStringList ProtocolosDoModelo(const QString &xml, const ModeloDaProva &modelo, const QString &elemento)
{
    Utilitarios u;
    return nos(u, xml, QStringLiteral(".//p:%1").arg(elemento.isEmpty() ? modelo.protocolo : elemento),
               QStringLiteral("xmlns:p=\"%1\"").arg(modelo.espaco));
}

QStringList ChavesDoModeloPorStatus(const QString &xml, int status, const ModeloDaProva &modelo)
{
    QStringList chaves;
    for (const QString &no : ProtocolosDoModelo(xml, modelo)) {
        bool ok = false;
        // toInt gives 0 for missing or non-numeric text; checking ok keeps such a protocol from
        // matching a status of 0.
        if (ValorDaTag(QStringLiteral("cStat"), no).toInt(&ok) == status && ok)
            chaves << ValorDaTag(modelo.chave, no);
    }
    return chaves;
}

void GravarTextoEmLinhas(const QString &arquivo, const QString &texto)
{
    TfdStringList linhas;
    linhas.SetText(texto);
    linhas.SaveToFile(arquivo);
}

// ---- TfdCTeXMLLogs -------------------------------------------------------------------

QString TfdCTeXMLLogs::LerLog(const QString &arquivo)
{
    if (!QFileInfo(semBarraInvertida(arquivo)).isFile())
        throw EfdCTeCheckParams(QStringLiteral(u"Arquivo de Log:  %1 não encontrado.").arg(arquivo));
    return m_utilitarios.ReadText(semBarraInvertida(arquivo));
}

QString TfdCTeXMLLogs::textoDoLog(const QString &log)
{
    const QString caminho = semBarraInvertida(log);
    // The "<" test comes first so that XML content is never probed as a file path.
    if (!log.contains(QLatin1Char('<')) && QFileInfo(caminho).isFile())
        return LerLog(caminho);
    return log;
}

// A read failure and an absent file both reach the caller as EfdCTeLoadLogCancelamento.
QString TfdCTeXMLLogs::CarregarLog(const QString &arquivo, const QString &diretorio)
{
    LogLido lido;
    try {
        lido = LerLogDoComponente(arquivo, diretorio);
    } catch (const UtilitariosError &e) {
        throw EfdCTeLoadLogCancelamento(QString::fromUtf8(e.what()));
    }
    if (lido.ausente)
        throw EfdCTeLoadLogCancelamento(QStringLiteral(u"Arquivo de Log %1 não existe.").arg(arquivo));
    return lido.texto;
}

QString TfdCTeXMLLogs::ExtrairDocumento(const QString &chave, const QString &log)
{
    const QString texto = textoDoLog(log);
    if (!TfdCTEUtils::ApenasNumeros(chave))
        throw EfdCTeCheckParams(QStringLiteral(u"A Chave deve ser composta apenas por Números"));
    // The element is taken from the log as written: its signature must still verify. Accents
    // are replaced only to compare, as the key is looked for in the replaced text.
    cv::xml::Document documento;
    try {
        documento = cv::xml::Document::parse(texto);
    } catch (const cv::xml::XmlError &) {
        throw EfdCTeCheckParams(QStringLiteral("Arquivo de Log Vazio"));
    }
    if (documento.isNull() || documento.root().isNull())
        throw EfdCTeCheckParams(QStringLiteral("Arquivo de Log Vazio"));
    // Only direct children of the log's root are candidates, and a match is returned whole.
    const QList<cv::xml::Node> filhos = documento.select(QStringLiteral("/*/*"));
    if (filhos.isEmpty())
        throw EfdCTeCheckParams(QStringLiteral(u"Arquivo Log não contem Chave de CTe ou é inválido."));
    for (const cv::xml::Node &filho : filhos) {
        const QString markup = filho.markup();
        // The key may appear anywhere in the child's markup, and the first child containing it
        // wins.
        if (TrocarAcentos(markup).contains(chave))
            return markup;
    }
    // Empty means the key was not found; DocumentoEnviado turns that into an exception.
    return {};
}

QString TfdCTeXMLLogs::ExtrairProtocolo(const QString &chave, const QString &log)
{
    if (!TfdCTEUtils::ApenasNumeros(chave))
        throw EfdCTeCheckParams(QStringLiteral(u"A Chave deve ser composta apenas por Números"));
    return umNo(m_utilitarios, textoDoLog(log), QStringLiteral(".//tec:protCTe"), kTec);
}

QString TfdCTeXMLLogs::ExtrairProtocoloDaChave(const QString &chave, const QString &log)
{
    if (!TfdCTEUtils::ApenasNumeros(chave))
        throw EfdChaveCTeException(QStringLiteral(u"A Chave deve ser composta apenas por Números"));
    // Matches the key's text exactly, then climbs two levels from chCTe, through its parent, to
    // the protCTe element. The digits check above also keeps quotes out of the expression.
    QString protocolo = umNo(m_utilitarios, textoDoLog(log),
                             QStringLiteral("//*[local-name()='protCTe']//*[local-name()='chCTe'][text()='%1']/../..").arg(chave), {});
    // The declaration is removed together with its leading space, so the tag's other attributes
    // stay correctly spaced. Only the first occurrence goes.
    const QString declaracao = QStringLiteral(" xmlns=\"%1\"").arg(kCteNs);
    if (const qsizetype at = protocolo.indexOf(declaracao); at >= 0)
        protocolo.remove(at, declaracao.size());
    return protocolo;
}

// Goes through LerLog, so log must name an existing file; content passed directly raises the
// exception.
void TfdCTeXMLLogs::ListarInfCte(const QString &log, TfdStringStream &saida)
{
    for (const QString &no : nos(m_utilitarios, LerLog(log), QStringLiteral(".//tec:infCte"), kTec))
        saida.EscreverLinha(no);
}

void TfdCTeXMLLogs::ListarChavesPorStatus(const QString &log, int status, QStringList &lista)
{
    lista << ChavesDoModeloPorStatus(LerLog(log), status, modeloDoCTe());
}

// ---- TfdCTeXmlTomadorServico ---------------------------------------------------------

QString TfdCTeXmlTomadorServico::naPasta(const QString &pasta, const QString &nome) const
{
    return ArquivoNaPasta(pasta, nome);
}

// 44 digits are taken as a CT-e key and produce one document. 15 digits are a receipt and produce
// one document for each key with status 100 in the receipt log.
void TfdCTeXmlTomadorServico::Gerar(const QString &numero)
{
    // Digits only: the number names files in DiretorioXml.
    if ((numero.size() != 15 && numero.size() != 44) || !TfdCTEUtils::ApenasNumeros(numero))
        throw EfdCTeXmlTomadorServico(
            QStringLiteral(u"O Número informado: %1 não se refere nem a um Recibo e nem a uma Chave de CTe").arg(numero));
    m_logEnvio = LogDeEnvioDoIndice(numero);
    // No index means nothing is pending. GerarDocumento deletes a key's index after saving, so
    // repeating the call for that key ends here.
    if (m_logEnvio.isEmpty())
        return;
    if (numero.size() == 44) {
        m_numero = numero;
        m_arquivoXml = naPasta(m_diretorioXml, numero + QStringLiteral("-cte.xml"));
        GerarDocumento();
        return;
    }
    QStringList chaves;
    // m_logConsultaRecibo must name an existing file at this point, since the listing reads it
    // with LerLog.
    m_logs.ListarChavesPorStatus(m_logConsultaRecibo, 100, chaves);
    for (const QString &chave : std::as_const(chaves)) {
        // Both members are set again on each round: the steps below read them, and MontarXml may
        // have redirected m_arquivoXml for the previous key.
        m_numero = chave;
        m_arquivoXml = naPasta(m_diretorioXml, chave + QStringLiteral("-cte.xml"));
        GerarDocumento();
    }
    // Reached only when every document was generated. An exception in the loop, or a receipt with
    // no key at status 100, leaves the index in place for another run.
    if (!chaves.isEmpty())
        ApagarIndice(numero);
}

QString TfdCTeXmlTomadorServico::LogDeEnvioDoIndice(const QString &numero)
{
    try {
        return LogDeEnvioDoIndiceDoLote(m_diretorioXml, m_diretorioLog, numero);
    } catch (const std::runtime_error &e) {
        throw EfdCTeXmlTomadorServico(QString::fromUtf8(e.what()));
    }
}

void TfdCTeXmlTomadorServico::ApagarIndice(const QString &numero) { ApagarIndiceDoLote(m_diretorioXml, numero); }

QString TfdCTeXmlTomadorServico::DocumentoEnviado(const QString &chave)
{
    const QString documento = m_logs.ExtrairDocumento(chave, m_logEnvio);
    if (documento.isEmpty())
        throw EfdCTeXmlTomadorServico(QStringLiteral(u"CTe Id: %1 não encontrada no Log : %2 ").arg(chave, m_logEnvio));
    return documento;
}

// The receipt log takes precedence and its protocol is used as extracted. Otherwise the protocol
// is rebuilt, tag by tag, from the status query log.
QString TfdCTeXmlTomadorServico::ProtocoloDoDocumento(const QString &chave)
{
    if (!m_logConsultaRecibo.isEmpty()) {
        const QString p = m_logs.ExtrairProtocoloDaChave(chave, m_logConsultaRecibo);
        if (p.isEmpty())
            throw EfdCTeXmlTomadorServico(QStringLiteral(u"CTe Id: %1 não encontrada no Log : %2 ").arg(chave, m_logConsultaRecibo));
        return p;
    }
    const QString p = m_logs.ExtrairProtocolo(chave, m_logConsultaSituacao);
    if (p.isEmpty())
        throw EfdCTeXmlTomadorServico(QStringLiteral(u"CTe Id: %1 não encontrada no Log : %2 ").arg(chave, m_logConsultaSituacao));
    // A status other than 100 gives an empty protocol without raising, and MontarXml then compares
    // digests against that empty text.
    if (ValorDaTag(QStringLiteral("cStat"), p) != QLatin1String("100"))
        return {};
    const auto v = [&](const char *tag) { return ValorDaTag(QString::fromLatin1(tag), p); };
    // Each step puts the text so far in front of one new tag, so the order of these lines is the
    // order of the elements in infProt.
    QString t = cv::text::format(u"<tpAmb>%s</tpAmb>", {v("tpAmb")});
    t = cv::text::format(u"%s<verAplic>%s</verAplic>", {t, v("verAplic")});
    t = cv::text::format(u"%s<chCTe>%s</chCTe>", {t, v("chCTe")});
    t = cv::text::format(u"%s<dhRecbto>%s</dhRecbto>", {t, v("dhRecbto")});
    t = cv::text::format(u"%s<nProt>%s</nProt>", {t, v("nProt")});
    t = cv::text::format(u"%s<digVal>%s</digVal>", {t, v("digVal")});
    t = cv::text::format(u"%s<cStat>%s</cStat>", {t, v("cStat")});
    t = cv::text::format(u"%s<xMotivo>%s</xMotivo>", {t, v("xMotivo")});
    // The Id is composed from the protocol number, not copied: nProt 123 gives "ID123".
    t = cv::text::format(u"<infProt Id=\"ID%s\">%s</infProt>", {v("nProt"), t});
    QString versao = QStringLiteral("2.00");
    const QString marca = QStringLiteral("<protCTe versao=");
    // The length test covers the opening quote and four characters. In `<protCTe versao="3.00">`
    // the +1 skips the quote and mid() takes "3.00". When versao does not directly follow the
    // element name, "2.00" stays.
    if (const qsizetype at = p.indexOf(marca); at >= 0 && p.size() >= at + marca.size() + 5)
        versao = p.mid(at + marca.size() + 1, 4);
    return cv::text::format(u"<protCTe versao=\"%s\">%s</protCTe>", {versao, t});
}

// Returns the filled template when the digests agree and otherwise an error text; SalvarXml writes
// either one.
QString TfdCTeXmlTomadorServico::MontarXml(const QString &chave)
{
    const QString d = m_xmlUtils.ExtrairCorpoSoap(DocumentoEnviado(chave));
    const QString p = ProtocoloDoDocumento(chave);
    if (TfdCTEUtils::DigestConfere(d, p))
        return cv::text::format(m_template, {d, p});
    QString pasta = m_diretorioXml;
    // A relative folder is resolved only on this path, before the error file's name is built.
    if (!pasta.isEmpty() && !QDir::isAbsolutePath(semBarraInvertida(pasta))) {
        try {
            pasta = m_utilitarios.NormalizePath(pasta);
        } catch (const UtilitariosError &e) {
            throw EfdCTeXmlTomadorServico(QString::fromUtf8(e.what()));
        }
    }
    // Redirects the save to "Erro-" plus the key, with no extension, so the error text never lands
    // in the "-cte.xml" file.
    m_arquivoXml = naPasta(pasta, QStringLiteral("Erro-") + chave);
    return cv::text::format(u"O digVal encontrado no Xml de Envio %s difere do digVal de processamento %s ",
                            {ValorDaTag(QStringLiteral("DigestValue"), d), ValorDaTag(QStringLiteral("digVal"), p)});
}

void TfdCTeXmlTomadorServico::SalvarXml(const QString &xml)
{
    // Without a target path nothing is written and the event does not fire.
    if (m_arquivoXml.isEmpty())
        return;
    try {
        GravarTextoEmLinhas(m_arquivoXml, xml);
    } catch (const std::runtime_error &e) {
        throw EfdCTeXmlTomadorServico(QString::fromUtf8(e.what()));
    }
    // Fires after the file is written, so the handler can open it; it also fires for an error
    // file.
    if (OnGenerateXMLTomadorServico)
        OnGenerateXMLTomadorServico(m_arquivoXml, xml);
}

void TfdCTeXmlTomadorServico::GerarDocumento()
{
    // MontarXml runs before SalvarXml's body, which therefore sees the path it may have
    // redirected. If either throws, the index is kept.
    SalvarXml(MontarXml(m_numero));
    ApagarIndice(m_numero);
}

// ---- TfdCTeXmlCancelamentoDestinatario -----------------------------------------------

void TfdCTeXmlCancelamentoDestinatario::SetLogPedido(const QString &texto)
{
    // A plain substring test that accepts either request form. On failure the previous value
    // stays.
    if (!texto.contains(QLatin1String("infCanc")) && !texto.contains(QLatin1String("infEvento")))
        throw EfdCTeNotaCanceladaDestinatario(QStringLiteral(u"O conteúdo do Log de pedido de Cancelamento é inválido."));
    m_logPedido = texto;
}

void TfdCTeXmlCancelamentoDestinatario::SetLogRetorno(const QString &texto)
{
    if (!texto.contains(QLatin1String("retCancCTe")) && !texto.contains(QLatin1String("retEventoCTe")))
        throw EfdCTeNotaCanceladaDestinatario(QStringLiteral(u"O conteúdo fo Log de Retorno de Cancelamento é inválido"));
    m_logRetorno = texto;
}

// Returns the request's Id when it equals the expected one, and empty when it differs or neither
// element exists. The caller can thus try another form of Id.
QString TfdCTeXmlCancelamentoDestinatario::IdDoPedido(const QString &id, const QString &xml)
{
    if (id.startsWith(QLatin1Char('N')))
        throw EfdCTeNotaCanceladaDestinatario(QStringLiteral(u"A Chave deve ser composta apenas por Números"));
    QString no = umNo(m_utilitarios, xml, QStringLiteral(".//tec:infCanc"), kTec);
    if (no.isEmpty())
        no = umNo(m_utilitarios, xml, QStringLiteral(".//tec:infEvento"), kTec);
    if (no.isEmpty())
        return {};
    QString esperado = id;
    // A bare key gets the "ID" prefix, while a text already containing it, such as Gerar's second
    // attempt, is used as it is.
    if (!esperado.contains(QLatin1String("ID")))
        esperado = QStringLiteral("ID") + esperado;
    const QString atributo = m_utilitarios.RootId(no, kTec);
    return atributo == esperado ? atributo : QString();
}

QString TfdCTeXmlCancelamentoDestinatario::Gerar()
{
    // Tries "ID" plus the key first, then the longer form with 110111 before the key and 01 after
    // it.
    QString id = IdDoPedido(m_chave, m_logPedido);
    if (id.isEmpty())
        id = IdDoPedido(QStringLiteral("ID110111") + m_chave + QStringLiteral("01"), m_logPedido);
    if (id.isEmpty())
        throw EfdCTeNotaCanceladaDestinatario(
            QStringLiteral(u"ID informado não confere com a chave do log de pedido de cancelamento."));
    // Request and reply are set separately, so this ties them to the same CT-e before they are
    // joined.
    if (ValorDaTag(QStringLiteral("chCTe"), m_logPedido) != ValorDaTag(QStringLiteral("chCTe"), m_logRetorno))
        throw EfdCTeNotaCanceladaDestinatario(QStringLiteral(
            u"A chave do log de pedido de cancelamento não confere com a chave do log de retorno de cancelamento."));
    const QString cStat = ValorDaTag(QStringLiteral("cStat"), m_logRetorno);
    if (cStat != QLatin1String("101") && cStat != QLatin1String("135"))
        throw EfdCTeNotaCanceladaDestinatario(QStringLiteral(u"Não se trata de cancelamento de NF-e homologado."));
    // Both texts end up inside one document, where an XML declaration is legal only at the very
    // start. Each of the three spellings is removed at most once, and only on an exact match. CR
    // LF pairs are dropped, but a lone LF stays.
    const auto limpar = [](QString texto) {
        for (const QString &declaracao : {QStringLiteral("<?xml version=\"1.0\"?>"),
                                          QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                                          QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")})
            if (const qsizetype at = texto.indexOf(declaracao); at >= 0)
                texto.remove(at, declaracao.size());
        return texto.remove(QStringLiteral("\r\n"));
    };
    // Storing through the setters repeats their content checks on the stripped text. The members
    // keep that text, so a second call starts from it.
    SetLogPedido(limpar(m_logPedido));
    SetLogRetorno(limpar(m_logRetorno));
    if (m_template.isEmpty())
        throw EfdCTeNotaCanceladaDestinatario(QStringLiteral(u"O arquivo de template não foi configurado."));
    // The template's first placeholder receives the request and the second the reply.
    return cv::text::format(m_template, {m_logPedido, m_logRetorno});
}

}  // namespace cv::fiscal
