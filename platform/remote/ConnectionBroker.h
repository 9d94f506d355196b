#pragma once
// A broker over a socket: client datasets open, fetch and apply through it, and remote
// methods called on it reach the same server session as its socket.

#include "platform/data/Provider.h"
#include "platform/remote/SocketConnection.h"

#include <QObject>

namespace cv::remote {

class ConnectionBroker : public QObject, public data::ProviderConnection {
    Q_OBJECT
    Q_PROPERTY(bool Connected READ connected WRITE setConnected)
public:
    explicit ConnectionBroker(QObject *parent = nullptr) : QObject(parent) {}

    SocketConnection *connection() const { return m_connection; }
    void setConnection(SocketConnection *c) { m_connection = c; }

    bool connected() const { return m_connection && m_connection->connected(); }
    void setConnected(bool on);
    void open();    // connects the socket; throws data::RemoteError
    void close();
    AppServer appServer();

    data::OpenResult open(const data::OpenRequest &request) override;
    data::OpenResult fetchMore(const QString &provider, qint64 cursor, int packetRecords) override;
    data::OpenResult openPacked(const data::OpenRequest &request) override;
    data::OpenResult fetchMorePacked(const QString &provider, qint64 cursor, int packetRecords) override;
    data::ApplyResult applyUpdates(const QString &provider, const data::Delta &delta, int maxErrors) override;

private:
    SocketConnection &socket();
    data::OpenResult openRows(const data::OpenRequest &request, bool packed);
    data::OpenResult fetchRows(const QString &provider, qint64 cursor, int packetRecords, bool packed);
    SocketConnection *m_connection = nullptr;
};

} // namespace cv::remote
