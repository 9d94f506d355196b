// Statements each connection keeps prepared by text: a schema change between two runs of one
// text, more texts than are kept, and a run that fails half way.
#include "DbFixture.h"

#include "appserver/db/Schema.h"

#include <algorithm>
#include <optional>

using namespace cv::db;
using namespace cv::db::test;

namespace {

QStringList names(const cv::data::DataPacket &p)
{
    QStringList out;
    for (const auto &f : p.fields)
        out << f.name.toUpper();
    return out;
}

cv::data::Params keys(int from, int count, const char *prefix = "K")
{
    cv::data::Params ps;
    for (int i = from; i < from + count; ++i)
        ps << P(QString::fromLatin1(prefix) + QString::number(i), i);
    return ps;
}

// "A = :K0 or A = :K1 ...": the server's block statements of many keys
QString anyOf(int from, int count, const char *prefix = "K")
{
    QStringList terms;
    for (int i = from; i < from + count; ++i)
        terms << QStringLiteral("A = :%1%2").arg(QString::fromLatin1(prefix)).arg(i);
    return terms.join(QStringLiteral(" or "));
}

} // namespace

class StatementCache : public DbTest {};

// The table is dropped and made again with other columns between two runs of the same texts,
// by the same connection, by another of the pool (in a transaction and out of one), and by a
// second opening of the database that shares nothing with this one: the second run reads the
// new table, never the kept plan of the old one.
TEST_F(StatementCache, ATableMadeAgainWithOtherColumnsIsReadAsItIsNow)
{
    enum class Who { Same, Pool, PoolInTransaction, OtherOpening };
    const struct { const char *what; Who who; } cases[] = {
        {"same connection", Who::Same},
        {"another connection of the pool", Who::Pool},
        {"another connection, read in a transaction", Who::PoolInTransaction},
        {"another opening of the database", Who::OtherOpening},
    };
    const QString select = QStringLiteral("select * from TesteCache where ") + anyOf(0, 40);
    const QString insert = QStringLiteral("insert into TesteCache (A) values (:K0)");
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ++round;
        conn->execScript(QStringLiteral("DROP TABLE IF EXISTS TesteCache"));
        conn->execScript(QStringLiteral("CREATE TABLE TesteCache (A INTEGER NOT NULL PRIMARY KEY, B VARCHAR(10))"));
        conn->exec(insert, {P(QStringLiteral("K0"), 1)});
        auto before = conn->query(select, keys(0, 40));
        ASSERT_EQ(names(before), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
        ASSERT_EQ(before.rows.size(), 1);

        const QString remake = QStringLiteral("DROP TABLE TesteCache; CREATE TABLE TesteCache (X VARCHAR(5), A INTEGER NOT NULL "
                                              "PRIMARY KEY, Y INTEGER); INSERT INTO TesteCache (X, A, Y) VALUES ('x', 2, %1)").arg(round);
        std::shared_ptr<Database> second;
        if (c.who == Who::Same) {
            conn->execScript(remake);
        } else if (c.who == Who::OtherOpening) {
            second = Database::open(url);
            second->acquire()->execScript(remake);
        } else {
            db->acquire()->execScript(remake);
        }
        std::optional<Transaction> tx;
        if (c.who == Who::PoolInTransaction)
            tx.emplace(*conn, TxMode::Read);
        conn->exec(insert, {P(QStringLiteral("K0"), 3)});   // the old plan put A where X now is
        const auto after = conn->query(select, keys(0, 40));
        ASSERT_EQ(names(after), QStringList({QStringLiteral("X"), QStringLiteral("A"), QStringLiteral("Y")}));
        ASSERT_EQ(after.rows.size(), 2);
        QList<int> found;
        for (const auto &r : after.rows) {
            found << r.value(1).toInt();
            if (r.value(1).toInt() == 2) {
                EXPECT_EQ(r.value(0).toString(), QStringLiteral("x"));
                EXPECT_EQ(r.value(2).toInt(), round);
            } else {
                EXPECT_TRUE(r.value(0).isNull());
                EXPECT_TRUE(r.value(2).isNull());
            }
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, QList<int>({2, 3}));
        // a cursor of the same text has the new fields before its first row is read
        auto cursor = conn->openCursor(select, keys(0, 40));
        EXPECT_EQ(cursor->fields().size(), 3);
        EXPECT_EQ(cursor->fetch(-1).size(), 2);
        cursor.reset();
        if (tx)
            tx->commit();
    }
}

// More distinct texts than a connection keeps, each with a list of keys, over and over: every
// run gives its own answer, the texts pushed out are prepared again, the ones kept still right.
TEST_F(StatementCache, MoreTextsThanAreKeptAllRunRight)
{
    conn->execScript(QStringLiteral("CREATE TABLE TesteCache (A INTEGER NOT NULL PRIMARY KEY, B INTEGER)"));
    {
        Transaction tx(*conn);
        for (int i = 0; i < 500; ++i)
            conn->exec(QStringLiteral("insert into TesteCache (A, B) values (:A, :B)"), {P(QStringLiteral("A"), i), P(QStringLiteral("B"), i * 10)});
        tx.commit();
    }
    constexpr int Texts = 300;   // past both engines' bounds
    for (int round = 0; round < 3; ++round) {
        for (int t = 0; t < Texts; ++t) {
            // a hot text between the others stays right too
            const int from = (t * 7 + round) % 450, count = 1 + t % 50;
            const QString text = QStringLiteral("select sum(B), count(*) from TesteCache where ") + anyOf(from, count, "T")
                               + QStringLiteral(" or A = %1").arg(1000 + t);
            const auto p = conn->query(text, keys(from, count, "T"));
            ASSERT_EQ(p.rows.size(), 1);
            qint64 want = 0;
            for (int i = from; i < from + count; ++i)
                want += i * 10;
            ASSERT_EQ(p.rows[0].value(0).toLongLong(), want) << "text " << t << " round " << round;
            ASSERT_EQ(p.rows[0].value(1).toInt(), count) << "text " << t << " round " << round;
            ASSERT_EQ(conn->scalar(QStringLiteral("select B from TesteCache where A = :A"), {P(QStringLiteral("A"), t)}).toInt(), t * 10);
        }
    }
}

// A kept statement that fails half way (a key taken in the middle of a list of rows, a cursor
// dropped after its first row, a value missing) is reset: the same text runs again from its
// start with the new values, and writes nothing of the failed run.
TEST_F(StatementCache, AStatementThatFailedHalfWayRunsAgainFromItsStart)
{
    conn->execScript(QStringLiteral("CREATE TABLE TesteCache (A INTEGER NOT NULL PRIMARY KEY, B INTEGER)"));
    const QString insert = QStringLiteral("insert into TesteCache (A, B) values (:K0, 0), (:K1, 1), (:K2, 2)");
    const auto three = [](int a, int b, int c) {
        return cv::data::Params{P(QStringLiteral("K0"), a), P(QStringLiteral("K1"), b), P(QStringLiteral("K2"), c)};
    };
    conn->exec(insert, three(1, 2, 3));
    const struct { const char *what; cv::data::Params params; const char *code; } failures[] = {
        {"the second row's key is taken", three(10, 2, 11), "key-violation"},
        {"the last row's key is taken", three(12, 13, 3), "key-violation"},
        {"a key twice in the list", three(14, 14, 15), "key-violation"},
        {"a value missing", {P(QStringLiteral("K0"), 16), P(QStringLiteral("K1"), 17)}, "sql"},
    };
    int next = 100;
    for (const auto &f : failures) {
        SCOPED_TRACE(f.what);
        try {
            conn->exec(insert, f.params);
            FAIL() << "the failing run succeeded";
        } catch (const DbError &e) {
            EXPECT_EQ(e.code(), QString::fromLatin1(f.code)) << qPrintable(e.message());
        }
        EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from TesteCache")).toInt(), 3 + (next - 100));
        EXPECT_EQ(conn->exec(insert, three(next, next + 1, next + 2)), 3);
        next += 3;
    }
    const auto rows = conn->query(QStringLiteral("select A, B from TesteCache where A >= 100 order by A")).rows;
    ASSERT_EQ(rows.size(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(rows[i].value(0).toInt(), 100 + i);
        EXPECT_EQ(rows[i].value(1).toInt(), i % 3);
    }

    // a cursor left after its first row: the next run of its text starts again at the first
    const QString ordered = QStringLiteral("select A from TesteCache where A >= :De order by A");
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        auto cursor = conn->openCursor(ordered, {P(QStringLiteral("De"), 100 + run)});
        const auto first = cursor->fetch(1);
        ASSERT_EQ(first.size(), 1);
        EXPECT_EQ(first[0].value(0).toInt(), 100 + run);
    }
    EXPECT_EQ(conn->query(ordered, {P(QStringLiteral("De"), 105)}).rows.size(), 7);

    // in a transaction the failed run leaves the transaction's earlier work, and the text runs again
    if (backend() == Backend::SQLite) {   // (PostgreSQL loses the whole transaction to a failed statement)
        Transaction tx(*conn);
        conn->exec(insert, three(200, 201, 202));
        EXPECT_THROW(conn->exec(insert, three(203, 200, 204)), DbError);
        conn->exec(insert, three(205, 206, 207));
        tx.commit();
        EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from TesteCache where A >= 200")).toInt(), 6);
    }
}
