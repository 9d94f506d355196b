/*
 * Checks the conversion between ISO date texts and QDateTime values that carry a wall clock
 * reading marked as UTC. A table drives both parser overloads with accepted and refused texts, a
 * second test sends values through the formatter and back, and the last one turns a local time
 * into a wall time. The tests share no state and can run in any order.
 */
#include "platform/data/WallTime.h"

#include <gtest/gtest.h>

using namespace cv::data;

TEST(WallTime, isoTextsReadAtFixedPositions)
{
    struct Case {
        const char *text;
        QDateTime expected;   // invalid: refused
    };
    // An offset at the end is accepted but not applied: "2015-10-18 00:00:00+05:30" still reads as
    // midnight of the 18th. The fraction counts in milliseconds, so ".5" gives 500 and ".123456"
    // gives 123.
    const Case cases[] = {
        {"2024-02-29 00:00:00", wallDateTime(QDate(2024, 2, 29))},
        {"2024-02-29T23:59:59", wallDateTime(QDate(2024, 2, 29), QTime(23, 59, 59))},
        {"2024-02-29 23:59:59.5", wallDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 500))},
        {"2024-02-29 23:59:59.123456", wallDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 123))},
        {"1899-12-30", wallDateTime(QDate(1899, 12, 30))},
        {"1899-12-30 00:00", wallDateTime(QDate(1899, 12, 30))},
        // the calendar's turns: before the epoch, the first year, centuries with and without 29 Feb
        {"1969-12-31 23:59:59.999", wallDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999))},
        {"0001-01-01 00:00:00", wallDateTime(QDate(1, 1, 1))},
        {"0004-02-29 06:00:00", wallDateTime(QDate(4, 2, 29), QTime(6, 0))},
        {"1600-02-29 12:00:00", wallDateTime(QDate(1600, 2, 29), QTime(12, 0))},
        {"1900-03-01 00:00:00", wallDateTime(QDate(1900, 3, 1))},
        {"2000-02-29 00:00:01", wallDateTime(QDate(2000, 2, 29), QTime(0, 0, 1))},
        {"9999-12-31 23:59:59.999", wallDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))},
        {"2015-10-18 00:00:00-03", wallDateTime(QDate(2015, 10, 18))},
        {"2015-10-18 00:00:00+05:30", wallDateTime(QDate(2015, 10, 18))},
        {"2015-10-18T00:00:00.000Z", wallDateTime(QDate(2015, 10, 18))},
        {"2024-02-29 00:00:00  ", wallDateTime(QDate(2024, 2, 29))},
        {"2023-02-29 00:00:00", {}},
        {"2024-13-01", {}},
        {"2024-02-29 24:00:00", {}},
        {"2024-02-29 12:3", {}},
        {"2024-02-29 12:30:00.", {}},
        {"2024-02-29 12:30:00 x", {}},
        {"2024/02/29", {}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QDateTime fromText = parseIsoDateTime(QString::fromLatin1(c.text));
        const QDateTime fromBytes = parseIsoDateTime(c.text, qsizetype(qstrlen(c.text)));
        // Validity is compared for refused texts too; the value checks below run only where a date
        // is expected.
        EXPECT_EQ(fromText.isValid(), c.expected.isValid());
        EXPECT_EQ(fromBytes.isValid(), c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_EQ(fromText, c.expected);
            EXPECT_EQ(fromBytes, c.expected);
            // QDateTime's equality compares instants, so a result in another time spec could pass
            // the checks above; the spec needs its own check.
            EXPECT_EQ(fromText.timeSpec(), Qt::UTC);
        }
    }
}

TEST(WallTime, formattedTextsReadBackToTheSameValue)
{
    // The 1 ms value makes the fraction's leading zeros matter: a ".001" read as ".1" would come
    // back as 100 ms.
    const QDateTime values[] = {wallDateTime(QDate(1899, 12, 30)), wallDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)),
                                wallDateTime(QDate(1, 1, 1), QTime(0, 0, 0, 1)), wallDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))};
    for (const QDateTime &v : values) {
        EXPECT_EQ(parseIsoDateTime(formatIsoDateTime(v)), v);
        EXPECT_EQ(parseIsoDateTime(formatIsoDateTime(v, 'T', true)), v);
    }
    // A time with no milliseconds is written without a fraction, one with 4 ms ends in ".004".
    EXPECT_EQ(formatIsoDateTime(wallDateTime(QDate(1899, 12, 30))), QStringLiteral("1899-12-30 00:00:00"));
    EXPECT_EQ(formatIsoDateTime(wallDateTime(QDate(2024, 2, 29), QTime(1, 2, 3, 4)), 'T'), QStringLiteral("2024-02-29T01:02:03.004"));
    EXPECT_EQ(parseIsoDate("0800-02-29", 10), QDate(800, 2, 29));
    EXPECT_EQ(parseIsoTime(u"07:08"), QTime(7, 8));
    EXPECT_FALSE(parseIsoTime(u"07:08:60").isValid());
}

TEST(WallTime, aLocalReadingKeepsItsWallClockWhenTheZoneIsDropped)
{
    // Date and time are compared as fields, not as an instant, so the result does not depend on
    // the zone of the machine running the test.
    const QDateTime local(QDate(2024, 7, 1), QTime(9, 15), Qt::LocalTime);
    const QDateTime wall = toWall(local);
    EXPECT_EQ(wall.timeSpec(), Qt::UTC);
    EXPECT_EQ(wall.date(), QDate(2024, 7, 1));
    EXPECT_EQ(wall.time(), QTime(9, 15));
    // Converting twice must change nothing.
    EXPECT_EQ(toWall(wall), wall);
}
