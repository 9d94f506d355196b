/*
 * Packs CBOR maps into length-prefixed frames and takes them apart again from a byte stream. A
 * frame is a four-byte big-endian length, a flags byte and the body, where the length counts the
 * flags byte and the body but not itself. Bodies may be deflated, which the lowest flag bit marks.
 * FrameReader::next() checks the length, flags, inflated size and shape before it builds any
 * values, so oversized input is refused early. After an error the reader stays failed, since the
 * start of the next frame is no longer known.
 */
#include "platform/remote/Frame.h"

#include <QBuffer>
#include <QCborParserError>
#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QCborValue>
#include <QtEndian>
#include <zlib.h>

namespace cv::remote {

namespace {
constexpr quint8 FlagCompressed = 0x01;
// A raw body of 255 bytes goes out as it is; from 256 bytes on compression is tried.
constexpr qsizetype MinCompressedBody = 256;

// compressBound() gives the worst-case size, so the output always has room; compress2() then sets
// size to the bytes really used. An empty result means failure, and the caller sends the raw body.
QByteArray deflateBody(const QByteArray &raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    // Level 1: the wire wants speed; most of the gain is in the first level.
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()),
                  uLong(raw.size()), 1) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

// Inflates at most `limit` bytes; a body that would grow past it is refused, not buffered.
bool inflateBody(const char *data, qsizetype size, qsizetype limit, QByteArray &out)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    zs.avail_in = uInt(size);
    out.clear();
    int rc = Z_OK;
    char chunk[64 * 1024];
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef *>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            return false;
        }
        const qsizetype produced = qsizetype(sizeof chunk - zs.avail_out);
        // Checked before appending, so out never exceeds the limit, though reaching it exactly is
        // allowed. With a limit of 100000, a first chunk of 65536 is kept and a second of 40000 is
        // refused, as 105536 is too much. On failure out may hold a partial body.
        if (out.size() + produced > limit) {
            inflateEnd(&zs);
            return false;
        }
        out.append(chunk, produced);
        if (rc == Z_OK && produced == 0 && zs.avail_in == 0) {   // truncated stream
            inflateEnd(&zs);
            return false;
        }
    }
    // Bytes left after the end of the zlib stream make the body invalid: it must be exactly one
    // stream.
    const bool trailing = zs.avail_in != 0;
    inflateEnd(&zs);
    return !trailing;
}
// Walks the body without building values, so a frame that would decode to millions of items
// or nest deep enough to exhaust the stack is refused for the price of reading its bytes.
QString checkShape(const QByteArray &body, const FrameLimits &limits)
{
    QCborStreamReader r(body);
    qsizetype items = 0;
    int depth = 0;
    while (r.lastError() == QCborError::NoError) {
        // No next element at depth 0 means the whole value was read; deeper down it means the
        // current container is finished.
        if (!r.hasNext()) {
            if (depth == 0)
                break;
            if (!r.leaveContainer())
                break;
            --depth;
            continue;
        }
        // Containers, map keys and values each count as one. {"a":[1]} is four items (the map, the
        // key, the array and the number) and reaches depth 2.
        if (++items > limits.items)
            return QStringLiteral("frame holds more than %1 items").arg(limits.items);
        if (r.isArray() || r.isMap()) {
            if (++depth > limits.depth)
                return QStringLiteral("frame nests deeper than %1 levels").arg(limits.depth);
            if (!r.enterContainer())
                break;
        } else if (r.isString() || r.isByteArray()) {
            // skip the bytes chunk by chunk, never more than the body holds
            char buf[4096];
            for (;;) {
                const auto res = r.readStringChunk(buf, sizeof buf);
                if (res.status != QCborStreamReader::Ok)
                    break;
            }
        } else {
            r.next();
        }
    }
    if (r.lastError() != QCborError::NoError)
        return QStringLiteral("malformed CBOR body: %1").arg(r.lastError().toString());
    return {};
}
} // namespace

bool interceptorIsCompressor(const QString &name, const QString &guid, bool *known)
{
    const QString n = name.trimmed();
    const QString g = guid.trimmed();
    // The GUID decides when there is one: a matching name with a different GUID is not the
    // compressor. The name counts only if the GUID is blank.
    const bool isCompressor = (!g.isEmpty() && g.compare(QLatin1String(kCompressorGuid), Qt::CaseInsensitive) == 0)
        || (g.isEmpty() && !n.isEmpty() && n.compare(QLatin1String(kCompressorName), Qt::CaseInsensitive) == 0);
    if (known)
        *known = isCompressor || (n.isEmpty() && g.isEmpty());
    return isCompressor;
}

namespace {
// Writes a CBOR head in its shortest form: the major type in the top three bits, then the value or
// a code for how many bytes follow. For major type 5, a value of 10 gives the single byte 0xaa,
// and 300 gives 0xb9 0x01 0x2c.
void appendCborHead(QByteArray &out, quint8 major, quint64 v)
{
    char b[9];
    int n = 1;
    const char m = char(major << 5);
    if (v < 24) {
        b[0] = char(m | char(v));
    } else if (v <= 0xff) {
        b[0] = char(m | 24);
        b[1] = char(v);
        n = 2;
    } else if (v <= 0xffff) {
        b[0] = char(m | 25);
        qToBigEndian(quint16(v), b + 1);
        n = 3;
    } else if (v <= 0xffffffffu) {
        b[0] = char(m | 26);
        qToBigEndian(quint32(v), b + 1);
        n = 5;
    } else {
        b[0] = char(m | 27);
        qToBigEndian(v, b + 1);
        n = 9;
    }
    out.append(b, n);
}
} // namespace

// Adds already encoded CBOR to the message under key, as a byte string tagged as encoded CBOR,
// without decoding it. The map is written by hand, so its head must count the extra entry, and key
// must not already be in message or it would appear twice. The flags byte stays 0: this path never
// compresses.
QByteArray encodeFrameWithCbor(const QCborMap &message, const QString &key, QByteArray cbor)
{
    QByteArray head(5, '\0');
    appendCborHead(head, 5, quint64(message.size() + 1));
    for (auto it = message.cbegin(); it != message.cend(); ++it) {
        head += it.key().toCbor();
        head += it.value().toCbor();
    }
    head += QCborValue(key).toCbor();
    appendCborHead(head, 6, quint64(QCborKnownTags::EncodedCbor));
    appendCborHead(head, 2, quint64(cbor.size()));
    cbor.prepend(head);
    // Filled in last, once the full size is known. A finished frame of 105 bytes stores 101: one
    // flags byte and 100 of body.
    qToBigEndian(quint32(cbor.size() - 4), cbor.data());
    return cbor;
}

QByteArray encodeFrame(const QCborMap &message, bool compress)
{
    if (!compress) {
        // written in place after its head: a packet of rows is not copied once more
        QByteArray frame(5, '\0');
        {
            QBuffer out(&frame);   // a writer on the array itself would start over at its front
            out.open(QIODevice::WriteOnly | QIODevice::Append);
            QCborStreamWriter w(&out);
            message.toCborValue().toCbor(w);
        }
        qToBigEndian(quint32(frame.size() - 4), frame.data());
        return frame;
    }
    const QByteArray raw = message.toCborValue().toCbor();
    quint8 flags = 0;
    QByteArray body;
    if (compress && raw.size() >= MinCompressedBody) {
        body = deflateBody(raw);
        // Deflated data is kept only if it is smaller; otherwise the raw body goes out with the
        // flag clear, so the reader does not try to inflate it.
        if (!body.isEmpty() && body.size() < raw.size())
            flags |= FlagCompressed;
        else
            body = raw;
    } else {
        body = raw;
    }
    QByteArray frame;
    frame.reserve(body.size() + 5);
    const quint32 n = quint32(body.size() + 1);
    char len[4];
    qToBigEndian(n, len);
    frame.append(len, 4);
    frame.append(char(flags));
    frame.append(body);
    return frame;
}

// The stored reason is also what marks the reader as failed, so why must not be empty.
FrameReader::Status FrameReader::fail(const QString &why)
{
    m_error = why;
    m_buffer.clear();
    m_pos = 0;
    return Status::Error;
}

FrameReader::Status FrameReader::next(QCborMap &out)
{
    if (!m_error.isEmpty())
        return Status::Error;
    const qsizetype avail = m_buffer.size() - m_pos;
    if (avail < 4)
        return Status::NeedMore;
    const quint32 n = qFromBigEndian<quint32>(m_buffer.constData() + m_pos);
    // The smallest valid length is 2: the flags byte and at least one byte of body.
    if (n < 2)
        return fail(QStringLiteral("frame too short (%1 bytes)").arg(n));
    // Refused as soon as the length is in, without waiting for the body.
    if (qsizetype(n) > m_max)
        return fail(QStringLiteral("frame of %1 bytes exceeds the limit of %2").arg(n).arg(m_max));
    if (avail < 4 + qsizetype(n)) {
        // the frame's room in a few steps, not doubled read by read; never far ahead of what
        // arrived, so a length alone makes no one hold memory
        const qsizetype room = qMin(4 + qsizetype(n), 4 * avail + 1024 * 1024);
        if (m_buffer.capacity() < m_pos + room)
            m_buffer.reserve(m_pos + room);
        return Status::NeedMore;
    }
    const char *p = m_buffer.constData() + m_pos + 4;
    const quint8 flags = quint8(p[0]);
    const char *body = p + 1;
    const qsizetype bodySize = qsizetype(n) - 1;
    m_pos += 4 + qsizetype(n);
    // Any bit other than the lowest fails the frame, so 0x03 is refused even though it includes
    // the compression bit.
    if (flags & ~FlagCompressed)
        return fail(QStringLiteral("unknown frame flags 0x%1").arg(flags, 2, 16, QLatin1Char('0')));
    QCborParserError err;
    QCborValue value;
    if (flags & FlagCompressed) {
        QByteArray inflated;
        if (!inflateBody(body, bodySize, m_limits.inflated, inflated))
            return fail(QStringLiteral("bad compressed frame or inflated size over the limit"));
        if (const QString bad = checkShape(inflated, m_limits); !bad.isEmpty())
            return fail(bad);
        value = QCborValue::fromCbor(inflated, &err);
    } else {
        // A view into m_buffer, not a copy, so the buffer must stay untouched until decoding is
        // done; the trimming comes after that.
        const QByteArray raw = QByteArray::fromRawData(body, bodySize);
        if (const QString bad = checkShape(raw, m_limits); !bad.isEmpty())
            return fail(bad);
        value = QCborValue::fromCbor(raw, &err);
    }
    if (err.error != QCborError::NoError)
        return fail(QStringLiteral("malformed CBOR body: %1").arg(err.errorString()));
    if (!value.isMap())
        return fail(QStringLiteral("frame body is not a map"));
    out = value.toMap();
    // Keep the buffer from growing without bound on a long stream of frames.
    if (m_pos == m_buffer.size()) {
        // its room stays for the next frame of a busy connection, within reason
        if (m_buffer.capacity() > 16 * 1024 * 1024)
            m_buffer.clear();
        else
            m_buffer.resize(0);
        m_pos = 0;
    } else if (m_pos > 1024 * 1024) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    return Status::Frame;
}

} // namespace cv::remote
