// The server's own stop in the middle of a burst of confirmations from several workstations: a
// workstation told its document was saved finds it, and every stored document was answered.

#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/tests/RawClient.h"
#include "tests/support/ServerFixture.h"

#include <QCborArray>
#include <QSet>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>
#include <gtest/gtest.h>

namespace {

using namespace cv;
using test::RawClient;

class GracefulStop : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ServerFixtureOptions o;
        o.tcp = true;
        f = std::make_unique<test::ServerFixture>(o);
        f->socket();   // the login the workstations' connections join
        // A confirmation that stores its row and then takes a while to answer, as a bill's does.
        f->server().methods().add(QStringLiteral("*"), QStringLiteral("ConfirmaDocumento"), appserver::MethodRight::anyUser(),
                                  [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
            ctx.db().exec(QStringLiteral("insert into Numeracao (Nome, Ultimo) values (:n, 1)"),
                          {{QStringLiteral("n"), a.text(0)}});
            QThread::msleep(quint32(a.value(1).toInt()));
            return true;
        });
    }

    // A workstation's connection, logged in through the fixture's ticket.
    std::unique_ptr<RawClient> workstation()
    {
        auto c = std::make_unique<RawClient>(f->server().serverPort());
        if (!c->hello())
            return nullptr;
        c->conectar(QStringLiteral("MASTER"), f->ticket(), f->ticketKey());
        return c;
    }
    QSet<QString> stored()
    {
        QSet<QString> s;
        for (const auto &row : f->connection()->query(QStringLiteral("select Nome from Numeracao where Nome like 'DOC %'")).rows)
            s.insert(row.value(0).toString().trimmed());
        return s;
    }

    std::unique_ptr<test::ServerFixture> f;
};

TEST_F(GracefulStop, EveryConfirmationStoredWasAnsweredAndEveryAnsweredOneIsStored)
{
    constexpr int workstations = 12;
    std::mutex m;
    QSet<QString> answered;
    std::atomic<int> okCount{0};
    std::atomic<bool> allConnected{false};
    std::atomic<int> connected{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < workstations; ++w)
        threads.emplace_back([&, w] {
            auto c = workstation();
            ++connected;
            if (!c)
                return;
            for (int i = 0;; ++i) {
                const QString name = QStringLiteral("DOC %1-%2").arg(w).arg(i);
                const QCborMap r = c->request(RawClient::call(QStringLiteral("ConfirmaDocumento"), {name, 20 + 7 * w}), 30000);
                if (!r.value(QLatin1String("ok")).toBool())
                    return;   // the server has gone: nothing more is sent
                std::lock_guard l(m);
                answered.insert(name);
                ++okCount;
            }
        });
    while (connected.load() < workstations || okCount.load() < 3 * workstations)
        QThread::msleep(5);
    f->server().shutdown(5000);
    for (auto &t : threads)
        t.join();
    const QSet<QString> inDatabase = stored();
    EXPECT_GE(answered.size(), 3 * workstations);
    EXPECT_EQ(inDatabase - answered, QSet<QString>{}) << "stored, but the workstation was not told";
    EXPECT_EQ(answered - inDatabase, QSet<QString>{}) << "told saved, but not stored";
}

// A call still running when the wait is over is rolled back: its workstation sees a failure and
// nothing of it stays.
TEST_F(GracefulStop, ACallPastTheWaitIsRolledBack)
{
    std::atomic<bool> sent{false};
    QCborMap reply;
    std::thread slow([&] {
        auto c = workstation();
        ASSERT_TRUE(c);
        sent = true;
        reply = c->request(RawClient::call(QStringLiteral("ConfirmaDocumento"), {QStringLiteral("DOC LENTO"), 2500}), 30000);
    });
    while (!sent.load())
        QThread::msleep(5);
    QThread::msleep(300);   // it is running
    f->server().shutdown(500);
    slow.join();
    EXPECT_FALSE(reply.value(QLatin1String("ok")).toBool());
    EXPECT_FALSE(stored().contains(QStringLiteral("DOC LENTO")));
}

} // namespace
