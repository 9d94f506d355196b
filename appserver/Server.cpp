/*
 * Serves TCP clients, each connection on a thread of its own: bytes become frames, the first must
 * be a hello that opens a session, and later ones call methods, open or fetch queries, or apply
 * changes, answered in order. The listening thread hands descriptors to startConnection(), which
 * keeps the caps and the list of connections under connMutex. A watchdog thread cancels the
 * statement of a client that hangs up during a request. Stopping follows a fixed order: background
 * work, listener, connections, then the join of their threads.
 */
#include "appserver/Server.h"

#include "appserver/PreLogin.h"
#include "appserver/Session.h"
#include "appserver/SessionDatabase.h"
#include "appserver/db/Providers.h"
#include "platform/data/PacketStream.h"
#include "platform/data/Provider.h"
#include "platform/remote/PeerProbe.h"
#include "platform/remote/Protocol.h"
#include "platform/remote/ServerIdentities.h"

#include <QCborArray>
#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <condition_variable>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#ifndef Q_OS_WIN
#include <arpa/inet.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcServer, "cv.server", QtInfoMsg)

namespace cv::appserver {

using data::RemoteError;
using remote::proto::key;

namespace {

RemoteError denied(const QString &what)
{
    return RemoteError(QStringLiteral("denied"), QStringLiteral("Not logged in: %1 is refused before the login").arg(what));
}

// What the client is told when the database could not be reached: never where it is.
const QString &databaseUnavailable()
{
    static const QString m = QString::fromUtf8("banco de dados indisponível");
    return m;
}

// A warning that repeats (each request while the database is down, each refused connection of a
// flood) is written once a minute per kind, with the count of those held back since.
class WarningBudget {
public:
    explicit WarningBudget(qint64 periodMs = 60000) : m_periodMs(periodMs) {}
    // Whether to write this one; `heldBack` gets how many of its kind were not written before it.
    bool admit(const QString &kind, qint64 *heldBack)
    {
        std::lock_guard lock(m_mutex);
        Slot &s = m_slots[kind];
        // A timer that was never started is invalid, so the first warning of a kind is written at
        // once. With 60000 ms, warnings at 0, 10, 20 and 70 s give: written, held, held, written
        // with heldBack 2. The period runs from the last one written, and heldBack is set only
        // when the result is true.
        if (s.since.isValid() && s.since.elapsed() < m_periodMs) {
            ++s.heldBack;
            return false;
        }
        *heldBack = std::exchange(s.heldBack, 0);
        s.since.start();
        return true;
    }

private:
    struct Slot {
        QElapsedTimer since;
        qint64 heldBack = 0;
    };
    std::mutex m_mutex;
    QHash<QString, Slot> m_slots;
    qint64 m_periodMs;
};

// One budget for the whole process, used from the listening thread and the connection threads
// alike, hence the mutex inside it.
WarningBudget &warnings()
{
    static WarningBudget w;
    return w;
}

QString heldBackNote(qint64 n)
{
    return n > 0 ? QStringLiteral(" (%1 more like it since the last one written)").arg(n) : QString();
}

// One connection: the hello, then requests answered in order.
class Dispatch final : public remote::StreamHandler {
public:
    // The reader starts with the limits for clients not logged in; noteLogin() replaces them.
    // Without a descriptor m_fd stays -1, and handle() then registers no watch on the peer.
    Dispatch(Server &server, remote::PeerLink &link, qintptr socketDescriptor = -1)
        : m_server(server), m_link(link), m_reader(server.config().preLoginLimits), m_fd(socketDescriptor)
    {
        m_idle.start();
    }

    // Called once, on the connection's thread, when its session first runs as a logged-in user.
    std::function<void()> onLoggedIn;
    // Called once, on the connection's thread, when the connection has named its server.
    std::function<void()> onHello;
    // A connection may be logged in by another one of its ticket, without a frame of its own.
    bool loggedIn()
    {
        noteLogin();
        return m_loggedIn;
    }
    bool saidHello() const { return bool(m_session); }
    // Named its server and asked nothing since: no Conectar, no read of the login dialog.
    bool saidOnlyHello() const { return m_session && !m_asked; }
    qint64 idleMs() const { return m_idle.elapsed(); }

    ~Dispatch() override
    {
        // The session is destroyed before the count goes down, so it is still counted while it
        // lets go of what it holds.
        if (m_session) {
            qCDebug(lcServer).noquote() << "session" << m_session->id() << "closed";
            m_session.reset();
            m_server.sessionClosed();
        }
    }

    // The bytes may hold part of a frame or several; the loop handles what is complete and leaves
    // the rest in the reader for the next call. Once the connection is broken, later bytes are
    // ignored.
    void received(const QByteArray &bytes) override
    {
        if (m_broken)
            return;
        // Whatever goes wrong while serving one connection ends that connection only.
        try {
            m_idle.start();
            m_reader.append(bytes);
            QCborMap message;
            for (;;) {
                // Looked at before each frame, not once per read: when the login and a large
                // request arrive together, the request must already be read under the wider
                // limits.
                noteLogin();
                const auto st = m_reader.next(message);
                if (st == remote::FrameReader::Status::NeedMore)
                    return;
                if (st == remote::FrameReader::Status::Error) {
                    drop(m_reader.error());
                    return;
                }
                handle(message);
                if (m_broken)
                    return;
            }
        } catch (const std::bad_alloc &) {
            // Replacing the reader frees what the old one had buffered before drop() needs memory
            // for its message.
            m_reader = remote::FrameReader(m_server.config().preLoginLimits);
            drop(QStringLiteral("out of memory serving this connection"));
        } catch (const std::exception &e) {
            drop(QStringLiteral("failure: %1").arg(QString::fromLocal8Bit(e.what())));
        } catch (...) {
            drop(QStringLiteral("unknown failure"));
        }
    }

private:
    // A one-way latch. m_loggedIn is set before the callback runs, so the wider limits and
    // onLoggedIn come once, however often the frame loop and the timers ask.
    void noteLogin()
    {
        if (m_loggedIn || !m_session || !m_session->authenticated())
            return;
        m_loggedIn = true;
        m_reader.setLimits(m_server.config().limits);
        if (onLoggedIn)
            onLoggedIn();
    }

    void drop(const QString &why)
    {
        qCWarning(lcServer).noquote() << "closing connection from" << m_link.describe()
                                      << (m_session ? QStringLiteral("(session %1)").arg(m_session->id()) : QString())
                                      << ":" << why;
        // Keeps received() from handling frames that are already buffered behind the one that
        // failed.
        m_broken = true;
        m_link.close();
    }

    void reply(QCborMap r, const QCborValue &id)
    {
        r[key("id")] = id;
        // an open's packet goes into its frame without another copy of its rows
        if (!m_packet.isNull() && r.value(key("ok")).toBool()) {
            // Taken only with an ok reply. The exchange empties m_packet as its bytes move into
            // the frame, and m_packetMore and m_packetCursor must still be those of the same open
            // or fetch.
            QByteArray frame = remote::proto::encodeOpenFrame(r, std::exchange(m_packet, QByteArray()), m_packetMore, m_packetCursor, m_compress);
            m_link.write(frame);
            // its buffer is the session's next packet once the socket has let go of it
            if (data::PacketWriter::keepable(frame))
                m_sent = std::move(frame);
        } else {
            m_link.write(remote::encodeFrame(r, m_compress));
        }
        // A packet whose request ended in an error must not travel with a later answer.
        m_packet = QByteArray();
    }

    // The first frame goes to hello(); later ones are routed by op. What a handler throws becomes
    // an error reply and the connection goes on, except for running out of memory. A frame without
    // an integer id or an op cannot be answered, so it ends the connection.
    void handle(const QCborMap &m)
    {
        const QCborValue id = m.value(key("id"));
        const QString op = m.value(key("op")).toString();
        if (!id.isInteger() || op.isEmpty()) {
            drop(QStringLiteral("request without id or op"));
            return;
        }
        if (!m_session) {
            hello(m, id);
            if (m_session && onHello)
                onHello();
            return;
        }
        // Set by whatever follows the hello, even an unknown op, and not cleared again: from here
        // on the hello-only timer leaves the connection alone.
        m_asked = true;
        QCborMap r;
        m_packet = QByteArray();
        // A statement the client no longer waits for is stopped, not left to hold the database.
        std::shared_ptr<void> watch;
        if (m_session->hasDatabase())
            m_session->database().checkConnection();
        if (m_fd >= 0 && m_session->hasDatabase())
            watch = m_server.watchPeer(m_fd, m_session->database().canceller());
        try {
            if (op == QLatin1String(remote::proto::OpCall))
                r = call(m);
            else if (op == QLatin1String(remote::proto::OpOpen))
                r = open(m);
            else if (op == QLatin1String(remote::proto::OpFetch))
                r = fetch(m);
            else if (op == QLatin1String(remote::proto::OpApply))
                r = apply(m);
            else
                r = remote::proto::errorReply(QStringLiteral("protocol"), QStringLiteral("Unknown request %1").arg(op));
        } catch (const RemoteError &e) {
            // The real message goes to the log only. All sessions share the kind "database", so an
            // outage felt by fifty workstations writes one line a minute, not fifty.
            if (e.code() == QLatin1String("connection")) {
                qint64 heldBack = 0;
                if (warnings().admit(QStringLiteral("database"), &heldBack))
                    qCWarning(lcServer).noquote() << "session" << m_session->id() << op << "database:" << e.message()
                                                  << heldBackNote(heldBack);
                r = remote::proto::errorReply(e.code(), databaseUnavailable());
            } else {
                r = remote::proto::errorReply(e.code(), e.message());
            }
        } catch (const std::bad_alloc &) {
            throw;   // the connection goes; a reply might need memory there is not
        } catch (const std::exception &e) {
            r = remote::proto::errorReply(QStringLiteral("error"), QString::fromLocal8Bit(e.what()));
        }
        // Must come before endRequest(). Releasing the watch waits for a cancel in progress and
        // prevents a later one; otherwise a cancel could strike a connection that the pool has
        // already given to another session.
        watch.reset();
        // back to the pool before the answer leaves: a workstation between requests holds no
        // database connection
        if (m_session->hasDatabase())
            m_session->database().endRequest();
        if (!r.value(key("ok")).toBool())
            qCDebug(lcServer).noquote() << "session" << m_session->id() << op << "failed:" << r.value(key("code")).toString()
                                        << r.value(key("msg")).toString();
        reply(r, id);
    }

    // Checks the op, the protocol version, the server identity and the database session, in that
    // order. A failure is answered with its code and then drops the connection, with m_session
    // still null; the session is created only after the last check has passed.
    void hello(const QCborMap &m, const QCborValue &id)
    {
        if (m.value(key("op")).toString() != QLatin1String(remote::proto::OpHello)) {
            reply(remote::proto::errorReply(QStringLiteral("protocol"), QStringLiteral("The connection must name its server first")), id);
            drop(QStringLiteral("request before hello"));
            return;
        }
        const qint64 version = m.value(key("v")).toInteger();
        if (version != remote::kProtocolVersion) {
            reply(remote::proto::errorReply(QStringLiteral("protocol"),
                                            QStringLiteral("Protocol version %1 is not served (this server speaks %2)")
                                                .arg(version).arg(remote::kProtocolVersion)), id);
            drop(QStringLiteral("protocol version %1").arg(version));
            return;
        }
        const QString progId = m.value(key("server")).toString();
        const QString guid = m.value(key("guid")).toString();
        const remote::ServerIdentity *identity = remote::findServerIdentity(progId, guid);
        if (!identity) {
            reply(remote::proto::errorReply(QStringLiteral("unknown-server"),
                                            QStringLiteral("Server %1 %2 is not served here").arg(progId, guid)), id);
            drop(QStringLiteral("unknown server identity %1 %2").arg(progId, guid));
            return;
        }
        // Stays null when the configuration has no database; the session is opened all the same.
        std::unique_ptr<SessionDatabase> database;
        try {
            if (m_server.config().database)
                database = m_server.config().database->openSession(*identity);
        } catch (const std::exception &e) {
            reply(remote::proto::errorReply(QStringLiteral("connection"), databaseUnavailable()), id);
            drop(QStringLiteral("no database session: %1").arg(QString::fromLocal8Bit(e.what())));
            return;
        }
        QByteArray challenge = remote::proto::newChallenge();
        // sessionOpened() raises the count as it gives the id; the destructor's sessionClosed() is
        // its counterpart. The challenge stored here is the one sent in the welcome below.
        m_session = std::make_unique<Session>(m_server.sessionOpened(), *identity, m_link.describe(), m_server.newTicket(),
                                              std::move(database), challenge);
        const bool z = m.value(key("z")).toBool();
        QCborMap r = remote::proto::okReply();
        r[key("v")] = remote::kProtocolVersion;
        r[key("z")] = z;
        r[key("session")] = qint64(m_session->id());
        r[key("challenge")] = challenge;
        reply(r, id);   // the welcome itself travels as asked for before compression starts
        m_compress = z;
        qCDebug(lcServer).noquote() << "session" << m_session->id() << "opened for" << identity->progId << "from"
                                    << m_link.describe() << (z ? "(compressed)" : "");
    }

    // Reads the arguments, finds the method for this session's server identity, then checks the
    // right and runs the handler inside one transaction. The commit comes only after the last look
    // at whether somebody still waits for the answer; whatever is thrown before it rolls back and
    // goes on to handle() as an error reply.
    QCborMap call(const QCborMap &m)
    {
        const QString method = m.value(key("m")).toString();
        QList<CallArgs::Slot> items;
        for (const auto &v : m.value(key("a")).toArray())
            items.append({data::valueFromCbor(v), false});
        const QCborArray refs = m.value(key("r")).toArray();
        for (const auto &r : refs) {
            // An entry that is not an integer reads as -1 and is refused like one out of range:
            // with three arguments, 0 to 2 pass and 3 does not.
            const qint64 i = r.toInteger(-1);
            if (i < 0 || i >= items.size())
                throw RemoteError(QStringLiteral("protocol"), QStringLiteral("Reference argument %1 out of range").arg(i));
            items[i].byRef = true;
        }
        const std::optional<RegisteredMethod> found = m_server.methods().find(m_session->identityName(), method);
        // Before the login, an unknown method and one that needs a login get the same refusal, so
        // the answer does not tell which names exist.
        if (!m_session->authenticated() && (!found || !found->right.allowsBeforeLogin()))
            throw denied(method);
        if (!found || !found->handler)
            throw RemoteError(QStringLiteral("not-found"),
                              QStringLiteral("Remote method %1 not found on %2").arg(method, m_session->identityName()));
        qCDebug(lcServer).noquote() << "session" << m_session->id() << "call" << method;

        CallArgs args(std::move(items));
        // Done before the transaction begins, so malformed arguments cost the database nothing.
        if (found->checkArguments)
            found->checkArguments(args);
        SessionDatabase *db = m_session->hasDatabase() ? &m_session->database() : nullptr;
        CallContext ctx(*m_session, m_server.clock(), db, [this] { return m_link.peerGone(); });
        QVariant result;
        if (db)
            db->begin();
        try {
            // Inside the try, so a refused right takes the same way out as a failed handler and
            // the transaction begun above is rolled back.
            found->right.check(ctx);
            result = found->handler(ctx, args);
            // Nobody waits for the answer any more: the caller saw a failure, so nothing of the
            // call may stay (the user would do it again).
            if (m_link.peerGone())
                throw RemoteError(QStringLiteral("disconnected"), QStringLiteral("The client left during %1").arg(method));
            // Set by shutdown() when its wait has run out. A handler that still finishes normally
            // after that must not commit.
            if (m_server.answersClosed())
                throw RemoteError(QStringLiteral("disconnected"), QStringLiteral("The server stopped during %1").arg(method));
            if (db)
                db->commit();
        } catch (...) {
            if (db)
                db->rollback();
            throw;
        }
        QCborMap r = remote::proto::okReply();
        r[key("res")] = data::valueToCbor(result);
        // Read after the handler has run, in the order of the request's own list: with r = [2, 0]
        // the answer carries argument 2 first, then argument 0.
        if (!refs.isEmpty()) {
            QCborArray back;
            for (const auto &i : refs)
                back.append(data::valueToCbor(args.value(i.toInteger())));
            r[key("refs")] = back;
        }
        return r;
    }

    // There are two ways to answer. A provider session yields a packet already in wire form, kept
    // in m_packet for reply() to place in the frame; otherwise the rows are written into the reply
    // map itself. Both set more and cursor, which the code after them relies on.
    QCborMap open(const QCborMap &m)
    {
        data::OpenRequest req;
        req.provider = m.value(key("p")).toString();
        req.commandText = m.value(key("q")).toString();
        req.params = data::paramsFromCbor(m.value(key("pa")));
        req.packetRecords = int(m.value(key("n")).toInteger(-1));
        const bool preLogin = !m_session->authenticated();
        if (preLogin && !prelogin::allowsQuery(req.provider, req.commandText))
            throw denied(QStringLiteral("this query"));
        qCDebug(lcServer).noquote() << "session" << m_session->id() << "open" << req.provider;
        QCborMap r = remote::proto::okReply();
        bool more = false;
        qint64 cursor = 0;
        if (db::ProviderSession *ps = m_session->database().providerSession()) {
            // Hands the buffer of the last frame sent back to the provider session for reuse;
            // m_sent is left empty.
            ps->recycle(std::exchange(m_sent, QByteArray()));
            // a client statement that writes is checked against this user's rights
            if (!preLogin) {
                const UserIdentity &u = m_session->user();
                ps->setWriter(providerWriter(u.login, u.level, u.branch, m_server.clock().now()));
            }
            db::ProviderSession::WirePacket res = ps->openForWire(req);
            m_packet = std::move(res.bytes);
            m_packetMore = res.more;
            m_packetCursor = res.cursor;
            more = res.more;
            cursor = res.cursor;
        } else {
            const data::OpenResult res = m_session->database().providers().open(req);
            remote::proto::writeOpenResult(r, res);
            more = res.more;
            cursor = res.cursor;
        }
        // Remembered so that fetch() lets this session read the rest of an allowed query before
        // its login. A cursor that is not in the set is denied there until the session is
        // authenticated.
        if (preLogin && more)
            m_preLoginCursors.insert(cursor);
        return r;
    }

    QCborMap fetch(const QCborMap &m)
    {
        const QString provider = m.value(key("p")).toString();
        const qint64 cursor = m.value(key("c")).toInteger();
        if (!m_session->authenticated() && !m_preLoginCursors.contains(cursor))
            throw denied(QStringLiteral("fetching"));
        const int n = int(m.value(key("n")).toInteger(-1));
        QCborMap r = remote::proto::okReply();
        if (db::ProviderSession *ps = m_session->database().providerSession()) {
            ps->recycle(std::exchange(m_sent, QByteArray()));
            db::ProviderSession::WirePacket res = ps->fetchMoreForWire(provider, cursor, n);
            m_packet = std::move(res.bytes);
            m_packetMore = res.more;
            m_packetCursor = res.cursor;
        } else {
            remote::proto::writeOpenResult(r, m_session->database().providers().fetchMore(provider, cursor, n));
        }
        return r;
    }

    QCborMap apply(const QCborMap &m)
    {
        const QString provider = m.value(key("p")).toString();
        // Unlike open and fetch, there is no exception here for sessions that have not logged in.
        if (!m_session->authenticated())
            throw denied(QStringLiteral("ApplyUpdates"));
        qCDebug(lcServer).noquote() << "session" << m_session->id() << "apply" << provider;
        // Looks at the counts in the raw message first, before deltaFromCbor() builds rows from
        // them.
        data::checkDeltaCounts(m.value(key("d")));
        if (db::ProviderSession *ps = m_session->database().providerSession()) {
            const UserIdentity &u = m_session->user();
            // Set again for each apply, so the rights follow the session's present user and the
            // clock's present time.
            ps->setWriter(providerWriter(u.login, u.level, u.branch, m_server.clock().now()));
        }
        const data::ApplyResult res = m_session->database().providers().applyUpdates(
            provider, data::deltaFromCbor(m.value(key("d"))), int(m.value(key("x")).toInteger(-1)));
        QCborMap r = remote::proto::okReply();
        r[key("ar")] = data::toCbor(res);
        return r;
    }

    Server &m_server;
    remote::PeerLink &m_link;
    remote::FrameReader m_reader;
    std::unique_ptr<Session> m_session;
    QSet<qint64> m_preLoginCursors;
    bool m_asked = false;
    // The packet of the open or fetch being answered, written into the reply's frame by reply().
    QByteArray m_packet;
    QByteArray m_sent;   // the last packet's frame, written
    bool m_packetMore = false;
    qint64 m_packetCursor = 0;
    bool m_compress = false;
    bool m_broken = false;
    bool m_loggedIn = false;
    // Only watched here, not owned: the socket closes it.
    const qintptr m_fd;
    QElapsedTimer m_idle;
};

// --- TCP -----------------------------------------------------------------------------------

class TcpLink final : public remote::PeerLink {
public:
    // The peer's address is written down now because a socket no longer gives it once it has
    // disconnected, and the log lines about closing need it.
    TcpLink(QTcpSocket *s, qsizetype maxUnread)
        : m_socket(s), m_peer(QStringLiteral("%1:%2").arg(s->peerAddress().toString()).arg(s->peerPort())), m_maxUnread(maxUnread) {}
    void write(const QByteArray &bytes) override
    {
        // A client that asks and never reads would make the server keep every answer.
        if (m_socket->bytesToWrite() + bytes.size() > m_maxUnread) {
            qCWarning(lcServer).noquote() << "closing connection from" << m_peer << ": answers left unread";
            // Discards what is still queued, this answer included. With a limit of 100 bytes, 60
            // waiting and 40 new still pass, while 60 and 41 end here.
            m_socket->abort();
            return;
        }
        m_socket->write(bytes);
    }
    // Closes once the queued bytes have been written, so an error reply sent just before drop()
    // still gets out.
    void close() override { m_socket->disconnectFromHost(); }
    bool peerGone() override
    {
        // The socket's state changes only when its event loop runs, and during a call this thread
        // is busy in the handler. The descriptor is therefore probed directly as well.
        return m_socket->state() != QAbstractSocket::ConnectedState || remote::peerHasHungUp(m_socket->socketDescriptor());
    }
    QString describe() const override { return m_peer; }

private:
    QTcpSocket *m_socket;
    QString m_peer;
    qsizetype m_maxUnread;
};

QString peerAddressOf(qintptr fd)
{
#ifndef Q_OS_WIN
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    if (::getpeername(int(fd), reinterpret_cast<sockaddr *>(&ss), &len) == 0) {
        QHostAddress a(reinterpret_cast<sockaddr *>(&ss));
        bool v4 = false;
        const quint32 ip4 = a.toIPv4Address(&v4);
        return v4 ? QHostAddress(ip4).toString() : a.toString();
    }
#else
    Q_UNUSED(fd);
#endif
    return QStringLiteral("?");
}

void closeDescriptor(qintptr fd)
{
#ifndef Q_OS_WIN
    ::close(int(fd));
#else
    QTcpSocket s;
    s.setSocketDescriptor(fd);
    s.abort();
#endif
}

// Passes on the bare descriptor instead of building a socket here, so that the socket can be
// created on the thread that will serve it.
class Listener final : public QTcpServer {
public:
    std::function<void(qintptr)> onConnection;

protected:
    void incomingConnection(qintptr fd) override { onConnection(fd); }
};

} // namespace

struct Server::Impl {
    std::mutex backgroundMutex;
    std::vector<std::shared_ptr<BackgroundWork>> background;
    bool backgroundStarted = false;
    std::mutex ticketsMutex;
    // Held weakly: a ticket lives as long as somebody outside this table keeps it, and the table
    // alone does not prolong it.
    QHash<QString, std::weak_ptr<Ticket>> tickets;
    std::atomic<quint64> nextSession{1};
    std::atomic<int> sessions{0};

    QThread *listenThread = nullptr;
    Listener *listener = nullptr;
    quint16 port = 0;

    // Connection threads and the socket context of each, to drop them all on stop.
    std::mutex connMutex;
    std::condition_variable connCv;
    QHash<QThread *, QObject *> connections;
    // Threads whose connection is over, still to be waited for and deleted, which a thread cannot
    // do for itself.
    QList<QThread *> finished;
    bool stopping = false;
    // Raised on admission, before the thread is listed in connections, so the cap already counts a
    // connection that is still being set up.
    int open = 0;                        // connections being served
    // Connections not yet logged in, per peer address, oldest first: at the address's cap the
    // oldest gives its place to the newest, so a faulty machine's silent connections never keep
    // a workstation behind the same address out.
    struct Pending {
        std::shared_ptr<bool> counted;   // false once it left the list
        QObject *context;                // where its socket lives
    };
    QHash<QString, QList<Pending>> pendingByAddress;

    // Calls in progress whose statement is cancelled if their client hangs up.
    struct Watch {
        qintptr fd;
        std::function<void()> cancel;
        // Set before cancel is called, so one watch cancels at most once, whether the watchdog or
        // cancelEveryStatement() gets to it first.
        bool fired = false;
    };
    std::mutex watchMutex;
    std::condition_variable watchCv;
    std::map<quint64, Watch> watches;
    quint64 nextWatch = 0;
    std::thread watchdog;
    bool watchdogQuit = false;
    std::atomic<bool> answersClosed{false};

    void stopBackground()
    {
        // Held while the work stops, so a start cannot slip in between. Clearing the flag makes
        // the second call, when shutdown() goes on to stop(), pass without stopping the work
        // again.
        std::lock_guard lock(backgroundMutex);
        if (backgroundStarted)
            for (const auto &w : background)
                w->stop();
        backgroundStarted = false;
    }

    void cancelEveryStatement()
    {
        std::lock_guard lock(watchMutex);
        for (auto &[id, w] : watches)
            if (!w.fired && w.cancel) {
                w.fired = true;
                w.cancel();
            }
    }

    void watchLoop()
    {
        std::unique_lock lock(watchMutex);
        while (!watchdogQuit) {
            // The wait lets go of the mutex, which is when requests can register and unregister. A
            // hang-up is noticed after about 200 ms at most, plus the time the round itself takes.
            watchCv.wait_for(lock, std::chrono::milliseconds(200));
            for (auto &[id, w] : watches) {
                if (!w.fired && remote::peerHasHungUp(w.fd)) {
                    w.fired = true;
                    if (w.cancel)
                        w.cancel();
                }
            }
        }
    }
};

Server::Server(ServerConfig config) : m_config(std::move(config)), d(std::make_unique<Impl>())
{
    registerSessionMethods();
}

Server::~Server()
{
    // Connections go first because their requests still use the watches; only then is the watchdog
    // told to quit. It must be joined before d goes, since its loop reads from it.
    stop();
    {
        std::lock_guard lock(d->watchMutex);
        d->watchdogQuit = true;
    }
    d->watchCv.notify_all();
    if (d->watchdog.joinable())
        d->watchdog.join();
}

// Registers a cancel for as long as the returned handle lives, and starts the watchdog thread on
// first use. The handle holds a null pointer, so it tests as false even when it is active; its
// deleter still runs when the last copy goes and removes the entry. An empty cancel gets an empty
// handle and no watch. A handle must be released before the server is destroyed.
std::shared_ptr<void> Server::watchPeer(qintptr socketDescriptor, std::function<void()> cancel)
{
    if (!cancel)
        return {};
    std::lock_guard lock(d->watchMutex);
    if (!d->watchdog.joinable())
        d->watchdog = std::thread([this] { d->watchLoop(); });
    const quint64 id = ++d->nextWatch;
    d->watches.emplace(id, Impl::Watch{socketDescriptor, std::move(cancel)});
    // unregistering waits for a cancel in progress: the connection it cancels is still alive
    return std::shared_ptr<void>(nullptr, [this, id](void *) {
        std::lock_guard l(d->watchMutex);
        d->watches.erase(id);
    });
}

int Server::connectionCap() const
{
    int cap = qMax(1, m_config.maxConnections);
#ifndef Q_OS_WIN
    // Each connection holds a socket and may hold database files; keep room for the rest.
    rlimit rl{};
    // Reckons two descriptors per connection and sets 256 aside: a limit of 1024 allows (1024 -
    // 256) / 2 = 384 connections, even if the configuration asks for 1000. At a limit of 272 or
    // below the result is 8, unless the configured maximum is lower still.
    if (::getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
        cap = qMin<qint64>(cap, qMax<qint64>(8, (qint64(rl.rlim_cur) - 256) / 2));
#endif
    return cap;
}

int Server::sessionCount() const { return d->sessions.load(); }
quint64 Server::sessionOpened()
{
    ++d->sessions;
    return d->nextSession++;
}
void Server::sessionClosed() { --d->sessions; }

std::shared_ptr<Ticket> Server::newTicket()
{
    // 24 bytes are filled as six 32-bit words, which is why the size must stay a multiple of four;
    // in base64 they make a token of 32 characters.
    QByteArray raw(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(raw.data()), reinterpret_cast<quint32 *>(raw.data() + raw.size()));
    auto t = std::make_shared<Ticket>(QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)),
                                      remote::proto::newTicketKey());
    std::lock_guard lock(d->ticketsMutex);
    // Expired entries are swept on each new ticket, so the table does not grow with the sessions
    // of the past.
    for (auto it = d->tickets.begin(); it != d->tickets.end();)
        it = it->expired() ? d->tickets.erase(it) : std::next(it);
    d->tickets.insert(t->token(), t);
    return t;
}

std::shared_ptr<Ticket> Server::findTicket(const QString &token)
{
    std::lock_guard lock(d->ticketsMutex);
    // An unknown token yields an empty weak pointer, so it gives null just as an expired ticket
    // does.
    return d->tickets.value(token).lock();
}

// Serves a link that the caller provides. The handler keeps a reference to it, so the link must
// outlive the handler; the deadlines and the idle limit set up in startConnection() do not apply
// here.
std::unique_ptr<remote::StreamHandler> Server::accept(remote::PeerLink &link)
{
    return std::make_unique<Dispatch>(*this, link);
}

// Listening again ends the previous listener and its connections first. The listener is moved to
// its own thread and told to listen there through a blocking call, which lets the lambda use this
// function's locals and has the result ready on return. This must therefore not be called from the
// listening thread.
bool Server::listen(const QHostAddress &address, quint16 port, QString *error)
{
    stop();
    {
        std::lock_guard lock(d->connMutex);
        // stop() has just left this true, and startConnection() would turn every connection away.
        d->stopping = false;
    }
    d->listenThread = new QThread;
    d->listenThread->setObjectName(QStringLiteral("cv-server-listen"));
    d->listenThread->start();
    bool ok = false;
    QString why;
    auto *listener = new Listener;
    listener->moveToThread(d->listenThread);
    listener->onConnection = [this](qintptr fd) { startConnection(fd); };
    QMetaObject::invokeMethod(listener, [&] {
        ok = listener->listen(address, port);
        if (!ok)
            why = listener->errorString();
    }, Qt::BlockingQueuedConnection);
    d->listener = listener;
    if (!ok) {
        if (error)
            *error = why;
        // Works as the clean-up because d->listener was set before the check: it deletes the
        // listener and ends its thread.
        stop();
        return false;
    }
    // Read back rather than copied from the argument: with port 0 the system chooses one.
    d->port = listener->serverPort();
    qCInfo(lcServer).noquote() << "listening on" << address.toString() << d->port;
    return true;
}

quint16 Server::serverPort() const { return d->port; }

// Runs on the listening thread. Admission is decided under connMutex; the slower work, such as
// joining ended threads and logging, comes after the lock is released. The new thread then gets
// its set-up as a queued call, so the socket is created on the thread that serves it.
void Server::startConnection(qintptr fd)
{
    // Reap the threads of connections that ended since the last one.
    QList<QThread *> done;
    const QString address = peerAddressOf(fd);
    bool refused = false;
    // Counted once when the connection is logged in (it leaves the pending list) and once at its end.
    auto pending = std::make_shared<bool>(true);
    auto *context = new QObject;
    QObject *evicted = nullptr;
    {
        std::lock_guard lock(d->connMutex);
        done.swap(d->finished);
        if (d->stopping) {
            delete context;
            QTcpSocket s;
            s.setSocketDescriptor(fd);
            s.abort();
            return;
        }
        // Refused before a thread or a socket exists for it.
        if (d->open >= connectionCap()) {
            refused = true;
        } else {
            QList<Impl::Pending> &waiting = d->pendingByAddress[address];
            // With a cap of 3 and A, B, C waiting, D puts A out and the list becomes B, C, D. The
            // check for an empty list lets a first connection in even if the cap is 0. One put out
            // still counts in open until its thread ends.
            if (waiting.size() >= m_config.maxPendingPerAddress && !waiting.isEmpty()) {
                *waiting.first().counted = false;
                evicted = waiting.takeFirst().context;
            }
            waiting.append({pending, context});
            ++d->open;
        }
    }
    for (QThread *t : done) {
        t->wait();
        delete t;
    }
    if (refused) {
        delete context;
        qint64 heldBack = 0;
        if (warnings().admit(QStringLiteral("refused"), &heldBack))
            qCWarning(lcServer).noquote() << "refusing a connection from" << address << ": too many connections"
                                          << heldBackNote(heldBack);
        closeDescriptor(fd);
        return;
    }
    if (evicted) {
        qint64 heldBack = 0;
        if (warnings().admit(QStringLiteral("evicted"), &heldBack))
            qCWarning(lcServer).noquote() << "closing the oldest connection from" << address
                                          << "not logged in: its address is at its cap" << heldBackNote(heldBack);
        // on its own thread, after whatever it was doing; gone already if its thread has ended
        QMetaObject::invokeMethod(evicted, [evicted] {
            if (auto *t = evicted->findChild<QTimer *>(QStringLiteral("cv-evict")))
                t->start(0);
        }, Qt::QueuedConnection);
    }
    // Runs at the login and again at the thread's end, and an evicted connection is already off
    // the list; the shared flag makes the later calls do nothing. The entry is found by the
    // identity of that flag. An address with nobody left waiting is removed, so the table does not
    // keep one entry per address ever seen.
    auto leavePending = [this, address, pending] {
        std::lock_guard lock(d->connMutex);
        if (!*pending)
            return;
        *pending = false;
        auto it = d->pendingByAddress.find(address);
        if (it == d->pendingByAddress.end())
            return;
        it->removeIf([&](const Impl::Pending &p) { return p.counted == pending; });
        if (it->isEmpty())
            d->pendingByAddress.erase(it);
    };

    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("cv-server-conn"));
    context->moveToThread(thread);
    {
        std::lock_guard lock(d->connMutex);
        // Listed before the thread starts, so that its finished handler finds the entry to remove
        // and stop() knows to wait for it.
        d->connections.insert(thread, context);
    }
    // The direct connection runs this on the ending thread itself, where the context and its
    // children live, rather than on the thread that created it. The notify wakes stop() or
    // shutdown(), which wait for the list to become empty.
    QObject::connect(thread, &QThread::finished, thread, [this, thread, context, leavePending] {
        leavePending();
        {
            // Unlisted before its context goes: stop() posts to every context still listed.
            // Whoever takes the thread from `finished` waits for the rest of this.
            std::lock_guard lock(d->connMutex);
            --d->open;
            d->connections.remove(thread);
            d->finished.append(thread);
            d->connCv.notify_all();
        }
        delete context;
    }, Qt::DirectConnection);
    thread->start();

    QMetaObject::invokeMethod(context, [this, context, fd, thread, leavePending] {
        auto *socket = new QTcpSocket(context);
        if (!socket->setSocketDescriptor(fd)) {
            thread->quit();
            return;
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Bytes wait in the kernel (and the client is slowed) rather than in our memory.
        socket->setReadBufferSize(1024 * 1024);
        auto link = std::make_shared<TcpLink>(socket, m_config.maxUnreadReplyBytes);
        auto dispatch = std::make_shared<Dispatch>(*this, *link, fd);
        dispatch->onLoggedIn = leavePending;
        auto handler = std::shared_ptr<remote::StreamHandler>(dispatch);
        auto ended = std::make_shared<bool>(false);
        // Several paths lead here: the disconnected signal, the timers and the check below. The
        // shared flag lets the first one through; the abort() inside may raise the signal again,
        // and that call returns at once.
        auto end = [socket, link, handler, ended, thread, context]() mutable {
            if (*ended)
                return;
            *ended = true;
            // Out of the socket's own signal: the handler and socket go, then the thread.
            QMetaObject::invokeMethod(context, [socket, link, handler, thread]() mutable {
                handler.reset();
                socket->abort();
                delete socket;   // drops the last copies of the handler held by its connections
                link.reset();
                thread->quit();
            }, Qt::QueuedConnection);
        };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, handler] { handler->received(socket->readAll()); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, end);
        // The peer may have gone before the signal was connected, and then no disconnected would
        // arrive to end the thread.
        if (socket->state() != QAbstractSocket::ConnectedState) {
            end();
            return;
        }
        // A connection that never logs in, or a logged-in one left silent past the idle limit,
        // gives its thread back.
        std::weak_ptr<Dispatch> weak = dispatch;
        // Counts from the set-up of the socket. One that has said hello by now is left to the
        // login timers below. The timer is tied to the socket and goes with it.
        QTimer::singleShot(qMax(1, m_config.helloDeadlineMs), socket, [socket, weak, end]() mutable {
            auto dp = weak.lock();
            if (dp && !dp->saidHello()) {
                qCWarning(lcServer).noquote() << "closing connection from" << socket->peerAddress().toString()
                                              << ": silent past the deadline";
                socket->abort();
                end();
            }
        });
        // Given up for a newer connection of its address (see pendingByAddress).
        auto *evict = new QTimer(socket);
        evict->setObjectName(QStringLiteral("cv-evict"));
        evict->setSingleShot(true);
        // Asked again at this point because the connection may have logged in between being chosen
        // and this timer. It then stays open, though it has already left the pending list.
        QObject::connect(evict, &QTimer::timeout, socket, [socket, weak, end]() mutable {
            auto dp = weak.lock();
            if (dp && !dp->loggedIn()) {
                socket->abort();
                end();
            }
        });
        // A connection that said hello and nothing more is a faulty machine, not a login dialog
        // (which asks Conectar and its reads at once): it has seconds, not the login's minute.
        auto *helloOnly = new QTimer(socket);
        helloOnly->setSingleShot(true);
        helloOnly->setInterval(qMax(1, m_config.helloOnlyDeadlineMs));
        QObject::connect(helloOnly, &QTimer::timeout, socket, [socket, weak, end]() mutable {
            auto dp = weak.lock();
            if (dp && dp->saidOnlyHello() && !dp->loggedIn()) {
                qCWarning(lcServer).noquote() << "closing connection from" << socket->peerAddress().toString()
                                              << ": said hello and nothing more";
                socket->abort();
                end();
            }
        });
        // Started by the hello, so its time counts from there and not from the connection.
        dispatch->onHello = [helloOnly] { helloOnly->start(); };
        // Counts from the set-up and is not extended by requests: however busy the connection is,
        // without a login it ends here.
        QTimer::singleShot(qMax(1, m_config.loginDeadlineMs), socket, [socket, weak, end]() mutable {
            auto dp = weak.lock();
            if (dp && !dp->loggedIn()) {
                qCWarning(lcServer).noquote() << "closing connection from" << socket->peerAddress().toString()
                                              << ": no login within the deadline";
                socket->abort();
                end();
            }
        });
        if (m_config.idleTimeoutMs > 0) {
            auto *idle = new QTimer(socket);
            const int limit = m_config.idleTimeoutMs;
            // Checks four times per limit, within 50 ms and 30 s: a limit of 20000 ms checks every
            // 5000, one of 600000 every 30000, one of 100 every 50. The close can thus come one
            // interval after the limit has passed.
            idle->setInterval(qBound(50, limit / 4, 30000));
            QObject::connect(idle, &QTimer::timeout, socket, [socket, weak, limit, end]() mutable {
                auto dp = weak.lock();
                if (dp && dp->loggedIn() && dp->idleMs() > limit) {
                    qCWarning(lcServer).noquote() << "closing idle connection from" << socket->peerAddress().toString();
                    socket->abort();
                    end();
                }
            });
            idle->start();
        }
    });
}

// Only stores the work. What is added while the others are already started waits until they have
// been stopped and started again.
void Server::addBackgroundWork(std::shared_ptr<BackgroundWork> work)
{
    std::lock_guard lock(d->backgroundMutex);
    d->background.push_back(std::move(work));
}

void Server::startBackgroundWork()
{
    std::lock_guard lock(d->backgroundMutex);
    if (d->backgroundStarted)
        return;
    d->backgroundStarted = true;
    for (const auto &w : d->background)
        w->start();
}

bool Server::answersClosed() const { return d->answersClosed.load(); }

// The orderly way out: no more background work, no new connections, then up to waitMs for calls in
// progress to answer. What is left after that is cancelled and rolled back, and stop() clears the
// rest. A negative wait counts as 0.
void Server::shutdown(int waitMs)
{
    QElapsedTimer since;
    since.start();
    d->stopBackground();
    if (d->listenThread && d->listener) {
        Listener *listener = d->listener;
        // Closed but not deleted, which is left to stop(). The blocking call returns only after a
        // startConnection() in progress has finished, so the list walked below is complete.
        QMetaObject::invokeMethod(listener, [listener] { listener->close(); }, Qt::BlockingQueuedConnection);
    }
    // Each connection's thread runs this once its call in progress has answered: no request is
    // read after it, and what was written goes out before the socket closes. An answer still
    // leaving at the deadline gets a moment more: its call committed.
    const qint64 deadline = qMax(0, waitMs);
    std::unique_lock lock(d->connMutex);
    d->stopping = true;
    for (QObject *context : std::as_const(d->connections))
        QMetaObject::invokeMethod(context, [context, since, deadline] {
            for (QTcpSocket *s : context->findChildren<QTcpSocket *>()) {
                QObject::disconnect(s, &QTcpSocket::readyRead, nullptr, nullptr);
                // Time left for one wait, with a floor of one second: with a deadline of 5000 ms,
                // 2000 remain after 3000, but after 4800 it still gives 1000. The timer was copied
                // in, so it goes on counting from the start of shutdown().
                const auto left = [&] { return int(qMax<qint64>(1000, deadline - since.elapsed())); };
                // Goes on while bytes are leaving; a wait that times out or fails returns false
                // and ends the loop.
                while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() > 0 && s->waitForBytesWritten(left())) {
                }
                s->disconnectFromHost();
                if (s->state() != QAbstractSocket::UnconnectedState)
                    s->waitForDisconnected(qMin(left(), 1000));
                s->abort();
                emit s->disconnected();
            }
        }, Qt::QueuedConnection);
    // Releases connMutex while waiting, which the ending threads need to take themselves off the
    // list.
    const bool drained = d->connCv.wait_for(lock, std::chrono::milliseconds(deadline), [this] { return d->connections.isEmpty(); });
    lock.unlock();
    if (!drained) {
        // calls that did not end in time roll back: the workstation was not told they did
        d->answersClosed = true;
        // Comes after answersClosed is set: a handler that gets over the cancelled statement and
        // returns normally then finds the flag and rolls back.
        d->cancelEveryStatement();
        qCWarning(lcServer).noquote() << "stopping: calls still running after" << waitMs << "ms are rolled back";
    }
    stop();
    // Cleared only after stop() has seen the last connection end, so that the server can listen
    // again and commit.
    d->answersClosed = false;
}

// The abrupt way out, also used by listen(), shutdown() and the destructor; with nothing running
// it has nothing to wait for. It does not cancel a call in progress: the abort is queued behind it
// and the wait below has no limit. It must not be called from a connection's thread or the
// listening thread, since it waits for both.
void Server::stop()
{
    d->stopBackground();
    if (d->listenThread) {
        Listener *listener = d->listener;
        if (listener)
            QMetaObject::invokeMethod(listener, [listener] {
                listener->close();
                delete listener;
            }, Qt::BlockingQueuedConnection);
        d->listener = nullptr;
        // The listener was deleted on its own thread just before, while that thread's event loop
        // could still run the call.
        d->listenThread->quit();
        d->listenThread->wait();
        delete d->listenThread;
        d->listenThread = nullptr;
        d->port = 0;
    }
    std::unique_lock lock(d->connMutex);
    d->stopping = true;
    // Queued behind each connection's set-up, so its socket exists when this runs.
    for (QObject *context : std::as_const(d->connections))
        QMetaObject::invokeMethod(context, [context] {
            for (QTcpSocket *s : context->findChildren<QTcpSocket *>()) {
                s->abort();
                emit s->disconnected();   // ends the connection even if abort() did not say so
            }
        }, Qt::QueuedConnection);
    d->connCv.wait(lock, [this] { return d->connections.isEmpty(); });
    // Taken over under the lock and joined after it is released; a listed thread may still be
    // deleting its context, and wait() lets it finish before the thread object goes.
    const QList<QThread *> done = std::exchange(d->finished, {});
    lock.unlock();
    for (QThread *t : done) {
        t->wait();
        delete t;
    }
}

} // namespace cv::appserver
