#pragma once
// XML documents for the fiscal layer: parsing that never reaches outside (no network, no
// external entities, no DTD loading), serialising, canonical form and XPath.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

struct _xmlDoc;
struct _xmlNode;

namespace cv::xml {

// A parse or structure failure; line and column are 0 when unknown.
class XmlError : public std::runtime_error
{
public:
    XmlError(const QString &reason, int line = 0, int column = 0);
    QString reason() const { return m_reason; }
    int line() const { return m_line; }
    int column() const { return m_column; }

private:
    QString m_reason;
    int m_line;
    int m_column;
};

// Prefix bindings written as the fiscal components write them: xmlns:p="uri" xmlns:q='uri'.
// "xmlns=..." (no prefix) binds nothing, since XPath 1.0 has no default namespace.
using Namespaces = QList<QPair<QString, QString>>;
Namespaces parseNamespaces(const QString &declarations);

class Document;

// A node of a document; valid while its document lives.
class Node
{
public:
    Node() = default;
    explicit Node(_xmlNode *node) : m_node(node) {}
    bool isNull() const { return m_node == nullptr; }
    bool isElement() const;
    QString name() const;          // qualified name as written
    QString localName() const;
    QString namespaceUri() const;
    QString text() const;          // string value (an attribute's value, an element's text)
    QString markup() const;        // the node serialised as written
    QString attribute(const QString &name) const;
    bool hasAttribute(const QString &name) const;
    Node firstChildElement() const;
    QList<Node> childElements() const;   // in document order; none for a node that is no element
    Node parent() const;
    int line() const;              // where the node starts in the parsed text; 0 when unknown
    _xmlNode *raw() const { return m_node; }

private:
    _xmlNode *m_node = nullptr;
};

class Document
{
public:
    enum class Format { AsWritten, Compact, Indented };

    Document();
    ~Document();
    Document(Document &&) noexcept;
    Document &operator=(Document &&) noexcept;

    // UTF-8 unless the text declares another encoding; raises XmlError with line, column
    // and reason. A document type declaration (DOCTYPE) is refused as soon as it is met.
    static Document parse(const QByteArray &text);
    static Document parse(const QString &text);
    static Document parseFile(const QString &fileName);
    static bool isWellFormed(const QByteArray &text);
    // A document of its own with the same tree (and declaration): cheaper than parsing the
    // same small text again.
    Document copy() const;

    bool isNull() const { return m_doc == nullptr; }
    Node root() const;

    // Serialised with the declaration; Compact drops white space between elements,
    // Indented breaks and indents them.
    QByteArray toBytes(Format format = Format::AsWritten) const;
    QString toString(Format format = Format::AsWritten) const;
    QByteArray canonical() const;   // C14N 1.0 without comments

    // Evaluated from the document node; raises XmlError for a bad expression or an unbound
    // prefix.
    QList<Node> select(const QString &xpath, const Namespaces &namespaces = {}) const;
    Node selectOne(const QString &xpath, const Namespaces &namespaces = {}) const;
    // For expressions that yield a string, number or boolean as well as node sets.
    QString evaluateString(const QString &xpath, const Namespaces &namespaces = {}) const;

    // Every element named `localName` in any namespace, in document order (at most `limit` when
    // positive): what "//*[local-name()='name']" selects, found without the XPath engine, which
    // calls local-name() on every node of the document.
    QList<Node> elementsByLocalName(const QString &localName, int limit = -1) const;

    // The element whose attribute `Id` equals `id` (null when none).
    Node elementById(const QString &id, const QString &attributeName = QStringLiteral("Id")) const;

    // Moves `element` and what it holds out of this document into a document of its own, of
    // which it is the root: it declares the namespace it inherited, as Node::markup writes it.
    // A null document when the element is not one of this document's.
    Document takeOut(const Node &element);

    _xmlDoc *raw() const { return m_doc; }

private:
    explicit Document(_xmlDoc *doc) : m_doc(doc) {}
    _xmlDoc *m_doc = nullptr;
};

// Sets up libxml2 once for the process: its external entity loader refuses every path and
// URL except files inside the folder a schema compilation on this thread allows.
void initialise();

}  // namespace cv::xml
