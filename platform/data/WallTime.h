#pragma once
// Date-times of the data road are wall-clock values, as the database stores them: no zone.
// They are held as QDateTime in UTC so that Qt never converts them (a local-time QDateTime
// consults the zone files for every value) and they read the same under any TZ.
// ISO texts are read and written at fixed positions: format parsers cost far more per value.

#include <QDate>
#include <QDateTime>
#include <QStringView>
#include <QTime>

namespace cv::data {

inline QDateTime wallDateTime(QDate d, QTime t = QTime(0, 0)) { return QDateTime(d, t, Qt::UTC); }
// The same wall-clock reading without a zone; a wall value comes back untouched.
inline QDateTime toWall(const QDateTime &dt)
{
    return !dt.isValid() || dt.timeSpec() == Qt::UTC ? dt : QDateTime(dt.date(), dt.time(), Qt::UTC);
}
// The machine's local wall time now.
QDateTime wallNow();

// "yyyy-MM-dd"; invalid on anything else.
QDate parseIsoDate(QStringView s);
QDate parseIsoDate(const char *s, qsizetype len);
// "HH:mm[:ss[.fff...]]"; fractions beyond milliseconds are cut.
QTime parseIsoTime(QStringView s);
QTime parseIsoTime(const char *s, qsizetype len);
// "yyyy-MM-dd", or that followed by ' ' or 'T' and a time; a zone after the time ("Z",
// "+00", "-03:00") is dropped, the wall reading kept.
QDateTime parseIsoDateTime(QStringView s);
QDateTime parseIsoDateTime(const char *s, qsizetype len);

// The same readings in parts, for roads that write them on without building Qt values; a
// reading that would give an invalid value has `valid` false.
struct WallParts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    bool valid = false;
};
WallParts parseIsoDateParts(const char *s, qsizetype len);
WallParts parseIsoTimeParts(const char *s, qsizetype len);
WallParts parseIsoDateTimeParts(const char *s, qsizetype len);

// "yyyy-MM-dd<sep>HH:mm:ss", with ".zzz" when there are milliseconds or `millis` is set.
QString formatIsoDateTime(const QDateTime &dt, char sep = ' ', bool millis = false);
QString formatIsoDate(QDate d);
QString formatIsoTime(QTime t, bool millis = false);

} // namespace cv::data
