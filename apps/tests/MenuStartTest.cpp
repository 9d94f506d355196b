#include "tests/support/TestEnv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// The whole start of the main program against a real server process: command-line login,
// session, module sockets, server date. The server's log tells what the client did.
TEST(MenuStart, commandLineLoginConnectsTheModulesSockets)
{
    QTemporaryDir home;
    const quint16 port = cv::test::freeTcpPort();
    {
        QFile ini(home.filePath(QStringLiteral("Host.Ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Host]\r\nServidor=127.0.0.1\r\nNome=SERVIDOR PADRAO\r\nPorta=%1\r\n").arg(port).toLatin1());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CARROVELOX_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess server;
    server.setProcessEnvironment(env);
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QDir(cv::test::binDir()).filePath(QStringLiteral("carrovelox-server")),
                 {QStringLiteral("--port"), QString::number(port), QStringLiteral("--address"), QStringLiteral("127.0.0.1"),
                  QStringLiteral("--database"), QStringLiteral("sqlite:") + home.filePath(QStringLiteral("t.db")),
                  QStringLiteral("--demo"), QStringLiteral("--log")});
    ASSERT_TRUE(server.waitForStarted(10000));
    QByteArray log;
    const auto espera = [&](const QByteArray &texto, int ms) {
        QDeadlineTimer prazo(ms);
        while (!log.contains(texto) && !prazo.hasExpired()) {
            server.waitForReadyRead(200);
            log += server.readAll();
        }
        return log.contains(texto);
    };
    ASSERT_TRUE(espera("listening on port", 30000)) << log.toStdString();

    QProcess menu;
    menu.setProcessEnvironment(env);
    menu.start(QDir(cv::test::binDir()).filePath(QStringLiteral("carrovelox-menu")),
               {QStringLiteral("JOAO"), QStringLiteral("JOAO"), QStringLiteral("01"), QStringLiteral("127.0.0.1"),
                QStringLiteral("Operacional"), QString(), QString(), QString()});
    ASSERT_TRUE(menu.waitForStarted(10000));
    // Operacional connects the general data, commercial, registers and operational servers,
    // each with Conectar, then asks the server's date.
    EXPECT_TRUE(espera("call DataDoServidor", 60000)) << log.toStdString();
    for (const char *id : {"ServidorCarrovelox30.ServidorAcesso", "ServidorCarrovelox30.ServidorLicencas",
                           "ServidorCarrovelox30.ServidorComercial", "ServidorCarrovelox30.ServidorCadastro",
                           "ServidorCarrovelox30.ServidorOperacional"})
        EXPECT_TRUE(log.contains(QByteArray("opened for ") + id)) << id;
    EXPECT_TRUE(log.contains("call ExisteLoginSenha"));
    EXPECT_FALSE(log.contains("opened for ServidorCarrovelox30.ServidorColeta"));
    EXPECT_EQ(menu.state(), QProcess::Running);   // logged in: the main window runs
    menu.kill();
    menu.waitForFinished(5000);
    server.terminate();
    server.waitForFinished(10000);
}
