#pragma once
// Failed credential checks counted per login and per address: after a few failures each new try
// waits a growing delay, and after many the key is locked for some minutes. A success clears
// both counters. Times come from the caller (the server clock), so tests can move them.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <mutex>

namespace cv::appserver {

class LoginThrottle {
public:
    // failures of one login before any delay, and that lock it
    static constexpr int FreeFailures = 3;
    static constexpr int LockFailures = 10;
    // an address serves several users (an office behind one router): it gets more
    static constexpr int AddressFreeFailures = 10;
    static constexpr int AddressLockFailures = 30;
    static constexpr int LockMinutes = 15;

    // Throws data::RemoteError("throttled") telling how long to wait when `login` or `address`
    // may not try now.
    void check(const QString &login, const QString &address, const QDateTime &now);
    void failed(const QString &login, const QString &address, const QDateTime &now);
    void succeeded(const QString &login, const QString &address);

    // "10.0.0.5" of a peer described as "10.0.0.5:40312"; other descriptions as they are.
    static QString addressOf(const QString &peer);

private:
    struct Entry {
        int failures = 0;
        QDateTime notBefore;
    };
    void checkKey(const QString &key, const QDateTime &now, int lockFailures) const;
    void failKey(const QString &key, const QDateTime &now, int freeFailures, int lockFailures);
    mutable std::mutex m_mutex;
    QHash<QString, Entry> m_entries;
};

} // namespace cv::appserver
