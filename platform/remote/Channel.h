#pragma once
// The client end of one connection: request/reply frames matched by id, blocking the caller
// until the answer, a deadline or the loss of the connection. Internal to platform/remote.

#include "platform/remote/Frame.h"

#include <QCborMap>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace cv::remote {

class Channel {
public:
    virtual ~Channel() = default;

    // Connects the transport; throws data::RemoteError("disconnected") on failure.
    virtual void connectTransport(int timeoutMs) = 0;
    // Sends `message` with a fresh id and waits for its reply. A deadline closes the
    // connection: a late answer could not be matched to anything the user still waits for.
    QCborMap roundTrip(QCborMap message, int timeoutMs);
    bool isOpen() const;
    void close();
    void setCompression(bool on) { m_compress = on; }
    void setMaxFrameSize(qsizetype n) { m_reader = FrameReader(n); }
    // Called once, from whatever thread noticed it, when the connection ends by itself.
    void setLostHandler(std::function<void(const QString &)> f) { m_onLost = std::move(f); }

protected:
    virtual void sendBytes(const QByteArray &frame) = 0;
    virtual void closeTransport() = 0;
    void bytesReceived(const QByteArray &bytes);
    void markOpen();
    void lost(const QString &reason);

private:
    struct Pending {
        bool done = false;
        QCborMap reply;
    };
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::unordered_map<qint64, Pending> m_pending;
    qint64 m_nextId = 1;
    bool m_open = false;
    bool m_closedByUs = false;
    QString m_closeReason;
    bool m_compress = false;
    FrameReader m_reader;
    std::mutex m_readerMutex;
    std::function<void(const QString &)> m_onLost;
};

class StreamAcceptor;
std::unique_ptr<Channel> makeTcpChannel(const QString &host, quint16 port);
std::unique_ptr<Channel> makeInProcessChannel(StreamAcceptor &server);

} // namespace cv::remote
