// Date-times are wall-clock readings: what goes in comes back, on both engines and under any
// TZ of the server, down to the text a client dataset shows.

#include "DbFixture.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/WallTime.h"

#include <ctime>

namespace cv::db::test {

using cv::data::wallDateTime;

namespace {

class Zone {
public:
    explicit Zone(const char *tz) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~Zone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

struct Case {
    QDate date;
    QTime time;
    const char *stored;   // the column's text in the database
    const char *shown;    // as the dataset shows it
};

// São Paulo moved its clocks at midnight (2015-10-18 had no 00:00; 2016-02-20 had 23:30 twice).
const Case kCases[] = {
    {QDate(2024, 2, 29), QTime(0, 0), "2024-02-29 00:00:00", "29/02/2024 00:00:00"},
    {QDate(2024, 2, 29), QTime(23, 59, 59), "2024-02-29 23:59:59", "29/02/2024 23:59:59"},
    {QDate(2023, 12, 31), QTime(23, 59, 59, 999), "2023-12-31 23:59:59.999", "31/12/2023 23:59:59"},
    {QDate(1899, 12, 30), QTime(0, 0), "1899-12-30 00:00:00", "30/12/1899 00:00:00"},
    {QDate(1850, 7, 1), QTime(12, 30, 15), "1850-07-01 12:30:15", "01/07/1850 12:30:15"},
    {QDate(2015, 10, 18), QTime(0, 0), "2015-10-18 00:00:00", "18/10/2015 00:00:00"},
    {QDate(2016, 2, 20), QTime(23, 30), "2016-02-20 23:30:00", "20/02/2016 23:30:00"},
};

} // namespace

class DbDateTime : public DbTest {};

TEST_F(DbDateTime, WallValuesRoundTripExactlyUnderEveryZone)
{
    createTestTables();
    for (const char *tz : {"America/Sao_Paulo", "Asia/Tokyo"}) {
        SCOPED_TRACE(tz);
        Zone zone(tz);
        conn->exec(QStringLiteral("delete from TesteTipos"));
        for (const Case &c : kCases)
            conn->exec(QStringLiteral("insert into TesteTipos (Nome, Emissao, Registro) values (:n, :d, :r)"),
                       {P(QStringLiteral("n"), QString::fromLatin1(c.stored)), P(QStringLiteral("d"), c.date),
                        P(QStringLiteral("r"), wallDateTime(c.date, c.time))});

        auto p = conn->query(QStringLiteral("select Emissao, Registro, CAST(Registro AS VARCHAR(30)) as Texto "
                                            "from TesteTipos order by Codigo"));
        ASSERT_EQ(p.rows.size(), qsizetype(std::size(kCases)));
        for (qsizetype i = 0; i < p.rows.size(); ++i) {
            const Case &c = kCases[i];
            SCOPED_TRACE(c.stored);
            EXPECT_EQ(p.rows[i][0].toDate(), c.date);
            const QDateTime back = p.rows[i][1].toDateTime();
            EXPECT_EQ(back.date(), c.date);
            EXPECT_EQ(back.time(), c.time);
            EXPECT_EQ(p.rows[i][2].toString(), QString::fromLatin1(c.stored));
        }
        // the wall reading also finds the row it stored
        EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from TesteTipos where Registro = :r"),
                               {P(QStringLiteral("r"), wallDateTime(QDate(2015, 10, 18)))}).toInt(), 1);

        cv::data::ClientDataSet ds;
        ds.setData(std::move(p));
        cv::data::Field *registro = ds.fieldByName(QStringLiteral("Registro"));
        registro->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
        for (const Case &c : kCases) {
            SCOPED_TRACE(c.stored);
            EXPECT_EQ(registro->displayText(), QString::fromLatin1(c.shown));
            // days since 30/12/1899 with the time as a fraction: whole days, whatever the zone's history
            const double days = QDate(1899, 12, 30).daysTo(c.date) + c.time.msecsSinceStartOfDay() / 86400000.0;
            EXPECT_DOUBLE_EQ(registro->asFloat(), days);
            ds.next();
        }
    }
}

} // namespace cv::db::test
