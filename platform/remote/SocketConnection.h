#pragma once
// A socket to the application server, naming one server identity (ServerName/ServerGUID),
// optionally compressed by the data-compression interceptor. Calls block the calling thread
// until the server answers; a deadline or a dropped connection raises
// data::RemoteError("disconnected"). Without a host it can run in process against a server
// object (tests, embedded use) through the same frames.

#include "platform/remote/RemoteCall.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QCborMap;

namespace cv::remote {

class Channel;
class StreamAcceptor;
class SocketConnection;

// Remote methods by name on the session of a socket (or of a broker's socket).
class AppServer {
public:
    explicit AppServer(SocketConnection *connection) : m_connection(connection) {}
    // Runs `method` on the server; by-reference arguments receive what the server left in
    // them. Throws data::RemoteError with the server's code and message.
    QVariant call(const QString &method, const Args &args = {}) const;

private:
    SocketConnection *m_connection;
};

class SocketConnection : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Connected READ connected WRITE setConnected)
public:
    explicit SocketConnection(QObject *parent = nullptr);
    ~SocketConnection() override;

    QString host() const { return m_host; }
    void setHost(const QString &h) { m_host = h; }
    quint16 port() const { return m_port; }
    void setPort(quint16 p) { m_port = p; }
    QString serverName() const { return m_serverName; }
    void setServerName(const QString &s) { m_serverName = s; }
    QString serverGuid() const { return m_serverGuid; }
    void setServerGuid(const QString &s) { m_serverGuid = s; }
    QString interceptName() const { return m_interceptName; }
    void setInterceptName(const QString &s) { m_interceptName = s; }
    QString interceptGuid() const { return m_interceptGuid; }
    void setInterceptGuid(const QString &s) { m_interceptGuid = s; }
    // Runs before every connect, after beforeConnect() is emitted; may set host, port and
    // interceptor. An exception thrown here aborts the connect.
    void setBeforeConnect(std::function<void(SocketConnection &)> hook) { m_beforeConnect = std::move(hook); }
    // Runs when the connection is opened again after it ended (the server closes one still
    // waiting for its login, say), once the server has answered the hello: the application
    // renews there what the ended session held.
    void setOnReopen(std::function<void(SocketConnection &)> hook) { m_onReopen = std::move(hook); }
    // In-process transport: the server object stands in for host and port.
    void setInProcessServer(StreamAcceptor *server) { m_inProcess = server; }
    void setCallTimeout(int ms) { m_callTimeoutMs = ms; }
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }

    bool connected() const;
    void setConnected(bool on);
    void open();    // throws data::RemoteError
    void close();
    bool compressed() const { return m_compressed; }
    // The server's challenge to this connection (from its welcome): what a login ticket's key
    // answers when another connection's ticket is presented here.
    const QByteArray &challenge() const { return m_challenge; }

    AppServer appServer() { return AppServer(this); }

    // One request of the wire protocol; opens the connection first when needed, as the
    // platform's sockets did on first use.
    QCborMap request(const QCborMap &message);

signals:
    void beforeConnect();
    // The connection ended without close() being called (server gone, network, deadline).
    void connectionLost();

private:
    QString m_host;
    quint16 m_port = 211;
    QString m_serverName, m_serverGuid, m_interceptName, m_interceptGuid;
    std::function<void(SocketConnection &)> m_beforeConnect;
    std::function<void(SocketConnection &)> m_onReopen;
    StreamAcceptor *m_inProcess = nullptr;
    int m_callTimeoutMs = 10 * 60 * 1000;
    int m_connectTimeoutMs = 15 * 1000;
    bool m_compressed = false;
    QByteArray m_challenge;
    std::unique_ptr<Channel> m_channel;
};

} // namespace cv::remote
