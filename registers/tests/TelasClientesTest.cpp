/*
 * Drives the client, sector, region and group registration screens as a user would, against a test
 * server and its database. A test builds a screen on the broker of one server identity, calls its
 * handlers or sends it keys and clicks, then reads the result back with SQL, from the screen's
 * datasets or from its widgets. Messages go to a recording sink and printed listings to a hook, so
 * both can be compared as plain data. The session in shell::Config() decides branch and rights, so
 * the fixture saves it before each test and restores it afterwards.
 */
#include "appserver/db/Database.h"
#include "appserver/db/Password.h"
#include "appserver/db/Schema.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/AntigoNovo.h"
#include "registers/ClienteAcesso.h"
#include "registers/FilialTransbordo.h"
#include "registers/SetorDoCliente.h"
#include "registers/GruposNovo.h"
#include "registers/Regiao.h"
#include "registers/SetorClienteNovo.h"
#include "registers/Telas.h"
#include "tests/support/JanelaQueContaF1.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/SemSetoresDaDemo.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::registers;
using data::ClientDataSet;

namespace {

// Holds the session, server, connection and recorders that each test starts with. Screens opened
// through mostra() live until the fixture is destroyed, which is after TearDown() has already put
// the hooks and the session back.
class TelasClientes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sector tests compare exact counts, such as 3 found sectors, so SETOR may hold no
        // other matching rows than those that setores() inserts.
        test::semSetoresDaDemo(*db);
        // Keeps a full copy, because tests lower Nivel and change Login in the shared
        // configuration; without the copy a later test would run with those reduced rights.
        salvo = shell::Config();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Sigla = QStringLiteral("SPO");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTADORA DEMO LTDA");
        // Takes the place of real text output: each listing is appended to impressos and reported
        // as done. The lambda holds this, so the hook must be gone before the fixture is.
        saidaAnterior = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        // Answers true and leaves the settings as they are, so a listing goes straight on to the
        // output hook without anyone to confirm it.
        setupAnterior = print::setTextSetupHook([](print::TextSettings &) { return true; });
    }
    void TearDown() override
    {
        print::setTextOutputHook(saidaAnterior);
        print::setTextSetupHook(setupAnterior);
        shell::Config() = salvo;
    }
    remote::ConnectionBroker *em(const remote::ServerIdentity &id) { return &f.broker(id); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    // Joins all recorded messages with " | ". Comparing with "" therefore proves that no message
    // appeared, and comparing with one text proves that it was the only one since the last
    // sink.clear().
    std::string textos() const { return sink.texts().join(" | ").toStdString(); }
    // Takes ownership of the screen and returns the same pointer, typed, for the test to use.
    // Don't delete it in the test.
    template <class T> T *mostra(T *t)
    {
        telas.emplace_back(t);
        // The unique_ptr in telas deletes the screen. If closing deleted it as well, it would be
        // freed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // A fixed size and a round of events give the grids real geometry, which the tests that
        // click on a cell through visualRect() need.
        t->resize(1000, 700);
        t->show();
        QApplication::processEvents();
        return t;
    }
    // Saves a picture of the widget below the test binary directory. The result of save() is not
    // looked at, so a picture that can't be written fails no test.
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + "/shots");
        w->grab().save(test::binDir() + "/shots/" + nome + ".png");
    }
    // The text of one line of a printed page, cells in their columns.
    static QString linha(const print::TextPage &p, int n)
    {
        // Cells may come in any order, so the line is built by overwriting. Columns count from 1
        // and string positions from 0: a cell of 3 characters in column 5 first pads the line to 7
        // characters, then fills positions 4 to 6.
        QString s;
        for (const auto &c : p.cells)
            if (c.line == n) {
                // Pads only when the line is too short; a cell that lies further left is written
                // into the existing text and keeps what stands to its right.
                if (s.size() < c.column - 1 + c.text.size())
                    s = s.leftJustified(c.column - 1 + int(c.text.size()));
                s.replace(c.column - 1, c.text.size(), c.text);
            }
        return s;
    }
    // Inserts the sectors and groups that the expected numbers below are built on. Branch 01 owns
    // two city sectors, one has no branch and one client sector belongs to 02. All three groups
    // are of branch 01, and only NORTE has sectors. Changing a row here changes counts, orders and
    // printed lines in several tests.
    void setores()
    {
        db->exec("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro, Filial) VALUES "
                 "('S000000001','CID','000001','000101','CENTRO SUL','01'), ('S000000002','CID','000001','000102','CENTRO NORTE','01'), "
                 "('S000000003','CID','000002','000201','CENTRO CAMPINAS',NULL), ('S000000004','CLI','000001','000301','ZONA CLIENTE','02')");
        // OrdemDoGrupo is padded with zeros to ten digits, so the order is the same whether it is
        // compared as text or as a number.
        db->exec("INSERT INTO Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) VALUES ('G000000001','01','0000000001','NORTE'), "
                 "('G000000002','01','0000000002','SUL'), ('G000000003','01','0000000003','LESTE')");
        // The 10.5 belongs to S000000001 alone; the printed listing is later checked for it on
        // that sector's line.
        db->exec("INSERT INTO GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, OrdemDoSetor, ValorAdicional) VALUES "
                 "('01','G000000001','S000000001',1,10.5), ('01','G000000001','S000000002',2,0)");
    }

    // Members are destroyed from the bottom up, so the screens in telas go before the sink, the
    // connection and the server fixture they work with. db is initialised from f and must stay
    // below it.
    shell::TConfig salvo;
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    std::vector<std::unique_ptr<QWidget>> telas;
    QList<print::TextDocument> impressos;
    print::TextOutputHook saidaAnterior;
    print::TextSetupHook setupAnterior;
};

} // namespace

TEST_F(TelasClientes, everyScreenHasItsDemoMenuRowAndItsClassInTheRegistry)
{
    // Fills the registry that the loop asks, so it has to run first.
    registraTelasCadastros();
    // The same short name is looked up twice, as class "TForm_Regiao" in the registry and as
    // "Form_Regiao" in the Menu table. scalar() giving null means that there is no menu row; the
    // name is streamed so that a failure tells which screen it was.
    for (const char *c : {"ClienteCadastro", "ClienteEspecial", "Regiao", "ClienteAcesso", "SetorCliente_Novo", "Grupos_Novo",
                          "ImportarQuimbel", "AntigoNovo"}) {
        EXPECT_TRUE(ui::isScreenRegistered(QStringLiteral("TForm_") + QString::fromLatin1(c))) << c;
        EXPECT_FALSE(scalar(QStringLiteral("SELECT Id FROM Menu WHERE Form='Form_%1'").arg(QString::fromLatin1(c))).isNull()) << c;
    }
}

TEST_F(TelasClientes, regionCodesComeFromTheServerAndDifferAcrossWorkstations)
{
    // Two screens stand in for two workstations.
    auto *a = mostra(new TForm_Regiao(em(remote::identity::Comercial)));
    auto *b = mostra(new TForm_Regiao(em(remote::identity::Comercial)));
    // Both open a new row before either one saves. A code worked out from the rows already stored
    // would be the same in both, so the inequality below shows that the number is taken when the
    // row is opened.
    a->novo();
    b->novo();
    const QString ca = a->dataSet()->fieldByName("Regiao")->asString();
    const QString cb = b->dataSet()->fieldByName("Regiao")->asString();
    EXPECT_EQ(ca.size(), 6);
    EXPECT_NE(ca, cb);
    a->dataSet()->fieldByName("Descricao")->setValue("LITORAL");
    b->dataSet()->fieldByName("Descricao")->setValue("SERRA");
    // Both saves must pass without a message and leave two rows, so neither code collides with the
    // other in REGIAO.
    a->confirmar();
    b->confirmar();
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIAO WHERE Descricao IN ('LITORAL','SERRA')").toInt(), 2);
    foto(a, "Regiao");
}

TEST_F(TelasClientes, internetLoginKeepsAHashAndItsListingPrintsNoPassword)
{
    auto *t = mostra(new TForm_ClienteAcesso(em(remote::identity::Comercial)));
    // Replaces the client lookup with a fixed key, so incluiCnpj() gets its client without a
    // dialog.
    t->consultaCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
    t->novo();
    ClientDataSet *ds = t->dataSet();
    ds->fieldByName("Login")->setValue("METPAU");
    // The password is typed in a plain edit and not in a field of the dataset; saving turns it
    // into the stored hash and empties the edit.
    t->Edit_Senha->setText("SEGREDO");
    t->incluiCnpj();
    t->button("ToolButton_Salvar")->click();
    EXPECT_EQ(textos(), "");
    // The stored value is checked through verifyPassword(), which is given the login too, and not
    // by comparing texts.
    const QString guardada = scalar("SELECT Senha FROM CLIENTEACESSOLOGIN WHERE Login='METPAU'").toString();
    EXPECT_TRUE(db::verifyPassword(guardada, "METPAU", "SEGREDO"));
    EXPECT_EQ(scalar("SELECT Cnpj FROM CLIENTEACESSOCNPJ").toString(), "61.234.567/0001-17");
    EXPECT_TRUE(t->Edit_Senha->text().isEmpty());
    // the client grid shows each key with its legal name
    auto *clientes = t->findChild<QTableView *>("DBGrid_Cnpj");
    // The column count is asserted before headers and cells are read, since column 1, the legal
    // name, isn't part of the CLIENTEACESSOCNPJ row that was just written.
    ASSERT_EQ(clientes->model()->columnCount(), 2);
    EXPECT_EQ(clientes->model()->headerData(1, Qt::Horizontal).toString(), "Cliente");
    EXPECT_EQ(clientes->model()->index(0, 1).data().toString(), "METALURGICA PAULISTA LTDA");

    t->BitBtn_ImprimirClick();
    ASSERT_EQ(impressos.size(), 1);
    const print::TextPage &p = impressos.first().pages.first();
    // String positions are one less than the print column: mid(1, 24) reads columns 2 to 25,
    // exactly the 24 characters of the session's RazaoSocial.
    EXPECT_EQ(linha(p, 1).mid(1, 24), "TRANSPORTADORA DEMO LTDA");
    EXPECT_TRUE(linha(p, 6).startsWith(" 61.234.567/0001-17"));
    EXPECT_EQ(linha(p, 6).mid(85).trimmed(), "METPAU");
    // Looks at every cell of the first page, for the typed password as well as for the marker of
    // its hash.
    for (const auto &c : p.cells)
        EXPECT_FALSE(c.text.contains("SEGREDO") || c.text.contains("pbkdf2"));
    foto(t, "ClienteAcesso");

    // leaving the search field with text searches; nothing found says so and stays there
    t->cancelar();
    t->pageControl()->setCurrentWidget(t->gridPage());
    // Focus changes reach a widget only in the active window, and the search hangs on leaving the
    // field.
    QApplication::setActiveWindow(t);
    t->Edit_Pesquisa->setFocus();
    QTest::keyClick(t->Edit_Pesquisa, Qt::Key_Tab);
    EXPECT_EQ(textos(), "") << "an empty field searches nothing";
    // The Tab above may have moved the focus away, so it is set again before typing.
    t->Edit_Pesquisa->setFocus();
    QTest::keyClicks(t->Edit_Pesquisa, "NINGUEM");
    QTest::keyClick(t->Edit_Pesquisa, Qt::Key_Tab);
    EXPECT_EQ(textos(), "Não há Registro para esta consulta...");
    EXPECT_EQ(QApplication::focusWidget(), t->Edit_Pesquisa);
    // Drops the "not found" message; the next comparison with "" would otherwise still see it.
    sink.clear();
    t->Edit_Pesquisa->clear();
    // "MET" is only the beginning of the login METPAU, so a part of it is enough to find the row.
    // A search with a result moves the focus on to the grid, unlike the failed one.
    QTest::keyClicks(t->Edit_Pesquisa, "MET");
    QTest::keyClick(t->Edit_Pesquisa, Qt::Key_Tab);
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(t->dataSet()->recordCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), t->grid());
}

TEST_F(TelasClientes, specialClientGetsTheChosenSectorAndAKeyThatIsNoClientWritesNothing)
{
    setores();
    auto *t = mostra(new TForm_ClienteEspecial(em(remote::identity::Operacional)));
    // The chosen sector comes as one text of fixed widths: "000101" is the sector code, "000001"
    // the city and "CID" the kind. CLIENTE keeps the three in separate columns, which the last
    // query joins in the order kind, sector, city.
    t->selecionaSetor = [] { return QStringLiteral("000101000001CID"); };
    t->BitBtn_SetorClick();
    EXPECT_EQ(t->Label_Setor->text(), "CENTRO SUL");
    t->novo();
    t->dataSet()->fieldByName("Cnpj")->setValue("99.999.999/0001-99");
    t->button("ToolButton_Salvar")->click();
    EXPECT_EQ(textos(), "Cliente não existe!");
    sink.clear();
    // The key is corrected without calling novo() again, so the refused save has to leave the new
    // row open for editing.
    t->dataSet()->fieldByName("Cnpj")->setValue("45.789.123/0001-91");
    t->button("ToolButton_Salvar")->click();
    EXPECT_EQ(textos(), "");
    EXPECT_FALSE(t->dataSet()->isEditing());
    EXPECT_EQ(scalar("SELECT TipoDeSetor || CodigoDoSetor || CodigoDaCidade FROM CLIENTE WHERE Cnpj='45.789.123/0001-91'").toString(),
              "CID000101000001");
}

TEST_F(TelasClientes, sectorSearchLeavesOutOtherBranchesAndOnlyAdministratorsDelete)
{
    setores();
    auto *t = mostra(new TForm_SetorCliente_Novo(em(remote::identity::Operacional)));
    t->BitBtn_PesquisarClick();
    EXPECT_EQ(t->ClientDataSet_Lista->recordCount(), 3);   // the own branch's and those without branch
    // Kind and name narrow the search together: all three visible sectors are city sectors, and
    // only CENTRO NORTE contains "NORTE".
    t->ComboBox_TipoPesquisa->setCurrentText("CIDADE");
    t->Edit_Nome->setText("NORTE");
    t->BitBtn_PesquisarClick();
    ASSERT_EQ(t->ClientDataSet_Lista->recordCount(), 1);
    t->abreSetor();
    EXPECT_EQ(t->ClientDataSet_Setor->fieldByName("Bairro")->asString(), "CENTRO NORTE");
    // S000000002 is a member of the group NORTE and of no other, hence one row.
    EXPECT_EQ(t->ClientDataSet_Grupos->recordCount(), 1);

    // a new client sector takes the client's name and keeps the client
    t->consultaCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
    t->novo();
    t->ComboBox_Tipo->setCurrentText("CLIENTE");
    // Setting the text by code doesn't take the focus out of the combo, so the handler for leaving
    // it is called directly, before saving.
    t->ComboBox_TipoExit();
    t->confirmar();
    EXPECT_EQ(textos(), "");
    // The join proves both halves of the save: the SETOR row with the client's name and kind CLI,
    // and the SetorCliente row that ties it to the client's key.
    EXPECT_EQ(scalar("SELECT S.Bairro || '/' || S.TipoDeSetor FROM SETOR S JOIN SetorCliente C ON C.ChaveDoSetor=S.ChaveDoSetor "
                     "WHERE C.Cnpj='61.234.567/0001-17'").toString(),
              "METALURGICA PAULISTA LTDA/CLI");
    foto(t, "SetorCliente_Novo");

    // The screen was opened by an administrator and the session changes under it, so deletar()
    // must read the rights when it is called and not when the screen is built. Level 3 isn't
    // enough to delete.
    shell::Config().Nivel = QStringLiteral("3");
    shell::Config().Login = QStringLiteral("MARIA");
    t->deletar();
    EXPECT_EQ(sink.texts().last().toStdString(), "Somente Usuário com direitos de Administrador está autorizado a deletar Setores");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SetorCliente").toInt(), 1);
}

TEST_F(TelasClientes, groupOrderFollowsTheListAndUnchangedOrderWritesNothing)
{
    setores();
    auto *t = mostra(new TForm_Grupos_Novo(em(remote::identity::OperacionalCadastro)));
    ASSERT_EQ(t->ListBox_Grupos->count(), 3);
    EXPECT_EQ(t->ListBox_Grupos->item(0)->text(), "NORTE");
    // Saving the order untouched has to pass silently.
    t->BitBtn_GravarOrdemClick();   // already 1, 2, 3
    EXPECT_EQ(textos(), "");

    // LESTE starts in row 2 and goes to 1, then 0, and the third call changes nothing. The calls
    // work on the current row, so the selection must follow the moved item.
    t->ListBox_Grupos->setCurrentRow(2);
    t->moveGrupo(-1);
    t->moveGrupo(-1);
    t->moveGrupo(-1);   // stays at the top
    t->BitBtn_GravarOrdemClick();
    // The names are read back in stored order through the sorted inner query, so the check covers
    // what was written to Grupo and not just the list on the screen.
    EXPECT_EQ(scalar("SELECT group_concat(NomeDoGrupo, ',') FROM (SELECT NomeDoGrupo FROM Grupo WHERE Filial='01' ORDER BY OrdemDoGrupo)").toString(),
              "LESTE,NORTE,SUL");
    EXPECT_EQ(t->ListBox_Grupos->item(0)->text(), "LESTE");
    foto(t, "Grupos_Novo");
}

TEST_F(TelasClientes, sectorsOfAGroupMoveAndTheFirstGoesNoHigher)
{
    setores();
    auto *t = mostra(new TForm_Grupos_Novo(em(remote::identity::OperacionalCadastro)));
    ClientDataSet *g = t->ClientDataSet_Grupo;
    // Placing the group dataset on NORTE decides which sectors ClientDataSet_GrupoSetor shows; the
    // other groups have none.
    ASSERT_TRUE(g->locate("NomeDoGrupo", "NORTE"));
    ClientDataSet *s = t->ClientDataSet_GrupoSetor;
    ASSERT_EQ(s->recordCount(), 2);
    s->first();
    t->moveSetor(-1);
    EXPECT_EQ(scalar("SELECT ChaveDoSetor FROM GrupoSetor WHERE OrdemDoSetor=1").toString().trimmed(), "S000000001");
    // Goes back to the first record, since moveSetor() acts on the current one. Moving it down
    // swaps the two numbers: S000000002 gets 1 and S000000001 gets 2, and both are checked so that
    // no number is lost or doubled.
    s->first();
    t->moveSetor(1);
    EXPECT_EQ(scalar("SELECT ChaveDoSetor FROM GrupoSetor WHERE OrdemDoSetor=1").toString().trimmed(), "S000000002");
    EXPECT_EQ(scalar("SELECT ChaveDoSetor FROM GrupoSetor WHERE OrdemDoSetor=2").toString().trimmed(), "S000000001");

    // a sector already in a group of the branch is not offered again
    t->ComboBox_Tipo->setCurrentText("CIDADE");
    // "CENTRO" fits three city sectors, but two of them are in NORTE, so only CENTRO CAMPINAS
    // remains.
    t->Edit_NomeDoSetor->setText("CENTRO");
    t->BitBtn_LocalizarClick();
    ASSERT_EQ(t->ClientDataSet_Livres->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_Livres->fieldByName("NomeDoSetor")->asString(), "CENTRO CAMPINAS");
    // Enter on a free sector adds it; a double-click on a sector of the group takes it out again
    t->PageControl->setCurrentIndex(2);
    QApplication::processEvents();
    QTest::keyClick(t->findChild<QTableView *>("DBGrid_Livres"), Qt::Key_Return);
    // An added sector goes to the end: NORTE already had 1 and 2, so it gets 3.
    EXPECT_EQ(scalar("SELECT OrdemDoSetor FROM GrupoSetor WHERE ChaveDoSetor='S000000003'").toInt(), 3);
    t->BitBtn_LocalizarClick();
    EXPECT_EQ(t->ClientDataSet_Livres->recordCount(), 0);
    sink.clear();
    auto *selecionados = t->findChild<QTableView *>("DBGrid_Selecionados");
    ASSERT_TRUE(t->ClientDataSet_GrupoSetor->locate("ChaveDoSetor", "S000000003"));
    // recNo() counts from 1 and model rows from 0. visualRect() gives viewport coordinates, so the
    // mouse events go to viewport() and not to the table itself.
    const QPoint ponto = selecionados->visualRect(selecionados->model()->index(t->ClientDataSet_GrupoSetor->recNo() - 1, 1)).center();
    // The single click comes first, as it does with a real mouse, and makes the row current before
    // the double-click acts on it.
    QTest::mouseClick(selecionados->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(selecionados->viewport(), Qt::LeftButton, {}, ponto);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GrupoSetor WHERE ChaveDoSetor='S000000003'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GrupoSetor").toInt(), 2);
    // the sector taken out is free again, back in the list without a new search
    ASSERT_EQ(t->ClientDataSet_Livres->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_Livres->fieldByName("NomeDoSetor")->asString(), "CENTRO CAMPINAS");
    EXPECT_EQ(t->Label_TotalSetores->text(), "1");
    auto *livres = t->findChild<QTableView *>("DBGrid_Livres");
    const QPoint livre = livres->visualRect(livres->model()->index(0, 1)).center();
    QTest::mouseClick(livres->viewport(), Qt::LeftButton, {}, livre);
    QTest::mouseDClick(livres->viewport(), Qt::LeftButton, {}, livre);
    // The number is 3 again, so taking a sector out and putting it back leaves no gap in the
    // order.
    EXPECT_EQ(scalar("SELECT OrdemDoSetor FROM GrupoSetor WHERE ChaveDoSetor='S000000003'").toInt(), 3);

    t->BitBtn_ImprimirClick();
    ASSERT_EQ(impressos.size(), 1);
    const print::TextPage &p = impressos.first().pages.first();
    EXPECT_EQ(linha(p, 1).mid(55, 19), "RELATORIO DE GRUPOS");
    EXPECT_TRUE(linha(p, 1).endsWith("Pagina: 1"));
    EXPECT_EQ(linha(p, 5).mid(12, 10), "0000000001");
    EXPECT_EQ(linha(p, 5).mid(34, 5), "NORTE");
    EXPECT_EQ(linha(p, 5).mid(69, 6), "000102");
    EXPECT_EQ(linha(p, 6).mid(69).left(6), "000101");
    // 10.5 is printed with two decimals and a comma, right-aligned in 11 characters: six blanks
    // and "10,50".
    EXPECT_EQ(linha(p, 6).mid(118, 11), "      10,50");
}

TEST_F(TelasClientes, usersBelowLevelThreeSeeOnlyTheirBranchAndCannotDeleteGroups)
{
    setores();
    // The session is lowered before the screen is built, because the branch combo is already
    // checked right after opening.
    shell::Config().Nivel = QStringLiteral("2");
    shell::Config().Login = QStringLiteral("JOAO");
    auto *t = mostra(new TForm_Grupos_Novo(em(remote::identity::OperacionalCadastro)));
    EXPECT_FALSE(t->ComboBox_Filial->isEnabled());
    t->deletar();
    EXPECT_EQ(textos(), "Somente Usuário com direitos de Administrador está autorizado a deletar Setores");
    // The three groups from setores() are all still there, so the refusal comes before anything is
    // deleted.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Grupo").toInt(), 3);
}

TEST_F(TelasClientes, theScreensKeysDoWhatTheirButtonsDo)
{
    setores();
    QStringList capturas;
    // The capture hook is shared by all screens, so the one in place is kept and set back at the
    // end. The replacement refers to the local capturas and mustn't be called once this test is
    // over.
    const auto antes = ui::screenHooks().capture;
    ui::screenHooks().capture = [&](QWidget *, const QString &titulo) { capturas << titulo; };

    // internet login: F5 new, F6 confirms the login and keeps its password as the button does
    auto *a = mostra(new TForm_ClienteAcesso(em(remote::identity::Comercial)));
    QTest::keyClick(a->grid(), Qt::Key_F5);
    ASSERT_TRUE(a->dataSet()->isEditing());
    a->dataSet()->fieldByName("Login")->setValue("TECCAM");
    QTest::keyClicks(a->Edit_Senha, "SENHA1");
    // The key goes to the password edit itself, so F6 must work from there and still save the text
    // that was typed last.
    QTest::keyClick(a->Edit_Senha, Qt::Key_F6);
    EXPECT_EQ(textos(), "");
    EXPECT_TRUE(db::verifyPassword(scalar("SELECT Senha FROM CLIENTEACESSOLOGIN WHERE Login='TECCAM'").toString(), "TECCAM", "SENHA1"));
    EXPECT_TRUE(a->Edit_Senha->text().isEmpty());

    // special client: F6 writes the sector and leaves the new row, ready for the next
    auto *e = mostra(new TForm_ClienteEspecial(em(remote::identity::Operacional)));
    e->selecionaSetor = [] { return QStringLiteral("000102000001CID"); };
    e->BitBtn_SetorClick();
    QTest::keyClick(e->grid(), Qt::Key_F5);
    ASSERT_TRUE(e->dataSet()->isEditing());
    e->dataSet()->fieldByName("Cnpj")->setValue("33.445.566/0001-86");
    // F6 is sent to the key's own control, while the field is being edited, and must end the edit
    // as the save button does.
    QTest::keyClick(e->control("Cnpj"), Qt::Key_F6);
    EXPECT_EQ(textos(), "");
    EXPECT_FALSE(e->dataSet()->isEditing());
    EXPECT_TRUE(e->button("ToolButton_Novo")->isEnabled());
    EXPECT_EQ(scalar("SELECT TipoDeSetor || CodigoDoSetor || CodigoDaCidade FROM CLIENTE WHERE Cnpj='33.445.566/0001-86'").toString(),
              "CID000102000001");

    // sectors: F11 and F10 step through the list, Ctrl+K captures
    auto *s = mostra(new TForm_SetorCliente_Novo(em(remote::identity::Operacional)));
    s->BitBtn_PesquisarClick();
    ASSERT_EQ(s->ClientDataSet_Lista->recordCount(), 3);
    auto *lista = s->findChild<QTableView *>("DBGrid_Lista");
    // The search leaves the list on record 1, so F11 leads to 2 and F10 back to 1.
    QTest::keyClick(lista, Qt::Key_F11);
    EXPECT_EQ(s->ClientDataSet_Lista->recNo(), 2);
    QTest::keyClick(lista, Qt::Key_F10);
    EXPECT_EQ(s->ClientDataSet_Lista->recNo(), 1);
    QTest::keyClick(lista, Qt::Key_K, Qt::ControlModifier);

    // groups: Ctrl+K captures; OK on a branch without groups says so
    auto *g = mostra(new TForm_Grupos_Novo(em(remote::identity::OperacionalCadastro)));
    QTest::keyClick(g->findChild<QTableView *>("DBGrid_Grupos"), Qt::Key_K, Qt::ControlModifier);
    // The entries begin with the branch code, as in "01-SPO", so the branch is found by its
    // beginning. Branch 02 has no groups in setores().
    const int outra = g->ComboBox_Filial->findText("02", Qt::MatchStartsWith);
    ASSERT_GE(outra, 0);
    g->ComboBox_Filial->setCurrentIndex(outra);
    g->findChild<QPushButton *>("BitBtn_Ok")->click();
    // The sink wasn't cleared in this test, so this also shows that none of the keys pressed
    // before gave a message.
    EXPECT_EQ(textos(), "Nenhum Grupo foi Encontrado para esta pesquisa");

    ui::screenHooks().capture = antes;
    // Each capture is given the form's name and its title in one text; the order shows that each
    // screen reported its own, once.
    EXPECT_EQ(capturas.join(" | ").toStdString(), "Form_SetorCliente_Novo - Cadastro de Setores | Form_Grupos_Novo - Cadastro de Grupos");
}

// F1 is each screen's help key: pressed inside the screen it stops there.
TEST_F(TelasClientes, f1StaysInsideTheScreensThatNameIt)
{
    // One row for each screen: a name for failure output, a function that builds it inside a given
    // parent, and whether it must also have a help button. This local telas hides the fixture's
    // member of the same name; these screens belong to their window.
    const struct { const char *nome; std::function<QWidget *(QWidget *)> cria; bool botaoAjuda; } telas[] = {
        {"client logins", [this](QWidget *p) { return new TForm_ClienteAcesso(em(remote::identity::Comercial), p); }, false},
        {"sectors", [this](QWidget *p) { return new TForm_SetorCliente_Novo(em(remote::identity::Operacional), p); }, false},
        {"routing groups", [this](QWidget *p) { return new TForm_Grupos_Novo(em(remote::identity::OperacionalCadastro), p); }, false},
        {"client import", [this](QWidget *p) { return new TForm_AntigoNovo(em(remote::identity::Comercial), p); }, false},
        {"transshipment branches", [this](QWidget *p) { return new TForm_FilialTransbordo(em(remote::identity::Operacional), p); }, true},
    };
    for (const auto &t : telas) {
        SCOPED_TRACE(t.nome);
        // Qt passes a key that a widget doesn't accept on to its parent. The window around the
        // screen counts the F1 presses that reach it, so 0 means that the screen kept the key.
        test::JanelaQueContaF1 janela;
        janela.resize(900, 640);
        QWidget *tela = t.cria(&janela);
        // The window destroys its child at the end of each round, so closing mustn't delete it
        // first.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->resize(880, 620);
        janela.show();
        janela.activateWindow();
        QApplication::processEvents();
        // The key starts at the widget that would have the focus, to travel the way a real one
        // does; a screen without such a widget gets it directly.
        QWidget *foco = tela->focusWidget() ? tela->focusWidget() : tela;
        foco->setFocus();
        QTest::keyClick(foco, Qt::Key_F1);
        EXPECT_EQ(janela.f1, 0);
        if (t.botaoAjuda)
            EXPECT_TRUE(tela->findChild<QToolButton *>("ToolButton_Ajuda"));
    }
}

TEST_F(TelasClientes, aNewSectorIsNeverOfTheGeomapsKindAndOnlyANewOneChoosesItsKind)
{
    setores();
    auto *t = mostra(new TForm_SetorCliente_Novo(em(remote::identity::Operacional)));
    EXPECT_FALSE(t->ComboBox_Tipo->isEnabled());
    t->BitBtn_PesquisarClick();
    t->PageControl->setCurrentIndex(1);   // the list's sector
    // Whichever of the found sectors is current, the answer is the same, since all three are
    // stored with kind CID.
    EXPECT_EQ(t->ComboBox_Tipo->currentText(), "CIDADE");
    EXPECT_FALSE(t->ComboBox_Tipo->isEnabled());
    t->findChild<QPushButton *>("ToolButton_Novo")->click();
    EXPECT_TRUE(t->ComboBox_Tipo->isEnabled());
    // A new sector gets a list without this entry, and so starts on BAIRRO. Cancelling brings the
    // entry back and locks the combo again.
    EXPECT_EQ(t->ComboBox_Tipo->findText("GEOMAPAS"), -1);
    EXPECT_EQ(t->ComboBox_Tipo->currentText(), "BAIRRO");
    t->findChild<QPushButton *>("ToolButton_Cancelar")->click();
    EXPECT_FALSE(t->ComboBox_Tipo->isEnabled());
    EXPECT_GE(t->ComboBox_Tipo->findText("GEOMAPAS"), 0);
}

TEST_F(TelasClientes, sectorShowsItsClientsNamesAndAddressesAndOnlyANewOneTakesACityCode)
{
    setores();
    // Adds a client sector of the session's own branch, tied to one client; the search now finds 4
    // where the other tests find 3.
    db->exec("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro, Filial) VALUES "
             "('S000000005','CLI','000001','000401','METALURGICA','01')");
    db->exec("INSERT INTO SetorCliente (ChaveDoSetor, Cnpj) VALUES ('S000000005','61.234.567/0001-17')");
    auto *t = mostra(new TForm_SetorCliente_Novo(em(remote::identity::Operacional)));
    QApplication::setActiveWindow(t);
    t->BitBtn_PesquisarClick();
    ASSERT_EQ(t->ClientDataSet_Lista->recordCount(), 4);

    // a click on a title orders the list by that column
    auto *lista = t->findChild<QTableView *>("DBGrid_Lista");
    // Emits the header's signal directly, which is what a click on the title would cause, without
    // working out its position.
    lista->horizontalHeader()->sectionClicked(3);   // "Nome do Setor"
    t->ClientDataSet_Lista->first();
    EXPECT_EQ(t->ClientDataSet_Lista->fieldByName("Bairro")->asString(), "CENTRO CAMPINAS");
    // Sorted by name, METALURGICA comes after the three that begin with CENTRO. This also leaves
    // the list on the one sector that has a client, which the next page needs.
    t->ClientDataSet_Lista->last();
    EXPECT_EQ(t->ClientDataSet_Lista->fieldByName("Bairro")->asString(), "METALURGICA");

    t->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    auto *clientes = t->findChild<QTableView *>("DBGrid_Clientes");
    ASSERT_EQ(clientes->model()->rowCount(), 1);
    EXPECT_EQ(clientes->model()->index(0, 1).data().toString(), "METALURGICA PAULISTA LTDA");
    // The expected address is put together from the client's own row: street kind, street, number,
    // state and city, each trimmed and parted by one blank. It holds whatever the demo data
    // contains.
    const QString endereco = scalar("SELECT TRIM(TipoDeEndereco) || ' ' || TRIM(Endereco) || ' ' || TRIM(Numero) || ' ' || TRIM(Uf) || ' ' || "
                                    "TRIM(Cidade) FROM CLIENTE WHERE Cnpj='61.234.567/0001-17'").toString();
    EXPECT_EQ(clientes->model()->index(0, 2).data().toString(), endereco);
    foto(t, "SetorCliente_Novo_Clientes");

    // a stored sector keeps its code and city
    auto *codigo = t->findChild<QWidget *>("DBEdit_CodigoDoSetor");
    auto *cidade = t->findChild<QLineEdit *>("DBEdit_CodigoDaCidade");
    EXPECT_FALSE(codigo->isEnabled());
    EXPECT_FALSE(cidade->isEnabled());
    // Typing a letter in the name field is what starts the edit; the dataset wasn't put in edit
    // state by code.
    QTest::keyClick(t->findChild<QWidget *>("DBEdit_Bairro"), Qt::Key_X);
    ASSERT_TRUE(t->ClientDataSet_Setor->isEditing());
    EXPECT_FALSE(cidade->isEnabled()) << "not while editing either";
    t->findChild<QPushButton *>("ToolButton_Cancelar")->click();

    // a new one takes both; Enter in the city code chooses the city and names the sector after it
    t->consultaCidade = [](QString &c, QString &nome) {
        c = QStringLiteral("000002");
        nome = QStringLiteral("CAMPINAS");
        return true;
    };
    t->findChild<QPushButton *>("ToolButton_Novo")->click();
    EXPECT_TRUE(codigo->isEnabled());
    EXPECT_TRUE(cidade->isEnabled());
    cidade->setFocus();
    QTest::keyClick(cidade, Qt::Key_Return);
    EXPECT_EQ(t->ClientDataSet_Setor->fieldByName("CodigoDaCidade")->asString().trimmed(), "000002");
    EXPECT_EQ(t->ClientDataSet_Setor->fieldByName("Bairro")->asString(), "CAMPINAS");
    EXPECT_EQ(textos(), "");
    t->findChild<QPushButton *>("ToolButton_Cancelar")->click();
    // Called directly because the city field is disabled again after cancelling and takes no keys.
    t->Edit_CodigoDaCidadeEnter();
    EXPECT_EQ(textos(), "A Cidade não pode ser alterada!");
}

TEST_F(TelasClientes, groupSectorsShowTheirNamesAndATakenOutSectorIsFreeAgain)
{
    setores();
    auto *t = mostra(new TForm_Grupos_Novo(em(remote::identity::OperacionalCadastro)));
    // a click on a title orders the groups by that column
    auto *grupos = t->findChild<QTableView *>("DBGrid_Grupos");
    grupos->horizontalHeader()->sectionClicked(2);   // "Nome"
    t->ClientDataSet_Grupo->first();
    // Alphabetically LESTE comes first, although its stored order is the last of the three.
    EXPECT_EQ(t->ClientDataSet_Grupo->fieldByName("NomeDoGrupo")->asString(), "LESTE");

    // Sorting left the dataset on LESTE, which has no sectors, so NORTE is looked up again.
    ASSERT_TRUE(t->ClientDataSet_Grupo->locate("NomeDoGrupo", "NORTE"));
    t->PageControl->setCurrentIndex(2);
    QApplication::processEvents();
    auto *selecionados = t->findChild<QTableView *>("DBGrid_Selecionados");
    QStringList titulos, linha1;
    for (int c = 0; c < 5; ++c) {
        titulos << selecionados->model()->headerData(c, Qt::Horizontal).toString();
        linha1 << selecionados->model()->index(0, c).data().toString().trimmed();
    }
    EXPECT_EQ(titulos.join('|').toStdString(), "Ordem|Setor|Nome do Setor|Cidade|Tipo");
    // GrupoSetor holds only the sector's key and order; code, name, city and kind come from SETOR,
    // where the name is in the column Bairro.
    EXPECT_EQ(linha1.join('|').toStdString(), "1|000101|CENTRO SUL|000001|CID");
    foto(t, "Grupos_Novo_Setores");

    // the free list was never searched: it opens empty and takes the sector back
    ASSERT_FALSE(t->ClientDataSet_Livres->active());
    t->ClientDataSet_GrupoSetor->first();
    t->findChild<QPushButton *>("BitBtn_Retira")->click();
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GrupoSetor WHERE ChaveDoSetor='S000000001'").toInt(), 0);
    ASSERT_EQ(t->ClientDataSet_Livres->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_Livres->fieldByName("CodigoDoSetor")->asString().trimmed(), "000101");
    EXPECT_EQ(t->ClientDataSet_Livres->fieldByName("NomeDoSetor")->asString(), "CENTRO SUL");
    t->findChild<QPushButton *>("BitBtn_Adiciona")->click();
    // The sector had number 1 and comes back with 2: it goes behind the one that remained and
    // doesn't regain its place.
    EXPECT_EQ(scalar("SELECT OrdemDoSetor FROM GrupoSetor WHERE ChaveDoSetor='S000000001'").toInt(), 2);
    EXPECT_EQ(t->ClientDataSet_Livres->recordCount(), 0);
}

TEST_F(TelasClientes, aNewGroupTakesTheSessionBranchAndOnlyANewOneChoosesAnother)
{
    setores();
    auto *t = mostra(new TForm_Grupos_Novo(em(remote::identity::OperacionalCadastro)));
    auto *filial = t->ComboBox_FilialDoGrupo;
    t->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    // The entry joins the branch code and Sigla, here those of the session. For a stored group it
    // is shown but locked.
    EXPECT_EQ(filial->currentText(), "01-SPO");
    EXPECT_FALSE(filial->isEnabled());
    t->findChild<QPushButton *>("ToolButton_Novo")->click();
    ASSERT_TRUE(t->ClientDataSet_Grupo->isEditing());
    EXPECT_TRUE(filial->isEnabled());
    EXPECT_EQ(filial->currentText(), "01-SPO");
    const int outra = filial->findText("02", Qt::MatchStartsWith);
    ASSERT_GE(outra, 0);
    const QString sigla = scalar("SELECT TRIM(Sigla) FROM FILIAL WHERE Filial='02'").toString();
    // Down keys choose the branch as a user would: QComboBox emits activated() for them, which
    // setCurrentIndex() alone doesn't. The number of presses is the index, since the combo starts
    // on entry 0 if the assertion below is to hold.
    for (int i = 0; i < outra; ++i)
        QTest::keyClick(filial, Qt::Key_Down);
    ASSERT_EQ(filial->currentIndex(), outra);
    QTest::keyClicks(t->Edit_Nome, "INTERIOR");
    t->findChild<QPushButton *>("ToolButton_Salvar")->click();
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(scalar("SELECT Filial FROM Grupo WHERE NomeDoGrupo='INTERIOR'").toString().trimmed(), "02");
    // The group's Sigla must follow the branch that was chosen and not stay that of the session,
    // so it is compared with the one in FILIAL.
    EXPECT_EQ(t->ClientDataSet_Grupo->fieldByName("Sigla")->asString().trimmed(), sigla);
    EXPECT_FALSE(filial->isEnabled());
    foto(t, "Grupos_Novo_Cadastrar");

    // below level "3" the branch of a new group stays the own one
    shell::Config().Nivel = QStringLiteral("2");
    auto *u = mostra(new TForm_Grupos_Novo(em(remote::identity::OperacionalCadastro)));
    u->findChild<QPushButton *>("ToolButton_Novo")->click();
    EXPECT_FALSE(u->ComboBox_FilialDoGrupo->isEnabled());
}
