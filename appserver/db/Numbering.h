#pragma once
// Counters handed out by the database inside the caller's transaction: two sessions never get
// the same number, and a rolled-back transaction gives its number back (no gaps).

#include "platform/data/Provider.h"

#include "appserver/db/Database.h"

#include <QString>

namespace cv::db {

class Connection;

// The next number of `counter` (1 for a counter never used). Throws DbError("sql") when the
// connection is not in a write transaction.
qint64 nextNumber(Connection &c, const QString &counter);

// Where the numbers of a counter are stored: `column` of `table`, zero-padded to `width`, among
// the rows matching `group` (column = value, parameters named after the columns).
struct NumberedColumn {
    QString table;
    QString column;
    int width = 12;
    cv::data::Params group = {};
    Access access = Access::Owner;
};

// The next number of `counter` that `in` does not hold yet: a row stored outside the counter (a
// seed, an import, a number typed by hand) is passed over, and the counter is left at the number
// given, all in the caller's transaction. Gap-free still holds for the numbers handed out.
qint64 nextFreeNumber(Connection &c, const QString &counter, const NumberedColumn &in);

// Sets the last number handed out, so the next one is value + 1 (for counters that continue an
// older numbering).
void setLastNumber(Connection &c, const QString &counter, qint64 value);

// For a row stored with its own number (a seed, an import): the counter moves up to `value`
// when it is behind it, never back.
void advanceCounter(Connection &c, const QString &counter, qint64 value);

// A line number under one master row: the greatest `column` of the rows of `table` that match
// `group` plus one, zero-padded to `width` ("001" first). The caller holds the master's row lock
// (lockRow), so two sessions appending under one master queue instead of reading the same
// greatest value. Needs the caller's write transaction.
// `access`: the connection the caller's writes to `table` go through, so its own rows count.
QString nextInGroup(Connection &c, const QString &table, const QString &column, int width, const cv::data::Params &group,
                    Access access = Access::Owner);

// Takes the write lock of the rows of `table` matching `keys` (column = value, parameters named
// after the columns) until the caller's transaction ends. Returns the number of rows locked.
qint64 lockRow(Connection &c, const QString &table, const cv::data::Params &keys, Access access = Access::Owner);

} // namespace cv::db
