/*
 * Works the check-list and stock screens against a test server and compares messages, dataset
 * contents and stored rows. The fixture connects the module, sets login MASTER and branch 01, and
 * fixes the server clock; a test then writes extra rows through db, opens a screen with mostra and
 * presses its controls. What the screen says collects in sink until it is cleared, while scalar
 * reads the database, so an assertion can tell what is shown from what was saved. Rows written
 * through db go past the screens, so a dataset that is already open shows them after its next
 * read.
 */
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/CatalogoCheckList.h"
#include "registers/CheckList.h"
#include "registers/ChkListVeiculo.h"
#include "registers/MovimentacaoProduto.h"
#include "registers/SaldosEmEstoque.h"
#include "registers/tests/TelasComServidor.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::registers;
using data::ClientDataSet;

namespace {

// Adds the session to what the base fixture supplies; f, db and sink are inherited. gtest builds a
// new fixture for each test, so rows that one test inserts or deletes do not reach the next.
class FrotaCheckList : public teste::TelasComServidor {
protected:
    FrotaCheckList() : TelasComServidor({900, 640}) {}
    void SetUp() override
    {
        conectaModulo();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        // The tests below expect this day in a new inspection and as 15/06/2026 in a message.
        // Without a fixed clock their results would depend on the day they are run.
        f.setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
    }
};

} // namespace

// Tries the refusals first and the permitted delete after them. The order of the statements
// matters: condition 3 is used in both branches, and the message names branch 02 only once branch
// 01's row is gone.
TEST_F(FrotaCheckList, catalogueRowsInUseCannotBeDeleted)
{
    // The ten-digit code is there for its length: it makes the text that goes into the refusal
    // longer than the 20 characters allowed.
    db->exec(QStringLiteral("Insert into CheckList (Filial, Codigo, Descricao) values ('02', 1734567890, 'OUTRA')"));
    db->exec(QStringLiteral("Insert into CheckListItemCondicao (Filial, Codigo, Condicao, Descricao, Reprova) values ('02', 1734567890, 3, 'X', 'NAO')"));
    db->exec(QStringLiteral("Insert into CheckListKitProduto (Filial, Codigo, CodigoDoProduto) values ('01', 1, '000002')"));
    auto *c = mostra(new TForm_CadastroCondicao);
    ClientDataSet *ds = c->dataSet();
    // condition 1 is used by branch 01's check list 1, condition 3 first by that one too
    const struct { int condicao; const char *recusa; } casos[] = {
        {1, "Não é possível excluir esta condição. Ela está sendo\rutilizada pelo CheckList 1, da filial 01."},
        {3, "Não é possível excluir esta condição. Ela está sendo\rutilizada pelo CheckList 1, da filial 01."},
    };
    for (const auto &k : casos) {
        sink.clear();
        ASSERT_TRUE(ds->locate(QStringLiteral("Condicao"), k.condicao));
        // No answer is prepared for a question here. Comparing with a list of exactly one text
        // also proves that the refusal comes instead of the confirmation, not after it.
        c->deletar();
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(k.recusa)});
    }
    // only another branch's check list with a long code: the placeholder is cut to 20 characters
    db->exec(QStringLiteral("Delete from CheckListItemCondicao where Filial='01' and Condicao=3"));
    sink.clear();
    ASSERT_TRUE(ds->locate(QStringLiteral("Condicao"), 3));
    c->deletar();
    // The inserted text would be "1734567890, da filial 02", 24 characters. Its first 20 are
    // "1734567890, da filia", and the message's own full stop follows. The earlier "1, da filial
    // 01" has 15 and fits whole.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Não é possível excluir esta condição. Ela está sendo\rutilizada pelo CheckList 1734567890, da filia.")});

    // a condition nobody uses goes after the question; a new one gets the next server number
    c->novo();
    set(ds, "Descricao", "RETROVISORES");
    c->confirmar();
    // Conditions 1 to 3 exist already, so the next number is 4. It is read from the database
    // because the server gives it out during confirmar().
    EXPECT_EQ(scalar("Select Condicao from CheckListCondicao where Descricao='RETROVISORES'").toInt(), 4);
    sink.clear();
    ASSERT_TRUE(ds->locate(QStringLiteral("Descricao"), QStringLiteral("RETROVISORES")));
    // The answer has to be set before deletar(), which puts its question and goes on with the
    // reply within the same call.
    sink.answerYes();
    c->deletar();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Deseja deletar essa condição?")});
    // A null value means that the select found no row, so the record is gone from the database and
    // not just from the grid.
    EXPECT_TRUE(scalar("Select Condicao from CheckListCondicao where Descricao='RETROVISORES'").isNull());

    auto *p = mostra(new TForm_CadastroProduto);
    sink.clear();
    ASSERT_TRUE(p->dataSet()->locate(QStringLiteral("CodigoDoProduto"), QStringLiteral("000002")));
    p->deletar();
    // The kit row inserted at the start for product 000002 blocks this delete, in the same way as
    // the check lists block the conditions.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Não é possível excluir este produto. Ele está sendo\rutilizado pelo Kit 1, da filial 01.")});
    p->novo();
    set(p->dataSet(), "Descricao", "COLETE REFLETIVO");
    p->confirmar();
    // Product codes are text with leading zeros, so the next one after 000002 is compared as a
    // string; as a number it would lose its width.
    EXPECT_EQ(scalar("Select CodigoDoProduto from CheckListProduto where Descricao='COLETE REFLETIVO'").toString(), "000003");
    foto(p, "CadastroProduto");
}

// The conditions are split between two datasets: what leaves Selecionados() turns up in
// ClientDataSet_Disponiveis and the other way round. The counts therefore add up to the number of
// conditions, 3 at first and 4 once ESTEPE exists.
TEST_F(FrotaCheckList, checkListConditionsMoveBetweenTheGridsAndSaveTogether)
{
    auto *t = mostra(new TForm_CheckList);
    // The name must be the objectName of a button in the screen, since the result of the lookup is
    // clicked directly.
    const auto aperta = [t](const char *nome) { t->findChild<QAbstractButton *>(QString::fromLatin1(nome))->click(); };
    ClientDataSet *ds = t->dataSet();
    ASSERT_TRUE(ds->locate(QStringLiteral("Codigo"), 1));
    EXPECT_EQ(t->Selecionados()->recordCount(), 3);
    EXPECT_EQ(t->ClientDataSet_Disponiveis->recordCount(), 0);
    // Written while the screen is already open. That the new record below offers 4 conditions
    // shows that "Novo" reads the list of conditions again.
    db->exec(QStringLiteral("Insert into CheckListCondicao (Condicao, Descricao) values (9, 'ESTEPE')"));

    // a new check list of the session's branch, with every condition
    aperta("ToolButton_Novo");
    EXPECT_EQ(ds->fieldByName("Filial")->asString(), "01");
    set(ds, "Descricao", "VIAGEM LONGA");
    EXPECT_EQ(t->ClientDataSet_Disponiveis->recordCount(), 4);
    aperta("SpeedButton_AdicionaTodos");
    EXPECT_EQ(t->Selecionados()->recordCount(), 4);
    EXPECT_EQ(t->ClientDataSet_Disponiveis->recordCount(), 0);
    aperta("SpeedButton_Remove");
    EXPECT_EQ(t->Selecionados()->recordCount(), 3);
    EXPECT_EQ(t->ClientDataSet_Disponiveis->recordCount(), 1);
    aperta("ToolButton_Salvar");
    const int codigo = scalar("Select Codigo from CheckList where Descricao='VIAGEM LONGA'").toInt();
    // Branch 01 had check list 1, so this one gets 2. The code is then used to count the item
    // rows, which shows that they were stored under the number the server gave.
    EXPECT_EQ(codigo, 2);
    EXPECT_EQ(scalar(QStringLiteral("Select COUNT(*) from CheckListItemCondicao where Filial='01' and Codigo=%1").arg(codigo)).toInt(), 3);

    // "Cancelar" drops the moves made since the last save
    aperta("SpeedButton_RemoveTodos");
    EXPECT_EQ(t->Selecionados()->recordCount(), 0);
    aperta("ToolButton_Cancelar");
    // Selecionados() follows the current check list, so the record is located again before its
    // items are counted. The count in the database was 3 all along, as "RemoveTodos" changes the
    // screen alone until a save.
    ASSERT_TRUE(ds->locate(QStringLiteral("Codigo"), codigo));
    EXPECT_EQ(t->Selecionados()->recordCount(), 3);
    EXPECT_EQ(scalar(QStringLiteral("Select COUNT(*) from CheckListItemCondicao where Codigo=%1").arg(codigo)).toInt(), 3);
    t->pageControl()->setCurrentIndex(1);
    foto(t, "CheckList");

    // an item's "Reprova" changed on a stored check list goes with "Salvar F6"
    ASSERT_TRUE(ds->locate(QStringLiteral("Codigo"), 1));
    ClientDataSet *itens = t->Selecionados();
    ASSERT_TRUE(itens->locate(QStringLiteral("Condicao"), 1));
    auto *reprova = t->findChild<QComboBox *>(QStringLiteral("DBComboBox_Reprova"));
    reprova->setCurrentText(QStringLiteral("NAO"));
    // Qt sends activated() for a choice made by the user and not for setCurrentText(), so it has
    // to be emitted by hand for the screen to take the new value.
    emit reprova->activated(reprova->currentIndex());   // the user's choice in the list
    // The change was made in an item, yet it is the check list itself that goes into Edit. Without
    // that state "Salvar" would have nothing to send for it.
    EXPECT_EQ(ds->state(), data::DataSetState::Edit);
    t->button(QStringLiteral("ToolButton_Salvar"))->click();
    EXPECT_EQ(scalar("Select Reprova from CheckListItemCondicao where Filial='01' and Codigo=1 and Condicao=1").toString().trimmed(), "NAO");

    // "Procurar" lays the typed number in eight digits and searches nothing
    t->pageControl()->setCurrentIndex(0);
    const int linhas = ds->recordCount();
    // A number is padded with zeros on the left, so "42" becomes "00000042". "X1" is not a number
    // and stays as typed.
    for (const auto &[digitado, mostrado] : {std::pair{"42", "00000042"}, std::pair{"X1", "X1"}}) {
        t->Edit_CheckListNumero->setText(QString::fromLatin1(digitado));
        t->findChild<QPushButton *>(QStringLiteral("BitBtn_Procurar"))->click();
        EXPECT_EQ(t->Edit_CheckListNumero->text(), QString::fromLatin1(mostrado));
    }
    EXPECT_EQ(ds->recordCount(), linhas);
    foto(t, "CheckListConsulta");

    // "Help", before "Fechar", is pressed by F1 too and has no work of its own
    QApplication::setActiveWindow(t);
    // Lets the activation take effect before a key is pressed, because Qt matches the shortcuts of
    // a window only while that window is active.
    QApplication::processEvents();
    QStringList ordem;
    for (QAction *a : t->toolBar()->actions())
        if (QWidget *w = t->toolBar()->widgetForAction(a))
            ordem << w->objectName();
    // With "Ajuda" at position n, "Sair" must be at n + 1. indexOf() gives -1 for a missing name,
    // which would make the left side 0, so the button itself is asserted separately below.
    EXPECT_EQ(ordem.indexOf(QStringLiteral("ToolButton_Ajuda")) + 1, ordem.indexOf(QStringLiteral("ToolButton_Sair"))) << ordem.join(u',').toStdString();
    QToolButton *help = t->button(QStringLiteral("ToolButton_Ajuda"));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->text(), "Help");
    QSignalSpy pedidos(help, &QToolButton::clicked);
    // The key goes to the grid and not to the button, so the one click counted by the spy comes
    // from the screen's own handling of F1.
    QTest::keyClick(t->grid(), Qt::Key_F1);
    EXPECT_EQ(pedidos.count(), 1);
    EXPECT_EQ(ds->recordCount(), linhas);
    // sink has not been cleared in this test, so this covers the whole run: neither the saves, nor
    // "Cancelar", nor "Help" put up a message.
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

// Follows one inspection from insert to refusal of its delete. The vehicle is "REPROVADO" while a
// condition marked as failing it is not "ADEQUADO"; the other conditions are stored but do not
// count.
TEST_F(FrotaCheckList, inspectionStartsFailedAndPassesWhenEveryFailingConditionIsAdequate)
{
    // Links check list 1 to this plate alone. BRA2E19 is left without one on purpose, to get the
    // second message below.
    db->exec(QStringLiteral("Insert into VeiculoCheckList (Placa, Filial, Codigo) values ('ABC-1234', '01', 1)"));
    auto *t = mostra(new TForm_ChkListVeiculo);
    ClientDataSet *ds = t->dataSet();
    QWidget *placa = t->control(QStringLiteral("Placa"));
    ASSERT_TRUE(placa);
    EXPECT_FALSE(t->BitBtn_PesquisaPlaca->isEnabled());   // only while inserting
    t->button(QStringLiteral("ToolButton_Novo"))->click();
    EXPECT_TRUE(t->BitBtn_PesquisaPlaca->isEnabled());
    EXPECT_EQ(ds->fieldByName("Situacao")->asString().trimmed(), "REPROVADO");
    EXPECT_EQ(ds->fieldByName("Data")->asDateTime().date(), QDate(2026, 6, 15));

    // unknown plate, plate without check list
    set(ds, "Placa", "XYZ-0000");
    // The plate is checked when its control is left, not when the field is set, so each new plate
    // is followed by sai().
    teste::sai(placa);
    set(ds, "Placa", "BRA2E19");
    teste::sai(placa);
    // Both messages are compared at once and in order: XYZ-0000 is no vehicle at all, BRA2E19 is
    // one that lacks a check list.
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Veículo não Cadastrado"), QStringLiteral("Não há Check-List cadastrado para esse veículo.")}));

    set(ds, "Placa", "ABC-1234");
    teste::sai(placa);
    ClientDataSet *c = t->Condicoes();
    ASSERT_EQ(c->recordCount(), 3);
    EXPECT_EQ(ds->fieldByName("Situacao")->asString().trimmed(), "REPROVADO");
    // "PNEUS" and "FREIOS" fail the vehicle, "LIMPEZA DA CABINE" does not
    auto *avaliacao = t->findChild<QComboBox *>(QStringLiteral("DBComboBox_Avaliacao"));
    // c is captured by reference, so when it is pointed at a newly fetched dataset further down,
    // the lambda works on that one. It returns nothing because ASSERT_TRUE needs a void function;
    // a failed lookup leaves the lambda, not the test.
    const auto escolhe = [&](const char *condicao, const char *valor) {
        ASSERT_TRUE(c->locate(QStringLiteral("Condicao"), QString::fromLatin1(condicao)));
        avaliacao->setCurrentText(QString::fromLatin1(valor));
        emit avaliacao->activated(avaliacao->currentIndex());   // the user's choice in the list
    };
    for (const char *condicao : {"PNEUS", "FREIOS"})
        escolhe(condicao, "ADEQUADO");
    // Two evaluations are enough, since the third condition does not fail the vehicle. It is still
    // "INADEQUADO", and the count of 1 below finds it stored that way.
    EXPECT_EQ(ds->fieldByName("Situacao")->asString().trimmed(), "APROVADO");
    t->button(QStringLiteral("ToolButton_Salvar"))->click();
    EXPECT_EQ(scalar("Select Situacao from VeiculoAvaliacao where Placa='ABC-1234'").toString().trimmed(), "APROVADO");
    EXPECT_EQ(scalar("Select COUNT(*) from VeiculoAvaliacaoCondicao where Placa='ABC-1234' and Avaliacao='INADEQUADO' and Reprova='NAO'").toInt(), 1);
    t->pageControl()->setCurrentIndex(1);
    foto(t, "ChkListVeiculo");

    // evaluating a stored inspection again: F7 drops it, F6 sends it
    const auto tecla = [t](int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(t->grid(), &e);
    };
    c = t->Condicoes();
    escolhe("FREIOS", "INADEQUADO");
    EXPECT_EQ(ds->state(), data::DataSetState::Edit);
    EXPECT_EQ(ds->fieldByName("Situacao")->asString().trimmed(), "REPROVADO");
    tecla(Qt::Key_F7);
    EXPECT_EQ(scalar("Select Situacao from VeiculoAvaliacao where Placa='ABC-1234'").toString().trimmed(), "APROVADO");
    t->pageControl()->setCurrentIndex(1);
    // The conditions are fetched again after the cancel, because the comparison must be made on
    // what the screen holds now and not on the rows that were edited.
    c = t->Condicoes();
    ASSERT_TRUE(c->locate(QStringLiteral("Condicao"), QStringLiteral("FREIOS")));
    EXPECT_EQ(get(c, "Avaliacao"), "ADEQUADO");
    escolhe("FREIOS", "INADEQUADO");
    tecla(Qt::Key_F6);
    // The same choice as before F7, this time sent with F6: the inspection and its condition row
    // are both updated in the database.
    EXPECT_EQ(scalar("Select Situacao from VeiculoAvaliacao where Placa='ABC-1234'").toString().trimmed(), "REPROVADO");
    EXPECT_EQ(scalar("Select Avaliacao from VeiculoAvaliacaoCondicao where Placa='ABC-1234' and Condicao='FREIOS'").toString().trimmed(), "INADEQUADO");

    // a second inspection of the plate on the same server date is refused and dropped
    sink.clear();
    t->button(QStringLiteral("ToolButton_Novo"))->click();
    set(ds, "Placa", "ABC-1234");
    teste::sai(placa);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Já foi feita a avaliação desse veículo nessa data (15/06/2026)")});
    // Browse means that the insert was given up together with the message, and the count below
    // shows that the stored inspection is still the only one.
    EXPECT_EQ(ds->state(), data::DataSetState::Browse);
    EXPECT_EQ(scalar("Select COUNT(*) from VeiculoAvaliacao").toInt(), 1);

    // an inspection a trip used stays
    db->exec(QStringLiteral("Update VeiculoAvaliacao set NumeroDaViagem='00000042'"));
    t->ComboBox_Listar->setCurrentIndex(2);
    // An empty list would give deletar() no record to refuse, so the row is checked before the
    // call.
    ASSERT_EQ(ds->recordCount(), 1);
    sink.clear();
    t->deletar();
    // One text and no question: the link to the trip is looked at before the user is asked to
    // confirm.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Esse registro está vinculado à viagem 00000042. Ele não pode ser excluído.")});
}

// Building the condition rows evaluates nothing: a check list none of whose conditions fails the
// vehicle keeps "REPROVADO" until the user sets an evaluation.
TEST_F(FrotaCheckList, situationWaitsForTheFirstEvaluation)
{
    db->exec(QStringLiteral("Insert into VeiculoCheckList (Placa, Filial, Codigo) values ('ABC-1234', '01', 1)"));
    // Takes the failing mark from the three conditions, so whatever evaluation is given, none of
    // them can hold the vehicle back.
    db->exec(QStringLiteral("Update CheckListItemCondicao set Reprova='NAO' where Filial='01' and Codigo=1"));
    auto *t = mostra(new TForm_ChkListVeiculo);
    ClientDataSet *ds = t->dataSet();
    t->button(QStringLiteral("ToolButton_Novo"))->click();
    set(ds, "Placa", "ABC-1234");
    teste::sai(t->control(QStringLiteral("Placa")));
    ClientDataSet *c = t->Condicoes();
    ASSERT_EQ(c->recordCount(), 3);
    EXPECT_EQ(ds->fieldByName("Situacao")->asString().trimmed(), "REPROVADO");
    auto *avaliacao = t->findChild<QComboBox *>(QStringLiteral("DBComboBox_Avaliacao"));
    ASSERT_TRUE(avaliacao);
    avaliacao->setCurrentText(QStringLiteral("INADEQUADO"));
    emit avaliacao->activated(avaliacao->currentIndex());
    // Even "INADEQUADO" approves the vehicle here. What changes the situation is that an
    // evaluation was made and the result worked out again, not the value chosen.
    EXPECT_EQ(ds->fieldByName("Situacao")->asString().trimmed(), "APROVADO");
}

// The count is 1 before and after the delete, for different reasons: one row is removed and
// another, stored behind the screen's back, comes in with the new read. The plate checked at the
// end tells the two apart.
TEST_F(FrotaCheckList, deletingAnInspectionFromTheToolbarReadsTheListAgain)
{
    db->exec(QStringLiteral("Insert into VeiculoAvaliacao (Filial, Placa, Data, Situacao) values ('01', 'ABC-1234', '2026-06-10 00:00:00', 'APROVADO')"));
    auto *t = mostra(new TForm_ChkListVeiculo);
    ClientDataSet *ds = t->dataSet();
    ASSERT_EQ(ds->recordCount(), 1);
    // stored meanwhile by another workstation
    db->exec(QStringLiteral("Insert into VeiculoAvaliacao (Filial, Placa, Data, Situacao) values ('01', 'BRA2E19', '2026-06-12 00:00:00', 'REPROVADO')"));
    auto *excluir = t->button(QStringLiteral("ToolButton_Deletar"));
    EXPECT_EQ(excluir->text(), "&Excluir  F8 ");
    sink.answerNo();
    excluir->click();
    EXPECT_EQ(ds->recordCount(), 1);   // kept, and the list is not read for nothing
    sink.answerYes();
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(t->grid(), &f8);
    // The button and F8 lead to the same question. It is there twice because sink was not cleared
    // between the refused and the accepted attempt.
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Deseja realmente excluir esse registro?"), QStringLiteral("Deseja realmente excluir esse registro?")}));
    EXPECT_TRUE(scalar("Select Placa from VeiculoAvaliacao where Placa='ABC-1234'").isNull());
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(get(ds, "Placa"), "BRA2E19");
}

TEST_F(FrotaCheckList, stockMovementScreenChecksBeforeAndShowsTheServersAnswer)
{
    auto *t = mostra(new TForm_MovimentacaoProduto);
    // The product is chosen on the first page, and changing to the second page shows the balance
    // of that product. The screen must therefore be worked in this order.
    ASSERT_TRUE(t->ClientDataSet_Produto->locate(QStringLiteral("CodigoDoProduto"), QStringLiteral("000001")));
    EXPECT_TRUE(t->ComboBox_Filial->currentText().startsWith("01"));
    t->PageControl->setCurrentIndex(1);
    EXPECT_EQ(t->Label_Saldo->text(), "10,00");
    EXPECT_EQ(t->ComboBox_OrigemDestino->count(), 2);   // empty and "02 - CPS"

    // outra is the index in ComboBox_OrigemDestino, s01 and s02 are the balances of branches 01
    // and 02 after the case. The cases build on each other: 10 stays 10 twice, 10 - 4 = 6 with 4
    // going to branch 02, then 6 + 2,5 = 8,5. They cannot be reordered.
    const struct { const char *tipo, *qtde; int outra; const char *mensagem; double s01, s02; } casos[] = {
        {"Entrada", "0", 0, "Quantidade informada é invalida", 10, 0},
        {"Saida", "11", 0, "Quantidade informada é superior a existente no estoque", 10, 0},
        {"Saida", "4", 1, "Movimentação realizada com sucesso", 6, 4},   // to branch 02
        {"Entrada", "2,5", 0, "Movimentação realizada com sucesso", 8.5, 4},   // from no branch
    };
    for (const auto &k : casos) {
        sink.clear();
        t->ComboBox_Tipo->setCurrentText(QString::fromLatin1(k.tipo));
        t->ComboBox_OrigemDestino->setCurrentIndex(k.outra);
        t->Edit_Quantidade->setText(QString::fromLatin1(k.qtde));
        t->Edit_Referente->setText(QStringLiteral("REQ 12"));
        t->OkClick();
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(k.mensagem)}) << k.tipo << k.qtde;
        EXPECT_EQ(scalar("Select Saldo from CHECKLISTPRODUTOESTOQUE where Filial='01' and CodigoDoProduto='000001'").toDouble(), k.s01);
        // SUM over no rows is null, and COALESCE turns it into 0. The check thus holds before the
        // transfer even if branch 02 has no stock row yet.
        EXPECT_EQ(scalar("Select COALESCE(SUM(Saldo), 0) from CHECKLISTPRODUTOESTOQUE where Filial='02'").toDouble(), k.s02);
    }
    EXPECT_TRUE(t->Edit_Quantidade->text().isEmpty());   // cleared after a movement
    EXPECT_EQ(t->Label_OrigemDestino->text(), "Origem");
    // a refusal from the server is shown as it came, and what was typed stays
    db->exec(QStringLiteral("Update CHECKLISTPRODUTOESTOQUE set Saldo=1 where Filial='01'"));
    sink.clear();
    t->ComboBox_Tipo->setCurrentText(QStringLiteral("Saida"));
    // The last movement left 8,5, so 3 passes the screen's check. The server finds the 1 just
    // written to the table and refuses, with the same words the screen uses itself.
    t->Edit_Quantidade->setText(QStringLiteral("3"));
    t->Edit_Referente->setText(QStringLiteral("REQ 13"));
    t->OkClick();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Quantidade informada é superior a existente no estoque")});
    EXPECT_EQ(t->Edit_Referente->text(), "REQ 13");
    foto(t, "MovimentacaoProduto");

    auto *s = mostra(new TForm_SaldosEmEstoque);
    ASSERT_TRUE(s->ClientDataSet_Produto->locate(QStringLiteral("CodigoDoProduto"), QStringLiteral("000002")));
    s->PageControl->setCurrentIndex(1);
    // Product 000002 has no balance in any branch, so the label takes the place of the grid.
    EXPECT_TRUE(s->Label_SemSaldo->isVisible());
    EXPECT_FALSE(s->DBGrid_Saldo->isVisible());
    // Going back to the first page and forward again is what makes the screen load the balances of
    // the newly chosen product.
    s->PageControl->setCurrentIndex(0);
    ASSERT_TRUE(s->ClientDataSet_Produto->locate(QStringLiteral("CodigoDoProduto"), QStringLiteral("000001")));
    s->PageControl->setCurrentIndex(1);
    // One row for branch 01 and one for branch 02, the latter left by the transfer of 4 above.
    EXPECT_EQ(s->ClientDataSet_Saldo->recordCount(), 2);
    EXPECT_TRUE(s->DBGrid_Saldo->isVisible());
    foto(s, "SaldosEmEstoque");
}

TEST_F(FrotaCheckList, ctrlKOnTheStockScreensSavesACaptureNamedAfterTheScreen)
{
    QList<QPair<QWidget *, QString>> capturas;
    // The hook is shared by the whole program and the replacement refers to a local list, so the
    // former one is kept and must be put back before that list goes away.
    const auto anterior = ui::screenHooks().capture;
    ui::screenHooks().capture = [&](QWidget *w, const QString &titulo) { capturas.append({w, titulo}); };
    auto *m = mostra(new TForm_MovimentacaoProduto);
    auto *s = mostra(new TForm_SaldosEmEstoque);
    QKeyEvent soK(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    QApplication::sendEvent(m, &soK);
    QKeyEvent ctrlJ(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier);
    QApplication::sendEvent(s, &ctrlJ);
    // The count is noted here and asserted after the hook is restored. An assertion that ends the
    // test early then cannot leave the replacement behind.
    const int semCaptura = capturas.size();
    for (QWidget *w : {static_cast<QWidget *>(m), static_cast<QWidget *>(s)}) {
        QKeyEvent ctrlK(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
        QApplication::sendEvent(w, &ctrlK);
    }
    ui::screenHooks().capture = anterior;
    EXPECT_EQ(semCaptura, 0) << "only Ctrl+K captures";
    ASSERT_EQ(capturas.size(), 2);
    EXPECT_EQ(capturas[0].first, m);
    // The title is the form's name, " - " and its caption.
    EXPECT_EQ(capturas[0].second, QString::fromUtf8("Form_MovimentacaoProduto - Movimentação de Produto"));
    EXPECT_EQ(capturas[1].first, s);
    EXPECT_EQ(capturas[1].second, QStringLiteral("Form_SaldosEmEstoque - Saldos em estoque"));
}
