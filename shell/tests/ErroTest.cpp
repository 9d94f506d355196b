/*
 * Checks the dialog that appears when the server refuses a changed record, from its model up to a
 * real dataset. The model takes the kind of update and a list of fields, and derives the columns,
 * the possible actions and the rows to show under two filters. The dialog puts that model in a
 * grid and writes typed text back to it. The last tests hook the handler to a dataset with a fake
 * server, drive the dialog by keys and clicks inside a modal runner, and then look at what stayed
 * pending and what was sent.
 */
#include "shell/Erro.h"

#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv::shell;
using cv::data::FieldType;

namespace {

// Leaving out the last argument means that the server's value did not change, so the field is not
// in conflict.
CampoDoErro campo(const char *nome, const QString &novo, const QString &antigo, const QString &atual = kUnchanged)
{
    CampoDoErro c;
    c.nome = nome;
    c.novo = novo;
    c.antigo = antigo;
    c.atual = atual;
    return c;
}

// Cidade changed here, Uf changed on the server meanwhile.
QList<CampoDoErro> conflito()
{
    // The positions matter: the tests refer to Cidade as field 1 and Uf as field 2.
    return {campo("Filial", kUnchanged, "01"), campo("Cidade", "SANTOS", "SAO PAULO"),
            campo("Uf", kUnchanged, "SP", "RJ")};
}

} // namespace

TEST(Erro, ColumnsAndActionsFollowTheKindAndTheConflict)
{
    struct Case {
        UpdateKind kind;
        bool conflict;
        QStringList columns;
        bool conflictsOnlyEnabled, changedOnlyEnabled;
        int actionCount;
    } cases[] = {
        {UpdateKind::Modify, true, {"Field Name", "Modified Value", "Conflicting Value", "Original Value"}, true, true, 5},
        {UpdateKind::Modify, false, {"Field Name", "Modified Value", "Original Value"}, false, true, 3},
        {UpdateKind::Insert, true, {"Field Name", "Inserted Value", "Conflicting Value"}, true, true, 5},
        {UpdateKind::Insert, false, {"Field Name", "Inserted Value"}, false, true, 3},
        {UpdateKind::Delete, true, {"Field Name", "Original Value", "Conflicting Value"}, true, false, 5},
        {UpdateKind::Delete, false, {"Field Name", "Original Value"}, false, false, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columns.join('|').toStdString());
        // A server value other than kUnchanged in this one field is what turns the whole update
        // into a conflict; there is no separate flag.
        QList<CampoDoErro> campos{campo("Cidade", "SANTOS", "SAO PAULO", c.conflict ? "CAMPINAS" : kUnchanged)};
        ErroDeAtualizacao erro(c.kind, campos);
        EXPECT_EQ(erro.colunas(), c.columns);
        // A conflict raises the choice from three actions to five. Skip has to come first because
        // it is also what the dialog starts with.
        EXPECT_EQ(erro.acoes().size(), c.actionCount);
        EXPECT_EQ(erro.acoes().first(), ReconcileAction::Skip);

        TForm_Erro dialog("ClientDataSet_FilialCadastro", erro, "Registro alterado por outro usuário");
        EXPECT_EQ(dialog.windowTitle(), "Update Error - ClientDataSet_FilialCadastro");
        EXPECT_EQ(dialog.ConflictsOnly->isEnabled(), c.conflictsOnlyEnabled);
        // The filter is ticked from the start whenever it can be used, so a dialog with a conflict
        // opens showing the conflicting fields alone. Tests that need the other rows have to
        // untick it first.
        EXPECT_EQ(dialog.ConflictsOnly->isChecked(), c.conflictsOnlyEnabled);
        EXPECT_EQ(dialog.ChangedOnly->isEnabled(), c.changedOnlyEnabled);
        EXPECT_EQ(dialog.acaoEscolhida(), ReconcileAction::Skip);
    }
    const QList<ReconcileAction> full{ReconcileAction::Skip, ReconcileAction::Cancel, ReconcileAction::Correct,
                                      ReconcileAction::Refresh, ReconcileAction::Merge};
    EXPECT_EQ(ErroDeAtualizacao(UpdateKind::Modify, conflito()).acoes(), full);
}

TEST(Erro, RowsDependOnTheActionAndTheFilters)
{
    ErroDeAtualizacao erro(UpdateKind::Modify, conflito());
    // Columns: name, modified, conflicting, original.
    const QStringList cidade{"Cidade", "SANTOS", kUnchanged, "SAO PAULO"};
    const QStringList uf{"Uf", kUnchanged, "RJ", "SP"};
    EXPECT_EQ(erro.linhas(ReconcileAction::Skip, false, false).at(1), cidade);
    EXPECT_EQ(erro.linhas(ReconcileAction::Skip, false, false).at(2), uf);
    // Merge and Refresh show the server's value as the original where there is one.
    EXPECT_EQ(erro.linhas(ReconcileAction::Merge, false, false).at(2), (QStringList{"Uf", kUnchanged, "RJ", "RJ"}));
    // Refresh gives up the local change, so SANTOS disappears from the modified column. Cidade has
    // no newer server value and keeps its original one.
    EXPECT_EQ(erro.linhas(ReconcileAction::Refresh, false, false).at(1),
              (QStringList{"Cidade", kUnchanged, kUnchanged, "SAO PAULO"}));
    EXPECT_EQ(erro.linhas(ReconcileAction::Cancel, false, false).at(1).at(1), kUnchanged);

    QList<int> map;
    // The two flags are the filters for conflicts and for changed fields. The map gives the field
    // index behind each grid row: Uf is row 0 here but field 2.
    const auto conflicts = erro.linhas(ReconcileAction::Skip, true, false, &map);
    ASSERT_EQ(conflicts.size(), 1);
    EXPECT_EQ(conflicts.at(0), uf);
    EXPECT_EQ(map, QList<int>{2});
    const auto changed = erro.linhas(ReconcileAction::Skip, false, true);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0), "Cidade");
    // Both filters can leave nothing.
    const auto none = erro.linhas(ReconcileAction::Skip, true, true, &map);
    // Uf is in conflict but not changed here, and Cidade the other way round, so no field passes
    // both filters. One placeholder row is still returned, and its -1 in the map marks that no
    // field stands behind it.
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.at(0).at(0), "<No Records>");
    EXPECT_EQ(map, QList<int>{-1});

    // Typed values show only under Correct.
    erro.digita(1, "GUARUJA");
    EXPECT_EQ(erro.linhas(ReconcileAction::Correct, false, false).at(1).at(1), "GUARUJA");
    // The typed text is kept beside the modified value and does not replace it, so leaving Correct
    // brings SANTOS back.
    EXPECT_EQ(erro.linhas(ReconcileAction::Skip, false, false).at(1).at(1), "SANTOS");
    EXPECT_TRUE(erro.podeEditar(ReconcileAction::Correct, 1));
    EXPECT_FALSE(erro.podeEditar(ReconcileAction::Skip, 1));
    // The second argument is a grid column: 1 is the modified value, the one open to typing, and 3
    // is the original.
    EXPECT_FALSE(erro.podeEditar(ReconcileAction::Correct, 3));
}

TEST(Erro, ValuesAsText)
{
    EXPECT_EQ(ValorComoTexto(QVariant(), FieldType::String), "<Unchanged>");
    EXPECT_EQ(ValorComoTexto(QByteArray("x"), FieldType::Blob), "(Binary)");
    // A null of a known type is a real value and shows as empty text. The QVariant without a type
    // in the first check is what means "not changed".
    EXPECT_EQ(ValorComoTexto(QVariant(QMetaType(QMetaType::QString)), FieldType::String), "");
    EXPECT_EQ(ValorComoTexto(1234.5, FieldType::Float), "1234,5");
    EXPECT_EQ(ValorComoTexto(QDate(2024, 3, 9), FieldType::Date), "09/03/2024");
}

TEST(Erro, GridEditsOnlyUnderCorrect)
{
    TForm_Erro dialog("ClientDataSet_X", ErroDeAtualizacao(UpdateKind::Modify, conflito()), "erro");
    // Setting the tick from code does not emit clicked, so the grid is refilled by hand on the
    // next line. With the filter on there would be no row 1 to look at.
    dialog.ConflictsOnly->setChecked(false);
    dialog.preencheGrade();
    EXPECT_FALSE(dialog.UpdateData->item(1, 1)->flags() & Qt::ItemIsEditable);
    dialog.escolhe(ReconcileAction::Correct);
    // Stops the test if the cell is still locked, since the rest depends on typing into it.
    ASSERT_TRUE(dialog.UpdateData->item(1, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(dialog.UpdateData->item(1, 3)->flags() & Qt::ItemIsEditable);
    // Changing the cell's text is enough: the dialog stores it in the model as it changes, with no
    // further call.
    dialog.UpdateData->item(1, 1)->setText("GUARUJA");
    EXPECT_TRUE(dialog.erro().campos().at(1).editado);
    EXPECT_EQ(dialog.erro().campos().at(1).digitado, "GUARUJA");
    // Clicking a filter refills the grid and keeps the typed text.
    dialog.ChangedOnly->click();
    EXPECT_EQ(dialog.UpdateData->rowCount(), 1);
    // Cidade has moved from grid row 1 to row 0 but is still field 1, so the typed text follows
    // the field and not the row.
    EXPECT_EQ(dialog.UpdateData->item(0, 1)->text(), "GUARUJA");
}

// The handler over a real dataset: a refused change reaches the dialog with the row's
// values, and Correct puts the typed value into the row to be sent again.
#include "platform/ui/tests/FakeServer.h"

TEST(Erro, HandlerShowsTheRowAndCorrectWritesTheTypedValue)
{
    cv::ui::test::FakeServer server;
    cv::ui::test::fillBranches(server);
    cv::data::ClientDataSet ds;
    ds.setObjectName("ClientDataSet_FilialCadastro");
    ds.setRemoteServer(&server);
    ds.setProviderName("DataSetProvider_FilialCadastro");
    ds.open();
    ds.onReconcileError = &TrataErroDeAtualizacao;

    int refusals = 0;
    // An empty string accepts the row; other text refuses it and becomes the message shown in the
    // dialog.
    server.refuse = [&](const cv::data::DeltaRow &r) {
        // The first try is refused; the corrected row goes through.
        return refusals++ == 0 ? QStringLiteral("Violação de chave") : QString();
    };
    // Done after open, so the dataset still holds SAO PAULO as the original value. Done earlier,
    // OSASCO would have been loaded with the record and there would be no conflict.
    server.table.rows[0][2] = "OSASCO";   // changed by someone else meanwhile

    QStringList columns, cidadeRow;
    // The callback takes the place of the modal loop, and its return value is the dialog's result.
    // The runner has to exist before applyUpdates, which is what opens the dialog.
    cv::ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &e = dynamic_cast<TForm_Erro &>(d);
        EXPECT_EQ(e.windowTitle(), "Update Error - ClientDataSet_FilialCadastro");
        EXPECT_EQ(e.ErrorMsg->toPlainText(), "Violação de chave");
        // Shown and activated by hand, because the keys below go to the widget that has the focus.
        e.show();
        QApplication::setActiveWindow(&e);
        // All by the keys: Space on the filter, the arrows along the actions, F2 in the grid,
        // Enter to store the typed text and Enter again for the default "OK".
        e.ConflictsOnly->setFocus();
        // Cidade is in conflict, so the filter starts ticked. Unticking it brings the unfiltered
        // rows back, with Sigla in row 1 and Cidade in row 2.
        QTest::keyClick(e.ConflictsOnly, Qt::Key_Space);
        EXPECT_FALSE(e.ConflictsOnly->isChecked());
        auto *skip = e.ActionGroup->findChild<QRadioButton *>("Acao_Skip");
        skip->setFocus();
        QTest::keyClick(skip, Qt::Key_Right);
        // The first arrow went from Skip to Cancel and took the focus along, so the second is sent
        // to the widget that has the focus now and reaches Correct.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(e.acaoEscolhida(), ReconcileAction::Correct);
        if (const QString fotos = qEnvironmentVariable("CV_SHOTS"); !fotos.isEmpty())
            e.grab().save(fotos + QStringLiteral("/Erro.png"));
        for (int c = 0; c < e.UpdateData->columnCount(); ++c)
            columns << e.UpdateData->horizontalHeaderItem(c)->text();
        for (int c = 0; c < e.UpdateData->columnCount(); ++c)
            cidadeRow << e.UpdateData->item(2, c)->text();
        e.UpdateData->setFocus();
        e.UpdateData->setCurrentCell(1, 1);   // Sigla
        QTest::keyClick(e.UpdateData, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        EXPECT_NE(editor, e.UpdateData);
        // Selects the text already in the editor so that SPA replaces it instead of being added to
        // it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "SPA");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(e.result(), 0) << "Enter in the cell only stores the text";
        // With the editor closed, the same key now reaches the default button and accepts the
        // dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(e.result(), int(QDialog::Accepted));
        return e.result();
    });
    ds.first();
    ds.edit();
    ds.fieldByName("Sigla")->setAsString("SPX");
    ds.post();
    // The refusal is handled inside this call: when it returns, the dialog has been answered and
    // the corrected value is in the row.
    ds.applyUpdates(0);
    EXPECT_EQ(columns, (QStringList{"Field Name", "Modified Value", "Conflicting Value", "Original Value"}));
    // Cidade was not edited here, so its modified value reads as unchanged while OSASCO stands as
    // the conflicting one.
    EXPECT_EQ(cidadeRow, (QStringList{"Cidade", "<Unchanged>", "OSASCO", "SAO PAULO"}));
    // The corrected row stays in the log and goes with the next ApplyUpdates.
    EXPECT_EQ(ds.fieldByName("Sigla")->asString(), "SPA");
    // Correct changes the row but does not send it by itself, so one change is still waiting.
    EXPECT_EQ(ds.changeCount(), 1);
    EXPECT_EQ(ds.applyUpdates(0), 0);
    // The refused attempt is recorded too, so the corrected row is in the second delta.
    ASSERT_EQ(server.deltas.size(), 2);
    EXPECT_EQ(server.deltas[1].rows[0].newValues[1], "SPA");
    EXPECT_EQ(server.table.rows[0][1], "SPA");
}

TEST(Erro, HandlerCancelAborts)
{
    cv::ui::test::FakeServer server;
    cv::ui::test::fillBranches(server);
    cv::data::ClientDataSet ds;
    ds.setRemoteServer(&server);
    ds.setProviderName("P");
    ds.open();
    ds.onReconcileError = &TrataErroDeAtualizacao;
    // Refuses without end, so what stays pending below cannot be the result of a later success.
    server.refuse = [](const cv::data::DeltaRow &) { return QStringLiteral("recusado"); };
    // Escape is the "Cancel" key, and "Cancel" clicked does the same, whatever action is chosen.
    for (bool teclado : {true, false}) {
        SCOPED_TRACE(teclado ? "Escape" : "Cancel");
        cv::ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &e = dynamic_cast<TForm_Erro &>(d);
            e.show();
            QApplication::setActiveWindow(&e);
            // Correct is picked first to show that leaving through Cancel overrides the chosen
            // action.
            e.ActionGroup->findChild<QRadioButton *>("Acao_Correct")->click();
            // The focus is on the grid with no cell being edited, so Escape is not used up by an
            // editor and gets through to the dialog.
            e.UpdateData->setFocus();
            if (teclado)
                QTest::keyClick(e.UpdateData, Qt::Key_Escape);
            else
                e.findChild<QPushButton *>("CancelBtn")->click();
            EXPECT_EQ(e.result(), int(QDialog::Rejected));
            EXPECT_FALSE(e.isVisible());
            return e.result();
        });
        // The row is removed in the first round alone. The second round sends the same deletion
        // again, which works because a cancelled update stays in the log.
        if (teclado)
            ds.remove();
        // One error is reported and the server still has its three rows, so the deletion was not
        // carried out.
        EXPECT_EQ(ds.applyUpdates(0), 1);
        EXPECT_EQ(ds.changeCount(), 1);   // kept as a pending change
        EXPECT_EQ(server.table.rows.size(), 3);
        // Each applyUpdates opens the dialog once: after Cancel the handler does not ask again.
        EXPECT_EQ(runner.calls(), 1);
    }
}
