#include "launcher/ArvoreDeMenu.h"
#include "launcher/MenuCadastro.h"
#include "launcher/PerfilCadastro.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {
QTreeWidgetItem *item(QTreeWidget *t, const char *id)
{
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->data(0, launcher::PapelId).toString() == QLatin1String(id))
            return *it;
    return nullptr;
}
} // namespace

TEST(PerfilCadastro, grantsGoThroughTheServerAndARepeatedItemIsRefusedOnTheScreen)
{
    test::ServerFixtureOptions o;
    o.user = appserver::UserIdentity{QStringLiteral("ADMINISTRADOR"), QStringLiteral("9"), QStringLiteral("01")};
    test::ServerFixture f(o);
    ui::RecordingMessageSink sink;
    launcher::TForm_PerfilCadastro tela(&f.broker(remote::identity::Licenca));
    tela.show();
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_TRUE(ds->locate(QStringLiteral("CodigoDoPerfil"), QStringLiteral("0001")));
    tela.CarregaArvores();
    // the profile holds 0001..0003 of Operacional; the complete tree also has the Comum rows
    ASSERT_TRUE(item(tela.dxDBTreeView_Perfil, "0002"));
    ASSERT_TRUE(item(tela.dxDBTreeView1, "0007"));

    tela.dxDBTreeView1->setCurrentItem(item(tela.dxDBTreeView1, "0002"));
    EXPECT_FALSE(tela.IncluiItem());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Este Perfil já possui este item cadastrado para este Modulo"));

    tela.dxDBTreeView1->setCurrentItem(item(tela.dxDBTreeView1, "0007"));
    sink.answerYes();
    EXPECT_TRUE(tela.IncluiItem());
    EXPECT_TRUE(item(tela.dxDBTreeView_Perfil, "0007"));
    EXPECT_TRUE(item(tela.dxDBTreeView_Perfil, "0006"));   // its parent came along

    // a header being edited must be saved first
    ds->edit();
    EXPECT_FALSE(tela.IncluiModuloCompleto());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Favor Salvar primeiro o Cabeçalho do Perfil!"));
    ds->cancel();

    // the profile JOAO holds cannot be deleted
    sink.answerYes();
    EXPECT_FALSE(tela.ExcluiPerfil());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Existe Usuário(s) Cadastrado(s) neste Perfil - Impossível Exclui-lo"));
}

TEST(MenuCadastro, levelMasksAndParentCodes)
{
    const struct {
        int nivel;
        const char *mascara;
    } casos[] = {{1, "000"}, {2, "000.000"}, {6, "000.000.000.000.000.000"}, {7, "000.000.000.000.000.000.000000"}, {0, ""}, {8, ""}};
    for (const auto &c : casos)
        EXPECT_EQ(launcher::mascaraDoNivel(c.nivel), QString::fromLatin1(c.mascara)) << c.nivel;
    EXPECT_EQ(launcher::contaDoPai(QStringLiteral("001.002.003")), QStringLiteral("001.002"));
    EXPECT_EQ(launcher::contaDoPai(QStringLiteral("001")), QString());
}

TEST(MenuCadastro, aNewRowHangsUnderItsParentAndAMissingParentIsRefused)
{
    test::ServerFixture f;   // MASTER
    ui::RecordingMessageSink sink;
    launcher::TForm_CadastroDeMenu tela(&f.broker(remote::identity::Licenca));
    tela.show();
    tela.ComboBox_Modulo->setCurrentText(QStringLiteral("Coleta"));
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_TRUE(ds->active());

    const auto nova = [&](const char *nivel, const char *conta, const char *descricao) {
        tela.novo();
        tela.ComboBox_Nivel->setCurrentText(QString::fromLatin1(nivel));
        ds->fieldByName(QStringLiteral("Conta"))->setAsString(QString::fromLatin1(conta));
        ds->fieldByName(QStringLiteral("DescricaoDoMenu"))->setAsString(QString::fromLatin1(descricao));
        tela.confirmar();
    };
    nova("2", "005.001", "Sem pai");
    EXPECT_EQ(sink.texts().last(), QStringLiteral("O Nível Anterior desta Conta não foi encontrado"));
    EXPECT_TRUE(ds->isEditing());
    tela.cancelar();

    // under a "Comum" parent (900 Utilitarios, Id 0006)
    nova("2", "900.050", "Relatorio de Coletas");
    EXPECT_FALSE(ds->isEditing());
    auto c = f.connection();
    EXPECT_EQ(c->scalar(QStringLiteral("select Parent from Menu where Conta='900.050'")).toString(), QStringLiteral("0006"));
    EXPECT_EQ(c->scalar(QStringLiteral("select NomeDoModulo from Menu where Conta='900.050'")).toString(), QStringLiteral("Coleta"));
    EXPECT_TRUE(c->scalar(QStringLiteral("select ContaReduzida from Menu where Conta='900.050'")).toString().isEmpty());

    nova("2", "900.050", "De novo");
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Item já Cadastrada"));
    tela.cancelar();
    nova("1", "950", "");
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Descrição não pode ser em branco"));
    tela.cancelar();
    nova("1", "950", "Nova Raiz");
    EXPECT_EQ(c->scalar(QStringLiteral("select Parent from Menu where Conta='950'")).toString(), QStringLiteral("0000"));
}

TEST(PerfilCadastro, searchByTypedTextNarrowsOrSaysTheProfileIsMissing)
{
    test::ServerFixtureOptions o;
    o.user = appserver::UserIdentity{QStringLiteral("ADMINISTRADOR"), QStringLiteral("9"), QStringLiteral("01")};
    test::ServerFixture f(o);
    ui::RecordingMessageSink sink;
    launcher::TForm_PerfilCadastro tela(&f.broker(remote::identity::Licenca));
    tela.show();
    const int todos = tela.dataSet()->recordCount();
    ASSERT_GE(todos, 2);

    EXPECT_FALSE(tela.Pesquisa(QStringLiteral("NAO EXISTE")));
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Perfil não cadastrado"));

    // a quote in the typed text is text, not SQL
    EXPECT_FALSE(tela.Pesquisa(QStringLiteral("' or '1'='1")));
    EXPECT_EQ(tela.dataSet()->recordCount(), 0);

    EXPECT_TRUE(tela.Pesquisa(QString()));
    EXPECT_EQ(tela.dataSet()->recordCount(), todos);
}
