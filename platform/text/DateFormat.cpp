/*
 * Turns dates and times into text from a pattern of letter tokens, using fixed Portuguese names,
 * and reads a typed day/month/year back into a date. The pattern formatters return an empty text
 * for an invalid value and otherwise pass the pattern to append, which walks it once from left to
 * right and adds each token's text to a UTF-16 buffer. dateText then makes the QString. Nothing is
 * remembered between calls.
 */
#include "platform/text/DateFormat.h"

#include <string>

namespace cv::text {

namespace {

// Indexed by month - 1. An invalid QDate has month 0, which would read before the table, so the
// callers check validity before they get here.
const char16_t *const kMonths[12] = {u"janeiro", u"fevereiro", u"março",    u"abril",
                                     u"maio",    u"junho",     u"julho",    u"agosto",
                                     u"setembro", u"outubro",  u"novembro", u"dezembro"};
const char16_t *const kShortMonths[12] = {u"jan", u"fev", u"mar", u"abr", u"mai", u"jun",
                                          u"jul", u"ago", u"set", u"out", u"nov", u"dez"};
// Qt's week days: 1 = Monday ... 7 = Sunday.
const char16_t *const kDays[7] = {u"segunda-feira", u"terça-feira", u"quarta-feira",
                                  u"quinta-feira",  u"sexta-feira", u"sábado", u"domingo"};
const char16_t *const kShortDays[7] = {u"seg", u"ter", u"qua", u"qui", u"sex", u"sáb", u"dom"};

// Collects the digits from the lowest up in buf, then copies them backwards. minDigits is a
// minimum that leaves out the sign: 5 at 2 gives "05", -5 gives "-05" and 123 stays "123".
void num(std::u16string &out, int v, int minDigits)
{
    char16_t buf[12];
    int n = 0;
    unsigned u = v < 0 ? unsigned(-v) : unsigned(v);
    do {
        buf[n++] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    if (v < 0)
        out += u'-';
    for (int k = n; k < minDigits; ++k)
        out += u'0';
    while (n)
        out += buf[--n];
}

// Folds ASCII letters only; accented letters and signs pass through unchanged, which is enough for
// the pattern tokens.
char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

bool startsWithCi(std::u16string_view s, size_t at, std::u16string_view what)
{
    // This test keeps s[at + k] inside the text when the pattern ends in the middle of a marker.
    if (at + what.size() > s.size())
        return false;
    for (size_t k = 0; k < what.size(); ++k)
        if (upper(s[at + k]) != upper(what[k]))
            return false;
    return true;
}

// Looks from the hour token to the end of the pattern, because the marker stands after the hours
// it changes.
bool has12HourMarker(std::u16string_view s, size_t from)
{
    for (size_t i = from; i < s.size(); ++i)
        if (startsWithCi(s, i, u"am/pm") || startsWithCi(s, i, u"a/p") || startsWithCi(s, i, u"ampm"))
            return true;
    return false;
}

void append(std::u16string &out, std::u16string_view pattern, QDate date, QTime time, int depth);

void shortDate(std::u16string &out, QDate d)
{
    num(out, d.day(), 2);
    out += u'/';
    num(out, d.month(), 2);
    out += u'/';
    num(out, d.year(), 4);
}

void longTime(std::u16string &out, QTime t)
{
    num(out, t.hour(), 2);
    out += u':';
    num(out, t.minute(), 2);
    out += u':';
    num(out, t.second(), 2);
}

void append(std::u16string &out, std::u16string_view f, QDate date, QTime time, int depth)
{
    // The last letter token seen. Separators do not touch it, so in "hh:mm" the m still follows an
    // H and becomes minutes, while in "hh:nn:ss mm" it follows an S and stays the month.
    char16_t last = 0;
    for (size_t i = 0; i < f.size();) {
        char16_t c = upper(f[i]);
        if (f[i] == u'"' || f[i] == u'\'') {
            size_t end = f.find(f[i], i + 1);
            // A quote without its partner takes the rest of the pattern as literal text; i then
            // passes the end and the loop stops.
            if (end == std::u16string_view::npos)
                end = f.size();
            out.append(f.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // A run of the same letter is one token, whatever the case of its letters: "Dd" counts as
        // two.
        size_t count = 1;
        while (i + count < f.size() && upper(f[i + count]) == c)
            ++count;
        if (c >= u'A' && c <= u'Z') {
            if (c == u'M' && last == u'H')
                c = u'N';
            last = c;
        }
        switch (c) {
        case u'D':
            switch (count) {
            case 1: num(out, date.day(), 1); break;
            case 2: num(out, date.day(), 2); break;
            case 3: out += kShortDays[date.dayOfWeek() - 1]; break;
            case 4: out += kDays[date.dayOfWeek() - 1]; break;
            case 5: shortDate(out, date); break;
            default:
                // Six or more d's expand through a second pass over the long-date pattern. The
                // pass has its own `last`, so its mmmm is the month even when an hour came before,
                // and depth 1 prevents a further expansion.
                if (depth == 0)
                    append(out, u"dddd, d 'de' mmmm 'de' yyyy", date, time, 1);
            }
            i += count;
            break;
        case u'M':
            // For one or two letters the count itself is the minimum number of digits: February is
            // "2" with m and "02" with mm.
            if (count <= 2)
                num(out, date.month(), int(count));
            else
                out += count == 3 ? kShortMonths[date.month() - 1] : kMonths[date.month() - 1];
            i += count;
            break;
        case u'Y':
            if (count <= 2)
                num(out, date.year() % 100, 2);
            else
                num(out, date.year(), 4);
            i += count;
            break;
        case u'H': {
            int h = time.hour();
            if (has12HourMarker(f, i)) {
                // On the 12-hour clock 0 and 12 both print as 12, and 13 prints as 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            num(out, h, count >= 2 ? 2 : 1);
            i += count;
            break;
        }
        case u'N':
            num(out, time.minute(), count >= 2 ? 2 : 1);
            i += count;
            break;
        case u'S':
            num(out, time.second(), count >= 2 ? 2 : 1);
            i += count;
            break;
        case u'Z':
            // One or two z's print the milliseconds unpadded, three or more pad them to three
            // digits: 7 gives "7" or "007".
            num(out, time.msec(), count >= 3 ? 3 : 1);
            i += count;
            break;
        case u'T':
            num(out, time.hour(), 2);
            out += u':';
            num(out, time.minute(), 2);
            if (count >= 2) {
                out += u':';
                num(out, time.second(), 2);
            }
            i += count;
            break;
        case u'C':
            shortDate(out, date);
            if (time != QTime(0, 0)) {
                out += u' ';
                longTime(out, time);
            }
            i += count;
            break;
        case u'A':
            if (startsWithCi(f, i, u"am/pm")) {
                // The marker keeps the case written in the pattern.
                out.append(f.substr(time.hour() < 12 ? i : i + 3, 2));
                // The markers move on by their own length and not by count, which here covers just
                // the run of a's.
                i += 5;
            } else if (startsWithCi(f, i, u"a/p")) {
                out += f[time.hour() < 12 ? i : i + 2];
                i += 3;
            } else if (startsWithCi(f, i, u"ampm")) {
                // This marker has no separate halves to copy from the pattern, so it comes out in
                // capitals however it was written.
                out += time.hour() < 12 ? u"AM" : u"PM";
                i += 4;
            } else {
                out += f[i];
                ++i;
            }
            break;
        default:
            out += f[i];
            ++i;
        }
    }
}

// The QString constructor copies the characters, so the buffer may go away afterwards. The cast
// relies on QChar being one 16-bit unit, like char16_t.
QString dateText(const std::u16string &s)
{
    return QString(reinterpret_cast<const QChar *>(s.data()), qsizetype(s.size()));
}

std::u16string_view view(QStringView s)
{
    return {reinterpret_cast<const char16_t *>(s.utf16()), size_t(s.size())};
}

}  // namespace

QString formatDateTime(QStringView pattern, const QDateTime &value)
{
    if (!value.isValid())
        return {};
    std::u16string out;
    out.reserve(size_t(pattern.size()) + 8);
    append(out, view(pattern), value.date(), value.time(), 0);
    return dateText(out);
}

QString formatDate(QStringView pattern, QDate value)
{
    if (!value.isValid())
        return {};
    std::u16string out;
    // With midnight as the time, hour tokens print zeros and the c token prints the date alone.
    append(out, view(pattern), value, QTime(0, 0), 0);
    return dateText(out);
}

QString dateToStr(QDate value)
{
    if (!value.isValid())
        return {};
    std::u16string out;
    shortDate(out, value);
    return dateText(out);
}

QString dateTimeToStr(const QDateTime &value)
{
    return formatDateTime(u"c", value);
}

QString monthName(int month) { return month >= 1 && month <= 12 ? QString::fromUtf16(kMonths[month - 1]) : QString(); }
QString shortMonthName(int month) { return month >= 1 && month <= 12 ? QString::fromUtf16(kShortMonths[month - 1]) : QString(); }
QString dayName(int d) { return d >= 1 && d <= 7 ? QString::fromUtf16(kDays[d - 1]) : QString(); }
QString shortDayName(int d) { return d >= 1 && d <= 7 ? QString::fromUtf16(kShortDays[d - 1]) : QString(); }

// Gathers up to three groups of digits in parts and counts the digits of each. The counts are what
// tell an absent group from a zero and a short year from a full one.
std::optional<QDate> strToDate(QStringView text, int currentYear)
{
    text = text.trimmed();
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int k = 0;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= u'0' && c <= u'9') {
            // Four digits is the limit for a year and also keeps the sum small; the tighter limit
            // for day and month is tested after the loop.
            if (++digits[k] > 4)
                return std::nullopt;
            parts[k] = parts[k] * 10 + (c - u'0');
        } else if (c == u'/' && k < 2 && digits[k] > 0) {
            // A slash is accepted only after at least one digit and at most twice, so "/2/2026"
            // and "1/2/3/4" are refused.
            ++k;
        } else {
            return std::nullopt;
        }
    }
    if (k != 2 || digits[2] == 0 || digits[0] > 2 || digits[1] > 2)
        return std::nullopt;
    int year = parts[2];
    // The number of typed digits decides, so a year of three or four digits is taken as it stands.
    // With currentYear 2026 start is 1976: 80 becomes 1980 and stays, while 30 becomes 1930, which
    // lies before start, and moves to 2030.
    if (digits[2] <= 2) {
        const int start = currentYear - 50;
        year += start / 100 * 100;
        if (year < start)
            year += 100;
    }
    const QDate d(year, parts[1], parts[0]);
    // Catches days and months that do not exist, such as 31/02.
    if (!d.isValid())
        return std::nullopt;
    return d;
}

}  // namespace cv::text
