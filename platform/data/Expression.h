#pragma once
// The small expression language of dataset filters and maintained aggregates:
//   Uf = 'SP' AND (Valor > 100 OR Nome = 'JO*'), Status IS NULL, Nome LIKE '%SILVA%',
//   Uf IN ('SP','RJ'), SUM(Valor)-SUM(Desconto), COUNT(*), UPPER(Nome) = 'X'.
// Internal to the dataset; field names resolve to value slots when parsed.

#include "platform/data/DataPacket.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace cv::data::expr {

struct FieldRef {
    int slot = -1;
    FieldType type = FieldType::String;
};

enum class Op {
    Literal, Field, Or, And, Not, Eq, Ne, Lt, Le, Gt, Ge, Like, IsNull, IsNotNull, In,
    Add, Sub, Mul, Div, Neg, Upper, Lower, Trim, Sum, Count, CountAll, Min, Max, Avg
};

struct Node {
    Op op = Op::Literal;
    QVariant value;          // literal
    FieldRef field;          // Op::Field
    std::vector<std::unique_ptr<Node>> args;
};

struct Options {
    bool caseInsensitive = false;
    bool partialCompare = true;   // '*' in a compared text matches any run of characters
};

// Resolves a field name to its slot; returns false when unknown.
using Resolver = std::function<bool(const QString &name, FieldRef &out)>;
// Reads a slot of the row being evaluated.
using Reader = std::function<QVariant(int slot)>;

// Throws DataSetError on a syntax error or an unknown field.
std::unique_ptr<Node> parse(const QString &text, const Resolver &resolve);

bool hasAggregate(const Node &n);
// A field read outside any aggregate function (not allowed in an aggregate expression).
bool hasBareField(const Node &n);

// Row expression (aggregates not allowed here).
QVariant evaluate(const Node &n, const Reader &read, const Options &o);
bool isTrue(const QVariant &v);

// Aggregate expression over rows: `forEachRow` calls its argument once per row with a reader.
QVariant evaluateAggregate(const Node &n, const std::function<void(const std::function<void(const Reader &)> &)> &forEachRow);

// Ordering shared with sorting and locating: nulls first; -1, 0, 1.
int compareValues(const QVariant &a, const QVariant &b, bool caseInsensitive);

// "dd/mm/yyyy[ hh:mm[:ss]]" or ISO; invalid when neither.
QDateTime parseDateTime(const QString &text);
bool isNumeric(const QVariant &v);

} // namespace cv::data::expr
