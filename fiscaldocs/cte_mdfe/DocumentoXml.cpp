#include "fiscaldocs/cte_mdfe/DocumentoXml.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <libxml/tree.h>

#include <algorithm>
#include <vector>

namespace cv::fiscal {

void TfdCustomXML::LoadXml(const QString &text)
{
    m_document = cv::xml::Document();
    documentReplaced();
    try {
        m_document = cv::xml::Document::parse(text);
    } catch (const cv::xml::XmlError &e) {
        // The source line of the failure, as the parse-error object reports it.
        const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        const QString source = e.line() > 0 && e.line() <= lines.size() ? lines.at(e.line() - 1) : QString();
        throw cv::xml::XmlError(QStringLiteral("could not load xml %1 [%2]").arg(e.reason(), source));
    }
}

void TfdCustomXML::LoadDocument(cv::xml::Document &&document)
{
    m_document = cv::xml::Document();
    documentReplaced();
    m_document = std::move(document);
}

QString TfdCustomXML::Xml() const { return m_document.toString(); }

void TfdCustomXML::SelectionNamespaces(const QString &declarations)
{
    m_namespaces = cv::xml::parseNamespaces(declarations);
}

namespace {

// One step of a plain child path: "p:nome", "nome[2]", "*", or "@atributo" last. The name is
// a view into the path (ASCII, checked); uri is null for no namespace.
struct PassoDoCaminhoSimples
{
    bool atributo = false, qualquer = false;
    QStringView nome;
    const QByteArray *uri = nullptr;
    int posicao = 0;   // 0: every match
};

bool ehNomeDoCaminhoSimples(QStringView s)
{
    const auto letra = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (s.isEmpty() || !(letra(s.front().unicode()) || s.front() == QLatin1Char('_')))
        return false;
    for (const QChar q : s) {
        const char16_t c = q.unicode();
        if (!(letra(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.'))
            return false;
    }
    return true;
}

// The steps of `xpath` when it is a plain child path from the document, with its prefixes bound;
// false for anything else, which the XPath engine evaluates (and reports). The namespace of each
// bound prefix used is written in UTF-8 into `uris` (one entry per binding), which must not
// reallocate while the steps are used. Parsed in place: thousands of these come per document.
template<typename Passos>
bool passosDoCaminhoSimples(const QString &xpath, const cv::xml::Namespaces &prefixos, Passos &passos, QVarLengthArray<QByteArray, 4> &uris)
{
    const QStringView todo(xpath);
    for (qsizetype de = 0;;) {
        qsizetype ate = todo.indexOf(QLatin1Char('/'), de);
        const bool ultimo = ate < 0;
        if (ultimo)
            ate = todo.size();
        QStringView parte = todo.mid(de, ate - de);
        PassoDoCaminhoSimples passo;
        if (parte == QLatin1String("*")) {
            passo.qualquer = true;
        } else {
            if (parte.startsWith(QLatin1Char('@'))) {
                if (!ultimo)
                    return false;
                passo.atributo = true;
                parte = parte.mid(1);
            }
            if (parte.endsWith(QLatin1Char(']'))) {
                const qsizetype abre = parte.indexOf(QLatin1Char('['));
                bool ok = false;
                const QStringView numero = abre > 0 ? parte.mid(abre + 1, parte.size() - abre - 2) : QStringView();
                passo.posicao = abre > 0 && !passo.atributo ? numero.toInt(&ok) : 0;
                if (!ok || passo.posicao < 1 || !numero.front().isDigit())
                    return false;
                parte = parte.left(abre);
            }
            const qsizetype doisPontos = parte.indexOf(QLatin1Char(':'));
            const QStringView prefixo = doisPontos >= 0 ? parte.left(doisPontos) : QStringView();
            passo.nome = doisPontos >= 0 ? parte.mid(doisPontos + 1) : parte;
            if (!ehNomeDoCaminhoSimples(passo.nome) || (doisPontos >= 0 && !ehNomeDoCaminhoSimples(prefixo)))
                return false;
            if (doisPontos >= 0) {
                // The last binding of a prefix is the one the XPath engine keeps; an unbound one is its error.
                qsizetype j = prefixos.size() - 1;
                while (j >= 0 && prefixos.at(j).first != prefixo)
                    --j;
                if (j < 0 || prefixos.at(j).second.isEmpty())
                    return false;
                if (uris[j].isNull())
                    uris[j] = prefixos.at(j).second.toUtf8();
                passo.uri = &uris[j];
            }
        }
        passos.push_back(passo);
        if (ultimo)
            return true;
        de = ate + 1;
    }
}

bool mesmoNomeDoCaminho(QStringView nome, const xmlChar *outro)
{
    // nome is ASCII: a byte of a longer UTF-8 character never equals one of its characters
    qsizetype i = 0;
    for (; i < nome.size(); ++i)
        if (outro[i] != nome[i].unicode())
            return false;
    return outro[i] == 0;
}

bool mesmoNamespaceDoCaminho(const xmlNs *ns, const QByteArray *uri)
{
    return !uri ? ns == nullptr : ns && ns->href && *uri == reinterpret_cast<const char *>(ns->href);
}

// The first node, in document order, the steps select below `pai`: every match of a step is
// followed in turn, and a position counts among the matches of one parent, as the child axis does.
template<typename Passos>
xmlNodePtr primeiroDoCaminhoSimples(xmlNodePtr pai, const Passos &passos, qsizetype i)
{
    if (i == qsizetype(passos.size()))
        return pai;
    const PassoDoCaminhoSimples &passo = passos[i];
    if (passo.atributo) {
        for (xmlAttrPtr a = pai->type == XML_ELEMENT_NODE ? pai->properties : nullptr; a; a = a->next)
            // Unprefixed, the XPath engine also takes an attribute whose namespace has no prefix.
            if (mesmoNomeDoCaminho(passo.nome, a->name)
                && (!passo.uri ? !a->ns || !a->ns->prefix : mesmoNamespaceDoCaminho(a->ns, passo.uri)))
                return reinterpret_cast<xmlNodePtr>(a);
        return nullptr;
    }
    int vistos = 0;
    for (xmlNodePtr filho = pai->children; filho; filho = filho->next) {
        if (filho->type != XML_ELEMENT_NODE)
            continue;
        if (!passo.qualquer && (!mesmoNomeDoCaminho(passo.nome, filho->name) || !mesmoNamespaceDoCaminho(filho->ns, passo.uri)))
            continue;
        ++vistos;
        if (passo.posicao > 0 && vistos != passo.posicao)
            continue;
        if (xmlNodePtr achado = primeiroDoCaminhoSimples(filho, passos, i + 1))
            return achado;
        if (passo.posicao > 0)
            return nullptr;
    }
    return nullptr;
}

}  // namespace

bool TfdXPath::SelectSingleNode(const QString &xpath)
{
    // The XML engines ask for thousands of plain child paths per document: those are walked on the
    // tree, which gives what the XPath engine would; anything else goes to it.
    QVarLengthArray<PassoDoCaminhoSimples, 16> passos;
    QVarLengthArray<QByteArray, 4> uris(m_namespaces.size());
    if (!m_document.isNull() && passosDoCaminhoSimples(xpath, m_namespaces, passos, uris))
        m_currentNode = cv::xml::Node(primeiroDoCaminhoSimples(reinterpret_cast<xmlNodePtr>(m_document.raw()), passos, 0));
    else
        m_currentNode = m_document.isNull() ? cv::xml::Node() : m_document.selectOne(xpath, m_namespaces);
    return !m_currentNode.isNull();
}

bool TfdXPath::SelectSingleNodeFrom(const cv::xml::Node &from, const QString &relativePath, bool &found)
{
    QVarLengthArray<PassoDoCaminhoSimples, 4> passos;
    QVarLengthArray<QByteArray, 4> uris(m_namespaces.size());
    if (m_document.isNull() || from.isNull() || !passosDoCaminhoSimples(relativePath, m_namespaces, passos, uris))
        return false;
    m_currentNode = cv::xml::Node(primeiroDoCaminhoSimples(from.raw(), passos, 0));
    found = !m_currentNode.isNull();
    return true;
}

bool TfdXPath::SelectNodes(const QString &xpath)
{
    m_nodeList = m_document.isNull() ? Nodes() : m_document.select(xpath, m_namespaces);
    return !m_nodeList.isEmpty();
}

bool TfdXPath::SelectElementsByLocalName(const QString &localName)
{
    m_nodeList = m_document.isNull() ? Nodes() : m_document.elementsByLocalName(localName);
    return !m_nodeList.isEmpty();
}

void TfdXPath::RootNode(cv::xml::Node &node) const { node = m_document.root(); }

void TfdXPath::documentReplaced()
{
    m_currentNode = cv::xml::Node();
    m_nodeList.clear();
}

bool XmlBemFormado(const QString &xml)
{
    try {
        cv::xml::Document::parse(xml);
        return true;
    } catch (const cv::xml::XmlError &) {
        return false;
    }
}

void TrocarBr(QString &texto) { texto.replace(QStringLiteral("<br>"), QStringLiteral("\n")); }

namespace {

// Each line of `texto` (split at CR LF, LF or CR; a final line break opens no new line) trimmed
// of blanks and control characters, as the line reader of the components did, given to `linha`.
// A scan instead of a split by pattern: a batch goes through here several times on its way out.
template<typename Linha>
void paraCadaLinha(const QString &texto, Linha &&linha)
{
    const QChar *const d = texto.constData();
    const qsizetype n = texto.size();
    qsizetype inicio = 0;
    while (inicio < n) {
        qsizetype fim = inicio;
        while (fim < n && d[fim] != QLatin1Char('\n') && d[fim] != QLatin1Char('\r'))
            ++fim;
        qsizetype a = inicio, b = fim;
        while (a < b && d[a].unicode() <= 0x20)
            ++a;
        while (b > a && d[b - 1].unicode() <= 0x20)
            --b;
        linha(QStringView(d + a, b - a));
        if (fim >= n)
            return;
        inicio = fim + (d[fim] == QLatin1Char('\r') && fim + 1 < n && d[fim + 1] == QLatin1Char('\n') ? 2 : 1);
    }
}

}  // namespace

QString JuntarLinhasXml(const QString &texto)
{
    QString out;
    out.reserve(texto.size() + texto.size() / 8 + 2);
    paraCadaLinha(texto, [&](QStringView line) {
        if (!line.isEmpty() && line.front() != QLatin1Char('<'))
            out += QLatin1Char(' ');
        out += line;
        out += QLatin1String("\r\n");
    });
    return out;
}

QString CompactarXml(const QString &texto)
{
    // JuntarLinhasXml with its line breaks and every tab left out.
    QString out;
    out.reserve(texto.size() + 1);
    paraCadaLinha(texto, [&](QStringView line) {
        if (!line.isEmpty() && line.front() != QLatin1Char('<'))
            out += QLatin1Char(' ');
        // a line holds no line break; its tabs go
        for (qsizetype tab; (tab = line.indexOf(QLatin1Char('\t'))) >= 0; line = line.mid(tab + 1))
            out += line.left(tab);
        out += line;
    });
    return out;
}

QString FormatarXml(const QString &texto)
{
    QString t = CompactarXml(texto);
    t.replace(QStringLiteral("><"), QStringLiteral(">\n<"));
    TrocarBr(t);
    if (XmlBemFormado(t)) {
        TfdXPath doc;
        doc.LoadXml(t);
        t = doc.Xml();
    }
    return t;
}

}  // namespace cv::fiscal
