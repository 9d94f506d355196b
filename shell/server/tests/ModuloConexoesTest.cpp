/*
 * Checks which sockets a module opens and which one is watched, the texts of the menu window, and
 * what happens when the server drops or cannot be reached. ConectaServidoresDoModulo opens the
 * sockets for the module in the TConfig and gives back the server's date; VigiaConexao then checks
 * the watched socket and, on a drop, shows a message and asks for the program's end. That request
 * and Config() are shared by the process, so the test of the drop resets both before it relies on
 * them.
 */
#include "appserver/Server.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ModuloConexoes.h"
#include "shell/Sessao.h"
#include "tests/support/ServerFixture.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::shell;

TEST(ModuloConexoes, socketsAndWatchPerModule)
{
    TConfig c;
    // vigiado names the one socket whose loss ends the program; an empty name means that the
    // module has none. "Distribuicao " keeps its trailing space on purpose: it must give the same
    // list as Operacional.
    const struct {
        const char *modulo;
        QStringList sockets;
        const char *vigiado;
    } casos[] = {
        {"Coleta", {"SocketConnection_Comercial", "SocketConnection_Coleta"}, "SocketConnection_Coleta"},
        {"Gerencial",
         {"SocketConnection_Comercial", "SocketConnection_Coleta", "SocketConnection_Faturamento",
          "SocketConnection_OperacionalCadastro", "SocketConnection_Operacional", "SocketConnection_Edi"},
         "SocketConnection_Coleta"},
        {"Financeiro", {"SocketConnection_Comercial", "SocketConnection_Faturamento"}, "SocketConnection_Faturamento"},
        {"Operacional", {"SocketConnection_Comercial", "SocketConnection_OperacionalCadastro", "SocketConnection_Operacional"},
         "SocketConnection_Operacional"},
        {"Distribuicao ", {"SocketConnection_Comercial", "SocketConnection_OperacionalCadastro", "SocketConnection_Operacional"},
         "SocketConnection_Operacional"},
        {"Comercial", {"SocketConnection_Comercial"}, "SocketConnection_Comercial"},
        {"Logistica", {"SocketConnection_Comercial"}, ""},
    };
    for (const auto &k : casos) {
        const SocketsDoModulo s = socketsDoModulo(QString::fromLatin1(k.modulo), c);
        // The comparison of lists includes the order, so SocketConnection_Comercial has to come
        // first in each of them.
        EXPECT_EQ(s.seisArgumentos, k.sockets) << k.modulo;
        EXPECT_EQ(s.vigiado, QString::fromLatin1(k.vigiado)) << k.modulo;
    }
    // For Logistica the list also depends on NomeFantasia, compared without the trailing space:
    // this name adds two sockets, while the next one leaves the list at one.
    c.NomeFantasia = QStringLiteral("VRK TRANSPORTES ");
    EXPECT_EQ(socketsDoModulo(QStringLiteral("Logistica"), c).seisArgumentos,
              (QStringList{"SocketConnection_Comercial", "SocketConnection_Logistica", "SocketConnection_Promocional"}));
    c.NomeFantasia = QStringLiteral("VRK LOGISTICA");
    EXPECT_EQ(socketsDoModulo(QStringLiteral("Logistica"), c).seisArgumentos.size(), 1);
}

TEST(ModuloConexoes, statusTexts)
{
    TConfig c;
    // Modulo and Sigla come padded with spaces, and the texts must drop them: "01" and "SPO   "
    // give "01-SPO".
    c.Modulo = QStringLiteral("Operacional ");
    c.Filial = QStringLiteral("01");
    c.Sigla = QStringLiteral("SPO   ");
    c.Login = QStringLiteral("ADMINISTRADOR");
    c.Nivel = QStringLiteral("3");
    EXPECT_EQ(legendaDoMenu(c), QStringLiteral("Carrovelox 3.0 - Módulo  Operacional - Versão 22/07/2015 as 16:30 hs"));
    EXPECT_EQ(textoFilial(c), QStringLiteral("Filial - 01-SPO"));
    EXPECT_EQ(textoUsuario(c), QStringLiteral("Usuário - ADMINISTRADOR"));
    c.Login = QStringLiteral("LOGINCOMQUINZEC");
    // The prefix "Usuário - " takes 10 characters and the login 15, which makes 25: a login of
    // full length is shown whole.
    EXPECT_EQ(textoUsuario(c).size(), 25);
    EXPECT_FALSE(mostraTrocaDeFilial(c));   // Nivel 3
    c.Nivel = QStringLiteral("8");
    EXPECT_TRUE(mostraTrocaDeFilial(c));
}

TEST(ModuloConexoes, connectsTheModuleAndTheWatchEndsTheProgramWhenItDrops)
{
    test::ServerFixtureOptions o;
    o.tcp = true;   // a real drop of the connection
    test::ServerFixture f(o);
    TdmConexao dm;
    // A reference to the shared configuration and not a copy, so the reset on the next line clears
    // what other tests left there.
    TConfig &c = Config();
    c = TConfig{};
    c.Host = QStringLiteral("127.0.0.1");
    c.Porta = f.server().serverPort();
    c.Login = QStringLiteral("MASTER");
    c.Modulo = QStringLiteral("Faturamento");
    c.SenhaDoBancoDeDados = f.ticket();   // the ticket of a logged-in start-up, with its key
    c.ChaveDoTicket = f.ticketKey();
    const QDateTime agora(QDate(2026, 12, 17), QTime(10, 0));
    // The server's clock is fixed, so the date handed back can be compared with a known day
    // whatever day the test runs.
    f.setClock(agora);
    ui::RecordingMessageSink sink;
    QDate data;
    ASSERT_TRUE(ConectaServidoresDoModulo(dm, c, data));
    // The module name is rewritten in the configuration, and the sockets follow the new name:
    // Faturamento is open and Coleta is not. Licenca is open too, although it is not in the
    // module's list.
    EXPECT_EQ(c.Modulo, QStringLiteral("Financeiro"));
    EXPECT_EQ(data, agora.date());
    EXPECT_TRUE(dm.SocketConnection_Faturamento->connected());
    EXPECT_TRUE(dm.SocketConnection_Licenca->connected());
    EXPECT_FALSE(dm.SocketConnection_Coleta->connected());

    VigiaConexao vigia(dm, c);
    QString painel;
    QObject::connect(&vigia, &VigiaConexao::statusPanel0, [&](const QString &t) { painel = t; });
    vigia.inicia();
    // Cleared before the first check, so the request found at the end can only come from the drop.
    LimpaTerminoSolicitado();
    vigia.VerificaConexaoDoModulo();
    EXPECT_TRUE(vigia.ativo());
    EXPECT_TRUE(sink.messages.isEmpty());

    f.server().stop();   // the Data Center goes away
    // The client may notice the loss a little after stop() returns. This waits up to 50 times 20
    // ms, one second in all, and leaves as soon as the socket reports it.
    for (int i = 0; i < 50 && dm.SocketConnection_Faturamento->connected(); ++i)
        QThread::msleep(20);
    vigia.VerificaConexaoDoModulo();
    // The watch switches itself off on the first failed check, so a lost connection is reported
    // once and not at each interval.
    EXPECT_FALSE(vigia.ativo());
    EXPECT_EQ(painel, QStringLiteral("Carrovelox 3.0 Desconectado do Data Center"));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith(QStringLiteral("O Carrovelox 3.0 não pode mais alcançar o Data Center. Isso ocorreu \r")));
    EXPECT_TRUE(TerminoSolicitado());
}

TEST(ModuloConexoes, aServerThatCannotBeReachedClosesTheMenuWithTheMessage)
{
    TdmConexao dm;
    TConfig c;
    c.Host = QStringLiteral("127.0.0.1");
    c.Porta = 1;
    c.Modulo = QStringLiteral("Operacional");
    // Shortens the wait for this socket, in case the attempt hangs and is not refused at once.
    for (const char *n : {"SocketConnection_Licenca"})
        dm.socket(QString::fromLatin1(n))->setConnectTimeout(2000);
    ui::RecordingMessageSink sink;
    QDate data;
    EXPECT_FALSE(ConectaServidoresDoModulo(dm, c, data));
    // One message for the whole attempt, although the module has three sockets in its list.
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith(QStringLiteral("O Carrovelox 3.0 não pode mais alcançar o Data Center.\rIsso")));
}
