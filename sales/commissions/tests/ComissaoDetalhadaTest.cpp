// The detailed commission printouts: the pages as printed (a bill's base and commission, an
// invoice's liquidated discount lowering its base, "EM ABERTO", "Sintético", an invoice going on
// over a page, a zero rate with its error lines, the bills by invoice), and the screens over the
// in-process server loading the rows once while the choices stay the same.
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/commissions/ClientesDoVendedor.h"
#include "sales/commissions/ComissaoDetalhada.h"
#include "sales/commissions/tests/SessaoDaComissao.h"
#include "sales/server/tests/FaturasDeComissao.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

QString cdt(const char *t) { return QString::fromUtf8(t); }

// Builds one row, which is one bill of an invoice. The defaults describe a bill at 5 % of an
// invoice liquidated on 12/12/2026 without a discount; a null `liquidacao` makes the invoice open.
// The liquidated value is derived as freight less discount, so 200 with a discount of 10 gives
// 190. Both deduction switches are on, so ICMS and discount lower the base.
sales::LinhaDaComissao conhecimento(const char *fatura, const char *ctrc, double frete, double icms, double taxa = 5,
                                    QDate liquidacao = QDate(2026, 12, 12), double desconto = 0, const char *vendedor = "971")
{
    sales::LinhaDaComissao l;
    l.vendedor = cdt(vendedor);
    // Any code other than 971 gets the second name, so a third seller would need a name of its own
    // here.
    l.nomeDoVendedor = cdt(vendedor) == u"971" ? cdt("ANA VENDAS") : cdt("BRUNO VENDAS");
    l.empresa = cdt("01");
    l.fatura = cdt(fatura);
    l.serie = cdt("F01");
    l.cnpj = cdt("61.234.567/0001-17");
    l.razaoSocial = cdt("METALURGICA PAULISTA LTDA");
    l.valorOriginal = frete;
    l.valorLiquidado = frete - desconto;
    l.desconto = desconto;
    l.comissao = taxa;
    l.conhecimento = cdt(ctrc);
    l.emissao = QDate(2026, 12, 1);
    l.entrega = QDate(2026, 12, 3);
    l.liquidacao = liquidacao;
    l.freteIcms = icms;
    l.freteTotal = frete;
    l.deduzIcms = cdt("SIM");
    l.deduzDesconto = cdt("SIM");
    return l;
}

const sales::CabecalhoDaComissao kCabecalho{cdt("TRANSPORTADORA DEMO LTDA"), cdt("01 MTZ"), QDate(2026, 12, 1), QDate(2026, 12, 31),
                                           QDate(2026, 12, 31)};

// Draws the rows into a job in memory and returns every page as its lines of text, so the tests
// can check positions without a printer or a server. `sintetico` counts only for the detailed
// layout; with `porFatura` it is ignored.
QList<QStringList> grade(const QList<sales::LinhaDaComissao> &l, bool sintetico = false, bool porFatura = false)
{
    // Both layouts are drawn with the detailed report's settings, and the same settings turn the
    // page into a grid, so the columns checked are those of the 158-column page.
    print::TextJob job(sales::configuracaoDetalhada(cdt("T")));
    job.open();
    if (porFatura)
        sales::desenhaConhecimentosPorFatura(job, l, kCabecalho);
    else
        sales::desenhaComissaoDetalhada(job, l, kCabecalho, sintetico);
    QList<QStringList> r;
    for (const print::TextPage &p : job.document().pages)
        r << print::textGrid(p, job.settings());
    return r;
}
// Lines count from 1, as on paper. A line past the end comes back empty, so a page that is too
// short fails a comparison instead of reading outside the list.
QString ln(const QStringList &g, int n) { return n - 1 < g.size() ? g[n - 1] : QString(); }
// Columns from..to (1-based, inclusive) of a line.
QString col(const QStringList &g, int n, int de, int ate) { return ln(g, n).mid(de - 1, ate - de + 1); }
// The text as printed from column c of line n.
QString em(const QStringList &g, int n, int c, const QString &texto) { return ln(g, n).mid(c - 1, texto.size()); }
// The expected text also gives the width to cut, so only the starting column has to be stated and
// whatever follows on the line is left unchecked.
#define EXPECT_EM(g, n, c, t) EXPECT_EQ(em(g, n, c, cdt(t)), cdt(t))

// Two invoices with the same figures and the same discount of 10.00, one liquidated and one open,
// so any difference between their sub-totals comes from the liquidation alone.
TEST(ComissaoDetalhadaImpressa, billBaseCommissionAndTheLiquidatedDiscount)
{
    // one bill liquidated with a discount of 10.00, one invoice still open with a discount
    const QList<QStringList> p = grade({conhecimento("00009801", "00123456", 200, 24, 5, QDate(2026, 12, 12), 10),
                                        conhecimento("00009802", "00123457", 200, 24, 5, QDate(), 10)});
    ASSERT_EQ(p.size(), 1);
    const QStringList &g = p.first();
    EXPECT_EQ(ln(g, 1), QString(158, u'-'));
    EXPECT_EM(g, 2, 50, "COMISSAO DETALHADA DE VENDEDORES PARA EMISSAO DE RECIBO DE PAGAMENTO");
    EXPECT_EQ(col(g, 2, 149, 158), cdt("31/12/2026"));
    EXPECT_EQ(col(g, 3, 65, 100), cdt("PERIODO DE 01/12/2026 A 31/12/2026"));
    EXPECT_EQ(col(g, 4, 1, 23), cdt("FILIAL DE ORIGEM 01 MTZ"));
    EXPECT_EM(g, 4, 50, "REGIME DE APURAÇÃO - DEDUZ ICMS SIM - DEDUZ DESCONTOS SIM");
    EXPECT_EQ(col(g, 4, 145, 158), cdt("PAGINA       1"));
    EXPECT_TRUE(ln(g, 6).startsWith(cdt("FATURA     BAIXADA EM             CTRC")));
    EXPECT_EQ(ln(g, 8), cdt("Vendedor...: 971-ANA VENDAS"));
    EXPECT_EQ(ln(g, 9), cdt("00009801   12/12/2026   METALURGICA PAULISTA LTDA - 5%"));
    // the bill: freight less ICMS, 5 %
    EXPECT_EQ(col(g, 10, 35, 66), cdt("00123456  01/12/2026  03/12/2026"));
    // A bill's amounts are eight columns wide and the totals' ten, but both end on the same column
    // (80, 120, 138, 158), which keeps the figures aligned under each other.
    EXPECT_EQ(col(g, 10, 73, 80), cdt("  200,00"));
    EXPECT_EQ(col(g, 10, 113, 120), cdt("   24,00"));
    // 200.00 less 24.00 of ICMS is 176.00, and 5 % of that is 8.80. The invoice's discount is not
    // in the bill's line.
    EXPECT_EQ(col(g, 10, 131, 138), cdt("  176,00"));
    EXPECT_EQ(col(g, 10, 151, 158), cdt("    8,80"));
    // the sub-total: the discount lowers the invoice's base and commission
    EXPECT_EQ(col(g, 11, 35, 53), cdt("SUB-TOTAIS VENDEDOR"));
    EXPECT_EQ(col(g, 11, 71, 80), cdt("    200,00"));
    EXPECT_EQ(col(g, 11, 87, 96), cdt("     10,00"));
    // 200.00 less the discount is 190.00; less 24.00 of ICMS the base is 166.00, and 5 % of it is
    // 8.30.
    EXPECT_EQ(col(g, 11, 100, 109), cdt("    190,00"));
    EXPECT_EQ(col(g, 11, 129, 138), cdt("    166,00"));
    EXPECT_EQ(col(g, 11, 149, 158), cdt("      8,30"));
    // an open invoice: no liquidation, no discount
    EXPECT_EM(g, 12, 1, "00009802   EM ABERTO");
    // The discount column stays blank rather than showing 0,00, although the row carries a
    // discount of 10.00; the commission therefore remains 8.80.
    EXPECT_EQ(col(g, 14, 87, 96).trimmed(), QString());
    EXPECT_EQ(col(g, 14, 149, 158), cdt("      8,80"));
    // the seller's and the grand totals after a blank line
    EXPECT_EQ(ln(g, 15).trimmed(), QString());
    EXPECT_EQ(col(g, 16, 35, 48), cdt("TOTAL VENDEDOR"));
    EXPECT_EQ(col(g, 16, 71, 80), cdt("    400,00"));
    EXPECT_EQ(col(g, 16, 87, 96), cdt("     10,00"));
    EXPECT_EQ(col(g, 16, 129, 138), cdt("    352,00"));   // the bills' bases, before the discount
    // The commission is the sum of the sub-totals, 8.30 + 8.80 = 17.10. It is not 5 % of the
    // 352.00 printed beside it, which would be 17.60, because that base leaves the discount out.
    EXPECT_EQ(col(g, 16, 149, 158), cdt("     17,10"));
    EXPECT_EQ(ln(g, 17), QString(158, u'-'));
    EXPECT_EQ(col(g, 18, 35, 45), cdt("TOTAL GERAL"));
    EXPECT_EQ(col(g, 18, 149, 158), cdt("     17,10"));
    EXPECT_EQ(ln(g, 19), QString(158, u'-'));
}

// Three cases that change which lines are printed: no bill lines, an invoice longer than a page,
// and a rate of zero.
TEST(ComissaoDetalhadaImpressa, syntheticContinuedInvoiceAndZeroRate)
{
    // "Sintético": no bill lines
    const QStringList s = grade({conhecimento("00009801", "1", 200, 24), conhecimento("00009801", "2", 100, 12)}, true).first();
    EXPECT_TRUE(ln(s, 9).startsWith(cdt("00009801")));
    // The sub-total follows the invoice line directly, yet still adds both bills: bases of 176.00
    // and 88.00 make 264.00, and 5 % of that is 13.20.
    EXPECT_EQ(col(s, 10, 35, 53), cdt("SUB-TOTAIS VENDEDOR"));
    EXPECT_EQ(col(s, 10, 149, 158), cdt("     13,20"));

    // sixty bills of one invoice: the invoice line again on top of page 2, the sub-total of all
    QList<sales::LinhaDaComissao> muitas;
    // The number's buffer is a temporary that lives until the end of the statement, long enough
    // because `conhecimento` copies the text into the row.
    for (int i = 0; i < 60; ++i)
        muitas << conhecimento("00009803", QByteArray::number(100000 + i).constData(), 100, 12);
    const QList<QStringList> p = grade(muitas);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(ln(p[0], 63).startsWith(QString(34, u' ') + cdt("100053")));   // bills fill 10 to 63
    EXPECT_TRUE(ln(p[1], 8).startsWith(cdt("00009803   12/12/2026")));
    EXPECT_EQ(col(p[1], 9, 35, 40), cdt("100054"));
    EXPECT_EQ(col(p[1], 4, 145, 158), cdt("PAGINA       2"));
    EXPECT_EQ(col(p[1], 15, 35, 53), cdt("SUB-TOTAIS VENDEDOR"));
    // The sub-total runs across the page break: 60 × 12.00 = 720.00 of ICMS, and 60 × 88.00 =
    // 5,280.00 at 5 % = 264.00. The six bills of this page alone would give 72.00 and 26.40.
    EXPECT_EQ(col(p[1], 15, 111, 120), cdt("    720,00"));
    EXPECT_EQ(col(p[1], 15, 149, 158), cdt("    264,00"));

    // a rate of zero: base and commission 0,00, one error line per bill
    const QList<sales::LinhaDaComissao> zero{conhecimento("00009804", "7", 200, 24, 0), conhecimento("00009804", "8", 50, 6, 0)};
    const QStringList z = grade(zero).first();
    // The base is printed as zero as well, not as the 176.00 that freight less ICMS would give.
    EXPECT_EQ(col(z, 10, 131, 158), cdt("    0,00                0,00"));
    // Two bills of the same client and seller give the same line twice: the errors are counted per
    // bill and not merged.
    EXPECT_EQ(sales::errosDeComissao(zero),
              QStringList(2, cdt("VENDEDOR ANA VENDAS CLIENTE 61.234.567/0001-17 - METALURGICA PAULISTA LTDA")));
    EXPECT_TRUE(sales::errosDeComissao(muitas).isEmpty());
}

TEST(ComissaoDetalhadaImpressa, billsByInvoiceWithTheirTotals)
{
    QList<sales::LinhaDaComissao> l{conhecimento("00009801", "00123456", 200, 24), conhecimento("00009801", "00123457", 100, 12),
                                    conhecimento("00009802", "00123458", 50, 6, 5, QDate())};
    // The grand total below tells the two ways of adding apart: with 300 on both rows, adding the
    // invoice's value once per bill would give 650.00 instead of 350.00.
    l[0].valorOriginal = l[1].valorOriginal = 300;   // the invoice's value on each of its bills
    const QStringList g = grade(l, false, true).first();
    EXPECT_EQ(col(g, 2, 65, 101), cdt("RELATORIO DE CONHECIMENTOS POR FATURA"));
    EXPECT_EQ(col(g, 4, 149, 158), cdt("PAGINA   1"));
    EXPECT_EQ(ln(g, 8), cdt("00009801   METALURGICA PAULISTA LTDA"));
    EXPECT_EQ(col(g, 9, 55, 86), cdt("00123456  01/12/2026  03/12/2026"));
    EXPECT_EQ(col(g, 9, 149, 158), cdt("    200,00"));
    EXPECT_EQ(col(g, 11, 55, 69), cdt("TOTAL DA FATURA"));
    EXPECT_EQ(col(g, 11, 90, 99), cdt("12/12/2026"));
    EXPECT_EQ(col(g, 11, 149, 158), cdt("    300,00"));
    EXPECT_EQ(col(g, 14, 90, 99).trimmed(), QString());   // the open invoice has no liquidation
    EXPECT_EQ(ln(g, 15).trimmed(), QString());
    EXPECT_EQ(col(g, 16, 55, 65), cdt("TOTAL GERAL"));
    EXPECT_EQ(col(g, 16, 149, 158), cdt("    350,00"));
    EXPECT_EQ(ln(g, 17), QString(158, u'-'));
}

// The screens run against the in-process server, with the print hooks replaced so that documents
// are collected in `impressos` instead of reaching a printer or a preview window.
class TelasDaComissaoDetalhada : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        sessao.abre();
        // The hook reads `aceitaSetup` at every call, so a test can play a user who cancels the
        // set-up by changing the flag between two prints.
        velhoSetup = print::setTextSetupHook([this](print::TextSettings &) { return aceitaSetup; });
        velhaSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        // Previews go into the same list as printed documents, so the tests count a document
        // whichever way the screen sends it out.
        velhaPrevia = print::setTextPreviewHook([this](const print::TextDocument &d) { impressos << d; });
        // Both sellers exist in branch 01, but only 981 is linked to the client, at 5 %.
        db->exec(cdt("Insert into VENDEDOR (Vendedor, Filial, Nome, DeduzIcms, DeduzDesconto) values ('981', '01', 'PAULO TESTE', 'SIM', 'SIM'), "
                     "('982', '01', 'SEM TAXA', 'SIM', 'SIM')"));
        db->exec(cdt("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) values ('01', :C, '981', 5)"),
                 {data::Param{cdt("C"), cdt(sales::test::kCliente)}});
        sales::test::gravaFatura(*db, {"00009871", 1000, 120, {1000}});
        // The detailed report shows this invoice as "EM ABERTO", which gives the tests one
        // liquidated and one open invoice in the same period.
        sales::test::gravaFatura(*db, {"00009872", 500, 60, {0}, "ATIVA"});
    }
    // The hooks capture this fixture, so the previous ones must be back before it is destroyed;
    // otherwise a later print would call into a dead object.
    void TearDown() override
    {
        print::setTextSetupHook(velhoSetup);
        print::setTextOutputHook(velhaSaida);
        print::setTextPreviewHook(velhaPrevia);
        sessao.fecha();
    }
    template <typename Tela>
    void periodo(Tela &t)
    {
        // The tests keep their screens on the stack, and closing one with this attribute set would
        // delete an object that was never allocated with new.
        t.setAttribute(Qt::WA_DeleteOnClose, false);
        t.DateEdit_Inicial->setDate(QDate(2026, 12, 1));
        t.DateEdit_Final->setDate(QDate(2026, 12, 18));
    }

    sales::test::SessaoDaComissao sessao{"cvcdet_"};
    // A reference into `sessao`, which therefore has to be declared first: members are initialized
    // in the order of their declaration.
    db::ConnectionHandle &db = sessao.db;
    ui::RecordingMessageSink mensagens;
    bool aceitaSetup = true;
    QList<print::TextDocument> impressos;
    print::TextSetupHook velhoSetup;
    print::TextOutputHook velhaSaida;
    print::TextPreviewHook velhaPrevia;
};

TEST_F(TelasDaComissaoDetalhada, detailedScreenLoadsOnceChecksRatesAndPrints)
{
    sales::TForm_ComissaoDetalhada t;
    periodo(t);
    // The branch is chosen before the sellers, and the assertion below makes sure that 981 is in
    // the list before it is selected by its text.
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(cdt("01"), Qt::MatchStartsWith));
    ASSERT_GE(t.ComboBox_VendedorDe->findText(cdt("981 - PAULO TESTE")), 0);
    t.ComboBox_VendedorDe->setCurrentText(cdt("981 - PAULO TESTE"));
    t.ComboBox_VendedorAte->setCurrentText(cdt("981 - PAULO TESTE"));
    t.ComboBox_Faturas->setCurrentText(cdt(sales::faturas::Todas));
    t.Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(t.cargas, 1);
    EXPECT_TRUE(t.BitBtn_Imprimir->isEnabled());
    // This refers to an element of `impressos`, so it is read only before the next print, when
    // appending may move the list's contents.
    const print::TextDocument &d = impressos.first();
    EXPECT_EQ(d.settings.printer, print::PrinterModel::Rima);
    EXPECT_EQ(d.settings.columns, 158);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S20cpp);
    const QStringList g = print::textGrid(d.pages.first(), d.settings);
    EXPECT_EQ(ln(g, 8), cdt("Vendedor...: 981-PAULO TESTE"));
    EXPECT_EM(g, 12, 1, "00009872   EM ABERTO");
    // 1,000.00 less 120.00 at 5 %, and 500.00 less 60.00
    EXPECT_EQ(col(g, 11, 149, 158), cdt("     44,00"));
    EXPECT_EQ(col(g, 14, 149, 158), cdt("     22,00"));
    EXPECT_EQ(col(g, 16, 149, 158), cdt("     66,00"));
    // unchanged choices: the rows already read; a set-up cancelled prints nothing
    aceitaSetup = false;
    t.Imprimir();
    // The cancelled print adds neither a load nor a document, and it leaves the button enabled for
    // another try.
    EXPECT_EQ(t.cargas, 1);
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_TRUE(t.BitBtn_Imprimir->isEnabled());
    aceitaSetup = true;
    // Moving only the last day is enough to make the stored rows stale, so the next print reads
    // them again.
    t.DateEdit_Final->setDate(QDate(2026, 12, 17));
    t.Imprimir();
    EXPECT_EQ(t.cargas, 2);
    // only open invoices of the paid-up one's period: nothing
    t.ComboBox_Faturas->setCurrentText(cdt(sales::faturas::LiquidadasTotal));
    t.DateEdit_Inicial->setDate(QDate(2026, 12, 11));
    // Cleared so that the whole list can be compared: the message must appear once and nothing
    // else with it.
    mensagens.clear();
    t.Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{cdt(sales::MsgSemMovimento)});

    // a zero rate: the errors listed and asked about; Yes shows them and prints nothing
    db->exec(cdt("Update ClienteVendedor set Comissao=0"));
    t.DateEdit_Inicial->setDate(QDate(2026, 12, 1));
    t.ComboBox_Faturas->setCurrentText(cdt(sales::faturas::Todas));
    // The documents so far are counted here, so the two answers can be judged by what each adds:
    // none for Yes, one for No.
    const int antes = int(impressos.size());
    mensagens.clear();
    mensagens.answerYes();
    t.Imprimir();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().first().startsWith(cdt("O Sistema encontrou erros no cadastro de ")));
    EXPECT_EQ(t.ListBox_Erros->count(), 3);   // the heading and one line per bill
    EXPECT_EQ(t.ListBox_Erros->item(0)->text(), cdt(sales::TituloDosErros));
    EXPECT_EQ(t.PageControl->currentIndex(), 1);
    EXPECT_EQ(int(impressos.size()), antes);
    // No goes on with the print despite the zero rates, so the errors warn but do not block.
    mensagens.answerNo();
    t.Imprimir();
    EXPECT_EQ(int(impressos.size()), antes + 1);

    // the client look-up shows the seller of "Vendedor de" while this screen is open
    {
        // Built while `t` is still alive with 981 chosen. The next test passes the same arguments
        // without that screen and finds both labels empty, so the arguments alone don't fill them.
        sales::TForm_ConsultaClienteVendedor consulta(cdt("01"), cdt("981"));
        EXPECT_EQ(consulta.Label_Filial->text(), cdt("01"));
        EXPECT_EQ(consulta.Label_Nome->text(), cdt("PAULO TESTE"));
    }
}

TEST_F(TelasDaComissaoDetalhada, theClientLookUpShowsNoSellerWithoutTheDetailedScreen)
{
    sales::TForm_ConsultaClienteVendedor consulta(cdt("01"), cdt("981"));
    EXPECT_TRUE(consulta.Label_Filial->text().isEmpty());
    EXPECT_TRUE(consulta.Label_Nome->text().isEmpty());
}

// No seller is chosen here, unlike in the detailed screen's test; the branch and the period alone
// select the rows.
TEST_F(TelasDaComissaoDetalhada, billsByInvoiceOfEverySellerOfTheBranch)
{
    sales::TForm_ConhecimentoPorFatura t;
    periodo(t);
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(cdt("01"), Qt::MatchStartsWith));
    t.Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    const QStringList g = print::textGrid(impressos.first().pages.first(), impressos.first().settings);
    EXPECT_EQ(col(g, 2, 65, 101), cdt("RELATORIO DE CONHECIMENTOS POR FATURA"));
    EXPECT_TRUE(ln(g, 8).startsWith(cdt("00009871")));
    EXPECT_EQ(col(g, 10, 149, 158), cdt("  1.000,00"));
    EXPECT_EQ(col(g, 13, 149, 158), cdt("    500,00"));
    EXPECT_EQ(col(g, 15, 55, 65), cdt("TOTAL GERAL"));
    EXPECT_EQ(col(g, 15, 149, 158), cdt("  1.500,00"));
    t.Imprimir();
    EXPECT_EQ(t.cargas, 1);
    // a branch without sellers finds nothing
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(cdt("02"), Qt::MatchStartsWith));
    db->exec(cdt("Delete from VENDEDOR where Filial='02'"));
    // Selecting the index that is already current signals no change in Qt, so the test goes to 01
    // and back to 02 to make the screen react to the branch again after the deletion.
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(cdt("01"), Qt::MatchStartsWith));
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(cdt("02"), Qt::MatchStartsWith));
    mensagens.clear();
    t.Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{cdt(sales::MsgSemMovimento)});
}

} // namespace
