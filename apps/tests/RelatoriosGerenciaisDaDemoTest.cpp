// The management reports on a fresh demo, opened by their rows of the demo menu as a manager does:
// the bills issued by day and the bills by freight payment, each printed to PDF with the demo's
// authorised bills; a user without the reports' menu rows gets nothing from the server.
#include "apps/tests/SessaoDoDemo.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "reports/conhecimentos/ConhecimentosEmitidos.h"
#include "reports/clientes/FrequenciaDeCarregamento.h"
#include "reports/conhecimentos/ConhecimentosEmitidosCifFob.h"
#include "reports/conhecimentos/PesoPorDestino.h"
#include "reports/planilhas/PlanilhasExcel.h"
#include "reports/painel/PainelGerencial.h"
#include "platform/ui/MaskEdit.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/analises/Analises.h"
#include "reports/vendas/Faturamento.h"
#include "platform/text/NumberFormat.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/ui/GroupingGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/office/Spreadsheet.h"
#include "tests/support/PlanilhaLida.h"
#include "shell/Despacho.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QFileDialog>
#include <QToolButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Each test gets its own server over the demo, a session opened on it and an MDI area that
// receives the screens. A test opens a screen through its menu row, sets fields, prints and checks
// what came out. Text reports go through the output hook, which writes each one to a PDF and adds
// its path to impressos; page reports do not pass there, so tests that print them install a
// preview hook of their own. Messages are recorded in mensagens, and most assertions append them
// so that a refusal by a screen shows its reason.
class RelatoriosGerenciaisDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server has to exist before the session, which is opened on it.
        f = std::make_unique<test::ServerFixture>();
        test::abreSessaoDoDemo(*f, QDateTime::currentDateTime());
        // Accepts the print settings unchanged. The hook that was in place before is kept for
        // TearDown, as is the output hook's.
        m_setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
        // The file name uses the size before the append, so the first report is relatorio-0.pdf
        // and impressos[0] is its path. Returning true reports the output as done. The hook
        // captures this, so it must not outlive the test object.
        m_saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            const QString pdf = QDir(pdfs.path()).filePath(QStringLiteral("relatorio-%1.pdf").arg(impressos.size()));
            EXPECT_TRUE(print::writeTextPdf(d, pdf));
            impressos << pdf;
            return true;
        });
        // Despacho is given this area's viewport as the space for its screens, so a fixed size
        // makes the layout the same on each run.
        area = std::make_unique<QMdiArea>();
        area->resize(1366, 700);
    }
    // The order matters: the hooks go back first because one captures this, then the area goes
    // with the screens in it, and only then the server those screens are connected to. The shared
    // configuration is replaced by a default one so that the next test does not start with this
    // session's values.
    void TearDown() override
    {
        print::setTextSetupHook(m_setup);
        print::setTextOutputHook(m_saida);
        area.reset();
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    // The screen of the demo menu's row `id`, opened as a click on it does.
    QWidget *abreDoMenu(const char *id)
    {
        // The form's name comes from the demo's Menu table, so a missing or changed row makes the
        // test fail. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
        // function that returns a value; callers therefore test the returned pointer themselves.
        auto db = f->connection();
        shell::LinhaDoMenu linha;
        linha.Id = QLatin1String(id);
        linha.Form = db->scalar(QStringLiteral("Select Form from Menu where Id=:I"), {data::Param{QStringLiteral("I"), linha.Id}}).toString();
        EXPECT_FALSE(linha.Form.isEmpty()) << "the demo menu has no row " << id;
        shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
        return despacho.despacha(linha);
    }

    // Declared first, so it is constructed before the other members and destroyed after them. The
    // spreadsheet test checks that its file is written under this path.
    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<QMdiArea> area;
    ui::RecordingMessageSink mensagens;
    // The directory is deleted with the fixture, so a PDF has to be read within the test that
    // printed it.
    QTemporaryDir pdfs;
    // Serves as print counter and as list of files: a report that was refused leaves the size
    // unchanged, which is what the size assertions catch.
    QStringList impressos;
    print::TextSetupHook m_setup;
    print::TextOutputHook m_saida;
};

TEST_F(RelatoriosGerenciaisDaDemo, aManagerPrintsTheBillsIssuedAndByFreightPaymentToPdf)
{
    // qobject_cast gives null both when no screen opened and when the row opened a screen of
    // another class, so the one assertion covers both.
    auto *emitidos = qobject_cast<reports::TForm_RelatorioConhecimentosEmitidos *>(abreDoMenu("0552"));
    ASSERT_NE(emitidos, nullptr);
    // The series is found by its text, so the test does not depend on the order of the list.
    for (int i = 0; i < emitidos->CheckListBox_Serie->count(); ++i)
        if (emitidos->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
            emitidos->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    // the demo's authorised bill was issued three days ago
    emitidos->DateEdit_Inicial->setDate(QDate::currentDate().addDays(-7));
    emitidos->DateEdit_Final->setDate(QDate::currentDate());
    emitidos->BitBtn_Imprimir->click();
    // Stops the test before impressos[0] is read, since indexing an empty list is not allowed.
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QString texto = test::textoDoPdf(impressos[0]);
    EXPECT_TRUE(texto.contains(QStringLiteral("RELATORIO DE CONHECIMENTOS EMITIDOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("00000100"))) << "the demo's authorised CT-e 9005";
    EXPECT_FALSE(texto.contains(QStringLiteral("00000099"))) << "the cancelled CT-e was never authorised in the period's rows";
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Geral")));

    auto *cifFob = qobject_cast<reports::TForm_RelatorioConhecimentosEmitidosCifFob *>(abreDoMenu("0558"));
    ASSERT_NE(cifFob, nullptr);
    cifFob->DateEdit_Inicial->setDate(QDate::currentDate().addDays(-7));
    cifFob->DateEdit_Final->setDate(QDate::currentDate());
    cifFob->BitBtn_Imprimir->click();
    ASSERT_EQ(impressos.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    const QString detalhado = test::textoDoPdf(impressos[1]);
    EXPECT_TRUE(detalhado.contains(QStringLiteral("RELATORIO DE CONHECIMENTOS EMITIDOS - CIF/FOB")));
    // every series, print state and authority's answer: the rejected 00000101 and the waiting 9001 too
    for (const char *numero : {"00000100", "00000099", "00000101", "000000009001"})
        EXPECT_TRUE(detalhado.contains(QLatin1String(numero))) << numero << " missing from: " << detalhado.toStdString();
    // Looks back at the first report's text, not the second's: over the same period, 00000101 must
    // be in the CIF/FOB list and absent from the bills issued.
    EXPECT_FALSE(texto.contains(QStringLiteral("00000101"))) << "the bills issued are the authorised ones only";
}

// The demo's rows the reports' own rules turn on: a CT-e authorised yesterday at 23:10 is in a
// period that ends yesterday; one paid by its recipient is listed as FOB; the demo trip's two
// manifests of one number in two series count their bills once each; a payer's two commercial
// telephones give two lines, each with its seller.
TEST_F(RelatoriosGerenciaisDaDemo, theDemosRowsShowTheWholeLastDayFobTwoSeriesAndTwoContacts)
{
    // Read once, so that all the periods below are built from the same day even if midnight passes
    // during the test.
    const QDate hoje = QDate::currentDate();
    auto *emitidos = qobject_cast<reports::TForm_RelatorioConhecimentosEmitidos *>(abreDoMenu("0552"));
    ASSERT_NE(emitidos, nullptr);
    for (int i = 0; i < emitidos->CheckListBox_Serie->count(); ++i)
        if (emitidos->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
            emitidos->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    emitidos->DateEdit_Inicial->setDate(hoje.addDays(-7));
    // With today as 15 June the period is 8 to 14 June. If the end were compared as 14 June 00:00,
    // the bill stamped 14 June 23:10 would drop out.
    emitidos->DateEdit_Final->setDate(hoje.addDays(-1));
    emitidos->BitBtn_Imprimir->click();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QString ateOntem = test::textoDoPdf(impressos.last());
    EXPECT_TRUE(ateOntem.contains(QStringLiteral("00000103"))) << "stamped 23:10 on the last day: " << ateOntem.toStdString();
    EXPECT_TRUE(ateOntem.contains(QStringLiteral("00000104")));

    auto *cifFob = qobject_cast<reports::TForm_RelatorioConhecimentosEmitidosCifFob *>(abreDoMenu("0558"));
    ASSERT_NE(cifFob, nullptr);
    cifFob->DateEdit_Inicial->setDate(hoje.addDays(-7));
    cifFob->DateEdit_Final->setDate(hoje);
    // On a combo that is not editable, setCurrentText changes nothing when no item has the text.
    // The absence of 00000103 below therefore also shows that the filter took effect.
    cifFob->ComboBox_CifFob->setCurrentText(QStringLiteral("FOB"));
    cifFob->BitBtn_Imprimir->click();
    ASSERT_EQ(impressos.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    const QString soFob = test::textoDoPdf(impressos.last());
    EXPECT_TRUE(soFob.contains(QStringLiteral("FRETE-FOB")));
    EXPECT_TRUE(soFob.contains(QStringLiteral("00000104"))) << soFob.toStdString();
    // The same bill was in the first report, so it exists in the demo and its absence here comes
    // from the filter.
    EXPECT_FALSE(soFob.contains(QStringLiteral("00000103"))) << "a CIF bill under FOB: " << soFob.toStdString();

    auto *peso = qobject_cast<reports::TForm_PesoPorDestino *>(abreDoMenu("0553"));
    ASSERT_NE(peso, nullptr);
    // Stays at -1 when no branch starts with "02". The assertion after the loop then stops the
    // test, because setCurrentIndex(-1) would just clear the selection.
    int destino = -1;
    for (int i = 0; i < peso->ComboBox_Filial->count(); ++i)
        if (peso->ComboBox_Filial->itemText(i).startsWith(QLatin1String("02")))
            destino = i;
    ASSERT_GE(destino, 0);
    peso->ComboBox_Filial->setCurrentIndex(destino);
    peso->DateEdit_Inicio->setDate(hoje);
    peso->DateEdit_Fim->setDate(hoje);
    // The result is read from the screen's total, not from a PDF. This report adds nothing to
    // impressos, so the next text report is expected as the third. The right total is 4 x 40 =
    // 160; counting three bills twice would give 7 x 40 = 280.
    peso->Imprimir();
    // four bills of 40 kg on three manifests; joined without the series, the two numbered alike
    // would count three of them twice
    EXPECT_EQ(peso->Edit_PesoTotal->text(), QStringLiteral("160")) << mensagens.texts().join(u'\n').toStdString();

    auto *frequencia = qobject_cast<reports::TForm_RelatorioClientesAciduo *>(abreDoMenu("0555"));
    ASSERT_NE(frequencia, nullptr);
    frequencia->DateTimePicker_Inicio->setDate(hoje.addDays(-7));
    frequencia->DateTimePicker_Fim->setDate(hoje);
    // findText returns -1 when the item is absent, and the assertion stops the test before that
    // reaches the combo.
    const int contato = frequencia->ComboBox_Contato->findText(QStringLiteral("TELEFONE COMERCIAL"));
    ASSERT_GE(contato, 0);
    frequencia->ComboBox_Contato->setCurrentIndex(contato);
    frequencia->Imprimir();
    ASSERT_EQ(impressos.size(), 3) << mensagens.texts().join(u'\n').toStdString();
    const QString clientes = test::textoDoPdf(impressos.last());
    // the line's fields are cut to their columns: the seller to 20, the contact's name to 13
    QStringList doPagador;
    // Keeps only the lines that begin with branch 01 and this payer's number, which leaves out
    // headings, totals and other clients.
    for (const QString &l : clientes.split(u'\n'))
        if (l.startsWith(QLatin1String("01 33.445.566/0001-86")))
            doPagador << l;
    // Exactly two lines are needed before doPagador[0] and doPagador[1] are read below.
    ASSERT_EQ(doPagador.size(), 2) << clientes.toStdString();
    // The expected text is exactly 20 characters, "901-" and the first 16 of the name, so it
    // matches a seller cut to its column.
    for (const QString &l : doPagador)
        EXPECT_TRUE(l.contains(QLatin1String("901-CARLOS ALBERTO V"))) << l.toStdString();
    // The order is checked too: JOSE ROBERTO has to come on the first line. His 12 characters fit
    // the 13 of the column, while the second contact is cut to "MARIA EXPEDIC".
    EXPECT_TRUE(doPagador[0].contains(QLatin1String("JOSE ROBERTO"))) << doPagador[0].toStdString();
    EXPECT_TRUE(doPagador[1].contains(QLatin1String("MARIA EXPEDIC"))) << doPagador[1].toStdString();
}

// Each of the seven reports opens from its row of the demo's "Gerencial" node.
TEST_F(RelatoriosGerenciaisDaDemo, everyReportOpensFromItsMenuRow)
{
    // The screens are not closed between turns, so all of them stay open in the area together
    // until TearDown.
    for (const char *id : {"0552", "0553", "0554", "0555", "0556", "0557", "0558"}) {
        QWidget *tela = abreDoMenu(id);
        ASSERT_NE(tela, nullptr) << id << ": " << mensagens.texts().join(u'\n').toStdString();
        // The class name may carry namespaces, so only the part after the last "::" is compared.
        // An object named Form_PesoPorDestino must belong to the class TForm_PesoPorDestino.
        EXPECT_EQ(u'T' + tela->objectName(), QString::fromLatin1(tela->metaObject()->className()).section(QStringLiteral("::"), -1)) << id;
        EXPECT_EQ(f->connection()->scalar(QStringLiteral("Select Parent from Menu where Id=:I"), {data::Param{QStringLiteral("I"), QLatin1String(id)}})
                      .toString(),
                  QStringLiteral("0550"));
    }
}

// The bills' spreadsheet from its row: model 2 over every branch and series of the last month,
// written into the installation's "Planilhas/CT-e" and read back; the other three screens open
// from their rows under the same node.
TEST_F(RelatoriosGerenciaisDaDemo, aManagerWritesTheBillsSpreadsheetOfTheDemo)
{
    QStringList abertos;
    // Records the path and answers true as if the file had been opened. The lambda refers to the
    // local list, so the former opener is put back before the test ends.
    const office::FileOpener anterior = office::setFileOpener([&abertos](const QString &p) {
        abertos << p;
        return true;
    });
    auto *cte = qobject_cast<reports::TForm_ExcelCTe *>(abreDoMenu("2840"));
    ASSERT_NE(cte, nullptr) << mensagens.texts().join(u'\n').toStdString();
    // The second tab is index 1, and so are its date, button and row count. The branch and series
    // combos used with it are element 0 of their arrays, so one index does not serve them all.
    cte->PageControl->setCurrentIndex(1);
    cte->ComboBox_Filial[0]->setCurrentIndex(cte->ComboBox_Filial[0]->findText(QStringLiteral("TODAS")));
    cte->ComboBox_Serie[0]->setCurrentIndex(cte->ComboBox_Serie[0]->findText(QStringLiteral("TODAS")));
    // Only the start is set; the end of the period stays as the screen opened with it.
    cte->DateTimePicker_Inicio[1]->setDate(QDate::currentDate().addDays(-30));
    cte->BitBtn_Pesquisar[1]->click();
    ASSERT_GT(cte->linhas(1), 0) << mensagens.texts().join(u'\n').toStdString();
    // The answer has to be in place before GerarPlanilha runs, since a question it asks is
    // answered by the sink at that moment.
    mensagens.answerYes();
    const QString arquivo = cte->GerarPlanilha();
    ASSERT_FALSE(arquivo.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // Comparing whole lists checks that one file was opened, once, and that it is the one
    // returned.
    EXPECT_EQ(abertos, QStringList{arquivo});
    EXPECT_TRUE(arquivo.startsWith(QDir(home.path()).absolutePath())) << arquivo.toStdString();
    const test::PlanilhaLida lida = test::lePlanilha(arquivo);
    // The sheet has one heading row above the bills: 5 rows on the screen give 6 in the file. Row
    // 0 is therefore checked as heading and the loop below starts at 1.
    ASSERT_EQ(lida.linhas.size(), cte->linhas(1) + 1);
    EXPECT_EQ(lida.celula(0, 2), QStringLiteral("CT-e"));
    for (int l = 1; l < lida.linhas.size(); ++l)
        EXPECT_EQ(lida.celula(l, 20), QStringLiteral("DOCUMENTO IMPRESSO")) << l;
    office::setFileOpener(anterior);
    for (const char *id : {"2841", "2842", "2843"}) {
        QWidget *tela = abreDoMenu(id);
        ASSERT_NE(tela, nullptr) << id << ": " << mensagens.texts().join(u'\n').toStdString();
        // The cast to the shared base class is enough here, as these rows are only checked to open
        // a spreadsheet screen.
        EXPECT_TRUE(qobject_cast<reports::TelaDePlanilha *>(tela)) << id;
        EXPECT_EQ(f->connection()->scalar(QStringLiteral("Select Parent from Menu where Id=:I"), {data::Param{QStringLiteral("I"), QLatin1String(id)}})
                      .toString(),
                  QStringLiteral("0550"));
    }
}

// The management panel from the main window's picture: the issued view of the demo grouped by
// branch and saved as a spreadsheet, read back with its group rows; the picture again brings the
// one screen forward.
TEST_F(RelatoriosGerenciaisDaDemo, aManagerOpensThePanelFromThePictureAndSavesTheIssuedByBranch)
{
    QStringList abertos;
    const office::FileOpener anterior = office::setFileOpener([&abertos](const QString &p) {
        abertos << p;
        return true;
    });
    // This test uses the main window itself instead of the fixture's area, so the panel is looked
    // for inside menu.Image_Principal.
    shell::TFORM_MENU menu;
    // The connections and the configuration are handed over before FormShow, so that they are
    // there when it runs.
    menu.usaConexoes(&f->broker(remote::identity::Acesso), &f->broker(remote::identity::Licenca), &shell::Config(), QDate::currentDate());
    menu.FormShow();
    menu.resize(1366, 768);
    menu.show();
    QApplication::processEvents();
    menu.abreAtalho(QStringLiteral("Image_PainelGerencial"));
    auto *painel = qobject_cast<reports::TForm_PainelGerencial *>(ui::findOpenScreen(menu.Image_Principal, QStringLiteral("TForm_PainelGerencial")));
    ASSERT_NE(painel, nullptr) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(painel->windowTitle(), QStringLiteral("Painel Gerencial - 1.0"));
    // The same index CE picks the menu item, its grid and, further down, the view to export, so
    // the three stay on one view.
    painel->Item[reports::TForm_PainelGerencial::CE]->click();
    ui::GroupingGrid *grade = painel->Grid[reports::TForm_PainelGerencial::CE];
    // The data set pointer is checked before its record count, which would otherwise be read
    // through null.
    ASSERT_NE(grade->view().dataSet(), nullptr);
    ASSERT_GT(grade->view().dataSet()->recordCount(), 0) << mensagens.texts().join(u'\n').toStdString();
    // Clicking the branch column's button groups the grid by branch; the outline read below then
    // has its "Filial : " rows.
    painel->findChild<QToolButton *>(QStringLiteral("Button_cxGridCEDBVFilial"))->click();
    grade->expandAll();
    QApplication::processEvents();
    // QPixmap::save does not create directories, so the folder is made first. The picture is only
    // kept for looking at; no assertion depends on it.
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    menu.grab().save(test::binDir() + QStringLiteral("/shots/PainelGerencial.png"));
    // The group rows are taken from the grid before the export, as the list the file has to
    // reproduce.
    const QStringList grupos = [&] {
        QStringList g;
        for (const QString &l : grade->view().outline())
            if (l.startsWith(QLatin1String("Filial : ")))
                g << l;
        return g;
    }();
    // Without this check, a grid with no groups and a file with none would compare equal below.
    ASSERT_FALSE(grupos.isEmpty());
    QTemporaryDir pasta;
    QString arquivo;
    {
        // Answers the file dialog while SalvaExcel runs, and only within this block. The cast
        // relies on that dialog being a QFileDialog. The name is chosen without an extension, and
        // the returned path must end in emitidos.xlsx.
        ui::ScopedModalRunner r([&](QDialog &d) {
            static_cast<QFileDialog &>(d).selectFile(pasta.filePath(QStringLiteral("emitidos")));
            return int(QDialog::Accepted);
        });
        arquivo = painel->SalvaExcel(reports::TForm_PainelGerencial::CE);
    }
    ASSERT_EQ(arquivo, pasta.filePath(QStringLiteral("emitidos.xlsx"))) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(abertos, QStringList{arquivo});
    const test::PlanilhaLida lida = test::lePlanilha(arquivo);
    EXPECT_EQ(lida.celula(0, 0), QStringLiteral("Dia"));
    QStringList lidos;
    for (const QStringList &l : lida.linhas)
        if (l.value(0).startsWith(QLatin1String("Filial : ")))
            lidos << l.value(0);
    // Compares the order as well as the texts, so the file must keep the grid's sequence of
    // branches.
    EXPECT_EQ(lidos, grupos);
    // the picture again brings the same screen forward
    menu.abreAtalho(QStringLiteral("Image_PainelGerencial"));
    // A second panel would make this 2.
    EXPECT_EQ(menu.Image_Principal->subWindowList().size(), 1);
    office::setFileOpener(anterior);
}

TEST_F(RelatoriosGerenciaisDaDemo, aUserWithoutTheReportsRowsGetsNothing)
{
    test::ServerFixtureOptions o;
    // Another server is started for this user next to the fixture's, whose session stays as it
    // was.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture joao(o);
    remote::ConnectionBroker &b = joao.broker(remote::identity::Licenca);
    for (const char *relatorio : {"ConhecimentosEmitidos", "PesoPorDestino", "Filiais"}) {
        // The exception is the expected outcome. If the call returns, ADD_FAILURE records it
        // without stopping the loop, so the other reports are still tried.
        try {
            b.appServer().call(QStringLiteral("PreparaRelatorio"), {QVariant(QLatin1String(relatorio)), QVariant(QByteArray())});
            ADD_FAILURE() << relatorio << " prepared for a user without its menu row";
        } catch (const data::RemoteError &e) {
            // Checking the code matters: the arguments are empty, and an error about them would
            // not prove that access was refused.
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << relatorio;
        }
    }
}

// The four analyses from their rows of the demo menu, printed on the demo's trip of 01 to 02: the
// branch performance of 01 to PDF with the city its manifests went to, the client by city of the
// demo payer, the financial statement of the trip's manifests and the gross margin of every branch
// with bills, one page each.
TEST_F(RelatoriosGerenciaisDaDemo, aManagerPrintsTheFourAnalysesOfTheDemo)
{
    QList<print::PageDocument> previstas;
    // Page reports are caught here as whole documents, so each print adds one entry to previstas.
    // The hook refers to this local list and is replaced at the end of the test.
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstas << d; });
    shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    const QDate hoje = QDate::currentDate();

    auto *desempenho = qobject_cast<reports::TForm_AnaliseDesempenhoFilial *>(test::abrePeloMenu(despacho, *f, "Form_AnaliseDesempenhoFilial"));
    ASSERT_NE(desempenho, nullptr);
    // Goes to the first of this month and then one month back: 15 June gives 1 May, and a day in
    // January gives 1 December. Bills a few days old stay in the period even when the test runs at
    // the start of a month.
    desempenho->DateEdit_Inicio->setDate(QDate(hoje.year(), hoje.month(), 1).addMonths(-1));
    desempenho->BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QString pdf = QDir(pdfs.path()).filePath(QStringLiteral("desempenho.pdf"));
    ASSERT_FALSE(print::exportPdf(previstas[0], pdf).isEmpty());
    const QString desempenhoLido = test::textoDoPdf(pdf);
    EXPECT_TRUE(desempenhoLido.contains(QStringLiteral("ANALISE DE DESEMPENHO POR FILIAL"))) << desempenhoLido.toStdString();
    EXPECT_TRUE(desempenhoLido.contains(QStringLiteral("FILIAL: 01 - "))) << desempenhoLido.toStdString();
    // the demo's trip of 01 to 02: expedited at 02's city, and totalled
    const auto cidade = f->connection()->query(QStringLiteral("Select Uf, Cidade from FILIAL where Filial='02'"));
    ASSERT_EQ(cidade.rows.size(), 1);
    // The expected city is read from the demo's own branch row and trimmed, so padding in the
    // columns does not matter.
    const QString ufCidade = cidade.rows[0].value(0).toString().trimmed() + u'/' + cidade.rows[0].value(1).toString().trimmed();
    // A shorter name is looked for whole; of a longer one only the first 36 characters have to
    // appear.
    EXPECT_TRUE(desempenhoLido.contains(ufCidade.left(36))) << ufCidade.toStdString() << " missing from: " << desempenhoLido.toStdString();
    EXPECT_TRUE(desempenhoLido.contains(QStringLiteral("TOTAL")));

    auto *cliente = qobject_cast<reports::TForm_AnaliseDeClientePorCidade *>(test::abrePeloMenu(despacho, *f, "Form_AnaliseDeClientePorCidade"));
    ASSERT_NE(cliente, nullptr);
    // Setting the text from code does not move the focus, so sai() is called to run what leaving
    // the field does before the report is printed.
    cliente->Cliente->campo->setText(QStringLiteral("33.445.566/0001-86"));
    cliente->Cliente->sai();
    cliente->DateEdit_Inicio->setDate(QDate(hoje.year(), hoje.month(), 1).addMonths(-1));
    cliente->BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(previstas[1].pages[0].texts().join(u'\n').contains(QStringLiteral("CLIENTE: 33.445.566/0001-86 - ")));

    auto *demonstrativo = qobject_cast<reports::TForm_DemonstrativoFinanceiro *>(test::abrePeloMenu(despacho, *f, "Form_DemonstrativoFinanceiro"));
    ASSERT_NE(demonstrativo, nullptr);
    demonstrativo->DateEdit_Inicio->setDate(QDate(hoje.year(), hoje.month(), 1).addMonths(-1));
    demonstrativo->BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 3) << mensagens.texts().join(u'\n').toStdString();
    // The pages come back as Latin-1 bytes and are decoded as such before the search.
    const QString texto = QString::fromLatin1(print::plainTextOfPages(previstas[2]));
    // the demo trip's manifests of one number in two series, each on its line
    for (const char *manifesto : {"UNI 00009301", "VIA 00009301"})
        EXPECT_TRUE(texto.contains(QLatin1String(manifesto))) << manifesto << " missing from: " << texto.toStdString();

    auto *margem = qobject_cast<reports::TForm_MargemBrutaDesempenho *>(test::abrePeloMenu(despacho, *f, "Form_MargemBrutaDesempenho"));
    ASSERT_NE(margem, nullptr);
    // The next assertion confirms that the first item is the one for all branches, which the
    // two-page check below needs.
    margem->ComboBox_Filial->setCurrentIndex(0);
    ASSERT_EQ(margem->ComboBox_Filial->currentText(), QStringLiteral("TODAS"));
    margem->BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 4) << mensagens.texts().join(u'\n').toStdString();
    ASSERT_GE(previstas[3].pages.size(), 2) << "01 expedites and 02 receives the demo's bills: a page each";
    for (const print::Page &p : previstas[3].pages)
        EXPECT_TRUE(p.texts().contains(QStringLiteral("MARGEM BRUTA - ANALISE DE DESEMPENHO")));
    print::setPagePreviewHook(antes);
}

// The billing per period of the demo invoice's payer, from its menu row, previewed and saved as PDF:
// the payer's root, the day of its latest invoice and the root's invoices in the totals.
TEST_F(RelatoriosGerenciaisDaDemo, aManagerPrintsTheBillingPerPeriodOfTheDemoPayer)
{
    QList<print::PageDocument> previstas;
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstas << d; });
    shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    // Newest first, so row 0 gives both the payer to ask for and the day of its latest invoice.
    // Cancelled invoices stay out of the expected total.
    const auto fatura = f->connection()->query(
        QStringLiteral("Select Cnpj, Emissao, ValorDaFatura from CONTARECEBER where SituacaoDaFatura<>'CANCELADA' Order by Emissao desc"));
    ASSERT_GE(fatura.rows.size(), 1) << "the demo's invoices";
    // the root's invoices of the last 30 days add up in the totals
    double total = 0;
    // The first 10 characters of a formatted number are its root: "33.445.566/0001-86" gives
    // "33.445.566", so invoices of the payer's other establishments are added too. The screen's
    // dates are not set by this test, so the 30 days here have to agree with the period it opens
    // with.
    for (const data::Row &r : fatura.rows)
        if (r.value(0).toString().left(10) == fatura.rows[0].value(0).toString().left(10) &&
            r.value(1).toDateTime().date() >= QDate::currentDate().addDays(-30))
            total += r.value(2).toDouble();
    auto *tela = qobject_cast<reports::TForm_FaturamentoPorPeriodo *>(test::abrePeloMenu(despacho, *f, "Form_FaturamentoPorPeriodo"));
    ASSERT_NE(tela, nullptr);
    tela->Cliente->campo->setText(fatura.rows[0].value(0).toString().trimmed());
    tela->Cliente->sai();
    // No message at this point means that the payer was accepted when the field was left.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QString pdf = QDir(pdfs.path()).filePath(QStringLiteral("faturamento.pdf"));
    ASSERT_FALSE(print::exportPdf(previstas[0], pdf).isEmpty());
    const QString lido = test::textoDoPdf(pdf);
    const QDate dia = fatura.rows[0].value(1).toDateTime().date();
    // Day and month are written without leading zeros, so 5 June 2026 is looked for as 5/6/2026.
    // The total uses two decimals and a thousands separator.
    for (const QString &t : {QString::fromUtf8("Relatório de Faturamento por Período"), QStringLiteral("Cliente: ") + fatura.rows[0].value(0).toString().trimmed(),
                             QStringLiteral("%1/%2/%3").arg(dia.day()).arg(dia.month()).arg(dia.year()),
                             text::formatFloat(u",#0.00", total)})
        EXPECT_TRUE(lido.contains(t)) << t.toStdString() << " missing from: " << lido.toStdString();
    print::setPagePreviewHook(antes);
}

// The monthly freight of this year from its menu row: a line per demo branch with this year's
// bills, the months summed.
TEST_F(RelatoriosGerenciaisDaDemo, aManagerPrintsThisYearsMonthlyFreight)
{
    QList<print::PageDocument> previstas;
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstas << d; });
    shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    auto *tela = qobject_cast<reports::TForm_RelFaturamentoMensalAno *>(test::abrePeloMenu(despacho, *f, "Form_RelFaturamentoMensalAno"));
    ASSERT_NE(tela, nullptr);
    // Pins the year the screen opens with. The test then has to set the current year, as that is
    // the one whose bills it looks for.
    EXPECT_EQ(tela->SpinEdit_Ano->value(), 2005);
    tela->SpinEdit_Ano->setValue(QDate::currentDate().year());
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QStringList textos = previstas[0].pages[0].texts();
    // On a string list, contains matches a whole entry and not a part of one, so the title and the
    // branch's abbreviation must each be a complete text on the page.
    EXPECT_TRUE(textos.contains(QStringLiteral("FATURAMENTO MENSAL DO ANO DE %1 (Conhecimentos)").arg(QDate::currentDate().year())));
    const QString sigla = f->connection()->scalar(QStringLiteral("Select Sigla from FILIAL where Filial='01'")).toString().trimmed();
    EXPECT_TRUE(textos.contains(sigla)) << sigla.toStdString() << " missing from: " << textos.join(u'|').toStdString();
    print::setPagePreviewHook(antes);
}

} // namespace
