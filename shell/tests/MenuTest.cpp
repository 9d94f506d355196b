/*
 * Drives the main window against a demo database behind an in-process server, from session loading
 * to menu, favourites, shortcuts and work screens. Janela sets up a logged-in window for a given
 * user, level, branch and module; the tests then move the current menu row and call handlers, or
 * send real mouse and key events. Results are read from the datasets, the MDI area, the recorded
 * messages and, for favourites, the database itself. Screens are registered as plain widgets under
 * the expected class names, so a missing registration leads to the not-configured message.
 */
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/os/InstallFolder.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/Datas.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"
#include "shell/PainelFinanceiro.h"
#include "shell/Sessao.h"
#include "shell/TrocaFilial.h"
#include "tests/support/ServerFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QSet>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::shell;

namespace {

// A fixed day keeps the weekday in the status bar independent of the clock.
const QDate kHoje(2026, 3, 10);

// A main window logged in as `login` in `modulo`, on a fresh demo database.
struct Janela {
    // prepara runs once the database exists but before CarregaSessao, so its changes are in place
    // when the session and the menu are read. The module has to be set before FormShow, since it
    // decides which rows are loaded.
    Janela(const char *login, const char *nivel, const char *filial, const char *modulo,
           const std::function<void(test::ServerFixture &)> &prepara = {})
        : f(test::ServerFixtureOptions{false, false, true,
                                       appserver::UserIdentity{QString::fromLatin1(login), QString::fromLatin1(nivel), QString::fromLatin1(filial)}})
    {
        if (prepara)
            prepara(f);
        EXPECT_TRUE(CarregaSessao(QString::fromLatin1(login), QString::fromLatin1(filial), f.broker(), c));
        c.Modulo = QString::fromLatin1(modulo);
        menu.usaConexoes(&f.broker(remote::identity::Acesso), &f.broker(remote::identity::Licenca), &c, kHoje);
        menu.FormShow();
    }
    QSet<QString> ids() const
    {
        QSet<QString> r;
        data::ClientDataSet &ds = *menu.ClientDataSet_Menu;
        // Reads by row index so that the dataset's current row, which the handlers act on, stays
        // put.
        for (int i = 0; i < ds.recordCount(); ++i)
            r.insert(ds.valueAt(i, ds.fieldByName(QStringLiteral("Id"))).toString().trimmed());
        return r;
    }
    int favoritos() const { return menu.ClientDataSet_MenuFavoritos->recordCount(); }
    // The menu handlers work on the current row, so this comes before each of them. A failed
    // ASSERT here ends only this helper; the calling test goes on.
    void vaiPara(const char *id) { ASSERT_TRUE(menu.ClientDataSet_Menu->locate(QStringLiteral("Id"), QString::fromLatin1(id))); }
    QVariant usuario(const char *coluna, const char *login)
    {
        auto db = f.connection();
        return db->scalar(QStringLiteral("Select %1 from USUARIO where Login=:L").arg(QString::fromLatin1(coluna)),
                          {data::Param{QStringLiteral("L"), QString::fromLatin1(login)}});
    }

    // Members are built from top to bottom and destroyed in reverse. The sink is there before
    // anything can report, and the window goes first, as it works with pointers to the brokers and
    // to c.
    ui::RecordingMessageSink sink;
    test::ServerFixture f;
    TConfig c;
    TFORM_MENU menu;
};

// Writes straight to the database, past the server's own checks, to prepare states the program
// might refuse to create.
void sql(test::ServerFixture &f, const QString &texto, const data::Params &p = {})
{
    auto db = f.connection();
    db->exec(texto, p);
}

} // namespace

TEST(Menu, rowsByUserKindAndProfile)
{
    const QSet<QString> operacional{"0001", "0002", "0003", "0008", "0009", "0010", "0013", "0533"};
    {
        // contains() with a set asks for at least these rows, whereas the checks for JOAO and
        // MARIA below compare the whole set.
        Janela j("MASTER", "9", "01", "Operacional");
        EXPECT_TRUE(j.ids().contains(operacional));
        EXPECT_TRUE(j.ids().contains({"0006", "0007", "0877"}));
        EXPECT_FALSE(j.ids().contains("0004"));   // another module's rows
        EXPECT_FALSE(j.ids().contains("0139"));
        EXPECT_TRUE(j.c.CodigoDoPerfil.isEmpty());
        EXPECT_FALSE(j.menu.Adicionar_Favoritos->isEnabled());   // UserId 0001
        // the tree shows every row under its parent
        const auto achados = j.menu.dxDBTreeView_Menu->findItems(QStringLiteral("Clientes"), Qt::MatchRecursive);
        ASSERT_EQ(achados.size(), 1);
        EXPECT_EQ(achados[0]->parent()->text(0), QStringLiteral("Cadastros"));
    }
    {
        Janela j("ADMINISTRADOR", "9", "01", "Operacional");
        EXPECT_TRUE(j.ids().contains(operacional));
        EXPECT_TRUE(j.ids().contains("0007"));
        // Row 0877 tells MASTER from the other level-nine users: ADMINISTRADOR gets 0007 but not
        // this one.
        EXPECT_FALSE(j.ids().contains("0877"));
    }
    {
        Janela j("JOAO", "1", "01", "Operacional");
        // At level 1 the rows come from the profile, so JOAO sees three of the module's rows and
        // his profile code is kept in the configuration.
        EXPECT_EQ(j.ids(), (QSet<QString>{"0001", "0002", "0003"}));
        EXPECT_EQ(j.c.CodigoDoPerfil, QStringLiteral("0001"));
        EXPECT_TRUE(j.menu.Adicionar_Favoritos->isEnabled());
    }
    {
        Janela j("MARIA", "3", "02", "Coleta");
        EXPECT_EQ(j.ids(), (QSet<QString>{"0004", "0005"}));
        EXPECT_EQ(j.c.CodigoDoPerfil, QStringLiteral("0002"));
    }
    {
        // no profile for the module: empty tree, no favourites
        Janela j("JOAO", "1", "01", "Coleta");
        EXPECT_TRUE(j.ids().isEmpty());
        EXPECT_TRUE(j.c.CodigoDoPerfil.isEmpty());
        EXPECT_FALSE(j.menu.Adicionar_Favoritos->isEnabled());
        EXPECT_TRUE(j.sink.messages.isEmpty());
    }
}

TEST(Menu, levelNineSeesEverythingButCannotAddFavouritesWithoutAProfile)
{
    // The level is changed in the table as well as in the identity passed to the fixture, so both
    // sources say nine. JOAO has no profile for Coleta, and a favourite needs a profile code,
    // hence the refusal despite the full menu.
    Janela j("JOAO", "9", "01", "Coleta", [](test::ServerFixture &f) { sql(f, QStringLiteral("Update USUARIO set Nivel='9' where Login='JOAO'")); });
    EXPECT_TRUE(j.ids().contains({"0004", "0005", "0007"}));
    EXPECT_FALSE(j.ids().contains("0877"));
    j.vaiPara("0005");
    j.menu.Adicionar_FavoritosClick();
    EXPECT_EQ(j.sink.texts(), QStringList{QStringLiteral("O Usuário JOAO não esta cadastrado em nenhum perfil\npara o Modulo Coleta e não "
                                                         "poderá criar Menus Favoritos")});
    EXPECT_EQ(j.favoritos(), 0);
}

TEST(Menu, favouritesAddOnceAndRemove)
{
    Janela j("JOAO", "1", "01", "Operacional", [](test::ServerFixture &f) {
        // another user's identical favourite does not count
        sql(f, QStringLiteral("Insert into UsuariosAcessosFavoritos (UserId,CodigoDoPerfil,Id,Parent) values ('0004','0001','0002','0001')"));
    });
    EXPECT_EQ(j.favoritos(), 0);
    EXPECT_FALSE(j.menu.Removerdos_Favoritos->isEnabled());
    j.vaiPara("0002");
    j.menu.Adicionar_FavoritosClick();
    ASSERT_EQ(j.favoritos(), 1);
    EXPECT_TRUE(j.sink.messages.isEmpty());
    EXPECT_EQ(j.menu.ClientDataSet_MenuFavoritos->fieldByName(QStringLiteral("Form"))->asString(), QStringLiteral("Form_ClienteCadastro"));
    EXPECT_TRUE(j.menu.Removerdos_Favoritos->isEnabled());
    EXPECT_TRUE(j.menu.Ordem_Alfabtica->isEnabled());

    // The menu still stands on 0002, so this is the same item again. The user gets a message and
    // the count stays at one.
    j.menu.Adicionar_FavoritosClick();
    EXPECT_EQ(j.sink.texts(), QStringList{QStringLiteral("Você já possui este item nos Favoritos deste Módulo")});
    EXPECT_EQ(j.favoritos(), 1);

    j.vaiPara("0003");
    j.menu.Adicionar_FavoritosClick();
    ASSERT_EQ(j.favoritos(), 2);
    // ordered by description: "Cidades" before "Clientes"
    j.menu.ClientDataSet_MenuFavoritos->first();
    EXPECT_EQ(j.menu.ClientDataSet_MenuFavoritos->fieldByName(QStringLiteral("Id"))->asString(), QStringLiteral("0003"));
    // Removal takes the current row of the favourites, here 0003 after first(), not the current
    // row of the menu, which is also 0003 at this point; the next removal takes 0002 with the menu
    // unmoved.
    j.menu.Removerdos_FavoritosClick();
    ASSERT_EQ(j.favoritos(), 1);
    EXPECT_EQ(j.menu.ClientDataSet_MenuFavoritos->fieldByName(QStringLiteral("Id"))->asString(), QStringLiteral("0002"));
    EXPECT_TRUE(j.menu.Removerdos_Favoritos->isEnabled());
    j.menu.Removerdos_FavoritosClick();
    EXPECT_EQ(j.favoritos(), 0);
    // With the last favourite gone, the actions that need one switch off again.
    EXPECT_FALSE(j.menu.Removerdos_Favoritos->isEnabled());
    EXPECT_FALSE(j.menu.Ordem_Alfabtica->isEnabled());
    auto db = j.f.connection();
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from UsuariosAcessosFavoritos")).toInt(), 1);   // MARIA's stays
}

TEST(Menu, serverRefusesAnotherUsersFavourites)
{
    // Calls the server directly, past the window's checks, to show that the server decides by the
    // logged-in identity. JOAO is user 0003 with profile 0001; MARIA is 0004 with profile 0002.
    test::ServerFixture f(test::ServerFixtureOptions{false, false, true, appserver::UserIdentity{"JOAO", "1", "01"}});
    sql(f, QStringLiteral("Insert into UsuariosAcessosFavoritos (UserId,CodigoDoPerfil,Id,Parent) values ('0004','0002','0005','0004')"));
    remote::ConnectionBroker &licenca = f.broker(remote::identity::Licenca);
    const struct {
        const char *metodo, *userId, *perfil, *id, *parent;
    } recusados[] = {
        {"AdicionarFavorito", "0004", "0002", "0004", "0000"},   // MARIA's
        {"RemoverFavorito", "0004", "0002", "0005", "0004"},
        {"AdicionarFavorito", "0003", "0002", "0002", "0001"},   // a profile JOAO does not hold
        {"AdicionarFavorito", "0003", "0001", "9999", "0001"},   // no such menu row
    };
    for (const auto &r : recusados) {
        try {
            // A RemoteError is the expected outcome, which is why the catch is empty; getting past
            // the call is the failure.
            licenca.appServer().call(QString::fromLatin1(r.metodo), {QString::fromLatin1(r.userId), QString::fromLatin1(r.perfil),
                                                                      QString::fromLatin1(r.id), QString::fromLatin1(r.parent)});
            ADD_FAILURE() << r.metodo << " " << r.userId << " " << r.perfil << " accepted";
        } catch (const data::RemoteError &) {
        }
    }
    auto db = f.connection();
    // Counted after the refusals: the one row inserted above is still there and nothing was added.
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from UsuariosAcessosFavoritos")).toInt(), 1);
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from UsuariosAcessosFavoritos where UserId='0004'")).toInt(), 1);
    // his own works
    licenca.appServer().call(QStringLiteral("AdicionarFavorito"), {QStringLiteral("0003"), QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0001")});
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from UsuariosAcessosFavoritos where UserId='0003'")).toInt(), 1);
}

TEST(Menu, doubleClickDispatchesAndFavouriteMovesTheTree)
{
    ui::registerScreen(QStringLiteral("TForm_ClienteCadastro"), [] { return new QWidget; });
    // MenuFixo NAO makes the panel collapse after each choice, which the first half of the test
    // depends on.
    Janela j("JOAO", "1", "01", "Operacional",
             [](test::ServerFixture &f) { sql(f, QStringLiteral("Update USUARIO set MenuFixo='NAO' where Login='JOAO'")); });
    j.vaiPara("0002");
    j.menu.Adicionar_FavoritosClick();
    j.vaiPara("0003");
    EXPECT_FALSE(j.menu.recolhido());
    // With true the choice comes from the favourites. The menu stands on 0003, but the only
    // favourite is 0002, so that screen opens and the menu row moves to it.
    j.menu.dxDBTreeView_ContaDblClick(true);
    EXPECT_EQ(j.menu.ClientDataSet_Menu->fieldByName(QStringLiteral("Id"))->asString(), QStringLiteral("0002"));
    ASSERT_EQ(j.menu.Image_Principal->subWindowList().size(), 1);
    EXPECT_EQ(ui::screenClassName(j.menu.Image_Principal->subWindowList()[0]->widget()), QStringLiteral("TForm_ClienteCadastro"));
    EXPECT_TRUE(j.menu.recolhido());
    // a row whose screen is not built: the message, and the panel still collapses
    j.vaiPara("0003");
    j.menu.dxDBTreeView_ContaDblClick(false);
    EXPECT_EQ(j.sink.texts(), QStringList{QString::fromUtf8(kMensagemNaoConfigurado)});
    EXPECT_EQ(j.menu.painelDeStatus(4), QStringLiteral("Descrição do Menu -> Cidades"));

    // the hot spot: opening the panel fixes it, collapsing it makes it hide after each choice
    j.menu.RzSizePanel_MenuHotSpotClick();
    EXPECT_FALSE(j.menu.recolhido());
    EXPECT_EQ(j.c.MenuFixo, QStringLiteral("SIM"));
    j.vaiPara("0002");
    j.menu.dxDBTreeView_ContaDblClick(false);
    // The panel is fixed now, so opening a screen leaves it open, in contrast to the two choices
    // above.
    EXPECT_FALSE(j.menu.recolhido());
    j.menu.RzSizePanel_MenuHotSpotClick();
    EXPECT_TRUE(j.menu.recolhido());
    EXPECT_EQ(j.c.MenuFixo, QStringLiteral("NAO"));
    j.menu.RzSizePanel_MenuHotSpotClick();
    EXPECT_FALSE(j.menu.recolhido());
}

TEST(Menu, shortcutsFollowTheLoadedMenu)
{
    ui::registerScreen(QStringLiteral("TForm_Motorista"), [] { return new QWidget; });
    {
        Janela j("JOAO", "1", "01", "Operacional");
        // None of these screens is among JOAO's rows. Together with the Ctrl+C action they make
        // five refusals, and the list below expects exactly that many identical messages.
        for (const char *imagem : {"Image_VeiculosMotorista", "Image_ManifestoDeViagem", "Image_ContasAReceber", "Image_ContasAPagar"})
            j.menu.abreAtalho(QString::fromLatin1(imagem));
        j.menu.findChild<QAction *>(QStringLiteral("Action_ConsultaDeCtrc"))->trigger();   // Ctrl+C: the quick bill query
        EXPECT_EQ(j.sink.texts(), QStringList(5, QStringLiteral("Desculpe! Seu Perfil não dá acesso a este item,\rFavor entrar em "
                                                                "contato com o Administrador do Sistema.")));
        j.sink.clear();
        j.menu.abreAtalho(QStringLiteral("Image_Conhecimento"));   // no check: the customer-service screen is not built yet
        EXPECT_EQ(j.sink.texts(), QStringList{QString::fromUtf8(kMensagemNaoConfigurado)});
        // The window was never shown, so isVisible() would be false for any child; isVisibleTo()
        // asks whether the button would appear along with the window.
        EXPECT_FALSE(j.menu.atalhoBotao(QStringLiteral("Image_TrocarDeFilial"))->isVisibleTo(&j.menu));
    }
    {
        Janela j("MASTER", "9", "01", "Operacional");
        j.menu.abreAtalho(QStringLiteral("Image_VeiculosMotorista"));
        EXPECT_TRUE(j.sink.messages.isEmpty());
        ASSERT_EQ(j.menu.Image_Principal->subWindowList().size(), 1);
        // The shortcut opens the driver screen with ModoCadastro set to false, which is read back
        // as a property of the widget.
        EXPECT_EQ(j.menu.Image_Principal->subWindowList()[0]->widget()->property("ModoCadastro"), QVariant(false));
        EXPECT_TRUE(j.menu.atalhoBotao(QStringLiteral("Image_TrocarDeFilial"))->isVisibleTo(&j.menu));
    }
}

// The shortcut and the tree item of one screen answer from the same right, whatever Id the
// module's menu gives that screen.
TEST(Menu, shortcutsAndTreeAgreeInEveryModule)
{
    // Both screens need a registration, or a permitted shortcut would end in the not-configured
    // message and open no window.
    ui::registerScreen(QStringLiteral("TForm_ClienteConsultaCompleta"), [] { return new QWidget; });
    ui::registerScreen(QStringLiteral("TForm_ConsultaTabelaFrete"), [] { return new QWidget; });
    const QString recusa = QStringLiteral("Desculpe! Seu Perfil não dá acesso a este item,\rFavor entrar em contato com o Administrador do Sistema.");
    auto comercial = [](test::ServerFixture &f) {
        // The menu row goes in first because the profile's rows are copied from Menu further down.
        // The parent 0500 is copied along with 0590, and the last insert ties the new profile to
        // JOAO.
        sql(f, QStringLiteral("Insert into Menu (Id, Parent, NomeDoModulo, DescricaoDoMenu, Comentario, Conta, Form) values "
                              "('0590', '0500', 'Comercial', 'Consulta de Tabelas de Frete', 'x', '001.090', 'Form_ConsultaTabelaFrete')"));
        // JOAO's commercial profile holds the freight-table look-up only
        sql(f, QStringLiteral("Insert into Perfis (Filial, CodigoDoPerfil, NomeDoModulo, DescricaoDoPerfil, CadastraUsuario) "
                              "values ('01', '0003', 'Comercial', 'COMERCIAL', 'NAO')"));
        sql(f, QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Comentario, Form, Conta) "
                              "Select '01', '0003', Id, Parent, DescricaoDoMenu, NomeDoModulo, Comentario, Form, Conta from Menu where Id in ('0500', '0590')"));
        sql(f, QStringLiteral("Insert into UsuariosAcessos (UserId, Filial, CodigoDoPerfil) values ('0003', '01', '0003')"));
    };
    struct Caso {
        const char *login, *nivel;
        bool clientes, tabela;
    };
    // MASTER sees both screens without a profile, while JOAO sees only the one his profile lists.
    // The tree and the shortcuts are held to the same two expected values.
    for (const Caso &caso : {Caso{"MASTER", "9", true, true}, Caso{"JOAO", "1", false, true}}) {
        SCOPED_TRACE(caso.login);
        Janela j(caso.login, caso.nivel, "01", "Comercial", comercial);
        auto naArvore = [&](const char *texto) {
            return !j.menu.dxDBTreeView_Menu->findItems(QString::fromUtf8(texto), Qt::MatchRecursive).isEmpty();
        };
        EXPECT_EQ(naArvore("Consulta de Clientes"), caso.clientes);
        EXPECT_EQ(naArvore("Consulta de Tabelas de Frete"), caso.tabela);
        for (const auto &[imagem, permitido] : {std::pair{"Image_Clientes", caso.clientes}, std::pair{"Image_TabelaDeFrete", caso.tabela}}) {
            SCOPED_TRACE(imagem);
            // Cleared for each shortcut, so a refusal of the first cannot be taken for one of the
            // second.
            j.sink.clear();
            const qsizetype antes = j.menu.Image_Principal->subWindowList().size();
            j.menu.abreAtalho(QString::fromLatin1(imagem));
            EXPECT_EQ(j.sink.texts().contains(recusa), !permitido);
            // Compares with the count before the click, because windows opened by the previous
            // shortcut stay in the area.
            EXPECT_EQ(j.menu.Image_Principal->subWindowList().size(), antes + (permitido ? 1 : 0));
        }
    }
}

TEST(Menu, aModuleWithoutItemsSaysSoInTheTree)
{
    Janela j("JOAO", "1", "01", "Coleta");
    // The tree holds one explanatory line although the dataset is empty. It is disabled and stands
    // for no menu row, so a double click on it must open nothing.
    ASSERT_EQ(j.menu.dxDBTreeView_Menu->topLevelItemCount(), 1);
    QTreeWidgetItem *linha = j.menu.dxDBTreeView_Menu->topLevelItem(0);
    EXPECT_EQ(linha->text(0), QStringLiteral("Seu perfil não dá acesso a nenhum item do módulo Coleta"));
    EXPECT_FALSE(linha->flags() & Qt::ItemIsEnabled);
    j.menu.dxDBTreeView_ContaDblClick(false);
    EXPECT_TRUE(j.menu.Image_Principal->subWindowList().isEmpty());
}

TEST(Menu, statusBarAfterDisplay)
{
    Janela j("JOAO", "1", "01", "Operacional");
    EXPECT_EQ(j.menu.painelDeStatus(1), QStringLiteral("Filial - 01-SPO"));
    EXPECT_EQ(j.menu.painelDeStatus(2), QStringLiteral("Usuário - JOAO"));
    // Compared with the helper's own result, so this checks which day is shown and not the wording
    // of the weekday.
    EXPECT_EQ(j.menu.painelDeStatus(3), DiaDaSemana(kHoje));
    EXPECT_EQ(j.menu.windowTitle(), QStringLiteral("Carrovelox 3.0 - Módulo  Operacional - Versão 22/07/2015 as 16:30 hs"));
}

// Keys that a work screen leaves to its parent must not reach the main window's own handlers:
// Escape there ends the program.
TEST(Menu, escapeInAWorkScreenLeavesTheProgramOpen)
{
    // The line edit gives the screen a control that can hold the focus and that passes Escape on
    // to its parents.
    ui::registerScreen(QStringLiteral("TForm_ClienteCadastro"), [] {
        auto *w = new QWidget;
        (new QLineEdit(w))->setObjectName(QStringLiteral("Edit_Campo"));
        return w;
    });
    Janela j("JOAO", "1", "01", "Operacional");
    j.menu.show();
    j.menu.activateWindow();
    // Focus and key handling depend on an active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j.menu));
    j.vaiPara("0002");
    auto *arvore = j.menu.dxDBTreeView_Menu;
    const auto achados = arvore->findItems(QStringLiteral("Clientes"), Qt::MatchRecursive);
    ASSERT_EQ(achados.size(), 1);
    // The item must lie inside the visible area before its rectangle is taken, or the click point
    // would miss it.
    arvore->scrollToItem(achados[0]);
    const QPoint ponto = arvore->visualItemRect(achados[0]).center();
    // Mouse events for an item view go to its viewport. The single click selects the row first, as
    // a user's double click would.
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(arvore->viewport(), Qt::LeftButton, {}, ponto);
    ASSERT_EQ(j.menu.Image_Principal->subWindowList().size(), 1);
    auto *campo = j.menu.Image_Principal->subWindowList()[0]->widget()->findChild<QLineEdit *>(QStringLiteral("Edit_Campo"));
    ASSERT_TRUE(campo);
    campo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), campo);
    QTest::keyClick(campo, Qt::Key_Escape);
    // Had the key travelled from the MDI child up to the main window, the window would be closed
    // now.
    EXPECT_TRUE(j.menu.isVisible());
    // on the main window's own controls Escape still closes it
    arvore->setFocus();
    QTest::keyClick(arvore, Qt::Key_Escape);
    EXPECT_FALSE(j.menu.isVisible());
}

// Removing a favourite takes the row the user moved to in the grid, by mouse or by keys.
TEST(Menu, favouriteRemovedIsTheOneChosenWithTheKeys)
{
    Janela j("JOAO", "1", "01", "Operacional");
    j.menu.show();
    for (const char *id : {"0002", "0003"}) {
        j.vaiPara(id);
        // trigger() does nothing on a disabled action, so this also needs the action to be enabled
        // for the user.
        j.menu.Adicionar_Favoritos->trigger();
    }
    ASSERT_EQ(j.favoritos(), 2);
    QTableView *grade = j.menu.DBGrid_Favoritos;
    grade->setFocus();
    // Starts from a known row; the Down key then moves to the second, and the removal must follow
    // the grid's current row rather than the row last clicked.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(0, 0)).center());
    QTest::keyClick(grade, Qt::Key_Down);
    ASSERT_EQ(grade->currentIndex().row(), 1);
    const QString escolhido = grade->model()->index(1, 0).data().toString().trimmed();
    j.menu.Removerdos_Favoritos->trigger();
    ASSERT_EQ(j.favoritos(), 1);
    // One of two favourites is left, so it is enough that its description is not the chosen one.
    EXPECT_NE(j.menu.ClientDataSet_MenuFavoritos->fieldByName(QStringLiteral("DescricaoDoMenu"))->asString().trimmed(), escolhido);
}

namespace {
// Stands in for the desktop's browser: keeps the addresses the program asks it to open.
class Navegador : public QObject {
    Q_OBJECT
public:
    QStringList abertos;
public slots:
    // QDesktopServices calls this by name, so it has to be a slot with this signature. The class
    // is declared in a source file, which is why the moc output is included at the end.
    void abre(const QUrl &url) { abertos << url.toString(); }
};
} // namespace

// Without the remote-assistance program installed, every way to ask for on-line help opens the
// address it is downloaded from.
TEST(Menu, onlineHelpPicturesLabelAndF1OpenTheRemoteAssistanceDownload)
{
    Janela j("JOAO", "1", "01", "Operacional");
    // The test only makes sense on a machine without the program, so it stops here when the file
    // is found.
    ASSERT_FALSE(QFile::exists(os::installFolder() + QStringLiteral("/AA_v3.4.exe")));
    Navegador navegador;
    // Takes https addresses away from the real browser until the handler is unset, which happens
    // before navegador goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &navegador, "abre");
    j.menu.show();
    j.menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j.menu));
    for (const char *nome : {"Image_Ajuda", "Image_AAV3"}) {
        auto *b = j.menu.findChild<QToolButton *>(QString::fromLatin1(nome));
        ASSERT_TRUE(b) << nome;
        b->click();
    }
    EXPECT_EQ(j.menu.findChild<QToolButton *>(QStringLiteral("Image_AAV3"))->text(), QStringLiteral("Ajuda On-Line"));
    j.menu.dxDBTreeView_Menu->setFocus();
    QTest::keyClick(j.menu.dxDBTreeView_Menu, Qt::Key_F1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // One address for each of the two pictures and one for F1.
    ASSERT_EQ(navegador.abertos.size(), 3);
    for (const QString &a : navegador.abertos)
        EXPECT_TRUE(a.endsWith(QStringLiteral("/AA_v3.4.exe"))) << a.toStdString();
}

// With the favourites shown the tree sits on top and the favourites below the check box; hidden,
// the tree takes the whole height and the check box goes to the bottom.
TEST(Menu, favouritesBoxSwapsTheTreeAndPanelPlaces)
{
    Janela j("JOAO", "1", "01", "Operacional");
    j.menu.resize(1000, 700);
    j.menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j.menu));
    QWidget *lado = j.menu.RzSizePanel_Menu;
    auto *painel = lado->findChild<QWidget *>(QStringLiteral("Panel_Favoritos"));
    ASSERT_TRUE(painel);
    QCheckBox *caixa = j.menu.CheckBox_Favoritos;
    ASSERT_TRUE(caixa->isChecked());
    // Lets pending layout work finish before sizes are read; the same is done after each click.
    QCoreApplication::processEvents();
    const int alturaComFavoritos = j.menu.dxDBTreeView_Menu->height();
    EXPECT_TRUE(j.menu.RzSizePanel_Favoritos->isVisible());
    EXPECT_GT(j.menu.RzSizePanel_Favoritos->y(), painel->y());
    // More than 20 pixels remain under the check box panel for the favourites; once they are
    // hidden, at most a few remain.
    EXPECT_LT(painel->geometry().bottom(), lado->height() - 20);

    // Clicks near the left edge, where the check indicator is, at half the height of the control.
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_FALSE(caixa->isChecked());
    EXPECT_FALSE(j.menu.RzSizePanel_Favoritos->isVisible());
    EXPECT_GE(painel->geometry().bottom(), lado->height() - 3);
    EXPECT_GT(j.menu.dxDBTreeView_Menu->height(), alturaComFavoritos);

    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(j.menu.RzSizePanel_Favoritos->isVisible());
    // The exact height must come back, so switching twice does not make the tree drift.
    EXPECT_EQ(j.menu.dxDBTreeView_Menu->height(), alturaComFavoritos);
}

// The About picture opens the About screen on top; its OK closes and releases it.
TEST(Menu, aboutScreenOpensFromItsPictureAndOkReleasesIt)
{
    Janela j("JOAO", "1", "01", "Operacional");
    j.menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j.menu));
    auto *imagem = j.menu.findChild<QToolButton *>(QStringLiteral("Image_Sobre"));
    ASSERT_TRUE(imagem);
    // click() returns only because the screen opens without blocking; a modal loop here would keep
    // the test from reaching the OK button.
    imagem->click();
    // A QPointer turns null when the widget is destroyed, so the last check can be made without
    // touching a deleted object.
    QPointer<QWidget> sobre;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"Form_Sobre" && w->isVisible())
            sobre = w;
    ASSERT_TRUE(sobre);
    EXPECT_EQ(sobre->windowTitle(), QStringLiteral("Sobre o Carrovelox 3.0"));
    EXPECT_TRUE(sobre->findChild<QLabel *>(QStringLiteral("Label_Complilacao"))->text().startsWith(QStringLiteral("Compilação em ")));
    QPushButton *ok = nullptr;
    // The button is looked up by its caption among the push buttons of the screen.
    for (QPushButton *b : sobre->findChildren<QPushButton *>())
        if (b->text() == u"OK")
            ok = b;
    ASSERT_TRUE(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    // Deferred deletion waits for an event loop, which this test does not run, so the pending
    // delete events are delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sobre.isNull());
}

#include "MenuTest.moc"
