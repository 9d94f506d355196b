/*
 * Exercises validation through SchemaCache: errors with their lines, how often a schema is
 * compiled, and which includes a schema may pull in. The schemas are written to a temporary folder
 * by the Package fixture, as one good root and variants that differ only in the path they include.
 * Some of those paths lead out of the package or to a local server, and validating against them
 * must raise XmlError.
 */
#include "platform/xml/SchemaCache.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using cv::xml::SchemaCache;
using cv::xml::XmlError;

namespace {

// Returns void because the ASSERT macros require it. A failed open ends only this helper, not the
// test that called it. The file is closed on return, so its text is on disk before a schema is
// read.
void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// TNum takes exactly three digits: 123 passes, while 12 and abc fail. The tests below count on
// this.
const QByteArray kTypes =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:t\" xmlns=\"urn:t\" elementFormDefault=\"qualified\">\n"
    "  <xs:simpleType name=\"TNum\"><xs:restriction base=\"xs:string\"><xs:pattern value=\"[0-9]{3}\"/></xs:restriction></xs:simpleType>\n"
    "</xs:schema>\n";
// Package makes its variants by replacing the text sub/types.xsd here; if the path changes, those
// replacements match nothing and the variants turn into plain copies of the root.
const QByteArray kRoot =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:t\" xmlns=\"urn:t\" elementFormDefault=\"qualified\">\n"
    "  <xs:include schemaLocation=\"sub/types.xsd\"/>\n"
    "  <xs:element name=\"lista\"><xs:complexType><xs:sequence>\n"
    "    <xs:element name=\"item\" type=\"TNum\" maxOccurs=\"unbounded\"/>\n"
    "  </xs:sequence></xs:complexType></xs:element>\n"
    "</xs:schema>\n";

// The schemas sit in pkg, and a second types.xsd lies one folder above it. That file really
// exists, so a refused include is refused for where it lies and not because it is missing.
struct Package
{
    QTemporaryDir dir;
    QString root, outside, escape, network, otherCase, otherCaseEscape;
    QTcpServer server;
    Package()
    {
        const QString pkg = dir.filePath(QStringLiteral("pkg"));
        write(pkg + QStringLiteral("/sub/types.xsd"), kTypes);
        root = pkg + QStringLiteral("/root.xsd");
        write(root, kRoot);
        // The same types one folder up, outside the package.
        write(dir.filePath(QStringLiteral("types.xsd")), kTypes);
        escape = pkg + QStringLiteral("/escape.xsd");
        write(escape, QByteArray(kRoot).replace("sub/types.xsd", "../types.xsd"));
        outside = pkg + QStringLiteral("/absolute.xsd");
        write(outside, QByteArray(kRoot).replace("sub/types.xsd", QFile::encodeName(dir.filePath(QStringLiteral("types.xsd")))));
        otherCase = pkg + QStringLiteral("/othercase.xsd");
        write(otherCase, QByteArray(kRoot).replace("sub/types.xsd", "sub/TYPES.xsd"));
        otherCaseEscape = pkg + QStringLiteral("/othercaseescape.xsd");
        // Both leaves the package and differs in case, so the search that ignores case can find
        // the outside file; the folder check must still turn it down.
        write(otherCaseEscape, QByteArray(kRoot).replace("sub/types.xsd", "../Types.xsd"));
        // Port 0 lets the system choose a free port, so the server has to listen before the port
        // number is written into the schema.
        server.listen(QHostAddress::LocalHost, 0);
        network = pkg + QStringLiteral("/network.xsd");
        write(network, QByteArray(kRoot).replace("sub/types.xsd", "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/types.xsd"));
    }
};

TEST(SchemaCacheTest, ValidDocumentAndEveryErrorWithItsLine)
{
    Package p;
    SchemaCache cache;
    // Compared again at the end: validation must not leave the process in another working folder,
    // even though the include path is relative.
    const QString cwd = QDir::currentPath();
    EXPECT_TRUE(cache.validate(QByteArray("<lista xmlns=\"urn:t\"><item>123</item></lista>"), p.root).isEmpty());

    const QByteArray bad =
        "<lista xmlns=\"urn:t\">\n"
        "  <item>12</item>\n"
        "  <item>123</item>\n"
        "  <item>abc</item>\n"
        "  <outro/>\n"
        "</lista>\n";
    const auto errors = cache.validate(bad, p.root);
    // Stops the test on a wrong count, since the lines below index the list.
    ASSERT_EQ(errors.size(), 3);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_EQ(errors[1].line, 4);
    EXPECT_EQ(errors[2].line, 5);
    for (const auto &e : errors)
        EXPECT_FALSE(e.message.isEmpty());
    EXPECT_TRUE(errors[2].message.contains(QStringLiteral("outro")));
    EXPECT_EQ(cache.compiledCount(), 1);   // compiled once for both runs
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST(SchemaCacheTest, IncludesOutsideThePackageAreRefused)
{
    Package p;
    SchemaCache cache;
    const QString cwd = QDir::currentPath();
    for (const QString &schema : {p.escape, p.outside, p.network, p.otherCaseEscape}) {
        SCOPED_TRACE(schema.toStdString());
        EXPECT_THROW(cache.validate(QByteArray("<lista xmlns=\"urn:t\"><item>123</item></lista>"), schema), XmlError);
    }
    // The server stands where the network include points, so a connection within these 200
    // milliseconds would show that the loader tried to fetch it.
    EXPECT_FALSE(p.server.waitForNewConnection(200));
    EXPECT_EQ(QDir::currentPath(), cwd);
    // A schema that failed to compile must not be kept as a compiled one.
    EXPECT_EQ(cache.compiledCount(), 0);
}

// An include spelled in another case than its file (as the published packages do) is found
// inside the package.
TEST(SchemaCacheTest, AnIncludeSpelledInAnotherCaseIsFoundInsideThePackage)
{
    Package p;
    SchemaCache cache;
    EXPECT_TRUE(cache.validate(QByteArray("<lista xmlns=\"urn:t\"><item>123</item></lista>"), p.otherCase).isEmpty());
    // The single error shows that the included type is in force: the pattern rejects 12, so the
    // include was loaded and not merely skipped.
    EXPECT_EQ(cache.validate(QByteArray("<lista xmlns=\"urn:t\"><item>12</item></lista>"), p.otherCase).size(), 1);
}

TEST(SchemaCacheTest, MissingSchemaFileRaises)
{
    SchemaCache cache;
    EXPECT_THROW(cache.validate(QByteArray("<a/>"), QStringLiteral("/nonexistent/x.xsd")), XmlError);
    // A schema validated against before and then gone is gone, whatever was kept of its name.
    Package p;
    // Validates once first, so that the cache already knows the schema when its file disappears.
    EXPECT_TRUE(cache.validate(QByteArray("<lista xmlns=\"urn:t\"><item>123</item></lista>"), p.root).isEmpty());
    ASSERT_TRUE(QFile::remove(p.root));
    EXPECT_THROW(cache.validate(QByteArray("<lista xmlns=\"urn:t\"><item>123</item></lista>"), p.root), XmlError);
}

}  // namespace
