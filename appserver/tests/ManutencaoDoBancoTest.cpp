// The embedded database's write-ahead log under a reader that leaves a grid half read: a
// provider's cursor kept open from one request to the next while another connection writes. The
// upkeep starts the log again all the same, and the cursor still gives every row of its own
// moment, none of those written after. PostgreSQL keeps its own log: no upkeep runs there.

#include "appserver/ManutencaoDoBanco.h"
#include "appserver/PeriodicJob.h"
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace cv::appserver {
namespace {

using db::test::P;

constexpr int kRows = 3000;
constexpr qint64 kWalBound = 64ll * 1024 * 1024;

class ManutencaoDoBancoTest : public db::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (backend() != db::Backend::SQLite)
            GTEST_SKIP() << "PostgreSQL keeps its own write-ahead log";
        conn->execScript(QStringLiteral("CREATE TABLE Lido (Id INTEGER NOT NULL PRIMARY KEY, Nome VARCHAR(40));"
                                        "CREATE TABLE Escrito (Id INTEGER NOT NULL PRIMARY KEY, Carga BLOB);"));
        db::Transaction tx(*conn);
        for (int i = 1; i <= kRows; ++i)
            conn->exec(QStringLiteral("insert into Lido values (:I, :N)"),
                       {P(QStringLiteral("I"), i), P(QStringLiteral("N"), QStringLiteral("LINHA %1").arg(i))});
        tx.commit();
        registry = std::make_shared<db::ProviderRegistry>();
        registry->add(db::ProviderDef{QStringLiteral("DataSetProvider_Lido"), QStringLiteral("select Id, Nome from Lido order by Id"),
                                      false, true, {}, {}});
        walFile = db->displayUrl().mid(int(qstrlen("sqlite:"))) + QStringLiteral("-wal");
        for (auto &job : manutencaoDoBanco(*db))
            if (auto *p = dynamic_cast<PeriodicJob *>(job.get()); p && p->name() == QLatin1String("cv.db.log"))
                upkeep = std::static_pointer_cast<PeriodicJob>(job);
        ASSERT_TRUE(upkeep);
    }

    // More than the log's bound, as twenty workstations write it in three seconds: rows of 64 KB.
    void escreveAlemDoLimite(db::Connection &c, int de)
    {
        const QByteArray carga(64 * 1024, 'x');
        for (int i = de; i < de + 1200; ++i)
            c.exec(QStringLiteral("insert into Escrito values (:I, :C)"), {P(QStringLiteral("I"), i), P(QStringLiteral("C"), carga)});
    }

    qint64 tamanhoDoLog() const { return QFileInfo(walFile).size(); }

    // The rest of an open cursor, a packet at a time, as the grid asks for it.
    static void leOResto(db::ProviderSession &s, qint64 cursor, QList<data::Row> &rows)
    {
        for (bool more = true; more;) {
            const data::OpenResult r = s.fetchMore(QStringLiteral("DataSetProvider_Lido"), cursor, 400);
            rows += r.packet.rows;
            more = r.more;
            cursor = r.cursor;
        }
    }

    std::shared_ptr<db::ProviderRegistry> registry;
    std::shared_ptr<PeriodicJob> upkeep;
    QString walFile;
};

TEST_F(ManutencaoDoBancoTest, aCursorLeftOpenAcrossRequestsDoesNotKeepTheLogFromStartingAgain)
{
    // both paths a packet takes: rows written straight from the statement, and rows as values
    for (const bool wire : {true, false}) {
        SCOPED_TRACE(wire ? "wire packets" : "row packets");
        auto leitor = db->acquire();
        db::ProviderSession sessao(*leitor, registry);
        data::OpenRequest pedido;
        pedido.provider = QStringLiteral("DataSetProvider_Lido");
        pedido.packetRecords = 100;
        QList<data::Row> linhas;
        qint64 cursor = 0;
        if (wire) {
            const auto w = sessao.openForWire(pedido);
            ASSERT_TRUE(w.more);
            cursor = w.cursor;
        } else {
            const data::OpenResult r = sessao.open(pedido);
            ASSERT_TRUE(r.more);
            linhas = r.packet.rows;
            cursor = r.cursor;
        }

        // the request is over; another workstation writes meanwhile and the upkeep runs
        auto escritor = db->acquire();
        escreveAlemDoLimite(*escritor, wire ? 0 : 100000);
        ASSERT_TRUE(upkeep->runNow());
        EXPECT_LT(tamanhoDoLog(), kWalBound);

        // the rows the first packet did not carry are all there, as they stood when it was opened
        if (!wire) {
            ASSERT_EQ(linhas.size(), 100);
            EXPECT_EQ(linhas.first().value(0).toLongLong(), 1);
            EXPECT_EQ(linhas.last().value(0).toLongLong(), 100);
        }
        QList<data::Row> resto;
        leOResto(sessao, cursor, resto);
        ASSERT_EQ(resto.size(), kRows - 100);
        QSet<qint64> ids;
        for (const auto &r : resto)
            ids.insert(r.value(0).toLongLong());
        EXPECT_EQ(ids.size(), kRows - 100);
        EXPECT_EQ(*std::min_element(ids.cbegin(), ids.cend()), 101);
        EXPECT_EQ(*std::max_element(ids.cbegin(), ids.cend()), kRows);
        EXPECT_EQ(resto.last().value(1).toString(), QStringLiteral("LINHA %1").arg(kRows));
    }
}

} // namespace
} // namespace cv::appserver
