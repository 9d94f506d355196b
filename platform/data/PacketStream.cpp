#include "platform/data/PacketStream.h"

#include "platform/data/Provider.h"
#include "platform/data/WallTime.h"

#include <QCborStreamReader>
#include <QtEndian>
#include <cstring>
#include <string>
#include <vector>

namespace cv::data {

namespace {


char *digits(char *o, int v, int n)
{
    for (int i = n - 1; i >= 0; --i, v /= 10)
        o[i] = char('0' + v % 10);
    return o + n;
}

char *dateText(char *o, QDate d)
{
    o = digits(o, d.year(), 4);
    *o++ = '-';
    o = digits(o, d.month(), 2);
    *o++ = '-';
    return digits(o, d.day(), 2);
}

char *timeText(char *o, QTime t)
{
    o = digits(o, t.hour(), 2);
    *o++ = ':';
    o = digits(o, t.minute(), 2);
    *o++ = ':';
    o = digits(o, t.second(), 2);
    *o++ = '.';
    return digits(o, t.msec(), 3);
}

// The rows are written straight into the output buffer: going through QCborStreamWriter costs a
// QIODevice write per item, which was a large part of an open. The bytes are the ones the tree
// codec writes (smallest heads, doubles as 64 bits, definite lengths), so the wire stays the same.
class Out {
public:
    explicit Out(QByteArray &b) : m_b(b) {}
    ~Out() { m_b.resize(m_used); }

    void head(quint8 major, quint64 v)
    {
        const quint8 m = quint8(major << 5);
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
    void integer(qint64 i) { i >= 0 ? head(0, quint64(i)) : head(1, quint64(-1 - i)); }
    void real(double d)
    {
        char *o = room(9);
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
    void raw(const QByteArray &cbor) { put(cbor.constData(), cbor.size()); }

private:
    // at least n free bytes after what was written
    char *room(qsizetype n)
    {
        if (m_b.size() - m_used < n)
            m_b.resize(qMax(m_used + n, m_b.size() * 2 + 256));
        return m_b.data() + m_used;
    }
    void put(const char *s, qsizetype n)
    {
        if (n > 0)
            memcpy(room(n), s, size_t(n));
        m_used += n;
    }

    QByteArray &m_b;
    qsizetype m_used = 0;
};

void writePacket(Out &w, const DataPacket &p);

void writeValue(Out &w, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        w.null();
        return;
    }
    char buf[32];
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
        const QDate d = v.toDate();
        w.tag(packet_tag::Date);
        if (d.isValid() && d.year() > 0 && d.year() <= 9999)
            w.latin1(buf, dateText(buf, d) - buf);
        else
            w.text(d.toString(Qt::ISODate));
        return;
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        w.tag(packet_tag::Time);
        if (t.isValid())
            w.latin1(buf, timeText(buf, t) - buf);
        else
            w.latin1(buf, 0);
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime &dt = *static_cast<const QDateTime *>(v.constData());
        w.tag(packet_tag::DateTime);
        const QDate d = dt.date();
        if (dt.isValid() && d.year() > 0 && d.year() <= 9999) {
            char *o = dateText(buf, d);
            *o++ = 'T';
            w.latin1(buf, timeText(o, dt.time()) - buf);
        } else {
            w.latin1(buf, 0);
        }
        return;
    }
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<DataPacket>()) {
        w.tag(packet_tag::Packet);
        writePacket(w, *static_cast<const DataPacket *>(v.constData()));
        return;
    }
    w.text(v.toString());
}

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
        if (!m_r.leaveContainer())
            fail("malformed packet");
        --m_depth;
        return p;
    }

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

QByteArray encodePacket(const DataPacket &p)
{
    QByteArray out;
    if (!p.rows.isEmpty())
        out.resize(p.rows.size() * (p.rows.front().size() * 10 + 1) + 512);
    {
        Out w(out);
        writePacket(w, p);
    }
    return out;
}

DataPacket decodePacket(const QByteArray &cbor, const PacketLimits &limits)
{
    Reader r(cbor, limits);
    DataPacket p = r.packet();
    r.finish();
    return p;
}

} // namespace cv::data
