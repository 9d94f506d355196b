#pragma once
// The security suite's server: a server of its own over TCP on a fresh database (SQLite, or a
// new database in the test command's PostgreSQL cluster) with the schema and the demo seed,
// copied from the test run's model.

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/TestEnv.h"

#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <stdexcept>
#include <vector>

namespace cv::test {

using db::Backend;

// A server of its own on a fresh database with the demo seed, listening on loopback.
class SecureServer {
public:
    SecureServer(Backend backend, db::DatabaseOptions options = {}, appserver::ServerConfig config = {})
    {
        // The model grants the default client role; a suite's own role gets a database built for it.
        const bool doModelo = options.clientRole == db::DatabaseOptions{}.clientRole;
        QString url;
        if (backend == Backend::PostgreSQL && doModelo) {
            m_pgName = bancoPostgresDoServidor(QStringLiteral("cvsec_"));
            url = urlNoCluster(m_pgName);
        } else if (backend == Backend::PostgreSQL) {
            auto admin = db::Database::open(test::postgresUrl());
            m_pgName = QStringLiteral("cvsec_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
            admin->acquire()->execScript(QStringLiteral("CREATE DATABASE %1").arg(m_pgName));
            url = urlNoCluster(m_pgName);
        } else {
            url = QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("Carrovelox.db"));
            if (doModelo)
                bancoSqliteDoServidor(m_dir.filePath(QStringLiteral("Carrovelox.db")));
        }
        auto database = db::Database::open(url, options);
        if (!doModelo) {
            auto c = database->connect();
            db::applySchema(*c);
            db::seedDemo(*c);
        }
        m_service = std::make_shared<appserver::DbService>(std::move(database));
        config.database = m_service;
        m_server = std::make_unique<appserver::Server>(config);
        appserver::registerServerModules(*m_server, m_service.get());
        QString error;
        if (!m_server->listen(QHostAddress::LocalHost, 0, &error))
            throw std::runtime_error(error.toStdString());
    }
    ~SecureServer()
    {
        m_brokers.clear();
        m_sockets.clear();
        m_server->stop();
        m_server.reset();
        m_service.reset();
        if (!m_pgName.isEmpty())
            apagaBancoPostgres(m_pgName);
    }

    appserver::Server &server() { return *m_server; }
    db::Database &database() { return m_service->database(); }
    db::ProviderRegistry &providers() { return m_service->providers(QLatin1String(remote::identity::Acesso.progId)); }

    // A fresh connection of its own login (each has its own ticket), logged in as `login`.
    remote::ConnectionBroker &login(const QString &login = QStringLiteral("JOAO"), const QString &level = QStringLiteral("1"))
    {
        auto s = std::make_unique<remote::SocketConnection>();
        s->setServerName(QLatin1String(remote::identity::Acesso.progId));
        s->setServerGuid(QLatin1String(remote::identity::Acesso.guid));
        s->setHost(QStringLiteral("127.0.0.1"));
        s->setPort(m_server->serverPort());
        s->setCallTimeout(120000);
        s->open();
        QString host = QStringLiteral("localhost"), ticket, banco;
        int porta = 211;
        s->appServer().call(QStringLiteral("Conectar"),
                            {remote::Arg::ref(host), remote::Arg::ref(porta), login, remote::Arg::ref(ticket), remote::Arg::ref(banco)});
        m_server->findTicket(ticket)->authenticate({login, level, QStringLiteral("01")});
        auto b = std::make_unique<remote::ConnectionBroker>();
        b->setConnection(s.get());
        m_sockets.push_back(std::move(s));
        m_brokers.push_back(std::move(b));
        return *m_brokers.back();
    }

    void dropConnection(remote::ConnectionBroker &b) { b.connection()->setConnected(false); }

private:
    QTemporaryDir m_dir;
    QString m_pgName;
    std::shared_ptr<appserver::DbService> m_service;
    std::unique_ptr<appserver::Server> m_server;
    std::vector<std::unique_ptr<remote::SocketConnection>> m_sockets;
    std::vector<std::unique_ptr<remote::ConnectionBroker>> m_brokers;
};

} // namespace cv::test
