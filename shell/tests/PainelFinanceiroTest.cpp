/*
 * These tests check the panels of payable and receivable instalments, from the query up to the
 * windows in the main menu. The first two call abrePainel() on a dataset, once with rows around a
 * fixed date and once with the tables dropped. The third goes through the menu's check boxes,
 * where the user's rights decide whether a panel opens and the choice is written back to the
 * user's row. The last needs no server and looks only at a click inside the windows. Messages are
 * read from a recording sink, which is created before the code that may report something.
 */
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Menu.h"
#include "shell/PainelFinanceiro.h"
#include "shell/Sessao.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::shell;

namespace {

// A fixed "today" is passed to the panels, so the results do not depend on the day the tests run.
const QDate kHoje(2026, 3, 10);

// Stores the same instalment once as a payable and once as a receivable, due dias days from kHoje.
// The branch goes only into the payable, as the receivable is always stored under company 01; that
// is why a row of branch 02 shows up among the receivables. The payable's header is not written
// here and must be inserted by the caller.
void parcela(db::Connection &c, const char *filial, int ordem, int dias, double saldo, const char *situacao = "ABERTA")
{
    using data::Param;
    c.exec(QStringLiteral("Insert into ContaPagarDuplicata (FilialLancamento, Controle, Ordem, Vencimento, Saldo, SituacaoDaDuplicata) "
                          "values (:F, '1', :O, :V, :S, :X)"),
           {Param{"F", QString::fromLatin1(filial)}, Param{"O", QString::number(ordem)},
            Param{"V", kHoje.addDays(dias), data::FieldType::Date}, Param{"S", saldo, data::FieldType::Float},
            Param{"X", QString::fromLatin1(situacao)}});
    c.exec(QStringLiteral("Insert into ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Saldo, "
                          "SituacaoDaDuplicata) values ('01', :O, 'U', :O, :V, :S, :X)"),
           {Param{"O", QString::number(ordem)}, Param{"V", kHoje.addDays(dias), data::FieldType::Date},
            Param{"S", saldo, data::FieldType::Float}, Param{"X", QString::fromLatin1(situacao)}});
    // The order number doubles as the invoice number, so each call needs a header of its own to go
    // with its receivable.
    c.exec(QStringLiteral("Insert into ContaReceber (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao) values "
                          "('01', :O, 'U', '11.222.333/0001-81', :V)"),
           {Param{"O", QString::number(ordem)}, Param{"V", kHoje, data::FieldType::Date}});
}

// Sorted so that the comparison tells which rows are on a page without depending on the order the
// query returns them in.
QList<int> ordens(data::ClientDataSet &ds)
{
    QList<int> r;
    for (int i = 0; i < ds.recordCount(); ++i)
        r << ds.valueAt(i, ds.fieldByName(QStringLiteral("Ordem"))).toInt();
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

TEST(PainelFinanceiro, pagesHoldWhatTheirCaptionsSay)
{
    test::ServerFixture f;
    {
        // The inner block gives the connection back before the panels start reading through the
        // broker.
        auto db = f.connection();
        // Both headers carry Controle '1', the value parcela() writes, and differ only by branch.
        db->exec(QStringLiteral("Insert into ContaPagar (FilialLancamento, Controle, DataDoCadastro, Diversos) values "
                                "('01', '1', '2026-01-01', 'FORNECEDOR A'), ('02', '1', '2026-01-01', 'FORNECEDOR B')"));
        parcela(*db, "01", 1, -40, 10.0);   // overdue by 40 days
        parcela(*db, "01", 2, -5, 20.0);    // overdue by exactly 5: not "more than 5"
        parcela(*db, "01", 3, -1, 30.0);
        parcela(*db, "01", 4, 0, 40.0);     // today
        parcela(*db, "01", 5, 3, 50.0);
        parcela(*db, "01", 6, 7, 60.0);     // last day of the window
        parcela(*db, "01", 7, 8, 70.0);
        parcela(*db, "01", 8, 0, 80.0, "PAGA");
        parcela(*db, "02", 9, 0, 90.0);     // another branch
    }
    TConfig c;
    c.Filial = QStringLiteral("01");
    // With 10 March as today, overdue means due before 5 March, and due soon runs from 10 to 17
    // March, both included.
    c.DiasVencidoCP = c.DiasVencidoCR = 5;
    c.DiasVencerCP = c.DiasVencerCR = 7;
    remote::ConnectionBroker &acesso = f.broker();
    ui::RecordingMessageSink sink;
    data::ClientDataSet ds;
    ds.setRemoteServer(&acesso);
    // Order 2 is due on 5 March and so is not yet overdue, order 6 on the 17th is the last one due
    // soon, and order 7 on the 18th is out. Orders 1 to 7 are open; order 8 is due today but paid,
    // so no page has it.
    const struct {
        Painel painel;
        Pagina pagina;
        QList<int> esperado;
        double total;
    } casos[] = {
        {Painel::Pagar, Pagina::Vencidas, {1}, 10.0},
        {Painel::Pagar, Pagina::Hoje, {4}, 40.0},
        {Painel::Pagar, Pagina::AVencer, {4, 5, 6}, 150.0},
        {Painel::Receber, Pagina::Vencidas, {1}, 10.0},
        {Painel::Receber, Pagina::Hoje, {4, 9}, 130.0},   // every branch
        {Painel::Receber, Pagina::AVencer, {4, 5, 6, 9}, 240.0},
    };
    for (const auto &k : casos) {
        ASSERT_TRUE(abrePainel(ds, k.painel, k.pagina, kHoje, c)) << sink.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ordens(ds), k.esperado) << int(k.painel) << "/" << int(k.pagina);
        // The total covers the whole page and is read from the current row: 40 + 50 + 60 = 150 for
        // the payables due soon, and 240 for the receivables, where the 90 of branch 02 is added.
        EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("Total"))->asFloat(), k.total) << int(k.painel) << "/" << int(k.pagina);
    }
    // zero days: due-soon holds today only, overdue everything before today
    c.DiasVencidoCP = c.DiasVencerCP = 0;
    ASSERT_TRUE(abrePainel(ds, Painel::Pagar, Pagina::AVencer, kHoje, c));
    EXPECT_EQ(ordens(ds), QList<int>{4});
    ASSERT_TRUE(abrePainel(ds, Painel::Pagar, Pagina::Vencidas, kHoje, c));
    EXPECT_EQ(ordens(ds), (QList<int>{1, 2, 3}));
    EXPECT_EQ(legendaVencidas(Painel::Pagar, c), QStringLiteral("Contas a Pagar Vencidas a mais de 0 dia(s)"));
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST(PainelFinanceiro, missingTablesGiveAMessageNotACrash)
{
    test::ServerFixture f;
    {
        auto db = f.connection();
        for (const char *t : {"ContaPagarDuplicataCC", "ContaPagarDuplicata", "ContaPagar"})
            db->execScript(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
    }
    TConfig c;
    ui::RecordingMessageSink sink;
    data::ClientDataSet ds;
    ds.setRemoteServer(&f.broker());
    // The failed read must not reach the caller as an exception: abrePainel() returns false,
    // leaves the dataset closed and reports a single message.
    EXPECT_FALSE(abrePainel(ds, Painel::Pagar, Pagina::Hoje, kHoje, c));
    EXPECT_FALSE(ds.active());
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith(QStringLiteral("Não foi possível ler as contas deste painel:")));
}

TEST(PainelFinanceiro, boxOpensThePanelOnlyForAllowedUsersAndStoresTheChoice)
{
    test::ServerFixture f(test::ServerFixtureOptions{false, false, true, appserver::UserIdentity{"JOAO", "1", "01"}});
    {
        auto db = f.connection();
        // The two sides are set up differently. For payables the user wants the panel but has not
        // been given the right; for receivables he has the right but has not asked for the panel
        // yet.
        db->exec(QStringLiteral("Update USUARIO set MostrarPagar='SIM', InfoFinanceiraCR='SIM' where Login='JOAO'"));
    }
    ui::RecordingMessageSink sink;
    TConfig c;
    // Comes after the update, so that the session is loaded with the rights just stored.
    ASSERT_TRUE(CarregaSessao(QStringLiteral("JOAO"), QStringLiteral("01"), f.broker(), c));
    c.Modulo = QStringLiteral("Operacional");
    TFORM_MENU menu;
    // The menu gets its brokers, configuration and date before FormShow(), which already tries to
    // open the panels the user has chosen.
    menu.usaConexoes(&f.broker(), &f.broker(remote::identity::Licenca), &c, kHoje);
    menu.FormShow();
    // MostrarPagar without InfoFinanceiraCP: refused at display, and not again next time
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Seu usuário não esta configurado para mostrar estes dados!")});
    EXPECT_FALSE(menu.RzCheckBox_CP->isChecked());
    // Reads the column from the database each time, so the checks show what was really stored and
    // not just the state of the check box.
    auto valor = [&f](const char *coluna) {
        auto db = f.connection();
        return db->scalar(QStringLiteral("Select %1 from USUARIO where Login='JOAO'").arg(QLatin1String(coluna))).toString();
    };
    EXPECT_EQ(valor("MostrarPagar"), QStringLiteral("NAO"));
    EXPECT_TRUE(menu.Image_Principal->subWindowList().isEmpty());

    sink.clear();
    menu.RzCheckBox_CR->setChecked(true);
    // In Qt, setChecked() does not emit clicked(), so the handler is called directly after the box
    // has changed.
    menu.RzCheckBox_CRClick();
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor("MostrarReceber"), QStringLiteral("SIM"));
    ASSERT_EQ(menu.Image_Principal->subWindowList().size(), 1);
    auto *painel = qobject_cast<PainelFinanceiro *>(menu.Image_Principal->subWindowList()[0]->widget());
    ASSERT_NE(painel, nullptr);
    // Page 1 is the one for today. Only its dataset is open at first; the overdue one waits until
    // its page is shown.
    EXPECT_EQ(painel->RzPageControl->currentIndex(), 1);
    EXPECT_TRUE(menu.ClientDataSet_HojeCR->active());
    EXPECT_EQ(painel->Panel_Vencidas->text(), QStringLiteral("Contas a Receber Vencidas a mais de 30 dia(s)"));
    EXPECT_FALSE(menu.ClientDataSet_VencidasCR->active());
    painel->RzPageControl->setCurrentIndex(0);   // read on first visit
    EXPECT_TRUE(menu.ClientDataSet_VencidasCR->active());

    menu.RzCheckBox_CR->setChecked(false);
    menu.RzCheckBox_CRClick();
    // A plain processEvents() does not carry out a deleteLater() issued outside an event loop, so
    // pending deletions are forced here before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu.Image_Principal->subWindowList().isEmpty());
    EXPECT_EQ(valor("MostrarReceber"), QStringLiteral("NAO"));
}

TEST(PainelFinanceiro, clickOnTodaysPayablesPanelTellsTheWindowsPosition)
{
    ui::RecordingMessageSink sink;
    TConfig c;
    // Three datasets for each window, none of them connected to a server; the position message
    // does not depend on any data.
    data::ClientDataSet ds[6];
    QMdiArea area;
    area.resize(900, 600);
    auto *cp = new TForm_Form_CP(&ds[0], &ds[1], &ds[2], kHoje, c);
    auto *cr = new TForm_Form_CR(&ds[3], &ds[4], &ds[5], kHoje, c);
    QMdiSubWindow *janelaCp = area.addSubWindow(cp);
    // The two windows stand in different places, so a message that took its position from the
    // wrong one would not read 30 and 45.
    area.addSubWindow(cr)->move(200, 250);
    janelaCp->move(30, 45);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // The label to be clicked lies on the page for today, so that page has to be in front in both
    // windows.
    cp->RzPageControl->setCurrentIndex(int(Pagina::Hoje));
    cr->RzPageControl->setCurrentIndex(int(Pagina::Hoje));

    QLabel *hojeCp = cp->findChild<QLabel *>(QStringLiteral("Panel_Hoje"));
    ASSERT_NE(hojeCp, nullptr);
    EXPECT_EQ(hojeCp->text(), QStringLiteral("Contas a Pagar com Vencimento Hoje"));
    QTest::mouseClick(hojeCp, Qt::LeftButton);
    // The numbers are the x and y given to move(), measured inside the MDI area and not on the
    // screen.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Esquerda 30 - Topo 45")});

    // The receivables window has no such message.
    sink.clear();
    QLabel *hojeCr = cr->findChild<QLabel *>(QStringLiteral("Panel_HojeCR"));
    ASSERT_NE(hojeCr, nullptr);
    QTest::mouseClick(hojeCr, Qt::LeftButton);
    EXPECT_TRUE(sink.messages.isEmpty());
}
