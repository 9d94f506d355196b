// The position register on the demo, on each engine: a street generated from the grid, picking
// found by the filters, a position marked as picking, duplicates removed with their items.
#include "warehouse/products/Localizacao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Runs the position form through one long scenario and checks each step mostly by counting rows in
// the tables. The steps depend on one another: the street generated from the grid supplies
// position 020202, which is then marked as picking, duplicated by hand and finally cleared of its
// duplicate. Reordering or removing a step therefore changes the counts expected further down. The
// form is deleted in the destructor body, before the server fixture whose broker it uses.
struct TelaDePosicoes : ::testing::Test {
    TelaDePosicoes() : banco("cvloc_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        shell::Config().Filial = QStringLiteral("01");
        t = new warehouse::TForm_Localizacao(&f->broker(remote::identity::Logistica));
        t->show();
        QApplication::processEvents();
    }
    ~TelaDePosicoes() override { delete t; }
    // Counts through the fixture's own connection rather than the form's datasets, so it sees what
    // was stored and not what is merely on screen.
    int conta(const QString &sql) { return f->connection()->scalar(sql).toInt(); }
    // Fills one grid row's range: column 2 holds the start and column 3 the end, both inclusive,
    // so 01 to 03 stands for three values.
    void nivel(int linha, const char *inicio, const char *fim)
    {
        t->Grid_Geracao->item(linha, 2)->setText(QLatin1String(inicio));
        t->Grid_Geracao->item(linha, 3)->setText(QLatin1String(fim));
    }
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    warehouse::TForm_Localizacao *t = nullptr;
    ui::RecordingMessageSink sink;
};

TEST_F(TelaDePosicoes, geraRuaMarcaPickingEExcluiDuplicidade)
{
    CV_REQUIRE_ENGINE();
    // the demo's street 01: 6 positions, the two of level 01 picking
    EXPECT_EQ(t->ClientDataSet_Localizacao->recordCount(), 2);
    ASSERT_EQ(t->Grid_Geracao->rowCount(), 3);
    const int antes = conta(QStringLiteral("Select Count(*) From LOCALIZACAO where Filial = '01'"));
    nivel(0, "02", "02");
    nivel(1, "01", "03");
    // The start 1A is not a number, so gerar must create nothing at all, not even the part of the
    // street the other two ranges would allow.
    nivel(2, "1A", "02");
    t->gerar();
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAO where Filial = '01'")), antes);
    nivel(2, "01", "02");
    t->gerar();
    // Only the last text is compared, so anything said by the rejected run above does not matter.
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Concluído!"));
    // The ranges multiply: one street x three values x two levels = 6 new positions, 020101 to
    // 020302.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAO where Filial = '01'")), antes + 6);

    // the street's picking positions by "Inicia"
    t->ComboBox_Pesquisa->setCurrentIndex(0);
    t->ComboBox_Filtro->setCurrentText(QStringLiteral("Inicia"));
    t->Edit_Pesquisa->setText(QStringLiteral("02"));
    t->pesquisar();
    // Three of the six new positions match, one for each middle value from 01 to 03.
    EXPECT_EQ(t->ClientDataSet_Localizacao->recordCount(), 3);

    // a stock position made picking by hand
    t->ComboBox_Pesquisa->setCurrentIndex(1);
    t->ComboBox_Filtro->setCurrentText(QStringLiteral("Termina"));
    // Five digits are enough to single out 020202: no other generated position ends in 20202, and
    // 010202 of the demo's street ends in 10202.
    t->Edit_Pesquisa->setText(QStringLiteral("20202"));
    t->pesquisar();
    ASSERT_EQ(t->ClientDataSet_Localizacao->recordCount(), 1);
    t->ClientDataSet_Localizacao->edit();
    t->ClientDataSet_Localizacao->fieldByName(QStringLiteral("AreaDeColeta"))->setValue(QStringLiteral("SIM"));
    t->confirmar();
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAO where Descricao = '020202' and AreaDeColeta = 'SIM'")), 1);

    // a duplicate: a second 020202 typed by hand, removed with its items
    t->novo();
    t->ClientDataSet_Localizacao->fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("020202"));
    t->Edit_ConteudoItem->setText(QStringLiteral("02"));
    t->incluiItem();
    t->confirmar();
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAO where Descricao = '020202'")), 2);
    t->pesquisar();
    // The sink has been given no answer to the confirmation, and that must count as a refusal.
    t->deletar();   // no answer: nothing goes
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAO where Descricao = '020202'")), 2);
    // The dataset is closed and opened again so that its query runs with the branch parameter and
    // sees the copy just stored. Both copies are listed, not only the surplus one.
    t->ClientDataSet_Duplicidade->close();
    t->ClientDataSet_Duplicidade->setParam(QStringLiteral("Filial"), QStringLiteral("01"));
    t->ClientDataSet_Duplicidade->open();
    ASSERT_EQ(t->ClientDataSet_Duplicidade->recordCount(), 2);
    // Any selection the view already has is dropped first, because excluiSelecionados works on the
    // selected rows and exactly one copy must go.
    t->DBGrid_Duplicidade->selectionModel()->clearSelection();
    t->DBGrid_Duplicidade->selectionModel()->select(t->DBGrid_Duplicidade->model()->index(1, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The code is read before the deletion, while the row still exists; row 1 here is the same
    // zero-based row selected in the grid.
    const QString codigo = t->ClientDataSet_Duplicidade->valueAt(1, t->ClientDataSet_Duplicidade->fieldByName(QStringLiteral("CodigoDeLocalizacao")))
                               .toString()
                               .trimmed();
    t->excluiSelecionados();
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAO where Descricao = '020202'")), 1);
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) From LOCALIZACAOITEM where CodigoDeLocalizacao = '%1'").arg(codigo)), 0);
    // With one copy left, 020202 is no longer a duplicate, so the survivor disappears from this
    // list as well.
    EXPECT_EQ(t->ClientDataSet_Duplicidade->recordCount(), 0);
}

} // namespace
