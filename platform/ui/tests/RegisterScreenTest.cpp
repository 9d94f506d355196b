/*
 * Drives a register screen with the keys, clicks and wheel turns a user would give it, and checks
 * what follows in the dataset, the toolbar, the tabs and the fake server's table. The fixture
 * fills the server with branches, puts a dataset on it, builds a screen with one bound edit and
 * opens it with abre(). Many keys are sent to the grid, which shows that the screen acts on keys
 * its child widgets receive. Messages land in a recording sink, which also supplies the answers to
 * questions. A closed screen deletes itself, so the fixture follows it through a QPointer.
 */
#include "platform/ui/RegisterScreen.h"

#include "FakeServer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/Mdi.h"

#include <QDialog>
#include <QFormLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace cv::ui;
using namespace cv::ui::test;
using cv::data::ClientDataSet;
using cv::data::DataSetState;

namespace {

// Each test gets a new fixture, so rows changed or deleted in one test do not reach the next.
// Tests call build() themselves, because some need other keys, a subclass of the screen, or hooks
// in place before the first opening.
class RegisterScreenTest : public ::testing::Test {
protected:
    // openOnShow is off so that the dataset opens when abre() is called and not on show(), which
    // lets a test count the openings. Sigla is declared without a title, to check that its header
    // falls back to the field name.
    RegisterConfig config(NavigationKeys keys = NavigationKeys::F10F11)
    {
        fillBranches(server);
        auto *ds = new ClientDataSet;
        ds->setObjectName("ClientDataSet_FilialCadastro");
        ds->setRemoteServer(&server);
        ds->setProviderName("DataSetProvider_FilialCadastro");
        ds->setCommandText("Select * from FILIAL");
        RegisterConfig c;
        c.objectName = "Form_FilialCadastro";
        c.caption = "Cadastro de Filiais";
        c.dataSet = ds;
        c.keys = keys;
        c.openOnShow = false;
        c.columns = {{"Filial", "Filial", 40, {}}, {"Sigla", {}, 60, {}}, {"Cidade", "Cidade", 200, {}}};
        c.deleteQuestion = "Deseja excluir esta Filial?";
        return c;
    }
    void build(NavigationKeys keys = NavigationKeys::F10F11) { build(new RegisterScreen(config(keys))); }
    // Takes a finished screen so that a test can pass its own subclass. The window is made active
    // because Qt gives the keyboard focus to widgets of the active window, and several tests check
    // hasFocus().
    void build(RegisterScreen *made)
    {
        screen = made;
        auto *l = new QVBoxLayout(screen->editPage());
        sigla = new DBEdit(screen->editPage());
        sigla->setObjectName("DBEdit_Sigla");
        l->addWidget(sigla);
        sigla->setDataField(screen->dataSet(), "Sigla");
        screen->show();
        QApplication::setActiveWindow(screen);
        screen->abre();
    }
    // The pointer is null when the screen has already closed and freed itself, and deleting null
    // does nothing. Deleting here, before the members are destroyed, keeps the server alive for as
    // long as the screen may use it.
    void TearDown() override { delete screen.data(); }

    ClientDataSet *ds() const { return screen->dataSet(); }
    bool enabled(const char *name) const { return screen->button(name)->isEnabled(); }
    // Sends the key to the grid rather than to the screen, so a test using it passes only if the
    // screen picks up keys from a child widget.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(screen->grid(), Qt::Key(k), m); }

    FakeServer server;
    RecordingMessageSink sink;
    QPointer<RegisterScreen> screen;
    // The edit page owns it, so it dies with the screen; build() points it at the new screen's
    // edit.
    DBEdit *sigla = nullptr;
};

// A register that watches one of its fields, as screens do for "on leaving" rules.
class WatchesAField : public RegisterScreen {
public:
    using RegisterScreen::RegisterScreen;
    // Null until the test sets it after build(), so focus changes during the set-up are not
    // counted.
    QObject *watched = nullptr;
    int focusOuts = 0;

protected:
    // Counts, then hands the event on and returns the base's answer. Without the base call,
    // whatever the register does in its own filter would stop working for this subclass.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == watched && e->type() == QEvent::FocusOut)
            ++focusOuts;
        return RegisterScreen::eventFilter(o, e);
    }
};

} // namespace

TEST_F(RegisterScreenTest, AScreenSeesTheFieldItWatchesLeftOnceAndKeepsItsKeys)
{
    auto *made = new WatchesAField(config());
    build(made);
    made->watched = sigla;
    sigla->installEventFilter(made);
    // The edit is on the second tab, and a widget on a hidden page cannot hold the focus that the
    // Tab key is to take away.
    screen->pageControl()->setCurrentIndex(1);
    sigla->setFocus();
    QApplication::processEvents();
    QTest::keyClick(sigla, Qt::Key_Tab);
    QApplication::processEvents();
    // Qt calls a filter once for each object it is installed on, so a screen listening on both the
    // edit and the application would count this one departure twice.
    EXPECT_EQ(made->focusOuts, 1) << "leaving the field once is one event for the screen";
    // the register's keys still reach it from any of its widgets
    screen->pageControl()->setCurrentIndex(0);
    key(Qt::Key_F11);
    EXPECT_EQ(ds()->recNo(), 2);
}

TEST_F(RegisterScreenTest, ToolbarCaptionsAndStatesFollowTheDataset)
{
    // The captions are compared with their trailing and double blanks, so trimming one in the
    // screen breaks the test.
    build();
    EXPECT_EQ(screen->button("ToolButton_Novo")->text(), "&Novo F5");
    EXPECT_EQ(screen->button("ToolButton_Salvar")->text(), "&Confirmar F6 ");
    EXPECT_EQ(screen->button("ToolButton_Cancelar")->text(), "&Cancelar F7 ");
    EXPECT_EQ(screen->button("ToolButton_Deletar")->text(), "&Deletar  F8 ");
    EXPECT_EQ(screen->button("ToolButton_Sair")->text(), "&Fechar");
    EXPECT_EQ(screen->pageControl()->tabText(0), "Consulta");
    EXPECT_EQ(screen->grid()->model()->rowCount(), 3);
    // Column 1 has an empty title in config(), so this text comes from the field name.
    EXPECT_EQ(screen->grid()->model()->headerData(1, Qt::Horizontal).toString(), "Sigla");

    EXPECT_TRUE(enabled("ToolButton_Novo"));
    EXPECT_FALSE(enabled("ToolButton_Salvar"));
    EXPECT_FALSE(enabled("ToolButton_Cancelar"));

    // Typing into a data-aware edit puts the row in edit: the toolbar follows.
    sigla->setFocus();
    // End clears a selection and puts the cursor after the stored "SPO"; the typed X then gives
    // "SPOX" instead of replacing the text.
    QTest::keyClick(sigla, Qt::Key_End);
    QTest::keyClicks(sigla, "X");
    EXPECT_EQ(ds()->state(), DataSetState::Edit);
    EXPECT_FALSE(enabled("ToolButton_Novo"));
    EXPECT_FALSE(enabled("ToolButton_Sair"));
    EXPECT_TRUE(enabled("ToolButton_Salvar"));

    // F6 stores the focused edit's text, posts and applies at once.
    QTest::keyClick(sigla, Qt::Key_F6);
    EXPECT_EQ(ds()->state(), DataSetState::Browse);
    ASSERT_EQ(server.deltas.size(), 1);
    EXPECT_EQ(server.table.rows[0][1], "SPOX");
    // An empty change log means that the server accepted the row, not just that it was posted
    // locally.
    EXPECT_EQ(ds()->changeCount(), 0);
    EXPECT_TRUE(enabled("ToolButton_Novo"));
}

TEST_F(RegisterScreenTest, NewConfirmAndCancel)
{
    build();
    bool defaults = false;
    // afterNew runs inside the F5 handling, once the row is in insert, so a handler can write
    // default values straight into the fields.
    QObject::connect(screen, &RegisterScreen::afterNew, [&] {
        defaults = true;
        ds()->fieldByName("Filial")->setAsString("04");
    });
    key(Qt::Key_F5);
    EXPECT_TRUE(defaults);
    EXPECT_EQ(ds()->state(), DataSetState::Insert);
    EXPECT_EQ(screen->pageControl()->currentIndex(), 1);
    EXPECT_TRUE(sigla->hasFocus());
    ds()->fieldByName("Sigla")->setAsString("CWB");
    // The key goes to the grid although the edit tab is showing, so confirming does not depend on
    // which page is in front.
    key(Qt::Key_F6);
    EXPECT_EQ(ds()->state(), DataSetState::Browse);
    // Stops the test here if the row did not arrive, since the next line reads index 3.
    ASSERT_EQ(server.table.rows.size(), 4);
    EXPECT_EQ(server.table.rows[3][1], "CWB");

    // F7 drops the new row and goes back to the list.
    key(Qt::Key_F5);
    // The afterNew handler is still connected and has just written "04" into this second row; this
    // replaces it.
    ds()->fieldByName("Filial")->setAsString("05");
    key(Qt::Key_F7);
    EXPECT_EQ(ds()->state(), DataSetState::Browse);
    EXPECT_EQ(ds()->recordCount(), 4);
    EXPECT_EQ(screen->pageControl()->currentIndex(), 0);
    // The single delta is from the first F6: cancelling sends nothing to the server.
    EXPECT_EQ(server.deltas.size(), 1);
}

TEST_F(RegisterScreenTest, DeleteAsksFirstAndAppliesAtOnce)
{
    build();
    ds()->setRecNo(2);
    // The answer has to be set before the key, because the question is asked and answered while F8
    // is being handled.
    sink.answerNo();
    key(Qt::Key_F8);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "Deseja excluir esta Filial?");
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ds()->recordCount(), 3);
    // After a No, the row is still in the dataset and the server has not been contacted with a
    // change.
    EXPECT_TRUE(server.deltas.isEmpty());

    sink.answerYes();
    key(Qt::Key_F8);
    EXPECT_EQ(ds()->recordCount(), 2);
    ASSERT_EQ(server.deltas.size(), 1);
    // One F8 both deletes the row and applies the delta; no separate confirm with F6 is needed.
    EXPECT_EQ(server.deltas[0].rows[0].kind, cv::data::UpdateKind::Delete);
    EXPECT_EQ(server.table.rows.size(), 2);
}

TEST_F(RegisterScreenTest, RefusedRowsReachTheReconcileHandlerAndStayInTheLog)
{
    build();
    // Refuses every row it is given, so the apply brings back an error for the one modified row.
    server.refuse = [](const cv::data::DeltaRow &) { return QStringLiteral("Registro alterado por outro usuário"); };
    QList<cv::data::UpdateKind> seen;
    ds()->onReconcileError = [&](cv::data::ReconcileEvent &e) {
        seen << e.kind;
        EXPECT_EQ(e.error.message, "Registro alterado por outro usuário");
        // Skip leaves the change unapplied but logged: below, changeCount() stays 1 while the
        // server row still reads "SPO".
        return cv::data::ReconcileAction::Skip;
    };
    ds()->edit();
    ds()->fieldByName("Sigla")->setAsString("NOVA");
    key(Qt::Key_F6);
    EXPECT_EQ(seen, QList<cv::data::UpdateKind>{cv::data::UpdateKind::Modify});
    EXPECT_EQ(ds()->changeCount(), 1);
    EXPECT_EQ(server.table.rows[0][1], "SPO");
}

TEST_F(RegisterScreenTest, PreviousAndNextKeys)
{
    struct Case {
        NavigationKeys keys;
        // inert is a key that only the other layout uses. F10 is in both with opposite meanings:
        // previous in F10F11, next in F9F10.
        int previous, next, inert;
    } cases[] = {
        {NavigationKeys::F10F11, Qt::Key_F10, Qt::Key_F11, Qt::Key_F9},
        {NavigationKeys::F9F10, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.keys));
        // On the first pass the pointer is null and this does nothing; on the second it removes
        // the screen with the other keys before a new one is built.
        delete screen.data();
        build(c.keys);
        EXPECT_EQ(ds()->recNo(), 1);
        key(c.next);
        key(c.next);
        EXPECT_EQ(ds()->recNo(), 3);
        // Record numbers start at 1 and grid rows at 0, so record 3 is row 2.
        EXPECT_EQ(screen->grid()->currentIndex().row(), 2);
        key(c.previous);
        EXPECT_EQ(ds()->recNo(), 2);
        key(c.inert);
        EXPECT_EQ(ds()->recNo(), 2);
    }
}

TEST_F(RegisterScreenTest, TitleClickSortsAndCtrlKCaptures)
{
    build();
    // Emits the header's signal directly, which spares the test from working out where the title
    // is drawn. Section 2 is Cidade, the third declared column.
    screen->grid()->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(ds()->indexFieldNames(), "Cidade");
    ds()->first();
    EXPECT_EQ(ds()->fieldByName("Cidade")->asString(), "BELO HORIZONTE");
    EXPECT_EQ(screen->grid()->model()->index(0, 2).data().toString(), "BELO HORIZONTE");

    QString title;
    // The hooks are shared by the screens and outlive this test, while the lambda refers to the
    // local title, so the hook is cleared right after use.
    screenHooks().capture = [&](QWidget *, const QString &t) { title = t; };
    QTest::keyClick(sigla, Qt::Key_K, Qt::ControlModifier);
    screenHooks().capture = nullptr;
    // The title is built from the object name and the caption, joined by " - ".
    EXPECT_EQ(title, "Form_FilialCadastro - Cadastro de Filiais");
}

TEST_F(RegisterScreenTest, EscapeClosesAndFreesTheScreen)
{
    build();
    key(Qt::Key_Escape);
    // Closing only schedules the deletion, and no event loop is running here to carry it out, so
    // the deferred deletes are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
}

TEST_F(RegisterScreenTest, KeysOfADialogOverTheScreenAreTheDialogs)
{
    build();
    // The dialog is a child of the screen, so a check that only asked whether the key's widget
    // descends from the screen would take these keys as well.
    QDialog dialog(screen);
    auto *edit = new QLineEdit(&dialog);
    dialog.show();
    QTest::keyClick(edit, Qt::Key_F5);
    QTest::keyClick(edit, Qt::Key_Escape);
    // Carries out any pending deletion, so a screen that had wrongly closed would be gone by the
    // next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(ds()->state(), DataSetState::Browse);
    EXPECT_FALSE(dialog.isVisible());   // Escape closed the dialog, not the screen
}

TEST_F(RegisterScreenTest, EscapeDoesNothingWhileEditing)
{
    build();
    ds()->edit();
    // The dataset is in Edit, the same state in which the toolbar disables its close button.
    key(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(ds()->state(), DataSetState::Edit);
}

TEST_F(RegisterScreenTest, OpeningShowsTheWaitWindowAndAnErrorAsAMessage)
{
    QStringList calls;
    screenHooks().showWait = [&](const QString &m) { calls << "show:" + m; };
    screenHooks().hideWait = [&] { calls << "hide"; };
    build();
    // build() has already opened the dataset once, so this second opening accounts for the second
    // show and hide pair.
    screen->abre();
    EXPECT_EQ(calls, (QStringList{"show:", "hide", "show:", "hide"}));

    // A server failure while opening is told, and the wait window still goes away.
    calls.clear();
    // Behaves like the fake server except that each open throws, as a missing table on the server
    // would.
    struct Failing : FakeServer {
        cv::data::OpenResult open(const cv::data::OpenRequest &) override
        {
            throw cv::data::RemoteError("sql", "Tabela inexistente");
        }
    } failing;
    // The dataset was open until now; the next abre() asks the new server, fails and leaves it
    // closed.
    ds()->setRemoteServer(&failing);
    screen->abre();
    // Both hooks refer to the local list calls, so they are cleared before it goes out of scope.
    screenHooks().showWait = nullptr;
    screenHooks().hideWait = nullptr;
    EXPECT_EQ(calls, (QStringList{"show:", "hide"}));
    EXPECT_EQ(sink.texts(), QStringList{"Tabela inexistente"});
    EXPECT_FALSE(ds()->active());
    // The toolbar checks that the dataset is open.
    key(Qt::Key_F5);
    key(Qt::Key_F8);
    // Still just the message from the failed opening: F8 did not even ask its delete question.
    EXPECT_EQ(sink.messages.size(), 1);
}

// A register made of declarations only: source, columns and edit fields.
TEST(RegisterDeclared, FieldsFromTheDeclaration)
{
    RecordingMessageSink sink;
    FakeServer server;
    fillBranches(server);
    // Values are matched to fields by position, so the two new fields go after Filial, Sigla and
    // Cidade, and each existing row is given two more values below.
    server.table.fields << FakeServer::text("Ativo", 3) << FakeServer::text("Uf", 2);
    for (auto &r : server.table.rows)
        r << "SIM" << "SP";
    RegisterConfig c;
    c.objectName = "Form_FilialCadastro";
    // No dataset is passed: the screen makes its own from the connection, provider and command.
    c.connection = &server;
    c.provider = "DataSetProvider_FilialCadastro";
    c.commandText = "Select * from FILIAL";
    c.openOnShow = false;
    c.fields = {
        {"Filial", "Filial", EditKind::Text, {}, {}, {}, {}, true, {}},
        {"Sigla", "Sigla", EditKind::Text, {}, {}, {}, {}, true, {}},
        {"Ativo", "Ativo", EditKind::Check, {}, "SIM", "NAO", {}, true, {}},
        {"Uf", "UF", EditKind::Lookup, {}, {}, {}, LookupSpec{"ESTADO", "Uf", "Nome", "DataSetProvider_Uf", "TForm_Estado", {}}, true, {}},
    };
    RegisterScreen screen(c);
    // This screen lives on the stack, so it must not delete itself when closed.
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    QStringList searched;
    // Takes the place of the search window: it notes the table and the text typed so far, and its
    // result becomes the field's value.
    screen.lookupSearch = [&](const LookupSpec &spec, const QString &typed) {
        searched << spec.table + ":" + typed;
        return QString("RJ");
    };
    screen.show();
    QApplication::setActiveWindow(&screen);
    screen.abre();
    ClientDataSet *ds = screen.dataSet();
    EXPECT_EQ(ds->providerName(), "DataSetProvider_FilialCadastro");
    EXPECT_EQ(ds->recordCount(), 3);
    ASSERT_NE(screen.control("Sigla"), nullptr);
    EXPECT_EQ(screen.control("Sigla")->objectName(), "DBEdit_Sigla");
    // An unknown field name gives null, so callers have to check before using the control.
    EXPECT_EQ(screen.control("naoexiste"), nullptr);
    auto *check = qobject_cast<DBCheckBox *>(screen.control("Ativo"));
    ASSERT_NE(check, nullptr);
    // The first row holds "SIM", the value declared as checked.
    EXPECT_TRUE(check->isChecked());

    QTest::keyClick(screen.grid(), Qt::Key_F5);
    auto *filial = qobject_cast<DBEdit *>(screen.control("Filial"));
    EXPECT_TRUE(filial->hasFocus());
    QTest::keyClicks(filial, "04");
    auto *sigla = qobject_cast<DBEdit *>(screen.control("Sigla"));
    sigla->setFocus();
    // Typed in lower case on purpose: the row is stored as "CWB".
    QTest::keyClicks(sigla, "cwb");
    qobject_cast<LookupField *>(screen.control("Uf"))->runSearch();
    check->click();
    QTest::keyClick(sigla, Qt::Key_F6);
    // Nothing follows the colon because the lookup was still empty when the search ran.
    EXPECT_EQ(searched, QStringList{"ESTADO:"});
    ASSERT_EQ(server.table.rows.size(), 4);
    QStringList stored;
    for (const QVariant &v : server.table.rows[3])
        stored << (v.isNull() ? QString("<null>") : v.toString());
    // Cidade has no control in the declaration, so the new row reaches the server with a null
    // there. The one click on the box turned the new row's unchecked state into "SIM".
    EXPECT_EQ(stored, (QStringList{"04", "CWB", "<null>", "SIM", "RJ"}));
    EXPECT_TRUE(sink.messages.isEmpty());
}

// A form taller than the work area: the sub-window fits the area and the edit page scrolls
// to every field, the last one included.
TEST_F(RegisterScreenTest, ATallFormFitsTheWorkAreaAndEveryFieldIsReachable)
{
    auto *tela = new RegisterScreen(config());
    auto *form = new QFormLayout(tela->editPage());
    QList<DBEdit *> campos;
    // All 60 edits are bound to the same field; what matters is only that together they are far
    // taller than the 420 pixel area.
    for (int i = 0; i < 60; ++i) {
        auto *e = new DBEdit(tela->editPage());
        e->setObjectName(QStringLiteral("DBEdit_%1").arg(i));
        e->setDataField(tela->dataSet(), "Sigla");
        form->addRow(QStringLiteral("Campo %1").arg(i), e);
        campos << e;
    }
    QMdiArea area;
    area.resize(700, 420);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QMdiSubWindow *sub = openInMdi(&area, tela);
    // The local area owns the sub-window and destroys it with the screen at the end of the test,
    // so TearDown finds a null pointer. If the test stops before that, the fixture has it to
    // delete.
    screen = tela;
    EXPECT_LE(sub->height(), area.viewport()->height());
    EXPECT_LE(sub->width(), area.viewport()->width());
    tela->abre();
    tela->novo();
    EXPECT_EQ(tela->pageControl()->currentWidget(), tela->editTab());
    campos.last()->setFocus();
    tela->editTab()->ensureWidgetVisible(campos.last());
    const QRect visto = tela->editTab()->viewport()->rect();
    // The edit's position is relative to its parent, so it is mapped into the viewport before the
    // two rectangles are compared.
    const QRect campo(campos.last()->mapTo(tela->editTab()->viewport(), QPoint(0, 0)), campos.last()->size());
    EXPECT_TRUE(visto.contains(campo)) << campo.y() << " " << visto.height();
    EXPECT_TRUE(campos.last()->isEnabled());
}

// The wheel over a list box of the form scrolls the form and leaves the value alone; once the
// user is in the box, the wheel is the box's.
TEST_F(RegisterScreenTest, TheWheelOverAListScrollsTheFormInsteadOfChangingIt)
{
    auto *tela = new RegisterScreen(config());
    auto *form = new QFormLayout(tela->editPage());
    QList<DBComboBox *> listas;
    for (int i = 0; i < 40; ++i) {
        auto *c = new DBComboBox(tela->editPage());
        c->addItems({"AA", "BB", "CC"});
        c->setDataField(tela->dataSet(), "Sigla");
        form->addRow(QStringLiteral("Lista %1").arg(i), c);
        listas << c;
    }
    screen = tela;
    tela->resize(500, 300);
    tela->show();
    tela->abre();
    tela->pageControl()->setCurrentIndex(1);
    QApplication::processEvents();
    // The third box is near the top, so it is in view before any scrolling.
    QComboBox *alvo = listas.at(2);
    const QString antes = alvo->currentText();
    auto gira = [](QWidget *w) {
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        // An angle of -120 is one notch towards the user, which scrolls down. The event is sent
        // straight to the widget, without moving the pointer over it.
        QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    // a box scrolled under the pointer gets no Enter: the wheel must not give it the focus
    for (QComboBox *c : listas)
        EXPECT_EQ(c->focusPolicy(), Qt::StrongFocus);
    gira(alvo);
    EXPECT_EQ(alvo->currentText(), antes);
    EXPECT_GT(tela->editTab()->verticalScrollBar()->value(), 0);
    // The wheel must not start an edit either, or the user would have to cancel a change never
    // made.
    EXPECT_FALSE(ds()->isEditing());
    QApplication::setActiveWindow(tela);
    alvo->setFocus();
    ASSERT_TRUE(alvo->hasFocus());
    gira(alvo);
    EXPECT_NE(alvo->currentText(), antes);
}

// F6 on a row its field still refuses: the field's message, the row stays in edit, nothing is
// sent, and the focus is on the control of that field, on its page.
TEST_F(RegisterScreenTest, ARefusedFieldOnConfirmKeepsTheFocusWithItsMessage)
{
    build();
    auto *filial = new DBEdit(screen->editPage());
    filial->setObjectName("DBEdit_Filial");
    screen->editPage()->layout()->addWidget(filial);
    filial->setDataField(ds(), "Filial");
    const int rows = ds()->recordCount();
    const auto sent = server.table.rows.size();
    key(Qt::Key_F5);
    ASSERT_EQ(ds()->state(), DataSetState::Insert);
    filial->setFocus();
    // Two blanks count as no value for this field, so the post is refused although something was
    // typed.
    QTest::keyClicks(filial, "  ");
    sigla->setFocus();
    QTest::keyClicks(sigla, "CPS");
    // Goes back to the list so that the test can see the screen return to the edit tab by itself.
    screen->pageControl()->setCurrentIndex(0);
    QTest::keyClick(sigla, Qt::Key_F6);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "O campo 'Filial' precisa ter um valor");
    EXPECT_EQ(ds()->state(), DataSetState::Insert);
    EXPECT_EQ(server.table.rows.size(), sent);
    EXPECT_EQ(screen->pageControl()->currentWidget(), screen->editTab());
    // The focus goes to the edit bound to the refused field, not to sigla, which received the F6.
    EXPECT_EQ(QApplication::focusWidget(), filial);

    // Selecting first makes "04" replace the blanks instead of joining them.
    filial->selectAll();
    QTest::keyClicks(filial, "04");
    QTest::keyClick(filial, Qt::Key_F6);
    // The count has not moved since the refusal, so the second confirm raised no message.
    EXPECT_EQ(sink.messages.size(), 1) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(ds()->state(), DataSetState::Browse);
    EXPECT_EQ(ds()->recordCount(), rows + 1);
}
