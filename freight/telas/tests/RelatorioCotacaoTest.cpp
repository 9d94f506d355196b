// Quotation report (its filters, one line per bill of lading, branch and grand totals in the
// PDF) and the quotation chart counts.
#include "appserver/db/Database.h"
#include "freight/telas/RelatorioCotacao.h"
#include "tests/support/TextoDoPdf.h"
#include "platform/data/DataPacket.h"
#include "platform/office/Chart.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDateEdit>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>
#include <QCoreApplication>

using cv::test::textoDoPdf;

using namespace cv;
using namespace cv::freight;

namespace {

// Seeds a handful of quotations and checks three things built on them: the query that picks the
// rows, the printed report, and the chart with its counts. A filter becomes SQL with parameters, a
// broker of the in-process server runs it, and the packet that comes back feeds the report, whose
// PDF is read again as text. The screen tests reach the same code through the controls. The
// expected figures all follow from the rows inserted in SetUp, so a change there moves the counts
// and totals in several tests.
class RelatorioCotacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four quotations fall in June and the fifth in July, outside the usual period. The first
        // two clients share the base 61.234.567 but not the branch suffix, which tells a search
        // for one client from a search for its company. The third is timed 18:30, so a period
        // ending on 3 June finds it only if that day runs to its end.
        db->exec("INSERT INTO Cotacao (FilialLancamento, Controle, Data, CnpjDoCliente, Usuario, Situacao, FilialOrigem, FilialDestino) VALUES "
                 "('01','000000000001','2026-06-01 08:00:00.000','61.234.567/0001-17','JOAO','ABERTA','01','02'),"
                 "('01','000000000002','2026-06-02 08:00:00.000','61.234.567/0002-98','MASTER','FECHADA','01','02'),"
                 "('01','000000000003','2026-06-03 18:30:00.000','45.789.123/0001-91','MASTER','DESCARTADA','01','01'),"
                 "('02','000000000004','2026-06-04 08:00:00.000','45.789.123/0001-91','MARIA','ABERTA','02','01'),"
                 "('01','000000000005','2026-07-01 08:00:00.000','61.234.567/0001-17','JOAO','ABERTA','01','02')");
        // Quotation 1 adds up to 100 + 50 = 150 and quotation 2 to 200. Quotations 3 and 4 have no
        // items and must still appear, with a freight of zero.
        db->exec("INSERT INTO CotacaoItem (FilialLancamento, Controle, Sequencia, FreteTotal) VALUES ('01','000000000001','000001',100),"
                 "('01','000000000001','000002',50),('01','000000000002','000001',200)");
        // one quotation became two bills of lading
        db->exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                 "Conhecimento, DataDeEmissao, FilialCotacao, ControleCotacao) VALUES "
                 "('01','000000000101','01','01','02','1','101','2026-06-20 09:00:00.000','01','000000000002'),"
                 "('01','000000000102','01','01','02','1','102','2026-06-20 09:00:00.000','01','000000000002')");
    }
    // Takes the path of the real report: the filter is turned into SQL and parameters, and the
    // provider on the server runs them. The tests therefore check the statement by its rows and
    // not by its text.
    data::DataPacket linhas(const FiltroDeCotacoes &f)
    {
        const ConsultaMontada c = MontaConsultaDeCotacoes(f);
        return f_.broker(remote::identity::Licenca).open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), c.sql, c.params, -1}).packet;
    }
    // The period most tests start from. The fields left alone restrict nothing, so a test sets
    // just the filter it is about.
    static FiltroDeCotacoes junho()
    {
        FiltroDeCotacoes f;
        f.inicio = QDate(2026, 6, 1);
        f.fim = QDate(2026, 6, 30);
        return f;
    }

    // Must stay ahead of db, which is initialised from it. Members are destroyed in reverse order,
    // so the handle goes before the fixture.
    test::ServerFixture f_;
    db::ConnectionHandle db = f_.connection();
};

TEST_F(RelatorioCotacao, filtersPickTheQuotations)
{
    // ajusta changes a June filter, linhas is the number of rows then expected, and nome tells the
    // cases apart when one fails.
    struct Caso {
        const char *nome;
        std::function<void(FiltroDeCotacoes &)> ajusta;
        int linhas;
    };
    // Rows are counted per bill, so quotation 2 counts twice. All of June gives 1 + 2 + 1 + 1 = 5,
    // branch 01 gives 1 + 2 + 1 = 4, and the company of the first client gives 1 + 2 = 3, against
    // 1 for that client alone.
    const Caso casos[] = {
        {"every status and branch; a bill per line", [](FiltroDeCotacoes &) {}, 5},
        {"closed", [](FiltroDeCotacoes &f) { f.situacao = "Fechada"; }, 2},
        {"branch 01", [](FiltroDeCotacoes &f) { f.filial = "01-SPO"; }, 4},
        {"user", [](FiltroDeCotacoes &f) { f.usuario = "MASTER"; }, 3},
        {"one client", [](FiltroDeCotacoes &f) { f.cnpj = "61.234.567/0001-17"; }, 1},
        {"the client's company", [](FiltroDeCotacoes &f) { f.cnpj = "61.234.567/0001-17"; f.baseDeCnpj = true; }, 3},
        {"closed by the bill's date", [](FiltroDeCotacoes &f) {
             // The closed quotation is dated 2 June and its bills 20 June. A period of just the
             // 20th finds the two rows only when the bill's date is the one compared.
             f.situacao = "Fechada";
             f.dataDeFechamento = true;
             f.inicio = f.fim = QDate(2026, 6, 20);
         }, 2},
        {"closed by the bill's date, outside", [](FiltroDeCotacoes &f) {
             // The reverse check: 1 to 10 June holds the quotation's own date but not that of its
             // bills, so nothing may come back.
             f.situacao = "Fechada";
             f.dataDeFechamento = true;
             f.fim = QDate(2026, 6, 10);
         }, 0},
        {"the last day counts whole", [](FiltroDeCotacoes &f) { f.inicio = f.fim = QDate(2026, 6, 3); }, 1},
    };
    for (const auto &c : casos) {
        // Each case starts from a new June filter, so no setting leaks into the next one.
        FiltroDeCotacoes f = junho();
        c.ajusta(f);
        EXPECT_EQ(linhas(f).rows.size(), c.linhas) << c.nome;
    }
}

TEST_F(RelatorioCotacao, reportTotalsEachBranchAndTheWhole)
{
    shell::TConfig empresa;
    empresa.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
    const FiltroDeCotacoes f = junho();
    const data::DataPacket p = linhas(f);
    print::PacketRowSource fonte(p);
    auto rep = RelatorioDeCotacoes(fonte, f, QStringLiteral("Todas"), QString(), empresa, QDateTime(QDate(2026, 7, 2), QTime(10, 0)));
    QTemporaryDir dir;
    const QString pdf = rep->exportPdf(dir.filePath("cotacoes"));
    const QString texto = textoDoPdf(pdf);
    // The picture of the first page is for looking at. The result of the command is ignored, so a
    // machine without pdftoppm still passes.
    QDir().mkpath(test::binDir() + "/shots");
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", pdf, test::binDir() + "/shots/RelatorioCotacao"});
    EXPECT_TRUE(texto.contains("RELATÓRIO DE COTAÇÕES DE FRETE"));
    // The gap between label and period depends on how the PDF text is laid out, hence the \s+ here
    // and in the totals below.
    EXPECT_TRUE(QRegularExpression("Emissão\\s+01/06/2026 a 30/06/2026").match(texto).hasMatch());
    EXPECT_TRUE(texto.contains("Clientes - Todos - Status da Cotação Todas - Usuários Todos"));
    // One subtotal for each branch with rows in June, 01 and 02. Branch 02 keeps its line although
    // its only quotation has no freight.
    EXPECT_EQ(texto.count("TOTAL FILIAL -->"), 2);
    // branch 01: 150 + 200 twice (two bills) + 0; branch 02: nothing
    EXPECT_TRUE(QRegularExpression("TOTAL FILIAL -->\\s+550,00").match(texto).hasMatch()) << texto.toStdString();
    EXPECT_TRUE(QRegularExpression("TOTAL FILIAL -->\\s+0,00").match(texto).hasMatch());
    EXPECT_TRUE(QRegularExpression("TOTAL GERAL -->\\s+550,00").match(texto).hasMatch());

    // a second pass gives the same totals
    const QString denovo = rep->exportPdf(dir.filePath("cotacoes2"));
    // The rows have been read to the end and the totals added up once by now. A pass that kept the
    // old sums would print 550 + 550 = 1.100,00, and one that did not rewind would find no rows.
    EXPECT_TRUE(QRegularExpression("TOTAL GERAL -->\\s+550,00").match(textoDoPdf(denovo)).hasMatch());
}

TEST_F(RelatorioCotacao, screensListTheBranchesAndTheLoginsOfTheSessionBranch)
{
    // Set before the form is built, because the list of logins depends on the session's branch.
    shell::Config().Filial = QStringLiteral("01");
    TForm_RelCotacao r(&f_.broker(remote::identity::Licenca));
    // The form lives on the stack. With the attribute on, closing it would call delete on an
    // object that was not allocated with new.
    r.setAttribute(Qt::WA_DeleteOnClose, false);
    auto itens = [](QComboBox *c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    EXPECT_EQ(itens(r.ComboBox_Filial), (QStringList{"Todas", "01-SPO", "02-CPS"}));
    // MASTER and ADMINISTRADOR are expected more than once: repeated names are not merged.
    EXPECT_EQ(itens(r.ComboBox_Usuario), (QStringList{"Todos", "MASTER", "ADMINISTRADOR", "ADMINISTRADOR", "JOAO", "MASTER"}))
        << "the logins of branch 01 by name follow the fixed choices";
    TForm_GradicoCotacoes g(&f_.broker(remote::identity::Comercial));
    g.setAttribute(Qt::WA_DeleteOnClose, false);
    // No "Todas" here: the chart is drawn for one branch at a time.
    EXPECT_EQ(itens(g.ComboBox_Filial), (QStringList{"01-SPO", "02-CPS"}));
}

// The report screen as the user works it: unticking "Todos os Clientes" shows the client and
// looks it up, the client button looks again, "Fechada" offers the closing date, and
// "Imprimir" previews the quotations chosen.
TEST_F(RelatorioCotacao, screenChoosesClientAndClosingDateThroughItsControls)
{
    shell::Config().Filial = QStringLiteral("01");
    // Collects the messages shown while it lives, so the test can read them at the end instead of
    // being stopped by a box.
    ui::RecordingMessageSink sink;
    TForm_RelCotacao r(&f_.broker(remote::identity::Licenca));
    r.setAttribute(Qt::WA_DeleteOnClose, false);
    // Needed for the isVisible() checks below, since a child of a window that is not shown reports
    // false whatever its own state.
    r.show();
    int consultas = 0;
    // Stands in for the client search window: it counts the calls and answers with a fixed CNPJ.
    r.consultaCliente = [&](const QString &, const QString &, const QString &) {
        ++consultas;
        return QStringLiteral("61.234.567/0001-17");
    };
    QWidget *cliente = r.findChild<QWidget *>("Panel_Cliente");
    ASSERT_TRUE(cliente);
    EXPECT_FALSE(cliente->isVisible());
    // click() and not setChecked(), so that the handler of a user's click runs as well. The box
    // starts ticked, so this unticks it.
    r.CheckBox_TodosOsClientes->click();
    EXPECT_TRUE(cliente->isVisible());
    EXPECT_EQ(consultas, 1) << "unticking opens the look-up at once";
    EXPECT_EQ(r.findChild<QLineEdit *>("Edit_Cnpj")->text(), "61.234.567/0001-17");
    // The look-up returned only the CNPJ, so the screen has to find the name by itself.
    EXPECT_EQ(r.findChild<QLineEdit *>("Edit_RazaoSocial")->text(), "METALURGICA PAULISTA LTDA");
    r.findChild<QPushButton *>("BitBtn_Cliente")->click();
    EXPECT_EQ(consultas, 2);

    QWidget *fechamento = r.findChild<QWidget *>("GroupBox_DataDeFechamento");
    EXPECT_FALSE(fechamento->isVisible());
    r.ComboBox_Situacao->setCurrentText("Fechada");
    EXPECT_TRUE(fechamento->isVisible());
    EXPECT_TRUE(r.findChild<QRadioButton *>("RadioButton_DataDeEmissao")->isChecked());
    r.RadioButton_DataDeFechamento->click();
    r.DateEdit_Inicio->setDate(QDate(2026, 6, 20));
    r.DateEdit_Fim->setDate(QDate(2026, 6, 20));
    // Needed for the report to have rows: the client chosen is 0001-17, while the closed quotation
    // belongs to 0002-98 of the same company.
    r.CheckBox_BaseDeCnpj->click();
    QString texto;
    QTemporaryDir dir;
    // The hook receives the pages in place of the preview window. It refers to locals of this
    // test, so the previous hook is put back right after the click.
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) {
        const QString pdf = print::exportPdf(d, dir.filePath("rel"));
        texto = textoDoPdf(pdf);
        if (!qEnvironmentVariableIsEmpty("CV_SHOTS"))
            QProcess::execute("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", pdf, qEnvironmentVariable("CV_SHOTS") + "/RelCotacaoTela"});
    });
    r.findChild<QPushButton *>("ToolButton_Imprimir")->click();
    print::setPagePreviewHook(antes);
    EXPECT_TRUE(QRegularExpression("Fechamento\\s+20/06/2026 a 20/06/2026").match(texto).hasMatch()) << texto.toStdString();
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8("Cliente - 61.234.567/0001-17 -\\s+METALURGICA PAULISTA LTDA - Status da Cotação Fechada"))
                    .match(texto).hasMatch());
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Frete Cotação"))) << "the freight column's title fits the page";
    // 200 for each of the two bills, hence 400,00.
    EXPECT_TRUE(QRegularExpression("TOTAL GERAL -->\\s+400,00").match(texto).hasMatch()) << "the closed one, once per bill";

    r.CheckBox_TodosOsClientes->click();
    EXPECT_FALSE(cliente->isVisible());
    // Nothing is dated in August, so "Imprimir" has to answer with a message.
    r.ComboBox_Situacao->setCurrentText("Descartada");
    r.DateEdit_Inicio->setDate(QDate(2026, 8, 1));
    r.DateEdit_Fim->setDate(QDate(2026, 8, 1));
    r.findChild<QPushButton *>("ToolButton_Imprimir")->click();
    EXPECT_EQ(sink.texts().last(), "Sem Movimento para os Parametros Informado!");
}

TEST_F(RelatorioCotacao, chartCountsEachStatusOfTheBranch)
{
    auto &c = f_.broker(remote::identity::Comercial);
    // The order is discarded, open, closed, as the series names below confirm. Quotations are
    // counted here and not bills, so the closed one counts once although it has two, and the open
    // one of July stays out.
    EXPECT_EQ(ContaCotacoes(c, "01-SPO", QDate(2026, 6, 1), QDate(2026, 6, 30)), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(ContaCotacoes(c, "02-CPS", QDate(2026, 6, 1), QDate(2026, 6, 30)), (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(ContaCotacoes(c, "02-CPS", QDate(2026, 8, 1), QDate(2026, 8, 30)), (std::array<int, 3>{0, 0, 0}));
    // Three different numbers, so that two swapped series would be noticed.
    const office::ChartSpec s = GraficoDeCotacoes({2, 5, 7}, true);
    EXPECT_TRUE(s.threeD);
    ASSERT_EQ(s.series.size(), 3);
    EXPECT_EQ(s.series[0].name, QString::fromUtf8("Cotações Descartadas"));
    EXPECT_EQ(s.series[1].values, QList<double>{5});
    EXPECT_EQ(s.series[2].name, QString::fromUtf8("Cotações Fechadas"));
    EXPECT_EQ(s.series[0].color, QColor(Qt::red));
    EXPECT_EQ(s.series[1].color, QColor(Qt::green));
    EXPECT_EQ(s.series[2].color, QColor(Qt::blue));
    EXPECT_FALSE(GraficoDeCotacoes({0, 0, 0}, false).threeD);

    TForm_GradicoCotacoes g(&c);
    g.setAttribute(Qt::WA_DeleteOnClose, false);
    g.DateEdit_Inicio->setDate(QDate(2026, 6, 1));
    g.DateEdit_Fim->setDate(QDate(2026, 6, 30));
    g.findChild<QPushButton *>("BitBtn_GerarGrafico")->click();
    // The same branch and period as the direct call above must give the same three counts.
    EXPECT_EQ(g.contagens, (std::array<int, 3>{1, 1, 1})) << "the screen counts the first branch's quotations";
    EXPECT_TRUE(g.findChild<QWidget *>("Chart_Cotacoes"));
    // "Imprimir" sends the chart drawn, one page
    std::optional<print::PageDocument> impresso;
    // Takes the document in place of a printer. The optional tells "nothing was sent" from a
    // document without pages, and is asserted before it is read.
    const auto antes = print::setPagePrintHook([&](const print::PageDocument &d, const QString &) {
        impresso = d;
        return true;
    });
    g.findChild<QPushButton *>("ToolButton_Imprimir")->click();
    print::setPagePrintHook(antes);
    ASSERT_TRUE(impresso);
    EXPECT_EQ(impresso->pages.size(), 1);
    if (!qEnvironmentVariableIsEmpty("CV_SHOTS")) {
        QTemporaryDir dir;
        const QString pdf = print::exportPdf(*impresso, dir.filePath("grafico"));
        QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", pdf, qEnvironmentVariable("CV_SHOTS") + "/GraficoImpresso"});
    }
    if (!qEnvironmentVariableIsEmpty("CV_SHOTS")) {
        g.resize(700, 500);
        g.show();
        QCoreApplication::processEvents();
        g.grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/GraficoCotacoes.png"));
    }
}

} // namespace
