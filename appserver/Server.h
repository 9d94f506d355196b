#pragma once
// The application server: every server identity on one port, one session per connection,
// each connection on its own thread. The TCP listener and the in-process transport hand
// their bytes to the same dispatch (remote::StreamAcceptor).

#include "appserver/Clock.h"
#include "appserver/MethodRegistry.h"
#include "platform/remote/Frame.h"
#include "platform/remote/Stream.h"

#include <QHostAddress>
#include <functional>
#include <memory>

namespace cv::appserver {

class DatabaseService;
class Ticket;

struct ServerConfig {
    std::shared_ptr<DatabaseService> database;   // null: a server without database (wire tests)
    // Frames before a session has logged in (Conectar, the login, the login dialog's reads)
    // are small; a logged-in session may send deltas and large arguments.
    remote::FrameLimits preLoginLimits{16 * 1024, 16 * 1024, 4096, 16};
    remote::FrameLimits limits{64 * 1024 * 1024, 64 * 1024 * 1024, 8 * 1024 * 1024, 64};
    // Answers a client leaves unread before its connection is dropped.
    qsizetype maxUnreadReplyBytes = 128 * 1024 * 1024;
    // A connection that has not named its server (hello) by the first deadline, or not logged in
    // by the second, is closed; a login dialog left open longer connects again when the user
    // confirms. One that named its server and asked nothing more (no Conectar) is closed after
    // the third, counted from its hello: a faulty machine's idle hellos go in seconds.
    int helloDeadlineMs = 30000;
    int loginDeadlineMs = 60 * 1000;
    int helloOnlyDeadlineMs = 5000;
    int idleTimeoutMs = 0;         // a logged-in connection silent this long is closed; 0: never
    // Connections at once (further capped by the process's open-file limit), and connections
    // still waiting to log in from one address (a logged-in or closed one no longer counts): a
    // flood from one address cannot crowd out the rest. A new connection of an address at its
    // cap is served, and the address's oldest connection not logged in is closed for it.
    int maxConnections = 1000;
    int maxPendingPerAddress = 32;
    // What Conectar hands back as the database name: never the real one.
    QString databaseDisplayName = QStringLiteral("Carrovelox");
};

// Work the server does on its own, not for a client call (a subsystem's queue, say): added by a
// server module, started by startBackgroundWork() once the server serves, stopped by stop().
// The test fixture never starts it: tests drive such work themselves.
class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;
    virtual void start() = 0;
    virtual void stop() = 0;   // returns when the work has ended
};

class Server : public remote::StreamAcceptor {
public:
    explicit Server(ServerConfig config = {});
    ~Server() override;

    MethodRegistry &methods() { return m_methods; }
    ServerClock &clock() { return m_clock; }
    const ServerConfig &config() const { return m_config; }

    // Listens on its own thread; false with `error` set when the port cannot be bound.
    bool listen(const QHostAddress &address, quint16 port, QString *error = nullptr);
    quint16 serverPort() const;
    // Stops the background work and listening, drops every connection and waits for calls in
    // progress to end.
    void stop();
    // The server's own end (a termination signal): stops listening and reading requests, lets
    // the calls in progress finish and their answers reach the workstations, within `waitMs`;
    // a call still running then is rolled back, never committed unanswered. Then stop().
    void shutdown(int waitMs);
    // Past the shutdown's wait: a call that ends now rolls back.
    bool answersClosed() const;

    void addBackgroundWork(std::shared_ptr<BackgroundWork> work);
    void startBackgroundWork();

    int sessionCount() const;

    std::unique_ptr<remote::StreamHandler> accept(remote::PeerLink &link) override;

    // Internal to the dispatch.
    std::shared_ptr<Ticket> newTicket();
    std::shared_ptr<Ticket> findTicket(const QString &token);
    quint64 sessionOpened();
    void sessionClosed();
    // Runs `cancel` (from another thread) if the peer behind `socketDescriptor` hangs up before
    // the returned watch is destroyed.
    std::shared_ptr<void> watchPeer(qintptr socketDescriptor, std::function<void()> cancel);
    int connectionCap() const;

private:
    void registerSessionMethods();
    void startConnection(qintptr socketDescriptor);
    struct Impl;
    ServerConfig m_config;
    MethodRegistry m_methods;
    ServerClock m_clock;
    std::unique_ptr<Impl> d;
};

} // namespace cv::appserver
