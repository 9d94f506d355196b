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
#include <atomic>
#include <thread>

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

TEST_F(ManutencaoDoBancoTest, theLogStartsAgainOnlyWhenTheReadersAllowAndWritersHeldMeanwhileAreNotRefused)
{
    auto escritor = db->acquire();
    escreveAlemDoLimite(*escritor, 0);
    // a report reading while the log is cut: its older pages stay, and the writers are let go
    auto leitor = db->acquire();
    leitor->begin(db::TxMode::Read);
    EXPECT_EQ(leitor->scalar(QStringLiteral("select count(*) from Lido")).toInt(), kRows);
    escreveAlemDoLimite(*escritor, 10000);
    const qint64 antes = tamanhoDoLog();
    std::atomic<bool> escrito{false};
    QString falha;
    std::thread outro([&] {
        // a write transaction begun while the checkpoint holds the writers: it waits, then writes
        try {
            auto c = db->acquire();
            db::Transaction tx(*c);
            c->exec(QStringLiteral("insert into Lido values (:I, 'DURANTE')"), {P(QStringLiteral("I"), kRows + 1)});
            tx.commit();
            escrito = true;
        } catch (const data::RemoteError &e) {
            falha = e.message();
        }
    });
    const db::Connection::LogCheckpoint preso = conn->checkpointLog(1, 1, 300);
    outro.join();
    EXPECT_TRUE(escrito.load()) << falha.toStdString();
    EXPECT_FALSE(preso.restarted);
    EXPECT_GE(preso.bytesBefore, 64ll * 1024 * 1024);
    EXPECT_GE(tamanhoDoLog(), antes);
    EXPECT_EQ(leitor->scalar(QStringLiteral("select count(*) from Lido")).toInt(), kRows);   // its own moment still
    leitor->commit();

    // the reader gone, the log starts again and is cut to nothing
    const db::Connection::LogCheckpoint livre = conn->checkpointLog(1, 1, 300);
    EXPECT_TRUE(livre.restarted);
    EXPECT_EQ(tamanhoDoLog(), 0);
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from Lido")).toInt(), kRows + 1);
    // under the length asked for, the log is only moved back
    escritor->exec(QStringLiteral("insert into Lido values (:I, 'DEPOIS')"), {P(QStringLiteral("I"), kRows + 2)});
    EXPECT_FALSE(conn->checkpointLog(64ll * 1024 * 1024, 64ll * 1024 * 1024, 300).restarted);
    EXPECT_GT(tamanhoDoLog(), 0);
}

} // namespace
} // namespace cv::appserver
