/*
 * Parses a dBASE table held in memory and serves its cells as text or typed values. open reads the
 * file and passes the bytes to load, which checks the header, builds the field list and keeps the
 * raw bytes. Rows are decoded on each request: value calls text, and text takes its bytes from
 * cell. The row count and field offsets that load accepts are what keep the later reads inside the
 * buffer.
 */
#include "platform/office/Dbf.h"

#include "platform/text/Windows1252.h"

#include <QDate>
#include <QFile>

namespace cv::office {

namespace {

quint32 le32(const QByteArray &b, int at)
{
    // Each byte passes through quint8 because char may be signed, and a byte from 0x80 up would
    // otherwise spread its sign over the higher bits. Bytes 10 02 00 00 (hex) give 0x210, or 528.
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(const QByteArray &b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

bool falha(QString *error, const QString &texto)
{
    if (error)
        *error = texto;
    return false;
}

} // namespace

bool DbfTable::open(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return falha(error, f.errorString());
    return load(f.readAll(), error);
}

bool DbfTable::load(const QByteArray &bytes, QString *error)
{
    // Cleared before any check, so after a failed load there are no fields and no row is in range.
    m_fields.clear();
    m_count = 0;
    if (bytes.size() < 33)
        return falha(error, QStringLiteral("Arquivo DBF incompleto"));
    const quint32 count = le32(bytes, 4);
    const int header = le16(bytes, 8);
    const int record = le16(bytes, 10);
    // A header needs 32 fixed bytes and at least one more. A record length of 0 would also break
    // the division further down.
    if (header < 33 || header > bytes.size() || record < 1)
        return falha(error, QStringLiteral("Cabeçalho DBF inválido"));
    QList<DbfField> fields;
    // Byte 0 of each record is the deletion flag, so the first field starts at 1.
    int offset = 1;
    // Field descriptors are 32 bytes each and end at a carriage return, or where no whole
    // descriptor fits in the header.
    for (int at = 32; at + 32 <= header && bytes[at] != '\r'; at += 32) {
        DbfField f;
        QByteArray name = bytes.mid(at, 11);
        if (const int z = name.indexOf('\0'); z >= 0)
            name.truncate(z);
        f.name = QString::fromLatin1(name).trimmed().toUpper();
        f.type = char(QChar::toUpper(uint(quint8(bytes[at + 11]))));
        f.length = quint8(bytes[at + 16]);
        f.decimals = quint8(bytes[at + 17]);
        // For example, length byte 44 with decimals 1 means 44 + 256 = 300 characters.
        if (f.type == 'C')   // text fields longer than 255 keep the high byte in the decimals
            f.length += f.decimals * 256, f.decimals = 0;
        f.offset = offset;
        offset += f.length;
        fields.append(f);
    }
    // offset is now the end of the last field; refusing one past the record length keeps each cell
    // within its own row.
    if (fields.isEmpty() || offset > record)
        return falha(error, QStringLiteral("Campos DBF inválidos"));
    // a count beyond the data (a truncated copy) keeps the whole rows there are
    const qint64 cabem = (bytes.size() - header) / record;
    m_bytes = bytes;
    m_fields = fields;
    // Compared in 64 bits before narrowing: a header that claims 3 rows of 20 bytes over 50 bytes
    // of data gives 2.
    m_count = int(std::min<qint64>(count, cabem));
    m_headerLength = header;
    m_recordLength = record;
    return true;
}

int DbfTable::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool DbfTable::isDeleted(int row) const
{
    // Widened to qsizetype before multiplying, so the position in a large table does not overflow
    // an int.
    return row >= 0 && row < m_count && m_bytes[m_headerLength + qsizetype(row) * m_recordLength] == '*';
}

QByteArrayView DbfTable::cell(int row, int field) const
{
    if (row < 0 || row >= m_count || field < 0)
        return {};
    const DbfField &f = m_fields[field];
    // A view into m_bytes, not a copy: it is valid until the next load. field must be -1 or an
    // index from fieldIndex, as its upper bound is not checked.
    return QByteArrayView(m_bytes).sliced(m_headerLength + qsizetype(row) * m_recordLength + f.offset, f.length);
}

QString DbfTable::text(int row, const QString &field) const
{
    const int i = fieldIndex(field);
    // An unknown field gives index -1 and an empty view, so the result is an empty string.
    QByteArrayView raw = cell(row, i);
    if (const qsizetype z = raw.indexOf('\0'); z >= 0)
        raw = raw.first(z);
    QString s = cv::text::fromWindows1252(raw);
    // Leading blanks in character fields are kept; number fields are padded on the left and lose
    // them below.
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    if (i >= 0 && (m_fields[i].type == 'N' || m_fields[i].type == 'F'))
        s = s.trimmed();
    return s;
}

QVariant DbfTable::value(int row, const QString &field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        return {};
    const QString s = text(row, field);
    if (s.trimmed().isEmpty())
        return {};
    switch (m_fields[i].type) {
    case 'N':
    case 'F': {
        bool ok = false;
        if (m_fields[i].decimals == 0) {
            const qint64 n = s.toLongLong(&ok);
            if (ok)
                return n;
        }
        // Also reached when a field without decimals holds something that is not a whole number:
        // 12.5 comes back as a double.
        const double d = s.toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    case 'D': {
        const QDate d = QDate::fromString(s, QStringLiteral("yyyyMMdd"));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case 'L': {
        const QChar c = s.at(0).toUpper();
        if (c == u'T' || c == u'Y' || c == u'S')
            return true;
        if (c == u'F' || c == u'N')
            return false;
        // Other characters, such as the '?' dBASE stores for a value not set, read as null.
        return {};
    }
    default: return s;
    }
}

} // namespace cv::office
