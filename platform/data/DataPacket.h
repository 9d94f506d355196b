#pragma once
// The data packet: what travels between a provider on the server and a client dataset.
// Field definitions with exact metadata, rows, the delta of changed rows that ApplyUpdates
// sends back, and the per-row errors the resolver returns. Both ends of the wire and the
// client dataset use these types; CBOR is their only wire form.

#include <QBitArray>
#include <QCborValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <memory>

namespace cv::data {

// CBOR tags of our own for the value kinds CBOR has no standard tag for; the tree codec and
// the streaming codec write the same bytes.
namespace packet_tag {
inline constexpr auto Date = QCborTag(1000);
inline constexpr auto Time = QCborTag(1001);
inline constexpr auto Packet = QCborTag(1002);
inline constexpr auto DateTime = QCborTag(1003);   // wall-clock date-time, no zone: "yyyy-MM-ddTHH:mm:ss.zzz"
}

enum class FieldType : quint8 {
    String,     // VARCHAR(n): assigned text is cut to n
    FixedChar,  // CHAR(n): comes back blank-padded to n
    Integer,
    LargeInt,
    Float,
    Currency,   // money: NUMERIC with two decimals on the server
    Decimal,    // NUMERIC(size, precision)
    Boolean,
    Date,
    Time,
    DateTime,
    Memo,
    Blob,
    AutoInc,    // integer the server assigns on insert
    Nested,     // a detail dataset per row
};

QString fieldTypeName(FieldType t);

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;        // characters for texts, digits for Decimal
    int precision = 0;   // decimals for Decimal/Currency
    bool required = false;
    bool key = false;          // part of the origin table's primary key
    bool readOnly = false;     // computed column: never written back
    QString originTable;
    QString originColumn;
    std::shared_ptr<QList<FieldDef>> nestedFields;   // for FieldType::Nested

    bool operator==(const FieldDef &o) const;
};

using Row = QList<QVariant>;

// Rows of a result set. A Nested field's value in a row is a DataPacket held in the QVariant.
struct DataPacket {
    QList<FieldDef> fields;
    QList<Row> rows;

    int indexOf(const QString &fieldName) const;   // case-insensitive, -1 when absent
    bool operator==(const DataPacket &o) const;
};

enum class UpdateKind : quint8 { Unmodified, Modify, Insert, Delete };

struct Delta;

// One changed row. `oldValues` is the row as it was read (empty for inserts);
// `newValues` holds the values after the change (empty for deletes); `changed` marks
// which fields of a Modify were assigned. `details` carries the nested datasets' deltas
// by nested field index; a master with only detail changes travels as Unmodified.
struct DeltaRow {
    int rowId = 0;     // client's id, so errors and server-assigned values find the row
    UpdateKind kind = UpdateKind::Unmodified;
    Row oldValues;
    Row newValues;
    QBitArray changed;
    QList<std::pair<int, Delta>> details;
};

struct Delta {
    QList<FieldDef> fields;
    QList<DeltaRow> rows;
    bool isEmpty() const;
};

// A row the resolver refused; `current` is the server's row now (empty when it is gone).
struct ReconcileError {
    int rowId = 0;
    UpdateKind kind = UpdateKind::Modify;
    QString code;        // stable code: "conflict", "key-violation", "check", "not-found", "error"
    QString message;
    Row current;
    QList<int> path;     // nested field indexes from the top delta down to this row's delta
};

// Values the server assigned to an applied row (keys, defaults), by client row id.
struct AppliedRow {
    int rowId = 0;
    QList<int> path;
    Row values;
};

struct ApplyResult {
    int errorCount = 0;
    QList<ReconcileError> errors;
    QList<AppliedRow> applied;
};

// --- CBOR codecs -------------------------------------------------------------------------
// Values: null, bool, integer, real, text, date, time, date-time, bytes, nested packet.
QCborValue valueToCbor(const QVariant &v);
QVariant valueFromCbor(const QCborValue &c);

QCborValue toCbor(const FieldDef &f);
FieldDef fieldDefFromCbor(const QCborValue &c);
QCborValue toCbor(const QList<FieldDef> &fields);
QList<FieldDef> fieldDefsFromCbor(const QCborValue &c);
QCborValue toCbor(const DataPacket &p);
DataPacket dataPacketFromCbor(const QCborValue &c);
QCborValue toCbor(const Delta &d);
Delta deltaFromCbor(const QCborValue &c);
// A delta as it came over the wire, before it is read: every row, at any depth, names no more
// changed columns than its level has fields; throws RemoteError("protocol") otherwise.
void checkDeltaCounts(const QCborValue &delta);
QCborValue toCbor(const ApplyResult &r);
ApplyResult applyResultFromCbor(const QCborValue &c);

} // namespace cv::data

Q_DECLARE_METATYPE(cv::data::DataPacket)
