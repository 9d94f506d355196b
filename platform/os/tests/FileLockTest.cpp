/*
 * Follows one file through the lock's states: missing, free, held and free again. Locks conflict
 * between separate opens within one process, so no second process is needed.
 */
#include "platform/os/FileLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileLockTest, AnotherHolderIsSeenUntilItLetsGo)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("a.xml"));
    EXPECT_FALSE(cv::os::fileLockedElsewhere(file));   // missing
    {
        // Locking a missing file neither creates it nor fails loudly.
        cv::os::ExclusiveFileLock none(file);
        EXPECT_FALSE(none.locked());
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    EXPECT_FALSE(cv::os::fileLockedElsewhere(file));
    {
        cv::os::ExclusiveFileLock lock(file);
        ASSERT_TRUE(lock.locked());
        EXPECT_TRUE(cv::os::fileLockedElsewhere(file));
        // The failed attempt closes only its own handle, so the first lock is not disturbed.
        cv::os::ExclusiveFileLock second(file);
        EXPECT_FALSE(second.locked());
    }
    EXPECT_FALSE(cv::os::fileLockedElsewhere(file));
    // The test itself takes no lock that outlives it.
    cv::os::ExclusiveFileLock again(file);
    EXPECT_TRUE(again.locked());
}

}  // namespace
