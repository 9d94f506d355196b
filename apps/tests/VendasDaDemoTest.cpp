// The billing ranking, the daily sales per seller and the client maintenance map on a fresh demo,
// opened by their menu rows as a manager does: previewed to PDF with the demo's invoices, bills and
// seller 001, the sellers' workbook written and read back.
#include "apps/tests/SessaoDoDemo.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/vendas/AnaliseAnual.h"
#include "reports/vendas/Faturamento.h"
#include "reports/vendas/Vendas.h"
#include "shell/Despacho.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Gives each test its own server, demo session and window area, and catches what would leave the
// program: previewed pages go to `previstas`, opened file paths to `abertos`, messages to
// `mensagens`. GoogleTest builds a new fixture object per test, so these lists start empty.
class VendasDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        test::abreSessaoDoDemo(*f, QDateTime::currentDateTime());
        area = std::make_unique<QMdiArea>();
        area->resize(1366, 700);
        // Both hooks are global and their lambdas capture this fixture, so the replaced ones are
        // kept and must be put back before the fixture dies.
        antes = print::setPagePreviewHook([this](const print::PageDocument &d) { previstas << d; });
        abridor = office::setFileOpener([this](const QString &p) {
            // The path is only recorded and the answer is true, so no spreadsheet program starts
            // during the test.
            abertos << p;
            return true;
        });
    }
    void TearDown() override
    {
        office::setFileOpener(abridor);
        print::setPagePreviewHook(antes);
        // The area goes before the server, so the screens it holds are gone while the server they
        // were opened on still exists.
        area.reset();
        f.reset();
        // The configuration is shared by the whole process; an empty one keeps this demo session
        // out of the tests that follow.
        shell::Config() = shell::TConfig{};
    }
    // The dispatcher lives only for this call, while the screen it opened is used by the test
    // afterwards. The area's rectangle is read through `this`, not through a local that would be
    // gone.
    QWidget *abre(const char *form)
    {
        shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
        return test::abrePeloMenu(despacho, *f, form);
    }
    QString emPdf(const print::PageDocument &d, const char *nome)
    {
        const QString pdf = QDir(pdfs.path()).filePath(QLatin1String(nome));
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns a QString.
        EXPECT_FALSE(print::exportPdf(d, pdf).isEmpty());
        return test::textoDoPdf(pdf);
    }
    // `sql` over this year's bills: :Ano is the year's first day
    double soma(const char *sql)
    {
        // A Sum over no rows is null in SQL and becomes 0 here, so a test that relies on a real
        // total has to check that it is above zero.
        return f->connection()
            ->scalar(QLatin1String(sql), {data::Param{QStringLiteral("Ano"), QDateTime(QDate(QDate::currentDate().year(), 1, 1), QTime(0, 0)),
                                                      data::FieldType::DateTime}})
            .toDouble();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<QMdiArea> area;
    ui::RecordingMessageSink mensagens;
    QTemporaryDir pdfs;
    QList<print::PageDocument> previstas;
    print::PagePreviewHook antes;
    office::FileOpener abridor;
    QStringList abertos;
};

// The ranking of the last 30 days: the demo company's invoices and the second company's, the
// cancelled one left out; the clients ranked by what they were invoiced, the running share of the
// last one all of the period's net result.
TEST_F(VendasDaDemo, aManagerRanksTheLastMonthsClients)
{
    auto *tela = qobject_cast<reports::TForm_RankingFaturamentoPorCliente *>(abre("Form_RankingFaturamentoPorCliente"));
    ASSERT_NE(tela, nullptr);
    // click() runs the connected slots before it returns, so the preview is already in the list on
    // the next line. The size is asserted because previstas[0] is read later.
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const data::DataPacket &linhas = tela->linhas();
    ASSERT_GE(linhas.rows.size(), 3) << "the demo payer and the second company's two clients";
    QStringList nomes;
    for (const data::Row &r : linhas.rows)
        nomes << reports::textoDaLinha(linhas, r, "nomecliente").trimmed();
    EXPECT_TRUE(nomes.contains(QStringLiteral("DISTRIBUIDORA CENTRO COMERCIO S/A"))) << nomes.join(u'|').toStdString();
    // Each row is compared with the one before it, starting at the second; equal amounts may stand
    // side by side.
    for (int i = 1; i < linhas.rows.size(); ++i)
        EXPECT_GE(reports::valorDaLinha(linhas, linhas.rows[i - 1], "valorfaturado"), reports::valorDaLinha(linhas, linhas.rows[i], "valorfaturado"));
    // Worked out from the table and not from the screen, and then looked for in the PDF in the
    // report's number format.
    const double algodao = soma("Select Sum(ValorDaFatura) from CONTARECEBER where Cnpj='45.789.123/0001-91' and SituacaoDaFatura<>'CANCELADA'");
    EXPECT_EQ(algodao, 640.0) << "the cancelled invoice never counts";
    // The running share is a sum of doubles, hence the tolerance: 99.9995 passes, 99.99 does not.
    EXPECT_NEAR(reports::valorDaLinha(linhas, linhas.rows.last(), "AliqAcumulado"), 100.0, 0.001);
    const QString texto = emPdf(previstas[0], "ranking.pdf");
    for (const QString &t : {QStringLiteral("Filial: TODAS"), QStringLiteral("% Acum."), QStringLiteral("DISTRIBUIDORA CENTRO COMERCIO"), text::formatFloat(u",#0.00", algodao)})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << " missing from: " << texto.toStdString();
}

// Seller 001's sales of this year at both branches, every series: the analytic layout to PDF with
// the grand total of his payer's bills, then the synthetic rows as "Vendedores.xlsx".
TEST_F(VendasDaDemo, aManagerPrintsTheDemoSellersSalesAndSavesTheWorkbook)
{
    auto *tela = qobject_cast<reports::TForm_VendasPorVendedor *>(abre("Form_VendasPorVendedor"));
    ASSERT_NE(tela, nullptr);
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    const int vendedor = tela->ComboBox_Vendedor->findText(QStringLiteral("01-001-"), Qt::MatchStartsWith);
    // findText answers -1 when nothing matches, and 0 is the list's first entry; the check refuses
    // both.
    ASSERT_GT(vendedor, 0) << "the demo's seller 001";
    tela->ComboBox_Vendedor->setCurrentIndex(vendedor);
    // click() also emits clicked(), which setChecked() would not, so handlers on either signal
    // run.
    tela->CheckBox_Todos->click();
    tela->RzDateTimeEdit_Inicio->setDate(QDate(QDate::currentDate().year(), 1, 1));
    tela->RzDateTimeEdit_Fim->setDate(QDate::currentDate());
    // Entry 1 gives the analytic layout named in the PDF's title below; the workbook is made later
    // with entry 0.
    tela->ComboBox_Quebra->setCurrentIndex(1);
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    // every bill this year of the payers linked to 001 at the bill's branch, cancelled ones too
    const double total = soma("Select Sum(C.FreteTotal) from CONHECIMENTO C inner join ClienteVendedor CV on (CV.Cnpj=C.CnpjResponsavelPeloFrete "
                              "and CV.Filial=C.FilialLancamento) where CV.Vendedor='001' and C.DataDeEmissao>=:Ano");
    ASSERT_GT(total, 0);
    const QString texto = emPdf(previstas[0], "vendas.pdf");
    for (const QString &t : {QString::fromUtf8("VENDAS DIÁRIA POR VENDEDOR (Analítico)"), QStringLiteral("TOTAL GERAL DA FILIAL"), QStringLiteral("METALURGICA PAULISTA"),
                             QStringLiteral("01 SPO"), QStringLiteral("02 CPS"), text::formatFloat(u"0.00", total)})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << " missing from: " << texto.toStdString();

    tela->ComboBox_Quebra->setCurrentIndex(0);
    // The answer has to be ready before the call, since the question is asked while GerarPlanilha
    // runs.
    mensagens.answerYes();
    const QString arquivo = tela->GerarPlanilha();
    ASSERT_FALSE(arquivo.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // Both sides are made absolute, so a relative install folder still compares equal.
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QFileInfo(QDir(os::installFolderPath()).filePath(QStringLiteral("Planilhas"))).absoluteFilePath());
    const test::PlanilhaLida lida = test::lePlanilha(arquivo);
    ASSERT_GE(lida.linhas.size(), 4) << "the heading and a moment of each demo month";
    EXPECT_EQ(lida.celula(0, 5), QStringLiteral("Qtde Cte"));
    double frete = 0;
    // Row 0 is the heading, so the sum starts at 1. The sheet must carry no total row, which would
    // double the sum: the freight column has to meet the SQL total within half a cent.
    for (int l = 1; l < lida.linhas.size(); ++l)
        frete += lida.celula(l, 9).toDouble();
    EXPECT_NEAR(frete, total, 0.005);
    // Comparing the whole list also proves that the workbook was opened exactly once.
    EXPECT_EQ(abertos, QStringList{arquivo});
}

// The map of seller 001 of branch 01 this year: the demo payer with its months and the client
// that ships nothing with 0,00.
TEST_F(VendasDaDemo, aManagerPrintsTheDemoSellersMaintenanceMap)
{
    auto *tela = qobject_cast<reports::TForm_ManutencaoClientes *>(abre("Form_ManutencaoClientes"));
    ASSERT_NE(tela, nullptr);
    // A text that is not found gives -1, which would leave the box without a selection.
    tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
    tela->ComboBox_Vendedor->setCurrentIndex(tela->ComboBox_Vendedor->findText(QStringLiteral("001"), Qt::MatchStartsWith));
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const double total = soma("Select Sum(FreteTotal) from CONHECIMENTO where CnpjResponsavelPeloFrete='61.234.567/0001-17' and DataDeEmissao>=:Ano");
    const QString texto = emPdf(previstas[0], "mapa.pdf");
    for (const QString &t : {QString::fromUtf8("MAPA DE MANUTENÇÃO DE CLIENTES"), QStringLiteral("METALURGICA PAULISTA LTDA"), QStringLiteral("PAPELARIA CENTRAL LTDA"),
                             QStringLiteral("0,00"), text::formatFloat(u"##,##0.00", total), QStringLiteral("PAG. 1/1")})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << " missing from: " << texto.toStdString();
}

// The annual analysis of this year by branch and name, every series: previewed to PDF with the
// demo payer's year, then the workbook "Planilhas/CT-e/AnaliseAnualVendas.xlsx" read back.
TEST_F(VendasDaDemo, aManagerPrintsTheYearsSalesAnalysisAndSavesItsWorkbook)
{
    auto *tela = qobject_cast<reports::TForm_AnaliseAnualVendas *>(abre("Form_AnaliseAnualVendas"));
    ASSERT_NE(tela, nullptr);
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // The year is left as the screen proposes it, because soma() also counts from the first day of
    // the current year.
    EXPECT_EQ(tela->RzSpinEdit_Ano->value(), QDate::currentDate().year());
    tela->ComboBox_Situacao->setCurrentIndex(0);
    tela->ComboBox_Periodo->setCurrentIndex(3);
    // Given before the click, because here the one click both previews the report and writes the
    // workbook; ultimaPlanilha() then tells where it went.
    mensagens.answerYes();
    tela->BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    // Only bills with this printing status enter the expected total, so the screen's choices above
    // must select the same ones.
    const double total = soma("Select Sum(FreteTotal) from CONHECIMENTO where SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' and DataDeEmissao>=:Ano");
    const QString texto = emPdf(previstas[0], "anual.pdf");
    for (const QString &t : {QString::fromUtf8("RELATÓRIO DE ANÁLISE ANUAL DE VENDAS"), QStringLiteral("METALURGICA PAULISTA"), QStringLiteral("NOVEBRO"),
                             QStringLiteral("TOTAL FILIAL 01 SPO"), QStringLiteral("TOTAL GERAL"), text::formatFloat(u"0.00", total)})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << " missing from: " << texto.toStdString();
    const QString arquivo = tela->ultimaPlanilha();
    ASSERT_FALSE(arquivo.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("Planilhas/CT-e/AnaliseAnualVendas.xlsx"))) << arquivo.toStdString();
    const test::PlanilhaLida lida = test::lePlanilha(arquivo);
    // One line more than the screen's rows, for the heading.
    EXPECT_EQ(lida.linhas.size(), tela->linhas(6).rows.size() + 1);
    EXPECT_EQ(lida.celula(0, 19), QStringLiteral("Total Anual"));
    double anual = 0;
    // Adds up the column whose heading was just checked as "Total Anual", skipping that heading;
    // the branches' and names' rows together must make the year's total.
    for (int l = 1; l < lida.linhas.size(); ++l)
        anual += lida.celula(l, 19).toDouble();
    EXPECT_NEAR(anual, total, 0.005);
    EXPECT_EQ(abertos, QStringList{arquivo});
}

} // namespace
