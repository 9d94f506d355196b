#include "platform/office/Spreadsheet.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

using namespace cv::office;

namespace {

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
    EXPECT_TRUE(sheet.contains("<c r=\"A1\" s=\"1\" t=\"s\">")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("<v>1234.5</v>"));
    EXPECT_TRUE(sheet.contains("<v>45306</v>"));   // 15/01/2024 as a date serial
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
    ASSERT_TRUE(QDir().mkpath(blocked));
    const QString paths[] = {blocked, dir.filePath("nowhere/out.xlsx")};
    for (const QString &p : paths) {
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
        QFile lock(dir.filePath(".~lock.Coleta.xlsx#"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    }
    EXPECT_THROW(writeXlsx(path, {sample()}), SpreadsheetError);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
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
    FileOpener prev = setFileOpener([&](const QString &p) { opened = p; return true; });
    EXPECT_TRUE(openWithDesktop(path));
    setFileOpener(prev);
    EXPECT_EQ(opened, path);
}
