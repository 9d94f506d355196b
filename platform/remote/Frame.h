#pragma once
// Frames of the remote-data wire, shared by both ends.
//
// A frame is a 4-byte big-endian length N, then N bytes: one flag byte and the body, a CBOR
// map. Flag bit 0 says the body is zlib-deflated (the compression interceptor); no other bit
// may be set. A frame longer than the limit, whether announced or after inflating, is an error
// that closes the connection: a peer cannot make the other end buffer more than the limit.

#include <QByteArray>
#include <QCborMap>
#include <QString>

namespace cv::remote {

inline constexpr int kProtocolVersion = 1;
inline constexpr qsizetype kDefaultMaxFrameSize = 256 * 1024 * 1024;

// What one frame may hold once read: its size on the wire, inflated, and the CBOR items and
// nesting its body may decode to (checked before any value is built).
struct FrameLimits {
    qsizetype wire = kDefaultMaxFrameSize;
    qsizetype inflated = kDefaultMaxFrameSize;
    qsizetype items = 64 * 1024 * 1024;
    int depth = 256;
};
inline constexpr quint16 kDefaultPort = 211;
inline constexpr const char *kCompressorName = "intrcpt.DataCompressor";
inline constexpr const char *kCompressorGuid = "{B249776C-E429-11D1-AAA4-00C04FA35CFA}";

// True when an interceptor name or GUID names the compressor; false for an empty setting.
// `known` is false when something other than the compressor was named.
bool interceptorIsCompressor(const QString &name, const QString &guid, bool *known = nullptr);

// Encodes one frame. Bodies under a small size travel uncompressed even when asked, since
// deflating them only grows them.
QByteArray encodeFrame(const QCborMap &message, bool compress);
// An uncompressed frame of `message` with one more entry, `key`, holding `cbor` as embedded CBOR.
// The frame's head is written in front of `cbor`'s own bytes, in place where they left room for
// it, so a packet of rows is not copied into the frame.
QByteArray encodeFrameWithCbor(const QCborMap &message, const QString &key, QByteArray cbor);

// Splits a byte stream into frames.
class FrameReader {
public:
    explicit FrameReader(qsizetype maxFrameSize = kDefaultMaxFrameSize) : m_max(maxFrameSize)
    {
        m_limits.wire = m_limits.inflated = maxFrameSize;
    }
    explicit FrameReader(const FrameLimits &limits) : m_max(limits.wire), m_limits(limits) {}
    // Takes effect from the next frame (the server widens them once a session logs in).
    void setLimits(const FrameLimits &limits)
    {
        m_limits = limits;
        m_max = limits.wire;
    }
    enum class Status { NeedMore, Frame, Error };
    void append(const QByteArray &bytes) { m_buffer.append(bytes); }
    // Takes the next whole frame off the buffer. After an Error the reader stays broken.
    Status next(QCborMap &out);
    const QString &error() const { return m_error; }
    qsizetype buffered() const { return m_buffer.size() - m_pos; }

private:
    Status fail(const QString &why);
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_max;
    FrameLimits m_limits;
    QString m_error;
};

} // namespace cv::remote
