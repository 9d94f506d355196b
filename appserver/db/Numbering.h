#pragma once
// Counters handed out by the database inside the caller's transaction: two sessions never get
// the same number, and a rolled-back transaction gives its number back (no gaps).

#include <QString>

namespace cv::db {

class Connection;

// The next number of `counter` (1 for a counter never used). Throws DbError("sql") when the
// connection is not in a write transaction.
qint64 nextNumber(Connection &c, const QString &counter);

// Sets the last number handed out, so the next one is value + 1 (for counters that continue an
// older numbering).
void setLastNumber(Connection &c, const QString &counter, qint64 value);

} // namespace cv::db
