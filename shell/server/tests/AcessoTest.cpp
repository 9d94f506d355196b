#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "platform/os/IniFile.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/Protocol.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Acesso.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/HostIni.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::shell;

namespace {

struct Tentativa {
    QString filial;   // text to select in the branch box ("" leaves none)
    QString login;
    QString senha;
    bool cancela = false;
};

// The in-process server, an installation folder of its own, and a login dialog driven by a
// list of attempts (each one a click on OK or Cancel) until it closes.
class AcessoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dmConexao().setInProcessServer(&f.server());
        Config() = TConfig{};
    }
    void TearDown() override
    {
        for (auto *s : {dmConexao().SocketConnection_Acesso, dmConexao().SocketConnection_Licenca})
            s->close();
    }

    // Each attempt is made as a user would: the branch chosen and left with Tab (which reloads
    // the logins), the login chosen, the password typed, then "Acessar" clicked or Enter pressed,
    // or "Cancelar" clicked or Escape pressed.
    bool login(const QList<Tentativa> &tentativas)
    {
        vistos = 0;
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &dlg = dynamic_cast<TForm_Login &>(d);
            bool fechou = false;
            QObject::connect(&dlg, &QDialog::finished, [&] { fechou = true; });
            dlg.show();
            QApplication::setActiveWindow(&dlg);
            if (const QString fotos = qEnvironmentVariable("CV_SHOTS"); !fotos.isEmpty())
                dlg.grab().save(fotos + QStringLiteral("/Login.png"));
            for (const Tentativa &t : tentativas) {
                if (fechou)
                    break;
                const bool teclado = vistos++ % 2 == 1;   // every other attempt by keys alone
                const int i = dlg.ComboBox_Filial->findText(t.filial, Qt::MatchStartsWith);
                dlg.ComboBox_Filial->setFocus();
                dlg.ComboBox_Filial->setCurrentIndex(t.filial.isEmpty() ? -1 : i);
                QTest::keyClick(dlg.ComboBox_Filial, Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), dlg.ComboBox_Login);
                dlg.ComboBox_Login->setCurrentIndex(dlg.ComboBox_Login->findText(t.login));
                dlg.Edit_Senha->setFocus();
                dlg.Edit_Senha->clear();
                QTest::keyClicks(dlg.Edit_Senha, t.senha.toLower());
                if (t.cancela) {
                    if (teclado)
                        QTest::keyClick(dlg.Edit_Senha, Qt::Key_Escape);
                    else
                        QTest::mouseClick(dlg.BitBtn_Cancelar, Qt::LeftButton);
                } else if (teclado) {
                    QTest::keyClick(dlg.Edit_Senha, Qt::Key_Return);
                } else {
                    QTest::mouseClick(dlg.BitBtn_Ok, Qt::LeftButton);
                }
            }
            return fechou ? dlg.result() : int(QDialog::Rejected);
        });
        return SolicitaLogin(QStringLiteral("Operacional"));
    }

    cv::test::TemporaryHome home;
    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    // A dialog nobody expected fails the test instead of waiting for an answer.
    ui::ScopedModalRunner inesperado{[](QDialog &d) {
        ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
        return int(QDialog::Rejected);
    }};
    int vistos = 0;
};

const QString kNegado = QStringLiteral("Acesso Negado! Login ou Senha Inválida...");

} // namespace

TEST_F(AcessoTest, threeRefusedTriesCloseTheDialog)
{
    EXPECT_FALSE(login({{"01", "JOAO", "X"}, {"01", "JOAO", "Y"}, {"01", "JOAO", "Z"}, {"01", "JOAO", "JOAO"}}));
    EXPECT_EQ(vistos, 3);   // the fourth attempt never happens
    EXPECT_EQ(sink.texts(), (QStringList{kNegado, kNegado, kNegado,
                                         QStringLiteral("O Usuário não tem Acesso ao Sistema!\rO Sistema será Fechado...")}));
    EXPECT_TRUE(Config().Login.isEmpty());
}

TEST_F(AcessoTest, aRightPasswordAfterAWrongOneLoadsTheSessionAndRemembersTheLogin)
{
    ASSERT_TRUE(login({{"01", "JOAO", "ERRADA"}, {"01", "JOAO", "JOAO"}}));
    EXPECT_EQ(sink.texts(), QStringList{kNegado});
    EXPECT_EQ(Config().Login, QStringLiteral("JOAO"));
    EXPECT_EQ(Config().Filial, QStringLiteral("01"));
    EXPECT_EQ(Config().UserId, QStringLiteral("0003"));
    const LoginLembrado l = leLoginLembrado(caminhoDoHostIni());
    EXPECT_EQ(l.usuario, QStringLiteral("JOAO"));
    EXPECT_EQ(l.filial, QStringLiteral("01"));
}

// The server closes connections still waiting for their login after a minute: a dialog left open
// longer logs in on a fresh connection, and a socket connected afterwards joins that login.
TEST_F(AcessoTest, aLoginAfterTheServerClosedTheWaitingConnectionsReachesTheOtherSockets)
{
    auto &acesso = *dmConexao().SocketConnection_Acesso, &licenca = *dmConexao().SocketConnection_Licenca;
    dmConexao().conecta(acesso, true, QStringLiteral("Carrovelox"));
    dmConexao().conecta(licenca, false);
    const QString antes = Config().SenhaDoBancoDeDados;
    // as the deadline does: both sessions end, and their ticket with them
    acesso.close();
    licenca.close();
    ASSERT_TRUE(login({{"01", "JOAO", "JOAO"}}));
    EXPECT_NE(Config().SenhaDoBancoDeDados, antes);
    dmConexao().conecta(licenca, false);
    EXPECT_EQ(dmConexao().ConnectionBroker_Licenca->appServer().call(QStringLiteral("UsuarioDaSessao")).toString().trimmed(),
              QStringLiteral("JOAO"));
}

TEST_F(AcessoTest, branchRulesFollowTheLevel)
{
    // A user of branch "00" is listed in every branch, but may enter only his own unless his
    // level is "3" or "9"; each refusal counts as a try.
    f.connection()->exec(QStringLiteral("Update USUARIO set Filial='00' where Login='JOAO'"));
    EXPECT_FALSE(login({{"02", "JOAO", "JOAO"}, {"01", "JOAO", "JOAO"}, {"01", "JOAO", "JOAO", true}}));
    const QString naoPode = QStringLiteral("Usuário não pode logar-se nesta Filial!\rEntre em contato com o administrador do "
                                           "Carrovelox\rpara provedênciar o Acesso!");
    EXPECT_EQ(sink.texts(), (QStringList{naoPode, naoPode}));
    sink.clear();

    f.connection()->exec(QStringLiteral("Update USUARIO set Nivel='3' where Login='JOAO'"));
    EXPECT_TRUE(login({{"02", "JOAO", "JOAO"}}));
    EXPECT_EQ(Config().Filial, QStringLiteral("02"));
    // MASTER enters any branch whatever his own.
    EXPECT_TRUE(login({{"02", "MASTER", "MASTER"}}));
    EXPECT_TRUE(sink.texts().isEmpty());
}

TEST_F(AcessoTest, noBranchKeepsTheDialogOpenAndCancelClearsTheSession)
{
    EXPECT_FALSE(login({{"", "JOAO", "JOAO"}, {"01", "JOAO", "", true}}));
    EXPECT_EQ(vistos, 2);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Informe a Filial de Login")});
    EXPECT_TRUE(Config().Filial.isEmpty());
}

TEST_F(AcessoTest, commandLineCredentialOrTheLaunchersTicket)
{
    Config().Porta = 211;
    QString senhaBanco, banco;
    ArgumentosDoMenu a{QStringLiteral("JOAO"), QStringLiteral("JOAO"), QStringLiteral("01"), QStringLiteral("localhost"),
                       QStringLiteral("Operacional"), {}, {}, {}};
    EXPECT_TRUE(VerificaAcesso(a.Modulo, *dmConexao().SocketConnection_Acesso, senhaBanco, banco, a));
    EXPECT_EQ(Config().UserId, QStringLiteral("0003"));
    EXPECT_FALSE(senhaBanco.isEmpty());   // the server's ticket, for the module's sockets
    dmConexao().SocketConnection_Acesso->close();

    a.Senha = QStringLiteral("ERRADA");
    EXPECT_FALSE(VerificaAcesso(a.Modulo, *dmConexao().SocketConnection_Acesso, senhaBanco, banco, a));
    EXPECT_EQ(sink.texts(), QStringList{kNegado});
    dmConexao().SocketConnection_Acesso->close();
    sink.clear();

    // Started by the launcher: no password on the command line, the launcher's logged-in ticket
    // with its key instead; it must belong to the login the arguments name.
    a.Senha.clear();
    a.Login = QStringLiteral("MASTER");
    senhaBanco.clear();
    f.socket();   // the launcher's logged-in connection, whose ticket is handed over
    EXPECT_TRUE(VerificaAcesso(a.Modulo, *dmConexao().SocketConnection_Acesso, senhaBanco, banco, a, f.ticket(), f.ticketKey()));
    EXPECT_EQ(Config().Login, QStringLiteral("MASTER"));
    EXPECT_EQ(senhaBanco, f.ticket());
    EXPECT_EQ(Config().ChaveDoTicket, f.ticketKey());   // the module's other sockets prove it with the same key
    dmConexao().conecta(*dmConexao().SocketConnection_Operacional, true);
    EXPECT_EQ(dmConexao().SocketConnection_Operacional->appServer().call(QStringLiteral("UsuarioDaSessao")).toString(),
              QStringLiteral("MASTER"));
    dmConexao().SocketConnection_Operacional->close();
    dmConexao().SocketConnection_Acesso->close();
    a.Login = QStringLiteral("JOAO");
    EXPECT_FALSE(VerificaAcesso(a.Modulo, *dmConexao().SocketConnection_Acesso, senhaBanco, banco, a, f.ticket(), f.ticketKey()));
    EXPECT_EQ(sink.texts(), QStringList{kNegado});
    dmConexao().SocketConnection_Acesso->close();
    sink.clear();

    // The ticket alone (read from the process, say) or with another key is refused: nobody logs in.
    a.Login = QStringLiteral("MASTER");
    for (const QString &chave : {QString(), remote::proto::newTicketKey()}) {
        EXPECT_FALSE(VerificaAcesso(a.Modulo, *dmConexao().SocketConnection_Acesso, senhaBanco, banco, a, f.ticket(), chave));
        EXPECT_EQ(sink.texts(), QStringList{kNegado});
        EXPECT_TRUE(dmConexao().SocketConnection_Acesso->appServer().call(QStringLiteral("UsuarioDaSessao")).toString().isEmpty());
        dmConexao().SocketConnection_Acesso->close();
        sink.clear();
    }
}

// The launcher's company choice, worked by the keys: the arrows move in the company list,
// Enter is the default "OK" and Escape "Cancel"; the host and the port are those of the
// company chosen, never of its position among the names.
TEST_F(AcessoTest, theCompanyIsChosenWithTheKeysOfTheHostDialog)
{
    const QString ini = QDir(home.path()).filePath(QStringLiteral("Host.Ini"));
    struct Caso {
        const char *what;
        QList<int> teclas;
        QString host;
        int porta;
        QString lembrado;
    } casos[] = {
        {"Enter on the remembered", {Qt::Key_Return}, "srv-b", 302, "BETA"},
        {"Down then Enter", {Qt::Key_Down, Qt::Key_Enter}, "srv-c", 303, "GAMA"},
        {"Up twice then Enter", {Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}, "srv-a", 301, "ALFA"},
        {"Escape", {Qt::Key_Down, Qt::Key_Escape}, "", 0, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.what);
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Host]\nServidor=srv-a\nNome=ALFA\nPorta=301\n"
                "Servidor1=srv-b\nNome1=BETA\nPorta1=302\n"
                "Servidor2=srv-c\nNome2=GAMA\nPorta2=303\n"
                "[Login]\nHost=BETA\n");
        f.close();
        Config() = TConfig{};
        QString titulo;
        QStringList empresas;
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &dlg = dynamic_cast<TForm_Host &>(d);
            bool fechou = false;
            QObject::connect(&dlg, &QDialog::finished, [&] { fechou = true; });
            dlg.show();
            QApplication::setActiveWindow(&dlg);
            titulo = dlg.windowTitle();
            if (const QString fotos = qEnvironmentVariable("CV_SHOTS"); !fotos.isEmpty())
                dlg.grab().save(fotos + QStringLiteral("/Host.png"));
            for (int i = 0; i < dlg.ComboBox->count(); ++i)
                empresas << dlg.ComboBox->itemText(i);
            EXPECT_EQ(QApplication::focusWidget(), dlg.ComboBox);
            EXPECT_EQ(dlg.ComboBox->currentText(), QStringLiteral("BETA"));
            for (int k : c.teclas)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
            EXPECT_TRUE(fechou);
            return dlg.result();
        });
        EXPECT_EQ(LeHostIni(QStringLiteral("Console")), c.host);
        EXPECT_EQ(runner.calls(), 1);
        EXPECT_EQ(titulo, QStringLiteral("Console - Selecione a empresa desejada"));
        EXPECT_EQ(empresas, (QStringList{"ALFA", "BETA", "GAMA"}));
        if (!c.host.isEmpty()) {
            EXPECT_EQ(Config().Host, c.host);
            EXPECT_EQ(Config().Porta, c.porta);
            EXPECT_EQ(os::IniFile(ini).readString(QStringLiteral("Login"), QStringLiteral("Host")), c.lembrado);
        }
    }
}
