/*
 * Runs the folder functions against a temporary place. The tests that resolve paths point
 * CARROVELOX_HOME at a folder inside a QTemporaryDir that does not exist yet, so they can also
 * tell which calls create it. The variable belongs to the process and outlives the test that set
 * it, so each of them sets its own before the first call.
 */
#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(InstallFolder, subFoldersAreCreatedAndPathsConfined)
{
    QTemporaryDir home;
    qputenv("CARROVELOX_HOME", home.filePath(QStringLiteral("Carrovelox 3.0")).toLocal8Bit());
    const QString img = cv::os::installSubFolder(QStringLiteral("img"));
    EXPECT_TRUE(QDir(img).exists());
    // Neither this file nor the next one exists; the check looks at the path alone. A relative
    // name is taken from the installation folder, not from the working folder.
    EXPECT_TRUE(cv::os::insideInstallFolder(QStringLiteral("img/logo.jpg")));
    EXPECT_TRUE(cv::os::insideInstallFolder(img + QStringLiteral("/a.jpg")));
    EXPECT_FALSE(cv::os::insideInstallFolder(QStringLiteral("../fora.exe")));
    // Begins inside img, but cleaning folds it to "../fora.exe", one level above the folder. A
    // plain comparison of the uncleaned text would let it pass.
    EXPECT_FALSE(cv::os::insideInstallFolder(QStringLiteral("img/../../fora.exe")));
    EXPECT_FALSE(cv::os::insideInstallFolder(QStringLiteral("/etc/passwd")));
    // A sibling whose name starts with the folder's name is outside it.
    EXPECT_FALSE(cv::os::insideInstallFolder(home.filePath(QStringLiteral("Carrovelox 3.0x/a"))));
}

// Telling whether a path lies inside the installation folder makes nothing on disk; the folder
// is made when it is asked for, at the path the check used.
TEST(InstallFolder, aPathIsCheckedWithoutMakingTheFolder)
{
    QTemporaryDir home;
    const QString root = home.filePath(QStringLiteral("Carrovelox 3.0"));
    qputenv("CARROVELOX_HOME", root.toLocal8Bit());
    EXPECT_EQ(cv::os::installFolderPath(), QDir(root).absolutePath());
    EXPECT_TRUE(cv::os::insideInstallFolder(QStringLiteral("Log/a.txt")));
    EXPECT_FALSE(cv::os::insideInstallFolder(QStringLiteral("../a.txt")));
    // Has to come before installFolder() below, which creates the folder. It shows that the three
    // calls above left the disk untouched.
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_EQ(cv::os::installFolder(), cv::os::installFolderPath());
    EXPECT_TRUE(QDir(root).exists());
}

// File dialogs start in the installation folder (or the sub-folder asked for), never in the
// program's working folder; an absolute place that exists is kept.
TEST(InstallFolder, fileDialogsStartInsideTheInstallationFolder)
{
    QTemporaryDir home;
    const QString root = home.filePath(QStringLiteral("Carrovelox 3.0"));
    qputenv("CARROVELOX_HOME", root.toLocal8Bit());
    // Without a wanted path the base folder itself comes back, and a relative name is joined to
    // it. home.path() and a.dbf lie outside the installation folder but are kept, a.dbf because
    // its folder exists though the file does not. In the last row even the folder is missing, so
    // the name is dropped and img is used.
    struct Case {
        QString wanted, subFolder, expected;
    } cases[] = {
        {QString(), QString(), root},
        {QString(), QStringLiteral("XML_CTe"), root + QStringLiteral("/XML_CTe")},
        {QStringLiteral("Relatorio.pdf"), QString(), root + QStringLiteral("/Relatorio.pdf")},
        {QStringLiteral("Relatorio.pdf"), QStringLiteral("Log"), root + QStringLiteral("/Log/Relatorio.pdf")},
        {home.path(), QString(), home.path()},
        {home.filePath(QStringLiteral("a.dbf")), QString(), home.filePath(QStringLiteral("a.dbf"))},
        {QStringLiteral("/nao/existe/a.dbf"), QStringLiteral("img"), root + QStringLiteral("/img")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(cv::os::dialogStartPath(c.wanted, c.subFolder), c.expected) << c.wanted.toStdString();
        // The second half lets through the rows with an absolute path, which may rightly stay
        // outside the folder; each of the others has to end inside it.
        EXPECT_TRUE(cv::os::insideInstallFolder(cv::os::dialogStartPath(c.wanted, c.subFolder)) || QFileInfo(c.wanted).isAbsolute());
    }
    // Created by the second row, merely by asking where the dialog starts.
    EXPECT_TRUE(QDir(root + QStringLiteral("/XML_CTe")).exists());
}

// The system's Windows paths land in one place whoever maps them; what would climb out of
// the folder it lands in, another drive and a path elsewhere on this machine are refused.
TEST(InstallFolder, windowsPathsOfTheSystemMapIntoTheInstallationFolder)
{
    QTemporaryDir home;
    // Made absolute in the same way as installFolderPath() does it, so the expected strings can be
    // compared letter by letter.
    const QString root = QDir(home.filePath(QStringLiteral("Carrovelox 3.0"))).absolutePath();
    qputenv("CARROVELOX_HOME", root.toLocal8Bit());
    const std::optional<QString> refused;
    // Rows are matched by whole folder names: "C:\Carrovelox3\x" is neither of the two known
    // folders and goes under Arquivos. A trailing separator in the input has to show in the
    // result, as "Log\" does. Among the refused rows, "C:\Temp\..\..\x" would land on root/x,
    // still in the installation folder, but it leaves Arquivos, where it was placed. The last row
    // joins a cleaned data piece to a folder, and its "/" does not open another level.
    struct Case {
        QString in;
        std::optional<QString> out;
    } cases[] = {
        {QStringLiteral("C:\\Carrovelox 3.0\\XML\\a.xml"), root + QStringLiteral("/XML/a.xml")},
        {QStringLiteral("c:\\CARROVELOX 3.0\\Log\\"), root + QStringLiteral("/Log/")},
        {QStringLiteral("C:/Carrovelox 3.0"), root},
        {QStringLiteral("C:\\Carrovelox\\x"), root + QStringLiteral("/Carrovelox/x")},
        {QStringLiteral("C:\\Carrovelox\\MA010512-00001234.XML"), root + QStringLiteral("/Carrovelox/MA010512-00001234.XML")},
        {QStringLiteral("C:\\Carrovelox3\\x"), root + QStringLiteral("/Arquivos/Carrovelox3/x")},
        {QStringLiteral("C:\\Temp\\x"), root + QStringLiteral("/Arquivos/Temp/x")},
        {QStringLiteral("x.txt"), root + QStringLiteral("/x.txt")},
        {QStringLiteral("Log\\..\\Esquemas\\"), root + QStringLiteral("/Esquemas/")},
        {root + QStringLiteral("/Log/a.xml"), root + QStringLiteral("/Log/a.xml")},
        {QStringLiteral("..\\..\\etc"), refused},
        {QStringLiteral("C:\\Carrovelox 3.0\\..\\x"), refused},
        {QStringLiteral("C:\\Carrovelox\\..\\x"), refused},
        {QStringLiteral("C:\\Temp\\..\\..\\x"), refused},
        {QStringLiteral("D:\\Dados\\"), refused},
        {QStringLiteral("C:Temp"), refused},
        {QStringLiteral("/etc/passwd"), refused},
        {home.filePath(QStringLiteral("Carrovelox 3.0x/a")), refused},
        {QString(), refused},
        {QStringLiteral("Remessa\\") + cv::os::fileNameComponent(QStringLiteral("12.345.678/0001-90")) + QStringLiteral(".txt"),
         root + QStringLiteral("/Remessa/12.345.678_0001-90.txt")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cv::os::installationPath(c.in), c.out) << c.in.toStdString();
    // None of the mappings above, accepted or refused, may have created the folder.
    EXPECT_FALSE(QFileInfo::exists(root));
}

TEST(InstallFolder, aFileNameMadeOfDataNamesNoOtherFolder)
{
    // Each forbidden character becomes one "_", so the length never changes: "SP. " keeps its four
    // places as "SP__". The dots inside "12.345.678" and before "rem" stay, because only those at
    // the end are replaced.
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"12.345.678/0001-90", "12.345.678_0001-90"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {"..", "__"},
        {"SP. ", "SP__"},
        {"linha\tdois\n", "linha_dois_"},
        {"Remessa-001.rem", "Remessa-001.rem"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cv::os::fileNameComponent(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}
