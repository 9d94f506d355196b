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
    EXPECT_TRUE(cv::os::insideInstallFolder(QStringLiteral("img/logo.jpg")));
    EXPECT_TRUE(cv::os::insideInstallFolder(img + QStringLiteral("/a.jpg")));
    EXPECT_FALSE(cv::os::insideInstallFolder(QStringLiteral("../fora.exe")));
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
        EXPECT_TRUE(cv::os::insideInstallFolder(cv::os::dialogStartPath(c.wanted, c.subFolder)) || QFileInfo(c.wanted).isAbsolute());
    }
    EXPECT_TRUE(QDir(root + QStringLiteral("/XML_CTe")).exists());
}
