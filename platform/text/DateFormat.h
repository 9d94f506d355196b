#pragma once
// Dates and times written the Brazilian way whatever the workstation's locale:
// "dd/mm/yyyy", "05 de fevereiro de 2026" with Portuguese names, "hh:nn:ss".
// Nothing here reads the clock: callers pass the server's date where it matters.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace cv::text {

// Tokens (case does not matter, as in the original's date formatting):
//   d dd ddd dddd      day, day with two digits, short and long week-day name
//   ddddd dddddd       the short date "dd/mm/yyyy", the long date "dddd, d de mmmm de yyyy"
//   m mm mmm mmmm      month, two digits, "jan", "janeiro"; right after an hour token
//                      m/mm are minutes
//   yy yyyy            year with two or four digits
//   h hh n nn s ss     hour, minute, second; z zzz milliseconds
//   t tt               "hh:nn", "hh:nn:ss"
//   c                  the short date, then " hh:nn:ss" only when the time is not midnight
//   am/pm a/p ampm     12-hour clock with the marker
//   / :                the date and time separators ("/" and ":")
//   '...' "..."        literal text; any other character is printed as it stands, but
//                      letters are tokens: write 'dd "de" mmmm "de" yyyy' for
//                      "05 de fevereiro de 2026" (an unquoted "de" prints the day)
QString formatDateTime(QStringView pattern, const QDateTime &value);
QString formatDate(QStringView pattern, QDate value);

QString dateToStr(QDate value);                 // "dd/mm/yyyy"; empty for an invalid date
QString dateTimeToStr(const QDateTime &value);  // the date, plus " hh:nn:ss" unless midnight

QString monthName(int month);       // 1..12 "janeiro".."dezembro"
QString shortMonthName(int month);  // "jan".."dez"
QString dayName(int dayOfWeek);     // Qt's 1 (Monday)..7 (Sunday): "segunda-feira".."domingo"
QString shortDayName(int dayOfWeek);

// "d/m/y" (blanks around allowed) with a day and month of one or two digits and a year
// of one to four; a year under 100 falls in the 100 years that start 50 years before
// `currentYear` (so with 2026: 76..99 are 19xx, 00..75 are 20xx). nullopt for anything else.
std::optional<QDate> strToDate(QStringView text, int currentYear);

}  // namespace cv::text
