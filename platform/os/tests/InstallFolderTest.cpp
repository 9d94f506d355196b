#include "platform/os/InstallFolder.h"

#include <QDir>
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
