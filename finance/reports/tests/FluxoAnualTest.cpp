// The yearly cash flow and its chart on SQLite and PostgreSQL: the statement's month columns,
// totals and group accounts with the cash book's balance rows left out, the report read from its
// laid-out pages (sub-totals, "RESULTADO", the same on a second rendering), an empty year, the
// spreadsheet, and the chart's figures read once per year with no table written.
#include "appserver/db/Database.h"
#include "finance/reports/CaixaAnual.h"
#include "finance/reports/ConsultasDoFluxo.h"
#include "finance/reports/DemoGrafigoFluxo.h"
#include "finance/reports/SelecaoDoFluxo.h"
#include "finance/server/ContasAPagar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::relatorios;
namespace fs = cv::finance::server;

namespace {

// Fixture for the yearly statement, its report and its chart. A few cash book entries with round
// amounts give each test figures that can be checked by hand.
class FluxoAnual : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The configuration is shared by the whole process, so each test sets what it relies on;
        // the company name and the site are later looked for on the printed page.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DO FLUXO LTDA");
        shell::Config().Site = QStringLiteral("www.fluxo.example");
        // a chart numbered as the installations number theirs; "04.01" has no row of its own
        db->exec(QStringLiteral("Insert into PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) values "
                                "('T001', '0000', '03.01', '', 'RECEITAS OPERACIONAIS', 'ENTRADAS'), "
                                "('T002', 'T001', '03.01.0001', '', 'FRETES', 'ENTRADAS'), "
                                "('T003', 'T001', '03.01.0002', '', 'ARMAZENAGEM', 'ENTRADAS'), "
                                "('T005', '0000', '04.01.0001', '', 'COMBUSTIVEL', 'SAIDAS'), "
                                "('T006', '0000', '04.01.0002', '', 'PEDAGIO', 'SAIDAS')"));
        // Income goes in as credit and expense as debit. 2025 takes in 1000 + 200 + 300 = 1500 and
        // pays out 1500, so the year ends at zero while March alone ends at -500.
        lanca(QDate(2025, 3, 10), "T002", 0, 1000);
        lanca(QDate(2025, 3, 15), "T005", 1500, 0);
        lanca(QDate(2025, 6, 5), "T002", 0, 200);
        lanca(QDate(2025, 8, 20), "T003", 0, 300);
        // Lies in March as well, so a statement that looked at the month without the year would
        // give 1999 for freight.
        lanca(QDate(2024, 3, 10), "T002", 0, 999);   // another year
        lanca(QDate(2023, 5, 2), "T002", 0, 400);    // a year of entries only
    }
    void TearDown() override
    {
        // The connection handle comes from the server fixture, so it is let go before the fixture
        // is destroyed.
        db = {};
        f.reset();
    }
    // Writes one entry through the server's own cash book routine, so that it is numbered and
    // ordered as the routine does it. Debit comes before credit in the arguments.
    void lanca(const QDate &d, const char *conta, double debito, double credito)
    {
        fs::MovimentoDeCaixa m;
        m.contaCaixa = QStringLiteral("0012");
        m.filial = QStringLiteral("01");
        m.data = d;
        m.debito = debito;
        m.credito = credito;
        m.conta = QLatin1String(conta);
        m.historico = QStringLiteral("FLUXO");
        // Committed at once, because the statement is run through a broker and not inside this
        // transaction.
        db::Transaction tx(*db);
        fs::lancaNoCaixa(*db, m);
        tx.commit();
    }
    // A closing's carried and closing rows and a daily balance row of March, on an account line.
    void saldosDeMarco()
    {
        // Gives the rows the Controle numbers 000000000901 to 000000000903, so they don't collide
        // with each other.
        int n = 900;
        // The order number marks each balance row. They sit on T002, an account the statement does
        // print: counted by mistake, they would raise its March credits from 1000 to 1000 + 5000 +
        // 7000 = 13000.
        for (const auto &[ordem, debito, credito] : {std::tuple{"000000", 0.0, 5000.0}, std::tuple{"999999", 5000.0, 0.0},
                                                    std::tuple{"9999999999", 0.0, 7000.0}})
            db->exec(QStringLiteral("Insert into Caixa (ContaCaixa, Filial, Controle, Data, Debito, Credito, OrdemDeLancamento, Conta, "
                                    "Historico1) values ('0012', '01', :C, :D, :De, :Cr, :O, 'T002', 'SALDO')"),
                     {data::Param{QStringLiteral("C"), QStringLiteral("%1").arg(++n, 12, 10, QLatin1Char('0'))},
                      data::Param{QStringLiteral("D"), QDateTime(QDate(2025, 3, 31), QTime(0, 0)), data::FieldType::DateTime},
                      data::Param{QStringLiteral("De"), debito, data::FieldType::Float},
                      data::Param{QStringLiteral("Cr"), credito, data::FieldType::Float},
                      data::Param{QStringLiteral("O"), QLatin1String(ordem)}});
    }
    data::DataPacket anual(int ano)
    {
        // Runs the fixed yearly statement through the general provider, with the year as its only
        // parameter, and returns the packet so that it can be used after the data set is gone.
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(QLatin1String(consultas::FluxoDeCaixaAnual));
        ds.setParam(QStringLiteral("Ano"), ano);
        ds.open();
        return ds.data();
    }
    // Members are destroyed in reverse order, so the database declared first outlives the server
    // and the connection that use it.
    test::BancoDoTeste banco{"cvfluxoanual_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
};

// `value()` gives a default value for a row past the end instead of stopping the program. That
// reads as null or 0, so the tests check the number of rows first.
QVariant campoAnual(const data::DataPacket &p, int linha, const char *campo) { return p.rows.value(linha).value(p.indexOf(QLatin1String(campo))); }

// Keeps the texts in the order of the page items. The report's tests rely on it: they find a label
// and read the thirteen figures that follow.
QStringList textosDoAnual(const print::PageDocument &doc)
{
    QStringList l;
    for (const print::Page &p : doc.pages)
        for (const print::PageItem &i : p.items)
            if (i.kind == print::PageItem::Kind::Text)
                l << i.text.trimmed();
    return l;
}

// A chart numbered "0.00.000" (the demo's) groups its accounts under "7.01": with the old five
// characters the group "7.01." matched no row but the account itself.
TEST_F(FluxoAnual, OGrupoDoAnoSegueAMascaraDoPlano)
{
    // The group row and one account below it. Only the account gets an entry, so the group's name
    // can reach the result only by way of the mask.
    db->exec(QStringLiteral("Insert into PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) values "
                            "('T101', '0000', '7.01', '', 'GRUPO DA MASCARA', 'ENTRADAS'), "
                            "('T102', 'T101', '7.01.001', '', 'CONTA DA MASCARA', 'ENTRADAS')"));
    // Removes any mask already stored, so that the one inserted next is the only one to be read.
    db->exec(QStringLiteral("Delete from PlanoDeContasConfiguracao"));
    db->exec(QStringLiteral("Insert into PlanoDeContasConfiguracao (Configuracao) values ('0.00.000')"));
    // No other entry falls in 2022, so the year has exactly one row.
    lanca(QDate(2022, 4, 1), "T102", 0, 50);
    const QString mascara = mascaraDoPlano(&f->broker(remote::identity::Faturamento));
    EXPECT_EQ(mascara, QStringLiteral("0.00.000"));
    data::ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // Fits the statement to the mask before it runs. With "0.00.000" the group is the first four
    // characters, "7.01", which is the code of the group account itself.
    ds.setCommandText(comOGrupo(QLatin1String(consultas::FluxoDeCaixaAnual), mascara));
    ds.setParam(QStringLiteral("Ano"), 2022);
    ds.open();
    const data::DataPacket p = ds.data();
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(campoAnual(p, 0, "Quebra").toString().trimmed(), QStringLiteral("7.01"));
    // The group's own description, and not that of the account that begins with the same
    // characters.
    EXPECT_EQ(campoAnual(p, 0, "DescricaoQuebra").toString().trimmed(), QStringLiteral("GRUPO DA MASCARA"));
}

TEST_F(FluxoAnual, OAnoPorContaComOsTotaisDoMesSemOsSaldos)
{
    // Taken before the balance rows are written, so the two packets can be compared whole.
    const data::DataPacket sem = anual(2025);
    saldosDeMarco();
    const data::DataPacket p = anual(2025);
    EXPECT_EQ(p.rows, sem.rows);   // the closing's and daily balance rows change nothing
    // One row per account with movement in the year. The toll account 04.01.0002 has none and
    // doesn't appear, nor does the group row 03.01.
    ASSERT_EQ(p.rows.size(), 3);
    // The rows come in account order, and the checks below depend on it: 0 is freight, 1 storage
    // and 2 fuel.
    const char *contas[] = {"03.01.0001", "03.01.0002", "04.01.0001"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(campoAnual(p, i, "ContaContabil").toString().trimmed(), QLatin1String(contas[i]));
    // an account of August only: empty months elsewhere, its total equal to August
    for (const char *mes : MesesDoFluxo) {
        // Adds the month to a failure message, since the same two checks serve all months.
        SCOPED_TRACE(mes);
        if (QLatin1String(mes) == QLatin1String("Agosto"))
            EXPECT_DOUBLE_EQ(campoAnual(p, 1, mes).toDouble(), 300.0);
        else
            EXPECT_TRUE(campoAnual(p, 1, mes).isNull());
    }
    EXPECT_DOUBLE_EQ(campoAnual(p, 1, "TotalGeral").toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(campoAnual(p, 0, "Marco").toDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(campoAnual(p, 0, "Junho").toDouble(), 200.0);
    // 1000 of March and 200 of June; the 999 of 2024 stays out.
    EXPECT_DOUBLE_EQ(campoAnual(p, 0, "TotalGeral").toDouble(), 1200.0);
    EXPECT_DOUBLE_EQ(campoAnual(p, 2, "Marco").toDouble(), 1500.0);
    // the month totals are every credit (entries rows) or debit (exits rows) of the month
    EXPECT_DOUBLE_EQ(campoAnual(p, 1, "TotalMarco").toDouble(), 1000.0);
    // Every entries row carries the totals of all entries accounts. That is why the storage row,
    // with nothing of its own in March, still shows 1000 there.
    EXPECT_DOUBLE_EQ(campoAnual(p, 1, "TotalAgosto").toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(campoAnual(p, 2, "TotalMarco").toDouble(), 1500.0);
    // Freight and storage together, 1200 + 300. The exits row has the same 1500 only because fuel
    // spent as much as came in.
    EXPECT_DOUBLE_EQ(campoAnual(p, 0, "TotalGeralGeral").toDouble(), 1500.0);
    EXPECT_DOUBLE_EQ(campoAnual(p, 2, "TotalGeralGeral").toDouble(), 1500.0);
    // the group accounts: the row of the five characters, else the first that begins with them
    EXPECT_EQ(campoAnual(p, 0, "Quebra").toString(), QStringLiteral("03.01"));
    EXPECT_EQ(campoAnual(p, 0, "DescricaoQuebra").toString().trimmed(), QStringLiteral("RECEITAS OPERACIONAIS"));
    // No account is numbered 04.01, so the code is cut from the account and the description comes
    // from fuel, the first account under it.
    EXPECT_EQ(campoAnual(p, 2, "Quebra").toString(), QStringLiteral("04.01"));
    EXPECT_EQ(campoAnual(p, 2, "DescricaoQuebra").toString().trimmed(), QStringLiteral("COMBUSTIVEL"));
}

TEST_F(FluxoAnual, ORelatorioComSubTotaisEResultado)
{
    // Written before the packet is read, so the printed figures also show that the balance rows
    // stay out.
    saldosDeMarco();
    // The fixed moment keeps the printed page independent of the clock.
    TForm_RelatorioFluxoAnual rel(anual(2025), shell::Config(), QStringLiteral("2025"), QDateTime(QDate(2026, 1, 5), QTime(10, 0)));
    const print::PageDocument &doc = rel.Prepara();
    // On a single page no repeated heading can come between a label and its figures.
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_TRUE(doc.setup.landscape);
    const QStringList l = textosDoAnual(doc);
    for (const char *t : {"TRANSPORTES DO FLUXO LTDA", "FLUXO DE CAIXA ANUAL", "ANO 2025", "CONTA", "NOVEBRO", "TOT GERAL", "03.01",
                          "RECEITAS OPERACIONAIS", "FRETES", "04.01", "COMBUSTIVEL", "www.fluxo.example"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(t))) << t;
    // One for the entries group 03.01 and one for the exits group 04.01.
    EXPECT_EQ(l.count(QStringLiteral("SUB-TOTAL")), 2);
    // after "RESULTADO": the twelve months and the year, entries minus exits, with a point
    const qsizetype r = l.indexOf(QStringLiteral("RESULTADO"));
    // Without the label the index would be -1, and the next lines would read the first texts of
    // the page as the result.
    ASSERT_GE(r, 0);
    const QStringList resultado = l.mid(r + 1, 13);
    // March is 1000 - 1500 = -500, June 200 and August 300. The year is 1500 - 1500 = 0. Amounts
    // have a decimal comma and two places.
    EXPECT_EQ(resultado, (QStringList{"0,00", "0,00", "-500,00", "0,00", "0,00", "200,00", "0,00", "300,00", "0,00", "0,00", "0,00", "0,00",
                                      "0,00"}));
    // the entries group's sub-total: all March credits, as the statement keeps them
    const qsizetype s = l.indexOf(QStringLiteral("SUB-TOTAL"));
    // Position 2 is March and 12 the year. `indexOf` finds the first sub-total, which is that of
    // the entries because 03.01 prints before 04.01.
    EXPECT_EQ(l.mid(s + 1, 13).value(2), QStringLiteral("1000,00"));
    EXPECT_EQ(l.mid(s + 1, 13).value(12), QStringLiteral("1500,00"));
    // a second rendering, as printing from the preview does
    EXPECT_EQ(textosDoAnual(rel.Prepara()), l);
    // Leaves a PDF to look at; nothing is checked on it.
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(doc, test::binDir() + QStringLiteral("/shots/FluxoDeCaixaAnual.pdf"));
}

TEST_F(FluxoAnual, UmAnoSoDeEntradasEUmAnoVazio)
{
    // A year without exits must still print a result: the 400 of May stand alone, as position 4
    // and as the year's total.
    TForm_RelatorioFluxoAnual rel(anual(2023), shell::Config(), QStringLiteral("2023"), QDateTime::currentDateTime());
    const QStringList l = textosDoAnual(rel.Prepara());
    const qsizetype r = l.indexOf(QStringLiteral("RESULTADO"));
    ASSERT_GE(r, 0);
    EXPECT_EQ(l.mid(r + 1, 13).value(4), QStringLiteral("400,00"));
    EXPECT_EQ(l.mid(r + 1, 13).value(12), QStringLiteral("400,00"));

    TForm_CaixaAnual t(&f->broker(remote::identity::Faturamento));
    t.show();
    QApplication::processEvents();
    // The list has a hundred fixed years, from 2011 to 2110, and starts on the first. No entry
    // falls in 2011, which serves as the empty year below.
    ASSERT_EQ(t.ComboBox_Ano->count(), 100);
    EXPECT_EQ(t.ComboBox_Ano->itemText(0), QStringLiteral("2011"));
    EXPECT_EQ(t.ComboBox_Ano->itemText(99), QStringLiteral("2110"));
    EXPECT_EQ(t.ComboBox_Ano->currentText(), QStringLiteral("2011"));
    EXPECT_FALSE(t.Pesquisa());
    // The whole list is compared, so the message must appear once and nothing else with it.
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Sem Movimento para Ano Informado!")});
    // Cleared so that the next check sees only what the spreadsheet says.
    mensagens.clear();
    // With no rows no file is made, and the empty path tells the caller so.
    EXPECT_EQ(t.GerarPlanilha(), QString());
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Sem Movimento para Ano Informado!")});
}

TEST_F(FluxoAnual, APlanilhaNaPastaDoFluxo)
{
    // Gives the test a home of its own, so the spreadsheet isn't written among the user's
    // documents.
    test::TemporaryHome casa;
    QString aberto;
    // Replaces the program that would open the file and keeps the path it was given. The former
    // opener is returned here and must be put back, since the lambda refers to a local variable.
    const office::FileOpener anterior = office::setFileOpener([&](const QString &p) {
        aberto = p;
        return false;
    });
    TForm_CaixaAnual t(&f->broker(remote::identity::Faturamento));
    t.show();
    QApplication::processEvents();
    t.ComboBox_Ano->setCurrentText(QStringLiteral("2025"));
    // Set before the spreadsheet is asked for, so that a question put to the user on the way gets
    // a yes instead of waiting.
    mensagens.answerYes();
    const QString arquivo = t.GerarPlanilha();
    // Put back before the checks, so that a failing ASSERT can't leave the lambda behind.
    office::setFileOpener(anterior);
    EXPECT_EQ(arquivo, QDir(casa.path()).filePath(QStringLiteral("Planilhas/FluxoDeCaixa/FluxoDeCaixa_2025.xlsx")));
    EXPECT_EQ(aberto, arquivo);
    const test::PlanilhaLida pl = test::lePlanilha(arquivo);
    // The heading and the three accounts with movement.
    ASSERT_EQ(pl.linhas.size(), 4);
    EXPECT_EQ(pl.celula(0, 0), QStringLiteral("Conta Contabil"));
    // March is column 4, so January is 2 and December 13, and the year's total falls in column 14.
    EXPECT_EQ(pl.celula(0, 4), QString::fromUtf8("Março"));
    EXPECT_EQ(pl.celula(1, 0), QStringLiteral("03.01.0001"));
    EXPECT_EQ(pl.celula(1, 4), QStringLiteral("1000"));
    EXPECT_EQ(pl.celula(2, 14), QStringLiteral("300"));
    // The screen's grid gets the same three rows, though only the spreadsheet was asked for.
    EXPECT_EQ(t.ClientDataSet_Anual->recordCount(), 3);   // the grid's rows
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    t.grab().save(test::binDir() + QStringLiteral("/shots/CaixaAnual.png"));
}

TEST_F(FluxoAnual, OGraficoDoAno)
{
    saldosDeMarco();
    // The balance rows are in the table, so the chart has to leave them out just as the statement
    // does. Months count from 0: 2 is March and 5 June.
    const FigurasDoFluxo a = leFigurasDoFluxo(&f->broker(remote::identity::Faturamento), QStringLiteral("2025"));
    EXPECT_DOUBLE_EQ(a.receita[2], 1000.0);
    EXPECT_DOUBLE_EQ(a.despesa[2], 1500.0);
    EXPECT_DOUBLE_EQ(a.resultado[2], -500.0);
    EXPECT_DOUBLE_EQ(a.resultado[5], 200.0);   // credits and no debit
    // January has no entries and gives 0 instead of a gap, so the line runs through all twelve
    // months.
    EXPECT_DOUBLE_EQ(a.resultado[0], 0.0);
    // a year without rows: three flat lines at zero
    const FigurasDoFluxo vazio = leFigurasDoFluxo(&f->broker(remote::identity::Faturamento), QStringLiteral("2011"));
    const office::ChartSpec g = graficoDoFluxo(QStringLiteral("2011"), vazio, true);
    EXPECT_EQ(g.title, QString::fromUtf8("Demonstrativo Gráfico de Fluxo de Caixa do Ano de 2011"));
    // The series are read by position below, so their number is checked first.
    ASSERT_EQ(g.series.size(), 3);
    const char *nomes[] = {"Receita", "Despesa", "Resultado"};
    const QColor cores[] = {Qt::blue, Qt::red, Qt::darkGreen};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nomes[i]);
        EXPECT_EQ(g.series[i].name, QLatin1String(nomes[i]));
        EXPECT_EQ(g.series[i].color, cores[i]);
        EXPECT_EQ(g.series[i].kind, office::ChartSeries::Kind::Line);
        // Twelve zeros, one for each month: an empty year still gives whole lines.
        EXPECT_EQ(g.series[i].values, QList<double>(12, 0.0));
    }
    EXPECT_EQ(g.categories.value(2), QStringLiteral("Marco"));
    // two sessions drawing different years, interleaved, each with its own figures
    remote::ConnectionBroker &um = f->broker(remote::identity::Faturamento), &outro = f->broker(remote::identity::Faturamento);
    // Both years are read before either is checked, so figures kept in a shared place would show
    // here: 2025 would take on those of 2023.
    const FigurasDoFluxo x = leFigurasDoFluxo(&um, QStringLiteral("2025"));
    const FigurasDoFluxo y = leFigurasDoFluxo(&outro, QStringLiteral("2023"));
    EXPECT_DOUBLE_EQ(x.receita[2], 1000.0);
    EXPECT_DOUBLE_EQ(y.receita[4], 400.0);
    // March has 1000 in 2025 and nothing in 2023, so a leftover of the first reading would be
    // seen.
    EXPECT_DOUBLE_EQ(y.receita[2], 0.0);

    // the screen: the year's chart, and the depth look that leaves the figures alone
    TForm_DemoGrafigoFluxo t(&f->broker(remote::identity::Faturamento));
    t.show();
    QApplication::processEvents();
    // The depth look is on when the form opens.
    EXPECT_TRUE(t.Grafico().threeD);
    t.ComboBox_Ano->setCurrentText(QStringLiteral("2025"));
    // Series 2 is the result, and its value 2 is March: 1000 - 1500.
    EXPECT_EQ(t.Grafico().series[2].values.value(2), -500.0);
    t.CheckBox_3D->setChecked(false);
    // Only the look changes; the March result stays at -500.
    EXPECT_FALSE(t.Grafico().threeD);
    EXPECT_EQ(t.Grafico().series[2].values.value(2), -500.0);
    // Stops the test before the pointer is used on the next line.
    ASSERT_NE(t.Chart, nullptr);
    EXPECT_TRUE(t.Chart->isVisible());
    QApplication::processEvents();
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    t.grab().save(test::binDir() + QStringLiteral("/shots/DemoGrafigoFluxo.png"));
}

// The demo's cash book gives the chart and the yearly report something to show.
TEST_F(FluxoAnual, ODemoTemFluxoNoAno)
{
    // Early in a month this day falls in the month before, and on 1 January in the year before.
    // Year and month are therefore both taken from it and not from today.
    const QDate d = QDate::currentDate().addDays(-2);   // the demo's stationery payment
    const FigurasDoFluxo x = leFigurasDoFluxo(&f->broker(remote::identity::Faturamento), QString::number(d.year()));
    // At least, and not exactly, 260: other payments of the demo may fall in the same month. The
    // index is month - 1, so December is 11.
    EXPECT_GE(x.despesa[d.month() - 1], 260.0);
    // The yearly statement must find rows in the same year as the chart.
    EXPECT_FALSE(anual(d.year()).rows.isEmpty());
}

} // namespace
