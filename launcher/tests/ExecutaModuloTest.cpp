/*
 * Checks how a tile name and a session become a program start, how that start succeeds or fails,
 * and how a running main program is noticed. inicioDoModulo only builds the program path,
 * arguments and environment; inicia then runs them. The ticket and its key travel in the
 * environment and must not appear among the arguments. The lock tests use registraMenuAberto and
 * algumMenuAberto on the same folder.
 */
#include "launcher/ExecutaModulo.h"
#include "shell/Config.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace cv;

namespace {
// The values carry blanks on purpose to show which ones are trimmed: "01 " becomes "01" and " 7A9F
// " becomes "7A9F", while the host keeps its leading blank.
shell::TConfig sessao()
{
    shell::TConfig c;
    c.Login = QStringLiteral("JOAO           ");
    c.Senha = QStringLiteral("A1B2C3D4");   // the stored scramble: must not travel either
    c.Filial = QStringLiteral("01 ");
    c.Host = QStringLiteral(" servidor.local");
    c.SenhaDoBancoDeDados = QStringLiteral("ticket-opaco-123");
    c.ChaveDoTicket = QStringLiteral("chave-do-ticket-456");
    c.BancoDeDados = QStringLiteral(" 7A9F ");
    c.Compacta = QStringLiteral("SIM ");
    return c;
}
} // namespace

TEST(ExecutaModulo, eachTileStartsTheMenuInItsModuleWithoutAnyPassword)
{
    // " Financeiro " is trimmed and becomes "Faturamento"; "Distribuição" gives "Distribuicao"
    // with or without its accents.
    const struct {
        const char *tile, *modulo;
    } casos[] = {
        {"Coleta", "Coleta"},           {"Comercial", "Comercial"},     {"Contabil", "Contabil"},
        {" Financeiro ", "Faturamento"}, {"Gerencial", "Gerencial"},   {"Logistica", "Logistica"},
        {"Operacional", "Operacional"}, {"Distribuição", "Distribuicao"}, {"Distribuicao", "Distribuicao"},
    };
    const shell::TConfig c = sessao();
    for (const auto &k : casos) {
        const launcher::Inicio i = launcher::inicioDoModulo(c, QString::fromUtf8(k.tile), QStringLiteral("/opt/cv/bin"));
        EXPECT_EQ(i.programa, QStringLiteral("/opt/cv/bin/carrovelox-menu"));
        // Arguments are read by position, so the empty entries 1 and 5 must stay in place to keep
        // the module at 4 and the database at 6.
        const QStringList esperado{QStringLiteral("JOAO"), QString(), QStringLiteral("01"), QStringLiteral(" servidor.local"),
                                   QString::fromUtf8(k.modulo), QString(), QStringLiteral("7A9F"), QStringLiteral("SIM")};
        EXPECT_EQ(i.argumentos, esperado) << k.tile;
        // contains() also catches a secret that is embedded in a longer argument.
        for (const QString &a : i.argumentos) {
            EXPECT_FALSE(a.contains(c.SenhaDoBancoDeDados)) << k.tile;
            EXPECT_FALSE(a.contains(c.ChaveDoTicket)) << k.tile;
            EXPECT_FALSE(a.contains(c.Senha)) << k.tile;
        }
        EXPECT_EQ(i.ambiente.value(QLatin1String(launcher::VariavelDoTicket)), c.SenhaDoBancoDeDados);
        EXPECT_EQ(i.ambiente.value(QLatin1String(launcher::VariavelDaChaveDoTicket)), c.ChaveDoTicket);
    }
}

TEST(ExecutaModulo, aProgramThatCannotStartIsReported)
{
    QTemporaryDir dir;
    // The temporary folder is empty, so the program path exists nowhere and the start must fail.
    launcher::Inicio i = launcher::inicioDoModulo(sessao(), QStringLiteral("Coleta"), dir.path());
    QString erro;
    EXPECT_FALSE(launcher::inicia(i, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("carrovelox-menu"))) << erro.toStdString();
}

TEST(ExecutaModulo, theStartedProgramGetsTheArgumentsAsGivenAndTheTicketWithItsKey)
{
    // a script stands in for the main program and writes what it received
    QTemporaryDir dir;
    const QString saida = dir.filePath(QStringLiteral("recebido.txt"));
    QFile script(launcher::programaDoMenu(dir.path()));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The shell's printf repeats its format for each argument, so each one ends in "|" and an
    // empty one shows as "||". The second printf appends the two environment values.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1'\nprintf '%s|%s' \"$CARROVELOX_TICKET\" \"$CARROVELOX_TICKET_KEY\" >> '%1'\n")
                     .arg(saida)
                     .toUtf8());
    script.close();
    // Done after close(), because Linux refuses to run a file that is still open for writing.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    shell::TConfig c = sessao();
    c.Login = QStringLiteral("O'BRIEN; rm -rf x");   // no shell ever sees it
    ASSERT_TRUE(launcher::inicia(launcher::inicioDoModulo(c, QStringLiteral("Financeiro"), dir.path())));
    // inicia does not wait for the program to end, so the file is polled for up to 100 times 20
    // ms, about two seconds.
    for (int i = 0; i < 100 && !QFile::exists(saida); ++i)
        QThread::msleep(20);
    // The file exists as soon as the first printf opens it; the pause leaves time for the second
    // one to append.
    QThread::msleep(50);
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("O'BRIEN; rm -rf x||01| servidor.local|Faturamento||7A9F|SIM|ticket-opaco-123|chave-do-ticket-456"));
}

TEST(ExecutaModulo, anOpenMainProgramIsSeenThroughItsLockUntilItEnds)
{
    QTemporaryDir dir;
    EXPECT_FALSE(launcher::algumMenuAberto(dir.path()));
    {
        auto lock = launcher::registraMenuAberto(dir.path());
        ASSERT_TRUE(lock);
        EXPECT_TRUE(launcher::algumMenuAberto(dir.path()));
    }
    EXPECT_FALSE(launcher::algumMenuAberto(dir.path()));
    // a file left by a program that died (a pid that runs nothing) counts as closed
    QFile morto(QDir(dir.path()).filePath(QStringLiteral("Menu-999999.lock")));
    ASSERT_TRUE(morto.open(QIODevice::WriteOnly));
    // This is the layout QLockFile reads: pid, program name, host name. The host has to be this
    // machine, as a pid can be tested only where it would run.
    morto.write("999999\ncarrovelox-menu\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    morto.close();
    EXPECT_FALSE(launcher::algumMenuAberto(dir.path()));
}
