// The manager's production report on a fresh demo, from its menu row: the demo's printed list
// of BRA2E19 in the analytic form, its freight against the pay table's daily rate and delivery,
// the pages in the preview and in a PDF, and the plain-text file; by driver, by vehicle and the
// campaign printouts; from the load screen the separation map and the loading forecast.
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "loads/reports/RelacaoDeProducaoDiariaRE.h"
#include "loads/reports/RelatorioProducaoMotorista.h"
#include "loads/reports/RelatorioProducaoVeiculo.h"
#include "loads/reports/ImpressosDeCampanha.h"
#include "loads/assembly/CargaNova.h"
#include "tests/support/TextoDoPdf.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Sessao.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>
#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Each test gets its own demo server, a MASTER session at branch 01, a message recorder and an MDI
// area to open forms in. The tests install print hooks and the session fills a global
// configuration, so TearDown has to undo both.
class ProducaoDaDemo : public ::testing::Test {
protected:
    // A failed ASSERT here makes the test body be skipped, but TearDown still runs.
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        // Today's date keeps the demo's relative days, such as yesterday's list, inside the ranges
        // the tests ask for, while the hour is fixed at 9:30.
        test::abreSessaoDoDemo(*f, QDateTime(QDate::currentDate(), QTime(9, 30)));
        ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), f->broker(), shell::Config()))
            << mensagens.texts().join(u'\n').toStdString();
    }
    void TearDown() override
    {
        // The hooks are global and hold lambdas that refer to locals of the finished test, so they
        // must be gone before anything prints again.
        print::setPagePreviewHook({});
        print::setTextPreviewHook({});
        print::setTextSetupHook({});
        // The forms in the area go before the server they were opened on. Swapping these two
        // resets would leave them alive without it.
        area.reset();
        f.reset();
        // The configuration outlives the test, so it is put back to its defaults and the next test
        // starts without this user and branch.
        shell::Config() = shell::TConfig{};
    }

    // Declared first and so destroyed last. The PDF and text files the tests write go into it.
    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
};

} // namespace

TEST_F(ProducaoDaDemo, oGerenteImprimeAProducaoDaRelacaoDoCaminhao)
{
    using loads::reports::TForm_RelacaoDeProducaoDiariaRE;
    area->resize(1366, 760);
    area->show();
    // Local to the test, so it is gone before TearDown resets the area it points to.
    shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    auto *tela = qobject_cast<TForm_RelacaoDeProducaoDiariaRE *>(test::abrePeloMenu(despacho, *f, "Form_RelacaoDeProducaoDiariaRE"));
    ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
    // Keeps the form alive after close(), which is why each test here deletes its forms itself.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Relatório de produção diária (R.E.)"));
    EXPECT_EQ(tela->ComboBox_Filial->currentText().left(2), QStringLiteral("01"));

    // a day without lists says so and prints nothing
    std::optional<print::PageDocument> previa;
    // Takes the document that would go to the preview. The optional stays empty until something is
    // printed, which tells "printed nothing" from "printed an empty page".
    print::setPagePreviewHook([&previa](const print::PageDocument &d) { previa = d; });
    tela->findChild<QDateEdit *>(QStringLiteral("DateEdit_DataInicial"))->setDate(QDate(2020, 1, 1));
    tela->findChild<QDateEdit *>(QStringLiteral("DateEdit_DataFinal"))->setDate(QDate(2020, 1, 1));
    // With 2020-01-01 as both ends of the range, the report finds no list and must stop at the
    // message.
    tela->BitBtn_Imprimir->click();
    EXPECT_FALSE(previa.has_value());
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Não há movimento para este período"))) << mensagens.texts().join(u'\n').toStdString();

    // the printed list of yesterday: two bills of one sender to one recipient, one pickup
    const QString numero = f->connection()->scalar(QStringLiteral(
        "Select RelacaoDeEntrega From RelacaoDeEntregaConhecimento where FilialLancamento='01' and Controle='000000009101'")).toString().trimmed();
    // The list's number is looked up through one of its bills, 9101, because it isn't fixed in the
    // test. An empty one would make the later search for it meaningless.
    ASSERT_FALSE(numero.isEmpty());
    // Seven days back to today takes in yesterday's list.
    tela->findChild<QDateEdit *>(QStringLiteral("DateEdit_DataInicial"))->setDate(QDate::currentDate().addDays(-7));
    tela->findChild<QDateEdit *>(QStringLiteral("DateEdit_DataFinal"))->setDate(QDate::currentDate());
    tela->BitBtn_Imprimir->click();
    ASSERT_TRUE(previa.has_value()) << mensagens.texts().join(u'\n').toStdString();
    // The texts are compared whole, so the leading blanks in the amounts below matter: each is
    // right-aligned to eight characters.
    const QStringList t = previa->pages.value(0).texts();
    EXPECT_TRUE(t.contains(numero));
    EXPECT_TRUE(t.contains(QStringLiteral("*")));          // not written off
    EXPECT_TRUE(t.contains(QStringLiteral("ANTONIO PEREIRA")));
    EXPECT_TRUE(t.contains(QStringLiteral("  190,60")));   // 95,30 a bill
    EXPECT_TRUE(t.contains(QStringLiteral("  192,50")));   // the daily 180,00 and one delivery at 12,50
    // The freight less the pay: 190,60 - 192,50 = -1,90, so this truck cost more than it earned.
    EXPECT_TRUE(t.contains(QStringLiteral("   -1,90")));
    EXPECT_TRUE(t.contains(QStringLiteral("FILIAL: ") + tela->ComboBox_Filial->currentText()));

    const QString pdf = home.path() + QStringLiteral("/producao.pdf");
    // The export returns the path it wrote, and the captured document is enough for it, with no
    // need to print again.
    EXPECT_EQ(print::exportPdf(*previa, pdf), pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    const QString txt = home.path() + QStringLiteral("/producao.txt");
    // The text file is made by the form itself and not from the captured pages, so its headings
    // are checked separately.
    tela->salvaTexto(txt);
    QFile arquivo(txt);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(arquivo.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("RELATORIO DE PRODUCAO POR RELACAO DE ENTREGA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL GERAL:")));
    tela->close();
    // Needed because delete-on-close was turned off above, and done while despacho still exists.
    delete tela;
}

TEST_F(ProducaoDaDemo, oGerenteImprimeAProducaoDoMotoristaDoCaminhao)
{
    using loads::reports::TForm_RelatorioProducaoMotorista;
    area->resize(1366, 760);
    area->show();
    shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    auto *tela = qobject_cast<TForm_RelatorioProducaoMotorista *>(test::abrePeloMenu(despacho, *f, "Form_RelatorioProducaoMotorista"));
    ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(tela->ComboBox_Filial->itemText(0), QStringLiteral("TODAS"));
    // the server's day and fifteen before it
    EXPECT_EQ(tela->findChild<QDateEdit *>(QStringLiteral("DateTimePicker_Fim"))->date(), QDate::currentDate());
    EXPECT_EQ(tela->findChild<QDateEdit *>(QStringLiteral("DateTimePicker_Inicio"))->date(), QDate::currentDate().addDays(-15));
    std::optional<print::TextDocument> previa;
    // Answers for the page setup with true and leaves the settings as they came, so printing goes
    // on without a dialog.
    print::setTextSetupHook([](print::TextSettings &) { return true; });
    print::setTextPreviewHook([&previa](const print::TextDocument &d) { previa = d; });
    // The items begin with the branch number, so 01 is found by prefix and the rest of the text
    // may vary.
    tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
    tela->MaskEdit_Titular->setText(QStringLiteral("123.456.789-09"));
    // Setting the text moves no focus, so the exit handler that deals with the typed number is
    // called directly.
    tela->saiuDoTitular();
    tela->BitBtn_Imprimir->click();
    ASSERT_TRUE(previa.has_value()) << mensagens.texts().join(u'\n').toStdString();
    // Turns the page into lines of characters, which lets the checks below pick a column by its
    // position.
    const QStringList g = print::textGrid(previa->pages.value(0), previa->settings);
    // the printed list of yesterday and the settled one of three days ago, both on BRA2E19
    const QStringList linhas = g.filter(QStringLiteral("BRA2E19"));
    // The two lists are merged into a single line for the driver. A line for each would give 2.
    ASSERT_EQ(linhas.size(), 1) << g.join(u'\n').toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("ANTONIO PEREIRA"))) << linhas[0].toStdString();
    // Positions count from 0, so this column covers 87 to 96. Shifting the layout of the report
    // breaks these checks even when the amounts are right.
    EXPECT_EQ(linhas[0].mid(87, 10).trimmed(), QStringLiteral("320,00"));     // the receipt's credit
    EXPECT_EQ(linhas[0].mid(123, 6).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(linhas[0].mid(130, 6).trimmed(), QStringLiteral("1"));
    // With the report narrowed to one branch and one holder, no grand total line is printed.
    EXPECT_TRUE(g.filter(QStringLiteral("TOTAL GERAL")).isEmpty());
    tela->close();
    delete tela;
}

TEST_F(ProducaoDaDemo, oGerenteImprimeAProducaoDoCaminhaoPelaRelacao)
{
    using loads::reports::TForm_RelatorioProducaoVeiculo;
    area->resize(1366, 760);
    area->show();
    shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    auto *tela = qobject_cast<TForm_RelatorioProducaoVeiculo *>(test::abrePeloMenu(despacho, *f, "Form_RelatorioProducaoVeiculo"));
    ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    // This form opens with a range of thirty days, twice that of the report by driver, and the
    // test prints with it unchanged.
    EXPECT_EQ(tela->findChild<QDateEdit *>(QStringLiteral("DateTimePicker_Inicio"))->date(), QDate::currentDate().addDays(-30));
    // The freight option must be off when the form opens, before any other option is touched.
    EXPECT_FALSE(tela->RadioButton_Frete->isEnabled());
    std::optional<print::TextDocument> previa;
    print::setTextSetupHook([](print::TextSettings &) { return true; });
    print::setTextPreviewHook([&previa](const print::TextDocument &d) { previa = d; });
    tela->ComboBox_Filial->setCurrentIndex(0);   // "TODAS"
    // A click also emits clicked(), as the user's would, while setChecked alone would not.
    tela->CheckBox_Sintetico->click();
    // Selects the delivery list as the source of the figures, which the FONTE heading checked
    // below confirms.
    tela->RadioButton_RE->setChecked(true);
    tela->BitBtn_Imprimir->click();
    ASSERT_TRUE(previa.has_value()) << mensagens.texts().join(u'\n').toStdString();
    const QStringList g = print::textGrid(previa->pages.value(0), previa->settings);
    EXPECT_EQ(g.filter(QStringLiteral("FONTE - RELACAO DE ENTREGA")).size(), 1);
    // the printed list of yesterday: its two bills of 95,30
    const QStringList caminhao = g.filter(QStringLiteral("BRA2E19 - ANTONIO PEREIRA"));
    // The summary gives the truck one line, headed by plate and driver together.
    ASSERT_EQ(caminhao.size(), 1) << g.join(u'\n').toStdString();
    // Twice 95,30, the same 190,60 that the daily production report shows for this list.
    EXPECT_EQ(caminhao[0].mid(117, 12).trimmed(), QStringLiteral("190,60"));
    tela->close();
    delete tela;
}

TEST_F(ProducaoDaDemo, oGerenteImprimeOsTresImpressosDaCampanhaDeNatal)
{
    using namespace loads::reports;
    area->resize(1366, 760);
    area->show();
    shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    // Shared by the three printouts. Its size must be 1, 2 and 3 in turn, so a form that prints
    // twice or not at all is noticed at once.
    QList<print::TextDocument> previas;
    print::setTextSetupHook([](print::TextSettings &) { return true; });
    print::setTextPreviewHook([&previas](const print::TextDocument &d) { previas.append(d); });
    // Reads the newest document and must not be called while the list is empty, hence the fatal
    // size check before each use.
    auto grade = [&previas] { return print::textGrid(previas.last().pages.value(0), previas.last().settings); };

    auto *produtos = qobject_cast<TForm_ProdutosPorCampanha *>(test::abrePeloMenu(despacho, *f, "Form_ProdutosPorCampanha"));
    ASSERT_NE(produtos, nullptr) << mensagens.texts().join(u'\n').toStdString();
    produtos->setAttribute(Qt::WA_DeleteOnClose, false);
    produtos->Edit_Campanha->setText(QStringLiteral("1"));
    produtos->BitBtn_Imprimir->click();
    ASSERT_EQ(previas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    // The typed 1 is filled with zeros to ten digits in the field itself.
    EXPECT_EQ(produtos->Edit_Campanha->text(), QStringLiteral("0000000001"));
    QStringList g = grade();
    EXPECT_TRUE(g.value(0).startsWith(QStringLiteral("VRK TRANSPORTES DAVU")));
    // the pens of both stores, 100 and 150
    EXPECT_EQ(g.filter(QStringLiteral("009701")).value(0).mid(121).trimmed(), QStringLiteral("250"));
    // The pens make 250 of these 282, which leaves 32 for the campaign's other products.
    EXPECT_EQ(g.filter(QStringLiteral("TOTAL GERAL DOS PRODUTOS")).value(0).mid(121).trimmed(), QStringLiteral("282"));
    produtos->close();
    delete produtos;

    auto *roteiros = qobject_cast<TForm_RoteiroPorBandeira *>(test::abrePeloMenu(despacho, *f, "Form_RoteiroPorBandeira"));
    ASSERT_NE(roteiros, nullptr);
    roteiros->setAttribute(Qt::WA_DeleteOnClose, false);
    // Pressed with nothing selected, so only the message may come. A document printed here would
    // make the count below 3 instead of 2.
    roteiros->BitBtn_Imprimir->click();
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Não há Bandeira Selecionada!")));
    // The include button moves the current row, so one has to be chosen first.
    roteiros->DBGrid_Disponiveis->setCurrentCell(0, 0);   // MAGAZINE
    roteiros->SpeedButton_Incluir->click();
    ASSERT_EQ(roteiros->DBGrid_Selecionadas->rowCount(), 1);
    roteiros->BitBtn_Imprimir->click();
    ASSERT_EQ(previas.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    g = grade();
    EXPECT_EQ(g.value(6), QStringLiteral("ROTEIRO 001"));
    EXPECT_TRUE(g.value(7).trimmed().startsWith(QStringLiteral("0000000101-LOJA SE"))) << g.value(7).toStdString();
    EXPECT_EQ(g.value(8), QStringLiteral("ROTEIRO 002"));
    roteiros->close();
    delete roteiros;

    auto *semData = qobject_cast<TForm_CampanhaSemData *>(test::abrePeloMenu(despacho, *f, "Form_CampanhaSemData"));
    ASSERT_NE(semData, nullptr);
    semData->setAttribute(Qt::WA_DeleteOnClose, false);
    semData->MaskEdit_Valor->setText(QStringLiteral("1"));
    semData->BitBtn_Imprimir->click();
    ASSERT_EQ(previas.size(), 3) << mensagens.texts().join(u'\n').toStdString();
    g = grade();
    // the store not yet delivered, its material on a bill waiting at the depot
    EXPECT_EQ(g.filter(QStringLiteral("LOJA 0000000101")).size(), 1) << g.join(u'\n').toStdString();
    // Store 102 must be left out, since the printout lists only stores still to be delivered.
    EXPECT_TRUE(g.filter(QStringLiteral("LOJA 0000000102")).isEmpty());
    EXPECT_EQ(g.filter(QStringLiteral("LOJA 0000000101")).value(0).mid(139).trimmed(), QStringLiteral("LOCAL VRK"));
    semData->close();
    delete semData;
}

TEST_F(ProducaoDaDemo, oExpedidorImprimeOMapaDeSeparacaoEAPrevisaoDaCarga)
{
    using loads::TForm_CargaNova;
    // Every question in this test gets yes, so no answer has to be prepared before each call.
    mensagens.defaultAnswer = ui::MessageResult::Yes;
    area->resize(1366, 760);
    area->show();
    shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    auto *tela = qobject_cast<TForm_CargaNova *>(test::abrePeloMenu(despacho, *f, "Form_CargaNova"));
    ASSERT_NE(tela, nullptr) << mensagens.texts().join(u'\n').toStdString();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    QList<print::PageDocument> previas;
    print::setPagePreviewHook([&previas](const print::PageDocument &d) { previas << d; });

    // both campaign stores' invoices in a new load of BRA2E19
    tela->Nova();
    tela->ClientDataSet_Carga->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setValue(QStringLiteral("BRA2E19"));
    tela->Salvar();
    // Read only after the load has been saved. The separation map must carry this same number.
    const QString numero = tela->ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga"))->asString().trimmed();
    tela->PesquisarDocumentos();
    // Fatal, because topLevelItem(0) is null on an empty tree.
    ASSERT_GT(tela->TreeView_Disponiveis->topLevelItemCount(), 0) << mensagens.texts().join(u'\n').toStdString();
    tela->TreeView_Disponiveis->setCurrentItem(tela->TreeView_Disponiveis->topLevelItem(0));
    // sendEvent delivers at once and doesn't take ownership, so the event can live on the stack
    // and the items can be counted on the next line.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(tela->TreeView_Disponiveis, &enter);
    // One Enter on the top-level item brings in both invoices below it.
    ASSERT_EQ(tela->ClientDataSet_CargaItem->recordCount(), 2);
    // Saves again so that the two items are stored before the reports are asked for.
    tela->Salvar();

    tela->BitBtn_MapaSeparacao->click();
    ASSERT_EQ(previas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QString mapa = home.path() + QStringLiteral("/mapa.pdf");
    ASSERT_EQ(print::exportPdf(previas[0], mapa), mapa);
    // The text is read back from the exported PDF, so the check covers the export as well as the
    // report.
    const QString textoDoMapa = test::textoDoPdf(mapa);
    for (const QString &t : {QStringLiteral("ROMANEIO DE SEPARACAO DE PRODUTOS"), QStringLiteral("CARGA: ") + numero,
                             QStringLiteral("NF: 00007301"), QStringLiteral("NF: 00007302"), QStringLiteral("PARAFUSO SEXTAVADO 10MM"),
                             QStringLiteral("17891234567892"), QStringLiteral("7891234567895")})
        EXPECT_TRUE(textoDoMapa.contains(t)) << t.toStdString() << "\n" << textoDoMapa.toStdString();

    tela->BitBtn_CargaDisponivel->click();
    ASSERT_EQ(previas.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    const QString previsao = home.path() + QStringLiteral("/previsao.pdf");
    ASSERT_EQ(print::exportPdf(previas[1], previsao), previsao);
    const QString textoDaPrevisao = test::textoDoPdf(previsao);
    EXPECT_TRUE(textoDaPrevisao.contains(QStringLiteral("RELATORIO DE PREVISAO DE CARREGAMENTO")));
    // two invoices of 1.250,00, three volumes each
    const QStringList total = textoDaPrevisao.split(u'\n').filter(QStringLiteral("TOTAL GERAL"));
    // More than one total line, or none, would make the comparison below look at the wrong text or
    // at nothing.
    ASSERT_EQ(total.size(), 1) << textoDaPrevisao.toStdString();
    // simplified() reduces runs of blanks to one, so column widths don't matter. The 6 is two
    // invoices of three volumes and 2500,00 is twice 1.250,00. Amounts come without a thousands
    // separator, and below one without the leading zero, as in ,70.
    EXPECT_EQ(total[0].simplified(), QStringLiteral("TOTAL GERAL 6 71,00 116,90 ,70 2500,00"));
    tela->close();
    delete tela;
}
