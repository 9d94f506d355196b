// The carriers' INSS and IRRF reports from rows, without a server: the contributions of a freight,
// the INSS pages in both forms (owner blocks, a cancelled trip, an owner without freight, the
// subtotals and totals, a block kept off the form's last lines) and the IRRF page model (each
// carrier's previous balance, running balance and totals, one carrier per page when asked).
#include "tax/carriers/Carreteiros.h"

#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include <gtest/gtest.h>

using namespace cv::tax::carreteiros;

namespace {

// One trip row as the report receives it. Branch, date, city and registration are the same for
// every row, so tests differ by owner, number, state and amounts. The row carries the freight and
// the INSS withheld; the other three printed amounts are worked out from the freight.
ViagemDoInss viagemDoDono(const char *dono, const char *nome, const char *numero, double frete, double inss, const char *situacao = "ENCERRADA")
{
    ViagemDoInss v;
    v.filial = QStringLiteral("01");
    v.tipo = QStringLiteral("VIA");
    v.situacao = QLatin1String(situacao);
    v.numeroDaViagem = QLatin1String(numero);
    v.proprietario = QLatin1String(dono);
    v.nome = QLatin1String(nome);
    v.emissao = QDate(2026, 12, 10);
    v.inss = QStringLiteral("12345678901");
    v.cidade = QStringLiteral("CURITIBA");
    v.uf = QStringLiteral("PR");
    v.frete = frete;
    v.inssValor = inss;
    return v;
}

// Prints the rows into a job in memory and returns each page as its text lines. The job must be
// open before anything is printed, and the pages are read from its document straight after. The
// first date of the heading is the one printed at the top left, the other two are the period.
QList<QStringList> paginasDoInss(const QList<ViagemDoInss> &v, bool analitico)
{
    cv::print::TextJob job(configuracaoDoInss());
    job.open();
    imprimeRelatorioDoInss(job, CabecalhoDoInss{QDate(2026, 12, 31), QDate(2026, 12, 1), QDate(2026, 12, 31)}, analitico, v);
    QList<QStringList> r;
    for (const cv::print::TextPage &p : job.document().pages)
        r << cv::print::textGrid(p, job.settings());
    return r;
}

// Index of the first line from desde on that begins with the text in its first column, or -1 when
// there is none. Indented lines don't match. Callers use the result as a base for fixed offsets,
// so a -1 has to be ruled out before it is trusted.
int linhaQueComeca(const QStringList &g, const QString &inicio, int desde = 0)
{
    for (int i = desde; i < g.size(); ++i)
        if (g[i].startsWith(inicio))
            return i;
    return -1;
}

}  // namespace

TEST(CarreteirosInss, theContributionsOfAFreight)
{
    // From a freight of 1.000 the base is a fifth, 200. The company's share is a fifth of that
    // base, 40, and the third parties' a fortieth of it, 5.
    const ContribuicoesDoInss c = contribuicoesDoInss(1000);
    EXPECT_DOUBLE_EQ(c.base, 200);
    EXPECT_DOUBLE_EQ(c.empresa, 40);
    EXPECT_DOUBLE_EQ(c.terceiros, 5);
}

TEST(CarreteirosInss, analyticAndSyntheticFormsWithTheirSubtotalsAndTotals)
{
    // The rows cover three cases: an owner with one valid and one cancelled trip, an owner whose
    // only trip has no freight, and an ordinary owner after him. They come already grouped by
    // owner.
    const QList<ViagemDoInss> v{viagemDoDono("A", "ANTONIO TRANSPORTES", "00000001", 1000, 110),
                                viagemDoDono("A", "ANTONIO TRANSPORTES", "00000002", 500, 55, "CANCELADO"),
                                viagemDoDono("B", "BENTO CARGAS", "00000003", 0, 0),
                                viagemDoDono("C", "CARLOS FRETES", "00000004", 2000, 220)};
    const QList<QStringList> analitico = paginasDoInss(v, true);
    ASSERT_EQ(analitico.size(), 1);
    const QStringList &g = analitico[0];
    EXPECT_TRUE(g[0].startsWith(QStringLiteral("Data: 31/12/2026")));
    EXPECT_TRUE(g[0].endsWith(QStringLiteral("Pagina: 001"))) << g[0].toStdString();
    // The heading's line is the base for the offsets below: column heads at 4, trips at 5 and 6,
    // the rule at 7 and the subtotal at 8.
    const int a = linhaQueComeca(g, QStringLiteral("Proprietario: ANTONIO TRANSPORTES"));
    ASSERT_GE(a, 0) << g.join(u'\n').toStdString();
    // the column heads, then the trip with its five amounts ending on columns 47, 60, 73, 86, 99
    EXPECT_TRUE(g[a + 4].startsWith(QStringLiteral("Emissao     Tipo Ori Viagem")));
    // The trip's text takes 29 characters, so ten blanks make 1.000,00 end on column 47. The
    // amounts are freight, base, company's share, INSS withheld and third parties' share.
    EXPECT_EQ(g[a + 5], QStringLiteral("10/12/2026  VIA  01  00000001") + QString(10, u' ') +
                            QStringLiteral("1.000,00       200,00        40,00       110,00         5,00"));
    // the cancelled trip keeps its line, without amounts
    EXPECT_EQ(g[a + 6], QStringLiteral("10/12/2026  VIA  01  00000002"));
    // The rule starts on column 35 and runs 66 characters to column 100, under the amounts.
    EXPECT_EQ(g[a + 7], QString(34, u' ') + QString(66, u'-'));
    // The cancelled trip's 500 and 55 stay out: with them the freight would be 1.500,00 and the
    // INSS 165,00.
    EXPECT_TRUE(g[a + 8].endsWith(QStringLiteral("1.000,00       200,00        40,00       110,00         5,00")));
    // an owner without freight prints no subtotal before the next owner
    const int b = linhaQueComeca(g, QStringLiteral("Proprietario: BENTO CARGAS"));
    const int c = linhaQueComeca(g, QStringLiteral("Proprietario: CARLOS FRETES"));
    ASSERT_GT(c, b);
    // His trip is on b + 5, as in the first block, so the next heading directly after it leaves no
    // room for a rule and a subtotal.
    EXPECT_EQ(c, b + 6) << "block, heads and the trip: no subtotal between them";
    const int totais = linhaQueComeca(g, QStringLiteral("Totais"));
    // Freight 1.000 plus 2.000, INSS 110 plus 220, and the other three amounts add up in the same
    // way. The cancelled trip is left out here too.
    EXPECT_TRUE(g[totais].endsWith(QStringLiteral("3.000,00       600,00       120,00       330,00        15,00"))) << g[totais].toStdString();

    const QList<QStringList> sintetico = paginasDoInss(v, false);
    const QStringList &s = sintetico[0];
    // -1 is the expected result: neither a trip nor the column heads may begin a line in the
    // synthetic form.
    EXPECT_EQ(linhaQueComeca(s, QStringLiteral("10/12/2026")), -1) << "no trip lines";
    EXPECT_EQ(linhaQueComeca(s, QStringLiteral("Emissao")), -1);
    const int sa = linhaQueComeca(s, QStringLiteral("Proprietario: ANTONIO TRANSPORTES"));
    // The subtotal is six lines below the heading here, against eight in the analytic form with
    // its two trip lines. The amounts must be the same in both.
    EXPECT_TRUE(s[sa + 6].endsWith(QStringLiteral("1.000,00       200,00        40,00       110,00         5,00"))) << s.join(u'\n').toStdString();
    EXPECT_TRUE(s[linhaQueComeca(s, QStringLiteral("Totais"))].endsWith(QStringLiteral("330,00        15,00")));
}

TEST(CarreteirosInss, aBlockThatWouldRunOffTheFormStartsTheNextPage)
{
    // one owner's 52 trips fill lines 9 to 60; the next owner's block no longer fits the page
    QList<ViagemDoInss> v;
    // The number is padded to eight digits. The pointer from constData is valid until the end of
    // this statement, which is enough because viagemDoDono copies the text into the row.
    for (int i = 1; i <= 52; ++i)
        v << viagemDoDono("A", "ANTONIO TRANSPORTES", QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')).toLatin1().constData(), 100, 11);
    v << viagemDoDono("B", "BENTO CARGAS", "00000099", 100, 11);
    const QList<QStringList> p = paginasDoInss(v, true);
    ASSERT_EQ(p.size(), 2);
    // Index 66 is the 67th line, the first one past the form. Text there would be printed on the
    // next sheet and push every later page out of place.
    for (const QStringList &g : p)
        for (int i = 66; i < g.size(); ++i)
            EXPECT_TRUE(g[i].isEmpty()) << "line " << i + 1 << ": " << g[i].toStdString();
    // The whole block has to move: a heading left behind at the foot of the first page would be
    // parted from its trips.
    EXPECT_EQ(linhaQueComeca(p[0], QStringLiteral("Proprietario: BENTO")), -1);
    EXPECT_EQ(linhaQueComeca(p[1], QStringLiteral("Proprietario: BENTO CARGAS")), 3) << "the block opens the second page's body";
    EXPECT_TRUE(p[1][0].endsWith(QStringLiteral("Pagina: 002")));
    // the first owner's subtotal closed the first page: 52 trips of 100,00
    EXPECT_TRUE(p[0].join(u'\n').contains(QStringLiteral("5.200,00"))) << p[0].join(u'\n').toStdString();
}

TEST(CarreteirosIrrf, eachCarriersRunningBalanceFromTheYearsEarlierTax)
{
    // One tax entry of a carrier on a day of December 2026. The debit is the tax withheld, which
    // adds to his balance.
    const auto lancamento = [](const char *cnpj, const char *nome, int dia, double debito) {
        LancamentoDoIrrf l;
        l.cnpjCpf = QLatin1String(cnpj);
        l.nome = QLatin1String(nome);
        l.descricao = QStringLiteral("IMPOSTO DE RENDA");
        l.emissao = QDateTime(QDate(2026, 12, dia), QTime(10, 0));
        l.debito = debito;
        return l;
    };
    const QList<LancamentoDoIrrf> linhas{lancamento("111.222.333-96", "ANTONIO TRANSPORTES", 2, 15.5), lancamento("111.222.333-96", "ANTONIO TRANSPORTES", 9, 20),
                                         lancamento("22.333.444/0001-81", "BENTO CARGAS", 5, 7.25)};
    // Balances are looked up by document. Bento has none in the table, so his account must open at
    // 0,00 rather than be left out or take over the one before.
    const QHash<QString, double> anteriores{{QStringLiteral("111.222.333-96"), 100}};
    // Both layouts must give the same texts in the same order; what changes is where the page
    // ends.
    for (bool umPorPagina : {false, true}) {
        SCOPED_TRACE(umPorPagina);
        // The print time is passed in with the period, so the page doesn't depend on the clock.
        const cv::print::PageDocument d =
            layoutDoIrrf(CabecalhoDoIrrf{QDate(2026, 12, 1), QDate(2026, 12, 31), QDateTime(QDate(2026, 12, 31), QTime(9, 0)), umPorPagina}, linhas,
                         anteriores);
        ASSERT_EQ(d.pages.size(), umPorPagina ? 2 : 1);
        QStringList textos;
        for (const cv::print::Page &p : d.pages)
            textos << p.texts();
        // the previous balance, then 115,50 and 135,50; the period's 35,50 closes at 135,50
        const QStringList esperados{QStringLiteral("100,00"), QStringLiteral("15,50"), QStringLiteral("115,50"), QStringLiteral("20,00"),
                                    QStringLiteral("135,50"), QStringLiteral("Total  do Periodo  "), QStringLiteral("35,50"),
                                    QStringLiteral("135,50"), QStringLiteral("Proprietario......: BENTO CARGAS"), QStringLiteral("0,00"),
                                    QStringLiteral("7,25"), QStringLiteral("7,25"), QStringLiteral("Total  do Periodo  "),
                                    QStringLiteral("7,25"), QStringLiteral("7,25"), QStringLiteral("Total  do Geral "),
                                    QStringLiteral("42,75"), QStringLiteral("142,75")};
        // Each search begins just after the previous hit, so a repeated amount such as 135,50 or
        // 7,25 needs its own occurrence. Other texts may stand between the expected ones.
        qsizetype desde = 0;
        for (const QString &e : esperados) {
            const qsizetype i = textos.indexOf(e, desde);
            // Stops at the first miss, since a -1 would send the next search back to the start and
            // hide the wrong order.
            ASSERT_GE(i, 0) << e.toStdString() << " after " << desde << ": " << textos.join(u'|').toStdString();
            desde = i + 1;
        }
        // A count of two pages would not show which carrier is on which, so the second page is
        // checked for Bento's heading.
        if (umPorPagina)
            EXPECT_TRUE(d.pages[1].texts().contains(QStringLiteral("Proprietario......: BENTO CARGAS")));
    }
}
