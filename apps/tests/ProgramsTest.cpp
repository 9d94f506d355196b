/*
 * Runs the built programs as separate processes and judges them from outside, by exit code, output
 * and an open port. The help and bad-port tests need no set-up, while the server test gives its
 * process a temporary home and database, waits until it accepts a connection and then stops it by
 * signal.
 */
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {
QString program(const char *name) { return QDir(cv::test::binDir()).filePath(QString::fromUtf8(name)); }
} // namespace

TEST(Programs, helpExitsZeroAndSaysHowToUse)
{
    for (const char *name : {"carrovelox", "carrovelox-menu", "carrovelox-server"}) {
        QProcess p;
        p.start(program(name), {QStringLiteral("--help")});
        ASSERT_TRUE(p.waitForFinished(30000)) << name;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(p.exitCode(), 0) << name;
        EXPECT_TRUE(p.readAllStandardOutput().contains("Usage:")) << name;
    }
}

TEST(Programs, serverRefusesABadPort)
{
    QProcess p;
    // 70000 is above 65535, the highest TCP port.
    p.start(program("carrovelox-server"), {QStringLiteral("--port"), QStringLiteral("70000")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("invalid port"));
}

TEST(Programs, serverListensOnLoopbackAndStopsOnSigterm)
{
    // Declared before the process, so the directory is removed only after the process object is
    // gone.
    QTemporaryDir home;
    const quint16 port = cv::test::freeTcpPort();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CARROVELOX_HOME"), home.path());
    p.setProcessEnvironment(env);
    p.start(program("carrovelox-server"),
            {QStringLiteral("--port"), QString::number(port), QStringLiteral("--database"),
             QStringLiteral("sqlite:") + home.filePath(QStringLiteral("t.db")), QStringLiteral("--init")});
    ASSERT_TRUE(p.waitForStarted(10000));

    QTcpSocket socket;
    bool connected = false;
    // A refused connection fails at once, so the pause spaces the tries: at least about 10 seconds
    // in all, at most about 30.
    for (int i = 0; i < 100 && !connected; ++i) {
        socket.connectToHost(QHostAddress::LocalHost, port);
        connected = socket.waitForConnected(200);
        if (!connected)
            QThread::msleep(100);
    }
    ASSERT_TRUE(connected) << p.readAllStandardError().toStdString();
    socket.disconnectFromHost();

    ::kill(pid_t(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(15000));
    // A process killed by an unhandled SIGTERM would report CrashExit, so this shows that the
    // server caught it.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}
