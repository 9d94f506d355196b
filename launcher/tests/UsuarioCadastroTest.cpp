/*
 * Drives the user registration and password change screens against a server fixture and checks the
 * outcome through the messages caught by the sink, the state of the screen and its dataset, and
 * values read straight from the database. Saved passwords are proved by logging in through the
 * application server. Some tests call the forms' methods directly; others send keys and clicks,
 * where moving the focus triggers the checks, so the order of focus changes matters. Each test
 * builds its own fixture, while the shell configuration is shared state that is set before a
 * password screen opens.
 */
#include "launcher/SenhaAlteracao.h"
#include "launcher/UsuarioCadastro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "appserver/db/Database.h"
#include "shell/Cifras.h"
#include "shell/Config.h"
#include "launcher/tests/Controles.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QLabel>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using launcher::teste::escolhe;
using launcher::teste::foto;

namespace {
// Tries a real login: the credential is scrambled by the shell's own routine and sent over an
// anonymous connection, so the result does not depend on the user the fixture is connected as.
bool entra(test::ServerFixture &f, const char *login, const char *senha)
{
    return f.anonymousSocket(remote::identity::Acesso)
        .appServer()
        .call(QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(QString::fromLatin1(login), QString::fromLatin1(senha)), QString()})
        .toBool();
}

// The password change as JOAO opens it from the launcher: it closes (and frees) itself.
launcher::TForm_SenhaAlteracao *trocaDeSenha(test::ServerFixture &f, QPointer<QWidget> &viva)
{
    // The login and branch must be in place before the form is built, since the form works on the
    // configured user.
    shell::Config().Login = QStringLiteral("JOAO");
    shell::Config().Filial = QStringLiteral("01");
    auto *tela = new launcher::TForm_SenhaAlteracao(&f.broker(remote::identity::Licenca));
    // With this attribute Qt deletes the form once it closes, so the form must live on the heap
    // and the caller must not delete it.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // The guarded pointer turns null when the form is destroyed; the raw pointer returned below
    // would dangle, so tests look at this one after a close.
    viva = tela;
    tela->show();
    QApplication::setActiveWindow(tela);
    return tela;
}
} // namespace

// Saves one new user twice, first with a one-character password and then with two, to pin the
// minimum length and show that a refused save can be corrected and repeated.
TEST(UsuarioCadastro, aUserTypedOnTheScreenLogsInAndAShortPasswordIsRefused)
{
    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    launcher::TForm_UsuarioCadastro tela(&f.broker(remote::identity::Licenca));
    tela.show();
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_TRUE(ds->active());
    // The screen is expected to list two users, although the USUARIO table holds four, the count
    // the next test relies on.
    EXPECT_EQ(ds->recordCount(), 2);

    tela.novo();
    // Nothing has been typed yet, so this value comes from the defaults that novo fills in.
    EXPECT_EQ(ds->fieldByName(QStringLiteral("Ativo"))->asString().trimmed(), QStringLiteral("SIM"));
    ds->fieldByName(QStringLiteral("Filial"))->setAsString(QStringLiteral("01"));
    ds->fieldByName(QStringLiteral("Login"))->setAsString(QStringLiteral("PEDRO"));
    ds->fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("PEDRO ALVES"));
    ds->fieldByName(QStringLiteral("Senha"))->setAsString(QStringLiteral("P"));
    tela.confirmar();
    EXPECT_TRUE(sink.texts().contains(QStringLiteral("Senha deverá ter no Minimo 2 Digitos")));
    // A refusal leaves the insert open with its values, which is why only the password is set
    // again before the second confirmar.
    EXPECT_TRUE(ds->isEditing());

    ds->fieldByName(QStringLiteral("Senha"))->setAsString(QStringLiteral("PE"));
    tela.confirmar();
    EXPECT_FALSE(ds->isEditing());
    EXPECT_TRUE(entra(f, "PEDRO", "PE"));
    // The test never sets Nivel, so the 1 found in the table is the level a new user gets by
    // default.
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("select Nivel from USUARIO where Login='PEDRO'")).toString(), QStringLiteral("1"));
}

// A new user needs the branch and the login, the only fields that cannot be changed later.
TEST(UsuarioCadastro, aNewUserWithoutBranchOrLoginIsNotSaved)
{
    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    launcher::TForm_UsuarioCadastro tela(&f.broker(remote::identity::Licenca));
    tela.show();
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_TRUE(ds->active());
    // One refused input and the message it must produce; blanks are tried as well as the empty
    // text, because both count as missing.
    struct Caso {
        const char *filial, *login, *mensagem;
    };
    for (const Caso &c : {Caso{"", "PEDRO", "Informe a Filial do Usuário"}, Caso{"  ", "PEDRO", "Informe a Filial do Usuário"},
                          Caso{"01", "", "Informe o Login do Usuário"}, Caso{"01", "   ", "Informe o Login do Usuário"}}) {
        SCOPED_TRACE(std::string(c.filial) + "/" + c.login);
        // Messages add up in the sink, so it is emptied for each case to let the exact one-item
        // comparison below hold.
        sink.clear();
        tela.novo();
        ds->fieldByName(QStringLiteral("Filial"))->setAsString(QString::fromLatin1(c.filial));
        ds->fieldByName(QStringLiteral("Login"))->setAsString(QString::fromLatin1(c.login));
        ds->fieldByName(QStringLiteral("Senha"))->setAsString(QStringLiteral("PE"));
        tela.confirmar();
        // The expected text has accented letters and is read as UTF-8, while the plain ASCII
        // inputs can go through Latin-1.
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(ds->isEditing());
        // Drops the refused insert, so the next novo starts from a fresh record instead of one
        // still being edited.
        tela.cancelar();
    }
    // This is the number of users the fixture starts with, not the number of cases above; a saved
    // case would raise it to 5.
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("select count(*) from USUARIO")).toInt(), 4);
}

// Gives JOAO a profile for a module he lacks, refuses one for a module he already has, then
// deletes him and looks for rows left behind.
TEST(UsuarioCadastro, aUserHoldsOneProfilePerModuleAndDeletingHimTakesThemAlong)
{
    test::ServerFixture f;
    // These rows go in before the form is built, so that both new profiles are there when it reads
    // its data.
    auto c = f.connection();
    c->exec(QStringLiteral("insert into Perfis (Filial, CodigoDoPerfil, NomeDoModulo, DescricaoDoPerfil, CadastraUsuario) "
                           "values ('01','0100','Operacional','OUTRO OPERACIONAL','NAO'), ('01','0101','Coleta','COLETA MATRIZ','NAO')"));
    ui::RecordingMessageSink sink;
    launcher::TForm_UsuarioCadastro tela(&f.broker(remote::identity::Licenca));
    tela.show();
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_TRUE(ds->locate(QStringLiteral("Login"), QStringLiteral("JOAO")));
    // Called after locate, because the accesses read are those of the user the dataset stands on.
    tela.LeAcessos();
    ASSERT_EQ(tela.ClientDataSet_UsuariosAcessos->recordCount(), 2);   // his Operacional profile and the demo's commercial one

    // another Operacional profile is refused; the Coleta one is given
    ASSERT_TRUE(tela.ClientDataSet_Perfil->locate(QStringLiteral("CodigoDoPerfil"), QStringLiteral("0100")));
    // The refusal goes by module and not by profile code: 0100 is a new code, but its module is
    // Operacional, which JOAO already has.
    EXPECT_FALSE(tela.IncluiPerfil());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Usuário já possui um perfil cadastrado para o módulo Operacional"));
    ASSERT_TRUE(tela.ClientDataSet_Perfil->locate(QStringLiteral("CodigoDoPerfil"), QStringLiteral("0101")));
    EXPECT_TRUE(tela.IncluiPerfil());
    // The two accesses he started with plus the Coleta one make 3; the refused profile added no
    // row.
    EXPECT_EQ(c->scalar(QStringLiteral("select count(*) from UsuariosAcessos where UserId='0003'")).toInt(), 3);

    // The reply is set before the call, because the deletion asks for confirmation and no one is
    // there to answer.
    sink.answerYes();
    EXPECT_TRUE(tela.ExcluiUsuario());
    // Accesses and users are separate tables, so both are counted to show that no access row
    // outlives its user.
    EXPECT_EQ(c->scalar(QStringLiteral("select count(*) from UsuariosAcessos where UserId='0003'")).toInt(), 0);
    EXPECT_EQ(c->scalar(QStringLiteral("select count(*) from USUARIO where UserId='0003'")).toInt(), 0);
}

// Calls Altera with a wrong current password, then with a wrong confirmation, then with valid
// fields; each refusal returns false and leaves the form usable.
TEST(SenhaAlteracao, anOrdinaryUserChangesHisOwnPasswordOnlyWithTheCurrentOne)
{
    test::ServerFixtureOptions o;
    // The server's identity and the shell configuration below must name the same user, here one of
    // level 1.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    shell::Config().Login = QStringLiteral("JOAO");
    shell::Config().Filial = QStringLiteral("01");
    ui::RecordingMessageSink sink;
    launcher::TForm_SenhaAlteracao tela(&f.broker(remote::identity::Licenca));
    // The form is never shown in this test, so isVisible would be false for every child;
    // isVisibleTo tells whether the control would appear along with the form.
    EXPECT_FALSE(tela.ComboBox_Usuario->isVisibleTo(&tela));
    tela.Edit_SenhaAtual->setText(QStringLiteral("ERRADA"));
    tela.Edit_NovaSenha->setText(QStringLiteral("NOVA"));
    tela.Edit_Confirmacao->setText(QStringLiteral("NOVA"));
    EXPECT_FALSE(tela.Altera());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Senha do Usuário não Confere!"));
    // The current password is still ERRADA here, yet the message is about the confirmation: the
    // two new passwords are compared before the current one is checked.
    tela.Edit_Confirmacao->setText(QStringLiteral("OUTRA"));
    EXPECT_FALSE(tela.Altera());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("A Re-Digitação da Senha não Confere! Favor Digitar Novamente..."));
    EXPECT_TRUE(tela.Edit_Confirmacao->text().isEmpty());

    tela.Edit_SenhaAtual->setText(QStringLiteral("JOAO"));
    tela.Edit_NovaSenha->setText(QStringLiteral("NOVA"));
    tela.Edit_Confirmacao->setText(QStringLiteral("NOVA"));
    EXPECT_TRUE(tela.Altera());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("OK - A Senha da Filial (01) Usuário (JOAO) foi Alterada com Sucesso!"));
    EXPECT_TRUE(entra(f, "JOAO", "NOVA"));
    // The old password must stop working too, which shows that it was replaced and not merely
    // joined by another.
    EXPECT_FALSE(entra(f, "JOAO", "JOAO"));
}

// With a level 9 user the form offers a list of users, and the current password is asked for only
// when he picks himself.
TEST(SenhaAlteracao, theAdministratorChoosesAnyUserButMasterWithoutTheCurrentPassword)
{
    test::ServerFixtureOptions o;
    o.user = appserver::UserIdentity{QStringLiteral("ADMINISTRADOR"), QStringLiteral("9"), QStringLiteral("01")};
    test::ServerFixture f(o);
    shell::Config().Login = QStringLiteral("ADMINISTRADOR");
    shell::Config().Filial = QStringLiteral("01");
    ui::RecordingMessageSink sink;
    launcher::TForm_SenhaAlteracao tela(&f.broker(remote::identity::Licenca));
    QStringList usuarios;
    for (int i = 0; i < tela.ComboBox_Usuario->count(); ++i)
        usuarios << tela.ComboBox_Usuario->itemText(i);
    // The entries read branch, hyphen, login and come ordered by branch and then login. The
    // indexes used below depend on this: 0 is the administrator and 2 is MARIA of branch 02.
    EXPECT_EQ(usuarios, (QStringList{QStringLiteral("01-ADMINISTRADOR"), QStringLiteral("01-JOAO"), QStringLiteral("02-MARIA")}));

    tela.ComboBox_Usuario->setCurrentIndex(2);
    // The choice yields the login alone, without the "02-" shown in the list.
    EXPECT_EQ(tela.loginEscolhido(), QStringLiteral("MARIA"));
    EXPECT_FALSE(tela.Edit_SenhaAtual->isVisibleTo(&tela));
    tela.Edit_NovaSenha->setText(QStringLiteral("MM"));
    tela.Edit_Confirmacao->setText(QStringLiteral("MM"));
    // The current password was never filled in, so success here proves it is not required for
    // another user.
    EXPECT_TRUE(tela.Altera());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("OK - A Senha da Filial (02) Usuário (MARIA) foi Alterada com Sucesso!"));
    EXPECT_TRUE(entra(f, "MARIA", "MM"));

    // his own password asks for the current one again
    tela.ComboBox_Usuario->setCurrentIndex(0);
    EXPECT_TRUE(tela.Edit_SenhaAtual->isVisibleTo(&tela));
}

// Goes through the registration by keyboard, from a failed search to a saved user, and checks
// after each refusal both the message and where the focus lands.
TEST(UsuarioCadastro, leavingTheLoginOrThePasswordChecksThemAndTheKeysSaveTheUser)
{
    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    launcher::TForm_UsuarioCadastro tela(&f.broker(remote::identity::Licenca));
    tela.show();
    // Qt gives keyboard focus only within the active window; without this, focusWidget and the
    // checks made on leaving a field would not work.
    QApplication::setActiveWindow(&tela);
    foto(&tela, "UsuarioCadastro_Consulta");

    // "Pesquisar" with a name nobody has keeps the focus in the search text
    auto *pesquisa = tela.findChild<QLineEdit *>(QStringLiteral("Edit_Pesquisa"));
    pesquisa->setFocus();
    QTest::keyClicks(pesquisa, "ninguem");
    QPushButton *pesquisar = nullptr;
    // The button is found by its caption; if that text changes, the pointer stays null and the
    // assertion below stops the test.
    for (QPushButton *b : tela.findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Pesquisar"))
            pesquisar = b;
    ASSERT_TRUE(pesquisar);
    QTest::mouseClick(pesquisar, Qt::LeftButton);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Usuário não Cadastrado")});
    EXPECT_EQ(QApplication::focusWidget(), pesquisa);

    // leaving a field with Tab: what the screen said
    const auto saiDe = [&sink](QWidget *campo) {
        // Clearing first means the returned list holds only what this one departure caused, not
        // messages from earlier steps.
        sink.clear();
        QTest::keyClick(campo, Qt::Key_Tab);
        return sink.texts();
    };
    // F5 on the grid starts a new user, the keyboard counterpart of calling novo.
    QTest::keyClick(tela.grid(), Qt::Key_F5);
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_EQ(ds->state(), data::DataSetState::Insert);
    QComboBox *filial = tela.findChild<QComboBox *>(QStringLiteral("DBLookupComboBox_Filial"));
    auto *login = qobject_cast<QLineEdit *>(tela.control(QStringLiteral("Login")));
    auto *senha = qobject_cast<QLineEdit *>(tela.control(QStringLiteral("Senha")));
    auto *email = qobject_cast<QLineEdit *>(tela.control(QStringLiteral("Email")));
    ASSERT_TRUE(filial && login && senha && email);
    EXPECT_EQ(QApplication::focusWidget(), filial) << "a new user starts in his branch";
    ASSERT_TRUE(escolhe(filial, QStringLiteral("01")));
    QTest::keyClick(filial, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), login);
    // Typed in lower case yet found as an existing login, so case does not get round the duplicate
    // check.
    QTest::keyClicks(login, "master");
    EXPECT_EQ(saiDe(login), QStringList{QStringLiteral("Usuário já Cadastrado no Sistema")});
    // A refused login takes the focus back, so the user cannot move on to the password with a
    // duplicate.
    EXPECT_EQ(QApplication::focusWidget(), login);

    login->clear();
    QTest::keyClicks(login, "pedro");
    QTest::keyClick(login, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), senha);
    QTest::keyClicks(senha, "p");
    // This text has a capital D in "Deverá", unlike the one confirmar gives, so the two password
    // checks can be told apart.
    EXPECT_EQ(saiDe(senha), QStringList{QStringLiteral("Senha Deverá ter no Minimo 2 Digitos")});
    EXPECT_EQ(QApplication::focusWidget(), senha);
    // the e-mail checks the password too
    email->setFocus();
    EXPECT_EQ(saiDe(email), QStringList{QStringLiteral("Senha Deverá ter no Minimo 2 Digitos")});
    EXPECT_EQ(QApplication::focusWidget(), senha);

    // Adds to the "p" already in the field, which makes the two-character password PE used in the
    // login below.
    QTest::keyClicks(senha, "e");
    sink.clear();
    QTest::keyClick(senha, Qt::Key_Tab);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
    auto *nome = qobject_cast<QLineEdit *>(tela.control(QStringLiteral("Nome")));
    nome->setFocus();
    QTest::keyClicks(nome, "pedro alves");
    email->setFocus();
    QTest::keyClicks(email, "Pedro.Alves@Empresa.COM.br");
    auto *celular = qobject_cast<QLineEdit *>(tela.control(QStringLiteral("TelefoneCelular")));
    celular->setFocus();
    // Puts the cursor at the start, so the digits fill the field from its first position.
    celular->home(false);
    QTest::keyClicks(celular, "11987654321");
    nome->setFocus();
    foto(&tela, "UsuarioCadastro_Cadastro");
    // F6 saves from whichever field has the focus; here it is sent from the name, after the other
    // fields have been left.
    QTest::keyClick(nome, Qt::Key_F6);
    EXPECT_FALSE(ds->isEditing());
    // The name was typed in lower case and is stored in capitals; the e-mail below goes the other
    // way, from mixed case to lower.
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("select Nome from USUARIO where Login='PEDRO'")).toString().trimmed(),
              QStringLiteral("PEDRO ALVES"));
    EXPECT_TRUE(entra(f, "PEDRO", "PE"));
    // Only digits were typed: 11987654321 is stored as (11)987654321, with the parentheses
    // supplied by the field.
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("select TelefoneCelular from USUARIO where Login='PEDRO'")).toString().trimmed(),
              QStringLiteral("(11)987654321"));
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("select Email from USUARIO where Login='PEDRO'")).toString().trimmed(),
              QStringLiteral("pedro.alves@empresa.com.br"));
}

// Leaving the confirmation with Tab performs the change without a button, so the test must also
// prove that leaving it by way of "Fechar" does not.
TEST(SenhaAlteracao, leavingTheConfirmationChangesThePasswordAndClosingChangesNothing)
{
    test::ServerFixtureOptions o;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    ui::RecordingMessageSink sink;
    QPointer<QWidget> viva;
    auto *tela = trocaDeSenha(f, viva);
    tela->Edit_SenhaAtual->setFocus();
    QTest::keyClicks(tela->Edit_SenhaAtual, "joao");
    QTest::keyClick(tela->Edit_SenhaAtual, Qt::Key_Tab);
    QTest::keyClicks(tela->Edit_NovaSenha, "nova");
    QTest::keyClick(tela->Edit_NovaSenha, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->Edit_Confirmacao);
    // One letter short of "nova", so the Tab below meets a mismatch.
    QTest::keyClicks(tela->Edit_Confirmacao, "nov");
    foto(tela, "SenhaAlteracao");
    QTest::keyClick(tela->Edit_Confirmacao, Qt::Key_Tab);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("A Re-Digitação da Senha não Confere! Favor Digitar Novamente...")});
    EXPECT_EQ(QApplication::focusWidget(), tela->Edit_NovaSenha);

    // The whole password is typed again in both fields. The success below needs the retyped text
    // to replace the earlier one: text merely added would give NOVANOVA against NOVNOVA.
    QTest::keyClicks(tela->Edit_NovaSenha, "nova");
    QTest::keyClick(tela->Edit_NovaSenha, Qt::Key_Tab);
    QTest::keyClicks(tela->Edit_Confirmacao, "nova");
    sink.clear();
    QTest::keyClick(tela->Edit_Confirmacao, Qt::Key_Tab);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("OK - A Senha da Filial (01) Usuário (JOAO) foi Alterada com Sucesso!")});
    EXPECT_TRUE(entra(f, "JOAO", "NOVA"));
    // A form deleted on close is freed through a posted event, so the queue must run before the
    // guarded pointer can read null.
    QApplication::processEvents();
    EXPECT_FALSE(viva) << "the screen closes after the change";

    // a click on "Fechar" from the confirmation closes without changing anything
    tela = trocaDeSenha(f, viva);
    // The three fields are filled so that a change would succeed: the current password is right
    // and the new ones match. Were the click to trigger it, the last login with NOVA would fail.
    tela->Edit_SenhaAtual->setText(QStringLiteral("NOVA"));
    tela->Edit_NovaSenha->setText(QStringLiteral("OUTRA"));
    tela->Edit_Confirmacao->setFocus();
    QTest::keyClicks(tela->Edit_Confirmacao, "outra");
    sink.clear();
    QTest::mouseClick(tela->Button_Fechar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(viva);
    EXPECT_TRUE(sink.texts().isEmpty());
    EXPECT_TRUE(entra(f, "JOAO", "NOVA"));
}

// Checks that the screen handles Ctrl+K even when a line edit, which has its own use for that key,
// holds the focus.
TEST(SenhaAlteracao, ctrlKInAPasswordFieldCapturesTheScreenAndEscapeCloses)
{
    test::ServerFixtureOptions o;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    QTemporaryDir casa;
    const QByteArray antes = qgetenv("CARROVELOX_HOME");
    // Set before the form opens, so that the captured picture goes to a temporary folder, which is
    // removed when the test ends.
    qputenv("CARROVELOX_HOME", casa.path().toUtf8());
    ui::RecordingMessageSink sink;
    QPointer<QWidget> viva;
    auto *tela = trocaDeSenha(f, viva);
    tela->Edit_NovaSenha->setFocus();
    QTest::keyClicks(tela->Edit_NovaSenha, "ab");
    // The line edit's own Ctrl+K deletes from the cursor to the end. With the cursor at the start
    // it would empty the field, so "AB" surviving proves the field never handled the key.
    QTest::keyClick(tela->Edit_NovaSenha, Qt::Key_Home);
    QTest::keyClick(tela->Edit_NovaSenha, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(sink.texts().size(), 1);
    EXPECT_TRUE(sink.texts().first().startsWith(QStringLiteral("Tela Capturada com Sucesso na pasta "))) << sink.texts().first().toStdString();
    EXPECT_EQ(tela->Edit_NovaSenha->text(), QStringLiteral("AB")) << "the key is the screen's, not the field's";
    QTest::keyClick(tela->Edit_NovaSenha, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(viva);
    qputenv("CARROVELOX_HOME", antes);
}

// Follows JOAO through the pages: a clicked profile shows its items, the access page shows his
// identity, and a number typed on the settings page is saved.
TEST(UsuarioCadastro, theChosenProfilesItemsShowAndTheSettingsPageKeepsThePanelDays)
{
    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    launcher::TForm_UsuarioCadastro tela(&f.broker(remote::identity::Licenca));
    tela.show();
    QApplication::setActiveWindow(&tela);
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_TRUE(ds->locate(QStringLiteral("Login"), QStringLiteral("JOAO")));
    QTabWidget *paginas = tela.pageControl();
    QStringList titulos;
    for (int i = 0; i < paginas->count(); ++i)
        titulos << paginas->tabText(i);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Consulta"), QStringLiteral("Cadastro"), QStringLiteral("Acessos Permitidos"),
                                    QStringLiteral("Configurações")}));

    // a click on a profile of the branch shows the menu items it grants
    paginas->setCurrentIndex(1);
    // Lets the page change and its layout finish, so the cell rectangle used for the click is the
    // one on display.
    QApplication::processEvents();
    const QModelIndex primeiro = tela.DBGrid_Perfil->model()->index(0, 0);
    ASSERT_TRUE(primeiro.isValid());
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    QTest::mouseClick(tela.DBGrid_Perfil->viewport(), Qt::LeftButton, {}, tela.DBGrid_Perfil->visualRect(primeiro).center());
    EXPECT_GT(tela.dxDBTreeView_Perfil->topLevelItemCount(), 0);
    foto(&tela, "UsuarioCadastro_Perfis");

    paginas->tabBar()->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(tela.findChild<QLabel *>(QStringLiteral("Label_Login"))->text(), QStringLiteral("JOAO"));
    EXPECT_EQ(tela.findChild<QLabel *>(QStringLiteral("Label_UserId"))->text(), QStringLiteral("0003"));
    EXPECT_GT(tela.dxDBTreeView_Acessos->topLevelItemCount(), 0);
    foto(&tela, "UsuarioCadastro_Acessos");

    // the panel's day windows are typed on "Configurações" and saved with F6
    paginas->tabBar()->setCurrentIndex(3);
    QApplication::processEvents();
    auto *dias = qobject_cast<QLineEdit *>(tela.control(QStringLiteral("DiasVencidoCR")));
    ASSERT_TRUE(dias);
    EXPECT_TRUE(dias->isVisible());
    // The active flag must stay in view on the settings page too, not only the fields that belong
    // to it.
    EXPECT_TRUE(tela.control(QStringLiteral("Ativo"))->isVisible());
    dias->setFocus();
    // Selecting the old value makes the typed digits replace it; otherwise 15 would be added to
    // what is there.
    dias->selectAll();
    QTest::keyClicks(dias, "15");
    foto(&tela, "UsuarioCadastro_Configuracoes");
    // The focus is still in the field, so the save has to pick up text that no departure has
    // committed yet.
    QTest::keyClick(dias, Qt::Key_F6);
    EXPECT_FALSE(ds->isEditing()) << sink.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("select DiasVencidoCR from USUARIO where Login='JOAO'")).toInt(), 15);
}

// Tries to alter the three locked fields of an existing user and expects the dataset never to
// leave Browse, then shows that the login opens up for a new one.
TEST(UsuarioCadastro, aSavedUsersBranchLoginAndPasswordCannotBeTyped)
{
    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    launcher::TForm_UsuarioCadastro tela(&f.broker(remote::identity::Licenca));
    tela.show();
    QApplication::setActiveWindow(&tela);
    data::ClientDataSet *ds = tela.dataSet();
    ASSERT_TRUE(ds->locate(QStringLiteral("Login"), QStringLiteral("JOAO")));
    tela.pageControl()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_FALSE(escolhe(tela.findChild<QComboBox *>(QStringLiteral("DBLookupComboBox_Filial")), QStringLiteral("02")));
    EXPECT_EQ(ds->state(), data::DataSetState::Browse);
    for (const char *campo : {"Login", "Senha"}) {
        auto *e = qobject_cast<QLineEdit *>(tela.control(QString::fromLatin1(campo)));
        ASSERT_TRUE(e) << campo;
        e->setFocus();
        QTest::keyClicks(e, "9");
        // Tab follows the typing because leaving the field could also write its text or start an
        // edit.
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(ds->state(), data::DataSetState::Browse) << campo;
    }
    EXPECT_EQ(ds->fieldByName(QStringLiteral("Login"))->asString().trimmed(), QStringLiteral("JOAO"));
    // a new user types them
    QTest::keyClick(tela.grid(), Qt::Key_F5);
    // The same control that refused typing a moment ago accepts it now that F5 has started an
    // insert, and turns it into capitals.
    auto *login = qobject_cast<QLineEdit *>(tela.control(QStringLiteral("Login")));
    login->setFocus();
    QTest::keyClicks(login, "ana");
    EXPECT_EQ(login->text(), QStringLiteral("ANA"));
}
