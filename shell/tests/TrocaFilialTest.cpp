/*
 * Drives the branch-change dialog against a fixture database and a real MDI area. The fixture
 * loads a session at branch 01 into `c`; the dialog offers the other branches and, on accept,
 * rewrites that same `c` and reports through the message sink. The tests read the result from `c`,
 * the recorded texts and the windows left in the area.
 */
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/Mdi.h"
#include "shell/Config.h"
#include "shell/Sessao.h"
#include "shell/TrocaFilial.h"
#include "tests/support/ServerFixture.h"

#include <QMdiArea>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::shell;

namespace {

// Members are destroyed in reverse order, so `area` goes first and takes its dialogs with it while
// the broker, the config and the sink they work with still exist. Keep `area` last.
struct Troca : ::testing::Test {
    void SetUp() override
    {
        auto db = f.connection();
        // the pseudo-branch never shows
        db->exec(QStringLiteral("Insert into FILIAL (Filial, Empresa, Sigla) values ('FR', '01', 'FRANQ')"));
        // A fatal failure in SetUp keeps the test body from running, so no test starts with a
        // half-loaded session.
        ASSERT_TRUE(CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), f.broker(), c));
        area.resize(900, 700);
    }
    QStringList filiais(TForm_AlteraFilial &t)
    {
        QStringList r;
        data::ClientDataSet &ds = *t.ClientDataSet_Filial;
        for (int i = 0; i < ds.recordCount(); ++i)
            r << ds.valueAt(i, ds.fieldByName(QStringLiteral("Filial"))).toString().trimmed();
        return r;
    }
    test::ServerFixture f;
    TConfig c;
    ui::RecordingMessageSink sink;
    QMdiArea area;
};

} // namespace

TEST_F(Troca, reloadsTheSessionAtTheChosenBranch)
{
    // On the heap because the window closes and deletes itself after a successful accept.
    auto *t = new TForm_AlteraFilial(f.broker(remote::identity::Licenca), f.broker(), c);
    EXPECT_EQ(t->campo("Filial atual"), QStringLiteral("01 - SPO"));
    // Of 01, 02 and FR only 02 is left: the current branch is not offered, nor is the
    // pseudo-branch.
    EXPECT_EQ(filiais(*t), QStringList{QStringLiteral("02")});
    ui::openInMdi(&area, t);
    t->BitBtn_AceitarClick();
    EXPECT_EQ(c.Filial, QStringLiteral("02"));
    EXPECT_EQ(c.Sigla.trimmed(), QStringLiteral("CPS"));
    EXPECT_EQ(c.Cidade.trimmed(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(c.Login, QStringLiteral("MASTER"));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Ok, Sr(a) MASTER, Você esta Logado agora na Filial 02-CPS")});
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand before
    // the area is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.subWindowList().isEmpty());   // it closed itself
}

TEST_F(Troca, refusesWithOtherWindowsOpenOrNoOtherBranch)
{
    auto *t = new TForm_AlteraFilial(f.broker(remote::identity::Licenca), f.broker(), c);
    ui::openInMdi(&area, t);
    // Any second window is enough for the refusal; a plain QWidget will do.
    ui::openInMdi(&area, new QWidget);
    t->BitBtn_AceitarClick();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Você precisa fechar todas as Janelas para utilizar esta opção")});
    EXPECT_EQ(c.Filial, QStringLiteral("01"));

    // The sink accumulates, and the next check compares its whole list.
    sink.clear();
    auto db = f.connection();
    db->exec(QStringLiteral("Delete from FILIAL where Filial='02'"));
    // This dialog is never put in the area, so the two windows still open there do not cause the
    // refusal; the empty list does.
    TForm_AlteraFilial sozinha(f.broker(remote::identity::Licenca), f.broker(), c);
    EXPECT_TRUE(filiais(sozinha).isEmpty());
    sozinha.BitBtn_AceitarClick();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Não há nenhuma Filial selecionada!")});
    EXPECT_EQ(c.Filial, QStringLiteral("01"));
}

// The branch taken is the one the user moved to in the grid, by mouse or by keys, and the
// button is pressed as the user presses it.
TEST_F(Troca, theBranchChosenWithTheKeysIsTheOneTaken)
{
    // Inserted before the dialog is built, so that its list has two rows to move between.
    auto db = f.connection();
    db->exec(QStringLiteral("Insert into FILIAL (Filial, Empresa, Sigla) values ('03', '01', 'RIO')"));
    auto *t = new TForm_AlteraFilial(f.broker(remote::identity::Licenca), f.broker(), c);
    ui::openInMdi(&area, t);
    // A child widget counts as visible only when its ancestors are shown, which the isVisible
    // check below depends on.
    area.show();
    auto *grade = t->findChild<QTableView *>(QStringLiteral("DBGrid_Filial"));
    ASSERT_TRUE(grade);
    ASSERT_EQ(grade->model()->rowCount(), 2);
    grade->setFocus();
    // A table view takes mouse events on its viewport but keys on itself, hence the two different
    // targets.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(0, 0)).center());
    QTest::keyClick(grade, Qt::Key_Down);
    ASSERT_EQ(grade->currentIndex().row(), 1);
    // Read before accepting, while the dialog is sure to exist, and taken from the row rather than
    // written as a constant, so the test does not depend on the list's order.
    const QString escolhida = t->ClientDataSet_Filial->valueAt(1, t->ClientDataSet_Filial->fieldByName(QStringLiteral("Filial"))).toString().trimmed();
    // "Ajuda" is there and leaves the choice alone.
    auto *ajuda = t->findChild<QPushButton *>(QStringLiteral("dxBarButton_Ajuda"));
    ASSERT_TRUE(ajuda);
    EXPECT_EQ(ajuda->text(), QStringLiteral("Ajuda"));
    ajuda->click();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(grade->currentIndex().row(), 1);
    t->findChild<QPushButton *>(QStringLiteral("BitBtn_Aceitar"))->click();
    EXPECT_EQ(c.Filial, escolhida);
}
