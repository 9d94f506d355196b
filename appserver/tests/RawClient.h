#pragma once
// An outside client of the wire for the security tests: a plain blocking socket that sends
// whatever frames (or bytes) a test makes and reads the server's frames back, with no help
// from the client library's own checks.

#include "platform/remote/Frame.h"
#include "platform/remote/Protocol.h"
#include "platform/remote/ServerIdentities.h"

#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QTcpSocket>

namespace cv::test {

class RawClient {
public:
    explicit RawClient(quint16 port, int connectMs = 5000)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        m_connected = m_socket.waitForConnected(connectMs);
    }
    bool connected() const { return m_connected; }

    void sendBytes(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.waitForBytesWritten(5000);
    }
    qint64 send(QCborMap m, bool compress = false)
    {
        const qint64 id = ++m_nextId;
        m[QLatin1String("id")] = id;
        sendBytes(remote::encodeFrame(m, compress));
        return id;
    }
    // The reply to `id`; an empty map when the connection ends or nothing comes in time.
    QCborMap reply(qint64 id, int timeoutMs = 30000)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            QCborMap m;
            while (m_reader.next(m) == remote::FrameReader::Status::Frame)
                if (m.value(QLatin1String("id")).toInteger() == id)
                    return m;
            if (t.elapsed() > timeoutMs || m_socket.state() != QAbstractSocket::ConnectedState)
                return {};
            if (m_socket.waitForReadyRead(100))
                m_reader.append(m_socket.readAll());
        }
    }
    QCborMap request(const QCborMap &m, int timeoutMs = 30000, bool compress = false)
    {
        return reply(send(m, compress), timeoutMs);
    }

    bool hello(bool compress = false, const remote::ServerIdentity &identity = remote::identity::Acesso)
    {
        QCborMap m;
        m[QLatin1String("op")] = QLatin1String(remote::proto::OpHello);
        m[QLatin1String("v")] = remote::kProtocolVersion;
        m[QLatin1String("server")] = QLatin1String(identity.progId);
        m[QLatin1String("guid")] = QLatin1String(identity.guid);
        m[QLatin1String("z")] = compress;
        const QCborMap r = request(m);
        m_challenge = r.value(QLatin1String("challenge")).toByteArray();
        return r.value(QLatin1String("ok")).toBool();
    }
    static QCborMap call(const QString &method, const QCborArray &args = {}, const QCborArray &refs = {})
    {
        QCborMap m;
        m[QLatin1String("op")] = QLatin1String(remote::proto::OpCall);
        m[QLatin1String("m")] = method;
        m[QLatin1String("a")] = args;
        m[QLatin1String("r")] = refs;
        return m;
    }
    static QCborMap open(const QString &sql, int packetRecords = -1)
    {
        QCborMap m;
        m[QLatin1String("op")] = QLatin1String(remote::proto::OpOpen);
        m[QLatin1String("p")] = QLatin1String("DataSetProvider_Geral");
        m[QLatin1String("q")] = sql;
        m[QLatin1String("n")] = packetRecords;
        return m;
    }
    // Conectar as `login`, presenting `ticket` proved with `key` (a logged-in one joins its
    // login); returns the ticket the server handed out, its key in key().
    QString conectar(const QString &login, const QString &ticket = {}, const QString &key = {})
    {
        const QCborMap r = request(call(QStringLiteral("Conectar"),
                                        {QStringLiteral("localhost"), 211, login, remote::proto::presentTicket(ticket, key, m_challenge),
                                         QString()},
                                        {0, 1, 3, 4}));
        m_key = r.value(QLatin1String("res")).toString();
        return r.value(QLatin1String("refs")).toArray().at(2).toString();
    }
    const QString &key() const { return m_key; }
    // True when the server closed the connection within `ms`.
    bool closedByServer(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (m_socket.state() != QAbstractSocket::ConnectedState)
                return true;
            if (m_socket.waitForReadyRead(50))
                m_reader.append(m_socket.readAll());
        }
        return m_socket.state() != QAbstractSocket::ConnectedState;
    }
    void close() { m_socket.abort(); }

private:
    QTcpSocket m_socket;
    remote::FrameReader m_reader;
    qint64 m_nextId = 0;
    bool m_connected = false;
    QByteArray m_challenge;
    QString m_key;
};

} // namespace cv::test
