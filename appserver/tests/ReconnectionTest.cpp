// The server across a restart of its PostgreSQL: while the database is down callers are told so at
// once, and once it is back the sessions' next calls, new logins and the pool's idle connections
// all work without restarting the server. The cluster is one of this test's own (the test
// command's cluster serves the other tests and is never stopped).

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "appserver/tests/RawClient.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Cifras.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

namespace {

using namespace cv;

// A PostgreSQL cluster of the test's own, through the project's script.
class OwnCluster {
public:
    OwnCluster() : m_dir(m_parent.filePath(QStringLiteral("pg")))
    {
        // as root the script runs the cluster as another user, who must reach the folder
        QFile::setPermissions(m_parent.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        m_url = script(QStringLiteral("start")).trimmed();
    }
    ~OwnCluster() { script(QStringLiteral("stop")); }
    const QString &url() const { return m_url; }
    void pause() { script(QStringLiteral("pause")); }
    void resume() { script(QStringLiteral("resume")); }

private:
    QString script(const QString &cmd)
    {
        QProcess p;
        p.start(QStringLiteral("bash"), {test::sourceDir() + QStringLiteral("/scripts/pg-cluster.sh"), cmd, m_dir});
        p.waitForFinished(120000);
        EXPECT_EQ(p.exitCode(), 0) << cmd.toStdString() << ": " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QTemporaryDir m_parent;
    QString m_dir;
    QString m_url;
};

class Reconnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_POSTGRES();   // the pg label's machine has the cluster binaries
        cluster = std::make_unique<OwnCluster>();
        ASSERT_FALSE(cluster->url().isEmpty());
        auto database = db::Database::open(cluster->url());
        {
            auto c = database->connect();
            db::applySchema(*c);
            db::seedDemo(*c);
        }
        service = std::make_shared<appserver::DbService>(database);
        appserver::ServerConfig config;
        config.database = service;
        server = std::make_unique<appserver::Server>(config);
        appserver::registerServerModules(*server, service.get());
        ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    }
    void TearDown() override
    {
        brokers.clear();
        sockets.clear();
        if (server)
            server->stop();
        server.reset();
        service.reset();
        cluster.reset();
    }

    // A workstation's socket, logged in for real with the demo's MARIA.
    remote::ConnectionBroker &login()
    {
        auto s = std::make_unique<remote::SocketConnection>();
        s->setServerName(QLatin1String(remote::identity::Acesso.progId));
        s->setServerGuid(QLatin1String(remote::identity::Acesso.guid));
        s->setHost(QStringLiteral("127.0.0.1"));
        s->setPort(server->serverPort());
        s->open();
        QString host = QStringLiteral("localhost"), ticket, banco;
        int porta = 211;
        s->appServer().call(QStringLiteral("Conectar"),
                            {remote::Arg::ref(host), remote::Arg::ref(porta), QStringLiteral("MARIA"), remote::Arg::ref(ticket),
                             remote::Arg::ref(banco)});
        EXPECT_TRUE(s->appServer()
                        .call(QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(QStringLiteral("MARIA"), QStringLiteral("MARIA")), QString()})
                        .toBool());
        auto b = std::make_unique<remote::ConnectionBroker>();
        b->setConnection(s.get());
        sockets.push_back(std::move(s));
        brokers.push_back(std::move(b));
        return *brokers.back();
    }

    // What a session's call through the database answers: the branches the generic provider
    // reads (the client role's connection) and the engine a method reads (the owner's).
    static QString branches(remote::ConnectionBroker &b)
    {
        data::OpenRequest r;
        r.provider = QStringLiteral("DataSetProvider_Geral");
        r.commandText = QStringLiteral("Select Filial from FILIAL where Filial = '01'");
        const qsizetype rows = b.open(r).packet.rows.size();
        return QString::number(rows) + u' ' + b.appServer().call(QStringLiteral("BancoDeDadosDoServidor")).toString().left(10);
    }
    static QString failureOf(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const data::RemoteError &e) {
            return e.message();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("(no failure)");
    }

    std::unique_ptr<OwnCluster> cluster;
    std::shared_ptr<appserver::DbService> service;
    std::unique_ptr<appserver::Server> server;
    std::vector<std::unique_ptr<remote::SocketConnection>> sockets;
    std::vector<std::unique_ptr<remote::ConnectionBroker>> brokers;
};

TEST_F(Reconnection, SessionsNewLoginsAndThePoolWorkAgainOnceTheDatabaseIsBack)
{
    const QString served = QStringLiteral("1 PostgreSQL");
    auto &calledWhileDown = login();
    auto &quietWhileDown = login();
    EXPECT_EQ(branches(calledWhileDown), served);
    EXPECT_EQ(branches(quietWhileDown), served);
    {
        // idle connections in the pool, as other sessions leave them
        std::vector<db::ConnectionHandle> held;
        for (int i = 0; i < 4; ++i) {
            held.push_back(service->database().acquire());
            held.back()->query(QStringLiteral("SELECT 1"), {}, db::Access::Client);
        }
    }

    cluster->pause();
    const QString down = QString::fromUtf8("banco de dados indisponível");
    static std::atomic<int> logged{0};
    logged = 0;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (m.contains(QLatin1String("database:")))
            ++logged;
    });
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(failureOf([&] { branches(calledWhileDown); }), down) << "call " << i << " while down";
    qInstallMessageHandler(previous);
    EXPECT_LE(logged.load(), 1) << "one line for the minute, not one per failed call";
    {
        test::RawClient anonymous(server->serverPort());
        ASSERT_TRUE(anonymous.hello());
        const QCborMap r = anonymous.request(test::RawClient::call(
            QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(QStringLiteral("MARIA"), QStringLiteral("MARIA")), QString()}));
        EXPECT_FALSE(r.value(QLatin1String("ok")).toBool());
        EXPECT_EQ(r.value(QLatin1String("msg")).toString(), down);
    }

    cluster->resume();
    EXPECT_EQ(branches(calledWhileDown), served);
    EXPECT_EQ(branches(quietWhileDown), served) << "its connection died while it was quiet";
    EXPECT_EQ(branches(login()), served);
    // every idle connection the pool hands out now is a live one, its client-role side too
    std::vector<db::ConnectionHandle> held;
    for (int i = 0; i < 6; ++i) {
        held.push_back(service->database().acquire());
        EXPECT_EQ(held.back()->scalar(QStringLiteral("SELECT 1")).toInt(), 1) << i;
        EXPECT_EQ(held.back()->query(QStringLiteral("SELECT 1"), {}, db::Access::Client).rows.size(), 1) << i;
    }
}

} // namespace
