#pragma once
// Remote methods by name. A subsystem registers (identity ProgID or "*", method name) ->
// (right, handler) before the server starts serving; the server checks the right inside the
// call's database transaction and then runs the handler: committed when it returns, rolled
// back when it throws (the client then gets the error's code and message as a
// data::RemoteError). There is no registration without a right: a read open to every user
// says so with MethodRight::anyUser().

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QStringList>
#include <functional>
#include <optional>
#include <shared_mutex>

namespace cv::db { class Connection; class ProviderSession; struct ProviderWriter; }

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
// Runs before the call's transaction opens (and before its right is checked): a method that
// takes a document from outside refuses it here, so parsing never holds the write lock.
// Throws data::RemoteError to refuse the call.
using ArgumentCheck = std::function<void(const CallArgs &)>;

// Who may call a method. Checked by the server before the handler runs; a refusal is a
// data::RemoteError("denied").
// Whether a profile the user holds lists one of these screens (the menu's Form column,
// "Form_ClienteCadastro"); the built-in logins and level 9 see the whole menu.
bool hasMenuRight(db::Connection &c, const QString &login, const QString &level, const QStringList &forms);

// The writer a provider applies a delta for: the logged-in user as the server knows him (never
// as the client says), his menu rights read on the connection that writes, and the server's
// clock. The wire's ApplyUpdates and the methods that apply deltas themselves both use it.
db::ProviderWriter providerWriter(const QString &login, const QString &level, const QString &branch, const QDateTime &now);
db::ProviderWriter providerWriter(CallContext &ctx);

class MethodRight {
public:
    // Session set-up, the clock and the login checks: callable before the login.
    static MethodRight beforeLogin();
    // Any logged-in user: reads, and writes that act only on the caller's own settings.
    static MethodRight anyUser();
    // Users whose level (USUARIO.Nivel) is one of `levels` ("93": level 9 or 3); the built-in
    // logins always pass.
    static MethodRight levels(const QString &levels);
    // Only these logins (compared without case).
    static MethodRight logins(const QStringList &logins);
    // The menu right of a screen: a profile the user holds lists one of these forms (the
    // menu's Form column, "Form_ClienteCadastro"); the built-in logins and level 9 see the
    // whole menu, so they pass.
    static MethodRight menu(const QStringList &forms);
    // A supervisor's consent given through AutorizaOperacao for `right` ("Exclui", ...) on the
    // operation `title`: each call spends one grant, so one consent allows one operation.
    static MethodRight consent(const QString &right, const QString &title);
    // A rule of its own: `check` throws data::RemoteError("denied") to refuse.
    static MethodRight rule(const QString &description, std::function<void(CallContext &)> check);

    bool allowsBeforeLogin() const { return m_beforeLogin; }
    // What the right asks, in words, for the list of methods.
    const QString &description() const { return m_description; }
    void check(CallContext &ctx) const;

private:
    MethodRight(QString description, bool beforeLogin, std::function<void(CallContext &)> check)
        : m_description(std::move(description)), m_beforeLogin(beforeLogin), m_check(std::move(check)) {}
    QString m_description;
    bool m_beforeLogin = false;
    std::function<void(CallContext &)> m_check;
};

struct RegisteredMethod {
    QString identity;
    QString method;
    MethodRight right;
    MethodHandler handler;
    ArgumentCheck checkArguments;
};

class MethodRegistry {
public:
    static constexpr const char *AnyIdentity = "*";
    // A later registration of the same pair replaces the earlier one.
    void add(const QString &identity, const QString &method, MethodRight right, MethodHandler handler,
             ArgumentCheck checkArguments = {});
    // The identity's own method, else the one for every identity; method names compare
    // case-insensitively, as late-bound calls did. Empty when none.
    std::optional<RegisteredMethod> find(const QString &identity, const QString &method) const;
    // Every registration, ordered by identity and method.
    QList<RegisteredMethod> all() const;

private:
    static QString keyOf(const QString &identity, const QString &method);
    mutable std::shared_mutex m_mutex;
    QHash<QString, RegisteredMethod> m_methods;
};

} // namespace cv::appserver
