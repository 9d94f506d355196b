/*
 * Checks how the companies in a Host.Ini file are read and how the settings screen shows them.
 * Each test writes its own file in a temporary folder and passes its path on, so the workstation's
 * file is never touched. The screen compares those entries with the host and port in the shared
 * configuration to mark the server in use, so that test sets the configuration first and puts it
 * back at the end.
 */
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/Configuracoes.h"
#include "shell/HostIni.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv::shell;

namespace {

// The file is closed when f goes out of scope, so its content is on disk before the caller uses
// the path. A second call in the same folder replaces the first file.
QString escreveHostIni(const QTemporaryDir &dir, const QByteArray &conteudo)
{
    const QString caminho = dir.filePath(QStringLiteral("Host.Ini"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}

// The first company has keys without a number and the second has the suffix 1. Only the first has
// Compacta, so the second must read as empty there.
constexpr char kDuasEmpresas[] = "[Host]\r\nServidor=10.0.0.5\r\nNome=MATRIZ\r\nPorta=211\r\nBancoDeDados=CV\r\nSenhaDoBancoDeDados=segredo\r\n"
                                 "Compacta=SIM\r\nServidor1=127.0.0.1\r\nNome1=DEMONSTRACAO\r\nPorta1=31230\r\nBancoDeDados1=DEMO\r\n"
                                 "SenhaDoBancoDeDados1=outro\r\n[Login]\r\nHost=DEMONSTRACAO\r\n";

} // namespace

TEST(Configuracoes, hostIniCompaniesAreReadInFileOrderAndAMissingFileGivesNone)
{
    QTemporaryDir dir;
    const QString caminho = escreveHostIni(dir, kDuasEmpresas);
    const QList<ServidorDoHostIni> s = servidoresDoHostIni(caminho);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(QStringList({s[0].nome, s[0].servidor, s[0].porta, s[0].bancoDeDados, s[0].compacta}),
              QStringList({"MATRIZ", "10.0.0.5", "211", "CV", "SIM"}));
    EXPECT_EQ(QStringList({s[1].nome, s[1].servidor, s[1].porta, s[1].bancoDeDados, s[1].compacta}),
              QStringList({"DEMONSTRACAO", "127.0.0.1", "31230", "DEMO", ""}));
    // a single-company file has only the unnumbered keys
    const QString uma = escreveHostIni(dir, "[Host]\r\nServidor=srv\r\nPorta=211\r\n");
    EXPECT_EQ(servidoresDoHostIni(uma).size(), 1);
    EXPECT_TRUE(servidoresDoHostIni(dir.filePath(QStringLiteral("nenhum.ini"))).isEmpty());
}

TEST(Configuracoes, theScreenShowsTheWorkstationsServersMarksTheOneInUseAndNeverTheDatabasePassword)
{
    QTemporaryDir dir;
    const QString caminho = escreveHostIni(dir, kDuasEmpresas);
    TConfig &c = Config();
    // A copy of the shared configuration, put back on the last line for the tests that follow.
    const TConfig antes = c;
    c.Login = QStringLiteral("MASTER");
    c.Filial = QStringLiteral("01");
    c.Host = QStringLiteral("127.0.0.1");
    c.Porta = 31230;
    TForm_Configuracoes tela(caminho);
    // The screen lives on the stack, so closing it must not delete it.
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(tela.windowTitle(), QString::fromUtf8("Configurações do Sistema"));
    ASSERT_EQ(tela.Grid_Servidores->rowCount(), 2);
    EXPECT_EQ(tela.Grid_Servidores->item(0, 1)->text(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(tela.Grid_Servidores->item(0, 5)->text(), QString());
    EXPECT_EQ(tela.Grid_Servidores->item(1, 0)->text(), QStringLiteral("DEMONSTRACAO"));
    EXPECT_EQ(tela.Grid_Servidores->item(1, 5)->text(), QStringLiteral("SIM"));
    EXPECT_EQ(tela.Label_Porta->text(), QStringLiteral("31230"));
    // Looks at every cell, so a password shown in any column fails the test.
    for (int r = 0; r < tela.Grid_Servidores->rowCount(); ++r)
        for (int k = 0; k < tela.Grid_Servidores->columnCount(); ++k)
            EXPECT_FALSE(tela.Grid_Servidores->item(r, k)->text().contains(QStringLiteral("segredo"))
                         || tela.Grid_Servidores->item(r, k)->text().contains(QStringLiteral("outro")));

    // "Dados da Instalação" opens the registered installation data screen
    bool aberta = false;
    // A plain widget registered under the screen's name is enough to show that the button opens it
    // by that name.
    cv::ui::registerScreen(QStringLiteral("TForm_DadosDaInstalacao"), [&aberta] {
        aberta = true;
        auto *w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    tela.BitBtn_DadosDaInstalacao->click();
    EXPECT_TRUE(aberta);
    c = antes;
}
