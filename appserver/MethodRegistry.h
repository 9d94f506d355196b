#pragma once
// Remote methods by name. A subsystem registers (identity ProgID or "*", method name) ->
// handler before the server starts serving; the server runs each call in one database
// transaction: committed when the handler returns, rolled back when it throws (the client
// then gets the error's code and message as a data::RemoteError).

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <shared_mutex>

namespace cv::db { class Connection; class ProviderSession; }

namespace cv::appserver {

class Session;
class ServerClock;
class SessionDatabase;

class CallArgs {
public:
    struct Slot {
        QVariant value;
        bool byRef = false;
    };
    explicit CallArgs(QList<Slot> items) : m_items(std::move(items)) {}
    qsizetype size() const { return m_items.size(); }
    // Out-of-range reads give a null value, as an argument the caller left out.
    QVariant value(qsizetype i) const { return i >= 0 && i < size() ? m_items[i].value : QVariant(); }
    QString text(qsizetype i) const { return value(i).toString(); }
    qint64 integer(qsizetype i) const { return value(i).toLongLong(); }
    bool byRef(qsizetype i) const { return i >= 0 && i < size() && m_items[i].byRef; }
    // Leaves `v` in slot i; only by-reference slots travel back to the caller.
    void set(qsizetype i, const QVariant &v)
    {
        if (i >= 0 && i < size())
            m_items[i].value = v;
    }
    const QList<Slot> &items() const { return m_items; }

private:
    QList<Slot> m_items;
};

class CallContext {
public:
    CallContext(Session &session, const ServerClock &clock, SessionDatabase *database, std::function<bool()> clientGone)
        : m_session(session), m_clock(clock), m_database(database), m_clientGone(std::move(clientGone)) {}
    Session &session() const { return m_session; }
    const ServerClock &clock() const { return m_clock; }
    // The session's connection, inside the call's transaction. Throws on a server without one.
    db::Connection &db() const;
    // The same for a method that only reads: its transaction never takes the write lock.
    db::Connection &readDb() const;
    // Commits the call's work so far; a later db() begins a new transaction. Slow work that
    // needs no database (a password hash) runs after it, holding no lock.
    void commitNow() const;
    // The session's providers, to set a named provider's query for the client to open.
    db::ProviderSession &providers() const;
    bool clientGone() const { return m_clientGone && m_clientGone(); }

private:
    Session &m_session;
    const ServerClock &m_clock;
    SessionDatabase *m_database;
    std::function<bool()> m_clientGone;
};

using MethodHandler = std::function<QVariant(CallContext &, CallArgs &)>;

class MethodRegistry {
public:
    static constexpr const char *AnyIdentity = "*";
    // A later registration of the same pair replaces the earlier one.
    void add(const QString &identity, const QString &method, MethodHandler handler);
    // The identity's own handler, else the one for every identity; method names compare
    // case-insensitively, as late-bound calls did. Null when none.
    MethodHandler find(const QString &identity, const QString &method) const;

private:
    static QString keyOf(const QString &identity, const QString &method);
    mutable std::shared_mutex m_mutex;
    QHash<QString, MethodHandler> m_handlers;
};

} // namespace cv::appserver
