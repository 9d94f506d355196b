// The server's periodic jobs: one run of a job at a time, also between two servers on one
// database, and a stop that waits for the run in progress.

#include "appserver/PeriodicJob.h"
#include "appserver/db/tests/DbFixture.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>

Q_LOGGING_CATEGORY(lcTrabalhoDeTeste, "cv.teste.trabalho")

namespace cv::appserver {
namespace {

class PeriodicJobTest : public db::test::DbTest {
protected:
    // A run that stays inside for `ms`, counting how many runs are inside at once.
    PeriodicJob::Run contando(int ms)
    {
        return [this, ms](db::Connection &c) {
            const int dentro = ++m_dentro;
            int maior = m_maior.load();
            while (dentro > maior && !m_maior.compare_exchange_weak(maior, dentro)) {}
            c.scalar(QStringLiteral("SELECT 1"));   // the job's own connection answers
            QThread::msleep(ms);
            --m_dentro;
            ++m_execucoes;
            return QString();
        };
    }
    void esperaExecucoes(int n)
    {
        QElapsedTimer t;
        t.start();
        while (m_execucoes.load() < n && t.elapsed() < 20000)
            QThread::msleep(5);
    }
    template <typename F>
    static void esperaAte(F pronto)
    {
        QElapsedTimer t;
        t.start();
        while (!pronto() && t.elapsed() < 20000)
            QThread::msleep(5);
    }
    std::atomic<int> m_dentro{0}, m_maior{0}, m_execucoes{0};
};

TEST_F(PeriodicJobTest, twoServersOnOneDatabaseNeverRunOneJobAtOnce)
{
    // the second "server" has its own pool over the same database, as another process would
    auto outroBanco = db::Database::open(url);
    PeriodicJob a(*db, QStringLiteral("cv.teste.trabalho"), 1, lcTrabalhoDeTeste, contando(30));
    PeriodicJob b(*outroBanco, QStringLiteral("cv.teste.trabalho"), 1, lcTrabalhoDeTeste, contando(30));
    a.start();
    b.start();
    esperaExecucoes(12);
    a.stop();
    b.stop();
    EXPECT_GE(m_execucoes.load(), 12);
    EXPECT_EQ(m_maior.load(), 1);
}

TEST_F(PeriodicJobTest, aJobHeldElsewhereIsPassedOverAndAnotherJobIsNot)
{
    auto outroBanco = db::Database::open(url);
    PeriodicJob longo(*db, QStringLiteral("cv.teste.trabalho"), 60000, lcTrabalhoDeTeste, contando(400));
    longo.start();
    esperaAte([&] { return m_dentro.load() == 1; });
    PeriodicJob mesmo(*outroBanco, QStringLiteral("cv.teste.trabalho"), 60000, lcTrabalhoDeTeste, contando(0));
    EXPECT_FALSE(mesmo.runNow());
    PeriodicJob outro(*outroBanco, QStringLiteral("cv.teste.outro"), 60000, lcTrabalhoDeTeste, contando(0));
    EXPECT_TRUE(outro.runNow());
    longo.stop();
    // released at the end of the run: the other server takes its turn
    EXPECT_TRUE(mesmo.runNow());
}

TEST_F(PeriodicJobTest, stopWaitsForTheRunInProgressAndAFailedRunDoesNotStopTheJob)
{
    std::atomic<bool> terminou{false};
    std::atomic<int> vezes{0};
    PeriodicJob j(*db, QStringLiteral("cv.teste.trabalho"), 1, lcTrabalhoDeTeste, [&](db::Connection &) -> QString {
        if (++vezes == 1)
            throw db::DbError(QStringLiteral("sql"), QStringLiteral("falha de teste"));
        QThread::msleep(300);
        terminou = true;
        return QStringLiteral("feito");
    });
    j.start();
    esperaAte([&] { return vezes.load() >= 2; });
    j.stop();
    EXPECT_TRUE(terminou.load());
    const int depois = vezes.load();
    QThread::msleep(50);
    EXPECT_EQ(vezes.load(), depois);   // nothing runs after the stop
}

} // namespace
} // namespace cv::appserver
