/*
 * Starts an application server over a test database and opens client sockets and brokers on it.
 * The constructor prepares the database, wraps it in the DbService, registers the modules, and
 * listens when TCP is asked for. broker() builds on socket(), and socket() on anonymousSocket();
 * the first socket() call obtains the ticket and key that later ones present again. Sockets and
 * brokers belong to the fixture until its destructor takes everything down in a fixed order.
 */
#include "tests/support/ServerFixture.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/Protocol.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/SemContasPagasDaDemo.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace cv::test {

namespace {

// The program's connection module lives as long as the application: a test that pointed one of
// its brokers at a fixture socket would leave it on a destroyed object for the tests after it.
// The broker goes back to the socket the module paired it with (same parent, same suffix).
void devolveBrokersDoPrograma(const std::vector<std::unique_ptr<remote::SocketConnection>> &sockets)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    const QString prefixo = QStringLiteral("ConnectionBroker_");
    for (remote::ConnectionBroker *b : app->findChildren<remote::ConnectionBroker *>()) {
        // Compared by address, so the sockets must still be alive here; brokers on any other
        // connection are left as they are.
        const bool nossa = std::any_of(sockets.begin(), sockets.end(), [b](const auto &s) { return s.get() == b->connection(); });
        if (!nossa)
            continue;
        remote::SocketConnection *propria = nullptr;
        // The suffix after the prefix names the pair: "ConnectionBroker_X" leads to
        // "SocketConnection_X" under the same parent. When the name or parent does not fit, or no
        // such socket exists, the broker is left with no connection.
        if (b->objectName().startsWith(prefixo) && b->parent())
            propria = b->parent()->findChild<remote::SocketConnection *>(
                QStringLiteral("SocketConnection_") + b->objectName().mid(prefixo.size()), Qt::FindDirectChildrenOnly);
        b->setConnection(propria);
    }
}

// The module's sockets lent to a test's server are closed and leave it while it still runs:
// afterwards they would open, or let go of their session, on a destroyed server.
void soltaSocketsDoPrograma()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    for (remote::SocketConnection *s : app->findChildren<remote::SocketConnection *>()) {
        // Closed before the server is taken away, so the close still has the server it was opened
        // on.
        s->close();
        s->setInProcessServer(nullptr);
    }
}

} // namespace

std::unique_ptr<appserver::Server> servidorDeTeste(const std::shared_ptr<appserver::DbService> &service)
{
    appserver::ServerConfig config;
    config.database = service;
    auto server = std::make_unique<appserver::Server>(config);
    // The modules get a plain pointer to the service; the configuration holds the shared one.
    appserver::registerServerModules(*server, service.get());
    return server;
}

ServerFixture::ServerFixture(ServerFixtureOptions options) : m_options(std::move(options))
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder for the test database");
    std::shared_ptr<db::Database> database;
    db::DatabaseOptions pool;
    pool.maxConnections = m_options.maxDbConnections;
    pool.acquireWaitMs = m_options.dbAcquireWaitMs;
    if (m_options.databaseUrl.isEmpty()) {
        const QString file = m_dir.filePath(QStringLiteral("Carrovelox.db"));
        if (m_options.seedDemo)
            bancoSqliteDoServidor(file);
        else
            bancoSqliteNovo(file, false);
        database = db::Database::open(QStringLiteral("sqlite:") + file, pool);
    } else {
        database = db::Database::open(m_options.databaseUrl, pool);
        // A database that comes prepared is left untouched; otherwise the schema goes in before
        // the seed, which needs its tables.
        if (!m_options.databasePrepared) {
            auto c = database->connect();
            db::applySchema(*c);
            if (m_options.seedDemo)
                db::seedDemo(*c);
        }
    }
    m_service = std::make_shared<appserver::DbService>(std::move(database));
    m_server = servidorDeTeste(m_service);
    // Has to follow servidorDeTeste, because registering the modules runs their seeds; any
    // earlier, the rows would not be there yet. Without the demo seed the step is skipped.
    if (m_options.seedDemo && !m_options.contasPagasDaDemo) {
        auto c = connection();
        semContasPagasDaDemo(*c);
    }
    if (m_options.tcp) {
        QString error;
        // Port 0 lets the system pick a free one; anonymousSocket() asks the server which it got.
        if (!m_server->listen(QHostAddress::LocalHost, 0, &error))
            throw std::runtime_error(("test server cannot listen: " + error).toStdString());
    }
}

ServerFixture::~ServerFixture()
{
    // The order matters. Program brokers are handed back while m_sockets still holds the addresses
    // to compare, and the program's sockets are closed while the server runs. The fixture's
    // brokers go before the sockets they point to, and the server stops last.
    devolveBrokersDoPrograma(m_sockets);
    soltaSocketsDoPrograma();
    m_brokers.clear();
    m_sockets.clear();
    m_server->stop();
}

db::ProviderRegistry &ServerFixture::providers(const remote::ServerIdentity &identity)
{
    return m_service->providers(QString::fromLatin1(identity.progId));
}

// Taken from the server's own pool, so a handle a test keeps counts against maxDbConnections.
db::ConnectionHandle ServerFixture::connection() { return m_service->database().acquire(); }

void ServerFixture::setClock(const QDateTime &now) { m_server->clock().set(now); }

remote::SocketConnection &ServerFixture::anonymousSocket(const remote::ServerIdentity &identity)
{
    auto s = std::make_unique<remote::SocketConnection>();
    s->setServerName(QLatin1String(identity.progId));
    s->setServerGuid(QLatin1String(identity.guid));
    if (m_options.tcp) {
        s->setHost(QStringLiteral("127.0.0.1"));
        s->setPort(m_server->serverPort());
    } else {
        s->setInProcessServer(m_server.get());
    }
    if (m_options.compressed)
        s->setInterceptName(QLatin1String(remote::kCompressorName));
    s->open();
    // The vector holds pointers, so the returned reference stays valid when later sockets make it
    // grow.
    m_sockets.push_back(std::move(s));
    return *m_sockets.back();
}

remote::SocketConnection &ServerFixture::socket(const remote::ServerIdentity &identity)
{
    remote::SocketConnection &s = anonymousSocket(identity);
    QString host = QStringLiteral("localhost"), banco;
    // Ticket and key are both empty on the first call, and Conectar then supplies them: the ticket
    // through its reference argument, the key as its result. Later calls prove the stored ticket
    // against this socket's own challenge.
    QString ticket = remote::proto::presentTicket(m_ticket, m_ticketKey, s.challenge());
    int porta = 211;
    const QString key = s.appServer()
                            .call(QStringLiteral("Conectar"), {remote::Arg::ref(host), remote::Arg::ref(porta), m_options.user.login,
                                                               remote::Arg::ref(ticket), remote::Arg::ref(banco)})
                            .toString();
    // Only the first socket logs in; the others present the same ticket, which is already
    // authenticated.
    if (m_ticket.isEmpty()) {
        // The login itself is the credential check's business; the fixture logs the ticket in
        // directly, as that check does once it accepted a credential.
        m_ticket = ticket;
        m_ticketKey = key;
        m_server->findTicket(ticket)->authenticate(m_options.user);
    }
    return s;
}

remote::ConnectionBroker &ServerFixture::broker(const remote::ServerIdentity &identity)
{
    auto b = std::make_unique<remote::ConnectionBroker>();
    // Each call opens a socket of its own; two brokers never share one.
    b->setConnection(&socket(identity));
    m_brokers.push_back(std::move(b));
    return *m_brokers.back();
}

} // namespace cv::test
