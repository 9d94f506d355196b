// The commission reports: the per-bill pages (a discounted bill earning nothing in both modes,
// the installation whose base is the weight and value parts with its "OUTROS", a client going on
// over a page, the invoice discounts per client and in the grand line, the variant's lines adding
// to its totals), the per-invoice amounts and pages (single-invoice blocks, a seller's totals
// pushed to the next page), the analysis layout (the link's switches, the grand total of two
// branches over two pages), and their statements and screens on each engine.
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/commissions/RegrasDeComissao.h"
#include "sales/commissions/RelatoriosDeComissao.h"
#include "sales/commissions/tests/SessaoDaComissao.h"
#include "sales/server/tests/FaturasDeComissao.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Turns UTF-8 literals into QString, so accents in expected texts and in inserted values survive
// unchanged.
QString rel(const char *t) { return QString::fromUtf8(t); }
// The one client that the database tests attach their bills, invoices and discounts to, and then
// filter by.
constexpr auto kRelCliente = "47.123.456/0001-06";

// "column:text" of each text on grid line n (4 mm a line), left to right.
QString relLinha(const print::Page &p, double linha)
{
    // Gathers the line's texts with their columns, sorts them because items come in drawing order,
    // and joins them into one string. A single comparison thus checks positions, texts and the
    // absence of anything extra, and a failure shows the whole line.
    QList<std::pair<double, QString>> r;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text && qAbs(i.rectMm.top() - linha * 4) < 0.01)
            r.append({i.rectMm.left(), i.text.trimmed()});
    std::sort(r.begin(), r.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList t;
    for (const auto &[x, s] : r)
        t << QString::number(x) + u':' + s;
    return t.join(u'|');
}
// The text at a column of a grid line.
QString relEm(const print::Page &p, double linha, double coluna)
{
    // Gives the first text found at that spot, trimmed. A missing text and a blank one both come
    // back empty, so a wrong column shows up as an empty string in the failure.
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text && qAbs(i.rectMm.top() - linha * 4) < 0.01 && qAbs(i.rectMm.left() - coluna) < 0.01)
            return i.text.trimmed();
    return {};
}
QList<int> relLinhasCom(const print::Page &p, const QString &texto)
{
    QList<int> r;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text && i.text.trimmed() == texto)
            r << qRound(i.rectMm.top() / 4);
    std::sort(r.begin(), r.end());
    return r;
}
double relNumero(const QString &t)
{
    QString s = t.trimmed();
    // The thousands dots must go before the comma becomes a decimal point: "1.650,00" turns into
    // "1650,00" and then 1650.00. In the other order both dots would be removed and the result
    // would be 165000.
    s.remove(u'.');
    s.replace(u',', u'.');
    return s.toDouble();
}

// Makes a bill whose parts follow from its freight: value is 20 % and weight 60 %, so 100.00 gives
// 20.00 and 60.00 and leaves 20.00 in neither. Payer and sender share one CNPJ, which keeps the
// bills of a client together whichever of the two the report groups by.
sales::ConhecimentoDaComissao relBill(const char *ctrc, double frete, double icms, double desconto = 0, const char *cliente = "ALFA",
                                      const char *cnpj = "11.111.111/0001-91", double taxa = 5)
{
    sales::ConhecimentoDaComissao c;
    c.filial = rel("01");
    c.conhecimento = rel(ctrc);
    c.cnpjDoCliente = c.cnpjRemetente = rel(cnpj);
    c.razaoSocial = rel(cliente);
    c.cifFob = rel("CIF");
    c.peso = 10;
    c.freteTotal = frete;
    c.freteIcms = icms;
    c.freteValor = frete * 0.2;
    c.fretePeso = frete * 0.6;
    c.taxa = taxa;
    c.desconto = desconto;
    return c;
}

// The dates are ready-made texts, so the printed header does not depend on the day the test runs.
sales::FormaPorConhecimento relForma(bool sintetico, bool variante = false)
{
    sales::FormaPorConhecimento f;
    f.variante = variante;
    f.sintetico = sintetico;
    f.dataDoServidor = rel("31/12/2026");
    f.inicio = rel("01/12/2026");
    f.fim = rel("31/12/2026");
    f.filialDoVendedor = rel("01");
    f.vendedor = rel("981");
    f.nomeDoVendedor = rel("PAULO TESTE");
    return f;
}

TEST(RelatorioPorConhecimento, aDiscountedBillEarnsNothingAndTheSubTotalAddsTheOthersInBothModes)
{
    // 100 - 10 at 5 % is 4.50, 300 - 30 is 13.50; the bill with 30.00 of discount earns 0
    const QList<sales::ConhecimentoDaComissao> l{relBill("1001", 100, 10), relBill("1002", 200, 20, 30), relBill("1003", 300, 30)};
    // The callback supplies the invoice discounts of a client by CNPJ; 0.0 keeps them out of this
    // test.
    const print::PageDocument d = sales::paginasPorConhecimento(l, relForma(false), [](const QString &) { return 0.0; });
    ASSERT_EQ(d.pages.size(), 1);
    const print::Page &p = d.pages[0];
    EXPECT_EQ(relLinha(p, 12), rel("6:ALFA|49:CIF|64:1001|79:10|99:100,00|120:0,00|144:10,00|168:90,00|185:4,50"));
    // The base is still shown, 200 - 20 - 30 = 150.00, though the commission is 0,00 rather than
    // 7,50. The client's name is not repeated on its second bill.
    EXPECT_EQ(relLinha(p, 13), rel("49:CIF|64:1002|79:10|99:200,00|120:30,00|144:20,00|168:150,00|185:0,00"));
    // The bases add to 90 + 150 + 270 = 510.00, but the commission is 4.50 + 0 + 13.50 = 18.00.
    // Applying 5 % to the summed base would give 25.50, so the total has to add the lines.
    EXPECT_EQ(relLinha(p, 16), rel("6:Sub Total >>|60:3|79:30|100:600,00|120:30,00|144:60,00|168:510,00|185:18,00"));
    EXPECT_EQ(relEm(p, 17, 7), rel("Total Desconto nas Faturas >>"));
    EXPECT_EQ(relEm(p, 9, 6).left(26), rel("CLIENTE                C/F"));

    const print::PageDocument s = sales::paginasPorConhecimento(l, relForma(true), [](const QString &) { return 0.0; });
    // one line per client, no C/F column, and the same sub-total
    EXPECT_EQ(relLinha(s.pages[0], 11), rel("6:ALFA|60:3|79:30|100:600,00|120:30,00|144:60,00|168:510,00|185:18,00"));
    EXPECT_TRUE(relEm(s.pages[0], 9, 6).startsWith(rel("CLIENTE                           CTRC")));
    // With a single client, the grand total must equal its sub-total.
    EXPECT_EQ(relEm(s.pages[0], 15, 185), rel("18,00"));   // the grand line
}

TEST(RelatorioPorConhecimento, theComponentsBaseShowsOutrosSoFreightLessOutrosIsTheBase)
{
    sales::FormaPorConhecimento f = relForma(false);
    // Switches the base from freight less ICMS and discount to the parts of the freight.
    f.porComponentes = true;
    const QList<sales::ConhecimentoDaComissao> l{relBill("2001", 100, 10), relBill("2002", 250, 25)};
    const print::PageDocument d = sales::paginasPorConhecimento(l, f, [](const QString &) { return 0.0; });
    const print::Page &p = d.pages[0];
    // In this mode the OUTROS heading takes the place of ICMS, and the column at 144 carries a
    // different amount.
    EXPECT_TRUE(relEm(p, 9, 6).contains(rel("      OUTROS")));
    EXPECT_FALSE(relEm(p, 9, 6).contains(rel("ICMS")));
    // value 20 + weight 60 - ICMS 10 = 70, the rest of the 100 shown as OUTROS
    EXPECT_EQ(relEm(p, 12, 144), rel("30,00"));
    EXPECT_EQ(relEm(p, 12, 168), rel("70,00"));
    EXPECT_EQ(relEm(p, 12, 185), rel("3,50"));
    for (int linha : {12, 13, 15}) {
        SCOPED_TRACE(linha);
        // The freight starts at column 99 on a bill line but at 100 on the sub-total line; reading
        // the wrong one would give an empty text and so 0.
        const double frete = relNumero(relEm(p, linha, linha == 15 ? 100 : 99));
        EXPECT_NEAR(frete - relNumero(relEm(p, linha, 144)), relNumero(relEm(p, linha, 168)), 1e-9);
    }
}

TEST(RelatorioPorConhecimento, aClientAcrossAPageEndRepeatsItsNameAndGetsOneSubTotal)
{
    QList<sales::ConhecimentoDaComissao> l;
    // The numbers run from 3000 to 3054, so the number printed on a line tells how many bills came
    // before it.
    for (int i = 0; i < 55; ++i)
        l << relBill(QString::number(3000 + i).toLatin1().constData(), 100, 10);
    // Counts how often the report asks for the client's invoice discounts.
    int consultas = 0;
    const print::PageDocument d = sales::paginasPorConhecimento(l, relForma(false), [&](const QString &) {
        ++consultas;
        return 0.0;
    });
    ASSERT_EQ(d.pages.size(), 2);
    // lines 12 to 60 hold 49 bills; the name starts the next page, the sub-total follows the last bill
    EXPECT_EQ(relEm(d.pages[0], 60, 64), rel("3048"));
    EXPECT_TRUE(relLinhasCom(d.pages[0], rel("Sub Total >>")).isEmpty());
    EXPECT_EQ(relLinhasCom(d.pages[1], rel("ALFA")), QList<int>{12});
    EXPECT_EQ(relEm(d.pages[1], 12, 64), rel("3049"));
    EXPECT_EQ(relLinhasCom(d.pages[1], rel("Sub Total >>")), QList<int>{19});
    // The sub-total counts all 55 bills of the client, not just the six on this page.
    EXPECT_EQ(relEm(d.pages[1], 19, 60), rel("55"));
    EXPECT_EQ(relEm(d.pages[1], 3, 190), rel("Pág.:2"));
    // A page turn inside a client must not ask for its discounts again, which would also add them
    // twice to the grand total.
    EXPECT_EQ(consultas, 1);
}

TEST(RelatorioPorConhecimento, invoiceDiscountsPerClientAddUpOnTheGrandLine)
{
    const QList<sales::ConhecimentoDaComissao> l{relBill("4001", 100, 10, 0, "ALFA", "11.111.111/0001-91"),
                                                 relBill("4002", 100, 10, 0, "ALFA", "11.111.111/0001-91"),
                                                 relBill("4003", 100, 10, 0, "BETA", "22.222.222/0001-72"),
                                                 relBill("4004", 100, 10, 0, "BETA", "22.222.222/0001-72")};
    // Records each CNPJ asked for, so both the order and the single question per client can be
    // checked.
    QStringList perguntados;
    const print::PageDocument d = sales::paginasPorConhecimento(l, relForma(false), [&](const QString &cnpj) {
        perguntados << cnpj;
        // ALFA's CNPJ starts with 1 and gets 10.00, BETA's gets 5.00. Different amounts show that
        // each client receives its own, and that the grand line adds them to 15.00.
        return cnpj.startsWith(u'1') ? 10.0 : 5.0;
    });
    EXPECT_EQ(perguntados, (QStringList{rel("11.111.111/0001-91"), rel("22.222.222/0001-72")}));
    const print::Page &p = d.pages[0];
    const QList<int> linhas = relLinhasCom(p, rel("Total Desconto nas Faturas >>"));
    // One discount line for each of the two clients and one under the grand total; the positions
    // found here are used as indexes below.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(relEm(p, linhas[0], 60), rel("10,00"));
    EXPECT_EQ(relEm(p, linhas[1], 60), rel("5,00"));
    EXPECT_EQ(relEm(p, linhas[2], 60), rel("15,00"));
    // The grand total sits directly above its discount line, so it is found from there instead of
    // by a fixed line number.
    EXPECT_EQ(relEm(p, linhas[2] - 1, 6), rel("Total Geral >>"));
    EXPECT_EQ(relEm(p, linhas[2] - 1, 60), rel("4"));
}

TEST(RelatorioPorConhecimento, theVariantsLinesShowEachCommissionAndItsTotalsAddThem)
{
    // the sender's groups; a discounted bill keeps its commission, unrounded until printed
    sales::ConhecimentoDaComissao semBase = relBill("5004", 100, 0, 0, "ALFA");
    semBase.semBaseDeCalculo = true;   // its base column shows 0, its commission stands
    const QList<sales::ConhecimentoDaComissao> l{relBill("5001", 100, 10, 0, "ALFA"), relBill("5002", 200, 20, 30, "ALFA"),
                                                 relBill("5003", 33.33, 0, 0, "ALFA"), semBase};
    // The variant is called without the discount callback, and no invoice discount line is
    // expected from it.
    const print::PageDocument d = sales::paginasPorConhecimento(l, relForma(false, true));
    const print::Page &p = d.pages[0];
    // The variant has its own columns: weight at 82, freight at 108 and discount at 126, where the
    // general report uses 79, 99 and 120.
    EXPECT_EQ(relLinha(p, 12), rel("6:ALFA|49:CIF|64:5001|82:10|108:100,00|126:0,00|144:10,00|168:90,00|185:4,50"));
    EXPECT_EQ(relEm(p, 13, 185), rel("7,50"));   // 5 % of 150.00, the discount not zeroing it
    // 5 % of 33.33 is 1.6665, rounded only when printed.
    EXPECT_EQ(relEm(p, 14, 185), rel("1,67"));
    EXPECT_EQ(relEm(p, 15, 168), rel("0,00"));
    EXPECT_EQ(relEm(p, 15, 185), rel("5,00"));
    double linhas = 0, bases = 0;
    for (int l2 : {12, 13, 14, 15}) {
        linhas += relNumero(relEm(p, l2, 185));
        bases += relNumero(relEm(p, l2, 168));
    }
    // The exact commissions add to 4.50 + 7.50 + 1.6665 + 5.00 = 18.6665, printed as 18,67. The
    // tolerance leaves room for one cent, because a sum of unrounded values can differ from the
    // sum of the printed lines.
    EXPECT_NEAR(relNumero(relEm(p, 17, 185)), linhas, 0.011);
    // The bases add to 90 + 150 + 33.33 + 0 = 273.33; the bill without a base brings nothing here
    // although its commission is in the total.
    EXPECT_NEAR(relNumero(relEm(p, 17, 168)), bases, 0.011);
    EXPECT_EQ(relEm(p, 17, 6), rel("Sub Total >>"));
    EXPECT_TRUE(relLinhasCom(p, rel("Total Desconto nas Faturas >>")).isEmpty());
    EXPECT_EQ(relEm(p, 9, 6), rel("CLIENTE                C/F         CTRC       PESO         FRETE      DESC     ICMS        BCALC    COMIS"));
}

// One row of amounts for an invoice, followed by the base and commission expected from them.
struct CasoPorFatura {
    const char *nome;
    double valor, desconto, icms, liquidado, taxa;
    double base, comissao;
};

TEST(RelatorioPorFatura, theBaseIsWhatWasCreditedLessIcmsAndNeverBelowZero)
{
    // In the first row 600 - 50 = 550 and 2 % of it is 11; the discount of 400 is not taken off
    // again, since the credited amount is already without it. With nothing credited, 0 - 50 would
    // be negative and the base stops at 0. In the last row 1 % of 12.50 is 0.125, which becomes
    // 0.12 and not 0.13.
    const CasoPorFatura casos[] = {
        {"credited 600 of 1,000", 1000, 400, 50, 600, 2, 550, 11},
        {"nothing credited", 1000, 1000, 50, 0, 2, 0, 0},
        {"credited whole", 1000, 0, 50, 1000, 2, 950, 19},
        {"half cent to even", 12.5, 0, 0, 12.5, 1, 12.5, 0.12},
    };
    for (const CasoPorFatura &c : casos) {
        SCOPED_TRACE(c.nome);
        const sales::ValoresDoRelatorioPorFatura v = sales::valoresDoRelatorioPorFatura(c.valor, c.desconto, c.icms, c.liquidado, c.taxa);
        EXPECT_DOUBLE_EQ(v.base, c.base);
        EXPECT_NEAR(v.comissao, c.comissao, 1e-9);
    }
}

// The discount is derived as value less credited amount, so the three always agree. With the
// defaults an invoice has 400.00 of discount, a base of 600 - 50 = 550.00 and, at 2 %, 11.00 of
// commission.
sales::FaturaDaComissao relFatura(const char *vendedor, const char *cnpj, const char *numero, double valor = 1000, double liquidado = 600)
{
    sales::FaturaDaComissao f;
    f.vendedor = rel(vendedor);
    f.nomeDoVendedor = rel("VENDEDOR ") + rel(vendedor);
    f.empresa = rel("01");
    f.fatura = rel(numero);
    f.serie = rel("F01");
    f.cnpj = rel(cnpj);
    f.razaoSocial = rel("CLIENTE ") + rel(cnpj);
    f.situacao = rel("BAIXADA");
    f.emissao = QDate(2026, 12, 10);
    f.valor = valor;
    f.liquidado = liquidado;
    f.desconto = valor - liquidado;
    f.icms = 50;
    f.taxa = 2;
    return f;
}

// The pages' texts, page by page, in the order drawn.
QList<QStringList> relTextos(const print::PageDocument &d)
{
    QList<QStringList> r;
    for (const print::Page &p : d.pages)
        r << p.texts();
    return r;
}

// The header texts by position, in the field order of CabecalhoPorFatura. They are fixed, so the
// layout tests need neither a screen nor a server date.
const sales::CabecalhoPorFatura kRelCabecalho{rel("31/12/2026"), rel("01 MTZ"), rel("LIQUIDADAS ENTRE 01/12/2026 E 31/12/2026"),
                                              rel("FATURA LIQUIDADA TOTAL"), rel("CUJO NUMERO ESTEJA ENTRE 00000001 E 99999999"),
                                              rel("DE TODAS AS SERIES"), rel("(TODOS OS CLIENTES)")};

TEST(RelatorioPorFatura, singleInvoiceBlocksAndTheSyntheticSellerLines)
{
    // seller 981: client A with two invoices, client B with one; seller 982: one invoice
    const QList<sales::FaturaDaComissao> l{relFatura("981", "A", "00000001"), relFatura("981", "A", "00000002"),
                                           relFatura("981", "B", "00000003"), relFatura("982", "C", "00000004")};
    // Filled by paginasPorFatura beside the document it returns; the four invoices of this list
    // are expected to give ten entries.
    sales::ParadasPorFatura paradas;
    const print::PageDocument d = sales::paginasPorFatura(l, kRelCabecalho, false, paradas);
    ASSERT_EQ(paradas.size(), 10);
    // Stops the test here if the count is wrong, because both pages are indexed below.
    ASSERT_EQ(d.pages.size(), 2);   // a page per seller
    const QList<QStringList> t = relTextos(d);
    // Only client A has two invoices. The single invoice of client B gets no totals of its own, as
    // they would repeat the line above.
    EXPECT_EQ(t[0].count(rel("Totais do cliente")), 1);
    EXPECT_EQ(t[0].count(rel("TOTAIS DO VENDEDOR")), 1);
    EXPECT_EQ(t[1].count(rel("Totais do cliente")), 0);
    // Seller 982 has one invoice in all, so its seller totals are left out as well and only the
    // grand total follows.
    EXPECT_EQ(t[1].count(rel("TOTAIS DO VENDEDOR")), 0);
    EXPECT_TRUE(t[1].contains(rel("01      982-VENDEDOR 982")));
    EXPECT_TRUE(t[1].contains(rel("TOTAL GERAL")));
    // 400.00 of discount, 550.00 of base and 11.00 of commission an invoice
    EXPECT_EQ(t[0].count(rel("550,00")), 3);
    EXPECT_TRUE(t[0].contains(rel("1.650,00")));   // the seller's base
    // 4 invoices x 11.00 = 44.00 for the report, as 3 x 550.00 = 1,650.00 is the base of seller
    // 981.
    EXPECT_TRUE(t[1].contains(rel("44,00")));      // the grand commission

    // The same invoices in the synthetic mode: the sellers no longer start pages, each becomes a
    // line, and client blocks and seller totals disappear.
    const print::PageDocument s = sales::paginasPorFatura(l, kRelCabecalho, true, paradas);
    ASSERT_EQ(s.pages.size(), 1);
    const QStringList st = s.pages[0].texts();
    EXPECT_TRUE(st.contains(rel("981-VENDEDOR 981")));
    EXPECT_TRUE(st.contains(rel("982-VENDEDOR 982")));
    EXPECT_FALSE(st.contains(rel("CLIENTE A")));
    EXPECT_FALSE(st.contains(rel("TOTAIS DO VENDEDOR")));
}

TEST(RelatorioPorFatura, aSellerEndingAtThePageFootPrintsItsTotalsOnTheNextPage)
{
    // as many invoices as fill the first page: the seller's totals then open the second
    sales::ParadasPorFatura paradas;
    // Shows that the search below met the page-foot case; without it the test would pass even if
    // no count of invoices produced that case.
    int vistos = 0;
    // Tries growing numbers of invoices instead of fixing how many a page holds, so a change in
    // the page's capacity needs no new number here as long as the case lies between 40 and 119.
    for (int n = 40; n < 120; ++n) {
        QList<sales::FaturaDaComissao> l;
        // Numbers are padded to eight digits, so the last invoice of a list of n is n itself with
        // leading zeros.
        for (int i = 0; i < n; ++i)
            l << relFatura("981", "A", QString::number(i + 1).rightJustified(8, u'0').toLatin1().constData());
        const print::PageDocument d = sales::paginasPorFatura(l, kRelCabecalho, false, paradas);
        // Checked for every count tried, not just the one sought: no text may start below the
        // printable area, whatever the page turn falls on. The count is added to the message of a
        // failure.
        const QRectF area = d.setup.printableMm();
        for (const print::Page &p : d.pages)
            for (const print::PageItem &i : p.items)
                if (i.kind == print::PageItem::Kind::Text)
                    ASSERT_LE(i.rectMm.top(), area.bottom() + 0.01) << n;
        if (d.pages.size() < 2)
            continue;
        const QStringList primeira = d.pages[0].texts(), segunda = d.pages[1].texts();
        // The wanted case has the last invoice still on the first page and the client's totals
        // already on the second.
        if (primeira.contains(rel("F01 ") + QString::number(n).rightJustified(8, u'0')) && segunda.contains(rel("Totais do cliente"))) {
            // the page opens with its header and the seller's totals, no invoice line
            EXPECT_TRUE(segunda.contains(rel("TOTAIS DO VENDEDOR")));
            EXPECT_TRUE(segunda.contains(rel("Pág.: 002")));
            // Every number stays below 120 and so begins with zeros; any invoice line on this page
            // would contain "F01 0".
            EXPECT_TRUE(segunda.filter(rel("F01 0")).isEmpty());
            ++vistos;
            break;
        }
    }
    EXPECT_EQ(vistos, 1);
}

// Builds in memory the packet a query would return, so the layout can be tested without a
// database. The columns are the names found in all the rows, in the order first met.
data::DataPacket relPacoteDaAnalise(const QList<QList<std::pair<const char *, QVariant>>> &linhas)
{
    data::DataPacket p;
    QStringList nomes;
    for (const auto &l : linhas)
        for (const auto &[n, v] : l)
            if (!nomes.contains(QLatin1String(n)))
                nomes << QLatin1String(n);
    for (const QString &n : nomes) {
        data::FieldDef f;
        f.name = n;
        f.type = data::FieldType::String;
        p.fields << f;
    }
    for (const auto &l : linhas) {
        // Each row gets a place for every column, and values are put in by name. A column that a
        // row does not mention keeps an empty QVariant.
        data::Row r(nomes.size());
        for (const auto &[n, v] : l)
            r[nomes.indexOf(QLatin1String(n))] = v;
        p.rows << r;
    }
    return p;
}

// A bill with weight 100.00, value 20.00 and GRIS 5.00, of which the link pays only the first two.
// The base is therefore 120.00, not the freight of 125.00, and 3 % of it is 3.60.
QList<std::pair<const char *, QVariant>> relBillDaAnalise(const char *filial, const char *vendedor, const char *ctrc)
{
    return {{"FilialLancamento", rel(filial)}, {"Sigla", rel(filial) == u"01" ? rel("MTZ") : rel("CPS")}, {"Vendedor", rel(vendedor)},
            {"Nome", rel("VEND ") + rel(vendedor)}, {"Comissao", 3.0}, {"Conhecimento", rel(ctrc)}, {"SerieDoConhecimento", rel("U")},
            {"RazaoSocial", rel("TOMADOR")}, {"FretePeso", 100.0}, {"FreteValor", 20.0}, {"FreteGris", 5.0}, {"FreteTotal", 125.0},
            {"PagaFretePeso", rel("SIM")}, {"PagaFreteValor", rel("SIM")}, {"PagaFreteGris", rel("NAO")}};
}

TEST(AnaliseDeComissao, theBaseTakesOnlyThePaidComponentsAndTheGrandTotalAddsTheBranches)
{
    const data::DataPacket um = relPacoteDaAnalise({relBillDaAnalise("01", "901", "7001")});
    sales::TForm_RelComissaoVendedor layout(um, {});
    const print::PageDocument d = layout.Prepara();
    const QStringList t = d.pages[0].texts();
    EXPECT_TRUE(t.contains(rel("120,00")));
    EXPECT_TRUE(t.contains(rel("3,60")));
    EXPECT_EQ(d.pages[0].items.first().kind, print::PageItem::Kind::Rect);   // the frame

    // two branches on more than one page: one grand total of both
    QList<QList<std::pair<const char *, QVariant>>> linhas;
    // The 40 bills of one branch and the 30 of the other give different totals, 144.00 and 108.00,
    // so neither can be taken for the other or for their sum of 252.00.
    for (int i = 0; i < 40; ++i)
        linhas << relBillDaAnalise("01", "901", QString::number(7100 + i).toLatin1().constData());
    for (int i = 0; i < 30; ++i)
        linhas << relBillDaAnalise("02", "902", QString::number(7200 + i).toLatin1().constData());
    const data::DataPacket dois = relPacoteDaAnalise(linhas);
    sales::TForm_RelComissaoVendedor grande(dois, {});
    const print::PageDocument g = grande.Prepara();
    ASSERT_GE(g.pages.size(), 2);
    QStringList todos;
    for (const print::Page &p : g.pages)
        todos << p.texts();
    // Counted over all pages together: a page turn or a change of branch must not print the grand
    // total early.
    EXPECT_EQ(todos.count(rel("Total Geral")), 1);
    EXPECT_TRUE(todos.contains(rel("144,00")));   // 40 x 3.60
    EXPECT_TRUE(todos.contains(rel("108,00")));   // 30 x 3.60
    EXPECT_TRUE(todos.contains(rel("252,00")));
    // The sum is made of many additions of 3.60, which has no exact binary form, hence the small
    // tolerance.
    EXPECT_NEAR(grande.totalGeral(), 252.0, 1e-9);
    EXPECT_EQ(g.pages.last().texts().count(rel("Total Geral")), 1);
}

// ---- on each engine, over the in-process server

class RelatoriosDeComissaoNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // Opens the session first, since every statement below goes through its connection.
        sessao.abre();
        // Printing hands its document to this hook, which keeps it in previas for the tests to
        // inspect. The hook that was set before is returned and kept for TearDown.
        velhaPrevia = print::setPagePreviewHook([this](const print::PageDocument &d) { previas << d; });
        // the branch's only seller, whatever sellers the demo keeps there: the screens start on the first
        db->exec(rel("Delete from VENDEDOR where Filial = '01'"));
        // This seller deducts both ICMS and discounts, which the commissions expected from the
        // per-bill screen rely on.
        db->exec(rel("Insert into VENDEDOR (Vendedor, Filial, Nome, DeduzIcms, DeduzDesconto) values ('981', '01', 'PAULO TESTE', 'SIM', 'SIM')"));
        // a client of its own: the base's other bills stay out of the counts
        const data::Param cli{rel("C"), rel(kRelCliente)};
        db->exec(rel("Insert into CLIENTE (Cnpj, Filial, RazaoSocial, Fantasia) values (:C, '01', 'COMERCIAL DO RELATORIO LTDA', 'RELATORIO')"), {cli});
        // The link has a rate of 2 and pays the weight part; the bills below carry their whole
        // freight as weight so that all of it counts.
        db->exec(rel("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao, PagaFretePeso) values ('01', :C, '981', 2, 'SIM')"), {cli});
        // an invoice of 1,000.00 credited 600.00 in two instalments, one of 500.00 left open
        sales::test::gravaFatura(*db, {"00009881", 1000, 50, {600, 0}, "ATIVA"});
        sales::test::gravaFatura(*db, {"00009882", 500, 0, {500}});
        // Moves both invoices to the test's client, because every query here filters by its CNPJ.
        db->exec(rel("Update CONTARECEBER set Cnpj=:C where Fatura in ('00009881','00009882')"), {cli});
        // The bills of the two invoices are made printed, issued on 10/12/2026 and owed by the
        // same client. Payer and sender are both set, so the variant, which goes by the sender,
        // finds them too.
        db->exec(rel("Update CONHECIMENTO set SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO', CnpjResponsavelPeloFrete=:C, "
                     "CnpjRemetente=:C, DataDeEmissao=:D, FretePeso=FreteTotal, FreteBaseDeCalculo=FreteTotal where Controle in ('000000009881','000000009882')"),
                 {cli, data::Param{rel("D"), QDateTime(QDate(2026, 12, 10), QTime(9, 0)), data::FieldType::DateTime}});
        // a bill nobody invoiced yet
        db->exec(rel("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                     "Conhecimento, FreteIcms, FreteTotal, FretePeso, FreteBaseDeCalculo, SituacaoDaImpressaoDoCtrc, CnpjResponsavelPeloFrete, "
                     "CnpjRemetente, DataDeEmissao) values ('01', '000000009883', '01', '01', '01', 'U', '00009883', 0, 80, 80, 80, "
                     "'DOCUMENTO IMPRESSO', :C, :C, :D)"),
                 {cli, data::Param{rel("D"), QDateTime(QDate(2026, 12, 11), QTime(9, 0)), data::FieldType::DateTime}});
        // a granted discount on one bill and a refused one on another
        db->exec(rel("Insert into Desconto (Filial, Lancamento, Cnpj, FilialLancamento, Controle, ValorDoDesconto, Saldo, Situacao) values "
                     "('01', '000000097001', :C, '01', '000000009882', 20, 20, 'AGUARDANDO FATURAMENTO'), "
                     "('01', '000000097002', :C, '01', '000000009883', 15, 15, 'NAO AUTORIZADO')"),
                 {cli});
    }
    void TearDown() override
    {
        // The hook writes into this fixture's list, so the former one is put back before the
        // fixture goes away.
        print::setPagePreviewHook(velhaPrevia);
        sessao.fecha();
    }
    // Runs a statement straight on the connection, so the tests using it check the SQL apart from
    // any screen.
    data::DataPacket consulta(const shell::ConsultaDoRelatorio &q) { return db->query(q.sql, q.params); }

    sales::test::SessaoDaComissao sessao{"cvcrel_"};
    // A reference to the session's own handle; sessao has to stay declared before it.
    db::ConnectionHandle &db = sessao.db;
    ui::RecordingMessageSink mensagens;
    QList<print::PageDocument> previas;
    print::PagePreviewHook velhaPrevia;
};

TEST_F(RelatoriosDeComissaoNoBanco, thePerBillStatementSumsGrantedDiscountsAndFiltersBySettledInvoices)
{
    sales::OpcoesPorConhecimento o;
    o.filialDoVendedor = rel("01");
    o.vendedor = rel("981");
    o.inicio = QDate(2026, 12, 1);
    o.fim = QDate(2026, 12, 11);   // the last day whole: the bill of 11/12 09:00 is in
    o.series = {rel("U")};
    o.cnpj = rel(kRelCliente);
    // The usual path in three steps: the options become a statement, the statement a packet, and
    // the packet the list of bills that the page layout takes.
    QList<sales::ConhecimentoDaComissao> l = sales::conhecimentosDaComissao(consulta(sales::consultaPorConhecimento(o)));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].conhecimento, rel("00009881"));
    EXPECT_DOUBLE_EQ(l[0].desconto, 0);
    EXPECT_DOUBLE_EQ(l[1].desconto, 20);   // once, whatever the invoice's instalments
    EXPECT_DOUBLE_EQ(l[2].desconto, 0);    // the refused one is no discount
    EXPECT_DOUBLE_EQ(l[0].taxa, 2);
    EXPECT_FALSE(l[0].semBaseDeCalculo);

    // The same options again with one switch added, so the difference in rows comes from that
    // switch alone.
    o.somenteLiquidadas = true;
    l = sales::conhecimentosDaComissao(consulta(sales::consultaPorConhecimento(o)));
    ASSERT_EQ(l.size(), 2);   // the invoice with one settled instalment counts, the unbilled bill does not
    o.series = {rel("X")};
    EXPECT_TRUE(consulta(sales::consultaPorConhecimento(o)).rows.isEmpty());
    // The series is set right again before the seller is changed, so that the empty result below
    // has a single cause.
    o.series = {rel("U")};
    o.vendedor = rel("982");
    EXPECT_TRUE(consulta(sales::consultaPorConhecimento(o)).rows.isEmpty());

    // the variant: the sender's link, no series needed
    sales::OpcoesPorConhecimento v;
    v.variante = true;
    v.filialDoVendedor = rel("01");
    v.vendedor = rel("981");
    v.inicio = QDate(2026, 12, 1);
    v.fim = QDate(2026, 12, 31);
    v.cnpj = rel(kRelCliente);
    // All three bills come back although no series was given, which in the general report is
    // something the screen insists on.
    EXPECT_EQ(consulta(sales::consultaPorConhecimento(v)).rows.size(), 3);

    // what the client's invoices lost: 400.00 on the one credited 600.00, nothing on the whole one
    const data::DataPacket d = consulta(sales::consultaDescontoNasFaturas(rel(kRelCliente), QDate(2026, 12, 1), QDate(2026, 12, 31), false));
    // One row per invoice of the client; the bill without an invoice has none.
    ASSERT_EQ(d.rows.size(), 2);
    EXPECT_NEAR(d.rows[0].value(d.indexOf(rel("Desconto"))).toDouble(), 400, 1e-6);
    EXPECT_NEAR(d.rows[1].value(d.indexOf(rel("Desconto"))).toDouble(), 0, 1e-6);
}

TEST_F(RelatoriosDeComissaoNoBanco, theAnalysisListsOpenInstalmentsOnceEachAndUnbilledBillsAsCte)
{
    sales::OpcoesDaAnalise o;
    o.inicio = QDate(2026, 12, 1);
    o.fim = QDate(2026, 12, 31);
    o.seriesDeDocumento = {rel("U")};
    o.cnpj = rel(kRelCliente);
    o.periodo = 3;
    o.faturas = 0;   // "Aberta"
    data::DataPacket p = consulta(sales::consultaDaAnalise(o));
    // The invoice has two instalments but only one is open, so its bill appears once. The fully
    // credited invoice is absent.
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(p.rows[0].value(p.indexOf(rel("Conhecimento"))).toString().trimmed(), rel("00009881"));
    EXPECT_EQ(p.rows[0].value(p.indexOf(rel("Nome"))).toString().trimmed(), rel("PAULO TESTE"));
    o.faturas = 2;   // "Todas": each instalment of the bill
    // Two instalments of the first invoice and one of the second make three rows.
    EXPECT_EQ(consulta(sales::consultaDaAnalise(o)).rows.size(), 3);
    // Without the invoice view the rows are bills, not instalments. There are three again, but now
    // one for each bill, and the one without an invoice is among them.
    o.porFatura = false;
    p = consulta(sales::consultaDaAnalise(o));
    ASSERT_EQ(p.rows.size(), 3);
    EXPECT_EQ(p.rows[2].value(p.indexOf(rel("Conhecimento"))).toString().trimmed(), rel("00009883"));
    EXPECT_TRUE(p.rows[2].value(p.indexOf(rel("Fatura"))).toString().trimmed().isEmpty());

    // a payer without a seller shows only when the filter is off
    db->exec(rel("Update ClienteVendedor set Cnpj='99.999.999/0001-91'"));
    p = consulta(sales::consultaDaAnalise(o));
    // The statement still returns the bills when no link matches the payer.
    EXPECT_EQ(p.rows.size(), 3);
    // Leaving them out is done afterwards on the packet, without another query.
    EXPECT_EQ(sales::somenteComVendedor(p).rows.size(), 0);
}

TEST_F(RelatoriosDeComissaoNoBanco, thePerBillScreenPrintsOverTheWire)
{
    sales::TForm_RelatorioComissaoVendedores t;
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    // The choice of date belongs to the settled-invoice option and stays disabled until that box
    // is checked.
    EXPECT_FALSE(t.ComboBox_DataDe->isEnabled());
    t.DateEdit_Inicial->setDate(QDate(2026, 12, 1));
    t.DateEdit_Final->setDate(QDate(2026, 12, 31));
    // The screen starts on the branch's first seller, which the fixture has made the only one.
    ASSERT_EQ(t.Edit_Vendedor->text(), rel("981"));
    // Replaces the client look-up and answers with the test's client. It has to be set before the
    // button is clicked.
    t.selecionaCliente = [](const QString &, const QString &) { return std::pair<QString, QString>(rel(kRelCliente), rel("CLIENTE DO TESTE")); };
    t.CheckBox_PorCliente->setChecked(true);
    t.SpeedButton_Cliente->click();
    mensagens.clear();
    // No series is chosen yet, so the screen gives a message and no document.
    EXPECT_FALSE(t.MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{rel(sales::MsgEscolhaUmaSerie)});
    // click() is used because it goes through the button's handlers as a user would; two clicks
    // bring the box back to where it was.
    t.CheckBox_Todas->click();
    t.CheckBox_Todas->click();   // every series checked again
    const std::optional<print::PageDocument> d = t.MontaRelatorio();
    ASSERT_TRUE(d.has_value());
    const print::Page &p = d->pages[0];
    // the discounted bill earns nothing; the others 2 % of freight less ICMS
    EXPECT_EQ(relEm(p, 13, 64), rel("00009882"));
    EXPECT_EQ(relEm(p, 13, 185), rel("0,00"));
    // 2 % of 1,000.00 less 50.00 of ICMS is 19.00.
    EXPECT_EQ(relEm(p, 12, 185), rel("19,00"));
    // The bill without an invoice is paid too: 2 % of 80.00 is 1.60, with no ICMS to take off.
    EXPECT_EQ(relEm(p, 14, 185), rel("1,60"));
    // Three bills of one client cause a single discount query.
    EXPECT_EQ(t.consultasDeDesconto, 1);
    // Bills on 12 to 14 and the sub-total on 16 put the invoice discount on 17: 1,000.00 less the
    // 600.00 credited.
    EXPECT_EQ(relEm(p, 17, 60), rel("400,00"));
    t.CheckBox_FaturaLiquidada->setChecked(true);
    EXPECT_TRUE(t.ComboBox_DataDe->isEnabled());
    t.ComboBox_DataDe->setCurrentIndex(1);
    // Unchecking the box takes the date choice back to its first entry, so a hidden choice does
    // not stay in force.
    t.CheckBox_FaturaLiquidada->setChecked(false);
    EXPECT_EQ(t.ComboBox_DataDe->currentIndex(), 0);
}

TEST_F(RelatoriosDeComissaoNoBanco, levelFourSeesEveryBranchInTheGeneralScreenAndOnlyItsOwnInTheVariant)
{
    // Set before the forms are built, because their branch lists are already filled when the
    // constructors return.
    shell::Config().Nivel = rel("4");
    const int filiais = db->scalar(rel("Select count(*) from FILIAL")).toInt();
    // With one branch only, "every branch" and "its own branch" would give the same count and the
    // test would prove nothing.
    ASSERT_GT(filiais, 1);
    sales::TForm_RelatorioComissaoVendedores geral;
    geral.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(geral.ComboBox_FilialVendedor->count(), filiais);
    EXPECT_EQ(geral.ComboBox_Filial->count(), filiais + 1);   // and "TODAS FILIAIS"
    sales::TForm_RelatorioComissaoVendedoresMarzoli variante;
    variante.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(variante.ComboBox_FilialVendedor->count(), 1);
    EXPECT_TRUE(variante.ComboBox_FilialVendedor->currentText().startsWith(rel("01")));
    // The variant leaves this pointer null, so code shared by the two screens must test it before
    // use.
    EXPECT_EQ(variante.ComboBox_Filial, nullptr);
}

TEST_F(RelatoriosDeComissaoNoBanco, thePerInvoiceScreenReusesItsRowsAndFillsTheRange)
{
    sales::TForm_RelatorioComissaoFatura t;
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.DateEdit_Inicial->setDate(QDate(2026, 12, 1));
    t.DateEdit_Final->setDate(QDate(2026, 12, 31));
    t.ComboBox_Faturas->setCurrentText(rel(sales::faturas::Todas));
    // An empty number range is filled with its widest limits while printing, and the header text
    // checked below already uses them.
    t.Imprimir();
    EXPECT_EQ(t.Edit_FaturaInicial->text(), rel("00000001"));
    EXPECT_EQ(t.Edit_FaturaFinal->text(), rel("99999999"));
    ASSERT_EQ(previas.size(), 1);
    // cargas counts how often the rows were fetched, which is how the reuse of rows is observed.
    EXPECT_EQ(t.cargas, 1);
    QStringList textos = previas[0].pages[0].texts();
    EXPECT_TRUE(textos.contains(rel("550,00")));
    EXPECT_TRUE(textos.contains(rel("11,00")));
    EXPECT_TRUE(textos.contains(rel("CUJO NUMERO ESTEJA ENTRE 00000001 E 99999999")));
    // the same selection, then only "Sintético" changed: no new query, the other mode
    t.Imprimir();
    t.CheckBox_Sintetico->setChecked(true);
    t.Imprimir();
    // Three prints and still one load: the synthetic mode is only another layout of the rows
    // already held.
    EXPECT_EQ(t.cargas, 1);
    ASSERT_EQ(previas.size(), 3);
    EXPECT_TRUE(previas[0].pages[0].texts().contains(rel("F01 00009881")));
    // The synthetic page shows the seller but no invoice number.
    EXPECT_TRUE(previas[2].pages[0].texts().filter(rel("00009881")).isEmpty());
    EXPECT_TRUE(previas[2].pages[0].texts().contains(rel("981-PAULO TESTE")));
    // "Selecionar" with nothing checked: the session branch's own series
    t.ComboBox_Serie->setCurrentIndex(1);
    EXPECT_EQ(t.cabecalhoDoRelatorio().series, rel("DE SERIE: F01"));
    t.Imprimir();
    // The series is part of the selection, so changing it makes the held rows unusable and loads
    // new ones.
    EXPECT_EQ(t.cargas, 2);
    EXPECT_TRUE(previas.last().pages[0].texts().contains(rel("DE SERIE: F01")));
    // "Liquidação" only for settled or every invoice
    t.ComboBox_Faturas->setCurrentText(rel(sales::faturas::EmAberto));
    // The entry stays in the list and is only disabled, hence the look into the combo's item
    // model.
    EXPECT_FALSE(qobject_cast<QStandardItemModel *>(t.ComboBox_Periodo->model())->item(2)->isEnabled());
}

TEST_F(RelatoriosDeComissaoNoBanco, theAnalysisScreenAsksASellerBeforeTheClientLookUp)
{
    sales::TForm_RelComissaoNovo t;
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    int consultas = 0;
    // Stands in for the client look-up. It also checks that branch and code were taken apart
    // correctly from the chosen entry "01-981-PAULO TESTE".
    t.selecionaCliente = [&](const QString &filial, const QString &vendedor) {
        ++consultas;
        EXPECT_EQ(filial + u'/' + vendedor, rel("01/981"));
        return std::pair<QString, QString>(rel(kRelCliente), rel("CLIENTE DO TESTE"));
    };
    mensagens.clear();
    // Without a seller the box unchecks itself after the message and the look-up is not called.
    t.CheckBox_PorCliente->setChecked(true);
    EXPECT_EQ(mensagens.texts(), QStringList{rel(sales::MsgEscolhaUmVendedor)});
    EXPECT_FALSE(t.CheckBox_PorCliente->isChecked());
    EXPECT_EQ(consultas, 0);
    t.ComboBox_Vendedor->setCurrentIndex(t.ComboBox_Vendedor->findText(rel("01-981-PAULO TESTE")));
    // Works as a fresh change because the refused attempt left the box unchecked; setting a
    // checked box again would emit no signal.
    t.CheckBox_PorCliente->setChecked(true);
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(t.Edit_Cnpj->text(), rel(kRelCliente));

    t.DateEdit_Inicial->setDate(QDate(2026, 12, 1));
    t.DateEdit_Final->setDate(QDate(2026, 12, 31));
    mensagens.clear();
    EXPECT_FALSE(t.MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{rel(sales::MsgEscolhaSerieDeDocumento)});
    // The report needs at least one document series, so all are checked to let the bills through
    // whatever the list holds.
    for (int i = 0; i < t.CheckListBox_SeriesDoc->count(); ++i)
        t.CheckListBox_SeriesDoc->item(i)->setCheckState(Qt::Checked);
    t.ComboBox_Periodo->setCurrentIndex(3);
    // The view by bill has no use for the invoice status, so that combo is disabled.
    t.RadioButton_CTe->setChecked(true);
    EXPECT_FALSE(t.ComboBox_Faturas->isEnabled());
    const std::optional<print::PageDocument> d = t.MontaRelatorio();
    ASSERT_TRUE(d.has_value());
    QStringList todos;
    for (const print::Page &p : d->pages)
        todos << p.texts();
    // This bill has no invoice, so its presence shows that the report was really built by bill.
    EXPECT_TRUE(todos.contains(rel("00009883")));
    EXPECT_TRUE(todos.contains(rel("Total Geral")));
}

} // namespace
