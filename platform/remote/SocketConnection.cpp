/*
 * Opens a channel to the server, over TCP or in process, exchanges a hello for a welcome, and then
 * sends each request as a blocking round trip. AppServer::call builds the call message and passes
 * it to request(), which opens the connection when needed and throws on a failure reply. Each
 * open() that goes ahead makes a new channel, so a loss notice carries the channel it came from.
 */
#include "platform/remote/SocketConnection.h"

#include "platform/remote/Channel.h"
#include "platform/remote/Protocol.h"

#include <QPointer>

namespace cv::remote {

using data::RemoteError;

SocketConnection::SocketConnection(QObject *parent) : QObject(parent) {}

SocketConnection::~SocketConnection()
{
    if (m_channel)
        m_channel->close();
}

bool SocketConnection::connected() const { return m_channel && m_channel->isOpen(); }

void SocketConnection::setConnected(bool on)
{
    if (on == connected())
        return;
    on ? open() : close();
}

void SocketConnection::open()
{
    if (connected())
        return;
    emit beforeConnect();
    if (m_beforeConnect)
        m_beforeConnect(*this);

    // Resolved after the hooks, which may change the interceptor, and before the old channel is
    // touched: an unknown name throws with that channel still in place.
    bool knownInterceptor = false;
    const bool compress = interceptorIsCompressor(m_interceptName, m_interceptGuid, &knownInterceptor);
    if (!knownInterceptor)
        throw RemoteError(QStringLiteral("protocol"),
                          QStringLiteral("Unknown interceptor %1 %2").arg(m_interceptName, m_interceptGuid));

    // Read before the new channel is stored, since m_channel is set from then on.
    const bool reopening = bool(m_channel);
    if (m_channel)
        m_channel->close();
    m_channel = m_inProcess ? makeInProcessChannel(*m_inProcess) : makeTcpChannel(m_host, m_port);
    QPointer<SocketConnection> self(this);
    // This pointer is only compared with the current channel, never followed, so a queued notice
    // may outlive the channel it names.
    Channel *channel = m_channel.get();
    // Installed before the transport connects, so that a loss has a handler from the start.
    m_channel->setLostHandler([self, channel](const QString &) {
        // May run on the socket's thread: the signal reaches the owner's thread queued.
        QMetaObject::invokeMethod(self.data(), [self, channel] {
            if (self && self->m_channel.get() == channel)
                emit self->connectionLost();
        }, Qt::QueuedConnection);
    });
    m_channel->connectTransport(m_connectTimeoutMs);

    QCborMap hello;
    hello[proto::key("op")] = QLatin1String(proto::OpHello);
    hello[proto::key("v")] = kProtocolVersion;
    hello[proto::key("server")] = m_serverName;
    hello[proto::key("guid")] = m_serverGuid;
    hello[proto::key("z")] = compress;
    try {
        const QCborMap welcome = proto::checkReply(m_channel->roundTrip(hello, m_connectTimeoutMs));
        // The server's answer decides, not what was asked for, and compression is set only once
        // the hello has been answered.
        m_compressed = welcome.value(proto::key("z")).toBool();
        m_challenge = welcome.value(proto::key("challenge")).toByteArray();
        m_channel->setCompression(m_compressed);
    } catch (...) {
        // A refused or unanswered hello must not leave a channel open that later requests would
        // take for a greeted one.
        m_channel->close();
        throw;
    }
    if (reopening && m_onReopen)
        m_onReopen(*this);
}

void SocketConnection::close()
{
    if (m_channel)
        m_channel->close();
}

QCborMap SocketConnection::request(const QCborMap &message)
{
    if (!connected())
        open();
    return proto::checkReply(m_channel->roundTrip(message, m_callTimeoutMs));
}

QVariant AppServer::call(const QString &method, const Args &args) const
{
    QCborMap m;
    m[proto::key("op")] = QLatin1String(proto::OpCall);
    m[proto::key("m")] = method;
    m[proto::key("a")] = argValuesToCbor(args);
    const QCborArray refs = argRefsToCbor(args);
    if (!refs.isEmpty())
        m[proto::key("r")] = refs;
    const QCborMap reply = m_connection->request(m);
    const QCborArray back = reply.value(proto::key("refs")).toArray();
    // With refs [1, 3], back[0] goes to args[1] and back[1] to args[3]. A shorter answer leaves
    // the remaining variables as they were, and so does a request that throws, since nothing is
    // assigned before the reply is in.
    for (qsizetype i = 0; i < refs.size() && i < back.size(); ++i)
        args[refs[i].toInteger()].assign(data::valueFromCbor(back[i]));
    return data::valueFromCbor(reply.value(proto::key("res")));
}

} // namespace cv::remote
