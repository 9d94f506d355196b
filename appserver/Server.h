#pragma once
// The application server: every server identity on one port, one session per connection,
// each connection on its own thread. The TCP listener and the in-process transport hand
// their bytes to the same dispatch (remote::StreamAcceptor).

#include "appserver/Clock.h"
#include "appserver/MethodRegistry.h"
#include "platform/remote/Frame.h"
#include "platform/remote/Stream.h"

#include <QHostAddress>
#include <memory>

namespace cv::appserver {

class DatabaseService;
class Ticket;

struct ServerConfig {
    std::shared_ptr<DatabaseService> database;   // null: a server without database (wire tests)
    qsizetype maxFrameSize = remote::kDefaultMaxFrameSize;
    // What Conectar hands back as the database name: never the real one.
    QString databaseDisplayName = QStringLiteral("Carrovelox");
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
    // Stops listening, drops every connection and waits for calls in progress to end.
    void stop();

    int sessionCount() const;

    std::unique_ptr<remote::StreamHandler> accept(remote::PeerLink &link) override;

    // Internal to the dispatch.
    std::shared_ptr<Ticket> newTicket();
    std::shared_ptr<Ticket> findTicket(const QString &token);
    quint64 sessionOpened();
    void sessionClosed();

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
