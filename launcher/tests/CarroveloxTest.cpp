/*
 * Drives the launcher's main window as a user would and checks what it starts, reports and shows.
 * The Janela fixture builds a window for each test, points CARROVELOX_HOME at a temporary folder,
 * fills the shared session configuration and swaps the window's start, exit and update hooks for
 * lambdas that only record. Tests then send mouse releases or call the click handlers, and compare
 * the recorded lists with the messages kept by the sink. The configuration is shared by the whole
 * process, so SetUp resets it, and a test may change a field midway to act as another user.
 */
#include "launcher/Carrovelox.h"
#include "launcher/EditorHostIni.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLockFile>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <gtest/gtest.h>

using namespace cv;

namespace {
struct Janela : ::testing::Test {
    void SetUp() override
    {
        // The old value is kept for TearDown, because the environment outlives the test. The
        // window is a member and so already built at this point: only what it reads later sees
        // this folder and this session.
        m_home = qgetenv("CARROVELOX_HOME");
        qputenv("CARROVELOX_HOME", m_dir.path().toUtf8());
        // Drops what an earlier test left behind, such as the MASTER login set by the exit test.
        shell::Config() = shell::TConfig{};
        shell::Config().Login = QStringLiteral("JOAO");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Host = QStringLiteral("servidor");
        shell::Config().SenhaDoBancoDeDados = QStringLiteral("ticket");
        // Answers true, so the window takes the module as started although no process runs; the
        // error text is left untouched.
        janela.iniciador = [this](const launcher::Inicio &i, QString *) {
            iniciados.append(i);
            return true;
        };
        janela.encerra = [this] { encerrado = true; };
        janela.atualiza = [this](const launcher::LinhaVersao &l) { atualizados << l.Arquivo; };
    }
    void TearDown() override { qputenv("CARROVELOX_HOME", m_home); }
    void clica(const char *tile)
    {
        // Tiles are found by object name. The ASSERT leaves only this helper, not the test that
        // called it, so a missing tile also shows up later as a missing entry in `iniciados`.
        QWidget *t = janela.findChild<QWidget *>(QString::fromLatin1(tile));
        ASSERT_TRUE(t) << tile;
        // The release goes to a label inside the tile, not to the tile itself, because that is
        // where a real click lands.
        QLabel *rotulo = t->findChildren<QLabel *>().last();
        QMouseEvent soltou(QEvent::MouseButtonRelease, QPointF(2, 2), rotulo->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack and the records
        // are complete when clica ends.
        QApplication::sendEvent(rotulo, &soltou);
    }
    QTemporaryDir m_dir;
    QByteArray m_home;
    launcher::TForm_Carrovelox janela;
    QList<launcher::Inicio> iniciados;
    QStringList atualizados;
    bool encerrado = false;
    ui::RecordingMessageSink sink;
};
} // namespace

TEST_F(Janela, aTileStartsItsModuleAndTheFilesAreCheckedOnlyOnce)
{
    launcher::LinhaVersao faltando;
    faltando.Arquivo = QStringLiteral("Coleta.exe");
    faltando.Pasta = QStringLiteral("bin");
    // One file is listed as out of date, so the first start has something to hand to `atualiza`.
    janela.VersaoAtualiza = {faltando};
    clica("Tile_Financeiro");
    clica("Tile_Logistica");
    ASSERT_EQ(iniciados.size(), 2);
    // Position 4 of the arguments is the module: the Financeiro tile asks for "Faturamento", while
    // Logistica keeps its own name. Position 1 stays empty even though the session holds a
    // database password.
    EXPECT_EQ(iniciados[0].argumentos.value(4), QStringLiteral("Faturamento"));
    EXPECT_EQ(iniciados[1].argumentos.value(4), QStringLiteral("Logistica"));
    EXPECT_TRUE(iniciados[0].argumentos.value(1).isEmpty());
    EXPECT_EQ(atualizados, QStringList{QStringLiteral("Coleta.exe")});   // the second start checks nothing
    EXPECT_TRUE(janela.VersoesVerificadas);
}

TEST_F(Janela, aStartThatFailsIsReported)
{
    // Replaces the fixture's hook with one that fails and fills in the reason through the pointer.
    janela.iniciador = [](const launcher::Inicio &, QString *erro) {
        *erro = QStringLiteral("Programa não encontrado");
        return false;
    };
    janela.AbreModulo(QStringLiteral("Coleta"));
    // Must stop here when nothing was reported, as last() may not be called on an empty list.
    ASSERT_FALSE(sink.texts().isEmpty());
    EXPECT_TRUE(sink.texts().last().startsWith(QStringLiteral("Houve um problema na Execusão do Modulo"))) << sink.texts().last().toStdString();
}

TEST_F(Janela, registersAndExitFollowTheSessionUsersRights)
{
    janela.UsuariosClick();
    janela.PerfilClick();
    EXPECT_EQ(sink.texts(), (QStringList{
                                QStringLiteral("Você não tem Permissão de Cadastrar novos Usuários\rEntre em contato com o Administrador do Sistema..."),
                                QStringLiteral("Você não tem Permissão de Cadastrar novos Perfis\rEntre em contato com o Administrador do Sistema...")}));

    // a running main program holds the exit back, except for MASTER
    auto menu = launcher::registraMenuAberto(launcher::pastaDeExecucao());
    // The registration lasts as long as `menu` lives, so it has to stay in scope across both exit
    // attempts.
    ASSERT_TRUE(menu);
    janela.SairClick();
    EXPECT_FALSE(encerrado);
    EXPECT_TRUE(sink.texts().last().startsWith(QStringLiteral("Você precisa fechar todos os Módulos")));
    // Changed with the window already open: the second SairClick succeeds with the lock still
    // held, so the login is read at the click.
    shell::Config().Login = QStringLiteral("MASTER");
    janela.SairClick();
    EXPECT_TRUE(encerrado);
}

// Every page keeps its caption whichever is active: a blank tab reads as a fault.
TEST_F(Janela, everyPageShowsItsCaption)
{
    QTabWidget *p = janela.RzPageControl_Selector;
    const QStringList titulos{QStringLiteral("Módulos"), QStringLiteral("Usuários"), QStringLiteral("Configurações"), QStringLiteral("Ajuda"),
                              QStringLiteral("Sobre")};
    for (int ativa : {2, 0, 4}) {
        janela.SelecionaPagina(ativa);
        EXPECT_EQ(p->currentIndex(), ativa);
        // Stops the test on a differing count, so titulos[i] cannot run past the list below.
        ASSERT_EQ(p->count(), titulos.size());
        for (int i = 0; i < p->count(); ++i)
            EXPECT_EQ(p->tabText(i), titulos[i]) << ativa << " " << i;
    }
}

// The pictures of the tiles and selectors come from the installed icon theme, not letters.
TEST_F(Janela, tilesAndSelectorsShowIconsOfTheTheme)
{
    // The search covers all descendants, so labels on pages that are not current are counted too.
    // Labels without the "icone" property are passed over, and the sum below comes to 20.
    QStringList nomes;
    for (QLabel *l : janela.findChildren<QLabel *>())
        if (const QString tema = l->property("icone").toString(); !tema.isEmpty()) {
            nomes << tema;
            EXPECT_TRUE(QIcon::hasThemeIcon(tema)) << tema.toStdString();
        }
    EXPECT_EQ(nomes.size(), 5 + 8 + 3 + 3 + 1);   // selectors, module, user and set-up tiles, exit
}

// The "Servidor" tile opens Host.Ini in the launcher's own editor; what is saved keeps the
// file's encoding and line ends.
TEST_F(Janela, theServerTileEditsHostIni)
{
    QFile ini(m_dir.filePath(QStringLiteral("Host.Ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The bytes E7 and E3 are "ç" and "ã" in Latin-1 and do not form valid UTF-8 here, so a wrong
    // decoding would show in `visto` and a wrong encoding in the bytes read back.
    ini.write("[Host]\r\nHost=127.0.0.1\r\n; Configura\xe7\xe3o\r\n");
    ini.close();
    QString visto;
    // Runs while ServidorClick is waiting for its dialog. A dialog of another type gets 0 and
    // leaves `visto` empty, which fails the check further down.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto *editor = qobject_cast<launcher::EditorHostIni *>(&d);
        if (!editor)
            return 0;
        visto = editor->Memo_Texto->toPlainText();
        // replace() changes `visto` itself as well, so it afterwards holds the edited text; the
        // comment line in it is unaffected.
        editor->Memo_Texto->setPlainText(visto.replace(QStringLiteral("127.0.0.1"), QStringLiteral("servidor.local")));
        editor->Button_Salvar->click();
        return d.result();
    });
    janela.ServidorClick();
    EXPECT_EQ(runner.calls(), 1);
    EXPECT_TRUE(visto.contains(QStringLiteral("Configuração")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("[Host]\r\nHost=servidor.local\r\n; Configura\xe7\xe3o\r\n"));
    EXPECT_TRUE(sink.messages.isEmpty());
}

// Closing the editor with unsaved changes asks first; No leaves the file as it was.
TEST_F(Janela, closingTheHostIniEditorWithChangesAsksFirst)
{
    QFile ini(m_dir.filePath(QStringLiteral("Host.Ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Host]\r\nHost=a\r\n");
    ini.close();
    // No comes first because it must leave "Host=a" on disk, which is then also the starting point
    // of the Yes round.
    for (const auto resposta : {ui::MessageResult::No, ui::MessageResult::Yes}) {
        sink.clear();
        sink.defaultAnswer = resposta;
        launcher::EditorHostIni editor(ini.fileName());
        // The text is set with bare line feeds, yet the Yes round expects CRLF on disk: the line
        // ends come from the file, not from the editor's text.
        editor.Memo_Texto->setPlainText(QStringLiteral("[Host]\nHost=b\n"));
        editor.Button_Fechar->click();
        EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Deseja gravar as alterações feitas em Host.Ini?")});
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        EXPECT_EQ(ini.readAll(), resposta == ui::MessageResult::Yes ? QByteArray("[Host]\r\nHost=b\r\n") : QByteArray("[Host]\r\nHost=a\r\n"));
        // Closed in each round, since a QFile that is still open cannot be opened again.
        ini.close();
    }
}

TEST_F(Janela, aSelectorPictureOrItsLabelsSelectTheirPage)
{
    janela.show();
    const auto solta = [](QWidget *w) {
        QMouseEvent soltou(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(w, &soltou);
    };
    solta(janela.Image_Usuario);
    EXPECT_EQ(janela.RzPageControl_Selector->currentWidget(), janela.TabSheet_Usuarios);
    // the sub-caption beside the picture does the same
    QLabel *legenda = nullptr;
    // The caption has no member of its own here, so it is looked up by its text among the labels
    // that share the picture's parent.
    for (QLabel *l : janela.Image_Configuracao->parentWidget()->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("Configurações do Sistema"))
            legenda = l;
    ASSERT_TRUE(legenda);
    solta(legenda);
    EXPECT_EQ(janela.RzPageControl_Selector->currentWidget(), janela.TabSheet_Configuracoes);
    if (const QString fotos = qEnvironmentVariable("CV_SHOTS"); !fotos.isEmpty())
        janela.grab().save(fotos + QStringLiteral("/Carrovelox.png"));
}
