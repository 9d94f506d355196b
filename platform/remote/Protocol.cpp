/*
 * Builds and reads the reply maps of the wire and the ticket text of a login. An open or fetch
 * reply holds its packet as embedded CBOR under "pk", beside "more" and the cursor "c"; it is
 * either written into a map for the caller to frame or framed here, and the reading side takes the
 * same three entries back. A ticket proof is an HMAC-SHA256 of the challenge, joined to the ticket
 * by a dot that the reader splits on.
 */
#include "platform/remote/Protocol.h"

#include "platform/data/PacketStream.h"
#include "platform/remote/Frame.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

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
    // A missing or non-boolean "ok" reads as false, so a malformed reply throws too, under the
    // code "protocol" when it carries none. On success the argument itself is returned, so the
    // reference lives no longer than the caller's map.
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

QByteArray encodeOpenFrame(QCborMap reply, QByteArray packet, bool more, qint64 cursor, bool compress)
{
    // Compression works on the whole body, so the packet goes into the map first. Uncompressed, it
    // is moved on so that its own buffer can become the end of the frame.
    if (compress) {
        writeOpenResult(reply, packet, more, cursor);
        return encodeFrame(reply, true);
    }
    reply[key("more")] = more;
    reply[key("c")] = cursor;
    return encodeFrameWithCbor(reply, key("pk"), std::move(packet));
}

data::OpenResult readOpenResult(const QCborMap &reply, bool packed)
{
    data::OpenResult r;
    const QByteArray bytes = reply.value(key("pk")).taggedValue().toByteArray();
    auto rows = packed ? std::make_shared<data::PackedRows>() : nullptr;
    // When the packed form is not wanted or the packet does not allow it, the same bytes are
    // decoded into full rows and r.packed stays null.
    if (rows && data::decodePackedRows(bytes, *rows)) {
        r.packet.fields = rows->fields;
        r.packed = std::move(rows);
    } else {
        r.packet = data::decodePacket(bytes);
    }
    r.more = reply.value(key("more")).toBool();
    r.cursor = reply.value(key("c")).toInteger();
    return r;
}

namespace {
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray randomBytes(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    // Filled in whole 32-bit words, so n must be a multiple of 4: 32 bytes are 8 words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(b.data()), n / int(sizeof(quint32)));
    return b;
}
} // namespace

QString ticketProof(const QString &key, const QByteArray &challenge)
{
    const QByteArray k = QByteArray::fromBase64(key.toLatin1(), kBase64Url);
    if (k.isEmpty() || challenge.isEmpty())
        return {};
    return QString::fromLatin1(QMessageAuthenticationCode::hash(challenge, k, QCryptographicHash::Sha256).toBase64(kBase64Url));
}

QString presentTicket(const QString &ticket, const QString &key, const QByteArray &challenge)
{
    // An empty proof, from a missing ticket, key or challenge, leaves the ticket bare, with no
    // trailing dot.
    const QString proof = ticket.isEmpty() ? QString() : ticketProof(key, challenge);
    return proof.isEmpty() ? ticket : ticket + QLatin1Char('.') + proof;
}

PresentedTicket readPresentedTicket(const QString &slot)
{
    // tickets are base64url, which has no "."
    const qsizetype dot = slot.indexOf(QLatin1Char('.'));
    // "abc.xyz" gives ticket "abc" and proof "xyz"; "abc" gives an empty proof.
    if (dot < 0)
        return {slot, {}};
    return {slot.left(dot), slot.mid(dot + 1)};
}

QString newTicketKey() { return QString::fromLatin1(randomBytes(32).toBase64(kBase64Url)); }

QByteArray newChallenge() { return randomBytes(32); }

} // namespace cv::remote::proto
