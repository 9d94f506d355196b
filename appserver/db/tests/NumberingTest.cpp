/*
 * Checks the counters behind nextNumber, nextFreeNumber, setLastNumber and advanceCounter against
 * a real database. Numbers are drawn inside a Transaction, and whether it commits decides if the
 * counter keeps its move. The first suite looks at plain counters, under concurrent sessions and
 * after a rollback; the second adds a table with numbers stored behind the counter's back.
 */
#include "DbFixture.h"

#include "appserver/db/Numbering.h"

#include <QList>
#include <algorithm>
#include <thread>

using namespace cv::db;
using namespace cv::db::test;

class DbNumbering : public DbTest {};

// 20 sessions draw 500 numbers each from one counter. Sorted together they must read exactly 1 to
// 10000, so the first index that differs from its number shows a duplicate or a gap.
TEST_F(DbNumbering, ConcurrentSessionsGetEveryNumberOnce)
{
    constexpr int threads = 20, perThread = 500;
    // Both vectors get their full size before a thread starts and each thread writes only to its
    // own slot t, so no lock is needed.
    std::vector<std::vector<qint64>> got(threads);
    std::vector<QString> failures(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            // An exception that leaves a thread function ends the whole process, so the error is
            // kept as text and reported after the join.
            try {
                auto c = db->acquire();
                for (int i = 0; i < perThread; ++i) {
                    // Each number has its own transaction, so the sessions interleave between
                    // draws instead of one holding the counter for all 500.
                    Transaction tx(*c);
                    got[t].push_back(nextNumber(*c, QStringLiteral("Conhecimento")));
                    tx.commit();
                }
            } catch (const DbError &e) {
                failures[t] = e.code() + u':' + e.message();
            }
        });
    for (auto &th : pool)
        th.join();
    std::vector<qint64> all;
    for (int t = 0; t < threads; ++t) {
        EXPECT_TRUE(failures[t].isEmpty()) << qPrintable(failures[t]);
        // each session's numbers rise
        EXPECT_TRUE(std::is_sorted(got[t].begin(), got[t].end()));
        all.insert(all.end(), got[t].begin(), got[t].end());
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), size_t(threads * perThread));
    for (size_t i = 0; i < all.size(); ++i)
        ASSERT_EQ(all[i], qint64(i + 1)) << "duplicate or gap";
}

TEST_F(DbNumbering, RollbackGivesTheNumberBackAndCountersAreApart)
{
    {
        // Never committed: the end of the block rolls back all three draws.
        Transaction tx(*conn);
        EXPECT_EQ(nextNumber(*conn, QStringLiteral("Fatura")), 1);
        EXPECT_EQ(nextNumber(*conn, QStringLiteral("Fatura")), 2);
        EXPECT_EQ(nextNumber(*conn, QStringLiteral("Coleta")), 1);
    }
    Transaction tx(*conn);
    // 1 again, not 3, because the two draws above were undone.
    EXPECT_EQ(nextNumber(*conn, QStringLiteral("fatura")), 1);   // names compare like all text
    // The value set is the last number used, so 41 makes the next one 42.
    setLastNumber(*conn, QStringLiteral("Coleta"), 41);
    EXPECT_EQ(nextNumber(*conn, QStringLiteral("Coleta")), 42);
    tx.commit();
    // tx is still in scope but already committed, so this draw has no transaction and must throw.
    try {
        nextNumber(*conn, QStringLiteral("Fatura"));
        FAIL() << "numbered outside a transaction";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("sql"));
    }
}

// Numbers stored outside the counter (a seed, an import, a typed number): the counter hands out
// the holes between them, per group, and moves past the taken ones in the caller's transaction.
class DbNumberingPastStoredRows : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())   // the base's skip returns from its SetUp only
            return;
        // The key takes in the branch, so two branches may hold the same number.
        conn->execScript(QStringLiteral("CREATE TABLE NumeradoTeste (Filial VARCHAR(2) NOT NULL, Numero VARCHAR(12) NOT NULL, "
                                        "PRIMARY KEY (Filial, Numero))"));
    }
    void store(const QString &filial, std::initializer_list<const char *> numeros)
    {
        for (const char *n : numeros)
            conn->exec(QStringLiteral("INSERT INTO NumeradoTeste (Filial, Numero) VALUES (:F, :N)"),
                       {P(QStringLiteral("F"), filial), P(QStringLiteral("N"), QString::fromLatin1(n))});
    }
    // Counter and stored rows must name the same group: branch 01 counts in "Teste.01" and looks
    // only at rows with Filial 01. The 12 is the column's width, where 4 is stored as
    // 000000000004.
    qint64 next(const QString &filial)
    {
        return nextFreeNumber(*conn, QStringLiteral("Teste.") + filial,
                              {QStringLiteral("NumeradoTeste"), QStringLiteral("Numero"), 12, {P(QStringLiteral("Filial"), filial)}});
    }
    // Reads 0 when the counter has no row yet, since a null converts to 0.
    qint64 counter(const QString &filial)
    {
        return conn->scalar(QStringLiteral("SELECT Ultimo FROM Numeracao WHERE Nome = :N"), {P(QStringLiteral("N"), QStringLiteral("Teste.") + filial)})
            .toLongLong();
    }
};

TEST_F(DbNumberingPastStoredRows, SkipsTakenNumbersOfItsOwnGroupOnly)
{
    store(QStringLiteral("01"), {"000000000001", "000000000002", "000000000003", "000000000005", "000000009001"});
    store(QStringLiteral("02"), {"000000000004"});
    Transaction tx(*conn);
    EXPECT_EQ(next(QStringLiteral("01")), 4);   // branch 02's 4 is not branch 01's
    store(QStringLiteral("01"), {"000000000004"});
    // 4 has just been stored and 5 was there from the start, so 6 is the next hole. The distant
    // 9001 does not pull the counter up.
    EXPECT_EQ(next(QStringLiteral("01")), 6);
    EXPECT_EQ(next(QStringLiteral("01")), 7);
    EXPECT_EQ(counter(QStringLiteral("01")), 7);
    EXPECT_EQ(next(QStringLiteral("02")), 1);
    EXPECT_EQ(next(QStringLiteral("02")), 2);
    tx.commit();
}

TEST_F(DbNumberingPastStoredRows, LongRunOfTakenNumbersAndRollback)
{
    // more taken numbers in a row than one read brings back
    Transaction fill(*conn);
    for (int i = 1; i <= 600; ++i)
        conn->exec(QStringLiteral("INSERT INTO NumeradoTeste (Filial, Numero) VALUES ('01', :N)"),
                   {P(QStringLiteral("N"), QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')))});
    fill.commit();
    {
        Transaction tx(*conn);
        EXPECT_EQ(next(QStringLiteral("01")), 601);
    }   // rolled back: the counter is where it was
    EXPECT_EQ(counter(QStringLiteral("01")), 0);
    Transaction tx(*conn);
    // The rows were committed apart from the counter, so the search runs again over the same 600
    // and ends at the same number.
    EXPECT_EQ(next(QStringLiteral("01")), 601);
    EXPECT_EQ(next(QStringLiteral("01")), 602);
    tx.commit();
    EXPECT_EQ(counter(QStringLiteral("01")), 602);
}

TEST_F(DbNumberingPastStoredRows, AdvanceNeverMovesTheCounterBack)
{
    Transaction tx(*conn);
    advanceCounter(*conn, QStringLiteral("Teste.01"), 9006);
    EXPECT_EQ(counter(QStringLiteral("01")), 9006);
    // 12 is below the 9006 already reached, so the call changes nothing and the next number is
    // 9007.
    advanceCounter(*conn, QStringLiteral("Teste.01"), 12);
    EXPECT_EQ(counter(QStringLiteral("01")), 9006);
    EXPECT_EQ(next(QStringLiteral("01")), 9007);
    tx.commit();
}
