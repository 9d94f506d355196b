/*
 * Pins down how Document parses, queries and serialises XML, mostly through tables of small texts
 * and expected results. Parsing comes first in each test: malformed text and document types must
 * raise XmlError, and what does parse is then read through XPath, tree walking or one of the
 * output forms. Several tests compare two routes to the same answer, such as the tree walk against
 * the XPath engine, so a change to one route shows up against the other. The document type test
 * also sets up real files and a listening socket to catch outside access.
 */
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using cv::xml::Document;
using cv::xml::XmlError;

namespace {

// Mixes a prefixed root with a default namespace for its children, whitespace between elements and
// an escaped ampersand, so that queries have to deal with each of these.
const char *kSample =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<r:lote xmlns:r=\"urn:lote\" xmlns=\"urn:doc\">\n"
    "  <doc Id=\"D1\"><num>1</num><nome>Ação &amp; cia</nome></doc>\n"
    "  <doc Id=\"D2\"><num>2</num><nome>Beta</nome></doc>\n"
    "</r:lote>\n";

TEST(XmlDocumentTest, ParseErrorsCarryLineColumnAndReason)
{
    struct Case { const char *text; int line; };
    const Case cases[] = {
        {"<a>\n<b>\n</a>", 3},                   // mismatched tag
        {"<a>\n\n  <b x=1/></a>", 3},            // unquoted attribute
        {"", 0},                                 // empty text
        {"<a></a><b/>", 1},                      // two roots
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Document::parse(QByteArray(c.text));
            // FAIL returns from the whole test, so the first bad text that parses ends the loop.
            FAIL() << "parsed a document that is not well-formed";
        } catch (const XmlError &e) {
            EXPECT_FALSE(e.reason().isEmpty());
            if (c.line > 0) {
                EXPECT_EQ(e.line(), c.line);
                EXPECT_GT(e.column(), 0);
            }
        }
        EXPECT_FALSE(Document::isWellFormed(QByteArray(c.text)));
    }
    EXPECT_TRUE(Document::isWellFormed(kSample));
}

TEST(XmlDocumentTest, DeclaredEncodingIsHonoured)
{
    // "Ação" in Latin-1 bytes, declared as such.
    const QByteArray latin1 = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>A") + char(0xE7) + char(0xE3) + "o</a>";
    // 0xE7 and 0xE3 are ç and ã in Latin-1 but do not form valid UTF-8 here, so the right text
    // proves that the declaration was used.
    EXPECT_EQ(Document::parse(latin1).root().text(), QString::fromUtf8("Ação"));
    // A QString is handed over as UTF-8 whatever its declaration says.
    const QString text = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Ação</a>");
    EXPECT_EQ(Document::parse(text).root().text(), QString::fromUtf8("Ação"));
}

TEST(XmlDocumentTest, XPathTable)
{
    const Document doc = Document::parse(QByteArray(kSample));
    // One binding uses double quotes and the other single ones; parseNamespaces must accept both,
    // as the count of 2 below confirms.
    const QString ns = QStringLiteral("xmlns:r=\"urn:lote\" xmlns:d='urn:doc'");
    // A nullptr in firstText or firstMarkup skips that check; rows expecting no nodes need both
    // null, because the checks read the first node.
    struct Case { const char *xpath; int count; const char *firstText; const char *firstMarkup; };
    // An element's text joins all the text below it, so the first doc gives "1" plus "Ação & cia".
    // The predicate in //d:nome[1] applies within each parent, which is why it finds two nodes and
    // not one. Markup of a single node repeats the namespace declaration it inherits, so the
    // fragment stands on its own.
    const Case cases[] = {
        {"/r:lote/d:doc", 2, "1Ação & cia", nullptr},
        {"//d:doc[@Id='D2']/d:nome", 1, "Beta", "<nome xmlns=\"urn:doc\">Beta</nome>"},
        {"//d:doc/@Id", 2, "D1", "Id=\"D1\""},
        {"//*[local-name()='num']", 2, "1", "<num xmlns=\"urn:doc\">1</num>"},
        {"//d:nome[1]", 2, "Ação & cia", "<nome xmlns=\"urn:doc\">Ação &amp; cia</nome>"},
        {"/r:lote", 1, nullptr, nullptr},
        {"//d:inexistente", 0, nullptr, nullptr},
        {"//doc", 0, nullptr, nullptr},   // default namespace is not bound by XPath
        {"./r:lote/d:doc", 2, "1Ação & cia", nullptr},   // relative paths start at the document
        {".//d:nome", 2, "Ação & cia", nullptr},
        {"r:lote/*", 2, "1Ação & cia", nullptr},
    };
    const auto bindings = cv::xml::parseNamespaces(ns);
    ASSERT_EQ(bindings.size(), 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xpath);
        const auto nodes = doc.select(QString::fromUtf8(c.xpath), bindings);
        // Has to be an ASSERT: with a wrong count the calls to first() below could run on an empty
        // list.
        ASSERT_EQ(nodes.size(), c.count);
        const auto one = doc.selectOne(QString::fromUtf8(c.xpath), bindings);
        EXPECT_EQ(one.isNull(), c.count == 0);
        if (c.firstText)
            EXPECT_EQ(nodes.first().text(), QString::fromUtf8(c.firstText));
        if (c.firstMarkup)
            EXPECT_EQ(nodes.first().markup(), QString::fromUtf8(c.firstMarkup));
    }
    EXPECT_EQ(doc.evaluateString(QStringLiteral("count(//d:doc)"), bindings), QStringLiteral("2"));
    EXPECT_EQ(doc.root().namespaceUri(), QStringLiteral("urn:lote"));
    EXPECT_EQ(doc.root().localName(), QStringLiteral("lote"));
    EXPECT_EQ(doc.root().name(), QStringLiteral("r:lote"));
    // The root's first child is whitespace text, so this also shows that firstChildElement steps
    // over nodes that are not elements.
    EXPECT_EQ(doc.root().firstChildElement().attribute(QStringLiteral("Id")), QStringLiteral("D1"));
    EXPECT_EQ(doc.elementById(QStringLiteral("D2")).firstChildElement().text(), QStringLiteral("2"));
}

// Found by walking the tree, the elements of a local name must be those the XPath engine selects,
// in the same order: any namespace, nested under one another, none, and a limit.
TEST(XmlDocumentTest, ElementsByLocalNameAreWhatTheXPathEngineSelects)
{
    // A doc nested in a doc, a doc from another namespace, a num with no namespace and a lote
    // inside the root lote: each could make a tree walk differ from the engine in membership or
    // order.
    const Document doc = Document::parse(QByteArray(
        "<?xml version=\"1.0\"?><!-- c --><r:lote xmlns:r=\"urn:lote\" xmlns=\"urn:doc\">"
        "<doc Id=\"D1\"><num>1</num><doc Id=\"D1a\"><num>1a</num></doc><num>1b</num></doc>"
        "<x:doc xmlns:x=\"urn:outro\" Id=\"D2\"><num xmlns=\"\">2</num></x:doc>"
        "<lote><num>3</num></lote></r:lote>"));
    // Reduces a node list to a comparable string of namespace and text in order. For num it gives
    // "urn:doc|1;urn:doc|1a;urn:doc|1b;|2;urn:doc|3", the empty part before |2 being the num
    // without a namespace.
    const auto ids = [](const QList<cv::xml::Node> &nodes) {
        QStringList out;
        for (const cv::xml::Node &n : nodes)
            out << n.namespaceUri() + QLatin1Char('|') + n.text();
        return out.join(QLatin1Char(';')).toStdString();
    };
    // The last two names match nothing; "Doc" checks that the comparison is case-sensitive.
    for (const char *nome : {"doc", "num", "lote", "inexistente", "Doc"}) {
        SCOPED_TRACE(nome);
        const QString xpath = QStringLiteral("//*[local-name()='%1']").arg(QLatin1String(nome));
        const QList<cv::xml::Node> todos = doc.select(xpath);
        EXPECT_EQ(ids(doc.elementsByLocalName(QLatin1String(nome))), ids(todos));
        EXPECT_EQ(ids(doc.elementsByLocalName(QLatin1String(nome), 1)), ids(todos.mid(0, 1)));
        // mid returns what there is when fewer than two nodes exist, so a limit above the number
        // of matches must not be an error.
        EXPECT_EQ(ids(doc.elementsByLocalName(QLatin1String(nome), 2)), ids(todos.mid(0, 2)));
    }
    // With no parsed document the search raises an error, so it cannot be mistaken for a search
    // that found nothing.
    EXPECT_THROW(Document().elementsByLocalName(QStringLiteral("doc")), XmlError);
}

TEST(XmlDocumentTest, NamespaceNodesOutliveTheQuery)
{
    const Document doc = Document::parse(QByteArray(kSample));
    // The nodes are read only after select has returned, so they must not lean on storage that
    // ends with the query.
    const auto nodes = doc.select(QStringLiteral("/*/namespace::*"));
    QStringList seen;
    for (const auto &n : nodes)
        seen << n.name() + QLatin1Char('=') + n.text();
    // Looked up with contains because XPath also gives an element a node for the built-in xml
    // prefix. The default namespace has an empty name, hence "=urn:doc" below.
    EXPECT_TRUE(seen.contains(QStringLiteral("r=urn:lote")));
    EXPECT_TRUE(seen.contains(QStringLiteral("=urn:doc")));
}

TEST(XmlDocumentTest, BadXPathRaises)
{
    const Document doc = Document::parse(QByteArray(kSample));
    EXPECT_THROW(doc.select(QStringLiteral("//[")), XmlError);
    EXPECT_THROW(doc.select(QStringLiteral("//q:doc")), XmlError);   // unbound prefix
}

TEST(XmlDocumentTest, SerialiseForms)
{
    // The whitespace directly under a is mere layout, while that in c sits beside real text.
    // Compact may drop the first kind but must keep the second.
    const QByteArray text = "<a>\n  <b x=\"1\">t &amp; u</b>\n  <c>  mixed <d/> text </c>\n</a>";
    const Document doc = Document::parse(text);
    const QString asWritten = doc.toString();
    EXPECT_TRUE(asWritten.contains(QStringLiteral("<a>\n  <b x=\"1\">t &amp; u</b>")));
    const QString compact = doc.toString(Document::Format::Compact);
    EXPECT_TRUE(compact.contains(QStringLiteral("<a><b x=\"1\">t &amp; u</b><c>  mixed <d/> text </c></a>"))) << compact.toStdString();
    const QString indented = doc.toString(Document::Format::Indented);
    EXPECT_TRUE(indented.contains(QStringLiteral("<a>\n  <b x=\"1\">t &amp; u</b>\n  <c>"))) << indented.toStdString();
    // Serialising never changes the document.
    EXPECT_EQ(doc.toString(), asWritten);
    // Canonical form keeps the whitespace and writes an empty element as a start and end tag, so
    // <d/> becomes <d></d>.
    EXPECT_EQ(doc.canonical(), QByteArray("<a>\n  <b x=\"1\">t &amp; u</b>\n  <c>  mixed <d></d> text </c>\n</a>"));
}

// A document from a file or a web service must never make the parser read local files or
// reach the network, nor swell with entities: any document type declaration is refused.
TEST(XmlDocumentTest, DocumentTypesAreRefusedAndNeverRead)
{
    QTemporaryDir dir;
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("SEGREDO-LOCAL");
    secret.close();
    QFile dtd(dir.filePath(QStringLiteral("local.dtd")));
    ASSERT_TRUE(dtd.open(QIODevice::WriteOnly));
    // Had this file been read, it would supply a default attribute and an entity.
    dtd.write("<!ATTLIST r padrao CDATA \"DO-DTD\">\n<!ENTITY dtdent \"DO-DTD\">");
    dtd.close();
    // Port 0 lets the system pick a free one. The socket really listens, so an attempt to fetch
    // the DTD would show up as a connection.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));

    // About 61 KB of text that would expand to 20,000 times 1,000 characters, some 20 million.
    QByteArray laughs = "<!DOCTYPE r [<!ENTITY a \"" + QByteArray(1000, 'a') + "\">]><r>";
    for (int i = 0; i < 20000; ++i)
        laughs += "&a;";
    laughs += "</r>";
    const struct { const char *caso; QByteArray xml; } casos[] = {
        {"file entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + QFile::encodeName(secret.fileName()) + "\">]><r>&x;</r>"},
        {"local DTD", "<!DOCTYPE r SYSTEM \"" + QFile::encodeName(dtd.fileName()) + "\"><r/>"},
        {"network DTD", "<!DOCTYPE r SYSTEM \"http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/x.dtd\"><r/>"},
        {"entity referenced 20,000 times", laughs},
        {"after the XML declaration, no subset", "<?xml version=\"1.0\"?>\n<!DOCTYPE r><r/>"},
    };
    for (const auto &c : casos) {
        try {
            Document::parse(c.xml);
            // Unlike FAIL, this records the failure and carries on, so the remaining cases still
            // run.
            ADD_FAILURE() << c.caso << " was parsed";
        } catch (const XmlError &e) {
            EXPECT_EQ(e.reason(), QStringLiteral("document type declarations are not accepted")) << c.caso;
        }
        EXPECT_FALSE(Document::isWellFormed(c.xml)) << c.caso;
    }
    // Waits up to 200 ms for a connection, which also covers one made late by the network case.
    EXPECT_FALSE(server.waitForNewConnection(200));
    // the refusal leaves the next document of the thread alone
    EXPECT_EQ(Document::parse(QByteArray("<r>&amp;</r>")).root().text(), QStringLiteral("&"));
}

}  // namespace
