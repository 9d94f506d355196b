// Freight table by sector on the text printer: branch and sector of each route's destination
// city, the branch choice, and the pages (one branch a page group, two routes a line).
#include "appserver/db/Database.h"
#include "freight/telas/TabelaDeFreteQuib.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::freight;

namespace {

// Serves both as the table key in the inserts of SetUp and as the answer of the client look-up in
// the screen test, so the two tests read the same six routes.
const QString kDemo = QStringLiteral("61.234.567/0001-17");

class PorSetor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The third city is registered but has the code '000000', which the tests expect to count
        // as no city at all: its route ends up with no sector and no branch.
        db->exec("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('900001','SP','CIDADE UM'), ('900002','SP','CIDADE DOIS'), "
                 "('000000','SP','SEM CODIGO')");
        db->exec("INSERT INTO SETORES (Chave, Setor, CodigoDaCidade) VALUES ('S00001','SET01','900001'), ('S00002','SET02','900002')");
        // Sector S00002 has two branch rows. Only the one with an empty owner may count, so route
        // 00012 must come out under "01" and not "09"; the NULL owner of S00001 has to behave like
        // the empty one.
        db->exec("INSERT INTO GRUPOSETORES (Chave, Filial, Proprietario) VALUES ('S00001','02',NULL), ('S00002','01',''), "
                 "('S00002','09','OUTRO DONO')");
        db->exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia) VALUES ('" + kDemo + "', '000')");
        const char *rotas[][3] = {{"00011", "SP CIDADE UM", "48.9"}, {"00012", "SP CIDADE DOIS", "1234.5"}, {"00013", "SP SEM CODIGO", "7"},
                                  {"00014", "RJ NAO EXISTE", ""}, {"00015", "SP CIDADE UM", "3"}, {"00016", "SP CIDADE UM", "4"}};
        for (const auto &r : rotas) {
            db->exec(QStringLiteral("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, ChaveDestino) VALUES ('%1', '000', '%2', '%3')")
                         .arg(kDemo, QLatin1String(r[0]), QLatin1String(r[1])));
            // An empty third column writes no tariff row. Route 00014 therefore has neither a
            // known city nor a price, and must still be listed, with value 0.
            if (*r[2])
                db->exec(QStringLiteral("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, Valor) VALUES ('%1', '000', '%2', '00001', %3)")
                             .arg(kDemo, QLatin1String(r[0]), QLatin1String(r[2])));
        }
    }
    test::ServerFixture f;
    // Declared after f because its initializer calls f.connection(); it is also released before f.
    db::ConnectionHandle db = f.connection();
};

TEST_F(PorSetor, routesGetTheirSectorAndBranchAndPrintByBranch)
{
    auto &c = f.broker(remote::identity::Comercial);
    // Expected order is branch first, then route: 00013 and 00014 without a branch, 00012 in "01",
    // then 00011, 00015 and 00016 in "02".
    const QList<RotaDoSetor> todas = LeRotasPorSetor(c, kDemo, "TODAS", "ROTA");
    ASSERT_EQ(todas.size(), 6);
    // unknown city and code "000000" go under an empty branch, first
    EXPECT_EQ(todas[0].rota, "00013");
    EXPECT_EQ(todas[0].filial, "");
    EXPECT_EQ(todas[1].rota, "00014");
    EXPECT_DOUBLE_EQ(todas[1].valor, 0) << "a route without brackets prints zero";
    EXPECT_EQ(todas[2].filial, "01");
    EXPECT_EQ(todas[2].setor, "SET02");
    EXPECT_EQ(todas[3].filial, "02");

    // The filter is given as code and abbreviation together, while the rows carry just "02". The
    // three routes to CIDADE UM are the ones left.
    const QList<RotaDoSetor> so02 = LeRotasPorSetor(c, kDemo, "02 CPS", "ROTA");
    ASSERT_EQ(so02.size(), 3);
    for (const auto &r : so02)
        EXPECT_EQ(r.filial, "02");

    print::TextJob job;
    job.settings().columns = 135;
    job.open();
    ImprimeRotasPorSetor(job, todas);
    const auto &doc = job.document();
    // One page for each distinct branch, the empty one included: "", "01" and "02".
    ASSERT_EQ(doc.pages.size(), 3);
    const QStringList p1 = print::textGrid(doc.pages[0], doc.settings);
    EXPECT_EQ(p1.value(0).trimmed(), "RELACAO DE TABELA DE FRETE");
    // The title has 26 characters, so starting 13 before offset 66 centres it on the line.
    EXPECT_EQ(p1.value(0).indexOf("RELACAO"), 66 - 13);
    EXPECT_EQ(p1.value(1), QString(134, u'-'));
    EXPECT_EQ(p1.value(2).mid(67, 41), "ROTA    SETOR      FRETE %      UF CIDADE");
    EXPECT_EQ(p1.value(4).trimmed(), "FILIAL:");
    // two routes on line 7: left from column 1, right from column 68
    EXPECT_EQ(p1.value(6).left(8), "00013   ");
    // Values are right-aligned in ten characters with a decimal comma; 1234.5 on the next page
    // also shows the thousands dot and fills eight of the ten.
    EXPECT_EQ(p1.value(6).mid(16, 10), "      7,00");
    EXPECT_EQ(p1.value(6).mid(32, 13), "SP SEM CODIGO");
    EXPECT_EQ(p1.value(6).mid(67, 5), "00014");
    const QStringList p2 = print::textGrid(doc.pages[1], doc.settings);
    EXPECT_EQ(p2.value(4).trimmed(), "FILIAL: 01");
    EXPECT_EQ(p2.value(6).mid(8, 5), "SET02");
    EXPECT_EQ(p2.value(6).mid(16, 10), "  1.234,50");
    const QStringList p3 = print::textGrid(doc.pages[2], doc.settings);
    EXPECT_EQ(p3.value(4).trimmed(), "FILIAL: 02");
    // Index 6 holds 00011 and 00015 side by side, so 00016 falls to index 7.
    EXPECT_EQ(p3.value(7).left(5), "00016") << "the third route of the branch starts the next line";
}

// The screen as the user works it: the client button, the branch chosen, "Imprimir" through the
// set-up to the text output, the progress bar and Escape.
TEST_F(PorSetor, screenPrintsTheClientChosenThroughItsButtons)
{
    TForm_TabelaDeFreteQuib t(&f.broker(remote::identity::Comercial));
    // The form lives on the stack and Escape closes it at the end; with delete-on-close Qt would
    // try to free a stack object.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.consultaCliente = [](const QString &, const QString &, const QString &) { return kDemo; };
    t.show();
    std::optional<print::TextDocument> impresso;
    int setups = 0;
    // The counter makes the first set-up answer false, as a cancel, and the second answer true.
    // Both setters return the previous hook, kept here to be put back at the end.
    auto setup = print::setTextSetupHook([&](print::TextSettings &) { return ++setups > 1; });
    auto saida = print::setTextOutputHook([&](const print::TextDocument &d) {
        impresso = d;
        return true;
    });
    t.findChild<QPushButton *>("BitBtn_Cliente")->click();
    EXPECT_TRUE(t.findChild<QLabel *>("Label_Cliente")->text().contains("METALURGICA PAULISTA LTDA"));
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText("02", Qt::MatchStartsWith));
    t.findChild<QPushButton *>("ToolButton_Imprimir")->click();
    EXPECT_FALSE(impresso) << "cancelling the set-up prints nothing";
    t.findChild<QPushButton *>("ToolButton_Imprimir")->click();
    ASSERT_TRUE(impresso);
    ASSERT_EQ(impresso->pages.size(), 1);
    const QStringList p = print::textGrid(impresso->pages[0], impresso->settings);
    EXPECT_EQ(p.value(4).trimmed(), "FILIAL: 02");
    EXPECT_EQ(p.value(6).left(5), "00011");
    // The bar counts routes and not pages: branch "02" prints one page with three routes.
    EXPECT_EQ(t.ProgressBar->maximum(), 3);
    EXPECT_EQ(t.ProgressBar->value(), 3);
    // The hooks capture locals of this test by reference, so they must not stay installed after it
    // returns.
    print::setTextSetupHook(setup);
    print::setTextOutputHook(saida);
    QTest::keyClick(&t, Qt::Key_Escape);
    EXPECT_FALSE(t.isVisible()) << "Escape closes";
}

} // namespace
