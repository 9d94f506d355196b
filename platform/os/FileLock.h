#pragma once
#include <QString>

// Advisory whole-file locks, seen by every other process (and by another open of the same
// file in this process). Writers of this system write to a temporary name and rename, so
// they need none; the lock tells a reader that some other program holds the file.
namespace cv::os {

// Holds an exclusive lock on an existing file while it lives.
class ExclusiveFileLock
{
public:
    explicit ExclusiveFileLock(const QString &path);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock &) = delete;
    ExclusiveFileLock &operator=(const ExclusiveFileLock &) = delete;
    bool locked() const { return m_handle != kNone; }

private:
    static constexpr qintptr kNone = -1;
    qintptr m_handle = kNone;
};

// True when another holder has an exclusive lock on `path`; false for a missing file.
bool fileLockedElsewhere(const QString &path);

}  // namespace cv::os
