#include "platform/data/WallTime.h"

namespace cv::data {

namespace {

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

template <typename C>
QDate dateAt(const Text<C> &t)
{
    if (t.at(4) != u'-' || t.at(7) != u'-')
        return {};
    const int y = t.num(0, 4), m = t.num(5, 2), d = t.num(8, 2);
    if (y < 0 || m < 0 || d < 0)
        return {};
    return QDate(y, m, d);
}

// The time starting at `from`; `end` receives where it stopped.
template <typename C>
QTime timeAt(const Text<C> &t, qsizetype from, qsizetype &end)
{
    const int h = t.num(from, 2), mi = t.num(from + 3, 2);
    if (h < 0 || mi < 0 || t.at(from + 2) != u':')
        return {};
    int s = 0, ms = 0;
    end = from + 5;
    if (t.at(end) == u':') {
        s = t.num(end + 1, 2);
        if (s < 0)
            return {};
        end += 3;
        if (t.at(end) == u'.' || t.at(end) == u',') {
            qsizetype i = end + 1;
            int digits = 0;
            for (; i < t.n && t.at(i) >= u'0' && t.at(i) <= u'9'; ++i, ++digits)
                if (digits < 3)
                    ms = ms * 10 + (t.at(i) - u'0');
            if (digits == 0)
                return {};
            for (; digits < 3; ++digits)
                ms *= 10;
            end = i;
        }
    }
    return QTime(h, mi, s, ms);
}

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
QDate date(const Text<C> &t)
{
    return t.n == 10 ? dateAt(t) : QDate();
}

template <typename C>
QTime time(const Text<C> &t)
{
    qsizetype end = 0;
    const QTime v = timeAt(t, 0, end);
    return end == t.n ? v : QTime();
}

template <typename C>
QDateTime dateTime(Text<C> t)
{
    while (t.n > 0 && t.at(t.n - 1) == u' ')
        --t.n;
    const QDate d = dateAt(t);
    if (!d.isValid())
        return {};
    if (t.n == 10)
        return wallDateTime(d);
    if (t.at(10) != u' ' && t.at(10) != u'T')
        return {};
    qsizetype end = 0;
    const QTime tm = timeAt(t, 11, end);
    if (!tm.isValid() || !zoneOrEnd(t, end))
        return {};
    return wallDateTime(d, tm);
}

void put(char16_t *&o, int v, int digits)
{
    for (int i = digits - 1; i >= 0; --i, v /= 10)
        o[i] = char16_t(u'0' + v % 10);
    o += digits;
}

} // namespace

QDateTime wallNow() { return toWall(QDateTime::currentDateTime()); }

QDate parseIsoDate(QStringView s) { return date(Text<char16_t>{s.utf16(), s.size()}); }
QDate parseIsoDate(const char *s, qsizetype len) { return date(Text<char>{s, len}); }
QTime parseIsoTime(QStringView s) { return time(Text<char16_t>{s.utf16(), s.size()}); }
QTime parseIsoTime(const char *s, qsizetype len) { return time(Text<char>{s, len}); }
QDateTime parseIsoDateTime(QStringView s) { return dateTime(Text<char16_t>{s.utf16(), s.size()}); }
QDateTime parseIsoDateTime(const char *s, qsizetype len) { return dateTime(Text<char>{s, len}); }

QString formatIsoDate(QDate d)
{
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
