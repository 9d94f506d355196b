/*
 * Runs the base register screen from opening to export against a fake server that keeps its table
 * in memory. The PadraoTest fixture connects the screen's dataset to that server and sends keys to
 * the grid, so a test can compare what the screen shows, what the dataset holds and what reached
 * the server. An Answer object replies to the question windows, and the exports write real files
 * that are read back. The PadraoStart tests work without the fixture, to check what showing a
 * screen does and which global hooks reach other windows.
 */
#include "shell/Padrao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/tests/FakeServer.h"
#include "shell/PadraoMessage.h"
#include "shell/Processa.h"
#include "platform/ui/ScreenRegistry.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTemporaryDir>
#include "platform/ui/KeyInput.h"

#include <QApplication>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv::shell;
using cv::data::DataSetState;
using cv::ui::test::FakeServer;

namespace {

// Answers every TForm_PadraoMessage with `yes`, counting the questions.
struct Answer {
    // The callback captures this, so an Answer has to stay where it was created and must not be
    // copied or moved.
    explicit Answer(bool yes)
        : runner([this, yes](QDialog &d) {
            auto &m = dynamic_cast<TForm_PadraoMessage &>(d);
            questions << m.Memo->toPlainText().trimmed();
            (yes ? m.btnsim : m.btnnao)->click();
            return d.result();
        })
    {
    }
    // Declared before runner so that it is built first and destroyed last, because the runner's
    // callback writes to it.
    QStringList questions;
    cv::ui::ScopedModalRunner runner;
};

class PadraoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.table.fields = {FakeServer::text("Codigo", 4, true), FakeServer::text("Nome", 30)};
        cv::data::FieldDef valor;
        valor.name = "Valor";
        valor.type = cv::data::FieldType::Float;
        server.table.fields << valor;
        // The rows are out of order by code and by name, which makes sorting visible. The
        // lower-case "banco" and the characters <, > and & serve the tests of case and of
        // escaping.
        server.table.rows = {{"0003", "banco <abc>", 10.5}, {"0001", "Abacate", 1234.5}, {"0002", "Zeta & cia", 0.0}};
        screen = new TForm_Padrao;
        ds = screen->ClientDataSet_Cadastro;
        ds->setRemoteServer(&server);
        ds->setProviderName("DataSetProvider_Cheque");
        // The screen starts with the command text "Select * From", so adding the table name
        // completes the query.
        ds->setCommandText(ds->commandText() + " CHEQUE");
        // A fixed day and login make the lines at the foot of the HTML export predictable.
        screen->hoje = [] { return QDate(2024, 3, 9); };
        screen->login = [] { return QString("MASTER"); };
        screen->show();
        QApplication::setActiveWindow(screen);
        // Called directly, so the rows are there without running the event loop. The dataset must
        // have its server, provider and command by this point.
        screen->abre();
    }
    // A test that closes the screen may already have freed it; the QPointer is then null and the
    // delete does nothing.
    void TearDown() override { delete screen.data(); }

    void key(int k) { cv::ui::pressKey(screen->grid(), Qt::Key(k)); }
    bool enabled(const char *b) { return screen->button(b)->isEnabled(); }
    // Picks an entry of the "&Exportar" drop-down, as the user does.
    void exporta(const QString &entrada)
    {
        QMenu *menu = screen->button("ToolButton_Exportar")->menu();
        // A failed ASSERT leaves this helper only, and the calling test carries on with the
        // failure recorded.
        ASSERT_NE(menu, nullptr);
        QStringList entradas;
        for (QAction *a : menu->actions())
            entradas << a->text();
        ASSERT_EQ(entradas, (QStringList{"Exportar para HTML", "Exportar para Excel"}));
        // entrada must be one of the two captions checked above, since indexOf() gives -1 for
        // anything else and at() needs a valid index.
        menu->actions().at(int(entradas.indexOf(entrada)))->trigger();
    }

    FakeServer server;
    cv::ui::RecordingMessageSink sink;
    QPointer<TForm_Padrao> screen;
    cv::data::ClientDataSet *ds = nullptr;
    QTemporaryDir dir;
};

// Uses the external unzip tool to print one entry of the archive. The result is empty if the tool
// cannot run or the entry is not found, so callers check it before parsing.
QString unzip(const QString &file, const QString &entry)
{
    QProcess p;
    p.start("unzip", {"-p", file, entry});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(PadraoTest, CaptionsAndStartingState)
{
    EXPECT_EQ(screen->objectName(), "Form_Padrao");
    EXPECT_EQ(screen->windowTitle(), "Padrão");
    EXPECT_EQ(screen->pageControl()->tabText(0), "C&onsulta");
    EXPECT_EQ(screen->pageControl()->tabText(1), "Cada&stro");
    const QStringList order{"&Novo F5", "&Confirmar F6", "C&ancelar F7", "&Deletar F8", "F1&0", "F1&1", "&Exportar", "&Fechar"};
    QStringList shown;
    // The cast skips separators and other widgets, leaving the buttons in their order on the bar.
    for (QAction *a : screen->toolBar()->actions())
        if (auto *b = qobject_cast<QToolButton *>(screen->toolBar()->widgetForAction(a)))
            shown << b->text();
    EXPECT_EQ(shown, order);
    EXPECT_EQ(ds->commandText(), "Select * From CHEQUE");
    EXPECT_FALSE(screen->DBEdit_Cod->isVisibleTo(screen));
    EXPECT_TRUE(enabled("ToolButton_Novo"));
    EXPECT_TRUE(enabled("ToolButton_Exportar"));
    EXPECT_FALSE(enabled("ToolButton_Salvar"));
    EXPECT_FALSE(enabled("ToolButton_Cancelar"));
    EXPECT_TRUE(screen->Panel_Pesquisa->isEnabled());
}

TEST_F(PadraoTest, NewProposesACodeAndConfirmApplies)
{
    key(Qt::Key_F5);
    EXPECT_EQ(ds->state(), DataSetState::Insert);
    EXPECT_EQ(screen->pageControl()->currentIndex(), 1);
    bool numeric = false;
    // The test checks the form and range of the proposed code, 0 to 9998, and expects no
    // particular value.
    const int code = ds->fieldByName("Codigo")->asString().toInt(&numeric);
    EXPECT_TRUE(numeric);
    EXPECT_GE(code, 0);
    EXPECT_LE(code, 9998);
    EXPECT_FALSE(enabled("ToolButton_Novo"));
    EXPECT_FALSE(screen->Panel_Pesquisa->isEnabled());
    EXPECT_TRUE(enabled("ToolButton_Salvar"));

    // Replaces the proposal with a code that none of the three rows uses, so the rest of the test
    // does not depend on it.
    ds->fieldByName("Codigo")->setAsString("0009");
    ds->fieldByName("Nome")->setAsString("NOVO");
    key(Qt::Key_F6);
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    ASSERT_EQ(server.table.rows.size(), 4);
    EXPECT_TRUE(enabled("ToolButton_Novo"));

    // Cancel keeps the register page in view here.
    key(Qt::Key_F5);
    key(Qt::Key_F7);
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    // The three original rows plus the one confirmed above; the record started by the second F5 is
    // gone.
    EXPECT_EQ(ds->recordCount(), 4);
    EXPECT_EQ(screen->pageControl()->currentIndex(), 1);
}

TEST_F(PadraoTest, DeleteWaitsForConfirm)
{
    {
        // Each Answer has a block of its own, so its runner is removed before the next one is
        // installed.
        Answer no(false);
        key(Qt::Key_F8);
        EXPECT_EQ(no.questions, QStringList{"Deseja excluir esse registro?"});
        EXPECT_EQ(ds->recordCount(), 3);
    }
    {
        Answer yes(true);
        key(Qt::Key_F8);
    }
    // F8 takes the row out of the dataset only, and F6 sends the deletion. In between the dataset
    // has 2 rows and the server still 3.
    EXPECT_EQ(ds->recordCount(), 2);
    EXPECT_EQ(server.table.rows.size(), 3);   // nothing sent yet
    EXPECT_TRUE(enabled("ToolButton_Salvar"));
    key(Qt::Key_F6);
    EXPECT_EQ(server.table.rows.size(), 2);
    // Once the server has accepted the deletion, no change is left pending.
    EXPECT_EQ(ds->changeCount(), 0);
}

TEST_F(PadraoTest, DeleteThenCloseLeavesTheRowInTheDatabase)
{
    {
        Answer yes(true);
        key(Qt::Key_F8);
    }
    key(Qt::Key_Escape);
    // The closed screen is freed through a deferred delete, which has to be delivered by hand
    // because no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(server.table.rows.size(), 3);
}

TEST_F(PadraoTest, PreviousAndNextEvenWhenClosed)
{
    key(Qt::Key_F11);
    EXPECT_EQ(ds->recNo(), 2);
    key(Qt::Key_F10);
    EXPECT_EQ(ds->recNo(), 1);
    // With the dataset closed the three keys must have no effect. The empty sink shows that they
    // do not end in an error message either.
    ds->close();
    key(Qt::Key_F11);
    key(Qt::Key_F10);
    key(Qt::Key_F5);   // the toolbar checks that the dataset is open
    EXPECT_FALSE(ds->active());
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(PadraoTest, QuickSearchFollowsTheSortIgnoringCase)
{
    QHeaderView *titulos = screen->grid()->horizontalHeader();
    // The header's viewport position gives the left edge of column 1, so the click falls just
    // inside the Nome title.
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(1) + 5, titulos->height() / 2));   // sort by Nome
    ASSERT_EQ(ds->indexFieldNames(), "Nome");
    // Sorted by name, Abacate is the first row. Starting from the last one proves that the search
    // moved the cursor.
    ds->last();
    screen->Edit_Pesquisa->setFocus();
    cv::ui::typeText(screen->Edit_Pesquisa, "ab");
    EXPECT_EQ(screen->Edit_Pesquisa->text(), "AB");
    EXPECT_EQ(ds->fieldByName("Nome")->asString(), "Abacate");
    cv::ui::typeText(screen->Edit_Pesquisa, "X");   // no match: stays
    EXPECT_EQ(ds->fieldByName("Nome")->asString(), "Abacate");
}

TEST_F(PadraoTest, CodeIsPaddedWhenLeft)
{
    screen->DBEdit_Cod->show();
    // The dataset has to be in edit state before the control can store its text in the field.
    ds->edit();
    // Numbers are trimmed and filled with zeros to four digits, so " 12 " becomes 0012. 1234 is
    // already full, and AB is not a number, so both stay as typed.
    struct {
        const char *typed, *stored;
    } cases[] = {{"7", "0007"}, {" 12 ", "0012"}, {"1234", "1234"}, {"AB", "AB"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        screen->DBEdit_Cod->setFocus();
        screen->DBEdit_Cod->selectAll();
        cv::ui::typeText(screen->DBEdit_Cod, c.typed);
        // Leaving the edit: its text is stored, then completed.
        screen->DBEdit_Cod->commit();
        // Raised by hand, since the focus does not really leave the edit here. It must follow the
        // commit, because the padding completes the text already stored.
        screen->DBEdit_Cod->editingFinished();
        EXPECT_EQ(ds->fieldByName("Codigo")->asString(), c.stored);
    }
}

TEST_F(PadraoTest, ExportsToHtml)
{
    // The widths are fixed because the export writes them into the table cells, where they are
    // compared below.
    screen->grid()->setColumnWidth(0, 50);
    screen->grid()->setColumnWidth(1, 120);
    screen->grid()->setColumnWidth(2, 80);
    const QString file = dir.filePath("grade.htm");
    QStringList opened;
    // Records the path instead of starting a program to show the file.
    auto previous = cv::office::setFileOpener([&](const QString &p) { opened << p; return true; });
    screen->escolheArquivo = [&](bool) { return file; };
    exporta("Exportar para HTML");
    // Put back before the ASSERTs below, which could leave the test early while the opener still
    // refers to the local list.
    cv::office::setFileOpener(previous);
    EXPECT_EQ(opened, QStringList{file});

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is written in Windows-1252; read as UTF-8, the accented title would not match.
    const QString html = cv::text::fromWindows1252(f.readAll());
    EXPECT_TRUE(html.endsWith("</html>\r\n"));
    const QStringList lines = html.split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"<html>", "<head>", "<title>Carrovelox</title>", "</head>", "<body>"}));
    EXPECT_TRUE(lines.contains("<b>Padrão</b>"));
    EXPECT_TRUE(lines.contains("<table border=\"1\" >"));

    // The cells, row by row.
    QList<QStringList> rows;
    // Captures the width and the content. The shading in the middle is optional and is accepted
    // without being checked.
    static const QRegularExpression cell(R"re(^<td width="(\d+)"( bgcolor="#EFEFEF")?><font face="Courier New" size="2">(.*)</font></td>$)re");
    // A <tr> starts a row, and its cells are kept as "width|text", so one comparison covers both.
    // The title row comes first, which makes 4 rows for 3 records.
    for (const QString &l : lines) {
        if (l == "<tr>")
            rows << QStringList();
        else if (auto m = cell.match(l); m.hasMatch())
            rows.last() << m.captured(1) + "|" + m.captured(3);
    }
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"50|<b>Codigo</b>", "120|<b>Nome</b>", "80|<b>Valor</b>"}));
    EXPECT_EQ(rows[1].at(1), "120|banco &lt;abc&gt;");
    EXPECT_EQ(rows[3].at(1), "120|Zeta &amp; cia");
    // rows[2] is the second record, model row 1, because rows[0] holds the titles. The value must
    // be exported as the grid displays it.
    EXPECT_EQ(rows[2].at(2), "80|" + screen->grid()->model()->index(1, 2).data().toString());
    EXPECT_TRUE(lines.contains("Data....: 09 de março de 2024<br>"));
    EXPECT_TRUE(lines.contains("Usuario.: MASTER<br>"));

    // A long login is cut with the label to 25 characters.
    const QStringList cut = HtmlDaGrade({}, QDate(2024, 1, 2), "ADMINISTRADOR-DO-SISTEMA");
    // The label with its blank takes 10 characters, which leaves 15 for the login.
    EXPECT_TRUE(cut.contains("Usuario.: ADMINISTRADOR-D<br>"));
    EXPECT_TRUE(cut.contains("Data....: 02 de janeiro de 2024<br>"));
}

TEST_F(PadraoTest, ExportsToASpreadsheetAfterConfirming)
{
    const QString file = dir.filePath("grade.xlsx");
    auto previous = cv::office::setFileOpener([](const QString &) { return true; });
    screen->escolheArquivo = [&](bool) { return file; };
    {
        Answer no(false);
        exporta("Exportar para Excel");
        EXPECT_EQ(no.questions, QStringList{"Confirma a geração da planilha?"});
        EXPECT_FALSE(QFile::exists(file));
    }
    // Moves away from the first record, so that finding record 1 afterwards shows that the export
    // went back to the start.
    ds->last();
    {
        Answer yes(true);
        exporta("Exportar para Excel");
    }
    cv::office::setFileOpener(previous);
    EXPECT_EQ(ds->recNo(), 1);

    const QString sheet = unzip(file, "xl/worksheets/sheet1.xml");
    // Cell texts are kept once in a shared table, and the cells in the sheet hold only an index
    // into it.
    const QString strings = unzip(file, "xl/sharedStrings.xml");
    ASSERT_FALSE(sheet.isEmpty()) << "unzip could not read the file";
    QStringList shared;
    // The position of a match serves as its index, so each entry has to match or the later texts
    // would be shifted.
    static const QRegularExpression si(R"re(<si><t[^>]*>([^<]*)</t></si>)re");
    for (auto it = si.globalMatch(strings); it.hasNext();)
        shared << it.next().captured(1);
    QMap<QString, QString> cells;   // "A1" -> text
    // Takes only the cells marked as shared strings; a cell stored as a number would be absent
    // from the map.
    static const QRegularExpression c(R"re(<c r="([A-Z]+\d+)"[^>]*t="s"[^>]*><v>(\d+)</v></c>)re");
    for (auto it = c.globalMatch(sheet); it.hasNext();) {
        const auto m = it.next();
        cells[m.captured(1)] = shared.value(m.captured(2).toInt());
    }
    EXPECT_EQ(cells.value("A1"), "Padrão");
    EXPECT_FALSE(cells.contains("A2"));
    EXPECT_EQ(cells.value("A3"), "Codigo");
    EXPECT_EQ(cells.value("B3"), "Nome");
    EXPECT_EQ(cells.value("C3"), "Valor");
    EXPECT_EQ(cells.value("A4"), "0003");
    // The raw XML is compared, so the escapes are still in the text.
    EXPECT_EQ(cells.value("B4"), "banco &lt;abc&gt;");
    EXPECT_EQ(cells.value("B6"), "Zeta &amp; cia");
    // The title is in row 1 and the column names in row 3, so row 5 is the second record. Finding
    // C5 in the map also shows that Valor is written as text, the way the grid displays it.
    EXPECT_EQ(cells.value("C5"), screen->grid()->model()->index(1, 2).data().toString());
}

TEST(PadraoStart, ShowingReadsTheRowsOnceVisible)
{
    cv::ui::RecordingMessageSink sink;
    FakeServer server;
    cv::ui::test::fillBranches(server);
    TForm_Padrao screen;
    // The screen is a local variable here, so closing it must not delete it.
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    screen.ClientDataSet_Cadastro->setRemoteServer(&server);
    screen.ClientDataSet_Cadastro->setProviderName("DataSetProvider_FilialCadastro");
    // Starts on the register page, so that index 0 later shows that opening brought the query page
    // back.
    screen.pageControl()->setCurrentIndex(1);
    EXPECT_FALSE(screen.ClientDataSet_Cadastro->active());
    screen.show();
    // Runs the pending events, so that an opening left for after show() has happened before the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.ClientDataSet_Cadastro->active());
    EXPECT_EQ(screen.pageControl()->currentIndex(), 0);
    EXPECT_EQ(screen.grid()->model()->rowCount(), 3);
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.texts().join('|').toStdString();
}

// What the programs install at start: the base screen by name, the wait window around
// opening, and the reconcile dialog for datasets without a handler of their own.
TEST(PadraoStart, InstalledHooksReachTheShellWindows)
{
    cv::ui::RecordingMessageSink sink;
    InstalaBaseDasTelas();
    EXPECT_TRUE(cv::ui::isScreenRegistered("TForm_Padrao"));
    std::unique_ptr<QWidget> made(cv::ui::createScreen("TForm_Padrao"));
    EXPECT_NE(qobject_cast<TForm_Padrao *>(made.get()), nullptr);

    // Looks for the wait window at the moment the server is asked for the rows, since it is meant
    // to exist only around that call and is gone once abre() returns.
    struct Watching : FakeServer {
        bool waitShown = false;
        cv::data::OpenResult open(const cv::data::OpenRequest &r) override
        {
            waitShown = Form_Processa() != nullptr && Form_Processa()->isVisible();
            return FakeServer::open(r);
        }
    } server;
    cv::ui::test::fillBranches(server);
    cv::ui::RegisterConfig c;
    c.connection = &server;
    c.provider = "DataSetProvider_FilialCadastro";
    // Leaves abre() below as the one call that opens the dataset.
    c.openOnShow = false;
    c.waitMessage = "Aguarde! Pesquisando Filiais";
    cv::ui::RegisterScreen screen(c);
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    screen.abre();
    EXPECT_TRUE(server.waitShown);
    EXPECT_EQ(Form_Processa(), nullptr);

    QStringList dialogs;
    cv::ui::ScopedModalRunner runner([&](QDialog &d) {
        dialogs << d.objectName();
        // Closes the dialog at once, so that the test does not wait for a user.
        d.reject();
        return d.result();
    });
    // The server turns down each changed row with this reason, which is what calls for the
    // reconcile dialog.
    server.refuse = [](const cv::data::DeltaRow &) { return QStringLiteral("recusado"); };
    // The delete question of this screen is answered through the sink: the dialogs list below
    // holds Form_Erro alone.
    sink.answerYes();
    screen.deletar();
    EXPECT_EQ(dialogs, QStringList{"Form_Erro"});
    // The refused deletion is not lost; it stays in the dataset as a pending change.
    EXPECT_EQ(screen.dataSet()->changeCount(), 1);
    // The screen hooks and the default reconcile handler are global, so both are cleared, or later
    // tests in the same process would still meet them.
    cv::ui::screenHooks() = {};
    cv::data::ClientDataSet::setDefaultReconcileHandler({});
}
