#include "platform/remote/Protocol.h"

#include "platform/data/PacketStream.h"

namespace cv::remote::proto {

QCborMap okReply()
{
    QCborMap m;
    m[key("ok")] = true;
    return m;
}

QCborMap errorReply(const QString &code, const QString &message)
{
    QCborMap m;
    m[key("ok")] = false;
    m[key("code")] = code;
    m[key("msg")] = message;
    return m;
}

const QCborMap &checkReply(const QCborMap &reply)
{
    if (reply.value(key("ok")).toBool())
        return reply;
    QString code = reply.value(key("code")).toString();
    if (code.isEmpty())
        code = QStringLiteral("protocol");
    throw data::RemoteError(code, reply.value(key("msg")).toString());
}

void writeOpenResult(QCborMap &reply, const data::OpenResult &r)
{
    writeOpenResult(reply, data::encodePacket(r.packet), r.more, r.cursor);
}

void writeOpenResult(QCborMap &reply, const QByteArray &packet, bool more, qint64 cursor)
{
    // rows go straight to bytes, embedded as encoded CBOR: no value tree of every row
    reply[key("pk")] = QCborValue(QCborKnownTags::EncodedCbor, packet);
    reply[key("more")] = more;
    reply[key("c")] = cursor;
}

data::OpenResult readOpenResult(const QCborMap &reply)
{
    data::OpenResult r;
    r.packet = data::decodePacket(reply.value(key("pk")).taggedValue().toByteArray());
    r.more = reply.value(key("more")).toBool();
    r.cursor = reply.value(key("c")).toInteger();
    return r;
}

} // namespace cv::remote::proto
