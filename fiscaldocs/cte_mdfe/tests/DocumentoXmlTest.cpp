/*
 * Checks the XPath document class and the XML text routines that go with it. Each test loads text,
 * runs a selection and reads the result from CurrentNode() or NodeList(), which hold what the
 * latest selection of their kind found. Prefixes used in a path must first be bound with
 * SelectionNamespaces(). A selection that finds nothing returns false, while text that cannot be
 * loaded or an unbound prefix raises XmlError. The text routines are run from a table of inputs
 * and exact outputs, line breaks included.
 */
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cv::fiscal;

namespace {

TEST(DocumentoXml, LoadXmlRaisesWithReasonAndSourceAndLeavesAnEmptyDocument)
{
    TfdXPath doc;
    // A good document is loaded and selected from first, so that the failed load after it has a
    // text and a current node to clear.
    doc.LoadXml(QStringLiteral("<a><b/></a>"));
    ASSERT_TRUE(doc.SelectSingleNode(QStringLiteral("/a/b")));
    struct Case { QString text; QString source; };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("<a>\n<b></c>\n</a>"), QStringLiteral("<b></c>")},
    };
    for (const auto &c : cases) {
        try {
            doc.LoadXml(c.text);
            // Not fatal, so the checks after the catch and the next case still run.
            ADD_FAILURE() << "loaded " << c.text.toStdString();
        } catch (const cv::xml::XmlError &e) {
            const QString what = QString::fromUtf8(e.what());
            EXPECT_TRUE(what.startsWith(QStringLiteral("could not load xml "))) << e.what();
            EXPECT_TRUE(what.endsWith(QStringLiteral(" [") + c.source + QLatin1Char(']'))) << e.what();
        }
        EXPECT_TRUE(doc.Xml().isEmpty());
        EXPECT_TRUE(doc.CurrentNode().isNull());   // nodes of the old document are gone
        EXPECT_FALSE(doc.SelectSingleNode(QStringLiteral("/a")));
    }
}

TEST(DocumentoXml, SelectionsKeepTheirResults)
{
    TfdMDFeXPath doc;   // the MDF-e name is the same class
    doc.LoadXml(QStringLiteral("<?xml version=\"1.0\"?><r xmlns=\"urn:x\"><i>1</i><i>2</i></r>"));
    // The document puts its elements in urn:x without a prefix. XPath has no default namespace, so
    // a prefix must be bound to reach them.
    doc.SelectionNamespaces(QStringLiteral("xmlns:p=\"urn:x\""));
    ASSERT_TRUE(doc.SelectSingleNode(QStringLiteral("/p:r/p:i[2]")));
    EXPECT_EQ(doc.CurrentNode().text(), "2");
    ASSERT_TRUE(doc.SelectNodes(QStringLiteral("//p:i")));
    ASSERT_EQ(doc.NodeList().size(), 2);
    EXPECT_EQ(doc.NodeList().at(0).text(), "1");

    // A miss also clears the node left by the selection before it, so a caller cannot go on
    // reading the old "2".
    EXPECT_FALSE(doc.SelectSingleNode(QStringLiteral("//p:nada")));
    EXPECT_TRUE(doc.CurrentNode().isNull());
    EXPECT_FALSE(doc.SelectNodes(QStringLiteral("//i")));   // unprefixed names are in no namespace
    EXPECT_TRUE(doc.NodeList().isEmpty());
    EXPECT_THROW(doc.SelectSingleNode(QStringLiteral("//q:i")), cv::xml::XmlError);

    cv::xml::Node root;
    doc.RootNode(root);
    EXPECT_EQ(root.localName(), "r");
    TfdXPath empty;
    // The variable still holds the "r" of the other document, so a null node here proves that
    // RootNode() overwrites it even when there is no root.
    empty.RootNode(root);
    EXPECT_TRUE(root.isNull());
}

// Plain child paths are walked on the tree instead of going to the XPath engine: for each of them
// the node found must be the one the engine finds, and what is not a plain path still goes there.
TEST(DocumentoXml, PlainChildPathsFindWhatTheXPathEngineFinds)
{
    // The groups hold none, two and three i elements, so a position must be counted within each
    // parent and the walk must go on to the next group when one fails. "p:r/p:g/p:i[3]" passes the
    // first two groups and finds g3-i3; "p:r/p:g[1]/p:i" finds nothing. Elements and attributes
    // with the same local name in other namespaces catch a match made by name alone.
    const QString texto = QStringLiteral(
        "<?xml version=\"1.0\"?><!-- antes --><r xmlns=\"urn:x\" xmlns:o=\"urn:o\" versao=\"1\" o:versao=\"2\">"
        "<g><h>sem-i</h></g>"
        "<g><i>g2-i1</i><i v=\"a\">g2-i2</i></g>"
        "<g><i>g3-i1</i><i>g3-i2</i><i o:v=\"b\">g3-i3</i></g>"
        "<o:g><i>o-i1</i></o:g>"
        "<s xmlns=\"\"><t>sem-namespace</t></s></r>");
    TfdXPath doc;
    doc.LoadXml(texto);
    // Prefix p is declared twice with the same address here and once for the engine; the
    // repetition must change nothing.
    doc.SelectionNamespaces(QStringLiteral("xmlns:p=\"urn:x\" xmlns:q=\"urn:o\" xmlns:p=\"urn:x\""));
    const cv::xml::Document oraculo = cv::xml::Document::parse(texto);
    const cv::xml::Namespaces prefixos = cv::xml::parseNamespaces(QStringLiteral("xmlns:p=\"urn:x\" xmlns:q=\"urn:o\""));
    // The texts of the i elements differ, so name and text tell which one was found. For the
    // attributes, "versao=1" and "versao=2" tell the plain one from the prefixed one.
    const auto descreve = [](const cv::xml::Node &n) { return n.isNull() ? QStringLiteral("(nada)") : n.localName() + QLatin1Char('=') + n.text(); };
    const char *const caminhos[] = {
        "*", "p:r", "r", "p:r/p:g", "p:r/p:g/p:i", "p:r/p:g[2]/p:i[2]", "p:r/p:g/p:i[2]", "p:r/p:g/p:i[3]", "p:r/p:g[1]/p:i",
        "p:r/p:g[4]/p:i", "p:r/p:g[0]", "p:r/*", "p:r/*[5]", "p:r/*/p:i[3]", "p:r/q:g/p:i", "p:r/p:g/i", "p:r/s/t", "p:r/s/p:t",
        "p:r/@versao", "p:r/@q:versao", "p:r/@p:versao", "p:r/p:g/p:i/@v", "p:r/p:g/p:i/@q:v", "p:r/p:g/p:i[2]/@v", "p:r/@nada",
        "/p:r/p:g", "//p:i", "p:r/p:g[last()]/p:i", "p:r/p:g/p:i[@v]", "p:r//p:h", "p:r/p:g[ 2 ]/p:i",
    };
    // The same document serves all the paths, so each relative path must start from the document
    // and not from the node the previous one selected.
    for (const char *caminho : caminhos) {
        const QString xpath = QString::fromLatin1(caminho);
        const cv::xml::Node esperado = oraculo.selectOne(xpath, prefixos);
        EXPECT_EQ(doc.SelectSingleNode(xpath), !esperado.isNull()) << caminho;
        EXPECT_EQ(descreve(doc.CurrentNode()).toStdString(), descreve(esperado).toStdString()) << caminho;
    }
    // An unbound prefix is the XPath engine's error, as before.
    EXPECT_THROW(doc.SelectSingleNode(QStringLiteral("p:r/z:g")), cv::xml::XmlError);
}

TEST(DocumentoXml, TextRoutines)
{
    struct Case { const char *what; std::function<QString(const QString &)> run; QString in, out; };
    // TrocarBr changes its argument in place; the wrapper gives it the same shape as the other
    // routines.
    const auto trocarBr = [](const QString &s) { QString t = s; TrocarBr(t); return t; };
    // In both line routines a line that starts with text keeps one blank for its indentation and a
    // line that starts with a tag keeps none: "  hello" becomes " hello", "  <a>" becomes "<a>".
    // Compacting drops tabs and blank lines and joins the rest; joining keeps blank lines and ends
    // each line with CR LF. Only lower-case br is replaced. Formatting broken XML returns
    // rearranged text and does not raise.
    const Case cases[] = {
        {"compact three lines", CompactarXml, QStringLiteral("<a>\n  hello\n</a>"), QStringLiteral("<a> hello</a>")},
        {"compact removes tabs inside a line", CompactarXml, QStringLiteral("<a>\tx\ty</a>\r\n<b/>"), QStringLiteral("<a>xy</a><b/>")},
        {"compact keeps declaration and blanks inside a line", CompactarXml, QStringLiteral("<?xml version=\"1.0\"?>\n<a> <b/> </a>"),
         QStringLiteral("<?xml version=\"1.0\"?><a> <b/> </a>")},
        {"join lines", JuntarLinhasXml, QStringLiteral("  <a>\n\ttexto \r\n</a>\n"), QStringLiteral("<a>\r\n texto\r\n</a>\r\n")},
        {"join keeps empty lines", JuntarLinhasXml, QStringLiteral("<a>\n\n</a>"), QStringLiteral("<a>\r\n\r\n</a>\r\n")},
        // every kind of line break ends a line; CR LF is one break, LF CR two
        {"join CR, CR LF and LF CR", JuntarLinhasXml, QStringLiteral("<a>\rx\r\n<b/>\n\r</a>"),
         QStringLiteral("<a>\r\n x\r\n<b/>\r\n\r\n</a>\r\n")},
        {"join of nothing", JuntarLinhasXml, QString(), QString()},
        {"join of a line break alone", JuntarLinhasXml, QStringLiteral("\n"), QStringLiteral("\r\n")},
        {"join trims control characters", JuntarLinhasXml, QStringLiteral("\x01 <a/>\x1f"), QStringLiteral("<a/>\r\n")},
        {"compact of CR breaks and blank lines", CompactarXml, QStringLiteral("<a>\r\r  x\t1\t\r\n\r\n</a>\n"), QStringLiteral("<a> x1</a>")},
        {"compact of blanks alone", CompactarXml, QStringLiteral(" \t\n \r\n"), QString()},
        {"br", trocarBr, QStringLiteral("a<br>b<BR>c<br>"), QStringLiteral("a\nb<BR>c\n")},
        {"format XML", FormatarXml, QStringLiteral("<a>\n  <b>x</b>\n</a>"), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n<b>x</b>\n</a>\n")},
        {"format not XML", FormatarXml, QStringLiteral("<a><b>x</c>\n  y"), QStringLiteral("<a>\n<b>x</c> y")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.run(c.in), c.out) << c.what;
}

TEST(DocumentoXml, WellFormedNeverRaises)
{
    EXPECT_TRUE(XmlBemFormado(QStringLiteral("<a/>")));
    // Nothing at all, an open element, bare text and two roots.
    for (const QString &bad : {QString(), QStringLiteral("<a>"), QStringLiteral("texto"), QStringLiteral("<a/><b/>")})
        EXPECT_FALSE(XmlBemFormado(bad)) << bad.toStdString();
}

}  // namespace
