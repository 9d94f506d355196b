// Readjustment screen, readjustment groups, standard observation lines and the print choice,
// against the in-process server.
#include "appserver/db/Database.h"
#include "freight/telas/ReajusteDeTabelas.h"
#include "freight/telas/RegistrosTabela.h"
#include "freight/telas/RelatorioDeTabela.h"
#include "freight/telas/Telas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "freight/telas/TabelaGeral.h"
#include "shell/Config.h"
#include "shell/Processa.h"
#include "tests/support/JanelaQueContaF1.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::freight;

namespace {

// The seeded client that already has a table, at 48.90 for the first route and tariff. Its CNPJ
// doubles as the key in the Tabela column, so the same constant serves searches, updates and price
// checks.
const QString kDemo = QStringLiteral("61.234.567/0001-17");
// A client that has no table until outraTabelaDoGrupo() gives it one. A test that skips that call
// can therefore count on searches for this CNPJ finding nothing.
const QString kOutro = QStringLiteral("45.789.123/0001-91");

// Fixture of the tests below: an in-process server, a sink that records messages and answers
// questions, and the screens a test opens. Changes made through a screen are checked by reading
// the database directly, not the screen's own data set.
class Reajuste : public ::testing::Test {
protected:
    // The readjustment log stores the user's name, and the first test counts its rows by 'MASTER',
    // so the login has to be set before a screen runs.
    void SetUp() override { shell::Config().Login = QStringLiteral("MASTER"); }
    // Shows a screen and hands its ownership to the fixture. Deletion on close is switched off
    // because the unique_ptr deletes the screen; with both active, a screen closed by Escape would
    // be freed twice. Pending events are processed so that the screen is really up before a test
    // touches it.
    template <class T> T *mostra(T *tela)
    {
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        telas.emplace_back(tela);
        tela->show();
        QApplication::processEvents();
        return tela;
    }
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + "/shots");
        w->grab().save(test::binDir() + "/shots/" + nome + ".png");
    }
    // Reads a price straight from the server's database. The validity is not part of the
    // condition, so the answer is clear only while a table has a single price for the given route
    // and tariff.
    double valor(const QString &tabela, const char *rota = "00001", const char *tarifa = "00001")
    {
        return db->scalar(QStringLiteral("SELECT Valor FROM TabelaDeFreteTarifa WHERE Tabela='%1' AND Rota='%2' AND Tarifa='%3'")
                              .arg(tabela, QLatin1String(rota), QLatin1String(tarifa)))
            .toDouble();
    }
    // Puts a second table into readjustment group 001 with a price of 20. That round figure makes
    // the later results easy to follow: 22 after 10%, 24.2 after another 10%, or 22.1 after a
    // single 10.5%.
    void outraTabelaDoGrupo()
    {
        db->exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela, GrupoDeReajuste) VALUES ('" + kOutro + "', 'TABELA DE CLIENTE', '001')");
        db->exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, Valor) VALUES ('" + kOutro + "', '001', '00001', '00001', 20)");
    }

    // Members are destroyed in reverse order, so the screens in telas go first, then the sink, the
    // connection and the server. Screens hold pointers to the server's brokers; moving telas above
    // f would leave them pointing at a dead server while they are destroyed.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    std::vector<std::unique_ptr<QWidget>> telas;
};

// One screen goes through the three scopes in turn, and prices build on each other: the demo table
// goes 48.90, 53.79, 59.169 and then stays. Reordering the steps changes each expected figure
// after them.
TEST_F(Reajuste, oneClientTheWholeGroupOrAGeneralTable)
{
    auto *t = mostra(new TForm_ReajusteDeTabelas(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca)));
    EXPECT_EQ(t->ComboBox_Grupo->itemText(1), "001 GERAL");
    // Two characters are below the minimum of three, so the search stops before the data set is
    // even opened.
    t->Pesquisar("Fantasia", "ME");
    EXPECT_EQ(sink.texts().value(0), "Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!");
    EXPECT_FALSE(t->ClientDataSet_Clientes->active());
    t->Pesquisar("Fantasia", "MET");
    ASSERT_EQ(t->ClientDataSet_Clientes->recordCount(), 1);
    // Sets the first percentage, the one tied to tariff 00001 that valor() reads by default. It is
    // not set again, so the same 10% applies to each later run in this test.
    t->definePercentual(0, 10);
    // The answer is prepared before the call because Reajustar() asks its question and waits for
    // the reply inside the same call. A refusal returns 0, the number of tables readjusted.
    sink.answerNo();
    EXPECT_EQ(t->Reajustar(), 0) << "No ends it";
    sink.answerYes();
    EXPECT_EQ(t->Reajustar(), 1);
    EXPECT_EQ(sink.texts().last(), "Tabela reajustada com Sucesso...");
    EXPECT_TRUE(sink.texts().contains("Deseja Reajustar a tabela do cliente METALURGICA PAULISTA LTDA?"));
    // 48.90 raised by 10% gives 53.79.
    EXPECT_DOUBLE_EQ(valor(kDemo), 53.79);
    foto(t, "ReajusteDeTabelas");

    // A group readjusts every table of the group it names, less the ones taken off the list.
    outraTabelaDoGrupo();
    t->Escolhe(TForm_ReajusteDeTabelas::Escolha::Grupo);
    // Entry 1 is "001 GERAL", as checked at the start of the test, and it is the group the second
    // table was put into.
    t->ComboBox_Grupo->setCurrentIndex(1);
    t->PesquisarGrupo();
    ASSERT_EQ(t->ClientDataSet_Clientes->recordCount(), 2);
    sink.answerYes();
    EXPECT_EQ(t->Reajustar(), 2);
    EXPECT_TRUE(sink.texts().contains("Deseja Reajustar o grupo 001 GERAL?"));
    EXPECT_DOUBLE_EQ(valor(kDemo), 59.169);   // a price per unit keeps six decimals
    // The second table goes from 20 to 22, while the demo table compounds on its earlier rise:
    // 53.79 x 1.10 = 59.169.
    EXPECT_DOUBLE_EQ(valor(kOutro), 22);
    // RetiraDaLista() works on the current record, so the list must first stand on the client to
    // be removed. It asks for confirmation, hence one answer for the removal and another for the
    // run.
    t->ClientDataSet_Clientes->locate("Cnpj", kDemo);
    sink.answerYes();
    t->RetiraDaLista();
    sink.answerYes();
    EXPECT_EQ(t->Reajustar(), 1);
    // The removed client keeps 59.169 and only the other table moves, from 22 to 24.2. The return
    // value of 1 agrees with that.
    EXPECT_DOUBLE_EQ(valor(kDemo), 59.169);
    EXPECT_DOUBLE_EQ(valor(kOutro), 24.2);

    t->Escolhe(TForm_ReajusteDeTabelas::Escolha::Geral);
    // The option to include all clients has no meaning for a general table, so the screen hides it
    // in this mode.
    EXPECT_FALSE(t->CheckBox_TodosOsClientes->isVisibleTo(t));
    sink.answerYes();
    EXPECT_EQ(t->Reajustar(), 1);
    EXPECT_DOUBLE_EQ(valor("GERAL SP"), 43.89);
    // One log row for each table readjusted: 1 for the client, 2 for the group, 1 for the group
    // with a client removed and 1 for the general table. The run answered with No leaves none.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM TabelaDeFreteReajuste WHERE Usuario='MASTER'").toInt(), 5);
}

// The readjustment as the user reaches it: the choices, the search button, the Delete key in
// the list, the percentages typed, "Reajustar todos os Clientes" and its warning.
TEST_F(Reajuste, choicesKeysAndButtonsAsTheUserReachesThem)
{
    // The second table must exist before the group search, or the list would hold one client
    // instead of two.
    outraTabelaDoGrupo();
    auto *t = mostra(new TForm_ReajusteDeTabelas(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca)));
    // Qt gives keyboard focus only to widgets of the active window, so the screen is activated
    // before any test step that depends on focus.
    QApplication::setActiveWindow(t);
    t->findChild<QRadioButton *>("RadioButton_1")->click();
    t->ComboBox_Grupo->setCurrentIndex(1);
    t->findChild<QPushButton *>("BitBtn_PesquisarGrupo")->click();
    ASSERT_EQ(t->ClientDataSet_Clientes->recordCount(), 2);
    auto *todos = t->findChild<QCheckBox *>("CheckBox_TodosOsClientes");
    ASSERT_TRUE(todos->isVisibleTo(t));
    // Ticking the box makes the warning label visible; the label has to disappear again together
    // with the box when the general tables are chosen further down.
    todos->click();
    EXPECT_TRUE(t->findChild<QLabel *>("Label_Aviso")->isVisibleTo(t));

    auto *grade = t->findChild<QTableView *>("DBGrid_Clientes");
    // The Delete key acts on the current row, so the list is placed on the demo client before the
    // key is sent.
    ASSERT_TRUE(t->ClientDataSet_Clientes->locate("Cnpj", kDemo, data::LocateOption::PartialKey));
    grade->setFocus();
    sink.answerYes();
    QTest::keyClick(grade, Qt::Key_Delete);
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Não Reajustar este Cliente?"));
    ASSERT_EQ(t->ClientDataSet_Clientes->recordCount(), 1) << "Delete takes the client off the list";

    // The percentages are on the second page.
    t->PageControl->setCurrentIndex(1);
    auto *percentual = t->findChild<QLineEdit *>("Edit_Percentual0");
    // Selecting the existing text makes the typed characters replace it; otherwise they would be
    // added to what the field already shows.
    percentual->selectAll();
    QTest::keyClicks(percentual, "10,5");
    sink.answerYes();
    t->findChild<QPushButton *>("BitBtn_Reajustar")->click();
    EXPECT_EQ(sink.texts().last(), "Tabela reajustada com Sucesso...");
    // The comma is read as a decimal separator: 20 x 1.105 = 22.1. Had the text been cut at the
    // comma, the result would be 22.
    EXPECT_DOUBLE_EQ(valor(kOutro), 22.1);
    EXPECT_DOUBLE_EQ(valor(kDemo), 48.9) << "taken off the list, left as it was";

    // The third choice is the general table. Both the box and its warning vanish, though the box
    // was ticked earlier.
    t->findChild<QRadioButton *>("RadioButton_2")->click();
    EXPECT_FALSE(todos->isVisibleTo(t));
    EXPECT_FALSE(t->findChild<QLabel *>("Label_Aviso")->isVisibleTo(t));
    ASSERT_GE(t->ClientDataSet_TabelaGeral->recordCount(), 1) << "the general tables are listed at once";
    // Going to the first page and back guarantees a real change of page, whichever page was
    // showing, and the title must then name the general table instead of a client.
    t->PageControl->setCurrentIndex(0);
    t->PageControl->setCurrentIndex(1);
    EXPECT_EQ(t->findChild<QLabel *>("Panel_Titulo")->text(), "GERAL SP");
}

// The two small registers through their keys and toolbar: the system's group "000" keeps its
// name from the moment the list opens, and F5 on the standard lines numbers a "CORPO" line.
TEST_F(Reajuste, groupAndStandardLineRegistersThroughKeysAndToolbar)
{
    auto *g = mostra(new TForm_GrupoDeReajuste(&f.broker(remote::identity::Licenca)));
    QApplication::setActiveWindow(g);
    QApplication::processEvents();
    ASSERT_TRUE(g->dataSet()->active());
    // The system's group sorts first, so the list opens on it. This is the case worth checking,
    // since no key has moved the record yet and the name must already be locked.
    ASSERT_EQ(g->dataSet()->fieldByName("GrupoDeReajuste")->asString().trimmed(), "000");
    EXPECT_FALSE(g->control("Descricao")->isEnabled()) << "the first row shown is the system's group";
    // F11 leaves the system's group for the next row, whose name may be edited, and F10 comes back
    // to it. The lock must follow the current record in both directions.
    QTest::keyClick(g->grid(), Qt::Key_F11);
    EXPECT_TRUE(g->control("Descricao")->isEnabled());
    QTest::keyClick(g->grid(), Qt::Key_F10);
    EXPECT_FALSE(g->control("Descricao")->isEnabled());
    // F10 has just returned to group "000", so the deletion is refused. On another row F8 would
    // not meet this rule.
    QTest::keyClick(g->grid(), Qt::Key_F8);
    EXPECT_EQ(sink.texts().last(), "Tipo Cadastrado pelo Sistema não pode ser Excluido");

    // F1 is the group register's help key and goes no further; so is the general-table picker's
    {
        // The parent window counts the F1 presses that reach it. Qt passes a key that a widget
        // ignores on to its parent, so a count of 0 proves that the screens consumed it.
        test::JanelaQueContaF1 janela;
        auto *grupos = new TForm_GrupoDeReajuste(&f.broker(remote::identity::Licenca), &janela);
        // Here the parent window owns both screens and deletes them at the end of the block, so
        // they are not added to telas and must not delete themselves on closing.
        grupos->setAttribute(Qt::WA_DeleteOnClose, false);
        auto *picker = new TForm_TabelaGeral(&f.broker(remote::identity::Comercial), &janela);
        // Key events do not travel beyond a window. Made a plain child widget, the picker would
        // let an unhandled F1 rise to the parent, and so the check can really fail.
        picker->setWindowFlags(Qt::Widget);
        janela.show();
        janela.activateWindow();
        QApplication::processEvents();
        for (QWidget *w : {static_cast<QWidget *>(grupos->grid()), static_cast<QWidget *>(picker->DBGrid_TabelaGeral)}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_F1);
        }
        EXPECT_EQ(janela.f1, 0);
    }

    auto *o = mostra(new TForm_TabelaFreteCadastroObs(&f.broker(remote::identity::Comercial)));
    QApplication::setActiveWindow(o);
    QApplication::processEvents();
    // F5 starts a new line, switches to the edit page and proposes the next number. "004" follows
    // the "CORPO" lines already stored.
    QTest::keyClick(o->grid(), Qt::Key_F5);
    EXPECT_EQ(o->pageControl()->currentIndex(), 1);
    EXPECT_EQ(o->dataSet()->fieldByName("Ordem")->asString().trimmed(), "004");
    EXPECT_EQ(o->dataSet()->fieldByName("Tipo")->asString().trimmed(), "CORPO");
    EXPECT_TRUE(o->control("Descricao")->hasFocus()) << "the description takes the focus";
    QTest::keyClicks(o->control("Descricao"), "frete sujeito a reajuste");
    // Keys are sent to the code control directly, so the focus check on the description above does
    // not depend on the order in which the fields are filled.
    QTest::keyClicks(o->control("Codigo"), "0010");
    o->button("ToolButton_Salvar")->click();
    // Reading the row back from the server shows that the proposed number was stored and not
    // merely displayed.
    EXPECT_EQ(db->scalar("SELECT Ordem FROM TabelaObservacao WHERE Codigo='0010'").toString().trimmed(), "004");
    auto *linhas = o->findChild<QTableView *>("DBGrid_Linhas");
    ASSERT_TRUE(linhas && linhas->isVisibleTo(o)) << "the edit page lists the lines too";
    // The grid on the edit page must show as many rows as the data set has, the line just saved
    // included.
    EXPECT_EQ(linhas->model()->rowCount(), o->dataSet()->recordCount());
    foto(o, "TabelaFreteCadastroObs");
}

// The print choice through its controls: the kind of table, the search typed and its button,
// "&Imprimir" and Escape.
TEST_F(Reajuste, printChoiceThroughItsControls)
{
    auto *r = mostra(new TForm_RelatorioDeTabela(&f.broker(remote::identity::Comercial)));
    QStringList impresso;
    // The print hook is replaced by one that records the table and the name it is given, so
    // nothing is printed. It keeps a reference to impresso, which has to outlive each print made
    // here.
    r->imprimeTabela = [&](const QString &t, const QString &, const QString &, const QString &nome) { impresso = {t, nome}; };
    auto *imprimir = r->findChild<QPushButton *>("BitBtn_Imprimir");
    // Printing before any search has no table to work with, so the screen answers with a message
    // and leaves the hook uncalled.
    imprimir->click();
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Você precisa consultar uma tabela antes de imprimi-la..."));
    auto *texto = r->findChild<ui::MaskEdit *>("Edit_Pesquisa");
    texto->setFocus();
    // Lower-case text still finds the client, whose name is stored in capitals.
    QTest::keyClicks(texto, "metal");
    r->findChild<QPushButton *>("BitBtn_Pesquisar")->click();
    ASSERT_EQ(r->ClientDataSet_Clientes->recordCount(), 1);
    imprimir->click();
    EXPECT_EQ(impresso, (QStringList{kDemo, "METALURGICA PAULISTA LTDA"}));
    // Choosing the general tables lists them without a search: the text field is hidden and Print
    // works at once, with the fixed title "TABELA GERAL" in place of a client's name.
    r->findChild<QRadioButton *>("RadioButton_Geral")->click();
    EXPECT_FALSE(texto->isVisibleTo(r));
    imprimir->click();
    EXPECT_EQ(impresso, (QStringList{"GERAL SP", "TABELA GERAL"}));
    r->findChild<QRadioButton *>("RadioButton_Cliente")->click();
    EXPECT_TRUE(texto->isVisibleTo(r));
    // Escape closes the screen. Reading its visibility afterwards is valid only because mostra()
    // turned off deletion on close.
    QTest::keyClick(r, Qt::Key_Escape);
    EXPECT_FALSE(r->isVisible());
}

// The search text of the readjustment and of the print choice as the user works it: entering
// clears it, eleven digits in the CNPJ mask become a CPF on leaving; the print choice refuses
// a short name on leaving, the readjustment only when it searches.
TEST_F(Reajuste, searchTextOfBothScreensClearsOnEnteringAndTakesACpfOnLeaving)
{
    // This is the form the digits 12345678901 take in the CPF mask; the test types the bare digits
    // and expects this text.
    const QString cpf = QStringLiteral("123.456.789-01");
    // The client needs a table to be found by either screen, and a validity because the print list
    // shows one row for each validity.
    db->exec("INSERT INTO CLIENTE (Cnpj, Filial, RazaoSocial, Fantasia) VALUES ('" + cpf + "', '01', 'JOAO CARRETO', 'JOAO')");
    db->exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('" + cpf + "', 'TABELA DE CLIENTE')");
    db->exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia) VALUES ('" + cpf + "', '001')");
    auto *t = mostra(new TForm_ReajusteDeTabelas(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca)));
    auto *r = mostra(new TForm_RelatorioDeTabela(&f.broker(remote::identity::Comercial)));
    // Both screens use the same control names, so one run of steps covers them. The flag holds the
    // only difference: whether a short name is already refused when the text loses the focus.
    struct Caso {
        QWidget *tela;
        data::ClientDataSet *lista;
        bool recusaAoSair;
    };
    for (const Caso &c : {Caso{t, t->ClientDataSet_Clientes, false}, Caso{r, r->ClientDataSet_Clientes, true}}) {
        SCOPED_TRACE(c.tela->objectName().toStdString());
        QApplication::setActiveWindow(c.tela);
        auto *por = c.tela->findChild<QComboBox *>("ComboBox_PesquisarPor");
        auto *texto = c.tela->findChild<ui::MaskEdit *>("Edit_Pesquisa");
        auto *pesquisar = c.tela->findChild<QPushButton *>("BitBtn_Pesquisar");
        auto *grade = c.tela->findChild<QTableView *>("DBGrid_Clientes");
        // The messages are compared as a whole list below, so those of the previous screen or step
        // have to be cleared first.
        sink.clear();

        por->setCurrentIndex(0);
        // The leftover text is set while the field does not have the focus, so that entering the
        // field has something to clear.
        texto->setValue("SOBRA");
        texto->setFocus();
        EXPECT_EQ(texto->value(), "") << "entering clears the text";
        QTest::keyClicks(texto, "JO");
        // Moving to the grid makes the text field lose the focus without starting a search. Events
        // are then processed before the messages and the focus are examined.
        grade->setFocus();
        QApplication::processEvents();
        if (c.recusaAoSair) {
            EXPECT_EQ(sink.texts(), QStringList{"Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!"});
            EXPECT_EQ(QApplication::focusWidget(), texto) << "the focus comes back";
        } else {
            EXPECT_TRUE(sink.texts().isEmpty());
        }
        // the button checks once, whichever screen
        sink.clear();
        texto->setFocus();
        QTest::keyClicks(texto, "JO");
        // A real mouse click is used because it also moves the focus, unlike click(). The text is
        // thus left and the search started by one action, and the two checks together must produce
        // a single message.
        QTest::mouseClick(pesquisar, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(sink.texts(), QStringList{"Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!"});

        sink.clear();
        por->setCurrentIndex(2);
        texto->setFocus();
        EXPECT_EQ(texto->editMask().source(), "99.999.999/9999-99;1;_");
        // Eleven digits fill only part of the fourteen places of the CNPJ mask. On leaving the
        // field they are taken as a CPF and laid out again as 123.456.789-01, before the button
        // searches with them.
        QTest::keyClicks(texto, "12345678901");
        QTest::mouseClick(pesquisar, Qt::LeftButton);
        QApplication::processEvents();
        QApplication::setActiveWindow(c.tela);   // back from the wait window
        EXPECT_EQ(texto->editMask().source(), "999.999.999-99;1;_");
        EXPECT_EQ(texto->text(), cpf);
        ASSERT_EQ(c.lista->recordCount(), 1) << sink.texts().join('|').toStdString();
        EXPECT_EQ(c.lista->fieldByName("Cnpj")->asString().trimmed(), cpf);
        // The CPF mask lasts only until the field is entered again; otherwise a fourteen-digit
        // CNPJ could not be typed for the next search.
        texto->setFocus();
        EXPECT_EQ(texto->editMask().source(), "99.999.999/9999-99;1;_") << "entering again starts a CNPJ";
        EXPECT_TRUE(texto->editMask().isEmpty(texto->value()));
        foto(c.tela, c.recusaAoSair ? "RelatorioDeTabela_Cpf" : "ReajusteDeTabelas_Cpf");
    }
}

// A percentage is read with a comma or a dot for its decimals, never as 0; what is not a number
// cannot be typed.
TEST_F(Reajuste, percentageTypedWithACommaOrADot)
{
    // Negative values are accepted, giving a reduction. Empty text and a lone minus sign, both
    // possible while the user is still typing, count as 0.
    const struct { const char *texto; double valor; } casos[] = {
        {"10,5", 10.5}, {"10.5", 10.5}, {"0.0001", 0.0001}, {"-2,25", -2.25}, {"7", 7}, {"", 0}, {"-", 0},
    };
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(percentualDigitado(QString::fromLatin1(c.texto)), c.valor) << c.texto;

    auto *t = mostra(new TForm_ReajusteDeTabelas(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca)));
    t->Pesquisar("Fantasia", "MET");
    ASSERT_EQ(t->ClientDataSet_Clientes->recordCount(), 1);
    t->PageControl->setCurrentIndex(1);
    auto *percentual = t->findChild<QLineEdit *>("Edit_Percentual0");
    percentual->setFocus();
    percentual->selectAll();
    // The letter and the percent sign are dropped as they are typed, and the remaining characters
    // keep their order: "1x0.5%" becomes "10.5".
    QTest::keyClicks(percentual, "1x0.5%");
    EXPECT_EQ(percentual->text(), "10.5");
    sink.answerYes();
    EXPECT_EQ(t->Reajustar(), 1);
    // 48.90 x 1.105 is 54.0345; the tolerance leaves room for how the stored price is rounded.
    EXPECT_NEAR(valor(kDemo), 48.9 * 1.105, 0.01);
}

// A group run in which the second table fails. The first table keeps its new price, the failed one
// keeps the old, and the user sees the cause reported by the database.
TEST_F(Reajuste, aFailedTableStopsTheRunWithTheServersError)
{
    outraTabelaDoGrupo();
    // The trigger makes the database reject price updates of the second table only. It is created
    // after that table's row was inserted and reacts to updates alone, so the setup itself is not
    // affected.
    db->exec("CREATE TRIGGER falha BEFORE UPDATE ON TabelaDeFreteTarifa WHEN NEW.Tabela = '" + kOutro +
             "' BEGIN SELECT RAISE(ABORT, 'falhou'); END");
    auto *t = mostra(new TForm_ReajusteDeTabelas(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca)));
    t->Escolhe(TForm_ReajusteDeTabelas::Escolha::Grupo);
    t->ComboBox_Grupo->setCurrentIndex(1);
    t->PesquisarGrupo();
    // Descending order puts 61... before 45..., so the table that works is handled before the one
    // that fails. With the opposite order the run would stop at once and return 0.
    t->ClientDataSet_Clientes->setIndexFieldNames("Cnpj DESC");   // the demo client first
    t->definePercentual(0, 10);
    sink.answerYes();
    // The return value counts the tables finished before the error.
    EXPECT_EQ(t->Reajustar(), 1);
    // the run ends with the server's own error, and the wait window is left for the next close
    EXPECT_TRUE(sink.texts().last().contains("falhou")) << sink.texts().last().toStdString();
    EXPECT_FALSE(sink.texts().last().contains("Reajuste interrompido"));
    EXPECT_TRUE(shell::Form_Processa());
    // Closed here so that the wait window does not stay open into the following test.
    shell::FechaProcessa();
    // Tables are written one by one: the failure does not undo the 10% already applied to the
    // first.
    EXPECT_DOUBLE_EQ(valor(kDemo), 53.79);
    EXPECT_DOUBLE_EQ(valor(kOutro), 20);
}

// The readjustment and the print choice find client tables alike: a CNPJ whole, a name by its
// start, and only clients that have a table.
TEST_F(Reajuste, bothScreensFindClientTablesByCnpjAndMaskTheCnpjKind)
{
    auto *t = mostra(new TForm_ReajusteDeTabelas(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca)));
    auto *r = mostra(new TForm_RelatorioDeTabela(&f.broker(remote::identity::Comercial)));

    // The second client has no table in this test, so even its full CNPJ finds nothing. The two
    // screens word the message differently and name the search kinds differently too.
    t->Pesquisar("Cnpj", kOutro);
    EXPECT_EQ(t->ClientDataSet_Clientes->recordCount(), 0) << "a client without a table is not listed";
    EXPECT_EQ(sink.texts().last(), "Cliente não Cadastrado");
    r->Pesquisar("CNPJ/CPF", kOutro);
    EXPECT_EQ(r->ClientDataSet_Clientes->recordCount(), 0);
    EXPECT_EQ(sink.texts().last(), "Cliente não encontrado");

    t->Pesquisar("Cnpj", kDemo);
    ASSERT_EQ(t->ClientDataSet_Clientes->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_Clientes->fieldByName("Cnpj")->asString().trimmed(), kDemo);
    r->Pesquisar("CNPJ/CPF", kDemo);
    ASSERT_EQ(r->ClientDataSet_Clientes->recordCount(), 1);
    EXPECT_EQ(r->ClientDataSet_Clientes->fieldByName("Vigencia")->asString().trimmed(), "001") << "with its validity";

    t->Pesquisar("Razão social", "METALURGICA");
    EXPECT_EQ(t->ClientDataSet_Clientes->recordCount(), 1);
    r->Pesquisar("RAZÃO SOCIAL", "METALURGICA");
    EXPECT_EQ(r->ClientDataSet_Clientes->recordCount(), 1);
    // The message count is kept to show that the next search is silent. A mask holding only blanks
    // and punctuation counts as empty, and the single client found before stays listed.
    const int mensagens = sink.texts().size();
    t->Pesquisar("Cnpj", "  .   .   /    -  ");
    EXPECT_EQ(sink.texts().size(), mensagens) << "an empty CNPJ mask searches nothing";
    EXPECT_EQ(t->ClientDataSet_Clientes->recordCount(), 1) << "and leaves the list as it was";

    for (QWidget *tela : {static_cast<QWidget *>(t), static_cast<QWidget *>(r)}) {
        auto *por = tela->findChild<QComboBox *>("ComboBox_PesquisarPor");
        auto *texto = tela->findChild<ui::MaskEdit *>("Edit_Pesquisa");
        ASSERT_TRUE(por && texto) << tela->objectName().toStdString();
        // The text is set before the kind changes, so that the change has something to clear.
        texto->setText("METAL");
        por->setCurrentIndex(2);
        EXPECT_FALSE(texto->editMask().isNull()) << tela->objectName().toStdString();
        // An empty masked field still contains its punctuation and blanks, so these are removed
        // before comparing with an empty string.
        EXPECT_EQ(texto->value().trimmed().remove(QRegularExpression("[./ -]")), "") << "the kind change clears the text";
        por->setCurrentIndex(0);
        EXPECT_TRUE(texto->editMask().isNull()) << tela->objectName().toStdString();
    }

    // the general tables show by name and registration date on both
    t->Escolhe(TForm_ReajusteDeTabelas::Escolha::Geral);
    r->Consultar(true);
    for (QWidget *tela : {static_cast<QWidget *>(t), static_cast<QWidget *>(r)}) {
        auto *grade = tela->findChild<QTableView *>("DBGrid_TabelaGeral");
        ASSERT_TRUE(grade && grade->model()) << tela->objectName().toStdString();
        QAbstractItemModel *m = grade->model();
        // The column and row counts are asserted first because the checks that follow index into
        // the model.
        ASSERT_EQ(m->columnCount(), 2);
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Tabela");
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Cadastro");
        ASSERT_GE(m->rowCount(), 1);
        EXPECT_EQ(m->index(0, 0).data().toString().trimmed(), "GERAL SP");
        EXPECT_TRUE(grade->isVisibleTo(tela));
    }
}

TEST_F(Reajuste, groupsStandardLinesAndThePrintChoice)
{
    auto *g = mostra(new TForm_GrupoDeReajuste(&f.broker(remote::identity::Licenca)));
    g->novo();
    g->dataSet()->fieldByName("Descricao")->setValue("ATACADISTAS");
    g->confirmar();
    // The groups "000" and "001" exist already, so the new one becomes "002" and the count below
    // is 3. The number is given by the server, which is why it is read from the database.
    EXPECT_EQ(db->scalar("SELECT GrupoDeReajuste FROM TabelaDeFreteGrupoDeReajuste WHERE Descricao='ATACADISTAS'").toString(), "002")
        << "the server numbers after the groups already there";
    ASSERT_TRUE(g->dataSet()->locate("GrupoDeReajuste", "000"));
    sink.clear();
    g->deletar();
    // Comparing the whole list also proves that no confirmation was asked before the refusal.
    EXPECT_EQ(sink.texts(), QStringList{"Tipo Cadastrado pelo Sistema não pode ser Excluido"});
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM TabelaDeFreteGrupoDeReajuste").toInt(), 3);
    g->Pesquisa("ata");
    EXPECT_EQ(g->dataSet()->recordCount(), 1);
    g->Pesquisa("XYZ");
    EXPECT_EQ(sink.texts().last(), "Nenhum Grupo foi Encontrado");

    auto *o = mostra(new TForm_TabelaFreteCadastroObs(&f.broker(remote::identity::Comercial)));
    o->novo();
    EXPECT_EQ(o->dataSet()->fieldByName("Ordem")->asString().trimmed(), "004");
    EXPECT_EQ(o->dataSet()->fieldByName("Tipo")->asString().trimmed(), "CORPO");
    EXPECT_EQ(o->dataSet()->fieldByName("Imprime")->asString(), "SIM");
    o->dataSet()->fieldByName("Codigo")->setValue("0009");
    o->dataSet()->fieldByName("Descricao")->setValue("CARGA COM SEGURO DO CLIENTE.");
    o->confirmar();
    // Raising the new line to 009 leaves a gap. The next number is then 010, one above the
    // highest, and not 005 as a count of lines would give. Numbers run separately for each type,
    // so a type without lines starts at 001.
    db->exec("UPDATE TabelaObservacao SET Ordem='009' WHERE Codigo='0009'");
    EXPECT_EQ(ProximaOrdemPadrao(f.broker(remote::identity::Comercial), "CORPO"), "010");
    EXPECT_EQ(ProximaOrdemPadrao(f.broker(remote::identity::Comercial), "RODAPE"), "001");

    auto *r = mostra(new TForm_RelatorioDeTabela(&f.broker(remote::identity::Comercial)));
    QStringList impresso;
    r->imprimeTabela = [&](const QString &t, const QString &rota, const QString &tarifa, const QString &nome) {
        impresso = {t, rota, tarifa, nome};
    };
    r->Imprimir();
    EXPECT_EQ(sink.texts().last(), "Você precisa consultar uma tabela antes de imprimi-la...");
    // A second validity makes the same client appear in two rows, yet printing works from the
    // current row and passes a single table.
    db->exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia) VALUES ('" + kDemo + "', '002')");
    r->Pesquisar("FANTASIA", "METAL");
    EXPECT_EQ(r->ClientDataSet_Clientes->recordCount(), 2) << "one row per validity";
    r->Imprimir();
    // Route and tariff are passed empty from this screen, for a client table and for a general one
    // alike.
    EXPECT_EQ(impresso, (QStringList{kDemo, "", "", "METALURGICA PAULISTA LTDA"}));
    r->Pesquisar("RAZÃO SOCIAL", "NINGUEM");
    EXPECT_EQ(sink.texts().last(), "Cliente não encontrado");
    r->Consultar(true);
    r->Imprimir();
    EXPECT_EQ(impresso, (QStringList{"GERAL SP", "", "", "TABELA GERAL"}));

    // The screens are registered under their class names, so a renamed class or a forgotten
    // registration shows up here.
    registraTelasTabelas();
    for (const char *c : {"TForm_ReajusteDeTabelas", "TForm_GrupoDeReajuste", "TForm_TabelaFreteCadastroObs", "TForm_RelatorioDeTabela"})
        EXPECT_TRUE(ui::isScreenRegistered(QString::fromLatin1(c))) << c;
}

} // namespace
