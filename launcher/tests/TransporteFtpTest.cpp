/*
 * Runs the FTP transport against a fake server on the local machine: it lists a folder, downloads
 * a file into memory, then provokes two failures. The server records the commands it receives, so
 * the test can compare what was sent with what the transport's log shows.
 */
#include "launcher/Atualizacao.h"
#include "launcher/tests/ServidorFtpFalso.h"

#include <QBuffer>
#include <QMap>
#include <gtest/gtest.h>
#include <string>

using namespace cv;

using cv::launcher::test::ServidorFtp;

TEST(TransporteFtp, listsAndDownloadsWithProgressAndKeepsThePasswordOutOfTheLog)
{
    ServidorFtp servidor;
    servidor.arquivos["COLETA.EXE"] = std::string(100000, 'x');
    launcher::TransporteFtp ftp(QStringLiteral("127.0.0.1:%1").arg(servidor.porta()), QStringLiteral("atualiza"), QStringLiteral("segredo"));
    EXPECT_EQ(ftp.lista(QStringLiteral("modulos")), QStringList{QStringLiteral("COLETA.EXE")});
    QByteArray recebido;
    QBuffer b(&recebido);
    b.open(QIODevice::WriteOnly);
    qint64 ultimo = 0;
    ftp.baixa(QStringLiteral("modulos"), QStringLiteral("COLETA.EXE"), b, [&](qint64 feito, qint64) { ultimo = feito; });
    EXPECT_EQ(recebido.size(), 100000);
    EXPECT_EQ(ultimo, 100000);
    // The log must show the mask while the server's own record, checked below, holds the real
    // password: the masking touches the log alone.
    EXPECT_TRUE(ftp.log().contains(QStringLiteral("PASS ****")));
    EXPECT_FALSE(ftp.log().join(QLatin1Char('\n')).contains(QStringLiteral("segredo")));
    EXPECT_NE(std::find(servidor.comandos.begin(), servidor.comandos.end(), "PASS segredo"), servidor.comandos.end());

    // a folder the server lacks is an error the updater reports as a server failure
    EXPECT_THROW(ftp.lista(QStringLiteral("outra")), std::runtime_error);
    // Only the password differs from the first transport.
    launcher::TransporteFtp errada(QStringLiteral("127.0.0.1:%1").arg(servidor.porta()), QStringLiteral("atualiza"), QStringLiteral("x"));
    EXPECT_THROW(errada.lista(QStringLiteral("modulos")), std::runtime_error);
}
