// The forwarding-carrier register against the in-process server: the two searches with their
// literal text, server codes for carriers created in the same second, Enter in the list, the keys.
#include "invoices/Redespacho.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::invoices;
using data::ClientDataSet;

namespace {

// Every test works on a shown screen over four carriers, two of branch 01 and two of branch 02.
// Keys and searches go through the screen, and results are read from its dataset or, for what was
// really stored, from the server's connection.
class Redespacho : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session's branch is shared configuration and is set before the screen exists; new
        // carriers are expected to carry it.
        shell::Config().Filial = QStringLiteral("01");
        // Branch 01 holds only high codes, leaving 000001 free for its counter, while branch 02
        // already uses 000001 and 000002. The name "T%CARGAS" is there for the search with a
        // literal percent sign.
        f.connection()->exec(QStringLiteral(
            "INSERT INTO REDESPACHO (FilialLancamento, Codigo, Fantasia, Empresa, Cidade, Ativo) VALUES "
            "('01', '900001', 'TRANSLOG', 'TRANSLOG TRANSPORTES LTDA', 'CAMPINAS', 'SIM'), "
            "('01', '900002', 'TRANSNORTE', 'NORTE CARGAS S/A', 'MANAUS', 'SIM'), "
            "('02', '000001', 'RAPIDO SUL', 'RAPIDO SUL TRANSPORTES LTDA', 'CURITIBA', 'SIM'), "
            "('02', '000002', 'T%CARGAS', 'T POR CENTO CARGAS LTDA', 'SANTOS', 'NAO')"));
        tela = std::make_unique<TForm_Redespacho>(&f.broker(remote::identity::Operacional));
        // The unique_ptr owns the form. If closing deleted it, the Escape test would read a dead
        // object and the fixture would delete it twice.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->resize(1000, 700);
        tela->show();
        // The tests expect the list to be filled when SetUp ends, so queued events are handled
        // here; the second pass takes up work that the first leaves queued.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Walks the whole dataset and leaves it past the last row, so a caller that needs a certain
    // record has to move there itself. The names are trimmed and sorted, which makes the
    // comparison independent of the screen's order.
    QStringList fantasias()
    {
        QStringList r;
        ClientDataSet *ds = tela->dataSet();
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->fieldByName(QStringLiteral("Fantasia"))->asString().trimmed();
        r.sort();
        return r;
    }
    // Calls Pesquisar directly, so an empty text searches here too, unlike leaving the empty
    // search box.
    QStringList pesquisa(const char *por, const char *texto)
    {
        tela->ComboBox_Pesquisa->setCurrentText(QString::fromUtf8(por));
        tela->Edit_Pesquisa->setText(QString::fromUtf8(texto));
        tela->Pesquisar();
        return fantasias();
    }

    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    // Declared last and therefore destroyed first, while the server and broker the form was given
    // still exist.
    std::unique_ptr<TForm_Redespacho> tela;
};

} // namespace

TEST_F(Redespacho, searchesByTradeOrCompanyNameMatchTheTypedTextLiterally)
{
    EXPECT_EQ(fantasias().size(), 4);   // every carrier once the screen shows
    struct Caso {
        const char *por, *texto;
        QStringList esperadas;
    };
    // The company-name search for "TRANS" shows that the match is at the start: "RAPIDO SUL
    // TRANSPORTES LTDA" contains the text but is not found. As wildcards, "T%" would also bring
    // TRANSLOG and TRANSNORTE, and "T_ANS" would bring those two instead of nothing.
    const Caso casos[] = {
        {"Fantasia", "TRANS", {"TRANSLOG", "TRANSNORTE"}},
        {"Fantasia", "  trans  ", {"TRANSLOG", "TRANSNORTE"}},  // trimmed, any case
        {"Fantasia", "", {"RAPIDO SUL", "T%CARGAS", "TRANSLOG", "TRANSNORTE"}},
        {"Razão Social", "RAPIDO", {"RAPIDO SUL"}},
        {"Razão Social", "TRANS", {"TRANSLOG"}},
        {"Fantasia", "T%", {"T%CARGAS"}},                     // "%" typed is a character, not a wildcard
        {"Fantasia", "T_ANS", {}},
    };
    for (const Caso &c : casos) {
        // Cleared for each case because the whole list of messages is compared: one message when
        // nothing is found, none otherwise.
        sink.clear();
        EXPECT_EQ(pesquisa(c.por, c.texto), c.esperadas) << c.por << " " << c.texto;
        EXPECT_EQ(sink.texts(), c.esperadas.isEmpty() ? QStringList{QString::fromUtf8("Empresa não encotrada")} : QStringList{})
            << c.texto;
    }
    // leaving the search box with text searches; leaving it empty does not
    tela->ComboBox_Pesquisa->setCurrentText(QStringLiteral("Fantasia"));
    tela->Edit_Pesquisa->setText(QStringLiteral("RAP"));
    emit tela->Edit_Pesquisa->editingFinished();
    EXPECT_EQ(fantasias(), QStringList{"RAPIDO SUL"});
    // The list still holds RAPIDO SUL from the search before. Had the empty text searched, all
    // four carriers would be back.
    tela->Edit_Pesquisa->clear();
    emit tela->Edit_Pesquisa->editingFinished();
    EXPECT_EQ(fantasias(), QStringList{"RAPIDO SUL"});
}

// Both carriers are entered without a pause, so a code taken from the clock's seconds could
// repeat; the codes have to come from the server's counter.
TEST_F(Redespacho, newCarriersGetTheServersCodeOfTheSessionBranchEvenInOneSecond)
{
    ClientDataSet *ds = tela->dataSet();
    for (const char *nome : {"EXPRESSO A", "EXPRESSO B"}) {
        // F5 starts a new carrier and turns to the second page; F6 at the end of the loop stores
        // it. The code is never filled in here.
        QTest::keyClick(tela->grid(), Qt::Key_F5);
        EXPECT_EQ(tela->pageControl()->currentIndex(), 1);
        EXPECT_EQ(ds->fieldByName(QStringLiteral("Ativo"))->asString(), QStringLiteral("SIM"));
        ds->fieldByName(QStringLiteral("Fantasia"))->setValue(QString::fromLatin1(nome));
        ds->fieldByName(QStringLiteral("Empresa"))->setValue(QString::fromLatin1(nome) + QStringLiteral(" LTDA"));
        QTest::keyClick(tela->grid(), Qt::Key_F6);
    }
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'\n').toStdString();
    // Read from the server's table and not from the screen, so the check covers what was stored.
    // The order by name puts EXPRESSO A in row 0.
    const data::DataPacket novos = f.connection()->query(
        QStringLiteral("SELECT FilialLancamento, Codigo, Ativo FROM REDESPACHO WHERE Fantasia LIKE 'EXPRESSO%' ORDER BY Fantasia"));
    // An ASSERT, because the rows are indexed below.
    ASSERT_EQ(novos.rows.size(), 2);
    // the branch's own counter, whatever the workstation's clock
    EXPECT_EQ(novos.rows[0].value(0).toString(), QStringLiteral("01"));
    // The counter starts at 000001 for branch 01 although branch 02 has that code and branch 01
    // already has 900001 and 900002, so it follows neither the other branch nor the highest stored
    // code.
    EXPECT_EQ(novos.rows[0].value(1).toString(), QStringLiteral("000001"));
    EXPECT_EQ(novos.rows[1].value(1).toString(), QStringLiteral("000002"));
    EXPECT_EQ(novos.rows[1].value(2).toString(), QStringLiteral("SIM"));
    // the applied row shows its code
    EXPECT_EQ(ds->fieldByName(QStringLiteral("Codigo"))->asString(), QStringLiteral("000002"));
}

// Runs as one continuous session in which each step starts from where the last one left the
// screen, so the order of the steps matters.
TEST_F(Redespacho, enterInTheListOpensTheCarrierAndTheKeysMoveAndClose)
{
    // Leaves two carriers in the list, the least that lets a step forward and a step back be seen.
    pesquisa("Fantasia", "TRANS");
    ClientDataSet *ds = tela->dataSet();
    tela->pageControl()->setCurrentIndex(0);
    tela->grid()->setFocus();
    QTest::keyClick(tela->grid(), Qt::Key_Return);
    EXPECT_EQ(tela->pageControl()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), tela->control(QStringLiteral("Fantasia")));
    QDir().mkpath(test::binDir() + "/shots");
    tela->grab().save(test::binDir() + "/shots/RedespachoCadastro.png");
    // The search helper left the dataset at its end and Enter may have opened any row, so the
    // moves start from a known one.
    ds->first();
    const QString primeiro = ds->fieldByName(QStringLiteral("Fantasia"))->asString();
    // Here F11 goes forward and F10 back, unlike the CFOP look-up, where F10 goes forward.
    QTest::keyClick(tela->grid(), Qt::Key_F11);
    EXPECT_NE(ds->fieldByName(QStringLiteral("Fantasia"))->asString(), primeiro);
    QTest::keyClick(tela->grid(), Qt::Key_F10);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("Fantasia"))->asString(), primeiro);
    // a change cancelled with F7 leaves the stored carrier as it was
    ds->edit();
    ds->fieldByName(QStringLiteral("Fone"))->setValue(QStringLiteral("1234"));
    QTest::keyClick(tela->grid(), Qt::Key_F7);
    // The seed names no Fone, so the column is NULL until something stores it; a NULL here means
    // the cancelled "1234" never reached the server.
    EXPECT_TRUE(f.connection()->scalar(QStringLiteral("SELECT Fone FROM REDESPACHO WHERE Fantasia='TRANSLOG'")).isNull());
    ASSERT_NE(tela->button(QStringLiteral("ToolButton_Ajuda")), nullptr);
    tela->grab().save(test::binDir() + "/shots/Redespacho.png");
    QTest::keyClick(tela->grid(), Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
}
