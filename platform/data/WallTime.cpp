/*
 * Reads and writes ISO date and time texts by character position, for 8-bit and UTF-16 input
 * alike. Text gives access that stops at the end of the buffer, the helpers below it each check
 * one stretch, and dateParts, timeParts and dateTimeParts join those stretches into a WallParts
 * whose valid flag is set last. The public overloads hand out the parts or turn them into Qt
 * values, so both routes accept the same texts. A refused text gives parts with valid false, or an
 * invalid Qt value.
 */
#include "platform/data/WallTime.h"

namespace cv::data {

namespace {

// A borrowed view: the characters are not copied, so the buffer must outlive it. Past the end `at`
// gives a zero character, which matches no separator tested below, so a short text can be probed
// without checking its length first.
template <typename C>
struct Text {
    const C *p;
    qsizetype n;
    char16_t at(qsizetype i) const { return i < n ? char16_t(p[i]) : u'\0'; }
    // `len` digits at `from`, or -1
    int num(qsizetype from, int len) const
    {
        if (from + len > n)
            return -1;
        int v = 0;
        for (qsizetype i = from; i < from + len; ++i) {
            const char16_t c = char16_t(p[i]);
            if (c < u'0' || c > u'9')
                return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    }
};

// Date parts at the start; valid only when they name a real day.
template <typename C>
bool dateAt(const Text<C> &t, WallParts &p)
{
    if (t.at(4) != u'-' || t.at(7) != u'-')
        return false;
    p.year = t.num(0, 4);
    p.month = t.num(5, 2);
    p.day = t.num(8, 2);
    return p.year >= 0 && p.month >= 0 && p.day >= 0 && QDate::isValid(p.year, p.month, p.day);
}

// The time starting at `from`; `end` receives where it stopped.
template <typename C>
bool timeAt(const Text<C> &t, qsizetype from, qsizetype &end, WallParts &p)
{
    const int h = t.num(from, 2), mi = t.num(from + 3, 2);
    if (h < 0 || mi < 0 || t.at(from + 2) != u':')
        return false;
    int s = 0, ms = 0;
    end = from + 5;
    if (t.at(end) == u':') {
        s = t.num(end + 1, 2);
        if (s < 0)
            return false;
        end += 3;
        if (t.at(end) == u'.' || t.at(end) == u',') {
            // Every digit is consumed but three count: ".1239" gives 123, and ".5" gives 5, padded
            // to 500 by the loop below. A separator with no digit after it is refused.
            qsizetype i = end + 1;
            int digits = 0;
            for (; i < t.n && t.at(i) >= u'0' && t.at(i) <= u'9'; ++i, ++digits)
                if (digits < 3)
                    ms = ms * 10 + (t.at(i) - u'0');
            if (digits == 0)
                return false;
            for (; digits < 3; ++digits)
                ms *= 10;
            end = i;
        }
    }
    p.hour = h;
    p.minute = mi;
    p.second = s;
    p.msec = ms;
    return QTime::isValid(h, mi, s, ms);
}

// Accepts what may follow a time: blanks, then the end, a final Z, or a sign with digits and
// colons. The offset is not worked out, so "-03:00" leaves the hour as written.
template <typename C>
bool zoneOrEnd(const Text<C> &t, qsizetype from)
{
    while (from < t.n && t.at(from) == u' ')
        ++from;
    if (from == t.n)
        return true;
    if (t.at(from) == u'Z')
        return from + 1 == t.n;
    if (t.at(from) != u'+' && t.at(from) != u'-')
        return false;
    for (qsizetype i = from + 1; i < t.n; ++i)
        if (!((t.at(i) >= u'0' && t.at(i) <= u'9') || t.at(i) == u':'))
            return false;
    return true;
}

template <typename C>
WallParts dateParts(const Text<C> &t)
{
    WallParts p;
    p.valid = t.n == 10 && dateAt(t, p);
    return p;
}

template <typename C>
WallParts timeParts(const Text<C> &t)
{
    WallParts p;
    qsizetype end = 0;
    p.valid = timeAt(t, 0, end, p) && end == t.n;
    return p;
}

template <typename C>
WallParts dateTimeParts(Text<C> t)
{
    WallParts p;
    // `t` is a copy of the view, so cutting blanks leaves the caller's text alone. A date alone
    // then has length 10 and reads as midnight, the default of the time parts.
    while (t.n > 0 && t.at(t.n - 1) == u' ')
        --t.n;
    if (!dateAt(t, p))
        return p;
    if (t.n == 10) {
        p.valid = true;
        return p;
    }
    if (t.at(10) != u' ' && t.at(10) != u'T')
        return p;
    qsizetype end = 0;
    p.valid = timeAt(t, 11, end, p) && zoneOrEnd(t, end);
    return p;
}

QDate dateOf(const WallParts &p) { return p.valid ? QDate(p.year, p.month, p.day) : QDate(); }
QTime timeOf(const WallParts &p) { return p.valid ? QTime(p.hour, p.minute, p.second, p.msec) : QTime(); }
// Days from 1970-01-01 to a day of the proleptic Gregorian calendar (as QDate counts them).
qint64 daysSinceEpoch(int y, int m, int d)
{
    // The year is counted from March, which puts the leap day at its end. For 1970-01-01 y becomes
    // 1969, era 4, yoe 369 and doy 306: 584388 + 134685 + 92 - 3 + 306 - 719468 is 0.
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

// The wall reading straight from its parts: through QDate and QTime it cost as much as
// reading the text, for every date-time of every row a client receives.
QDateTime dateTimeOf(const WallParts &p)
{
    if (!p.valid)
        return {};
    const qint64 ms = daysSinceEpoch(p.year, p.month, p.day) * 86400000
                      + ((qint64(p.hour) * 60 + p.minute) * 60 + p.second) * 1000 + p.msec;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// Fills the digits from the right and then moves `o` past them: 7 in two digits is "07". Higher
// digits that do not fit are dropped, so callers keep `v` in range.
void put(char16_t *&o, int v, int digits)
{
    for (int i = digits - 1; i >= 0; --i, v /= 10)
        o[i] = char16_t(u'0' + v % 10);
    o += digits;
}

} // namespace

QDateTime wallNow() { return toWall(QDateTime::currentDateTime()); }

WallParts parseIsoDateParts(const char *s, qsizetype len) { return dateParts(Text<char>{s, len}); }
WallParts parseIsoTimeParts(const char *s, qsizetype len) { return timeParts(Text<char>{s, len}); }
WallParts parseIsoDateTimeParts(const char *s, qsizetype len) { return dateTimeParts(Text<char>{s, len}); }

QDate parseIsoDate(QStringView s) { return dateOf(dateParts(Text<char16_t>{s.utf16(), s.size()})); }
QDate parseIsoDate(const char *s, qsizetype len) { return dateOf(parseIsoDateParts(s, len)); }
QTime parseIsoTime(QStringView s) { return timeOf(timeParts(Text<char16_t>{s.utf16(), s.size()})); }
QTime parseIsoTime(const char *s, qsizetype len) { return timeOf(parseIsoTimeParts(s, len)); }
QDateTime parseIsoDateTime(QStringView s) { return dateTimeOf(dateTimeParts(Text<char16_t>{s.utf16(), s.size()})); }
QDateTime parseIsoDateTime(const char *s, qsizetype len) { return dateTimeOf(parseIsoDateTimeParts(s, len)); }

QString formatIsoDate(QDate d)
{
    // The fixed layout has room for four year digits; other dates go through Qt.
    if (!d.isValid() || d.year() < 0 || d.year() > 9999)
        return d.toString(Qt::ISODate);
    QString s(10, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(s.data());
    put(o, d.year(), 4); *o++ = u'-';
    put(o, d.month(), 2); *o++ = u'-';
    put(o, d.day(), 2);
    return s;
}

QString formatIsoTime(QTime t, bool millis)
{
    if (!t.isValid())
        return {};
    // Milliseconds that are not zero are written even when not asked for, so no part of the value
    // is lost.
    millis = millis || t.msec() != 0;
    QString s(millis ? 12 : 8, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(s.data());
    put(o, t.hour(), 2); *o++ = u':';
    put(o, t.minute(), 2); *o++ = u':';
    put(o, t.second(), 2);
    if (millis) {
        *o++ = u'.';
        put(o, t.msec(), 3);
    }
    return s;
}

QString formatIsoDateTime(const QDateTime &dt, char sep, bool millis)
{
    if (!dt.isValid())
        return {};
    return formatIsoDate(dt.date()) + QLatin1Char(sep) + formatIsoTime(dt.time(), millis);
}

} // namespace cv::data
