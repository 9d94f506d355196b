#pragma once
// The application server in process on a fresh SQLite database with the schema and the demo
// seed (a copy of the test run's model, tests/support/BancoModelo.h), and sessions logged in on
// it through the real wire (in process by default, TCP on request). Tests register the methods
// and providers they exercise on server() and providers(), set the server clock, and check the
// rows through connection().

#include "appserver/Session.h"
#include "platform/remote/ServerIdentities.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace cv::appserver { class Server; class DbService; }
namespace cv::db { class ConnectionHandle; class ProviderRegistry; }
namespace cv::remote { class SocketConnection; class ConnectionBroker; }

namespace cv::test {

struct ServerFixtureOptions {
    bool tcp = false;           // loopback TCP instead of the in-process transport
    bool compressed = false;    // sockets ask for the compression interceptor
    bool seedDemo = true;       // the demo company, branches, users and menu
    appserver::UserIdentity user{QStringLiteral("MASTER"), QStringLiteral("9"), QStringLiteral("01")};
    QString databaseUrl;        // an empty database to use; empty: a fresh SQLite file
    bool databasePrepared = false;   // databaseUrl already has the schema, and the demo seed when seedDemo
    // The demo's payables with their payments (finance/server/ContasPagasDaDemo.h): taken out
    // unless asked for, so a test that counts the payables and cash-book rows sees its own.
    bool contasPagasDaDemo = false;
    // The server's database pool: connections handed out at once (0: the back end's default)
    // and how long a request waits for one before it is told the server is busy.
    int maxDbConnections = 0;
    int dbAcquireWaitMs = 10000;
};

// The server the fixture starts over `service`: every module registered (and so the demo's
// module seeds run), not yet listening.
std::unique_ptr<appserver::Server> servidorDeTeste(const std::shared_ptr<appserver::DbService> &service);

class ServerFixture {
public:
    explicit ServerFixture(ServerFixtureOptions options = {});
    ~ServerFixture();

    appserver::Server &server() { return *m_server; }
    appserver::DbService &database() { return *m_service; }
    db::ProviderRegistry &providers(const remote::ServerIdentity &identity);
    // A connection of the test's own, outside every session, to prepare and check rows.
    db::ConnectionHandle connection();
    void setClock(const QDateTime &now);

    // A socket on `identity` whose session ran Conectar and is logged in as the options' user
    // (all sockets of the fixture share one login, as a module's sockets do).
    remote::SocketConnection &socket(const remote::ServerIdentity &identity = remote::identity::Acesso);
    // A broker over a fresh logged-in socket of `identity`.
    remote::ConnectionBroker &broker(const remote::ServerIdentity &identity = remote::identity::Acesso);
    // A socket that only connected: no Conectar, no login.
    remote::SocketConnection &anonymousSocket(const remote::ServerIdentity &identity = remote::identity::Acesso);

    const QString &ticket() const { return m_ticket; }
    // The ticket's key: with it another connection proves the ticket (remote::proto::presentTicket).
    const QString &ticketKey() const { return m_ticketKey; }

private:
    ServerFixtureOptions m_options;
    QTemporaryDir m_dir;
    std::shared_ptr<appserver::DbService> m_service;
    std::unique_ptr<appserver::Server> m_server;
    std::vector<std::unique_ptr<remote::SocketConnection>> m_sockets;
    std::vector<std::unique_ptr<remote::ConnectionBroker>> m_brokers;
    QString m_ticket;
    QString m_ticketKey;
};

} // namespace cv::test
