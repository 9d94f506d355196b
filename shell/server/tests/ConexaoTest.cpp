/*
 * Exercises the shared connection module behind dmConexao(): sockets and brokers are looked up by
 * component name, a before-connect handler copies host, port and compression from Config(), and a
 * login leaves a ticket that other sockets reuse. Both dmConexao() and Config() outlive a single
 * test, so each test that depends on configuration sets it first. The last test works against an
 * in-process server, which has to be attached before conecta is called.
 */
#include "appserver/Server.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Cifras.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/server/ServidorShell.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;
using shell::Config;
using shell::dmConexao;

TEST(Conexao, fifteenPairsNamedAsTheScreensExpect)
{
    // These are suffixes: "Edi" is looked up as SocketConnection_Edi and ConnectionBroker_Edi. The
    // lookup is by text, so a renamed component fails here and not at compile time.
    const char *nomes[] = {"Acesso", "Licenca", "Coleta", "Operacional", "OperacionalCadastro", "Faturamento", "Comercial",
                           "Logistica", "Edi", "Envio", "LogGerencial", "Promocional", "ServidorEdi", "ServidorEdiVastrel",
                           "TransferenciaXML"};
    for (const char *n : nomes) {
        auto *s = dmConexao().socket(QStringLiteral("SocketConnection_") + QLatin1String(n));
        auto *b = dmConexao().broker(QStringLiteral("ConnectionBroker_") + QLatin1String(n));
        // Has to be an ASSERT, because the next two lines dereference both pointers.
        ASSERT_TRUE(s && b) << n;
        EXPECT_EQ(b->connection(), s);
        EXPECT_FALSE(s->serverGuid().isEmpty());
    }
    EXPECT_EQ(dmConexao().SocketConnection_Faturamento->serverName(), QStringLiteral("ServidorCarrovelox30.ServidorFinanceiro"));
    // An unknown name gives a null pointer, so callers that build the name at run time have to
    // check it.
    EXPECT_EQ(dmConexao().socket(QStringLiteral("SocketConnection_Nada")), nullptr);
}

TEST(Conexao, beforeConnectTakesHostPortAndTheTrimmedCompressionFlag)
{
    // The flag loses its outer space but keeps its case: "SIM " turns compression on, "sim" does
    // not.
    const struct {
        const char *compacta;
        bool comprime;
    } casos[] = {{"SIM", true}, {"SIM ", true}, {"sim", false}, {"", false}};
    for (const auto &c : casos) {
        // A new socket for each case, otherwise the interceptor set by the "SIM" case could still
        // be there when "sim" is checked.
        remote::SocketConnection s;
        Config().Compacta = QString::fromLatin1(c.compacta);
        Config().Host = QStringLiteral("servidor");
        Config().Porta = 2211;
        dmConexao().SocketConnection_LicencaBeforeConnect(s);
        EXPECT_EQ(s.interceptName() == QLatin1String("intrcpt.DataCompressor"), c.comprime) << c.compacta;
        EXPECT_EQ(s.host(), QStringLiteral("servidor"));
        EXPECT_EQ(s.port(), 2211);
    }
    Config().Compacta.clear();
}

TEST(Conexao, conectarHandsBackATicketThatTheModuleSocketsShare)
{
    test::ServerFixtureOptions o;
    test::ServerFixture f(o);
    dmConexao().setInProcessServer(&f.server());
    // Drops the host, port and flag left by other tests. Login and Modulo must be set after this
    // line or they would be wiped with the rest.
    Config() = shell::TConfig{};
    Config().Login = QStringLiteral("JOAO");
    Config().Modulo = QStringLiteral("Operacional");

    dmConexao().conecta(*dmConexao().SocketConnection_Acesso, true, QStringLiteral("Carrovelox"));
    const QString ticket = Config().SenhaDoBancoDeDados;
    EXPECT_FALSE(ticket.isEmpty());
    EXPECT_EQ(Config().BancoDeDados, QStringLiteral("Carrovelox"));   // a display name, never the real one
    EXPECT_EQ(Config().Modulo, QStringLiteral("Operacional"));        // the product name went by value

    // The ticket was read before this login, and the query through the Edi broker below works
    // because that ticket now stands for a logged-in user.
    ASSERT_TRUE(dmConexao().SocketConnection_Acesso->appServer()
                    .call(QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(QStringLiteral("JOAO"), QStringLiteral("JOAO")), QString()})
                    .toBool());

    // Another socket joins the login through the ticket, even with the same identity twice.
    dmConexao().conecta(*dmConexao().SocketConnection_Edi, true);
    dmConexao().conecta(*dmConexao().SocketConnection_ServidorEdi, true);
    EXPECT_EQ(Config().SenhaDoBancoDeDados, ticket);
    const int sessoes = f.server().sessionCount();
    // One session for each of the three sockets; the check is a lower bound, so further sessions
    // on the server do not break it.
    EXPECT_GE(sessoes, 3);
    const auto rows = dmConexao().ConnectionBroker_Edi->open(
        data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), QStringLiteral("Select Login from USUARIO where Login=:P0"),
                          {data::Param{QStringLiteral("P0"), QStringLiteral("JOAO")}}});
    EXPECT_EQ(rows.packet.rows.size(), 1);
    // The sockets belong to dmConexao(), which lives on after the fixture's server is gone, so
    // they are closed while the server still exists.
    for (auto *s : {dmConexao().SocketConnection_Acesso, dmConexao().SocketConnection_Edi, dmConexao().SocketConnection_ServidorEdi})
        s->close();
}
