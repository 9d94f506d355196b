/*
 * Runs the profile and menu registers against a test server with a demo database, partly by
 * calling their methods and partly by keys and clicks. Each test builds its own server fixture,
 * hands the screen a broker from it and collects the messages in a recording sink. Results are
 * read in three places: the screen's dataset and trees, the sink, and the database through a
 * separate connection, which shows what was really stored. A Yes is given to the sink before the
 * action that asks the question.
 */
#include "launcher/ArvoreDeMenu.h"
#include "launcher/MenuCadastro.h"
#include "launcher/PerfilCadastro.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Conexao.h"
#include "launcher/tests/Controles.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cv;
using launcher::teste::escolhe;
using launcher::teste::foto;

namespace {
// Walks the whole tree and compares the id kept under PapelId in column 0. It returns null when no
// row has the id, so the tests also use it to ask whether an item is present.
QTreeWidgetItem *item(QTreeWidget *t, const char *id)
{
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->data(0, launcher::PapelId).toString() == QLatin1String(id))
            return *it;
    return nullptr;
}

// The profile register of an administrator's session, shown on the demo database.
class PerfilCadastro : public ::testing::Test {
protected:
    // Static because it is called while the member `f` is being initialised. The menu tests use
    // the fixture's default user, MASTER, instead.
    static test::ServerFixtureOptions comoAdministrador()
    {
        test::ServerFixtureOptions o;
        o.user = appserver::UserIdentity{QStringLiteral("ADMINISTRADOR"), QStringLiteral("9"), QStringLiteral("01")};
        return o;
    }
    void SetUp() override
    {
        tela.show();
        // QApplication::focusWidget() reports a widget only in the active window, so the focus
        // checks depend on this line.
        QApplication::setActiveWindow(&tela);
    }
    // Must be declared before `tela`, which is built with a broker of this server: members are
    // destroyed in reverse order, so the screen goes first.
    test::ServerFixture f{comoAdministrador()};
    ui::RecordingMessageSink sink;
    launcher::TForm_PerfilCadastro tela{&f.broker(remote::identity::Licenca)};
};
} // namespace

TEST_F(PerfilCadastro, grantsGoThroughTheServerAndARepeatedItemIsRefusedOnTheScreen)
{
    data::ClientDataSet *ds = tela.dataSet();
    // Makes 0001 the current row, the one whose trees CarregaArvores then loads.
    ASSERT_TRUE(ds->locate(QStringLiteral("CodigoDoPerfil"), QStringLiteral("0001")));
    tela.CarregaArvores();
    // the profile holds 0001..0003 of Operacional; the complete tree also has the Comum rows
    ASSERT_TRUE(item(tela.dxDBTreeView_Perfil, "0002"));
    ASSERT_TRUE(item(tela.dxDBTreeView1, "0007"));

    // 0002 is already in the profile, so the grant is turned down.
    tela.dxDBTreeView1->setCurrentItem(item(tela.dxDBTreeView1, "0002"));
    EXPECT_FALSE(tela.IncluiItem());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Este Perfil já possui este item cadastrado para este Modulo"));

    tela.dxDBTreeView1->setCurrentItem(item(tela.dxDBTreeView1, "0007"));
    // Answers the question that the grant raises while IncluiItem is running.
    sink.answerYes();
    EXPECT_TRUE(tela.IncluiItem());
    EXPECT_TRUE(item(tela.dxDBTreeView_Perfil, "0007"));
    EXPECT_TRUE(item(tela.dxDBTreeView_Perfil, "0006"));   // its parent came along

    // a header being edited must be saved first
    ds->edit();
    // With the dataset in edit state even the grant of a whole module is refused. The cancel below
    // returns it to browsing, so this state cannot influence the deletion that follows.
    EXPECT_FALSE(tela.IncluiModuloCompleto());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Favor Salvar primeiro o Cabeçalho do Perfil!"));
    ds->cancel();

    // the profile JOAO holds cannot be deleted
    sink.answerYes();
    // The refusal comes although the answer was Yes, so it rests on the users of the profile and
    // not on the confirmation.
    EXPECT_FALSE(tela.ExcluiPerfil());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Existe Usuário(s) Cadastrado(s) neste Perfil - Impossível Exclui-lo"));
}

TEST(MenuCadastro, levelMasksAndParentCodes)
{
    // Levels 1 to 6 have one group of three digits per level, and level 7 adds a group of six.
    // Levels outside 1 to 7, here 0 and 8, give an empty mask.
    const struct {
        int nivel;
        const char *mascara;
    } casos[] = {{1, "000"}, {2, "000.000"}, {6, "000.000.000.000.000.000"}, {7, "000.000.000.000.000.000.000000"}, {0, ""}, {8, ""}};
    for (const auto &c : casos)
        EXPECT_EQ(launcher::mascaraDoNivel(c.nivel), QString::fromLatin1(c.mascara)) << c.nivel;
    // The parent code is the code without its last group; a first-level code has no parent, so the
    // result is empty.
    EXPECT_EQ(launcher::contaDoPai(QStringLiteral("001.002.003")), QStringLiteral("001.002"));
    EXPECT_EQ(launcher::contaDoPai(QStringLiteral("001")), QString());
}

TEST(MenuCadastro, aNewRowHangsUnderItsParentAndAMissingParentIsRefused)
{
    test::ServerFixture f;   // MASTER
    ui::RecordingMessageSink sink;
    launcher::TForm_CadastroDeMenu tela(&f.broker(remote::identity::Licenca));
    tela.show();
    // The module is chosen first: the dataset is expected to be open afterwards, and new rows take
    // this module.
    tela.ComboBox_Modulo->setCurrentText(QStringLiteral("Coleta"));
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_TRUE(ds->active());

    // Fills in and confirms a whole row without judging the outcome. A refused row stays in
    // editing, so the caller must cancel it before the next one.
    const auto nova = [&](const char *nivel, const char *conta, const char *descricao) {
        tela.novo();
        tela.ComboBox_Nivel->setCurrentText(QString::fromLatin1(nivel));
        ds->fieldByName(QStringLiteral("Conta"))->setAsString(QString::fromLatin1(conta));
        ds->fieldByName(QStringLiteral("DescricaoDoMenu"))->setAsString(QString::fromLatin1(descricao));
        tela.confirmar();
    };
    // Its parent would be 005, which does not exist.
    nova("2", "005.001", "Sem pai");
    EXPECT_EQ(sink.texts().last(), QStringLiteral("O Nível Anterior desta Conta não foi encontrado"));
    EXPECT_TRUE(ds->isEditing());
    tela.cancelar();

    // under a "Comum" parent (900 Utilitarios, Id 0006)
    nova("2", "900.050", "Relatorio de Coletas");
    EXPECT_FALSE(ds->isEditing());
    // Reads the table directly and not through the screen's dataset, so the checks prove that the
    // row reached the database.
    auto c = f.connection();
    EXPECT_EQ(c->scalar(QStringLiteral("select Parent from Menu where Conta='900.050'")).toString(), QStringLiteral("0006"));
    // The row belongs to the module chosen on the screen, although its parent is a Comum row.
    EXPECT_EQ(c->scalar(QStringLiteral("select NomeDoModulo from Menu where Conta='900.050'")).toString(), QStringLiteral("Coleta"));
    EXPECT_TRUE(c->scalar(QStringLiteral("select ContaReduzida from Menu where Conta='900.050'")).toString().isEmpty());

    nova("2", "900.050", "De novo");
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Item já Cadastrada"));
    tela.cancelar();
    // A first-level code needs no parent and 950 is still free, which leaves the empty description
    // as the reason for the refusal.
    nova("1", "950", "");
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Descrição não pode ser em branco"));
    tela.cancelar();
    nova("1", "950", "Nova Raiz");
    // A first-level row is stored with the parent "0000", not with an empty one.
    EXPECT_EQ(c->scalar(QStringLiteral("select Parent from Menu where Conta='950'")).toString(), QStringLiteral("0000"));
}

TEST_F(PerfilCadastro, searchByTypedTextNarrowsOrSaysTheProfileIsMissing)
{
    const int todos = tela.dataSet()->recordCount();
    // With fewer than two profiles a narrowed list could not be told from the full one.
    ASSERT_GE(todos, 2);

    EXPECT_FALSE(tela.Pesquisa(QStringLiteral("NAO EXISTE")));
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Perfil não cadastrado"));

    // a quote in the typed text is text, not SQL
    EXPECT_FALSE(tela.Pesquisa(QStringLiteral("' or '1'='1")));
    // Read as SQL, the typed condition would be true for every row; as plain text it matches none.
    EXPECT_EQ(tela.dataSet()->recordCount(), 0);

    // An empty text lifts the search and brings all the profiles back.
    EXPECT_TRUE(tela.Pesquisa(QString()));
    EXPECT_EQ(tela.dataSet()->recordCount(), todos);
}

TEST_F(PerfilCadastro, aProfileIsSearchedTypedAndGrantedThroughItsControls)
{
    const int todos = tela.dataSet()->recordCount();

    // leaving the search text searches, once
    auto *pesquisa = tela.findChild<QLineEdit *>(QStringLiteral("Edit_Pesquisa"));
    pesquisa->setFocus();
    QTest::keyClicks(pesquisa, "nao existe");
    // Tab takes the focus away and so triggers the search. The exact one-entry list below shows
    // that it ran once, and the focus is back in the field after the failure.
    QTest::keyClick(pesquisa, Qt::Key_Tab);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Perfil não cadastrado")});
    EXPECT_EQ(QApplication::focusWidget(), pesquisa);
    // The click also takes the focus from a field that still holds "nao existe", yet the message
    // count must stay at one.
    QTest::mouseClick(tela.findChild<QPushButton *>(QStringLiteral("Button_Todos")), Qt::LeftButton);
    EXPECT_EQ(tela.dataSet()->recordCount(), todos);
    EXPECT_EQ(sink.texts().size(), 1) << "clicking 'Todos os Perfis' from the search text searches nothing typed";

    // a new profile: its module shows its tree, and leaving the description saves it
    QTest::keyClick(tela.grid(), Qt::Key_F5);
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_EQ(ds->state(), data::DataSetState::Insert);
    QComboBox *filial = tela.findChild<QComboBox *>(QStringLiteral("DBLookupComboBox_Filial"));
    // control() finds the editor by its field name; the casts give null for a widget of another
    // type, which the ASSERT below catches.
    auto *modulo = qobject_cast<QComboBox *>(tela.control(QStringLiteral("NomeDoModulo")));
    auto *descricao = qobject_cast<QLineEdit *>(tela.control(QStringLiteral("DescricaoDoPerfil")));
    ASSERT_TRUE(filial && modulo && descricao);
    EXPECT_EQ(QApplication::focusWidget(), filial) << "a new profile starts in its branch";
    ASSERT_TRUE(escolhe(filial, QStringLiteral("01")));
    QTest::keyClick(filial, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), modulo);
    QTest::keyClick(modulo, Qt::Key_Down);   // Coleta -> Comercial
    QTest::keyClick(modulo, Qt::Key_Down);   // -> Operacional
    EXPECT_EQ(ds->fieldByName(QStringLiteral("NomeDoModulo"))->asString().trimmed(), QStringLiteral("Operacional"));
    EXPECT_TRUE(item(tela.dxDBTreeView1, "0002")) << "the module's tree while the profile is new";
    QTest::keyClick(modulo, Qt::Key_Tab);
    // One more control lies between the module and the description, so the second Tab goes to
    // whichever widget has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), descricao);
    QTest::keyClicks(descricao, "conferentes");
    QTest::keyClick(descricao, Qt::Key_Tab);
    // Leaving the description must have saved the row; if not, the messages are printed to show
    // why.
    ASSERT_FALSE(ds->isEditing()) << sink.texts().join(QLatin1Char('|')).toStdString();
    // The code was not typed in this test, so it is read from the dataset after saving and used to
    // find the stored row.
    const QString codigo = ds->fieldByName(QStringLiteral("CodigoDoPerfil"))->asString().trimmed();
    // The text typed as "conferentes" is stored in capitals; trimmed() removes padding before the
    // comparison.
    EXPECT_EQ(f.connection()
                  ->scalar(QStringLiteral("select DescricaoDoPerfil from Perfis where CodigoDoPerfil='%1'").arg(codigo))
                  .toString()
                  .trimmed(),
              QStringLiteral("CONFERENTES"));

    // ">" grants the chosen item, "<" withdraws it
    tela.pageControl()->setCurrentWidget(tela.editPage());
    // Lets the page change take effect before the buttons on it are clicked.
    QApplication::processEvents();
    tela.dxDBTreeView1->setCurrentItem(item(tela.dxDBTreeView1, "0002"));
    sink.answerYes();
    QTest::mouseClick(tela.findChild<QPushButton *>(QStringLiteral("SpeedButton_Incluir")), Qt::LeftButton);
    ASSERT_TRUE(item(tela.dxDBTreeView_Perfil, "0002"));
    foto(&tela, "PerfilCadastro_Cadastro");
    // The two trees have separate items for the same id, so the one to withdraw is looked up in
    // the profile's own tree.
    tela.dxDBTreeView_Perfil->setCurrentItem(item(tela.dxDBTreeView_Perfil, "0002"));
    sink.answerYes();
    QTest::mouseClick(tela.findChild<QPushButton *>(QStringLiteral("SpeedButton_Excluir")), Qt::LeftButton);
    EXPECT_FALSE(item(tela.dxDBTreeView_Perfil, "0002"));
}

TEST(MenuCadastro, leavingTheCodeTellsAMissingParentOrATakenCode)
{
    test::ServerFixture f;   // MASTER
    ui::RecordingMessageSink sink;
    launcher::TForm_CadastroDeMenu tela(&f.broker(remote::identity::Licenca));
    tela.show();
    QApplication::setActiveWindow(&tela);
    QTest::keyClick(tela.grid(), Qt::Key_F5);
    ASSERT_EQ(tela.dataSet()->state(), data::DataSetState::Insert);
    auto *conta = qobject_cast<QLineEdit *>(tela.control(QStringLiteral("Conta")));
    ASSERT_TRUE(conta);
    // Types a level and a code, then leaves the code field. selectAll makes the typed level
    // replace the old one, and home() puts the cursor at the start of the code. The sink is
    // cleared just before the Tab, so only messages caused by leaving the field are counted.
    const auto leva = [&](const char *nivel, const char *codigo) {
        tela.ComboBox_Nivel->setFocus();
        tela.ComboBox_Nivel->lineEdit()->selectAll();
        QTest::keyClicks(tela.ComboBox_Nivel->lineEdit(), nivel);
        QTest::keyClick(tela.ComboBox_Nivel->lineEdit(), Qt::Key_Return);
        conta->setFocus();
        conta->home(false);
        QTest::keyClicks(conta, codigo);
        sink.clear();
        QTest::keyClick(conta, Qt::Key_Tab);
    };
    // Only digits are typed; the mask of level 2 supplies the dot, turning "005001" into
    // "005.001".
    leva("2", "005001");
    EXPECT_EQ(conta->text(), QStringLiteral("005.001"));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("O Nível Anterior desta Conta não foi encontrado")});
    // After a refused code the focus goes back to the level, not to the code.
    EXPECT_EQ(QApplication::focusWidget(), tela.ComboBox_Nivel);

    leva("2", "900050");   // under the Comum row 900: free
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
    foto(&tela, "MenuCadastro_Cadastro");
    tela.cancelar();

    // Written straight to the database, so 900.050, which was free a moment ago, is now taken.
    f.connection()->exec(QStringLiteral("insert into Menu (Id, Parent, NomeDoModulo, DescricaoDoMenu, Conta) "
                                        "values ('0950','0006','Coleta','Ja existe','900.050')"));
    QTest::keyClick(tela.grid(), Qt::Key_F5);
    leva("2", "900050");
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Item já Cadastrada")});
    EXPECT_EQ(QApplication::focusWidget(), tela.ComboBox_Nivel);
}

TEST(MenuCadastro, fecharDisconnectsTheBillingServerTheLauncherOpenedForIt)
{
    test::ServerFixture f;   // MASTER
    // Lets the shared connection module reach the test server inside this process, so the billing
    // connection can open without a separate server.
    shell::dmConexao().setInProcessServer(&f.server());
    remote::SocketConnection *faturamento = shell::dmConexao().SocketConnection_Faturamento;
    faturamento->open();
    ASSERT_TRUE(faturamento->connected());
    ui::RecordingMessageSink sink;
    // Allocated with new because WA_DeleteOnClose makes Qt delete the window when it closes; on
    // the stack it would be destroyed twice. The QPointer turns null at that moment.
    auto *tela = new launcher::TForm_CadastroDeMenu(&f.broker(remote::identity::Licenca));
    tela->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> viva(tela);
    tela->show();
    QTest::mouseClick(tela->button(QStringLiteral("ToolButton_Sair")), Qt::LeftButton);
    // Deletion on close is deferred, so pending events must run before `viva` is checked.
    QApplication::processEvents();
    EXPECT_FALSE(viva);
    EXPECT_FALSE(faturamento->connected());
}

TEST_F(PerfilCadastro, aSavedProfilesBranchAndCodeCannotBeTyped)
{
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_TRUE(ds->locate(QStringLiteral("CodigoDoPerfil"), QStringLiteral("0001")));
    tela.pageControl()->setCurrentIndex(1);
    QApplication::processEvents();
    auto *codigo = qobject_cast<QLineEdit *>(tela.control(QStringLiteral("CodigoDoPerfil")));
    codigo->setFocus();
    // The key must not reach the field or start an edit, which the Browse state below confirms.
    QTest::keyClicks(codigo, "9");
    auto *filial = tela.findChild<QComboBox *>(QStringLiteral("DBLookupComboBox_Filial"));
    EXPECT_EQ(filial->currentText().trimmed(), QStringLiteral("SPO")) << "the branch shows its Sigla";
    // The list shows the Sigla, but escolhe compares the stored code. It presses Down once more
    // than there are entries and still never reaches "02", so the branch of a saved profile is
    // fixed.
    EXPECT_FALSE(escolhe(filial, QStringLiteral("02")));
    EXPECT_EQ(ds->state(), data::DataSetState::Browse);
    // a new profile chooses its branch by its Sigla and shows no code
    QTest::keyClick(tela.grid(), Qt::Key_F5);
    ASSERT_EQ(ds->state(), data::DataSetState::Insert);
    ASSERT_TRUE(escolhe(filial, QStringLiteral("02")));
    QTest::keyClick(filial, Qt::Key_Tab);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("Filial"))->asString().trimmed(), QStringLiteral("02"));
    EXPECT_FALSE(tela.control(QStringLiteral("CodigoDoPerfil"))->isVisible());
    tela.cancelar();
    // isVisibleTo asks whether the control would show if its page did; isVisible would also depend
    // on which page is current after the cancel.
    EXPECT_TRUE(tela.control(QStringLiteral("CodigoDoPerfil"))->isVisibleTo(tela.editPage()));
}
