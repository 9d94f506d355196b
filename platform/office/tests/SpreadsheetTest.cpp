/*
 * Writes workbooks and OpenDocument sheets into a temporary folder and checks the XML inside by
 * opening the result as a zip with libzip. The checks look for exact fragments of that XML, so a
 * change in how the writers order or format attributes can fail them even if the file still opens.
 * Other tests cover refused writes, where the existing file must survive, and the replaceable
 * opener.
 */
#include "platform/office/Spreadsheet.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

using namespace cv::office;

namespace {

// Returns the unpacked bytes of one entry, or nothing when the archive does not open or lacks the
// entry. A check that text is absent would therefore also pass on a missing entry.
QByteArray zipEntry(const QString &zipPath, const char *name)
{
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        zip_file_t *f = zip_fopen(z, name, 0);
        out.resize(qsizetype(st.size));
        zip_fread(f, out.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

// Covers text with accents, a decimal, dates, integers, a null and a zero. Titles take row 1 of
// the sheet, so the second data row is row 3.
Sheet sample()
{
    Sheet s;
    s.name = "Faturamento";
    s.columns = {{"Cliente", 30, {}}, {"Valor", 12, "#,##0.00"}, {"Emissão", 12, "dd/mm/yyyy"}, {"Qtde", 0, {}}};
    s.rows = {
        {QString::fromUtf8("TRANSPORTES SÃO JOSÉ"), 1234.5, QDate(2024, 1, 15), 3},
        {"ACME", QVariant(), QDate(1900, 3, 1), 0},
    };
    return s;
}

} // namespace

TEST(Spreadsheet, WritesTypedCellsAndTitles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("export.xlsx");
    writeXlsx(path, {sample()});

    const QByteArray sheet = zipEntry(path, "xl/worksheets/sheet1.xml");
    const QByteArray strings = zipEntry(path, "xl/sharedStrings.xml");
    ASSERT_FALSE(sheet.isEmpty());
    // Titles and texts are shared strings, numbers and dates are numeric cells.
    EXPECT_TRUE(strings.contains("Cliente"));
    EXPECT_TRUE(strings.contains(QString::fromUtf8("TRANSPORTES SÃO JOSÉ").toUtf8()));
    // Here t="s" marks the cell value as an index into the shared strings, and s="1" is the cell
    // style.
    EXPECT_TRUE(sheet.contains("<c r=\"A1\" s=\"1\" t=\"s\">")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("<v>1234.5</v>"));
    EXPECT_TRUE(sheet.contains("<v>45306</v>"));   // 15/01/2024 as a date serial
    // Counting from 1 for 01/01/1900, January and February take 31 + 28 = 59 days, so 1 March
    // would be 60. Spreadsheets also count a 29 February 1900 that never existed, which makes it
    // 61.
    EXPECT_TRUE(sheet.contains("<v>61</v>"));      // 01/03/1900, past the 1900 leap-year quirk
    EXPECT_FALSE(sheet.contains("<c r=\"B3\""));   // null stays empty
    const QByteArray styles = zipEntry(path, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("#,##0.00"));
    EXPECT_TRUE(styles.contains("dd/mm/yyyy"));
    EXPECT_TRUE(zipEntry(path, "xl/workbook.xml").contains("Faturamento"));
}

TEST(Spreadsheet, ReportsFilesThatCannotBeWritten)
{
    QTemporaryDir dir;
    // a folder where the file should be, and a folder that does not exist
    const QString blocked = dir.filePath("blocked.xlsx");
    // A folder with the target's name cannot be replaced by a file. The listing at the end asks
    // for files only, so this folder is not counted there.
    ASSERT_TRUE(QDir().mkpath(blocked));
    const QString paths[] = {blocked, dir.filePath("nowhere/out.xlsx")};
    for (const QString &p : paths) {
        // Caught by hand because the message is checked too, not just the exception type.
        try {
            writeXlsx(p, {sample()});
            ADD_FAILURE() << "no error for " << p.toStdString();
        } catch (const SpreadsheetError &e) {
            EXPECT_TRUE(e.message().contains("Não foi possível gravar")) << e.what();
        }
    }
    // nothing half-written is left beside the target
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST(Spreadsheet, LeavesAFileTheOfficeSuiteHoldsOpenAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Coleta.xlsx");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
        // Office suites such as LibreOffice mark an open document with a file named .~lock.<name>#
        // beside it. Closing this QFile at the end of the block leaves it on disk, so the mark is
        // still there when writeXlsx runs.
        QFile lock(dir.filePath(".~lock.Coleta.xlsx#"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    }
    EXPECT_THROW(writeXlsx(path, {sample()}), SpreadsheetError);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old bytes prove that the refusal came before the target was touched.
    EXPECT_EQ(f.readAll(), "old");
    // the lock of another file does not count, and a new file has nothing to lose
    EXPECT_NO_THROW(writeXlsx(dir.filePath("Outra.xlsx"), {sample()}));
}

TEST(Spreadsheet, ReplacesAnExistingFileAndOpensThroughTheHook)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("export.xlsx");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    writeXlsx(path, {sample()});
    EXPECT_TRUE(zipEntry(path, "xl/worksheets/sheet1.xml").contains("1234.5"));

    QString opened;
    // The opener captures the local `opened` by reference and is kept outside this test, so the
    // previous one has to be put back before the test ends. It also keeps a real program from
    // starting.
    FileOpener prev = setFileOpener([&](const QString &p) { opened = p; return true; });
    EXPECT_TRUE(openWithDesktop(path));
    setFileOpener(prev);
    EXPECT_EQ(opened, path);
}

TEST(Spreadsheet, WritesTitleFormatFittedColumnsAndPageSetUp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.xlsx");
    Sheet s;
    s.columns = {{"Numero", 0, {}}, {"Cliente", 0, {}}};
    // The second text has 29 characters, which the fitted width of 31 and a fraction holds with a
    // little room to spare.
    s.rows = {{"1", "TRANSPORTES MUITO LONGOS LTDA"}};
    s.titleFontSize = 16;
    s.centredTitles = true;
    s.fitColumns = true;
    // In field order: margins in points, centred horizontally, footer, landscape, black and white.
    s.page = {30, true, "&P", true, true};
    writeXlsx(path, {s});

    const QByteArray sheet = zipEntry(path, "xl/worksheets/sheet1.xml");
    // 30 points at 72 to the inch are 0.41666 inches; the check stops before the digits where
    // rounding could differ.
    EXPECT_TRUE(sheet.contains("<pageMargins left=\"0.4166")) << sheet.constData();   // 30 points in inches
    EXPECT_TRUE(sheet.contains("top=\"0.4166"));
    EXPECT_TRUE(sheet.contains("horizontalCentered=\"1\""));
    // The writer puts &C in front of the footer to select the centre section, and XML turns each &
    // into &amp;.
    EXPECT_TRUE(sheet.contains("<oddFooter>&amp;C&amp;P</oddFooter>"));
    EXPECT_TRUE(sheet.contains("orientation=\"landscape\""));
    EXPECT_TRUE(sheet.contains("blackAndWhite=\"1\""));
    // the long text widens its column past the default, the short one stays narrower
    EXPECT_TRUE(sheet.contains("<col min=\"2\" max=\"2\" width=\"31.")) << sheet.constData();
    const QByteArray styles = zipEntry(path, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("<sz val=\"16\"/>"));
    EXPECT_TRUE(styles.contains("horizontal=\"center\" vertical=\"center\"")) << styles.constData();

    // black and white alone still reaches the page set-up; without it nothing is added
    Sheet retrato;
    // The default sheet is already called Plan1, and sheet names in a workbook must differ.
    retrato.name = "Retrato";
    retrato.page.blackAndWhite = true;
    // The untouched sheet goes first as the contrast: the setting must show up in sheet2.xml and
    // not leak into sheet1.xml.
    writeXlsx(dir.filePath("retrato.xlsx"), {Sheet{}, retrato});
    EXPECT_FALSE(zipEntry(dir.filePath("retrato.xlsx"), "xl/worksheets/sheet1.xml").contains("blackAndWhite"));
    EXPECT_TRUE(zipEntry(dir.filePath("retrato.xlsx"), "xl/worksheets/sheet2.xml").contains("blackAndWhite=\"1\""));
}

TEST(Spreadsheet, WritesAnOpenDocumentSheet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("export.ods");
    Sheet s;
    s.name = "Carrovelox";
    s.columns = {{"Cliente", 0, {}}, {"Valor", 0, {}}};
    // An empty row, a text with characters XML reserves beside a decimal, and a null followed by a
    // date. The null matters because the date must still land in the second column.
    s.rows = {{}, {QString::fromUtf8("A & B <SÃO>"), 12.5}, {QVariant(), QDate(2026, 12, 31)}};
    writeOds(path, s);

    int err = 0;
    // Opened directly because zipEntry gives only the contents, while this part checks the entry's
    // position and compression.
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    ASSERT_TRUE(z);
    // the type marker first and uncompressed, as readers check the file's start
    EXPECT_STREQ(zip_get_name(z, 0, 0), "mimetype");
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_STORE);
    zip_close(z);
    EXPECT_EQ(zipEntry(path, "mimetype"), "application/vnd.oasis.opendocument.spreadsheet");
    EXPECT_TRUE(zipEntry(path, "META-INF/manifest.xml").contains("content.xml"));

    const QByteArray content = zipEntry(path, "content.xml");
    EXPECT_TRUE(content.contains("table:name=\"Carrovelox\""));
    // Titles carry the style "titulo", the bold check below looks for the weight in the same
    // entry.
    EXPECT_TRUE(content.contains("<table:table-cell table:style-name=\"titulo\" office:value-type=\"string\"><text:p>Cliente</text:p>"))
        << content.constData();
    EXPECT_TRUE(content.contains("fo:font-weight=\"bold\""));
    // the empty row stays a row, texts are escaped, numbers and dates typed
    EXPECT_TRUE(content.contains("<table:table-row><table:table-cell/></table:table-row>"));
    EXPECT_TRUE(content.contains(QString::fromUtf8("<text:p>A &amp; B &lt;SÃO&gt;</text:p>").toUtf8()));
    EXPECT_TRUE(content.contains("office:value-type=\"float\" office:value=\"12.5\""));
    EXPECT_TRUE(content.contains("office:date-value=\"2026-12-31\""));

    // a file another program holds is refused as for the workbook, and left as it was
    QFile lock(dir.filePath(".~lock.export.ods#"));
    // The lock appears only after a successful write, so the same call with the same sheet now
    // fails because of the lock alone. The marker entry read afterwards shows that the first file
    // is still whole enough to open.
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    EXPECT_THROW(writeOds(path, s), SpreadsheetError);
    EXPECT_EQ(zipEntry(path, "mimetype"), "application/vnd.oasis.opendocument.spreadsheet");
    EXPECT_THROW(writeOds(dir.filePath("nowhere/x.ods"), s), SpreadsheetError);
}
