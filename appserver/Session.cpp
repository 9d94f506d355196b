/*
 * Keeps the login state in a Ticket that several sessions can share, so one authenticate() shows
 * in each session holding it. The ticket's changing state sits behind one mutex; its token and key
 * are const and read without it. A Session owns its database alone.
 */
#include "appserver/Session.h"

#include "appserver/LoginThrottle.h"
#include "appserver/SessionDatabase.h"
#include "platform/data/Provider.h"
#include "platform/remote/Protocol.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::appserver {

bool Ticket::authenticated() const
{
    std::lock_guard lock(m_mutex);
    return m_authenticated;
}

UserIdentity Ticket::user() const
{
    std::lock_guard lock(m_mutex);
    return m_user;
}

void Ticket::grant(const QString &operation, const QString &supervisor)
{
    std::lock_guard lock(m_mutex);
    m_grants.insert(operation, supervisor);
}

void Ticket::keep(const QString &key, const QVariant &value)
{
    std::lock_guard lock(m_mutex);
    m_kept.insert(key, value);
}

QVariant Ticket::kept(const QString &key) const
{
    std::lock_guard lock(m_mutex);
    return m_kept.value(key);
}

// Lookup and removal share one lock, so two connections cannot both spend a grant. Without a grant
// `*supervisor` is left as it was.
bool Ticket::consume(const QString &operation, QString *supervisor)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_grants.constFind(operation);
    if (it == m_grants.cend())
        return false;
    if (supervisor)
        *supervisor = it.value();
    m_grants.erase(it);
    return true;
}

bool Ticket::provenBy(const QByteArray &challenge, const QString &proof) const
{
    const QByteArray expected = remote::proto::ticketProof(m_key, challenge).toLatin1();
    const QByteArray given = proof.toLatin1();
    // An empty expected proof matches nothing, and equal sizes keep the loop below within both
    // arrays.
    if (expected.isEmpty() || given.size() != expected.size())
        return false;
    // in constant time: a wrong answer tells nothing about the right one
    unsigned char differ = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        differ |= static_cast<unsigned char>(expected[i] ^ given[i]);
    return differ == 0;
}

void Ticket::bindAddress(const QString &address)
{
    std::lock_guard lock(m_mutex);
    if (m_address.isNull())
        m_address = address;
}

bool Ticket::presentedFrom(const QString &address, const QDateTime &now)
{
    std::lock_guard lock(m_mutex);
    if (address != m_address)
        return false;
    // The first presentation has no earlier time and passes. After that a gap of 86400 seconds is
    // accepted and 86401 refused; a refusal leaves the old time in place.
    if (m_lastPresented.isValid() && m_lastPresented.secsTo(now) > LifetimeSeconds)
        return false;
    m_lastPresented = now;
    return true;
}

void Ticket::authenticate(const UserIdentity &user)
{
    std::lock_guard lock(m_mutex);
    m_authenticated = true;
    m_user = user;
}

Session::Session(quint64 id, const remote::ServerIdentity &identity, QString peer, std::shared_ptr<Ticket> ticket,
                 std::unique_ptr<SessionDatabase> database, QByteArray challenge)
    : m_id(id), m_identity(identity), m_peer(std::move(peer)), m_challenge(std::move(challenge)), m_ticket(std::move(ticket)),
      m_database(std::move(database))
{
    // The ticket must not be null. Reads m_peer because `peer` has been moved from.
    m_ticket->bindAddress(LoginThrottle::addressOf(m_peer));
}

// Defined here, where SessionDatabase is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
Session::~Session() = default;

QString Session::identityName() const { return QString::fromLatin1(m_identity.progId); }

SessionDatabase &Session::database()
{
    if (!m_database)
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("This server has no database"));
    return *m_database;
}

} // namespace cv::appserver
