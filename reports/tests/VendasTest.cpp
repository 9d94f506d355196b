// The billing reports against the in-process server on SQLite or PostgreSQL. The billing per
// period: invoices of one client's two establishments and of another client, one cancelled, one
// stamped late on the period's last day. The monthly freight per year: bills of three branches,
// two of them under one Sigla, one cancelled, one of another year. Each statement, its layout's
// page items and its screen.
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/server/RelatoriosGerenciais.h"
#include "reports/vendas/Faturamento.h"
#include "shell/Config.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::reports;

namespace {

using data::FieldType;
using data::Param;

// Matriz and Filial share the root 11.111.111 and differ only in the establishment part, so a
// report grouped by root merges them while Outro stays apart. Filial is the larger of the two as
// text, which is why the grouped rows expected below carry 0002-92.
constexpr auto Matriz = "11.111.111/0001-11";
constexpr auto Filial = "11.111.111/0002-92";
constexpr auto Outro = "22.222.222/0001-22";

// Google Test builds a new object of this fixture for each test, so both the statement and the
// screens start from the same five invoices. A change to one amount in SetUp moves the expected
// rows and printed totals of several tests at once.
class FaturamentoPorPeriodo : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(QDate(2005, 4, 12), QTime(9, 15, 0)));
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        // The table is emptied first because the expected sums count on these five invoices alone;
        // the clients are deleted one by one by CNPJ, so other clients stay.
        db->exec(QStringLiteral("Delete from CONTARECEBER"));
        for (const auto &[cnpj, razao] : {std::pair{Matriz, "ALFA PECAS LTDA"}, std::pair{Filial, "ALFA PECAS LTDA FILIAL"},
                                          std::pair{Outro, "BETA MOVEIS S/A"}}) {
            db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), QLatin1String(cnpj)}});
            // :R is bound once and used twice, so RazaoSocial and Fantasia hold the same name.
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial) values (:C, :R, :R, '01')"),
                     {Param{QStringLiteral("C"), QLatin1String(cnpj)}, Param{QStringLiteral("R"), QLatin1String(razao)}});
        }
        // On 5 March the two establishments give 1000 - 50 - 0 = 950 and 500 - 0 - 100 = 400, so a
        // row grouped by root must show 1350. On 7 March only Matriz has an invoice.
        fatura("00000001", Matriz, QDateTime(QDate(2005, 3, 5), QTime(10, 0)), 1000, 50, 0);
        fatura("00000002", Filial, QDateTime(QDate(2005, 3, 5), QTime(15, 0)), 500, 0, 100);
        fatura("00000003", Matriz, QDateTime(QDate(2005, 3, 7), QTime(8, 0)), 300, 0, 0);
        fatura("00000004", Matriz, QDateTime(QDate(2005, 3, 8), QTime(8, 0)), 999, 0, 0, "CANCELADA");
        // Stamped 23:30 on 10 April, the end date that escolhas() asks for. A comparison with
        // midnight of that date would lose these 200.
        fatura("00000005", Outro, QDateTime(QDate(2005, 4, 10), QTime(23, 30)), 200, 0, 0);
    }
    // Google Test calls TearDown even when SetUp ended early, so db and f may still be empty here;
    // both statements accept that. The connection is let go before the server fixture it came
    // from, and the configuration, which outlives the test, goes back to its defaults so that
    // login and branch do not leak into the next one.
    void TearDown() override
    {
        db = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    // Company '01' and series 'F01' are fixed, so numero is what tells the invoices apart. The
    // amounts are stored as given; the net value is left for the report to work out as valor -
    // desconto - refaturado.
    void fatura(const char *numero, const char *cnpj, const QDateTime &emissao, double valor, double desconto, double refaturado,
                const char *situacao = "ABERTA")
    {
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, Refaturado, "
                                "SituacaoDaFatura) values ('01', :F, 'F01', :C, :E, :V, :D, :R, :S)"),
                 {Param{QStringLiteral("F"), QLatin1String(numero)}, Param{QStringLiteral("C"), QLatin1String(cnpj)},
                  Param{QStringLiteral("E"), emissao, FieldType::DateTime}, Param{QStringLiteral("V"), valor}, Param{QStringLiteral("D"), desconto},
                  Param{QStringLiteral("R"), refaturado}, Param{QStringLiteral("S"), QLatin1String(situacao)}});
    }
    // Runs the report through the same source class that the screens use, without a screen. The
    // packet is returned by value, so its rows outlive the local fonte.
    data::DataPacket roda(const EscolhasDoFaturamento &e)
    {
        QVariantMap o{{QStringLiteral("Inicio"), e.inicio}, {QStringLiteral("Fim"), e.fim}, {QStringLiteral("Agrupar"), e.agrupar},
                      {QStringLiteral("Tipo"), e.tipo}};
        // With no client chosen the Cnpj option is left out altogether instead of being sent
        // empty.
        if (e.temCliente())
            o.insert(QStringLiteral("Cnpj"), e.cliente);
        FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Teste");
        return fonte.abre(QStringLiteral("FaturamentoPorPeriodo"), o, QStringLiteral("Aguarde")).data();
    }
    // The period is fixed at 1 March to 10 April 2005 and covers all five invoices, so a missing
    // row comes from the client, the grouping or the invoice's status, not from the dates.
    static EscolhasDoFaturamento escolhas(const char *cliente, bool agrupar, const char *tipo = "ANALITICO")
    {
        EscolhasDoFaturamento e;
        e.cliente = QLatin1String(cliente);
        e.inicio = QDate(2005, 3, 1);
        e.fim = QDate(2005, 4, 10);
        e.agrupar = agrupar;
        e.tipo = QLatin1String(tipo);
        return e;
    }
    // Writes each row as client|day|month|year|invoiced|discount|re-invoiced|result. The rows keep
    // the packet's order, so a comparison checks the sorting too, and the 'g' format drops
    // trailing zeros: 1500.00 becomes "1500".
    static QStringList linhas(const data::DataPacket &p)
    {
        QStringList r;
        for (const data::Row &row : p.rows) {
            QStringList l{textoDaLinha(p, row, "cliente").trimmed()};
            for (const char *n : {"dia", "mes", "ano", "valorfaturado", "desconto", "refaturado", "resultado"})
                l << QString::number(valorDaLinha(p, row, n), 'g', 10);
            r << l.join(u'|');
        }
        return r;
    }

    // Declared before f, which is built from banco.opcoes; members are destroyed in reverse order,
    // so the server fixture and the connection go before it.
    test::BancoDoTeste banco{"cvfat_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // The screens are not handed this sink, yet the tests read from it what they said. It is built
    // with the fixture, before any screen exists.
    ui::RecordingMessageSink mensagens;
    QObject dono;
};

// By day or by month; the root gathers both establishments under the largest CNPJ; the cancelled
// invoice never counts; the last day is whole.
TEST_F(FaturamentoPorPeriodo, theStatementSumsByDayOrMonthWithoutTheCancelled)
{
    // esperado holds rows in the form that linhas() writes, in the order the statement must return
    // them.
    struct Caso {
        const char *nome, *cliente;
        bool agrupar;
        const char *tipo;
        QStringList esperado;
    };
    // By day, 5 March joins both establishments: 1000 + 500 = 1500, less 50 and 100, gives 1350.
    // By month, March adds the 300 of the 7th: 1800 and 1650. The monthly row carries day 7, the
    // latest day counted; the cancelled invoice of the 8th would have made it 8 and raised the sum
    // by 999.
    const QList<Caso> casos{
        {"root by day", Matriz, true, "ANALITICO",
         {QStringLiteral("11.111.111/0002-92|5|3|2005|1500|50|100|1350"), QStringLiteral("11.111.111/0001-11|7|3|2005|300|0|0|300")}},
        {"one establishment", Matriz, false, "ANALITICO",
         {QStringLiteral("11.111.111/0001-11|5|3|2005|1000|50|0|950"), QStringLiteral("11.111.111/0001-11|7|3|2005|300|0|0|300")}},
        {"everyone by month", "", true, "SINTETICO",
         {QStringLiteral("11.111.111/0002-92|7|3|2005|1800|50|100|1650"), QStringLiteral("22.222.222/0001-22|10|4|2005|200|0|0|200")}},
    };
    // EXPECT does not stop the loop, so one failing case still lets the others run; nome says
    // which one failed.
    for (const Caso &c : casos)
        EXPECT_EQ(linhas(roda(escolhas(c.cliente, c.agrupar, c.tipo))), c.esperado) << c.nome;
}

// The page items: the client line of the first row, the root label, "Emissão" without leading
// zeros, the totals; a second pass (a print from the preview) gives the same totals; without a
// client no client band.
TEST_F(FaturamentoPorPeriodo, theLayoutPrintsTheClientLineDaysAndTotals)
{
    // The same choices feed both the query and the layout, because the layout prints the period
    // and the root label from e while the amounts come from the rows.
    const EscolhasDoFaturamento e = escolhas(Matriz, true);
    TQuickReport_FaturamentoPorPeriodo relatorio(roda(e), e, QDateTime(QDate(2005, 4, 12), QTime(9, 15)));
    const QStringList textos = relatorio.QuickRep.prepare().pages[0].texts();
    // The choice was 0001-11, but the client line shows 0002-92 because it is taken from the first
    // row, whose label is the larger CNPJ. The totals add the two days: 1500 + 300 = 1.800,00 and
    // 1350 + 300 = 1.650,00.
    for (const char *t : {"Relatório de Faturamento por Período", "Período de 01/03/2005 até 10/04/2005",
                          "Cliente: 11.111.111/0002-92 - ALFA PECAS LTDA FILIAL", "Agrupado pela base do C.N.P.J.", "5/3/2005", "7/3/2005",
                          "1.350,00", "Totais", "1.800,00", "1.650,00"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " missing from: " << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("12/04/2005 09:15:00"))) << "the server's clock: " << textos.join(u'|').toStdString();
    const print::Page &pagina = relatorio.QuickRep.document().pages[0];
    EXPECT_EQ(pagina.find(QStringLiteral("QRLabel_Titulo"))->font.pointSize, 12);
    EXPECT_TRUE(pagina.find(QStringLiteral("QRLabel_Titulo"))->font.bold);
    EXPECT_EQ(pagina.find(QStringLiteral("QRSysData_Pagina"))->font.pointSize, 8);
    // prepare() runs a second time on the same object. Sums carried over from the first pass would
    // print 3.600,00, and the filter would then find no 1.800,00. No single day reaches that
    // amount, so the one match is the total.
    EXPECT_EQ(relatorio.QuickRep.prepare().pages[0].texts().filter(QStringLiteral("1.800,00")).size(), 1) << "the sums cleared for a new pass";

    // Without grouping, Matriz and Filial keep separate March rows. An empty client must remove
    // the client band, and the monthly type turns the date into month/year.
    const EscolhasDoFaturamento todos = escolhas("", false, "SINTETICO");
    TQuickReport_FaturamentoPorPeriodo mensal(roda(todos), todos, QDateTime(QDate(2005, 4, 12), QTime(9, 15)));
    const QStringList porMes = mensal.QuickRep.prepare().pages[0].texts();
    EXPECT_TRUE(porMes.contains(QStringLiteral("3/2005")));
    EXPECT_TRUE(porMes.contains(QStringLiteral("4/2005")));
    // filter() matches part of a text, so a client line of whatever client would be caught here;
    // contains() below compares whole texts.
    EXPECT_TRUE(porMes.filter(QStringLiteral("Cliente:")).isEmpty()) << porMes.join(u'|').toStdString();
    EXPECT_FALSE(porMes.contains(QStringLiteral("Agrupado pela base do C.N.P.J.")));
}

// The screen: an unknown client is said and the look-up opens; a second print with the same
// choices reads nothing anew; nothing found is said.
TEST_F(FaturamentoPorPeriodo, theScreenChecksTheClientAndReusesItsRows)
{
    QList<print::PageDocument> previstas;
    // Setting a hook returns the former one, kept in antes to be put back at the end, since the
    // lambda refers to the local previstas. Each page document sent to the preview is collected
    // there instead of being looked at on screen.
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstas << d; });
    TForm_FaturamentoPorPeriodo tela(&f->broker(remote::identity::Licenca));
    // The screen's first dates follow the machine's date, not the server clock that SetUp fixes at
    // 12 April 2005, so the test sets its own period before printing.
    EXPECT_EQ(tela.DateEdit_DataFinal->date(), QDate::currentDate());
    EXPECT_EQ(tela.DateEdit_DataInicial->date(), QDate::currentDate().addDays(-30));
    QStringList pedidos;
    // Replaces the look-up: it records the text it was asked for and answers with a registered
    // client, so the test can see both what was passed on and what came back into the field.
    tela.Cliente->consulta = [&](const QString &texto) {
        pedidos << texto;
        return QString::fromLatin1(Matriz);
    };
    tela.Cliente->campo->setText(QStringLiteral("99.999.999/0001-99"));
    // Setting the text from code does not leave the field, so sai() is called by hand to run the
    // check. The message comes first, then the look-up is asked with the rejected CNPJ, and its
    // answer replaces the text.
    tela.Cliente->sai();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("É necessário informar um cliente cadastrado!")});
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("99.999.999/0001-99")});
    EXPECT_EQ(tela.Cliente->campo->text(), QLatin1String(Matriz));
    tela.DateEdit_DataInicial->setDate(QDate(2005, 3, 1));
    tela.DateEdit_DataFinal->setDate(QDate(2005, 4, 10));
    tela.BitBtn_Imprimir->click();
    tela.BitBtn_Imprimir->click();
    // Two clicks with unchanged choices give two previews but one preparation. Comparing the texts
    // of both pages also shows that the totals were not added up twice over the reused rows.
    EXPECT_EQ(tela.fonte().preparacoes(), 1);
    ASSERT_EQ(previstas.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(previstas[1].pages[0].texts(), previstas[0].pages[0].texts()) << "the same client line and totals";
    // New dates are a new choice, so the source is asked again; no invoice is dated 2006. The
    // message is read with last() because the list still holds the one about the unknown client.
    tela.DateEdit_DataInicial->setDate(QDate(2006, 1, 1));
    tela.DateEdit_DataFinal->setDate(QDate(2006, 1, 31));
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Não foram encontradas faturas que satisfaçam a essa condição."));
    EXPECT_EQ(mensagens.messages.last().icon, ui::MessageIcon::Warning);
    print::setPagePreviewHook(antes);
}

// Works like the fixture above but on freight bills. Branches 01 and 03 share the Sigla SPO, so
// grouping by branch instead of by Sigla would show up as a third row.
class FaturamentoMensal : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        db->exec(QStringLiteral("Delete from CONHECIMENTO"));
        for (const auto &[filial, sigla] : {std::pair{"01", "SPO"}, std::pair{"02", "CPS"}, std::pair{"03", "SPO"}}) {
            const data::Params p{Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("S"), QLatin1String(sigla)}};
            // The branches are not deleted first: the insert adds a branch only where it is
            // absent, and the update then sets the Sigla of one that was already there. Both
            // statements use the same parameters.
            db->exec(QStringLiteral("Insert into FILIAL (Filial, Sigla, Empresa) Select :F, :S, '01' where not exists (Select 1 from FILIAL where Filial=:F)"), p);
            db->exec(QStringLiteral("Update FILIAL set Sigla=:S where Filial=:F"), p);
        }
        // SPO gets 100 + 50 = 150 in January from two branches, the cancelled bill included, and
        // 200 in March; CPS gets 70 in December. The 999 falls on the last evening of 2024 and
        // must stay out of 2025.
        conhecimento("01", "1", QDate(2025, 1, 10), 100);
        conhecimento("03", "2", QDate(2025, 1, 31), 50, "CANCELADO");
        conhecimento("01", "3", QDate(2025, 3, 15), 200);
        conhecimento("02", "4", QDate(2025, 12, 31), 70);
        conhecimento("02", "5", QDate(2024, 12, 31), 999);
    }
    void TearDown() override
    {
        db = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    // One branch serves as launching, origin and destination branch, and numero gives both the
    // bill's number and, with zeros in front, its Controle. The hour is fixed at 22:00, so a bill
    // of 31 December tests that the year's last day counts whole.
    void conhecimento(const char *filial, const char *numero, const QDate &dia, double frete, const char *situacao = "DOCUMENTO IMPRESSO")
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, DataDeEmissao, "
                                "FreteTotal, SituacaoDaImpressaoDoCtrc) values (:F, :C, '01', :F, :F, 'UNI', :C, :E, :Fr, :S)"),
                 {Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("C"), QStringLiteral("00000000000") + QLatin1String(numero)},
                  Param{QStringLiteral("E"), QDateTime(dia, QTime(22, 0)), FieldType::DateTime}, Param{QStringLiteral("Fr"), frete},
                  Param{QStringLiteral("S"), QLatin1String(situacao)}});
    }
    // ano is a variant because the tests send the year both as text and as a number, and also send
    // text that is no year.
    data::DataPacket roda(const QVariant &ano)
    {
        FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Teste");
        return fonte.abre(QStringLiteral("FaturamentoMensalAno"), {{QStringLiteral("Ano"), ano}}, QStringLiteral("Aguarde")).data();
    }
    // Reads the Sigla by name and the months by position from column 1 on, so two packets can be
    // compared whatever their month columns are called. A null month becomes "-", which keeps it
    // apart from a month that sums to 0.
    static QStringList meses(const data::DataPacket &p)
    {
        QStringList r;
        for (const data::Row &row : p.rows) {
            QStringList l{textoDaLinha(p, row, "Sigla").trimmed()};
            for (int c = 1; c < p.fields.size(); ++c)
                l << (row.value(c).isNull() ? QStringLiteral("-") : QString::number(row.value(c).toDouble(), 'g', 10));
            r << l.join(u'|');
        }
        return r;
    }

    test::BancoDoTeste banco{"cvfma_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QObject dono;
};

// The one grouped pass gives what the per-bill month columns summed per Sigla give: the year's
// bills only, the cancelled one counted, two branches of one Sigla together, a month without
// bills null.
TEST_F(FaturamentoMensal, theConditionalSumsEqualTheMonthColumnsOfEachBill)
{
    const data::DataPacket p = roda(QStringLiteral("2025"));
    EXPECT_EQ(meses(p), (QStringList{QStringLiteral("CPS|-|-|-|-|-|-|-|-|-|-|-|70"), QStringLiteral("SPO|150|-|200|-|-|-|-|-|-|-|-|-")}));
    QStringList colunas, somas;
    // These names exist only inside the comparison query: the inner select gives each bill twelve
    // columns under them, and the outer one sums them under the names of server::MesesDoAno.
    const char *const nomes[] = {"Janeiro", "Fevereiro", "Marco", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    // For m = 0 this gives a Janeiro column holding the freight when the month is 1 and null
    // otherwise, and a Sum over it. Adding only nulls yields null, which is how a month without
    // bills stays null instead of 0.
    for (int m = 0; m < 12; ++m) {
        colunas << QStringLiteral("Case when month(DataDeEmissao)=%1 then FreteTotal else null end as %2").arg(m + 1).arg(QLatin1String(nomes[m]));
        somas << QStringLiteral("Sum(TabelaAnual.%1) as %2").arg(QLatin1String(nomes[m]), QLatin1String(server::MesesDoAno[m]));
    }
    // Sent straight to the database, past the report server, so the result is a second reckoning
    // of the same figures and not the report's own statement run twice.
    const data::DataPacket literal = db->query(
        QStringLiteral("Select Fil.Sigla, %1 from (Select FilialLancamento, %2 from CONHECIMENTO where year(DataDeEmissao)=2025) TabelaAnual "
                       "inner join FILIAL Fil on (Fil.Filial=TabelaAnual.FilialLancamento) Group by Fil.Sigla Order by Fil.Sigla")
            .arg(somas.join(QLatin1String(", ")), colunas.join(QLatin1String(", "))));
    EXPECT_EQ(meses(literal), meses(p));
    // A year that is not a number, or is empty, must be refused by the server, and the refusal
    // must reach the caller as a RemoteError instead of an empty report.
    for (const char *invalido : {"20a4", ""})
        EXPECT_THROW(roda(QLatin1String(invalido)), data::RemoteError) << invalido;
}

// Empty cells for months without bills, each line's total, the month sums and the grand total
// equal to the lines' totals; a second pass repeats them.
TEST_F(FaturamentoMensal, theLayoutTotalsLinesAndMonths)
{
    TForm_RelFaturamentoMensalAnoQrepor relatorio(roda(2025), 2025, QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    // The first pass is thrown away on purpose: the checks read the second one, where sums left
    // uncleared would come out doubled, 840,00 instead of 420,00.
    relatorio.QuickRep_Mensal.prepare();
    const print::Page &pagina = relatorio.QuickRep_Mensal.prepare().pages[0];
    const QStringList textos = pagina.texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("FATURAMENTO MENSAL DO ANO DE 2025 (Conhecimentos)")));
    // CPS: December only, 70; SPO: January 150 and March 200, 350; months summed, 420 in all
    EXPECT_EQ(textos.filter(QStringLiteral("70,00")).size(), 3) << "CPS's December, its line, December's sum: " << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("350,00")));
    EXPECT_TRUE(textos.contains(QStringLiteral("420,00")));
    // The grand total must appear once: 70 + 350 by lines equals 150 + 200 + 70 by months.
    EXPECT_EQ(textos.filter(QStringLiteral("420,00")).size(), 1);
    // The loop does not stop at the first match, so the last item of that name is kept. Neither
    // Sigla has bills in February, so the cell must be empty on either line.
    const print::PageItem *fevereiro = nullptr;
    for (const print::PageItem &i : pagina.items)
        if (i.name == QLatin1String("QRDBText3"))
            fevereiro = &i;
    // ASSERT ends the test here when the item is absent, before the pointer is used.
    ASSERT_NE(fevereiro, nullptr);
    EXPECT_TRUE(fevereiro->text.isEmpty()) << "a month without bills prints empty: " << fevereiro->text.toStdString();
    EXPECT_TRUE(relatorio.QuickRep_Mensal.setup.landscape);
}

// The first year offered, 2005, has no bills in the fixture, so the first print must give the
// message and no preview. 2025 is then printed twice from a single read: two previews in all, and
// two preparations counting the empty one.
TEST_F(FaturamentoMensal, theScreenStartsIn2005AndSaysAnEmptyYear)
{
    QList<print::PageDocument> previstas;
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstas << d; });
    TForm_RelFaturamentoMensalAno tela(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(tela.SpinEdit_Ano->value(), 2005);
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Sem movimento!")});
    tela.SpinEdit_Ano->setValue(2025);
    tela.BitBtn_Imprimir->click();
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(previstas.size(), 2);
    EXPECT_EQ(tela.fonte().preparacoes(), 2) << "2005, then 2025 once";
    print::setPagePreviewHook(antes);
}

} // namespace

namespace {

// The ranking: a client with a large discount invoiced the most, two clients tied on the
// invoiced value, a client with nothing invoiced but re-invoiced (out of the list, in the net
// result), a cancelled invoice, another company's invoice and one stamped late on the last day.
class RankingDeClientes : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(QDate(2005, 4, 12), QTime(9, 15, 0)));
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        db->exec(QStringLiteral("Delete from CONTARECEBER"));
        // The two clients that tie are named against their CNPJ order: BETA has 44 and ALFA 55.
        // Sorting a tie by CNPJ or by order of entry would put BETA first, so only sorting by name
        // gives the expected list.
        for (const auto &[cnpj, razao] : {std::pair{"33.333.333/0001-33", "ZETA COMERCIO"}, std::pair{"44.444.444/0001-44", "BETA MOVEIS"},
                                          std::pair{"55.555.555/0001-55", "ALFA PECAS"}, std::pair{"66.666.666/0001-66", "GAMA TEXTIL"}}) {
            db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), QLatin1String(cnpj)}});
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial) values (:C, :R, :R, '01')"),
                     {Param{QStringLiteral("C"), QLatin1String(cnpj)}, Param{QStringLiteral("R"), QLatin1String(razao)}});
        }
        fatura("01", "1", "33.333.333/0001-33", QDateTime(QDate(2005, 3, 2), QTime(9, 0)), 1000, 900, 0);
        // BETA reaches 500 only if both of its invoices count: 300 from company 01 and 200 from
        // company 02, the latter stamped 23:30 on the last day of March.
        fatura("01", "2", "44.444.444/0001-44", QDateTime(QDate(2005, 3, 3), QTime(9, 0)), 300, 0, 0);
        fatura("02", "3", "44.444.444/0001-44", QDateTime(QDate(2005, 3, 31), QTime(23, 30)), 200, 0, 0);
        fatura("01", "4", "55.555.555/0001-55", QDateTime(QDate(2005, 3, 4), QTime(9, 0)), 500, 0, 0);
        // If this cancelled invoice counted, ALFA would have 7500 and rank first.
        fatura("01", "5", "55.555.555/0001-55", QDateTime(QDate(2005, 3, 5), QTime(9, 0)), 7000, 0, 0, "CANCELADA");
        // GAMA has nothing invoiced in March and a net result of -50. Its 900 is dated 1 April,
        // one day past the period; counting it would bring GAMA into the list.
        fatura("01", "6", "66.666.666/0001-66", QDateTime(QDate(2005, 3, 6), QTime(9, 0)), 0, 0, 50);
        fatura("01", "7", "66.666.666/0001-66", QDateTime(QDate(2005, 4, 1), QTime(9, 0)), 900, 0, 0);
    }
    void TearDown() override
    {
        db = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    void fatura(const char *empresa, const char *numero, const char *cnpj, const QDateTime &emissao, double valor, double desconto, double refaturado,
                const char *situacao = "ABERTA")
    {
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, Refaturado, "
                                "SituacaoDaFatura) values (:Em, :F, 'F01', :C, :E, :V, :D, :R, :S)"),
                 {Param{QStringLiteral("Em"), QLatin1String(empresa)}, Param{QStringLiteral("F"), QLatin1String(numero)},
                  Param{QStringLiteral("C"), QLatin1String(cnpj)}, Param{QStringLiteral("E"), emissao, FieldType::DateTime},
                  Param{QStringLiteral("V"), valor}, Param{QStringLiteral("D"), desconto}, Param{QStringLiteral("R"), refaturado},
                  Param{QStringLiteral("S"), QLatin1String(situacao)}});
    }
    // Writes name|invoiced|net|running net|share|running share|rank in the packet's order. Ten
    // significant digits keep the five decimals of the running share, and trailing zeros vanish:
    // 104.76190 is written 104.7619.
    static QStringList ranking(const data::DataPacket &p)
    {
        QStringList r;
        for (const data::Row &row : p.rows) {
            QStringList l{textoDaLinha(p, row, "nomecliente").trimmed()};
            for (const char *n : {"valorfaturado", "Resultado", "Acumulado", "AliqFaturamento", "AliqAcumulado", "Ordem"})
                l << QString::number(valorDaLinha(p, row, n), 'g', 10);
            r << l.join(u'|');
        }
        return r;
    }

    test::BancoDoTeste banco{"cvrank_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QObject dono;
};

// March: T = 100 + 500 + 500 - 50 = 1050. The discounted client ranks first with a small share;
// the tie on 500 goes by name; the re-invoiced client is out of the list yet in T, so the last
// running share passes 100; the cancelled invoice never counts; the last day is whole.
TEST_F(RankingDeClientes, theRankFollowsTheInvoicedValueAndTheSharesTheNetResult)
{
    QList<print::PageDocument> previstas;
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstas << d; });
    TForm_RankingFaturamentoPorCliente tela(&f->broker(remote::identity::Licenca));
    tela.DateEdit_DataInicial->setDate(QDate(2005, 3, 1));
    tela.DateEdit_DataFinal->setDate(QDate(2005, 3, 31));
    tela.BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    // With T = 1050, ZETA's share is 100 / 1050 = 9.5238 at four decimals and its running share
    // 9.52381 at five. The running net goes 100, 600, 1100, and 1100 / 1050 gives 104.7619.
    EXPECT_EQ(ranking(tela.linhas()), (QStringList{QStringLiteral("ZETA COMERCIO|1000|100|100|9.5238|9.52381|1"),
                                                   QStringLiteral("ALFA PECAS|500|500|600|47.619|57.14286|2"),
                                                   QStringLiteral("BETA MOVEIS|500|500|1100|47.619|104.7619|3")}));
    // The screen is given no time, so the printed 12/04/2005 09:15:00 shows that the stamp comes
    // from the server clock fixed in SetUp.
    const QStringList textos = previstas[0].pages[0].texts();
    for (const char *t : {"Relatório de Faturamento por Período", "Período de 01/03/2005 até 31/03/2005  -  Filial: TODAS", "Tab", "% Acum.",
                          "ZETA COMERCIO", "1.000,00", "900,00", "9,5238", "104,7619", "1.100,00", "3", "12/04/2005 09:15:00"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " missing from: " << textos.join(u'|').toStdString();
    EXPECT_EQ(textos.indexOf(QStringLiteral("ALFA PECAS")) < textos.indexOf(QStringLiteral("BETA MOVEIS")), true) << "the ranking order printed";

    // unchanged choices reuse the ranked rows; the branch item or the inert field asks again
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(tela.consultas(), 1);
    EXPECT_EQ(previstas.size(), 2);
    // A change in this field counts as a changed choice and causes a new query, but it does not
    // narrow the rows: the same three clients come back.
    tela.MaskEdit_Pesquisar->setText(QStringLiteral("001"));
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(tela.consultas(), 2);
    EXPECT_EQ(ranking(tela.linhas()).size(), 3);

    tela.DateEdit_DataInicial->setDate(QDate(2006, 1, 1));
    tela.DateEdit_DataFinal->setDate(QDate(2006, 1, 31));
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Não foram Encontradas Faturas que satisfaçam a essa Condição."));
    EXPECT_EQ(mensagens.messages.last().icon, ui::MessageIcon::Warning);
    // Two previews for the unchanged choices and one after the field changed; the empty period
    // adds none.
    EXPECT_EQ(previstas.size(), 3);
    print::setPagePreviewHook(antes);
}

// The pass alone: halves go to the even neighbour at 4, 5 and 2 decimals; a net result of 0
// leaves zeros in every computed column and still orders the rows.
TEST(RankingDeClientesPass, roundsHalfToEvenAndStopsOnANullNetResult)
{
    // Builds a packet with just the three columns the pass starts from; the computed ones are not
    // in it, so the pass has to add them. The fields are declared in the same order as the values
    // of each row below.
    const auto linhas = [](std::initializer_list<std::tuple<const char *, double, double>> l) {
        data::DataPacket p;
        for (const char *n : {"nomecliente", "valorfaturado", "Resultado"}) {
            data::FieldDef f;
            f.name = QLatin1String(n);
            f.type = qstrcmp(n, "nomecliente") == 0 ? data::FieldType::String : data::FieldType::Float;
            p.fields << f;
        }
        for (const auto &[nome, valor, resultado] : l)
            p.rows << data::Row{QLatin1String(nome), valor, resultado};
        return p;
    };
    // halves exact in binary: 0.125 at 2 decimals, 1/32 (0.03125) at 4, 1/64 (0.015625) at 5
    data::DataPacket empate = linhas({{"B", 10, 1}, {"A", 20, 0.125}});
    // The second argument is the net result that the shares are divided by. A comes first with 20
    // against 10; its 0.125 rounds to 0.12, and B's running sum is 0.12 + 1 = 1.12, not 1.125. B's
    // share is 1 / 3200 * 100 = 0.03125, a half that goes to the even 0.0312.
    classificaOsClientes(empate, 3200);
    ASSERT_EQ(empate.rows.size(), 2);
    EXPECT_EQ(textoDaLinha(empate, empate.rows[0], "nomecliente"), QStringLiteral("A"));
    EXPECT_EQ(valorDaLinha(empate, empate.rows[0], "Acumulado"), 0.12);
    EXPECT_EQ(valorDaLinha(empate, empate.rows[1], "Acumulado"), 1.12) << "the running sum adds the rounded results";
    EXPECT_EQ(valorDaLinha(empate, empate.rows[1], "AliqFaturamento"), 0.0312);
    EXPECT_EQ(valorDaLinha(empate, empate.rows[1], "Ordem"), 2);
    data::DataPacket cinco = linhas({{"A", 10, 1}});
    // 1 / 6400 * 100 = 0.015625. At five decimals this is a half and goes to the even 0.01562; at
    // four it is below the half and gives 0.0156.
    classificaOsClientes(cinco, 6400);
    EXPECT_EQ(valorDaLinha(cinco, cinco.rows[0], "AliqAcumulado"), 0.01562);
    EXPECT_EQ(valorDaLinha(cinco, cinco.rows[0], "AliqFaturamento"), 0.0156);

    // The results 5 and -5 cancel out to the net result of 0 passed below, where a share would
    // mean dividing by zero. A still moves ahead of B by its 30, but even Ordem stays 0, so the
    // rank cannot be read from that column here.
    data::DataPacket nada = linhas({{"B", 10, 5}, {"A", 30, -5}});
    classificaOsClientes(nada, 0);
    EXPECT_EQ(textoDaLinha(nada, nada.rows[0], "nomecliente"), QStringLiteral("A"));
    for (const data::Row &r : nada.rows)
        for (const char *n : {"Acumulado", "AliqFaturamento", "AliqAcumulado", "Ordem"})
            EXPECT_EQ(valorDaLinha(nada, r, n), 0) << n;
}

} // namespace
