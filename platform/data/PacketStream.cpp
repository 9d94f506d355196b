/*
 * Turns data packets into CBOR bytes and back. Going out, values are appended to one growing
 * buffer, from a complete packet in encodePacket or row by row through PacketWriter, whose
 * finish() adds the head once the rows are known. Coming in, decodePacket tries a strict
 * byte-level reader and starts over with a QCborStreamReader when that one gives up, while
 * decodePackedRows records where each row starts and leaves the decoding to unpackRow. Both
 * directions share one form: a map with field definitions under "f" and row arrays under "r",
 * dates and nested packets being marked by tags.
 */
#include "platform/data/PacketStream.h"

#include "platform/data/Provider.h"
#include "platform/data/WallTime.h"

#include <QCborStreamReader>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <QFloat16>
#include <string>
#include <vector>

namespace cv::data {

namespace {


// Fills n places from the right, padding with zeros, and returns the position after them so that
// calls can be chained: v = 7 with n = 2 writes "07". v must not be negative, and digits beyond
// the n lowest are dropped, so the range is the caller's to keep.
char *digits(char *o, int v, int n)
{
    for (int i = n - 1; i >= 0; --i, v /= 10)
        o[i] = char('0' + v % 10);
    return o + n;
}

// Writes exactly 10 characters, such as 2024-03-07, with no terminator; the returned end is what
// gives callers the length.
char *dateText(char *o, int y, int m, int d)
{
    o = digits(o, y, 4);
    *o++ = '-';
    o = digits(o, m, 2);
    *o++ = '-';
    return digits(o, d, 2);
}

// Writes exactly 12 characters, such as 13:05:09.007. The milliseconds are written even when zero,
// so the length does not vary.
char *timeText(char *o, int h, int mi, int s, int ms)
{
    o = digits(o, h, 2);
    *o++ = ':';
    o = digits(o, mi, 2);
    *o++ = ':';
    o = digits(o, s, 2);
    *o++ = '.';
    return digits(o, ms, 3);
}


} // namespace

namespace packet_out {

// The rows are written straight into the output buffer: going through QCborStreamWriter costs a
// QIODevice write per item, which was a large part of an open. The bytes are the ones the tree
// codec writes (smallest heads, doubles as 64 bits, definite lengths), so the wire stays the same.
class Out {
public:
    // Writing starts at offset 0: whatever the array already holds counts as room to overwrite,
    // not as content to append to. That is how encodePacket hands over a buffer sized in advance.
    explicit Out(QByteArray &b) : m_b(b) {}
    // Cuts the array back to the bytes written. Until this runs, or take() does, the array also
    // holds unused room at its end, so a local Out must go out of scope before its array is read.
    ~Out() { m_b.resize(m_used); }

    // Writes an item's head: the major type in the top three bits, then the smallest form that
    // holds v. Below 24 the value sits in the first byte itself; 24, 25, 26 and 27 there announce
    // 1, 2, 4 or 8 big-endian bytes. For example major 4 with v = 5 gives 0x85, and with v = 300
    // gives 0x99 0x01 0x2c.
    void head(quint8 major, quint64 v)
    {
        const quint8 m = quint8(major << 5);
        // Nine bytes is the longest head, so one request covers each branch; m_used then moves on
        // by what the branch really wrote.
        char *o = room(9);
        if (v < 24) {
            o[0] = char(m | v);
            m_used += 1;
        } else if (v <= 0xff) {
            o[0] = char(m | 24);
            o[1] = char(v);
            m_used += 2;
        } else if (v <= 0xffff) {
            o[0] = char(m | 25);
            qToBigEndian(quint16(v), o + 1);
            m_used += 3;
        } else if (v <= 0xffffffffu) {
            o[0] = char(m | 26);
            qToBigEndian(quint32(v), o + 1);
            m_used += 5;
        } else {
            o[0] = char(m | 27);
            qToBigEndian(v, o + 1);
            m_used += 9;
        }
    }
    // CBOR stores a negative i as -1 - i under major type 1, so -500 travels as 499 (0x39 0x01
    // 0xf3). Written this way the subtraction cannot overflow, even for the smallest qint64.
    void integer(qint64 i) { i >= 0 ? head(0, quint64(i)) : head(1, quint64(-1 - i)); }
    void real(double d)
    {
        char *o = room(9);
        // Major type 7 with info 27, a 64-bit float. Doubles are not shortened, so 1.0 takes nine
        // bytes as well.
        o[0] = char(0xfb);
        quint64 bits;
        memcpy(&bits, &d, sizeof bits);
        qToBigEndian(bits, o + 1);
        m_used += 9;
    }
    void byte(quint8 b) { *room(1) = char(b); ++m_used; }
    void null() { byte(0xf6); }
    void boolean(bool b) { byte(b ? 0xf5 : 0xf4); }
    void tag(QCborTag t) { head(6, quint64(t)); }
    void array(quint64 n) { head(4, n); }
    void map(quint64 n) { head(5, n); }
    void latin1(const char *s, qsizetype n)   // ASCII only
    {
        head(3, quint64(n));
        put(s, n);
    }
    // The head carries the length in UTF-8 bytes, which must be known before the text is written.
    // For pure ASCII it equals the number of UTF-16 units; "JOÃO" has 4 units but 5 bytes, so it
    // goes through toUtf8() first.
    void text(QStringView s)
    {
        // ASCII texts (most of them) need no conversion buffer
        const qsizetype n = s.size();
        const char16_t *u = s.utf16();
        qsizetype i = 0;
        while (i < n && u[i] < 0x80)
            ++i;
        if (i == n) {
            head(3, quint64(n));
            char *o = room(n);
            for (qsizetype k = 0; k < n; ++k)
                o[k] = char(u[k]);
            m_used += n;
            return;
        }
        const QByteArray utf8 = s.toUtf8();
        head(3, quint64(utf8.size()));
        put(utf8.constData(), utf8.size());
    }
    void bytes(const QByteArray &b)
    {
        head(2, quint64(b.size()));
        put(b.constData(), b.size());
    }
    // Takes bytes that are already encoded and adds no head. They must form complete items, or the
    // counts of the enclosing map or array no longer match.
    void raw(const QByteArray &cbor) { put(cbor.constData(), cbor.size()); }
    void utf8(const char *s, qsizetype n)   // valid UTF-8
    {
        head(3, quint64(n));
        put(s, n);
    }
    // Head, text and blanks form a single string item, so the length in the head has to include
    // the padding.
    void utf8Padded(const char *s, qsizetype n, qsizetype pad)   // valid UTF-8, then `pad` blanks
    {
        head(3, quint64(n + pad));
        put(s, n);
        if (pad > 0) {
            memset(room(pad), ' ', size_t(pad));
            m_used += pad;
        }
    }
    void bytes(const char *p, qsizetype n)
    {
        head(2, quint64(n));
        put(p, n);
    }
    qsizetype used() const { return m_used; }
    // Moves the write position without touching the array. The position may lie past the array's
    // present size, as it does for an empty PacketWriter buffer; the next room() call then
    // enlarges the array to fit.
    void rewind(qsizetype at = 0) { m_used = at; }   // the buffer's room stays for what comes next
    // Gives the written bytes away and leaves an empty array at position 0. A caller that keeps
    // space in front of its data has to call rewind() again afterwards, as PacketWriter::finish
    // does.
    QByteArray take()
    {
        m_b.resize(m_used);
        m_used = 0;
        return std::exchange(m_b, QByteArray());
    }

private:
    // at least n free bytes after what was written
    char *room(qsizetype n)
    {
        // Makes space but does not advance m_used; the caller does that after writing. The pointer
        // holds only until the next call, since resize() may move the array. Free space can be
        // negative here after a rewind() past the end, which counts as too little. An empty array
        // grows to 256 bytes, or to m_used + n if that is more.
        if (m_b.size() - m_used < n) {
            // past a megabyte by half: a big packet's room overshoots it by less
            const qsizetype grown = m_b.size() < (1 << 20) ? m_b.size() * 2 + 256 : m_b.size() + m_b.size() / 2;
            m_b.resize(qMax(m_used + n, grown));
        }
        return m_b.data() + m_used;
    }
    void put(const char *s, qsizetype n)
    {
        if (n > 0)
            memcpy(room(n), s, size_t(n));
        m_used += n;
    }

    QByteArray &m_b;
    // Bytes before this offset are written; those from here to the array's end are room with no
    // meaning.
    qsizetype m_used = 0;
};

} // namespace packet_out

namespace {

using packet_out::Out;

void writePacket(Out &w, const DataPacket &p);

// Invalid parts become a tagged empty text rather than a null, so the item keeps its date tag.
// Apart from p.valid nothing is checked: the year has to fit four digits, which writeValue makes
// sure of before calling.
void writeDate(Out &w, const WallParts &p)
{
    char buf[16];
    w.tag(packet_tag::Date);
    w.latin1(buf, p.valid ? dateText(buf, p.year, p.month, p.day) - buf : 0);
}

void writeTime(Out &w, const WallParts &p)
{
    char buf[16];
    w.tag(packet_tag::Time);
    w.latin1(buf, p.valid ? timeText(buf, p.hour, p.minute, p.second, p.msec) - buf : 0);
}

// Years outside 1..9999 have no four-digit text: they travel empty, as invalid values do.
void writeDateTime(Out &w, const WallParts &p)
{
    char buf[32];
    w.tag(packet_tag::DateTime);
    if (!p.valid || p.year <= 0 || p.year > 9999) {
        w.latin1(buf, 0);
        return;
    }
    // Date, 'T' and time come to 23 characters, well within the buffer. No offset or zone is
    // written: the text holds wall-clock parts only.
    char *o = dateText(buf, p.year, p.month, p.day);
    *o++ = 'T';
    w.latin1(buf, timeText(o, p.hour, p.minute, p.second, p.msec) - buf);
}

// Writes one cell, choosing the form by the variant's exact type. Common types are read in place
// through constData(), which skips a conversion for each cell; each cast must therefore match its
// case label. A type with no case of its own, other than a nested DataPacket, travels as its
// toString() text.
void writeValue(Out &w, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        w.null();
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::Bool: w.boolean(*static_cast<const bool *>(v.constData())); return;
    case QMetaType::LongLong: w.integer(qint64(*static_cast<const qlonglong *>(v.constData()))); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
        w.integer(qint64(v.toLongLong()));
        return;
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        w.integer(qint64(v.toULongLong()));
        return;
    case QMetaType::Double: w.real(*static_cast<const double *>(v.constData())); return;
    case QMetaType::Float: w.real(double(v.toFloat())); return;
    case QMetaType::QString: w.text(QStringView(*static_cast<const QString *>(v.constData()))); return;
    case QMetaType::QByteArray: w.bytes(*static_cast<const QByteArray *>(v.constData())); return;
    case QMetaType::QDate: {
        const QDate d = *static_cast<const QDate *>(v.constData());
        int y = 0, m = 0, day = 0;
        d.getDate(&y, &m, &day);
        // The four-digit form covers years 1 to 9999. Other dates keep the tag and take the text
        // Qt's ISO format gives, which is empty for an invalid date.
        if (d.isValid() && y > 0 && y <= 9999)
            writeDate(w, {y, m, day, 0, 0, 0, 0, true});
        else {
            w.tag(packet_tag::Date);
            w.text(d.toString(Qt::ISODate));
        }
        return;
    }
    case QMetaType::QTime: {
        const QTime t = *static_cast<const QTime *>(v.constData());
        // Splits milliseconds since midnight into parts: 47109007 gives 13 h, 785 % 60 = 5 min,
        // 47109 % 60 = 9 s and 7 ms. An invalid time is passed on as valid = false and ends up as
        // an empty text.
        const int ms = t.msecsSinceStartOfDay();
        writeTime(w, {0, 0, 0, ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000, t.isValid()});
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime &dt = *static_cast<const QDateTime *>(v.constData());
        WallParts p;
        // An invalid value leaves p as it was constructed, to be handled by the checks in
        // writeDateTime. For a valid one the date and time are taken as they read in the value's
        // own zone, without converting to UTC.
        if (dt.isValid()) {
            dt.date().getDate(&p.year, &p.month, &p.day);
            const int ms = dt.time().msecsSinceStartOfDay();
            p = {p.year, p.month, p.day, ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000, true};
        }
        writeDateTime(w, p);
        return;
    }
    default:
        break;
    }
    // The id of a custom type is assigned at run time, so it cannot be a case label above. The
    // nested packet is written by writePacket, which comes back here for its cells.
    if (v.metaType() == QMetaType::fromType<DataPacket>()) {
        w.tag(packet_tag::Packet);
        writePacket(w, *static_cast<const DataPacket *>(v.constData()));
        return;
    }
    w.text(v.toString());
}

// Fields go before rows because the readers size their per-column text caches from the fields
// already read. Each row carries its own length, so a row shorter or longer than the field list is
// written as it stands.
void writePacket(Out &w, const DataPacket &p)
{
    w.map(2);
    w.latin1("f", 1);
    w.raw(toCbor(p.fields).toCbor());
    w.latin1("r", 1);
    w.array(quint64(p.rows.size()));
    for (const Row &r : p.rows) {
        w.array(quint64(r.size()));
        for (const QVariant &v : r)
            writeValue(w, v);
    }
}

// Strict UTF-8 (no overlong forms, surrogates or code points past U+10FFFF), so bytes that pass
// are the bytes QString would give back.
bool isCleanUtf8(const unsigned char *s, qsizetype n)
{
    if (n >= 3 && s[0] == 0xef && s[1] == 0xbb && s[2] == 0xbf)
        return false;   // a byte order mark is left to QString's rules
    qsizetype i = 0;
    while (i < n) {
        // every text of every row passes here: eight ASCII bytes at a time
        if (i + 8 <= n) {
            // Eight bytes are ASCII when none has its top bit set, which one mask tests at once.
            // memcpy is used because s + i need not be aligned for a 64-bit read.
            quint64 oito;
            memcpy(&oito, s + i, 8);
            if ((oito & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        // Range allowed for the second byte, narrowed below for four lead bytes: 0xe0 and 0xf0
        // would otherwise admit overlong forms, 0xed surrogates and 0xf4 code points past
        // U+10FFFF. Lead bytes 0xc0 and 0xc1 are refused altogether, as they can only start
        // overlong forms.
        unsigned char lo = 0x80, hi = 0xbf;
        if (c >= 0xc2 && c <= 0xdf)
            more = 1;
        else if (c >= 0xe0 && c <= 0xef) {
            more = 2;
            if (c == 0xe0)
                lo = 0xa0;
            else if (c == 0xed)
                hi = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            more = 3;
            if (c == 0xf0)
                lo = 0x90;
            else if (c == 0xf4)
                hi = 0x8f;
        } else {
            return false;
        }
        // The sequence must end inside the text: with n = 4, a two-byte lead at i = 3 gives 3 + 1
        // >= 4 and is refused as cut short.
        if (i + more >= n)
            return false;
        if (s[i + 1] < lo || s[i + 1] > hi)
            return false;
        for (int k = 2; k <= more; ++k)
            if (s[i + k] < 0x80 || s[i + k] > 0xbf)
                return false;
        i += more + 1;
    }
    return true;
}

// Reads the packets this system writes (definite lengths, our own tags) straight from the bytes,
// several times faster than a general CBOR reader. Anything else, well-formed or not, it leaves
// to the general reader below by throwing Unsupported, so both give the same packets and errors.
class FastReader {
public:
    // Means "not for this reader", not "bad packet". It carries no reason, because the general
    // reader goes through the same bytes again and words the error itself.
    struct Unsupported {};

    FastReader(const QByteArray &cbor, const PacketLimits &limits)
        : m_p(cbor.constData()), m_end(cbor.constData() + cbor.size()), m_limits(limits) {}
    // For a single row taken out of an already checked packet; row() counts no items, so no limits
    // are passed.
    FastReader(const char *p, const char *end) : m_p(p), m_end(end) {}

    // The fields and where each row starts, every value checked as value() would read it.
    void packed(PackedRows &out)
    {
        // Row positions are kept relative to the packet's first byte, so they stay usable with the
        // byte array stored in PackedRows.
        const char *base = m_p;
        const Head h = head();
        if (h.major != 5)
            throw Unsupported();
        bool haveRows = false;
        for (quint64 i = 0; i < h.arg; ++i) {
            const char key = entryKey();
            // Fields are accepted only before the rows, and rows only once. Another order or a
            // repeated "r" goes to the general reader.
            if (key == 'f' && !haveRows) {
                const char *start = m_p;
                // Finds where the definitions end, so that exactly that one item goes to the
                // general CBOR parser. fromRawData wraps the bytes without copying them, which
                // holds because the input outlives the call.
                skip(0);
                out.fields = fieldDefsFromCbor(QCborValue::fromCbor(QByteArray::fromRawData(start, m_p - start)));
                count(out.fields.size());
                for (const FieldDef &f : std::as_const(out.fields))
                    if (f.type == FieldType::Nested)
                        throw Unsupported();
            } else if (key == 'r' && !haveRows) {
                haveRows = true;
                const Head r = head();
                if (r.major != 4)
                    throw Unsupported();
                // The announced count is the sender's word, so it reserves at most 1,048,576
                // entries; beyond that the vector grows as rows really arrive.
                out.rows.reserve(size_t(qMin<quint64>(r.arg, 1u << 20)));
                for (quint64 row = 0; row < r.arg; ++row) {
                    count();
                    // Offsets are stored in 32 bits. A row starting past 4 GiB has none, and the
                    // packet is then decoded the ordinary way.
                    if (m_p - base > std::numeric_limits<quint32>::max())
                        throw Unsupported();
                    out.rows.push_back(quint32(m_p - base));
                    const Head a = head();
                    if (a.major != 4)
                        throw Unsupported();
                    for (quint64 col = 0; col < a.arg; ++col) {
                        count();
                        checkValue();
                    }
                }
            } else {
                throw Unsupported();
            }
        }
    }

    // Reads the row whose array head is at the current position, which is the offset packed()
    // recorded. With no earlier rows at hand, each text is decoded anew.
    Row row()
    {
        const Head r = head();
        if (r.major != 4)
            throw Unsupported();
        Row values;
        values.reserve(qsizetype(qMin<quint64>(r.arg, 4096)));
        for (quint64 col = 0; col < r.arg; ++col)
            values.append(value());
        return values;
    }

    // Reads the outer packet and, through value(), the nested ones. All levels share m_items, so
    // the item limit holds for the whole tree and not for each packet. On a throw m_depth is left
    // raised, which does no harm as the reader is dropped.
    DataPacket packet()
    {
        if (++m_depth > m_limits.maxDepth)
            throw Unsupported();
        const Head h = head();
        if (h.major != 5)
            throw Unsupported();
        DataPacket p;
        for (quint64 i = 0; i < h.arg; ++i) {
            const char key = entryKey();
            if (key == 'f') {
                const char *start = m_p;
                skip(0);
                const QCborValue defs = QCborValue::fromCbor(QByteArray::fromRawData(start, m_p - start));
                p.fields = fieldDefsFromCbor(defs);
                count(p.fields.size());
            } else if (key == 'r') {
                rows(p);
            } else {
                throw Unsupported();
            }
        }
        --m_depth;
        return p;
    }

private:
    struct Head {
        quint8 major;
        quint8 info;
        quint64 arg;
    };

    // Compares against the bytes left instead of computing m_p + n, which could overflow when a
    // head announces a huge length.
    void need(quint64 n) const
    {
        if (quint64(m_end - m_p) < n)
            throw Unsupported();
    }

    Head head()
    {
        need(1);
        const quint8 b = quint8(*m_p++);
        // For info below 24 the low five bits are the argument itself; 24 to 27 replace it with
        // the big-endian bytes that follow. The bytes 0x99 0x01 0x2c thus give major 4 with arg
        // 300.
        Head h{quint8(b >> 5), quint8(b & 0x1f), quint64(b & 0x1f)};
        switch (h.info) {
        case 24: need(1); h.arg = quint8(*m_p); m_p += 1; break;
        case 25: need(2); h.arg = qFromBigEndian<quint16>(m_p); m_p += 2; break;
        case 26: need(4); h.arg = qFromBigEndian<quint32>(m_p); m_p += 4; break;
        case 27: need(8); h.arg = qFromBigEndian<quint64>(m_p); m_p += 8; break;
        default:
            if (h.info > 27)
                throw Unsupported();   // indefinite lengths, break, reserved
        }
        return h;
    }

    // Keys, fields, rows and cells weigh one each, and the general reader weighs them alike: 3
    // fields with 2 full rows come to 2 + 3 + 2 + 6 = 13. A negative maxItems turns the limit off.
    void count(qint64 n = 1)
    {
        m_items += n;
        if (m_limits.maxItems >= 0 && m_items > m_limits.maxItems)
            throw Unsupported();
    }

    // The one-letter key of a packet's map entry.
    char entryKey()
    {
        count();
        const Head k = head();
        if (k.major != 3 || k.arg != 1 || m_p >= m_end)
            throw Unsupported();
        return *m_p++;
    }

    // Steps over one item.
    void skip(int depth)
    {
        // Bounds the recursion, so that deeply nested input cannot exhaust the stack.
        if (depth > 256)
            throw Unsupported();
        const Head h = head();
        switch (h.major) {
        case 2:
        case 3: need(h.arg); m_p += h.arg; break;
        case 4: for (quint64 i = 0; i < h.arg; ++i) skip(depth + 1); break;
        // A map's count is in pairs, hence twice as many items. Numbers and simple values need no
        // case here, since head() has already consumed them whole.
        case 5: for (quint64 i = 0; i < h.arg * 2; ++i) skip(depth + 1); break;
        case 6: skip(depth + 1); break;
        default: break;
        }
    }

    // The previous text of a column. p points into the input, so comparing copies nothing, and n
    // starts at -1 so that an empty first text still counts as new and is decoded.
    struct LastText {
        const char *p = nullptr;
        qsizetype n = -1;
        QString text;
    };

    void rows(DataPacket &p)
    {
        const Head h = head();
        if (h.major != 4)
            throw Unsupported();
        p.rows.reserve(qsizetype(qMin<quint64>(h.arg, 1u << 20)));
        const qsizetype width = p.fields.size();
        std::vector<LastText> last(static_cast<size_t>(width));
        for (quint64 i = 0; i < h.arg; ++i) {
            count();
            const Head r = head();
            if (r.major != 4)
                throw Unsupported();
            Row row;
            row.reserve(qsizetype(qMin<quint64>(r.arg, 4096)));
            for (quint64 col = 0; col < r.arg; ++col) {
                count();
                need(1);
                // Looks at the major type without consuming the head, which repeatedText() or
                // value() reads next; need(1) above makes the peek legal. Cells beyond the known
                // fields have no cache entry and take the plain path.
                if (quint8(*m_p) >> 5 == 3 && qsizetype(col) < width)
                    row.append(repeatedText(last[size_t(col)]));
                else
                    row.append(value());
            }
            p.rows.append(std::move(row));
        }
    }

    std::pair<const char *, qsizetype> string(const Head &h)
    {
        need(h.arg);
        const char *s = m_p;
        m_p += h.arg;
        return {s, qsizetype(h.arg)};
    }

    QString repeatedText(LastText &last)
    {
        const auto [s, n] = string(head());
        // Compares with the previous text of the column only: SP, SP, RJ, SP is decoded three
        // times, and the second SP shares the first one's QString data.
        if (last.n != n || memcmp(last.p, s, size_t(n)) != 0) {
            last.text = QString::fromUtf8(s, n);
            last.p = s;
            last.n = n;
        }
        return last.text;
    }

    // What value() takes, stepped over; a nested packet is not for the packed form.
    void checkValue()
    {
        const Head h = head();
        switch (h.major) {
        case 0:
        case 1:
            if (h.arg > quint64(std::numeric_limits<qint64>::max()))
                throw Unsupported();
            return;
        case 2:
        case 3: string(h); return;
        case 6: {
            const QCborTag tag = QCborTag(h.arg);
            if (tag != packet_tag::DateTime && tag != packet_tag::Date && tag != packet_tag::Time)
                throw Unsupported();
            const Head t = head();
            if (t.major != 3)
                throw Unsupported();
            string(t);
            return;
        }
        case 7:
            if ((h.info >= 20 && h.info <= 23) || (h.info >= 25 && h.info <= 27))
                return;
            break;
        default:
            break;
        }
        throw Unsupported();
    }

    // Integers come back as qlonglong and floats of each width as double, whatever type was
    // written. Null and undefined both give an invalid QVariant.
    QVariant value()
    {
        const Head h = head();
        switch (h.major) {
        case 0:
            if (h.arg > quint64(std::numeric_limits<qint64>::max()))
                throw Unsupported();
            return QVariant(qlonglong(h.arg));
        case 1:
            // The argument n stands for -1 - n, so 499 reads back as -500. The bound keeps the
            // result within qint64.
            if (h.arg > quint64(std::numeric_limits<qint64>::max()))
                throw Unsupported();
            return QVariant(qlonglong(-1 - qint64(h.arg)));
        case 2: {
            const auto [s, n] = string(h);
            return QByteArray(s, n);
        }
        case 3: {
            const auto [s, n] = string(h);
            return QString::fromUtf8(s, n);
        }
        case 6: {
            const QCborTag tag = QCborTag(h.arg);
            if (tag == packet_tag::Packet)
                return QVariant::fromValue(packet());
            if (tag != packet_tag::DateTime && tag != packet_tag::Date && tag != packet_tag::Time)
                throw Unsupported();
            const Head t = head();
            if (t.major != 3)
                throw Unsupported();
            const auto [s, n] = string(t);
            if (tag == packet_tag::DateTime)
                return parseIsoDateTime(s, n);
            if (tag == packet_tag::Date)
                return parseIsoDate(s, n);
            return parseIsoTime(s, n);
        }
        case 7:
            switch (h.info) {
            case 20: return false;
            case 21: return true;
            case 22:
            case 23: return {};
            case 25: { const quint16 b = quint16(h.arg); qfloat16 f; memcpy(static_cast<void *>(&f), &b, 2); return double(float(f)); }
            case 26: { const quint32 b = quint32(h.arg); float f; memcpy(&f, &b, 4); return double(f); }
            case 27: { const quint64 b = h.arg; double d; memcpy(&d, &b, 8); return d; }
            default: break;
            }
            break;
        default:
            break;
        }
        throw Unsupported();
    }

    const char *m_p;
    const char *m_end;
    PacketLimits m_limits;
    qint64 m_items = 0;
    int m_depth = 0;
};

// The general reader, for packets the fast one leaves alone: strings in chunks, indefinite
// lengths, other tags, arrays and maps as cells. Failures found here leave as RemoteError, with
// the reason in the text.
class Reader {
public:
    Reader(const QByteArray &cbor, const PacketLimits &limits) : m_r(cbor), m_limits(limits) {}

    DataPacket packet()
    {
        if (++m_depth > m_limits.maxDepth)
            fail("packets nested too deep");
        if (!m_r.isMap() || !m_r.enterContainer())
            fail("packet is not a map");
        DataPacket p;
        while (m_r.hasNext()) {
            count();
            const QString key = m_r.isString() ? text() : QString();
            if (key == QLatin1String("f")) {
                const QCborValue defs = QCborValue::fromCbor(m_r);
                p.fields = fieldDefsFromCbor(defs);
                count(p.fields.size());
            } else if (key == QLatin1String("r")) {
                rows(p);
            } else if (!m_r.next()) {
                fail("malformed packet");
            }
        }
        // Fails when the map did not end properly, which also catches input that broke off and
        // ended the loop early.
        if (!m_r.leaveContainer())
            fail("malformed packet");
        --m_depth;
        return p;
    }

    // To be called after packet(). Several steps in value() ignore the result of next() or let
    // QCborValue read on, so an error there may show only in the stream's lastError().
    void finish()
    {
        if (m_r.lastError() != QCborError::NoError)
            fail("malformed packet");
    }

private:
    [[noreturn]] void fail(const char *why)
    {
        throw RemoteError(QStringLiteral("protocol"), QStringLiteral("Data packet refused: %1").arg(QLatin1String(why)));
    }

    // The one place a packet's size is weighed while it is read.
    void count(qint64 n = 1)
    {
        m_items += n;
        if (m_limits.maxItems >= 0 && m_items > m_limits.maxItems)
            fail("too many items");
    }

    // The last text of a column, so a value repeated down the rows (a city, a status) is
    // shared instead of decoded and allocated again.
    struct LastText {
        std::string bytes;
        QString text;
        bool set = false;
    };

    void rows(DataPacket &p)
    {
        if (!m_r.isArray())
            fail("rows are not an array");
        // a peer's announced count only sizes the buffer up to a bound
        if (m_r.isLengthKnown())
            p.rows.reserve(qsizetype(qMin<quint64>(m_r.length(), 1u << 20)));
        if (!m_r.enterContainer())
            fail("rows are not an array");
        const qsizetype width = p.fields.size();
        std::vector<LastText> last(static_cast<size_t>(width));
        while (m_r.hasNext()) {
            count();
            if (!m_r.isArray() || !m_r.enterContainer())
                fail("row is not an array");
            Row row;
            row.reserve(width);
            while (m_r.hasNext()) {
                count();
                const qsizetype col = row.size();
                if (m_r.isString() && col < width)
                    row.append(repeatedText(last[size_t(col)]));
                else
                    row.append(value());
            }
            if (!m_r.leaveContainer())
                fail("malformed row");
            p.rows.append(std::move(row));
        }
        if (!m_r.leaveContainer())
            fail("malformed rows");
    }

    // The UTF-8 bytes of the text at the reader into m_bytes.
    void utf8()
    {
        m_bytes.clear();
        for (;;) {
            const qsizetype chunk = m_r.currentStringChunkSize();
            if (chunk < 0)
                fail("malformed text");
            const qsizetype at = qsizetype(m_bytes.size());
            m_bytes.resize(size_t(at + chunk));
            const auto r = m_r.readStringChunk(m_bytes.data() + at, chunk);
            if (r.status == QCborStreamReader::EndOfString) {
                m_bytes.resize(size_t(at));
                return;
            }
            if (r.status != QCborStreamReader::Ok)
                fail("malformed text");
            m_bytes.resize(size_t(at + r.data));
        }
    }

    QString repeatedText(LastText &last)
    {
        utf8();
        if (!last.set || last.bytes != m_bytes) {
            last.bytes = m_bytes;
            last.text = QString::fromUtf8(m_bytes.data(), qsizetype(m_bytes.size()));
            last.set = true;
        }
        return last.text;
    }

    QString text()
    {
        utf8();
        return QString::fromUtf8(m_bytes.data(), qsizetype(m_bytes.size()));
    }

    QByteArray bytes()
    {
        QByteArray b;
        auto r = m_r.readByteArray();
        while (r.status == QCborStreamReader::Ok) {
            b += r.data;
            r = m_r.readByteArray();
        }
        if (r.status == QCborStreamReader::Error)
            fail("malformed bytes");
        return b;
    }

    // Called once the tag is consumed, with the reader on the tagged item. parse gets the raw
    // UTF-8 bytes, so no QString is built for a date.
    template <typename F>
    QVariant dateText(F parse)
    {
        if (!m_r.isString())
            fail("date is not a text");
        utf8();
        return parse(m_bytes.data(), qsizetype(m_bytes.size()));
    }

    QVariant value()
    {
        switch (m_r.type()) {
        case QCborStreamReader::UnsignedInteger:
        case QCborStreamReader::NegativeInteger: {
            const qint64 i = m_r.toInteger();
            m_r.next();
            return QVariant(qlonglong(i));
        }
        case QCborStreamReader::Double: {
            const double d = m_r.toDouble();
            m_r.next();
            return d;
        }
        case QCborStreamReader::Float: {
            const double d = m_r.toFloat();
            m_r.next();
            return d;
        }
        case QCborStreamReader::Float16: {
            const double d = float(m_r.toFloat16());
            m_r.next();
            return d;
        }
        case QCborStreamReader::SimpleType: {
            const auto t = m_r.toSimpleType();
            m_r.next();
            if (t == QCborSimpleType::False)
                return false;
            if (t == QCborSimpleType::True)
                return true;
            return {};
        }
        case QCborStreamReader::String: return text();
        case QCborStreamReader::ByteArray: return bytes();
        case QCborStreamReader::Tag: {
            const QCborTag tag = m_r.toTag();
            m_r.next();
            if (tag == packet_tag::DateTime)
                return dateText([](const char *s, qsizetype n) { return QVariant(parseIsoDateTime(s, n)); });
            if (tag == packet_tag::Date)
                return dateText([](const char *s, qsizetype n) { return QVariant(parseIsoDate(s, n)); });
            if (tag == packet_tag::Time)
                return dateText([](const char *s, qsizetype n) { return QVariant(parseIsoTime(s, n)); });
            if (tag == packet_tag::Packet)
                return QVariant::fromValue(packet());
            // An unknown tag is kept around its content and left to Qt's own conversion, instead
            // of refusing the packet.
            return QCborValue(tag, QCborValue::fromCbor(m_r)).toVariant();
        }
        case QCborStreamReader::Array:
        case QCborStreamReader::Map:
            return QCborValue::fromCbor(m_r).toVariant();
        default:
            fail("malformed value");
        }
    }

    QCborStreamReader m_r;
    std::string m_bytes;
    PacketLimits m_limits;
    qint64 m_items = 0;
    int m_depth = 0;
};

} // namespace

namespace {
// Largest buffer, 16 MiB, that a writer holds on to between packets.
constexpr qsizetype kRoomKept = 16 * 1024 * 1024;
// Free bytes left in front of a finished packet, so that a frame head can go there without moving
// the packet.
constexpr qsizetype kFrameRoom = 256;
// Rows are written after room for the packet's head and its frame's: a big packet is then the
// writer's buffer itself, its head put in front of the rows, with no copy of them.
constexpr qsizetype kHeadRoom = 8 * 1024;
constexpr qsizetype kHandedOver = 256 * 1024;   // rows' bytes from which the buffer goes with them
}

// The order of the members matters: out refers to bytes, so bytes has to be built first and
// destroyed last, as Out's destructor still resizes it.
struct PacketWriter::Buffer {
    QByteArray bytes;
    Out out{bytes};
};

PacketWriter::PacketWriter() : m_b(std::make_unique<Buffer>()) { m_b->out.rewind(kHeadRoom); }
PacketWriter::~PacketWriter() = default;

// Opens an array of width cells; exactly that many value calls must follow, since nothing here
// counts them. m_rows becomes the length of the "r" array in finish().
void PacketWriter::beginRow(int width)
{
    m_b->out.array(quint64(width));
    ++m_rows;
}
void PacketWriter::null() { m_b->out.null(); }
void PacketWriter::boolean(bool b) { m_b->out.boolean(b); }
void PacketWriter::integer(qint64 i) { m_b->out.integer(i); }
void PacketWriter::real(double d) { m_b->out.real(d); }
void PacketWriter::text(QStringView s) { m_b->out.text(s); }
// Clean UTF-8 is copied as it is. Other input is decoded through QString first, so that the packet
// still carries valid UTF-8.
void PacketWriter::utf8(const char *s, qsizetype n)
{
    if (isCleanUtf8(reinterpret_cast<const unsigned char *>(s), n))
        m_b->out.utf8(s, n);
    else
        m_b->out.text(QString::fromUtf8(s, n));
}
void PacketWriter::utf8Padded(const char *s, qsizetype n, qsizetype width)
{
    const auto *u = reinterpret_cast<const unsigned char *>(s);
    if (!isCleanUtf8(u, n)) {
        QString t = QString::fromUtf8(s, n);
        if (t.size() < width)
            t += QString(width - t.size(), u' ');
        m_b->out.text(t);
        return;
    }
    // the width counts UTF-16 units, as the text's QString would
    qsizetype units = 0;
    // Continuation bytes count 0, a lead byte of 0xf0 or more counts 2 (a surrogate pair) and
    // others count 1. "JOÃO" is 5 bytes but 4 units, so a width of 10 adds 6 blanks. A text
    // already as wide gets none and is not cut.
    for (qsizetype i = 0; i < n; ++i)
        units += (u[i] & 0xc0) != 0x80 ? (u[i] >= 0xf0 ? 2 : 1) : 0;
    const qsizetype pad = units < width ? width - units : 0;
    m_b->out.utf8Padded(s, n, pad);
}
void PacketWriter::bytes(const char *p, qsizetype n) { m_b->out.bytes(p, n); }
void PacketWriter::date(const WallParts &p) { writeDate(m_b->out, p); }
void PacketWriter::time(const WallParts &p) { writeTime(m_b->out, p); }
void PacketWriter::dateTime(const WallParts &p) { writeDateTime(m_b->out, p); }
void PacketWriter::value(const QVariant &v) { writeValue(m_b->out, v); }
// Bytes of rows written so far, without the room kept in front of them or the head that finish()
// will add.
qsizetype PacketWriter::size() const { return m_b->out.used() - kHeadRoom; }

QByteArray PacketWriter::finish(const QList<FieldDef> &fields)
{
    QByteArray head;
    {
        Out h(head);
        h.map(2);
        h.latin1("f", 1);
        h.raw(toCbor(fields).toCbor());
        h.latin1("r", 1);
        h.array(quint64(m_rows));
    }
    // The rows had to come first (the field types of computed columns are known only after
    // them). A big packet takes the buffer with it, its head written in the room before the
    // rows: one packet's bytes at a time, however big. A small one is put together in one
    // allocation of its size, and the buffer keeps its room for the next packet.
    const qsizetype rows = size();
    m_rows = 0;
    // The second condition keeps at least 256 bytes free before the head. With a head of 300 bytes
    // it is copied to offset 8192 - 300 = 7892, directly against the rows, and everything before
    // it is cut off. A head above 7936 bytes does not fit and takes the copying path, whatever the
    // size of the rows.
    if (rows >= kHandedOver && head.size() + kFrameRoom <= kHeadRoom) {
        QByteArray out = m_b->out.take();
        memcpy(out.data() + kHeadRoom - head.size(), head.constData(), size_t(head.size()));
        // the room left in front of the bytes is for the head of the frame that carries them
        out.remove(0, kHeadRoom - head.size());
        // take() left an empty array at position 0; the next packet's rows must again start after
        // the head room.
        m_b->out.rewind(kHeadRoom);
        return out;
    }
    // With a 300-byte head and 5000 bytes of rows this allocates 5556 bytes and returns 5300, the
    // first 256 staying as room in front.
    QByteArray out(kFrameRoom + head.size() + rows, Qt::Uninitialized);
    memcpy(out.data() + kFrameRoom, head.constData(), size_t(head.size()));
    if (rows > 0)
        memcpy(out.data() + kFrameRoom + head.size(), m_b->bytes.constData() + kHeadRoom, size_t(rows));
    out.remove(0, kFrameRoom);
    m_b->out.rewind(kHeadRoom);
    // a connection that once sent a huge packet does not hold its room for good
    if (m_b->bytes.size() > kRoomKept)
        m_b->bytes = QByteArray();
    return out;
}

// Takes back the memory of a sent packet as the writer's next buffer, or does nothing when a
// condition fails. With rows already written the swap would lose them, hence the checks on m_rows
// and size().
void PacketWriter::recycle(QByteArray &&sent)
{
    // only a buffer nobody else holds any more, between packets, bigger than the room there is
    if (sent.isNull() || !sent.isDetached() || m_rows > 0 || size() > 0)
        return;
    // Empties the array first, so that relocate() below has no bytes to shift when it closes the
    // gap finish() left at the front.
    sent.resize(0);
    auto &d = sent.data_ptr();
    d.relocate(-d.freeSpaceAtBegin());   // its whole allocation, from the start, with no bytes to move
    if (sent.capacity() <= m_b->bytes.size() || !keepable(sent))
        return;
    // The writer measures its room by the array's size, not its capacity. What the bytes contain
    // does not matter, as everything past the write position gets overwritten.
    sent.resize(sent.capacity());
    m_b->bytes = std::move(sent);
    m_b->out.rewind(kHeadRoom);
}

bool PacketWriter::keepable(const QByteArray &sent) { return sent.capacity() <= kRoomKept; }

// Drops the rows written since the last packet but keeps the buffer's memory.
void PacketWriter::clear()
{
    m_b->out.rewind(kHeadRoom);
    m_rows = 0;
}

QByteArray encodePacket(const DataPacket &p)
{
    QByteArray out;
    // A guess of 10 bytes per cell, taking the first row's width for all: 100 rows of 5 cells give
    // 100 * 51 + 512 = 5612. A wrong guess costs a growth or a trim, not correctness.
    if (!p.rows.isEmpty())
        out.resize(p.rows.size() * (p.rows.front().size() * 10 + 1) + 512);
    {
        Out w(out);
        writePacket(w, p);
    }
    return out;
}

// False means that the packed form does not apply, not that the packet is malformed; decodePacket
// may still read it. out is reset on entry and again on failure, so no half-filled result is left
// behind.
bool decodePackedRows(const QByteArray &cbor, PackedRows &out, const PacketLimits &limits)
{
    out = PackedRows();
    try {
        FastReader(cbor, limits).packed(out);
    } catch (const FastReader::Unsupported &) {
        out = PackedRows();
        return false;
    }
    // Stored because out.rows are offsets into exactly these bytes, and unpackRow reads from them
    // later.
    out.bytes = cbor;
    return true;
}

Row unpackRow(const char *at, const char *end)
{
    try {
        return FastReader(at, end).row();
    } catch (const FastReader::Unsupported &) {
        // decodePackedRows checked every value of the row
        throw RemoteError(QStringLiteral("protocol"), QStringLiteral("Data packet refused: malformed row"));
    }
}

// at is a byte offset taken from p.rows, not a row number.
Row unpackRow(const PackedRows &p, quint32 at)
{
    return unpackRow(p.bytes.constData() + at, p.bytes.constData() + p.bytes.size());
}

DataPacket decodePacket(const QByteArray &cbor, const PacketLimits &limits)
{
    try {
        return FastReader(cbor, limits).packet();
    } catch (const FastReader::Unsupported &) {
    }
    // Starts again from the first byte with fresh counters; nothing of the abandoned attempt is
    // kept. A packet over the item or depth limit also comes this way, and is refused here with
    // its reason.
    Reader r(cbor, limits);
    DataPacket p = r.packet();
    r.finish();
    return p;
}

} // namespace cv::data
