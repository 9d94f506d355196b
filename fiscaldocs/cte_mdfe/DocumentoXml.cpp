#include "fiscaldocs/cte_mdfe/DocumentoXml.h"

#include <QRegularExpression>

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

QString TfdCustomXML::Xml() const { return m_document.toString(); }

void TfdCustomXML::SelectionNamespaces(const QString &declarations)
{
    m_namespaces = cv::xml::parseNamespaces(declarations);
}

bool TfdXPath::SelectSingleNode(const QString &xpath)
{
    m_currentNode = m_document.isNull() ? cv::xml::Node() : m_document.selectOne(xpath, m_namespaces);
    return !m_currentNode.isNull();
}

bool TfdXPath::SelectNodes(const QString &xpath)
{
    m_nodeList = m_document.isNull() ? Nodes() : m_document.select(xpath, m_namespaces);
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

QString JuntarLinhasXml(const QString &texto)
{
    // Trimmed of blanks and control characters, as the line reader of the components did.
    auto trim = [](const QString &s) {
        qsizetype a = 0, b = s.size();
        while (a < b && s.at(a).unicode() <= 0x20)
            ++a;
        while (b > a && s.at(b - 1).unicode() <= 0x20)
            --b;
        return s.mid(a, b - a);
    };
    QStringList lines = texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A final line break ends the last line; it opens no new one.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QString out;
    for (const QString &raw : lines) {
        const QString line = trim(raw);
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('<')))
            out += QLatin1Char(' ');
        out += line + QStringLiteral("\r\n");
    }
    return out;
}

QString CompactarXml(const QString &texto)
{
    QString out = JuntarLinhasXml(texto);
    out.remove(QLatin1Char('\n'));
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\t'));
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
