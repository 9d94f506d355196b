#pragma once
// Data packets written and read as a CBOR stream, value by value, with no QCborValue tree in
// between: the form rows travel in over the wire. The bytes are those toCbor(DataPacket)
// would give, so either side may read them as a tree too.

#include "platform/data/DataPacket.h"
#include "platform/data/WallTime.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace cv::data {

QByteArray encodePacket(const DataPacket &p);

// A packet written row by row from where the values lie (a database cursor's columns), with
// no row of QVariants in between; finish() gives the bytes encodePacket gives for the same
// rows. Each row starts with beginRow and then takes exactly `width` values. A writer kept
// across packets (one per connection) keeps its buffer's room: no packet after the first
// grows it again.
class PacketWriter {
public:
    PacketWriter();
    ~PacketWriter();
    PacketWriter(const PacketWriter &) = delete;
    PacketWriter &operator=(const PacketWriter &) = delete;

    void beginRow(int width);
    void null();
    void boolean(bool b);
    void integer(qint64 i);
    void real(double d);
    void text(QStringView s);
    // Text as UTF-8 bytes; bytes that are not valid UTF-8 go through QString as text() would.
    void utf8(const char *s, qsizetype n);
    // The same text blank-padded to `width` characters (UTF-16 units), as a fixed-width column
    // comes back; a longer one as it is.
    void utf8Padded(const char *s, qsizetype n, qsizetype width);
    void bytes(const char *p, qsizetype n);
    void date(const WallParts &p);
    void time(const WallParts &p);
    void dateTime(const WallParts &p);
    void value(const QVariant &v);   // any other value, as encodePacket writes it

    int rows() const { return m_rows; }
    qsizetype size() const;          // bytes of the rows so far
    // The whole packet; the writer is empty afterwards, ready for the next one. A big packet
    // takes the writer's buffer with it (its rows are not copied): recycle() gives it back.
    QByteArray finish(const QList<FieldDef> &fields);
    // The bytes of a packet it finished (or of the frame they went out in), once sent: when
    // nobody else holds them their buffer is the room of the next packet, so a connection
    // reuses one buffer for all its packets.
    void recycle(QByteArray &&sent);
    // Not too big to be kept as a connection's room between its packets.
    static bool keepable(const QByteArray &sent);
    // Drops the rows written so far (a packet given up half way).
    void clear();

private:
    struct Buffer;
    std::unique_ptr<Buffer> m_b;
    int m_rows = 0;
};

// What a packet from a peer may hold before it is refused; every value, row, field definition
// and map entry counts as an item, every packet nested inside a value as a level.
struct PacketLimits {
    qint64 maxItems = -1;   // -1: no limit
    int maxDepth = 16;
};

// Throws RemoteError("protocol") on a malformed packet or one over the limits.
DataPacket decodePacket(const QByteArray &cbor, const PacketLimits &limits = {});

// A packet's rows left in its bytes: each row is read into values only when it is first needed,
// so an open of many rows holds about their bytes on the wire instead of a value per column.
struct PackedRows {
    QByteArray bytes;
    QList<FieldDef> fields;
    std::vector<quint32> rows;   // where each row's array starts in `bytes`
};

// The packet as packed rows, every row checked as decodePacket would read it; false for a packet
// the packed form does not take (nested packets, the general reader's forms, a malformed one),
// which decodePacket then reads or refuses.
bool decodePackedRows(const QByteArray &cbor, PackedRows &out, const PacketLimits &limits = {});
// The values of the row at `at` of packed rows.
Row unpackRow(const PackedRows &p, quint32 at);
Row unpackRow(const char *at, const char *end);

} // namespace cv::data
