#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include "appserver/Server.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QHostAddress>
#include <QTimer>
#include <gtest/gtest.h>

using namespace cv;

// A server that starts listening a moment after the program tries it is reached: the refused
// attempts are repeated under the wait window, which is gone once connected.
TEST(EsperaPeloServidor, ARefusedConnectionIsTriedAgainWhileTheServerStarts)
{
    test::ServerFixture f;
    const quint16 porta = test::freeTcpPort();
    shell::TConfig &c = shell::Config();
    c.Host = QStringLiteral("127.0.0.1");
    c.Porta = porta;
    shell::TdmConexao &m = shell::dmConexao();
    shell::TdmConexao::setEsperaPeloServidor(10000);
    bool esperaMostrada = false;
    QTimer::singleShot(600, [&] {
        esperaMostrada = shell::Form_Processa() != nullptr;
        f.server().listen(QHostAddress::LocalHost, porta);
    });
    ASSERT_NO_THROW(m.conecta(*m.SocketConnection_Acesso, true, QStringLiteral("Carrovelox")));
    EXPECT_TRUE(m.SocketConnection_Acesso->connected());
    EXPECT_TRUE(esperaMostrada);
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    m.SocketConnection_Acesso->close();
}

// Nobody listening: after the wait the refusal reaches the caller, and no wait window is left.
TEST(EsperaPeloServidor, TheRefusalReachesTheCallerAfterTheWait)
{
    shell::TConfig &c = shell::Config();
    c.Host = QStringLiteral("127.0.0.1");
    c.Porta = test::freeTcpPort();
    shell::TdmConexao &m = shell::dmConexao();
    shell::TdmConexao::setEsperaPeloServidor(700);
    EXPECT_ANY_THROW(m.conecta(*m.SocketConnection_Acesso, true, QStringLiteral("Carrovelox")));
    EXPECT_FALSE(m.SocketConnection_Acesso->connected());
    EXPECT_EQ(shell::Form_Processa(), nullptr);
}
