#include "DbFixture.h"

#include "appserver/db/Numbering.h"

#include <QList>
#include <algorithm>
#include <thread>

using namespace cv::db;
using namespace cv::db::test;

class DbNumbering : public DbTest {};

TEST_F(DbNumbering, ConcurrentSessionsGetEveryNumberOnce)
{
    constexpr int threads = 20, perThread = 500;
    std::vector<std::vector<qint64>> got(threads);
    std::vector<QString> failures(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            try {
                auto c = db->acquire();
                for (int i = 0; i < perThread; ++i) {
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
        Transaction tx(*conn);
        EXPECT_EQ(nextNumber(*conn, QStringLiteral("Fatura")), 1);
        EXPECT_EQ(nextNumber(*conn, QStringLiteral("Fatura")), 2);
        EXPECT_EQ(nextNumber(*conn, QStringLiteral("Coleta")), 1);
    }
    Transaction tx(*conn);
    EXPECT_EQ(nextNumber(*conn, QStringLiteral("fatura")), 1);   // names compare like all text
    setLastNumber(*conn, QStringLiteral("Coleta"), 41);
    EXPECT_EQ(nextNumber(*conn, QStringLiteral("Coleta")), 42);
    tx.commit();
    try {
        nextNumber(*conn, QStringLiteral("Fatura"));
        FAIL() << "numbered outside a transaction";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("sql"));
    }
}
