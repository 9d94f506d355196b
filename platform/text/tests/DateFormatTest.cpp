/*
 * Pins down how dates are written with patterns, with the default forms, and read back from typed
 * text. The tests are mostly tables of input and expected result, walked in a loop that names the
 * failing input. Fixed dates and an explicit current year keep the results independent of the day
 * they run.
 */
#include "platform/text/DateFormat.h"
#include "LocaleGuard.h"

#include <gtest/gtest.h>

using namespace cv::text;

namespace {

// GoogleTest builds a new fixture for each test, so the `locale` member exists before the test's
// body starts and is destroyed after it ends.
class DateFormatTest : public ::testing::Test {
    test::ForeignLocale locale;
};

TEST_F(DateFormatTest, PatternsInPortuguese)
{
    // A Thursday afternoon with every field distinct.
    const QDateTime t(QDate(2026, 2, 5), QTime(15, 8, 9, 45));
    // The cases fix how a token's meaning depends on its surroundings. In "mm/yyyy hh:mm" the
    // first mm is the month, 02, and the one after the hour is minutes, 08. Upper and lower case
    // count alike, text in either kind of quote is copied, and am/pm turns hour 15 into 03.
    struct Case {
        const char16_t *pattern, *expected;
    } cases[] = {
        {u"dd/mm/yyyy", u"05/02/2026"},
        {u"dd \"de\" mmmm \"de\" yyyy", u"05 de fevereiro de 2026"},
        {u"dd' de 'mmmm' de 'yyyy", u"05 de fevereiro de 2026"},
        {u"DD \"de\" MMMM", u"05 de fevereiro"},
        {u"dd de", u"05 5e"},                              // unquoted, "d" is the day
        {u"yyyymmdd", u"20260205"},
        {u"d/m/yy", u"5/2/26"},
        {u"ddd dddd mmm", u"qui quinta-feira fev"},
        {u"ddddd", u"05/02/2026"},
        {u"dddddd", u"quinta-feira, 5 de fevereiro de 2026"},
        {u"hhmm", u"1508"},                               // minutes after an hour token
        {u"hh:nn:ss", u"15:08:09"},
        {u"dd/mm/YYYY hh:MM:ss:zzz", u"05/02/2026 15:08:09:045"},
        {u"h:m:s z", u"15:8:9 45"},
        {u"mm/yyyy hh:mm", u"02/2026 15:08"},
        {u"hh:nn am/pm", u"03:08 pm"},
        {u"hh:nn AM/PM", u"03:08 PM"},
        {u"t | tt", u"15:08 | 15:08:09"},
        {u"c", u"05/02/2026 15:08:09"},
        {u"'hoje: 'dd", u"hoje: 05"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatDateTime(QString::fromUtf16(c.pattern), t), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.pattern).toStdString();
}

TEST_F(DateFormatTest, EveryMonthAndWeekDayName)
{
    const char16_t *months[] = {u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho",
                                u"julho", u"agosto", u"setembro", u"outubro", u"novembro",
                                u"dezembro"};
    // Day 1 exists in every month.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(formatDate(u"mmmm", QDate(2026, m, 1)), QString::fromUtf16(months[m - 1]));
    // 2026-03-01 is a Sunday.
    const char16_t *days[] = {u"domingo", u"segunda-feira", u"terça-feira", u"quarta-feira",
                              u"quinta-feira", u"sexta-feira", u"sábado"};
    // Adding 0 to 6 days walks from Sunday the 1st to Saturday the 7th, in the order of `days`.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(formatDate(u"dddd", QDate(2026, 3, 1).addDays(d)), QString::fromUtf16(days[d]));
}

// One second past midnight is enough to bring the whole time back. Years are padded to four
// digits, and an invalid date gives empty text, not an error.
TEST_F(DateFormatTest, DateTimeShowsTimeOnlyWhenNotMidnight)
{
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2024, 2, 29), QTime(0, 0))), u"29/02/2024");
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2024, 2, 29), QTime(0, 0, 1))), u"29/02/2024 00:00:01");
    EXPECT_EQ(dateToStr(QDate(987, 1, 2)), u"02/01/0987");
    EXPECT_EQ(dateToStr(QDate()), u"");
    EXPECT_EQ(formatDateTime(u"dd/mm/yyyy", QDateTime()), u"");
}

TEST_F(DateFormatTest, ReadsDatesWithTheCenturyWindow)
{
    // With 2026 as the current year, two-digit years fall in 1976 to 2075: 76 gives 1976 and 75
    // gives 2075, the two edges. Blanks around and one-digit days or months are accepted. Days the
    // calendar lacks, other separators, a missing year and fields with too many digits are
    // refused.
    struct Case {
        const char16_t *text;
        int currentYear;
        QDate expected;   // invalid: refused
    } cases[] = {
        {u"05/02/26", 2026, QDate(2026, 2, 5)},
        {u"05/02/76", 2026, QDate(1976, 2, 5)},
        {u"05/02/75", 2026, QDate(2075, 2, 5)},
        {u"31/12/99", 2026, QDate(1999, 12, 31)},
        {u"01/01/00", 2026, QDate(2000, 1, 1)},
        {u"5/2/2026", 2026, QDate(2026, 2, 5)},
        {u" 29/02/2024 ", 2026, QDate(2024, 2, 29)},
        {u"29/02/2023", 2026, QDate()},
        {u"31/04/2026", 2026, QDate()},
        {u"00/01/2026", 2026, QDate()},
        {u"05-02-2026", 2026, QDate()},
        {u"05/02", 2026, QDate()},
        {u"123/01/2026", 2026, QDate()},
        {u"05/02/20261", 2026, QDate()},
        {u"", 2026, QDate()},
    };
    for (const Case &c : cases) {
        const auto got = strToDate(QString::fromUtf16(c.text), c.currentYear);
        // A refusal must be an empty optional; one holding an invalid QDate would fail the test.
        if (c.expected.isValid())
            EXPECT_EQ(got, c.expected) << QString::fromUtf16(c.text).toStdString();
        else
            EXPECT_FALSE(got.has_value()) << QString::fromUtf16(c.text).toStdString();
    }
}

}  // namespace
