#include "launcher/ExecutaModulo.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Cifras.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/TestEnv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A real server on a port of its own with the demo database, and its log as it comes.
struct ServidorReal {
    QTemporaryDir home;
    quint16 port = cv::test::freeTcpPort();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QProcess server;
    QByteArray log;

    bool inicia()
    {
        QFile ini(home.filePath(QStringLiteral("Host.Ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write(QStringLiteral("[Host]\r\nServidor=127.0.0.1\r\nNome=SERVIDOR PADRAO\r\nPorta=%1\r\n").arg(port).toLatin1());
        ini.close();
        env.insert(QStringLiteral("CARROVELOX_HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(QDir(cv::test::binDir()).filePath(QStringLiteral("carrovelox-server")),
                     {QStringLiteral("--port"), QString::number(port), QStringLiteral("--address"), QStringLiteral("127.0.0.1"),
                      QStringLiteral("--database"), QStringLiteral("sqlite:") + home.filePath(QStringLiteral("t.db")),
                      QStringLiteral("--demo"), QStringLiteral("--log")});
        return server.waitForStarted(10000) && espera("listening on port", 30000);
    }
    bool espera(const QByteArray &texto, int ms, qsizetype desde = 0)
    {
        QDeadlineTimer prazo(ms);
        while (log.indexOf(texto, desde) < 0 && !prazo.hasExpired()) {
            server.waitForReadyRead(200);
            log += server.readAll();
        }
        return log.indexOf(texto, desde) >= 0;
    }
    ~ServidorReal()
    {
        server.terminate();
        server.waitForFinished(10000);
    }
};

struct ProgramaIniciado {
    QProcess p;
    ~ProgramaIniciado()
    {
        p.kill();
        p.waitForFinished(5000);
    }
};

} // namespace

// The whole start of the main program against a real server process: command-line login,
// session, module sockets, server date. The server's log tells what the client did.
TEST(MenuStart, commandLineLoginConnectsTheModulesSockets)
{
    ServidorReal s;
    ASSERT_TRUE(s.inicia()) << s.log.toStdString();
    ProgramaIniciado menu;
    menu.p.setProcessEnvironment(s.env);
    menu.p.start(QDir(cv::test::binDir()).filePath(QStringLiteral("carrovelox-menu")),
                 {QStringLiteral("JOAO"), QStringLiteral("JOAO"), QStringLiteral("01"), QStringLiteral("127.0.0.1"),
                  QStringLiteral("Operacional"), QString(), QString(), QString()});
    ASSERT_TRUE(menu.p.waitForStarted(10000));
    // Operacional connects the general data, commercial, registers and operational servers,
    // each with Conectar, then asks the server's date.
    EXPECT_TRUE(s.espera("call DataDoServidor", 60000)) << s.log.toStdString();
    for (const char *id : {"ServidorCarrovelox30.ServidorAcesso", "ServidorCarrovelox30.ServidorLicencas",
                           "ServidorCarrovelox30.ServidorComercial", "ServidorCarrovelox30.ServidorCadastro",
                           "ServidorCarrovelox30.ServidorOperacional"})
        EXPECT_TRUE(s.log.contains(QByteArray("opened for ") + id)) << id;
    EXPECT_TRUE(s.log.contains("call ExisteLoginSenha"));
    EXPECT_FALSE(s.log.contains("opened for ServidorCarrovelox30.ServidorColeta"));
    EXPECT_EQ(menu.p.state(), QProcess::Running);   // logged in: the main window runs
}


// The launcher's road: its own login over TCP (Conectar, the credential check), then the main
// program started as the launcher starts it (launcher::inicioDoModulo: no password on the
// command line, the ticket and its key in the environment), whose module sockets join that
// login. The same ticket handed over without its key is refused and links nothing; neither the
// ticket nor the key reaches the server's log.
TEST(MenuStart, theLaunchersTicketAndKeyLogTheMainProgramInAndTheTicketAloneDoesNot)
{
    ServidorReal s;
    ASSERT_TRUE(s.inicia()) << s.log.toStdString();
    qputenv("CARROVELOX_HOME", s.home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    cv::shell::TConfig &c = cv::shell::Config();
    c = cv::shell::TConfig{};
    c.Host = QStringLiteral("127.0.0.1");
    c.Porta = s.port;
    c.Login = QStringLiteral("JOAO");
    c.Filial = QStringLiteral("01");
    c.Modulo = QStringLiteral("Console");
    cv::shell::dmConexao().conecta(*cv::shell::dmConexao().SocketConnection_Acesso, true, QStringLiteral("Carrovelox"));
    ASSERT_TRUE(cv::shell::dmConexao()
                    .SocketConnection_Acesso->appServer()
                    .call(QStringLiteral("ExisteLoginSenha"), {cv::shell::CredencialEmbaralhada(QStringLiteral("JOAO"), QStringLiteral("JOAO")), QString()})
                    .toBool());
    ASSERT_FALSE(c.SenhaDoBancoDeDados.isEmpty());
    ASSERT_FALSE(c.ChaveDoTicket.isEmpty());
    ASSERT_TRUE(s.espera("call ExisteLoginSenha", 10000));   // the launcher's own, before the main program's lines
    const cv::launcher::Inicio inicio = cv::launcher::inicioDoModulo(c, QStringLiteral("Operacional"), cv::test::binDir());
    EXPECT_FALSE(inicio.argumentos.join(QLatin1Char(' ')).contains(c.ChaveDoTicket));

    {
        const qsizetype desde = s.log.size();
        ProgramaIniciado menu;
        menu.p.setProcessEnvironment(inicio.ambiente);
        menu.p.start(inicio.programa, inicio.argumentos);
        ASSERT_TRUE(menu.p.waitForStarted(10000));
        // the module's sockets joined JOAO's login: the server's date is asked after the login
        EXPECT_TRUE(s.espera("call DataDoServidor", 60000, desde)) << s.log.mid(desde).toStdString();
        EXPECT_TRUE(s.log.indexOf("call UsuarioDaSessao", desde) >= 0);
        EXPECT_LT(s.log.indexOf("without its key", desde), 0) << s.log.mid(desde).toStdString();
        EXPECT_LT(s.log.indexOf("call ExisteLoginSenha", desde), 0);   // no login of its own
        EXPECT_EQ(menu.p.state(), QProcess::Running);
    }
    {
        const qsizetype desde = s.log.size();
        QProcessEnvironment soOTicket = inicio.ambiente;
        soOTicket.remove(QLatin1String(cv::launcher::VariavelDaChaveDoTicket));
        ProgramaIniciado menu;
        menu.p.setProcessEnvironment(soOTicket);
        menu.p.start(inicio.programa, inicio.argumentos);
        ASSERT_TRUE(menu.p.waitForStarted(10000));
        EXPECT_TRUE(s.espera("presented a login ticket without its key: refused", 60000, desde)) << s.log.mid(desde).toStdString();
    }
    EXPECT_FALSE(s.log.contains(c.ChaveDoTicket.toLatin1()));
    EXPECT_FALSE(s.log.contains(c.SenhaDoBancoDeDados.toLatin1()));
    cv::shell::dmConexao().SocketConnection_Acesso->close();
}
