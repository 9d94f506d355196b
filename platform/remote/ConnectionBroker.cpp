/*
 * Turns dataset calls into CBOR request maps, sends each through the attached SocketConnection and
 * decodes the reply into a result. The request methods reach the connection through socket(),
 * which throws when none is attached, so a connection must be set before anything is opened,
 * fetched or applied.
 */
#include "platform/remote/ConnectionBroker.h"

#include "platform/remote/Protocol.h"

namespace cv::remote {

using data::RemoteError;

// Gives a missing connection the same "disconnected" code as a lost one, so callers handle both in
// one place.
SocketConnection &ConnectionBroker::socket()
{
    if (!m_connection)
        throw RemoteError(QStringLiteral("disconnected"), QStringLiteral("%1 has no connection").arg(objectName()));
    return *m_connection;
}

void ConnectionBroker::setConnected(bool on) { socket().setConnected(on); }
void ConnectionBroker::open() { socket().open(); }
// Does nothing without a connection, unlike open() and setConnected(), which throw through
// socket().
void ConnectionBroker::close()
{
    if (m_connection)
        m_connection->close();
}
AppServer ConnectionBroker::appServer() { return socket().appServer(); }

data::OpenResult ConnectionBroker::open(const data::OpenRequest &request) { return openRows(request, false); }
data::OpenResult ConnectionBroker::openPacked(const data::OpenRequest &request) { return openRows(request, true); }

// packed is not sent: both variants make the same request and differ only in how readOpenResult()
// unpacks the reply.
data::OpenResult ConnectionBroker::openRows(const data::OpenRequest &request, bool packed)
{
    QCborMap m;
    m[proto::key("op")] = QLatin1String(proto::OpOpen);
    m[proto::key("p")] = request.provider;
    m[proto::key("q")] = request.commandText;
    m[proto::key("pa")] = data::toCbor(request.params);
    m[proto::key("n")] = request.packetRecords;
    return proto::readOpenResult(socket().request(m), packed);
}

data::OpenResult ConnectionBroker::fetchMore(const QString &provider, qint64 cursor, int packetRecords)
{
    return fetchRows(provider, cursor, packetRecords, false);
}
data::OpenResult ConnectionBroker::fetchMorePacked(const QString &provider, qint64 cursor, int packetRecords)
{
    return fetchRows(provider, cursor, packetRecords, true);
}

// Sends the cursor in place of the command text and parameters, so it continues an earlier open.
data::OpenResult ConnectionBroker::fetchRows(const QString &provider, qint64 cursor, int packetRecords, bool packed)
{
    QCborMap m;
    m[proto::key("op")] = QLatin1String(proto::OpFetch);
    m[proto::key("p")] = provider;
    m[proto::key("c")] = cursor;
    m[proto::key("n")] = packetRecords;
    return proto::readOpenResult(socket().request(m), packed);
}

data::ApplyResult ConnectionBroker::applyUpdates(const QString &provider, const data::Delta &delta, int maxErrors)
{
    QCborMap m;
    m[proto::key("op")] = QLatin1String(proto::OpApply);
    m[proto::key("p")] = provider;
    m[proto::key("d")] = data::toCbor(delta);
    m[proto::key("x")] = maxErrors;
    // If the reply has no "ar" entry, value() yields an undefined CBOR value, and that is what the
    // decoder receives.
    return data::applyResultFromCbor(socket().request(m).value(proto::key("ar")));
}

} // namespace cv::remote
