// Freight recalculation of bills of lading: the linked percentage and total columns, the
// sender's percentage table, the batch written whole or not at all, and the look-up by number.
#include "appserver/db/Database.h"
#include "freight/telas/RecalcularFrete.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QInputDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::freight;
using data::ClientDataSet;

namespace {

// The sender whose bills are recalculated. The same CNPJ is also the key of its percentage table.
const QString kRemetente = QStringLiteral("61.234.567/0001-17");

// The calculations without a screen. 2.5% of 1234.56 is 30.864: the total linked to a typed
// percentage is rounded to 30.86, while the one from the percentage table keeps its third decimal.
// The reverse way rounds to three decimals, 10 over 3 giving 333.333, and has no result when the
// goods value is 0.
TEST(ColunasLigadas, percentageAndTotalFollowEachOther)
{
    EXPECT_DOUBLE_EQ(totalDoPercentual(2.5, 1234.56), 30.86);
    EXPECT_DOUBLE_EQ(totalCalculado(2.5, 1234.56), 30.864);
    EXPECT_DOUBLE_EQ(*percentualDoTotal(50, 1000), 5.0);
    EXPECT_DOUBLE_EQ(*percentualDoTotal(10, 3), 333.333);
    EXPECT_FALSE(percentualDoTotal(10, 0));
    // Trailing blanks of the city are removed, because the key has to equal the ChaveDestino
    // stored in the route.
    EXPECT_EQ(chaveDoDestino("RJ", "RIO DE JANEIRO   "), "RJ RIO DE JANEIRO");
}

// Fixture with one sender, three bills and a percentage for a single city. Tests read results both
// from the list on the screen and from the database, since the two differ until the list is saved.
class RecalcularFrete : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The configuration is shared by the whole process, so it is kept here and put back in
        // TearDown(); otherwise the branch set below would leak into other tests.
        salvo = shell::Config();
        shell::Config().Filial = QStringLiteral("01");
        // The three bills cover different cases: a city with a percentage, a city without one, and
        // a goods value of 0, for which no percentage can be derived. None has a stored
        // percentage.
        conhecimento("000000000001", "00001001", "000010", 1234.56, "NULL", 10);
        conhecimento("000000000002", "00001002", "000011", 1000, "NULL", 50);
        conhecimento("000000000003", "00002001", "000010", 0, "NULL", 0);
        // another sender's bill stays out of the list
        exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
             "Conhecimento, CnpjRemetente, LocalDeEntrega, DataDeEmissao, ValorDaNota, FreteTotal) VALUES ('01', '000000000009', "
             "'01', '01', '01', 'UNI', '00009001', '45.789.123/0001-91', '000010', '2026-06-10 10:00:00', 100, 1)");
        // the sender's percentage to Rio, version "000"
        exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, ChaveDestino) VALUES ('" + kRemetente +
             "', '000', '00001', 'RJ RIO DE JANEIRO')");
        // The price of this tariff is a percentage of the goods value: 2.5 means 2.5%, not an
        // amount of money.
        exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, Valor) VALUES ('" + kRemetente +
             "', '000', '00001', '00001', 2.5)");
    }
    void TearDown() override { shell::Config() = salvo; }
    void exec(const QString &sql) { db->exec(sql); }
    double num(const QString &sql) { return db->scalar(sql).toDouble(); }
    // The percentage comes as text because it is placed unquoted in the SQL, which lets "NULL"
    // write a real null. The first arg() fills the four text markers at once, and the chained ones
    // then fill %5, %6 and %7 in that order.
    void conhecimento(const char *controle, const char *numero, const char *entrega, double valor, const char *pct, double total)
    {
        exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, CnpjRemetente, LocalDeEntrega, DataDeEmissao, ValorDaNota, "
                            "FretePercentual, FreteTotal) VALUES ('01', '%1', '01', '01', '01', 'UNI', '%2', '%3', '%4', "
                            "'2026-06-10 15:30:00', %5, %6, %7)")
                 .arg(QLatin1String(controle), QLatin1String(numero), kRemetente, QLatin1String(entrega))
                 .arg(valor)
                 .arg(QLatin1String(pct))
                 .arg(total));
    }
    // Opens the screen with its filters filled in and the list loaded. The filters have to be set
    // before localizar(), which reads them. EXPECT is used because the ASSERT macros cannot return
    // from a function that gives back a value.
    TForm_RecalcularFrete *tela()
    {
        auto *t = new TForm_RecalcularFrete(&f.broker(remote::identity::Operacional));
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        telas.emplace_back(t);
        t->Edit_Serie->setText("UNI");
        t->DateEdit_Inicial->setDate(QDate(2026, 6, 1));
        t->DateEdit_Final->setDate(QDate(2026, 6, 10));   // the bills of that day count, whatever their hour
        t->setCliente(kRemetente);
        t->resize(900, 500);
        t->show();
        EXPECT_TRUE(t->localizar());
        return t;
    }
    // Moves the list to a bill and returns the screen's one data set, not a copy. A later call
    // moves the pointer obtained earlier as well, so read a bill's values before asking for the
    // next.
    ClientDataSet *linha(TForm_RecalcularFrete *t, const char *numero)
    {
        ClientDataSet *ds = t->ClientDataSet_Conhecimento;
        EXPECT_TRUE(ds->locate("Conhecimento", QString::fromLatin1(numero)));
        return ds;
    }
    static double get(ClientDataSet *ds, const char *c) { return ds->fieldByName(QLatin1String(c))->asFloat(); }

    // The screens are declared last and so destroyed first, while the server whose broker they use
    // is still alive.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    shell::TConfig salvo;
    std::vector<std::unique_ptr<QWidget>> telas;
};

TEST_F(RecalcularFrete, listsTheSendersBillsWithTheirPercentage)
{
    auto *t = tela();
    ClientDataSet *ds = t->ClientDataSet_Conhecimento;
    EXPECT_EQ(ds->recordCount(), 3);
    EXPECT_TRUE(t->Label_Cliente->text().contains("METALURGICA PAULISTA LTDA"));
    // no stored percentage: the total as a percentage of the goods
    EXPECT_DOUBLE_EQ(get(linha(t, "00001002"), "FretePercentual"), 5.0);
    EXPECT_TRUE(linha(t, "00002001")->fieldByName("FretePercentual")->isNull());
    QDir().mkpath(test::binDir() + "/shots");
    t->grab().save(test::binDir() + "/shots/RecalcularFrete.png");
}

TEST_F(RecalcularFrete, typedColumnsFollowEachOtherAndAGoodsValueOfZeroStopsTheLink)
{
    auto *t = tela();
    ClientDataSet *ds = linha(t, "00001001");
    ds->edit();
    // Setting one column recalculates the other at once, before the record is posted. Back from
    // the total, 61.73 over 1234.56 is about 5.0002%, which rounds to 5.
    ds->fieldByName("FretePercentual")->setValue(2.5);
    EXPECT_DOUBLE_EQ(get(ds, "FreteTotal"), 30.86);
    ds->fieldByName("FreteTotal")->setValue(61.73);
    EXPECT_DOUBLE_EQ(get(ds, "FretePercentual"), 5.0);
    ds->post();

    ds = linha(t, "00002001");
    ds->edit();
    // Without a goods value the link does nothing: the typed total is accepted and the percentage
    // remains null.
    ds->fieldByName("FreteTotal")->setValue(20);
    EXPECT_TRUE(ds->fieldByName("FretePercentual")->isNull());
    ds->post();
}

TEST_F(RecalcularFrete, calculateTakesTheSendersPercentageAndSaysWhichCitiesHaveNone)
{
    auto *t = tela();
    t->calcular();
    ClientDataSet *ds = linha(t, "00001001");
    EXPECT_DOUBLE_EQ(get(ds, "FretePercentual"), 2.5);
    // The calculation keeps 30.864, unlike the 30.86 that typing the same percentage gives.
    EXPECT_DOUBLE_EQ(get(ds, "FreteTotal"), 30.864);
    ds = linha(t, "00001002");
    // Belo Horizonte has no percentage for this sender, so the bill keeps its 50 and the city is
    // named in a message. The bill with goods worth 0 goes to a city that has one and adds no
    // message.
    EXPECT_DOUBLE_EQ(get(ds, "FreteTotal"), 50.0);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "Frete não cadastrado para esta cidade MG BELO HORIZONTE");
    EXPECT_EQ(t->ProgressBar->value(), 0);

    // nothing is written before "Gravar", and "Não" writes nothing either
    EXPECT_DOUBLE_EQ(num("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle='000000000001'"), 10.0);
    sink.answerNo();
    EXPECT_FALSE(t->gravar());
    EXPECT_DOUBLE_EQ(num("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle='000000000001'"), 10.0);

    sink.answerYes();
    ASSERT_TRUE(t->gravar());
    EXPECT_EQ(sink.messages.last().text, "Deseja realmente gravar as alterações?");
    EXPECT_DOUBLE_EQ(num("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle='000000000001'"), 30.864);
    EXPECT_DOUBLE_EQ(num("SELECT FretePercentual FROM CONHECIMENTO WHERE Controle='000000000001'"), 2.5);
    // The stored percentage of this bill was null. The 5% derived when the list was loaded is
    // saved along with the rest, even though the calculation skipped the bill.
    EXPECT_DOUBLE_EQ(num("SELECT FretePercentual FROM CONHECIMENTO WHERE Controle='000000000002'"), 5.0);
    EXPECT_DOUBLE_EQ(num("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle='000000000009'"), 1.0);
}

TEST_F(RecalcularFrete, oneBillGoneWritesNothing)
{
    auto *t = tela();
    // The typed percentage is reduced to four decimals, 3.3333, and the total follows with two:
    // 3.3333% of 1000 is 33.333, hence 33.33.
    t->Edit_Percentual->setText("3,33333");
    t->alterarTodos();
    ClientDataSet *ds = linha(t, "00001002");
    EXPECT_DOUBLE_EQ(get(ds, "FretePercentual"), 3.3333);
    EXPECT_DOUBLE_EQ(get(ds, "FreteTotal"), 33.33);
    // The bill is deleted after the list was loaded, so saving meets a bill that no longer exists.
    // The message names it, and the other bills must keep their old values too: 50, not 33.33.
    exec("DELETE FROM CONHECIMENTO WHERE Controle='000000000003'");
    sink.answerYes();
    EXPECT_FALSE(t->gravar());
    EXPECT_TRUE(sink.messages.last().text.contains("000000000003")) << sink.messages.last().text.toStdString();
    EXPECT_DOUBLE_EQ(num("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle='000000000002'"), 50.0);
}

TEST_F(RecalcularFrete, zeroingAndFindingABillByItsNumber)
{
    auto *t = tela();
    t->zerarFrete();
    ClientDataSet *ds = linha(t, "00001002");
    EXPECT_DOUBLE_EQ(get(ds, "FreteTotal"), 0);
    EXPECT_DOUBLE_EQ(get(ds, "FretePercentual"), 0);
    // The start of the number is enough: "000020" finds 00002001. The search moves the same data
    // set that ds points to, so the result can be read from it.
    ASSERT_TRUE(t->localizaConhecimento("000020"));
    EXPECT_EQ(ds->fieldByName("Conhecimento")->asString().trimmed(), "00002001");
    sink.messages.clear();
    EXPECT_FALSE(t->localizaConhecimento("777"));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "Conhecimento não encontrado");
}

// The same work done through buttons and keys. The screen is built by hand because tela() would
// load the list itself, which here is left to the Ok button.
TEST_F(RecalcularFrete, asTheUserTypesAndClicks)
{
    auto *t = new TForm_RecalcularFrete(&f.broker(remote::identity::Operacional));
    t->setAttribute(Qt::WA_DeleteOnClose, false);
    telas.emplace_back(t);
    // The client look-up is replaced by a function that returns the sender directly, so the button
    // opens no window.
    t->consultaCliente = [] { return kRemetente; };
    t->resize(900, 500);
    t->show();
    t->activateWindow();
    QApplication::processEvents();
    auto botao = [t](const char *nome) { return t->findChild<QPushButton *>(QLatin1String(nome)); };
    t->Edit_Serie->setText("UNI");
    t->DateEdit_Inicial->setDate(QDate(2026, 6, 1));
    t->DateEdit_Final->setDate(QDate(2026, 6, 10));
    botao("BitBtn_Remetente")->click();
    EXPECT_TRUE(t->Label_Cliente->text().contains("METALURGICA PAULISTA LTDA"));
    botao("BitBtn_Ok")->click();
    ClientDataSet *ds = t->ClientDataSet_Conhecimento;
    ASSERT_EQ(ds->recordCount(), 3);
    EXPECT_EQ(t->ProgressBar->maximum(), 3);

    // a percentage typed in the grid gives the total
    QTableView *g = t->DBGrid_Conhecimento;
    ASSERT_TRUE(ds->locate("Conhecimento", QStringLiteral("00001001")));
    g->setFocus();
    // Record numbers start at 1 and model rows at 0, hence the subtraction. Column 4 is the
    // percentage.
    g->setCurrentIndex(g->model()->index(ds->recNo() - 1, 4));
    // F2 opens the cell's editor, which takes the focus. The check that follows makes sure the
    // keys go to the editor and not to the grid, where they would not be entered as a value.
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_NE(QApplication::focusWidget(), g);   // the cell's editor
    QTest::keyClicks(QApplication::focusWidget(), "2,5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(ds->locate("Conhecimento", QStringLiteral("00001001")));
    EXPECT_DOUBLE_EQ(get(ds, "FretePercentual"), 2.5);
    // This is the typed route, so the total is rounded to two decimals.
    EXPECT_DOUBLE_EQ(get(ds, "FreteTotal"), 30.86);

    // Ctrl+L finds a bill by the start of its number
    ui::ScopedModalRunner runner([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Conhecimento");
        // The handler is installed before the shortcut is sent, since the dialog is modal and
        // would otherwise hold up the test. The cast relies on the dialog being a QInputDialog.
        static_cast<QInputDialog &>(d).setTextValue("000020");
        return int(QDialog::Accepted);
    });
    QTest::keyClick(g, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(runner.calls(), 1);
    EXPECT_EQ(ds->fieldByName("Conhecimento")->asString().trimmed(), "00002001");

    // a click on a title sorts by that column
    g->horizontalHeader()->sectionClicked(3);
    ds->first();
    EXPECT_EQ(ds->fieldByName("Conhecimento")->asString().trimmed(), "00002001");   // goods value 0 first

    t->Edit_Percentual->setText("5");
    botao("BitBtn_AlterarTodos")->click();
    ASSERT_TRUE(ds->locate("Conhecimento", QStringLiteral("00001002")));
    EXPECT_DOUBLE_EQ(get(ds, "FreteTotal"), 50.0);
    // The list still stands on bill 00001002, so its total can be read right after the button
    // without locating it again.
    botao("BitBtn_Zerar")->click();
    EXPECT_DOUBLE_EQ(get(ds, "FreteTotal"), 0.0);
    botao("BitBtn_Calcular")->click();
    ASSERT_TRUE(ds->locate("Conhecimento", QStringLiteral("00001001")));
    EXPECT_DOUBLE_EQ(get(ds, "FreteTotal"), 30.864);
    sink.answerYes();
    botao("BitBtn_Gravar")->click();
    EXPECT_DOUBLE_EQ(num("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle='000000000001'"), 30.864);
    // The city of this bill has no percentage, so the calculation left it at the zero set just
    // before, and that zero is what gets saved.
    EXPECT_DOUBLE_EQ(num("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle='000000000002'"), 0.0);
}

} // namespace
