#pragma once
// One client connection's state on the server: the identity it named, whether it has
// authenticated and as whom, and the session's own database connection and providers.
//
// Sessions of one client are linked by a ticket: the opaque name that Conectar hands back in
// place of the database password, with the ticket's key. A connection that presents a known
// ticket with the key's answer to its own challenge joins it, and when any session of a ticket
// authenticates, all of them run as that user. The key goes only to connections that hold the
// ticket (the one it was issued on and those that proved it), so the ticket alone, seen in a
// process or on another connection, logs nobody in. A ticket is also bound to the address of
// the connection it was issued to, and lapses when nobody presented it for Ticket::Lifetime.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <atomic>
#include <memory>
#include <mutex>

namespace cv::remote { struct ServerIdentity; }
namespace cv::db { class Connection; class ProviderSession; }

namespace cv::appserver {

class SessionDatabase;

struct UserIdentity {
    QString login;
    QString level;    // USUARIO.Nivel
    QString branch;   // USUARIO.Filial
};

class Ticket {
public:
    static constexpr qint64 LifetimeSeconds = 24 * 60 * 60;

    explicit Ticket(QString token, QString key = {}) : m_token(std::move(token)), m_key(std::move(key)) {}
    const QString &token() const { return m_token; }
    // Handed only to a connection that holds the ticket; never logged.
    const QString &key() const { return m_key; }
    // Whether `proof` is the key's answer to `challenge` (remote::proto::ticketProof).
    bool provenBy(const QByteArray &challenge, const QString &proof) const;
    // The first connection's address holds the ticket; set once.
    void bindAddress(const QString &address);
    // Whether a connection from `address` may join the ticket at `now`; true also renews it.
    bool presentedFrom(const QString &address, const QDateTime &now);
    bool authenticated() const;
    UserIdentity user() const;
    void authenticate(const UserIdentity &user);

    // A supervisor's consent to one operation (a right and the operation's title), kept for
    // the login's connections until the operation's own method takes it.
    void grant(const QString &operation, const QString &supervisor);
    // True once per grant: the operation's method checks and spends it.
    bool consume(const QString &operation, QString *supervisor = nullptr);
    // What a method keeps for the login's other connections (the service centre's last delivery
    // search, which its bill detail on another server identity is checked against).
    void keep(const QString &key, const QVariant &value);
    QVariant kept(const QString &key) const;

private:
    const QString m_token;
    const QString m_key;
    mutable std::mutex m_mutex;
    bool m_authenticated = false;
    UserIdentity m_user;
    QString m_address;
    QDateTime m_lastPresented;
    QHash<QString, QString> m_grants;
    QHash<QString, QVariant> m_kept;
};

class Session {
public:
    Session(quint64 id, const remote::ServerIdentity &identity, QString peer, std::shared_ptr<Ticket> ticket,
            std::unique_ptr<SessionDatabase> database, QByteArray challenge = {});
    ~Session();

    quint64 id() const { return m_id; }
    const remote::ServerIdentity &identity() const { return m_identity; }
    QString identityName() const;      // the ProgID
    const QString &peer() const { return m_peer; }
    // The random bytes this connection was welcomed with: a ticket presented here is proved on them.
    const QByteArray &challenge() const { return m_challenge; }

    bool authenticated() const { return m_ticket->authenticated(); }
    UserIdentity user() const { return m_ticket->user(); }
    // Marks this session (and every session of its ticket) as logged in as `user`: the
    // credential check calls it once it accepted the credential.
    void authenticate(const UserIdentity &user) { m_ticket->authenticate(user); }

    const std::shared_ptr<Ticket> &ticket() const { return m_ticket; }
    void joinTicket(std::shared_ptr<Ticket> t) { m_ticket = std::move(t); }

    // The session's database; throws data::RemoteError("error") on a server without one.
    SessionDatabase &database();
    bool hasDatabase() const { return bool(m_database); }

private:
    const quint64 m_id;
    const remote::ServerIdentity &m_identity;
    const QString m_peer;
    const QByteArray m_challenge;
    std::shared_ptr<Ticket> m_ticket;
    std::unique_ptr<SessionDatabase> m_database;
};

} // namespace cv::appserver
