/*
 * Runs the launcher's remote methods end to end against a real PostgreSQL database, so that the
 * SQL behind them is checked on that engine. The fixture builds a chain of database, service,
 * server, in-process socket and broker, and logs in before the test body starts. The test then
 * sends calls through the broker and checks their effect by querying the tables directly through
 * the service. The steps build on each other: profile items are granted, withdrawn and granted
 * again, and the user created in the second half is the one whose password changes.
 */
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "launcher/server/ServidorLauncher.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Cifras.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/TestEnv.h"

#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// The launcher's methods on a server over a fresh PostgreSQL database, logged in as MASTER
// through the real credential check.
class NoPostgres : public ::testing::Test {
protected:
    // The order matters: the modules are registered before the socket opens, and the login comes
    // before the broker is handed the connection, so every call made through chama runs in the
    // logged-in session.
    void SetUp() override
    {
        CV_REQUIRE_POSTGRES();
        // The name is kept in a member because TearDown needs it to drop this database again.
        m_nome = test::bancoPostgresDoServidor(QStringLiteral("cvlauncher_"));
        auto database = db::Database::open(test::urlNoCluster(m_nome));
        m_service = std::make_shared<appserver::DbService>(database);
        appserver::ServerConfig config;
        config.database = m_service;
        m_server = std::make_unique<appserver::Server>(config);
        appserver::registerServerModules(*m_server, m_service.get());

        m_socket = std::make_unique<remote::SocketConnection>();
        m_socket->setServerName(QLatin1String(remote::identity::Licenca.progId));
        m_socket->setServerGuid(QLatin1String(remote::identity::Licenca.guid));
        m_socket->setInProcessServer(m_server.get());
        m_socket->open();
        // Conectar takes these by reference, so they have to be named variables that outlive the
        // call; their values afterwards are not checked.
        QString host = QStringLiteral("localhost"), ticket, banco;
        int porta = 211;
        m_socket->appServer().call(QStringLiteral("Conectar"), {remote::Arg::ref(host), remote::Arg::ref(porta), QStringLiteral("MASTER"),
                                                                 remote::Arg::ref(ticket), remote::Arg::ref(banco)});
        // A fatal assertion here ends SetUp and the test body is not run, so a failed login is
        // reported once and not as a string of refused calls.
        ASSERT_TRUE(m_socket->appServer()
                        .call(QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(QStringLiteral("MASTER"), QStringLiteral("MASTER")), QString()})
                        .toBool());
        m_broker = std::make_unique<remote::ConnectionBroker>();
        m_broker->setConnection(m_socket.get());
    }
    // GoogleTest also runs this after a SetUp that stopped at a fatal assertion, so members may
    // still be null or empty; the checks on m_server and m_nome cover that.
    void TearDown() override
    {
        // Teardown goes against the order of construction, because the broker was given a raw
        // pointer to the socket and the socket one to the server.
        m_broker.reset();
        m_socket.reset();
        if (m_server)
            m_server->stop();
        m_server.reset();
        m_service.reset();
        // The drop comes last, since PostgreSQL refuses to drop a database that still has open
        // connections.
        if (!m_nome.isEmpty())
            test::apagaBancoPostgres(m_nome);
    }
    QVariant chama(const char *m, const remote::Args &a) { return m_broker->appServer().call(QString::fromLatin1(m), a); }
    // Reads around the remote layer, so a count shows what is stored and not what a method
    // reports.
    int conta(const QString &sql) { return m_service->database().acquire()->scalar(sql).toInt(); }

    QString m_nome;
    std::shared_ptr<appserver::DbService> m_service;
    std::unique_ptr<appserver::Server> m_server;
    std::unique_ptr<remote::SocketConnection> m_socket;
    std::unique_ptr<remote::ConnectionBroker> m_broker;
};

} // namespace

TEST_F(NoPostgres, grantsUsersAndPasswordsWriteTheirTables)
{
    m_service->database().acquire()->exec(
        QStringLiteral("insert into Perfis (Filial, CodigoDoPerfil, NomeDoModulo, DescricaoDoPerfil, CadastraUsuario) values ('01','0100','Operacional','NOVO','NAO')"));
    EXPECT_TRUE(chama("IncluiPerfilAcesso", {QStringLiteral("001.002"), QStringLiteral("Operacional"), QStringLiteral("01"), QStringLiteral("0100")}).toBool());
    // Two rows from one grant: item 001.002 and its parent node 001.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from PerfisAcessos where CodigoDoPerfil='0100'")), 2);
    EXPECT_TRUE(chama("DeletaPerfilAcesso", {QStringLiteral("001"), QStringLiteral("Operacional"), QStringLiteral("01"), QStringLiteral("0100")}).toBool());
    // Withdrawing node 001 takes 001.002 with it, so the count goes from 2 to 0.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from PerfisAcessos where CodigoDoPerfil='0100'")), 0);
    EXPECT_TRUE(chama("IncluiPerfilAcessoCompleto", {QStringLiteral("01"), QStringLiteral("0100"), QStringLiteral("Operacional")}).toBool());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from PerfisAcessos where CodigoDoPerfil='0100'")),
              conta(QStringLiteral("select count(*) from Menu where NomeDoModulo in ('Operacional','Comum')")));
    EXPECT_TRUE(chama("DeletaPerfil", {QStringLiteral("01"), QStringLiteral("0100"), QStringLiteral("Operacional")}).toBool());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from PerfisAcessos where CodigoDoPerfil='0100'")), 0);

    // The query method is called before the dataset opens, as the provider gives nothing to a
    // session that has not gone through it.
    chama("ConsultaUsuarios", {QString()});
    data::ClientDataSet ds;
    ds.setRemoteServer(m_broker.get());
    ds.setProviderName(QLatin1String(launcher::server::ProviderUsuario));
    ds.open();
    // The server assigns the id, so the client must accept a row posted without one.
    ds.fieldByName(QStringLiteral("UserId"))->setRequired(false);
    ds.append();
    ds.fieldByName(QStringLiteral("Filial"))->setAsString(QStringLiteral("01"));
    ds.fieldByName(QStringLiteral("Login"))->setAsString(QStringLiteral("PEDRO"));
    ds.fieldByName(QStringLiteral("Senha"))->setAsString(QStringLiteral("PE"));
    ds.post();
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // The seeded users hold 0001 to 0004, so the next id is 0005.
    EXPECT_EQ(m_service->database().acquire()->scalar(QStringLiteral("select UserId from USUARIO where Login='PEDRO'")).toString(), QStringLiteral("0005"));
    // MASTER changes another user's password here, so the current one is left empty.
    EXPECT_TRUE(chama("AlteraSenha", {QStringLiteral("PEDRO"), QString(), shell::CredencialEmbaralhada(QStringLiteral("PEDRO"), QStringLiteral("NOVA"))}).toBool());
    EXPECT_TRUE(chama("ExcluiUsuario", {QStringLiteral("0003")}).toBool());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from UsuariosAcessos where UserId='0003'")), 0);
}
