/*
 * Turns failed logins into waiting times, kept in one map under two keys per attempt: "l:" plus
 * the login and "a:" plus the address. Call check before the credentials are tested, then failed
 * or succeeded with the outcome, because check only reads the counters. These three take the mutex
 * once for both keys, so checkKey and failKey expect it held.
 */
#include "appserver/LoginThrottle.h"

#include "platform/data/Provider.h"

namespace cv::appserver {

QString LoginThrottle::addressOf(const QString &peer)
{
    const int colon = peer.lastIndexOf(u':');
    if (colon <= 0)
        return peer;
    bool port = false;
    peer.mid(colon + 1).toUShort(&port);
    return port ? peer.left(colon) : peer;
}

void LoginThrottle::checkKey(const QString &key, const QDateTime &now, int lockFailures) const
{
    auto it = m_entries.constFind(key);
    if (it == m_entries.cend() || !it->notBefore.isValid() || now >= it->notBefore)
        return;
    // secsTo drops fractions, so 400 ms left would read as 0 and is raised to 1. Minutes round up:
    // 61 seconds gives (61 + 59) / 60 = 2.
    const qint64 seconds = qMax<qint64>(1, now.secsTo(it->notBefore));
    if (it->failures >= lockFailures)
        throw data::RemoteError(QStringLiteral("throttled"),
                                QStringLiteral("Acesso bloqueado por %1 minutos após tentativas sem sucesso").arg((seconds + 59) / 60));
    throw data::RemoteError(QStringLiteral("throttled"),
                            QStringLiteral("Muitas tentativas sem sucesso: aguarde %1 segundos e tente novamente").arg(seconds));
}

void LoginThrottle::failKey(const QString &key, const QDateTime &now, int freeFailures, int lockFailures)
{
    Entry &e = m_entries[key];
    // Must come before the increment: otherwise the first failure after an expired lock would
    // count as the 11th and lock the login again at once.
    if (e.failures >= lockFailures && e.notBefore.isValid() && now >= e.notBefore)
        e.failures = 0;   // the lock ran out: a fresh start
    ++e.failures;
    // A login's 3rd failure waits 1 << 0 = 1 second, its 9th 1 << 6 = 64. The cap of 10 matters
    // for addresses: their 29th failure would shift by 19, but waits 1024 seconds.
    if (e.failures >= lockFailures)
        e.notBefore = now.addSecs(LockMinutes * 60);
    else if (e.failures >= freeFailures)
        e.notBefore = now.addSecs(qint64(1) << qMin(e.failures - freeFailures, 10));   // 1, 2, 4, ... seconds
}

void LoginThrottle::check(const QString &login, const QString &address, const QDateTime &now)
{
    std::lock_guard lock(m_mutex);
    checkKey(QStringLiteral("l:") + login.trimmed().toUpper(), now, LockFailures);
    checkKey(QStringLiteral("a:") + address, now, AddressLockFailures);
}

void LoginThrottle::failed(const QString &login, const QString &address, const QDateTime &now)
{
    std::lock_guard lock(m_mutex);
    failKey(QStringLiteral("l:") + login.trimmed().toUpper(), now, FreeFailures, LockFailures);
    failKey(QStringLiteral("a:") + address, now, AddressFreeFailures, AddressLockFailures);
}

void LoginThrottle::succeeded(const QString &login, const QString &address)
{
    std::lock_guard lock(m_mutex);
    m_entries.remove(QStringLiteral("l:") + login.trimmed().toUpper());
    m_entries.remove(QStringLiteral("a:") + address);
}

} // namespace cv::appserver
