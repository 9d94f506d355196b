// The by-branch page report read from its laid-out pages: headings, a single-row branch without
// sub-total, the sub-total and grand total sums, " (CONTINUACAO)" after a page break, the
// percentage of a line without bills; the summary page report's header and grid lines.
#include "delivery/reports/ImpressaoDeEficiencia.h"
#include "delivery/reports/PorFilial.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::eficiencia;

namespace {

// Bills are the sum of the two delivered counts, so no line built here has pending ones; passing 0
// and 0 gives the line without bills. The boarding date is fixed, and the page-break test counts
// rows by it.
LinhaPorFilial linha(const char *destino, const char *manifesto, double frete, double noPrazo, double foraDoPrazo)
{
    LinhaPorFilial l;
    l.embarque = QDateTime(QDate(2026, 12, 10), QTime(10, 0));
    l.filial = QStringLiteral("01");
    l.filialDestino = QLatin1String(destino);
    l.manifesto = QLatin1String(manifesto);
    l.despachos = noPrazo + foraDoPrazo;
    l.volumes = 2 * l.despachos;
    l.peso = 1.5;
    l.valorDaNota = 1000;
    l.frete = frete;
    l.entreguesNoPrazo = noPrazo;
    l.entreguesForaDoPrazo = foraDoPrazo;
    return l;
}

// value() gives an empty page for an index past the end, so a missing page shows up as failed
// expectations and not as a crash.
QStringList textos(const print::PageDocument &d, int pagina) { return d.pages.value(pagina).texts(); }

// Matches a whole text item, padding included: "Filial: 02" is not found in "Filial: 02
// (CONTINUACAO)".
bool tem(const QStringList &t, const QString &s) { return t.contains(s); }

// Counts by prefix over all the pages, so a row lost or printed twice at a page break changes the
// number.
int conta(const print::PageDocument &d, const QString &inicio)
{
    int n = 0;
    for (const print::Page &p : d.pages)
        for (const QString &t : p.texts())
            n += t.startsWith(inicio);
    return n;
}

const QDate kInicio(2026, 12, 1), kFim(2026, 12, 15), kHoje(2026, 12, 19);

TEST(PorFilial, SubTotalSoComMaisDeUmaLinhaETotalGeral)
{
    // Branch 02 has two lines and so gets a sub-total; branch 03 has one line and must not.
    const QList<LinhaPorFilial> l{linha("02", "00000001", 100, 3, 1), linha("02", "00000002", 50.5, 1, 0),
                                  linha("03", "00000003", 70, 0, 0)};
    const print::PageDocument d = relatorioPorFilial(l, kInicio, kFim, kHoje);
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_TRUE(d.setup.landscape);
    const QStringList t = textos(d, 0);
    EXPECT_TRUE(tem(t, QStringLiteral("RELATORIO DE EMBARQUE DE MERCADORIAS 01/12/2026 A 15/12/2026")));
    EXPECT_TRUE(tem(t, QStringLiteral("Pagina:      1")));
    EXPECT_TRUE(tem(t, QStringLiteral("DATA: 19/12/26")));
    EXPECT_TRUE(tem(t, QStringLiteral("Filial: 02")));
    EXPECT_TRUE(tem(t, QStringLiteral("Filial: 03")));
    EXPECT_TRUE(tem(t, QStringLiteral("TOTAIS DA FILIAL 02")));
    EXPECT_FALSE(tem(t, QStringLiteral("TOTAIS DA FILIAL 03")));
    EXPECT_TRUE(tem(t, QStringLiteral("TOTAL GERAL")));
    // the branch's freight 150,50 and the grand 220,50; on time 4 of 5 and 4 of 5
    EXPECT_TRUE(tem(t, QStringLiteral("    150,50")));
    // 100 + 50,50 + 70 = 220,50, right-aligned in ten characters.
    EXPECT_TRUE(tem(t, QStringLiteral("    220,50")));
    // The percentage of a total comes from the summed counts: (3 + 1) of (4 + 1) is 80, where
    // averaging the lines' 75 and 100 would give 87,5. Branch 03 has no bills, so the grand total
    // repeats the 80.
    EXPECT_EQ(t.count(QStringLiteral(" 80,000")), 2);
    // the line without bills prints 0 instead of dividing by zero
    EXPECT_TRUE(tem(t, QStringLiteral("  0,000")));
    // Only manifest 00000002, with 1 of 1, reaches 100; the line without bills must not.
    EXPECT_EQ(t.count(QStringLiteral("100,000")), 1);
}

TEST(PorFilial, FilialQueContinuaNaOutraPagina)
{
    QList<LinhaPorFilial> l;
    // Sixty rows of a single branch, enough to run over the page with no change of branch.
    for (int i = 0; i < 60; ++i)
        l.append(linha("02", "00000001", 1, 1, 0));
    const print::PageDocument d = relatorioPorFilial(l, kInicio, kFim, kHoje);
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_TRUE(tem(textos(d, 0), QStringLiteral("Filial: 02")));
    EXPECT_TRUE(tem(textos(d, 1), QStringLiteral("Filial: 02 (CONTINUACAO)")));
    EXPECT_TRUE(tem(textos(d, 1), QStringLiteral("Pagina:      2")));
    // Each detail row starts with its boarding date, so 60 proves that none was dropped or
    // repeated at the break.
    EXPECT_EQ(conta(d, QStringLiteral("10/12/2026")), 60);
    // The sub-total closes the branch and not the page: it comes once although the branch spans
    // two.
    EXPECT_EQ(conta(d, QStringLiteral("TOTAIS DA FILIAL 02")), 1);
    EXPECT_EQ(conta(d, QStringLiteral("TOTAL GERAL")), 1);
}

TEST(PorFilial, OrdemPorFilialEDepoisPelaEscolha)
{
    QList<LinhaPorFilial> l{linha("03", "A", 10, 1, 0), linha("02", "B", 30, 1, 0), linha("02", "C", 20, 1, 0)};
    // C now leaves a day after B but has the lower freight, so the two orders give different
    // results for branch 02.
    l[2].embarque = l[2].embarque.addDays(1);
    ordenaPorFilial(l, QStringLiteral("FRETE"));
    // Branch comes first, then ascending freight: C (20) before B (30), and A last with the lowest
    // freight of all because it goes to branch 03.
    EXPECT_EQ(l[0].manifesto + l[1].manifesto + l[2].manifesto, QStringLiteral("CBA"));
    // Sorts in place, starting from the freight order, so B has to move ahead of C again.
    ordenaPorFilial(l, QStringLiteral("EMBARQUE"));
    EXPECT_EQ(l[0].manifesto + l[1].manifesto + l[2].manifesto, QStringLiteral("BCA"));
}

TEST(PaginaDoResumo, CabecalhoEmCadaPaginaELinhasDaGrade)
{
    // The header takes the print time as ready text, the period, and the client's block as four
    // separate lines.
    const CabecalhoDoRelatorio c{QStringLiteral("19/12/2026 10:15:00"), kInicio, kFim,
                                 {QStringLiteral("CLIENTE LTDA"), QStringLiteral("RUA A 1"), QStringLiteral("CAMPINAS SP"),
                                  QStringLiteral("11.111.111/0001-11")}};
    QStringList linhas;
    for (int i = 0; i < 60; ++i)
        linhas.append(QStringLiteral("LINHA %1").arg(i));
    const print::PageDocument d = paginaDoResumo(c, linhas);
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_TRUE(d.setup.landscape);
    // Title, period and client block have to be repeated on both pages; only the page number
    // changes. The title must also be the first item laid out.
    for (int p = 0; p < 2; ++p) {
        const QStringList t = textos(d, p);
        EXPECT_EQ(t.value(0), QStringLiteral("RELATORIO DE DESEMPENHO DE ENTREGAS"));
        EXPECT_TRUE(tem(t, QStringLiteral("Pagina: %1").arg(p + 1)));
        EXPECT_TRUE(tem(t, QStringLiteral("PERIODO DE: 01/12/2026 A 15/12/2026")));
        EXPECT_TRUE(tem(t, QStringLiteral("11.111.111/0001-11")));
    }
    EXPECT_EQ(conta(d, QStringLiteral("LINHA ")), 60);
    // every line at 0.7 cm from the left edge, inside the page
    for (const print::Page &p : d.pages)
        for (const print::PageItem &i : p.items)
            if (i.text.startsWith(QLatin1String("LINHA "))) {
                // Rectangles are in millimetres, hence 7 for the 0.7 cm.
                EXPECT_DOUBLE_EQ(i.rectMm.left(), 7);
                // Checks the top edge of the line only: it has to start above 205 on a sheet taken
                // as 210 high.
                EXPECT_LT(i.rectMm.top(), 210 - 5);
            }
}

} // namespace
