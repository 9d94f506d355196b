/*
 * Takes whole-file locks through one handle type, qintptr, with the Windows and Unix calls kept
 * behind openShared, lockExclusive and closeHandle. On both systems -1 stands for no handle, and a
 * lock attempt fails at once instead of waiting. The class keeps its handle, and with it the lock,
 * until destruction; fileLockedElsewhere takes the lock only for a moment, to learn whether it can
 * be had.
 */
#include "platform/os/FileLock.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace cv::os {

namespace {

#ifdef Q_OS_WIN
qintptr openShared(const QString &path)
{
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return h == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<qintptr>(h);
}
bool lockExclusive(qintptr handle)
{
    OVERLAPPED o{};
    return LockFileEx(reinterpret_cast<HANDLE>(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                      MAXDWORD, MAXDWORD, &o);
}
void closeHandle(qintptr handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }
#else
qintptr openShared(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}
bool lockExclusive(qintptr handle) { return ::flock(int(handle), LOCK_EX | LOCK_NB) == 0; }
void closeHandle(qintptr handle) { ::close(int(handle)); }   // also drops the lock
#endif

}  // namespace

// A missing file and one that is already locked end alike, with m_handle left at kNone and no
// error raised, so the caller has to ask locked().
ExclusiveFileLock::ExclusiveFileLock(const QString &path)
{
    const qintptr h = openShared(path);
    if (h == kNone)
        return;
    if (lockExclusive(h))
        m_handle = h;
    else
        closeHandle(h);
}

ExclusiveFileLock::~ExclusiveFileLock()
{
    if (m_handle != kNone)
        closeHandle(m_handle);
}

bool fileLockedElsewhere(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const qintptr h = openShared(path);
    if (h == -1)
        return true;   // a file we cannot even open is not ready to be read
    const bool free = lockExclusive(h);
    // Gives back the lock the probe itself may just have taken; the answer was already stored in
    // free.
    closeHandle(h);
    return !free;
}

}  // namespace cv::os
