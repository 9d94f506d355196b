/*
 * Exercises the text, XML, path and log helpers of Utilitarios against a temporary installation
 * folder. Operations that need no files of their own run from one table, where a raised
 * UtilitariosError is turned into a marker text so that results and refusals are compared alike.
 * Separate tests follow what touches the disk: paths are first resolved inside the installation
 * folder, then texts are written, read back and reported through callbacks. The fixture gives each
 * test a fresh folder and a fresh Utilitarios, so callbacks and the logging switch do not carry
 * over.
 */
#include "fiscaldocs/cte_mdfe/Utilitarios.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

using cv::fiscal::Utilitarios;
using cv::fiscal::UtilitariosError;

namespace {

// Each test runs with its own installation folder.
class UtilitariosTest : public ::testing::Test
{
protected:
    // canonicalPath resolves symbolic links, so expected paths agree with resolved ones even where
    // the temporary folder is reached through a link. It returns an empty string for a folder that
    // does not exist.
    QString home() const { return QDir(m_home.path()).canonicalPath(); }
    // Declared before u, so the folder exists when u is constructed and is removed only after u is
    // gone.
    cv::test::TemporaryHome m_home;
    Utilitarios u;
};

// The three cStat values differ so that a result shows which element was found: 100 stands
// directly under the root, 101 in the first protCTe and 102 in the second.
const QString kRet = QStringLiteral(
    "<retConsSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><cStat>100</cStat>"
    "<protCTe><infProt Id=\"ID1\"><cStat>101</cStat><digVal>abc=</digVal></infProt></protCTe>"
    "<protCTe><infProt><cStat>102</cStat></infProt></protCTe></retConsSitCTe>");
// Its DigestValue equals the digVal of the answer above, so CompareDigests accepts the pair until
// one side is altered.
const QString kEnv = QStringLiteral("<CTe><infCte Id=\"CTe1\"><ide/></infCte><Signature><DigestValue>abc=</DigestValue></Signature></CTe>");

// SelectNode and SelectNodes take a mode before the result: -1 gives the text of a node, 0 its
// markup, including the namespace declaration it inherits. No match is reported as false and
// empties the result, while text that is not XML raises.
TEST_F(UtilitariosTest, OperationsTable)
{
    // Stands for "an exception was raised" in the expected column, so it must differ from every
    // text that an operation in the table returns.
    const QString raises = QStringLiteral("<raises>");
    // Each operation is wrapped in a function so that it runs, and may throw, inside the try block
    // of the loop and not while the table is being built.
    struct Case { const char *what; std::function<QString()> run; QString expected; };
    auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    // TagValue counts occurrences from one, with 0 also meaning the first. Given a parent it looks
    // in the first such element only: protCTe with occurrence 2 gives nothing, although the next
    // protCTe holds 102. CompareDigests needs a digest on both sides, so two missing ones are not
    // equal. The one-line forms drop the declaration and the blanks between tags, but turn a line
    // break inside text, with its indentation, into one blank: "linha um" and "linha dois" end up
    // one blank apart.
    const Case cases[] = {
        {"TagValue first", [&] { return u.TagValue("cStat", kRet); }, "100"},
        {"TagValue occurrence 0 is the first", [&] { return u.TagValue("cStat", kRet, {}, 0); }, "100"},
        {"TagValue occurrence 1 is the first", [&] { return u.TagValue("cStat", kRet, {}, 1); }, "100"},
        {"TagValue occurrence 2", [&] { return u.TagValue("cStat", kRet, {}, 2); }, "101"},
        {"TagValue occurrence 3", [&] { return u.TagValue("cStat", kRet, {}, 3); }, "102"},
        {"TagValue beyond the last", [&] { return u.TagValue("cStat", kRet, {}, 4); }, ""},
        {"TagValue inside parent", [&] { return u.TagValue("cStat", kRet, "protCTe", 0); }, "101"},
        {"TagValue parent written with attributes", [&] { return u.TagValue("cStat", kRet, "infProt", 0); }, ""},
        {"TagValue second inside parent", [&] { return u.TagValue("cStat", kRet, "protCTe", 2); }, ""},
        {"TagValue absent", [&] { return u.TagValue("nRec", kRet); }, ""},
        {"TagValue without closing tag", [&] { return u.TagValue("cStat", "<cStat>100"); }, ""},
        {"TagValue with attributes is not found", [&] { return u.TagValue("infProt", kRet); }, ""},
        {"RootId", [&] { return u.RootId("<infCte xmlns=\"urn:x\" Id=\"CTe42\"><a/></infCte>"); }, "CTe42"},
        {"RootId of a root without Id", [&] { return u.RootId(kEnv); }, ""},
        {"RootNamespace", [&] { return u.RootNamespace(kRet); }, "http://www.portalfiscal.inf.br/cte"},
        {"FirstChildName", [&] { return u.FirstChildName("<infModal versaoModal=\"1.00\"><rodo><a/></rodo></infModal>"); }, "rodo"},
        {"CompareDigests equal", [&] { return flag(u.CompareDigests(kEnv, kRet)); }, "true"},
        {"CompareDigests unequal", [&] { return flag(u.CompareDigests(QString(kEnv).replace("abc=", "xyz="), kRet)); }, "false"},
        {"CompareDigests answer without digVal", [&] { return flag(u.CompareDigests(kEnv, "<ret><cStat>217</cStat></ret>")); }, "false"},
        {"CompareDigests both missing", [&] { return flag(u.CompareDigests("<a/>", "<b/>")); }, "false"},
        {"CheckTimeZone -03:00", [&] { return flag(u.CheckTimeZone("-03:00")); }, "true"},
        {"CheckTimeZone 03:00", [&] { return flag(u.CheckTimeZone("03:00")); }, "false"},
        {"CheckTimeZone +03:00", [&] { return flag(u.CheckTimeZone("+03:00")); }, "false"},
        {"CheckTimeZone -3:00", [&] { return flag(u.CheckTimeZone("-3:00")); }, "false"},
        {"CheckTimeZone -24:00", [&] { return flag(u.CheckTimeZone("-24:00")); }, "false"},
        {"NormalizePath refuses ..", [&] { return u.NormalizePath("..\\outra\\Log\\"); }, raises},
        {"NormalizePath refuses a/../../b", [&] { return u.NormalizePath("Log/../../b"); }, raises},
        {"NormalizePath refuses an absolute path elsewhere", [&] { return u.NormalizePath("/etc/passwd"); }, raises},
        {"NormalizePath refuses another drive", [&] { return u.NormalizePath("D:\\Dados\\"); }, raises},
        {"IsNumeric digits", [&] { return flag(u.IsNumeric("000123")); }, "true"},
        {"IsNumeric empty", [&] { return flag(u.IsNumeric("")); }, "false"},
        {"IsNumeric sign", [&] { return flag(u.IsNumeric("-1")); }, "false"},
        {"IsXml", [&] { return flag(u.IsXml("<a><b/></a>")); }, "true"},
        {"IsXml not", [&] { return flag(u.IsXml("<a><b></a>")); }, "false"},
        {"PadLeft", [&] { return u.PadLeft("1", 2); }, "01"},
        {"PadLeft empty to 14", [&] { return u.PadLeft("", 14); }, "00000000000000"},
        {"PadLeft longer stays", [&] { return u.PadLeft("12345", 3); }, "12345"},
        {"NameValue", [&] { return u.NameValue("QtdeCopias=2\r\nDebugMode=true\r\n", "debugmode"); }, "true"},
        {"NameValue absent", [&] { return u.NameValue("QtdeCopias=2", "Impressora"); }, ""},
        {"Split", [&] { return u.Split("a,,b,", ",").join('|'); }, "a||b|"},
        {"Split count", [&] { return QString::number(u.Split("a,,b,", ",").size()); }, "4"},
        {"Split keeps blanks", [&] { return u.Split(" a ; b", ";").join('|'); }, " a | b"},
        {"RemoveAccents only those", [&] { return u.RemoveAccents(QString::fromUtf8("Ação é º"), QString::fromUtf8("çãº")); }, QString::fromUtf8("Acao é o")},
        {"RemoveAccents nothing to change", [&] { return u.RemoveAccents("plain text", QString::fromUtf8("çã")); }, "plain text"},
        {"RemoveAccents from the first one on", [&] { return u.RemoveAccents(QString::fromUtf8("abc ção"), QString::fromUtf8("çã")); }, "abc cao"},
        {"SelectNode text", [&] { QString r; u.SelectNode(kRet, "//c:infProt/c:cStat", "xmlns:c=\"http://www.portalfiscal.inf.br/cte\"", -1, r); return r; }, "101"},
        {"SelectNode markup", [&] { QString r; u.SelectNode(kRet, "//*[local-name()='digVal']", "", 0, r); return r; },
         "<digVal xmlns=\"http://www.portalfiscal.inf.br/cte\">abc=</digVal>"},
        {"SelectNode none", [&] { QString r = "x"; return flag(u.SelectNode(kRet, "//nada", "", -1, r)) + r; }, "false"},
        {"SelectNodes", [&] { QStringList l; u.SelectNodes(kRet, "//*[local-name()='cStat']", l, "", -1); return l.join('|'); }, "100|101|102"},
        {"SelectNode on text that is not XML", [&] { QString r; u.SelectNode("<a>", "/a", "", -1, r); return r; }, raises},
        {"one-line form", [&] { return u.PrepareForSigning("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>\r\n  <b>x &amp; y</b>\r\n  <c>linha um\r\n   linha dois</c>\r\n</a>\r\n"); },
         "<a><b>x &amp; y</b><c>linha um linha dois</c></a>"},
        {"one-line form of a filled envelope", [&] { return u.PrepareXmlForSending("<env><body>\n<?xml version=\"1.0\"?>\n<CTe>\t<x>1</x></CTe></body></env>"); },
         "<env><body><CTe><x>1</x></CTe></body></env>"},
    };
    for (const Case &c : cases) {
        QString actual;
        try {
            actual = c.run();
        } catch (const UtilitariosError &) {
            // Only UtilitariosError counts as a refusal. Another exception type leaves the loop
            // and fails the whole test.
            actual = raises;
        }
        // EXPECT lets the remaining rows run, and the label names the row that failed.
        EXPECT_EQ(actual, c.expected) << c.what;
    }
}

TEST_F(UtilitariosTest, NormalizePathStaysInTheInstallationFolder)
{
    // Creates Esquemas as well as Esquemas/2.00. Both must exist, since a path without a trailing
    // separator is closed with one only if it is a folder on disk; "2.00" could otherwise pass for
    // a file name.
    QDir(home()).mkpath(QStringLiteral("Esquemas/2.00"));
    const QString sep = QDir::separator();
    struct Case { QString in; QString out; };
    // An absolute path below the program folder written in the fourth row is moved to the current
    // installation folder, while ".." is accepted as long as the result stays inside. Empty input
    // stays empty and does not become the folder itself.
    const Case cases[] = {
        {QStringLiteral("Esquemas\\2.00"), home() + sep + "Esquemas" + sep + "2.00" + sep},          // an existing folder
        {QStringLiteral("Log\\"), home() + sep + "Log" + sep},                                       // named as a folder
        {QStringLiteral("Log\\servidores.ini"), home() + sep + "Log" + sep + "servidores.ini"},
        {QStringLiteral("C:\\Carrovelox 3.0\\Esquemas\\"), home() + sep + "Esquemas" + sep},
        {home() + "/Log/x.xml", home() + sep + "Log" + sep + "x.xml"},
        {QStringLiteral("Log/../Esquemas"), home() + sep + "Esquemas" + sep},
        {QString(), QString()},
    };
    // home() uses forward slashes, so the expected text is converted to the separators of the
    // platform before comparing.
    for (const Case &c : cases)
        EXPECT_EQ(u.NormalizePath(c.in), QDir::toNativeSeparators(c.out)) << c.in.toStdString();
}

TEST_F(UtilitariosTest, LogNamesFollowTheComponentsPattern)
{
    static const QRegularExpression withId(QStringLiteral(R"(^\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d-[1-9]?\d{0,2}-000000145-env-lot\.xml$)"));
    // Milliseconds are written without leading zeros, so 7 appears as "7" and not "007". Without
    // an id its dash goes too, and the suffix follows the milliseconds directly.
    static const QRegularExpression noId(QStringLiteral(R"(^\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d-(0|[1-9]\d{0,2})-sta\.xml$)"));
    EXPECT_TRUE(withId.match(u.LogFileName("env-lot", "000000145")).hasMatch());
    EXPECT_TRUE(noId.match(u.LogFileName("sta", "")).hasMatch());
    QStringList names;
    // Fifty calls in a row can easily fall within one millisecond, so the clock alone does not
    // make the names distinct.
    for (int i = 0; i < 50; ++i)
        names << u.LogFileName("sta", "");
    // Works in place: a repeated name would bring the list below 50.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 50);
}

TEST_F(UtilitariosTest, WriteLogNeverOverwritesAndReports)
{
    QStringList reported;
    QString content;
    // Both callbacks hold references to locals of this test, while u belongs to the fixture and
    // lives longer. Nothing may be logged through u once the test body has returned.
    u.OnLog = [&](const QString &suffix, const QString &id, const QString &file) { reported << suffix + '|' + id + '|' + QFileInfo(file).fileName(); };
    // Overwrites on each call, so content holds the latest text, whereas reported grows by one
    // entry per log.
    u.OnLogContent = [&](const QString &, const QString &, const QString &, const QString &text) { content = text; };

    const QString name = QStringLiteral("2012-11-01-13-09-54-828-351000002731944-pro-rec.xml");
    const QString xml = QString::fromUtf8("<ret><xMotivo>Autorizado o uso do CT-e, ação</xMotivo></ret>");
    const QString first = u.WriteLog(xml, "pro-rec", "351000002731944", name, "Log\\");
    // The same name is asked for twice. The first file is left alone and the second moves on by
    // one millisecond, from 828 to 829.
    const QString second = u.WriteLog(QStringLiteral("<outro/>"), "pro-rec", "351000002731944", name, "Log\\");
    EXPECT_EQ(QFileInfo(first).fileName(), name);
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("2012-11-01-13-09-54-829-351000002731944-pro-rec.xml"));
    EXPECT_EQ(QFileInfo(first).absolutePath(), home() + "/Log");
    EXPECT_EQ(u.ReadText(first), xml);                // still the first text, read back as UTF-8
    EXPECT_EQ(u.ReadText(second), QStringLiteral("<outro/>"));
    QFile raw(first);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Reads the bytes without going through ReadText, which shows that the file is plain UTF-8
    // with no byte order mark.
    EXPECT_EQ(raw.readAll(), xml.toUtf8());
    // Must be an ASSERT, as reported[0] is read next.
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[0], "pro-rec|351000002731944|" + name);
    EXPECT_EQ(content, QStringLiteral("<outro/>"));

    // A clash at the end of a second carries into the next one.
    const QString late = QStringLiteral("2012-11-01-13-09-59-999-sta.xml");
    u.WriteLog("<a/>", "sta", "", late, "Log");
    // One millisecond after 13:09:59.999 is 13:10:00.000. The carry passes through seconds and
    // minutes, and the milliseconds appear as a single 0.
    EXPECT_EQ(QFileInfo(u.WriteLog("<b/>", "sta", "", late, "Log")).fileName(), QStringLiteral("2012-11-01-13-10-00-0-sta.xml"));

    u.SetLogging(false);
    // Switching logging off silences the callbacks but still writes the file. The count stays at
    // 4: two entries from the first pair and two from the clash. The empty name leaves WriteLog to
    // make one up.
    const QString silent = u.WriteLog("<c/>", "sta", "", {}, "Log");
    EXPECT_TRUE(QFileInfo::exists(silent));
    EXPECT_EQ(reported.size(), 4);

    // An id that holds a separator names no other folder.
    for (const QString &id : {QStringLiteral("../../fora"), QStringLiteral("sub/dir")}) {
        // The folder of the written file must still be Log itself: the separators in the id
        // neither climb out of it nor open a subfolder.
        const QString written = u.WriteLog("<d/>", "sit", id, {}, "Log");
        EXPECT_EQ(QFileInfo(written).absolutePath(), home() + "/Log") << written.toStdString();
    }
}

TEST_F(UtilitariosTest, ReadTextGivesFilesOrTheArgument)
{
    // The dados folder does not exist yet, so SaveText has to create it below the installation
    // folder. The backslash works as a separator on every platform.
    u.SaveText(QString::fromUtf8("<a>ç</a>"), "dados\\x.xml");
    EXPECT_EQ(u.ReadText("dados\\x.xml"), QString::fromUtf8("<a>ç</a>"));
    EXPECT_EQ(u.ReadText(home() + "/dados/x.xml"), QString::fromUtf8("<a>ç</a>"));
    // An argument that names no readable file comes back unchanged, so one parameter can carry
    // either a path or the XML itself. A caller cannot tell a mistyped path from content by an
    // exception.
    EXPECT_EQ(u.ReadText("nao-existe.xml"), QStringLiteral("nao-existe.xml"));
    EXPECT_EQ(u.ReadText("<a>texto</a>"), QStringLiteral("<a>texto</a>"));
    // A path outside the installation folder is treated as plain text when reading, but raises
    // when writing, where returning quietly would hide that nothing was saved.
    EXPECT_EQ(u.ReadText("../fora.xml"), QStringLiteral("../fora.xml"));
    EXPECT_THROW(u.SaveText("x", "../fora.txt"), UtilitariosError);
}

TEST_F(UtilitariosTest, PrettyPrintIndentsXmlOnly)
{
    // Uses contains, so a declaration or a final line break around the indented elements does not
    // matter.
    EXPECT_TRUE(u.PrettyPrint("<a><b>x</b></a>").contains(QStringLiteral("<a>\n  <b>x</b>\n</a>")));
    // Text that does not parse as XML is returned as it was, without an exception.
    EXPECT_EQ(u.PrettyPrint("nao e xml"), QStringLiteral("nao e xml"));
}

}  // namespace
