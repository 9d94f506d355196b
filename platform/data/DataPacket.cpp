/*
 * Turns field definitions, rows, deltas, apply results and parameters into CBOR trees and back.
 * Encoders and decoders work in pairs that share short map keys and array positions, so a change
 * to one side needs the same change on the other. Packets and deltas are built from field lists
 * and rows, and rows from single values; a value may hold a whole packet and a row's details
 * further deltas, so the calls recurse. Missing entries are read as empty, zero or false. The one
 * explicit refusal is in checkDeltaCounts, which has to run on a received delta before
 * deltaFromCbor sizes its bit arrays.
 */
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/data/WallTime.h"

#include <QCborArray>
#include <QCborMap>
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace cv::data {

namespace {

// An invalid date-time becomes empty text, so valueToCbor still writes its tag around it.
QString dateTimeText(const QDateTime &dt)
{
    return dt.isValid() ? formatIsoDateTime(dt, 'T', true) : QString();
}
} // namespace

QString fieldTypeName(FieldType t)
{
    switch (t) {
    case FieldType::String: return QStringLiteral("String");
    case FieldType::FixedChar: return QStringLiteral("FixedChar");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::LargeInt: return QStringLiteral("LargeInt");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::Currency: return QStringLiteral("Currency");
    case FieldType::Decimal: return QStringLiteral("Decimal");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::Time: return QStringLiteral("Time");
    case FieldType::DateTime: return QStringLiteral("DateTime");
    case FieldType::Memo: return QStringLiteral("Memo");
    case FieldType::Blob: return QStringLiteral("Blob");
    case FieldType::AutoInc: return QStringLiteral("AutoInc");
    case FieldType::Nested: return QStringLiteral("Nested");
    }
    // Reached for a number outside the enum, which the plain cast in fieldDefFromCbor lets
    // through; the name is then empty.
    return {};
}

bool FieldDef::operator==(const FieldDef &o) const
{
    if (name != o.name || type != o.type || size != o.size || precision != o.precision
        || required != o.required || key != o.key || readOnly != o.readOnly
        || originTable != o.originTable || originColumn != o.originColumn)
        return false;
    // Tests presence first: past this line both pointers are set or both are null, so the
    // dereference below needs only one check.
    if (bool(nestedFields) != bool(o.nestedFields))
        return false;
    // Compares the nested definitions by content, not by pointer, and recurses through this
    // operator for deeper levels.
    return !nestedFields || *nestedFields == *o.nestedFields;
}

// A linear scan in which the first match wins when names differ only in case.
int DataPacket::indexOf(const QString &fieldName) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool DataPacket::operator==(const DataPacket &o) const
{
    // Order counts for fields and rows alike, and field names must match in case here, unlike in
    // indexOf.
    return fields == o.fields && rows == o.rows;
}

// Looks at rows only: a delta that carries field definitions but no changed row is still empty.
bool Delta::isEmpty() const { return rows.isEmpty(); }

QCborValue valueToCbor(const QVariant &v)
{
    // In Qt 6 isNull() tells whether the variant holds a value, not whether that value is itself
    // null, so a null QString goes on as empty text rather than as CBOR null.
    if (!v.isValid() || v.isNull())
        return QCborValue(QCborValue::Null);
    switch (v.metaType().id()) {
    case QMetaType::Bool: return QCborValue(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
        // The integer width is not kept: an int 5 is read back by valueFromCbor as a qlonglong 5.
        return QCborValue(v.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return QCborValue(qint64(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return QCborValue(v.toDouble());
    case QMetaType::QString: return QCborValue(v.toString());
    case QMetaType::QByteArray: return QCborValue(v.toByteArray());
    // The tag is what tells a date from ordinary text on reading; without it the value would come
    // back as a QString.
    case QMetaType::QDate: return QCborValue(packet_tag::Date, v.toDate().toString(Qt::ISODate));
    case QMetaType::QTime: return QCborValue(packet_tag::Time, v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")));
    case QMetaType::QDateTime:
        return QCborValue(packet_tag::DateTime, dateTimeText(v.toDateTime()));
    default:
        break;
    }
    // DataPacket gets its metatype id at run time, so it can't be a case label above.
    if (v.metaType() == QMetaType::fromType<DataPacket>())
        return QCborValue(packet_tag::Packet, toCbor(v.value<DataPacket>()));
    // Other types travel as their text and come back as a QString, which is empty if QVariant has
    // no conversion to text.
    return QCborValue(v.toString());
}

QVariant valueFromCbor(const QCborValue &c)
{
    // Tags go first because the date, time and packet kinds are known only by their tag; a tag not
    // listed here is left to Qt's own conversion.
    if (c.isTag()) {
        const QCborTag tag = c.tag();
        const QCborValue inner = c.taggedValue();
        if (tag == packet_tag::Date)
            return parseIsoDate(inner.toString());
        if (tag == packet_tag::Time)
            return parseIsoTime(inner.toString());
        if (tag == packet_tag::DateTime)
            return parseIsoDateTime(inner.toString());
        if (tag == packet_tag::Packet)
            return QVariant::fromValue(dataPacketFromCbor(inner));
        return c.toVariant();
    }
    switch (c.type()) {
    case QCborValue::Null:
    case QCborValue::Undefined:
        return {};
    case QCborValue::False: return false;
    case QCborValue::True: return true;
    case QCborValue::Integer: return QVariant(qlonglong(c.toInteger()));
    case QCborValue::Double: return c.toDouble();
    case QCborValue::String: return c.toString();
    case QCborValue::ByteArray: return c.toByteArray();
    default: return c.toVariant();
    }
}

QCborValue toCbor(const FieldDef &f)
{
    // Zero, false and empty settings are left out to keep the map small. A String named Nome of
    // size 30 becomes n=Nome, t=0, s=30 and nothing else.
    QCborMap m;
    m[QLatin1String("n")] = f.name;
    // The enum's position is the wire value, so inserting or reordering FieldType members changes
    // what the other end reads.
    m[QLatin1String("t")] = int(f.type);
    if (f.size) m[QLatin1String("s")] = f.size;
    if (f.precision) m[QLatin1String("p")] = f.precision;
    if (f.required) m[QLatin1String("r")] = true;
    if (f.key) m[QLatin1String("k")] = true;
    if (f.readOnly) m[QLatin1String("ro")] = true;
    if (!f.originTable.isEmpty()) m[QLatin1String("ot")] = f.originTable;
    if (!f.originColumn.isEmpty()) m[QLatin1String("oc")] = f.originColumn;
    if (f.nestedFields) m[QLatin1String("nf")] = toCbor(*f.nestedFields);
    return m;
}

FieldDef fieldDefFromCbor(const QCborValue &c)
{
    const QCborMap m = c.toMap();
    FieldDef f;
    f.name = m.value(QLatin1String("n")).toString();
    // A missing key yields 0, which is FieldType::String, the same default the struct has; the
    // keys below rely on their defaults in the same way.
    f.type = FieldType(m.value(QLatin1String("t")).toInteger());
    f.size = int(m.value(QLatin1String("s")).toInteger());
    f.precision = int(m.value(QLatin1String("p")).toInteger());
    f.required = m.value(QLatin1String("r")).toBool();
    f.key = m.value(QLatin1String("k")).toBool();
    f.readOnly = m.value(QLatin1String("ro")).toBool();
    f.originTable = m.value(QLatin1String("ot")).toString();
    f.originColumn = m.value(QLatin1String("oc")).toString();
    // Tests for the key rather than for content, so an empty nested list stays distinct from no
    // list, a difference operator== sees.
    if (m.contains(QLatin1String("nf")))
        f.nestedFields = std::make_shared<QList<FieldDef>>(fieldDefsFromCbor(m.value(QLatin1String("nf"))));
    return f;
}

QCborValue toCbor(const QList<FieldDef> &fields)
{
    QCborArray a;
    for (const auto &f : fields)
        a.append(toCbor(f));
    return a;
}

QList<FieldDef> fieldDefsFromCbor(const QCborValue &c)
{
    QList<FieldDef> out;
    const QCborArray a = c.toArray();
    out.reserve(a.size());
    for (const auto &v : a)
        out.append(fieldDefFromCbor(v));
    return out;
}

namespace {
// Values carry no names, only positions, so a row is readable only beside the field list it was
// built for. An empty row stays an empty array, which is how a delta shows that it has no old or
// new values.
QCborArray rowToCbor(const Row &r)
{
    QCborArray a;
    for (const auto &v : r)
        a.append(valueToCbor(v));
    return a;
}

Row rowFromCbor(const QCborValue &c)
{
    Row r;
    const QCborArray a = c.toArray();
    // Input that is not an array gives an empty one here, and so an empty row.
    r.reserve(a.size());
    for (const auto &v : a)
        r.append(valueFromCbor(v));
    return r;
}

QCborArray intsToCbor(const QList<int> &l)
{
    QCborArray a;
    for (int i : l)
        a.append(i);
    return a;
}

QList<int> intsFromCbor(const QCborValue &c)
{
    QList<int> l;
    for (const auto &v : c.toArray())
        l.append(int(v.toInteger()));
    return l;
}
} // namespace

// Nested packets need no step of their own: valueToCbor meets them as row values and calls back
// here.
QCborValue toCbor(const DataPacket &p)
{
    QCborMap m;
    m[QLatin1String("f")] = toCbor(p.fields);
    QCborArray rows;
    for (const auto &r : p.rows)
        rows.append(rowToCbor(r));
    m[QLatin1String("r")] = rows;
    return m;
}

DataPacket dataPacketFromCbor(const QCborValue &c)
{
    const QCborMap m = c.toMap();
    DataPacket p;
    p.fields = fieldDefsFromCbor(m.value(QLatin1String("f")));
    const QCborArray rows = m.value(QLatin1String("r")).toArray();
    p.rows.reserve(rows.size());
    for (const auto &r : rows)
        p.rows.append(rowFromCbor(r));
    return p;
}

QCborValue toCbor(const Delta &d)
{
    QCborMap m;
    m[QLatin1String("f")] = toCbor(d.fields);
    QCborArray rows;
    for (const auto &r : d.rows) {
        QCborMap rm;
        rm[QLatin1String("id")] = r.rowId;
        // Sent as the enum's number, so the order of UpdateKind is part of the wire form too.
        rm[QLatin1String("k")] = int(r.kind);
        rm[QLatin1String("o")] = rowToCbor(r.oldValues);
        rm[QLatin1String("n")] = rowToCbor(r.newValues);
        // Only the set bits are listed, with the full length beside them under cn. Bits 1 and 3 of
        // 5 give c=[1,3] and cn=5; from the list alone the length could not be recovered.
        QCborArray changed;
        for (int i = 0; i < r.changed.size(); ++i)
            if (r.changed.testBit(i))
                changed.append(i);
        rm[QLatin1String("c")] = changed;
        rm[QLatin1String("cn")] = r.changed.size();
        if (!r.details.isEmpty()) {
            QCborArray det;
            // Each detail is a pair of nested field index and delta, encoded by this same function
            // at any depth.
            for (const auto &[field, delta] : r.details)
                det.append(QCborArray{field, toCbor(delta)});
            rm[QLatin1String("d")] = det;
        }
        rows.append(rm);
    }
    m[QLatin1String("r")] = rows;
    return m;
}

// A delta's changed-column count sizes a bit array before anything is checked; it can never be
// more than the delta's own fields.
void checkDeltaCounts(const QCborValue &delta)
{
    const QCborMap m = delta.toMap();
    // The limit is taken afresh at each level, so a nested delta is measured against its own
    // fields and not its master's.
    const qint64 fields = m.value(QLatin1String("f")).toArray().size();
    for (const auto &rv : m.value(QLatin1String("r")).toArray()) {
        const QCborMap rm = rv.toMap();
        // Kept in 64 bits so that the comparison sees the count as sent, before deltaFromCbor
        // narrows it to int.
        const qint64 cn = rm.value(QLatin1String("cn")).toInteger();
        if (cn < 0 || cn > fields)
            throw RemoteError(QStringLiteral("protocol"),
                              QStringLiteral("Delta row names %1 columns but has %2 fields").arg(cn).arg(fields));
        // Descends into the second half of each detail pair; a pair that is too short gives an
        // undefined value, which reads as a delta with no rows.
        for (const auto &dv : rm.value(QLatin1String("d")).toArray())
            checkDeltaCounts(dv.toArray().at(1));
    }
}

Delta deltaFromCbor(const QCborValue &c)
{
    const QCborMap m = c.toMap();
    Delta d;
    d.fields = fieldDefsFromCbor(m.value(QLatin1String("f")));
    for (const auto &rv : m.value(QLatin1String("r")).toArray()) {
        const QCborMap rm = rv.toMap();
        DeltaRow r;
        r.rowId = int(rm.value(QLatin1String("id")).toInteger());
        r.kind = UpdateKind(rm.value(QLatin1String("k")).toInteger());
        r.oldValues = rowFromCbor(rm.value(QLatin1String("o")));
        r.newValues = rowFromCbor(rm.value(QLatin1String("n")));
        // The bit array must have its full length before any bit is set, and that length comes
        // straight from the input.
        r.changed.resize(int(rm.value(QLatin1String("cn")).toInteger()));
        for (const auto &i : rm.value(QLatin1String("c")).toArray()) {
            const int bit = int(i.toInteger());
            // Positions outside the array are dropped, since setBit needs a valid index: cn=3 with
            // c=[0,2,7] sets bits 0 and 2.
            if (bit >= 0 && bit < r.changed.size())
                r.changed.setBit(bit);
        }
        for (const auto &dv : rm.value(QLatin1String("d")).toArray()) {
            const QCborArray pair = dv.toArray();
            r.details.append({int(pair.at(0).toInteger()), deltaFromCbor(pair.at(1))});
        }
        d.rows.append(std::move(r));
    }
    return d;
}

QCborValue toCbor(const ApplyResult &r)
{
    QCborMap m;
    // The count travels on its own and is read back as sent, not recomputed from the list of
    // errors.
    m[QLatin1String("n")] = r.errorCount;
    QCborArray errs;
    for (const auto &e : r.errors) {
        QCborMap em;
        em[QLatin1String("id")] = e.rowId;
        em[QLatin1String("k")] = int(e.kind);
        em[QLatin1String("c")] = e.code;
        em[QLatin1String("m")] = e.message;
        em[QLatin1String("v")] = rowToCbor(e.current);
        // The row id is sent together with its path because the path says which nested delta the
        // row belongs to; an empty path means the top one.
        em[QLatin1String("p")] = intsToCbor(e.path);
        errs.append(em);
    }
    m[QLatin1String("e")] = errs;
    QCborArray applied;
    for (const auto &a : r.applied) {
        QCborMap am;
        am[QLatin1String("id")] = a.rowId;
        am[QLatin1String("p")] = intsToCbor(a.path);
        am[QLatin1String("v")] = rowToCbor(a.values);
        applied.append(am);
    }
    m[QLatin1String("a")] = applied;
    return m;
}

ApplyResult applyResultFromCbor(const QCborValue &c)
{
    const QCborMap m = c.toMap();
    ApplyResult r;
    r.errorCount = int(m.value(QLatin1String("n")).toInteger());
    for (const auto &ev : m.value(QLatin1String("e")).toArray()) {
        const QCborMap em = ev.toMap();
        ReconcileError e;
        e.rowId = int(em.value(QLatin1String("id")).toInteger());
        e.kind = UpdateKind(em.value(QLatin1String("k")).toInteger());
        e.code = em.value(QLatin1String("c")).toString();
        e.message = em.value(QLatin1String("m")).toString();
        e.current = rowFromCbor(em.value(QLatin1String("v")));
        e.path = intsFromCbor(em.value(QLatin1String("p")));
        r.errors.append(std::move(e));
    }
    for (const auto &av : m.value(QLatin1String("a")).toArray()) {
        const QCborMap am = av.toMap();
        // Filled by position, so the order has to follow the members of AppliedRow: row id, path,
        // values.
        r.applied.append({int(am.value(QLatin1String("id")).toInteger()), intsFromCbor(am.value(QLatin1String("p"))),
                          rowFromCbor(am.value(QLatin1String("v")))});
    }
    return r;
}

} // namespace cv::data

#include "platform/data/Provider.h"

namespace cv::data {

// An array of triples rather than a map keeps the parameters' order and any repeated name. The
// type goes along because a null value says nothing about its own.
QCborValue toCbor(const Params &params)
{
    QCborArray a;
    for (const auto &p : params)
        a.append(QCborArray{p.name, valueToCbor(p.value), int(p.type)});
    return a;
}

Params paramsFromCbor(const QCborValue &c)
{
    Params out;
    for (const auto &v : c.toArray()) {
        const QCborArray a = v.toArray();
        // A triple that is cut short still gives a parameter: a missing value is read as null and
        // a missing type as String.
        out.append(Param{a.at(0).toString(), valueFromCbor(a.at(1)), FieldType(a.at(2).toInteger())});
    }
    return out;
}

} // namespace cv::data
