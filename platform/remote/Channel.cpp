/*
 * Gives callers a blocking request/reply call on top of a transport that delivers bytes whenever
 * they arrive. roundTrip() registers a pending entry under a new id, passes the encoded frame to
 * sendBytes() and sleeps on m_cv; bytesReceived() decodes what comes back and completes the entry
 * with that id, while lost() ends the wait when the connection goes. m_mutex guards the pending
 * entries and the open state, and m_readerMutex guards the frame reader. One transport runs a TCP
 * socket on a thread of its own, the other calls a server handler directly in the same process.
 * connectTransport() must succeed first, because roundTrip() throws while the channel is not open.
 */
#include "platform/remote/Channel.h"

#include "platform/data/Provider.h"
#include "platform/remote/Stream.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <chrono>

Q_LOGGING_CATEGORY(lcWire, "cv.remote")

namespace cv::remote {

using data::RemoteError;

namespace {
RemoteError disconnected(const QString &why)
{
    return RemoteError(QStringLiteral("disconnected"), QStringLiteral("Connection to the application server lost: %1").arg(why));
}
} // namespace

bool Channel::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

void Channel::markOpen()
{
    std::lock_guard lock(m_mutex);
    m_open = true;
    m_closedByUs = false;
    m_closeReason.clear();
}

// The first caller wins: it flips m_open and fixes the reason, and later calls return at once, so
// a socket error followed by the disconnected signal is reported once. Waiters are woken even when
// we closed the channel ourselves; only the lost handler is skipped then. The handler is copied
// out and called without m_mutex, so it can call back into isOpen() or close() without deadlock.
void Channel::lost(const QString &reason)
{
    std::function<void(const QString &)> notify;
    {
        std::lock_guard lock(m_mutex);
        if (!m_open)
            return;
        m_open = false;
        m_closeReason = reason;
        if (!m_closedByUs)
            notify = m_onLost;
    }
    m_cv.notify_all();
    if (notify)
        notify(reason);
}

void Channel::close()
{
    {
        std::lock_guard lock(m_mutex);
        // Must be set before lost(), which reads it to decide whether the handler is told.
        // markOpen() clears it again for the next connection.
        m_closedByUs = true;
    }
    lost(QStringLiteral("closed"));
    closeTransport();
}

// Runs on the thread the transport delivers on: the socket's thread for TCP, the sender's own
// thread in process. Frames are collected under m_readerMutex and matched under m_mutex, so the
// two locks are never held together.
void Channel::bytesReceived(const QByteArray &bytes)
{
    QList<QCborMap> frames;
    QString error;
    {
        std::lock_guard lock(m_readerMutex);
        m_reader.append(bytes);
        QCborMap m;
        for (;;) {
            const auto st = m_reader.next(m);
            if (st == FrameReader::Status::Frame) {
                frames.append(m);
                continue;
            }
            if (st == FrameReader::Status::Error)
                error = m_reader.error();
            break;
        }
    }
    {
        std::lock_guard lock(m_mutex);
        for (const auto &f : frames) {
            auto it = m_pending.find(f.value(QLatin1String("id")).toInteger());
            // A reply whose caller has already left finds no entry and is dropped. A frame without
            // an id reads as 0, which matches nothing because ids start at 1.
            if (it != m_pending.end()) {
                it->second.done = true;
                it->second.reply = f;
            }
        }
    }
    // All waiters share one condition variable, so each must wake and check its own entry. Frames
    // decoded ahead of a bad one are handed over here before the connection is closed.
    if (!frames.isEmpty())
        m_cv.notify_all();
    if (!error.isEmpty()) {
        qCWarning(lcWire) << "bad frame from the server, closing:" << error;
        lost(error);
        closeTransport();
    }
}

QCborMap Channel::roundTrip(QCborMap message, int timeoutMs)
{
    qint64 id;
    bool compress;
    {
        std::lock_guard lock(m_mutex);
        if (!m_open)
            throw disconnected(m_closeReason.isEmpty() ? QStringLiteral("not connected") : m_closeReason);
        id = m_nextId++;
        // Registered before the frame is sent, since the reply can arrive before sendBytes()
        // returns and would otherwise be dropped.
        m_pending.emplace(id, Pending{});
        compress = m_compress;
    }
    message[QLatin1String("id")] = id;
    sendBytes(encodeFrame(message, compress));

    std::unique_lock lock(m_mutex);
    // If the reply or the loss came between sending and taking this lock, the predicate is already
    // true and there is no sleep.
    const bool answered = m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return m_pending[id].done || !m_open;
    });
    auto node = m_pending.extract(id);
    // Tested before m_open, so an answer that arrived just ahead of the loss is still returned
    // instead of an error.
    if (node.mapped().done)
        return node.mapped().reply;
    if (!m_open)
        throw disconnected(m_closeReason);
    Q_UNUSED(answered);
    // lost() takes m_mutex itself, and the mutex is not recursive. With a timeoutMs of 1500 the
    // reason reads "no answer within 1.5 s", and every other caller waiting on this channel fails
    // with it too.
    lock.unlock();
    const QString why = QStringLiteral("no answer within %1 s").arg(timeoutMs / 1000.0);
    lost(why);
    closeTransport();
    throw disconnected(why);
}

// --- TCP ---------------------------------------------------------------------------------

namespace {

// The socket lives on its own thread so that a caller blocked in roundTrip() is woken by the
// answer or by the loss of the connection without running the caller's event loop.
class TcpChannel final : public Channel {
public:
    TcpChannel(QString host, quint16 port) : m_host(std::move(host)), m_port(port) {}
    ~TcpChannel() override { stopThread(); }

    void connectTransport(int timeoutMs) override
    {
        stopThread();
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("cv-remote-io"));
        m_thread->start();
        m_context = new QObject;
        m_context->moveToThread(m_thread);

        // Shared with the socket's handlers, which may outlive this call.
        struct ConnectState {
            // finished settles the race between the deadline, an error and the connection: whoever
            // sets it first under mx decides the outcome.
            std::mutex mx;
            std::condition_variable cv;
            bool finished = false;
            QString error;
        };
        auto st = std::make_shared<ConnectState>();
        // Runs on the io thread because m_context lives there. The socket becomes a child of
        // m_context, so deleting the context deletes the socket as well.
        QMetaObject::invokeMethod(m_context, [this, st] {
            m_socket = new QTcpSocket(m_context);
            QObject::connect(m_socket, &QTcpSocket::readyRead, m_socket, [this] { bytesReceived(m_socket->readAll()); });
            QObject::connect(m_socket, &QTcpSocket::disconnected, m_socket, [this] { lost(QStringLiteral("the server closed the connection")); });
            QObject::connect(m_socket, &QTcpSocket::errorOccurred, m_socket, [this, st](QAbstractSocket::SocketError) {
                {
                    std::lock_guard l(st->mx);
                    // Until the attempt is settled an error belongs to connectTransport(), which
                    // throws it. Afterwards it counts as the loss of the connection.
                    if (!st->finished) {
                        st->finished = true;
                        st->error = m_socket->errorString();
                        st->cv.notify_all();
                        return;
                    }
                }
                lost(m_socket->errorString());
            });
            QObject::connect(m_socket, &QTcpSocket::connected, m_socket, [this, st] {
                m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                std::lock_guard l(st->mx);
                if (st->finished)
                    return;   // the caller gave up already
                // Opened before the waiter is released, so a roundTrip() made right after
                // connectTransport() returns finds the channel open.
                markOpen();
                st->finished = true;
                st->cv.notify_all();
            });
            m_socket->connectToHost(m_host, m_port);
        });
        std::unique_lock l(st->mx);
        if (!st->cv.wait_for(l, std::chrono::milliseconds(timeoutMs), [&] { return st->finished; })) {
            // Set while the lock is still held, so a connection completing late sees it and does
            // not mark the channel open. The lock is released before stopThread(), which waits for
            // the io thread, whose handlers may need it.
            st->finished = true;
            l.unlock();
            stopThread();
            throw disconnected(QStringLiteral("no connection to %1:%2 within %3 s").arg(m_host).arg(m_port).arg(timeoutMs / 1000.0));
        }
        if (!st->error.isEmpty()) {
            const QString error = st->error;
            l.unlock();
            stopThread();
            throw disconnected(QStringLiteral("%1:%2: %3").arg(m_host).arg(m_port).arg(error));
        }
    }

protected:
    // Only posts the frame and returns, so a failed write shows up later through the socket's
    // signals and lost(). Posting from one context keeps frames whole and in order.
    void sendBytes(const QByteArray &frame) override
    {
        QMetaObject::invokeMethod(m_context, [this, frame] {
            if (m_socket)
                m_socket->write(frame);
        });
    }

    void closeTransport() override
    {
        // The io thread cannot wait for its own end, so there the socket is only aborted, and the
        // thread stays until a later stopThread() from another thread.
        if (m_thread && QThread::currentThread() != m_thread) {
            stopThread();
        } else if (m_socket) {
            m_socket->abort();
        }
    }

private:
    void stopThread()
    {
        if (!m_thread)
            return;
        if (QThread::currentThread() == m_thread) {
            if (m_socket)
                m_socket->abort();
            return;
        }
        QObject *ctx = m_context;
        // Blocks until the io thread has dropped the socket, so no handler can touch this object
        // afterwards. Signals are disconnected first to keep abort() from calling back. On the io
        // thread itself a blocking call would deadlock, hence the early return above.
        QMetaObject::invokeMethod(ctx, [this, ctx] {
            if (m_socket) {
                m_socket->disconnect();
                m_socket->abort();
            }
            m_socket = nullptr;
            delete ctx;
        }, Qt::BlockingQueuedConnection);
        m_context = nullptr;
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        // The socket's signals were cut, so nothing else would wake callers still in roundTrip().
        // It does nothing if the loss was already reported.
        lost(QStringLiteral("closed"));
    }

    QString m_host;
    quint16 m_port;
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
    QTcpSocket *m_socket = nullptr;
};

// --- In process --------------------------------------------------------------------------

// The server's handler runs on the caller's thread; its answer is in the reader before
// sendBytes() returns, so roundTrip() never waits.
class InProcessChannel final : public Channel {
public:
    explicit InProcessChannel(StreamAcceptor &server) : m_server(server), m_link(*this) {}
    // Drops the handler while m_link, which it was given, and m_serial still exist.
    ~InProcessChannel() override { m_handler.reset(); }

    void connectTransport(int) override
    {
        // The old handler goes before gone is cleared, so it never sees the new link as live. The
        // timeout is unused because there is nothing to wait for.
        m_handler.reset();
        m_link.gone = false;
        m_handler = m_server.accept(m_link);
        markOpen();
    }

protected:
    void sendBytes(const QByteArray &frame) override
    {
        // Held throughout received(), so requests from several threads reach the handler one at a
        // time. It is recursive so the same thread can come back in during a dispatch.
        std::lock_guard lock(m_serial);
        if (m_handler && !m_link.gone)
            m_handler->received(frame);
    }
    void closeTransport() override
    {
        // Raised before the lock is tried, so sendBytes() stops using the handler even if another
        // thread is inside it and the lock is not obtained. The handler then remains until the
        // next connect or the destructor.
        m_link.gone = true;
        std::unique_lock lock(m_serial, std::try_to_lock);
        if (lock.owns_lock())   // not from inside the server's own dispatch
            m_handler.reset();
    }

private:
    // The server's view of this client: write() feeds the reply straight into bytesReceived(), and
    // close() reports the loss but leaves the handler alive, as the handler may be the one
    // calling.
    struct Link final : PeerLink {
        explicit Link(InProcessChannel &c) : channel(c) {}
        void write(const QByteArray &bytes) override { channel.bytesReceived(bytes); }
        void close() override
        {
            gone = true;
            channel.lost(QStringLiteral("the server closed the connection"));
        }
        bool peerGone() override { return gone; }
        QString describe() const override { return QStringLiteral("in-process"); }
        InProcessChannel &channel;
        std::atomic<bool> gone{false};
    };

    StreamAcceptor &m_server;
    Link m_link;
    std::unique_ptr<StreamHandler> m_handler;
    std::recursive_mutex m_serial;
};

} // namespace

std::unique_ptr<Channel> makeTcpChannel(const QString &host, quint16 port)
{
    return std::make_unique<TcpChannel>(host, port);
}

std::unique_ptr<Channel> makeInProcessChannel(StreamAcceptor &server)
{
    return std::make_unique<InProcessChannel>(server);
}

} // namespace cv::remote
