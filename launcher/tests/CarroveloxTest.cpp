#include "launcher/Carrovelox.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QLabel>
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
        m_home = qgetenv("CARROVELOX_HOME");
        qputenv("CARROVELOX_HOME", m_dir.path().toUtf8());
        shell::Config() = shell::TConfig{};
        shell::Config().Login = QStringLiteral("JOAO");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Host = QStringLiteral("servidor");
        shell::Config().SenhaDoBancoDeDados = QStringLiteral("ticket");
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
        QWidget *t = janela.findChild<QWidget *>(QString::fromLatin1(tile));
        ASSERT_TRUE(t) << tile;
        QLabel *rotulo = t->findChildren<QLabel *>().last();
        QMouseEvent soltou(QEvent::MouseButtonRelease, QPointF(2, 2), rotulo->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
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
    janela.VersaoAtualiza = {faltando};
    clica("Tile_Financeiro");
    clica("Tile_Logistica");
    ASSERT_EQ(iniciados.size(), 2);
    EXPECT_EQ(iniciados[0].argumentos.value(4), QStringLiteral("Faturamento"));
    EXPECT_EQ(iniciados[1].argumentos.value(4), QStringLiteral("Logistica"));
    EXPECT_TRUE(iniciados[0].argumentos.value(1).isEmpty());
    EXPECT_EQ(atualizados, QStringList{QStringLiteral("Coleta.exe")});   // the second start checks nothing
    EXPECT_TRUE(janela.VersoesVerificadas);
}

TEST_F(Janela, aStartThatFailsIsReported)
{
    janela.iniciador = [](const launcher::Inicio &, QString *erro) {
        *erro = QStringLiteral("Programa não encontrado");
        return false;
    };
    janela.AbreModulo(QStringLiteral("Coleta"));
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
    ASSERT_TRUE(menu);
    janela.SairClick();
    EXPECT_FALSE(encerrado);
    EXPECT_TRUE(sink.texts().last().startsWith(QStringLiteral("Você precisa fechar todos os Módulos")));
    shell::Config().Login = QStringLiteral("MASTER");
    janela.SairClick();
    EXPECT_TRUE(encerrado);
}

TEST_F(Janela, onlyTheActivePageShowsItsCaption)
{
    janela.SelecionaPagina(2);
    QTabWidget *p = janela.RzPageControl_Selector;
    EXPECT_EQ(p->currentWidget(), janela.TabSheet_Configuracoes);
    for (int i = 0; i < p->count(); ++i)
        EXPECT_EQ(p->tabText(i).isEmpty(), i != 2) << i;
    EXPECT_EQ(p->tabText(2), QStringLiteral("Configurações"));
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
    for (QLabel *l : janela.Image_Configuracao->parentWidget()->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("Configurações do Sistema"))
            legenda = l;
    ASSERT_TRUE(legenda);
    solta(legenda);
    EXPECT_EQ(janela.RzPageControl_Selector->currentWidget(), janela.TabSheet_Configuracoes);
    if (const QString fotos = qEnvironmentVariable("CV_SHOTS"); !fotos.isEmpty())
        janela.grab().save(fotos + QStringLiteral("/Carrovelox.png"));
}
