/*
 * Builds the evCCeCTe element of an electronic correction letter, checks it against the event's
 * schema and reads a registered letter back. On the way out, montaCorrecoes turns the rows into
 * XML text and passes it to errosDasCorrecoes, handing over the text only if no error comes back.
 * On the way in, leCartaDeCorrecao picks the event and SEFAZ's answer out of one document with
 * XPath on local names, so namespace prefixes don't matter. Both directions share the
 * CorrecaoDoCCe record, and the functions keep no state between calls.
 */
#include "cte/CartaDeCorrecao.h"

#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"

namespace cv::cte {

const char *const CondicoesDeUsoDaCCe =
    "A Carta de Correção é disciplinada pelo Art. 58-B do CONVÊNIO/SINIEF 06/89: Fica permitida a utilização de carta de "
    "correção, para regularização de erro ocorrido na emissão de documentos fiscais relativos à prestação de serviço de "
    "transporte, desde que o erro não esteja relacionado com: I - as variáveis que determinam o valor do imposto tais como: "
    "base de cálculo, alíquota, diferença de preço, quantidade, valor da prestação;II - a correção de dados cadastrais que "
    "implique mudança do emitente, tomador, remetente ou do destinatário;III - a data de emissão ou de saída.";

namespace {

const QString kNamespaceDaCarta = QStringLiteral("http://www.portalfiscal.inf.br/cte");

// Escaping keeps a value such as "A & B" from breaking the XML: it is written as "A &amp; B". Both
// texts go into one arg call, so a "%1" typed inside a value stays as typed.
QString elementoDaCarta(const char *nome, const QString &valor)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(nome), valor.toHtmlEscaped());
}

// A row counts as empty only when all three texts are blank; lote and ordem are not looked at. A
// row with just a value passes here and is left to the schema.
bool correcaoVazia(const CorrecaoDoCCe &c)
{
    return c.grupo.trimmed().isEmpty() && c.campo.trimmed().isEmpty() && c.valor.trimmed().isEmpty();
}

} // namespace

// Trimming comes first because a leading blank would shift the positions: " 012" still gives "12".
// A one-character number gives an empty text.
QString sequenciaDaCarta(const QString &lote) { return lote.trimmed().mid(1, 2); }

QStringList errosDasCorrecoes(const QString &xml, const QString &arquivoDoEsquema)
{
    // the element travels inside the event and takes its namespace from it
    QString documento = xml.trimmed();
    // Only a bare opening tag at the very start gets the namespace; an element that already
    // declares one is validated as it came.
    const QString abre = QStringLiteral("<evCCeCTe>");
    if (documento.startsWith(abre))
        documento.replace(0, abre.size(), QStringLiteral("<evCCeCTe xmlns=\"%1\">").arg(kNamespaceDaCarta));
    QStringList erros;
    // Schema violations and a thrown XmlError end up in the same list, so an empty result means
    // the validation ran and found nothing.
    try {
        for (const xml::ValidationError &e : xml::SchemaCache::instance().validate(documento.toUtf8(), arquivoDoEsquema))
            erros << QStringLiteral("linha %1: %2").arg(e.line).arg(e.message.trimmed());
    } catch (const xml::XmlError &e) {
        erros << e.reason();
    }
    return erros;
}

// On return either xml or recusa is filled, never both, so callers need to test only recusa.
CorrecoesMontadas montaCorrecoes(const QList<CorrecaoDoCCe> &correcoes, const QString &arquivoDoEsquema)
{
    CorrecoesMontadas m;
    if (correcoes.isEmpty()) {
        m.recusa = QString::fromUtf8("Esta Carta de Correção não tem itens corrigidos! Informe pelo menos um campo.");
        return m;
    }
    // The parts follow the order of the schema's sequence: descEvento, then each infCorrecao, then
    // xCondUso.
    QString xml = QStringLiteral("<evCCeCTe>") + elementoDaCarta("descEvento", QString::fromUtf8(DescricaoDoEventoCCe));
    for (const CorrecaoDoCCe &c : correcoes) {
        // an empty group is what a letter without items leaves: the schema refuses it
        if (correcaoVazia(c)) {
            // One blank row refuses the whole set, even when the other rows are filled; the
            // message names the letter that row belongs to.
            m.recusa = QString::fromUtf8("A Carta de Correção %1 não tem itens corrigidos! Informe pelo menos um campo.")
                           .arg(c.lote.trimmed());
            return m;
        }
        xml += QStringLiteral("<infCorrecao>") + elementoDaCarta("grupoAlterado", c.grupo.trimmed()) +
               elementoDaCarta("campoAlterado", c.campo.trimmed()) + elementoDaCarta("valorAlterado", c.valor.trimmed()) +
               QStringLiteral("</infCorrecao>");
    }
    xml += elementoDaCarta("xCondUso", QString::fromUtf8(CondicoesDeUsoDaCCe)) + QStringLiteral("</evCCeCTe>");
    const QStringList erros = errosDasCorrecoes(xml, arquivoDoEsquema);
    if (!erros.isEmpty()) {
        m.recusa = QString::fromUtf8("A Carta de Correção não está de acordo com o esquema do SEFAZ:\r") + erros.join(u'\r');
        return m;
    }
    m.xml = xml;
    return m;
}

namespace {

// For a path that matches several nodes XPath takes the first, and for none it gives an empty
// text. The size cuts from the right: dhEvento at 19 keeps "2015-03-10T14:25:00" and drops the
// "-03:00" after it.
QString textoDaCarta(const xml::Document &d, const QString &caminho, int tamanho)
{
    return d.evaluateString(QStringLiteral("normalize-space(") + caminho + u')').left(tamanho);
}

QString filhoDaCarta(const xml::Node &pai, const char *nome)
{
    for (const xml::Node &filho : pai.childElements())
        if (filho.localName() == QLatin1String(nome))
            return filho.text().trimmed();
    return {};
}

} // namespace

CartaDeCorrecaoLida leCartaDeCorrecao(const QString &xml)
{
    CartaDeCorrecaoLida c;
    try {
        const xml::Document d = xml::Document::parse(xml);
        // The parentheses make [1] pick the first eventoCTe of the whole document. The sent event
        // and the answer each have an infEvento, so each path starts from its own parent to keep
        // them apart.
        const QString evento = QStringLiteral("(//*[local-name()='eventoCTe'])[1]/*[local-name()='infEvento']");
        // Well-formed XML without an event returns here with every field empty and lida still
        // false.
        if (d.selectOne(evento).isNull())
            return c;
        const QString resposta = QStringLiteral("(//*[local-name()='retEventoCTe'])[1]/*[local-name()='infEvento']");
        const QString detalhe = evento + QStringLiteral("/*[local-name()='detEvento']/*[local-name()='evCCeCTe']");
        auto doEvento = [&](const char *nome) { return evento + QStringLiteral("/*[local-name()='%1']").arg(QLatin1String(nome)); };
        // An event without an answer leaves these fields empty, yet the letter still counts as
        // read.
        auto daResposta = [&](const char *nome) { return resposta + QStringLiteral("/*[local-name()='%1']").arg(QLatin1String(nome)); };
        c.Id = textoDaCarta(d, evento + QStringLiteral("/@Id"), 54);
        c.cOrgao = textoDaCarta(d, doEvento("cOrgao"), 2);
        c.chCTe = textoDaCarta(d, doEvento("chCTe"), 44);
        c.dhEvento = textoDaCarta(d, doEvento("dhEvento"), 19);
        c.tpEvento = textoDaCarta(d, doEvento("tpEvento"), 6);
        c.nSeqEvento = textoDaCarta(d, doEvento("nSeqEvento"), 2);
        c.descEvento = textoDaCarta(d, detalhe + QStringLiteral("/*[local-name()='descEvento']"), 150);
        c.xCondUso = textoDaCarta(d, detalhe + QStringLiteral("/*[local-name()='xCondUso']"), 572);
        c.cStat = textoDaCarta(d, daResposta("cStat"), 3);
        c.xMotivo = textoDaCarta(d, daResposta("xMotivo"), 150);
        c.xEvento = textoDaCarta(d, daResposta("xEvento"), 150);
        c.nProt = textoDaCarta(d, daResposta("nProt"), 15);
        for (const xml::Node &n : d.select(detalhe + QStringLiteral("/*[local-name()='infCorrecao']"))) {
            CorrecaoDoCCe k;
            k.grupo = filhoDaCarta(n, "grupoAlterado").left(150);
            k.campo = filhoDaCarta(n, "campoAlterado").left(150);
            k.valor = filhoDaCarta(n, "valorAlterado").left(150);
            c.infCorrecao << k;
        }
        // Set last, so an XmlError halfway through leaves lida false even if some fields were
        // already filled.
        c.lida = true;
    } catch (const xml::XmlError &) {
    }
    return c;
}

} // namespace cv::cte
