// The management report of CT-e by batch and status as page grids: the headings with and
// without freight, the batch line repeated on the next page, the totals once, the "000" status
// rule, and the filters' clauses and parameters.
#include "cte/RelatoriosCTe.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// Builds one report row whose numbers all derive from n, so a printed line can be traced to its
// CT-e: n = 5 gives the number 00000005 and the control 000000007005. The last argument matters to
// the "000" status, whose text depends on it.
LinhaGerencialCTe umCTe(const char *lote, int n, const char *codigo, const char *descricao, const char *calculo = "FRETE CALCULADO")
{
    LinhaGerencialCTe l;
    l.NumeroDoLote = QLatin1String(lote);
    l.Conhecimento = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    l.Controle = QStringLiteral("%1").arg(7000 + n, 12, 10, QLatin1Char('0'));
    l.CodigoDoErroCte = QLatin1String(codigo);
    l.DescricaoDoErro = QString::fromUtf8(descricao);
    l.SituacaoDoCalculoDoFrete = QLatin1String(calculo);
    l.Remetente = QStringLiteral("METALURGICA PAULISTA INDUSTRIA E COMERCIO LTDA");
    l.Destinatario = QStringLiteral("CEM POR CENTO ALGODAO CONFECCOES");
    // Amounts are multiples of n, so a total is the unit value times the sum of the numbers: CT-e
    // 1 to 3 give a freight of 6 x 98.70 = 592.20.
    l.Peso = 100.4 * n;
    l.ValorDaNota = 1234.56 * n;
    l.FreteTotal = 98.7 * n;
    return l;
}

// Gives consecutive numbers starting at `de`, all with status 100, so each row counts as
// authorised in the totals. For example, 1000 and 2 give CT-e 1000 and 1001.
QList<LinhaGerencialCTe> umLote(const char *numero, int de, int quantos)
{
    QList<LinhaGerencialCTe> out;
    for (int i = de; i < de + quantos; ++i)
        out << umCTe(numero, i, "100", "Autorizado o uso do CT-e");
    return out;
}

// The date and time are fixed text, not the clock, because the heading is compared with a stored
// golden page.
CabecalhoGerencialCTe cabecalhoGer(bool comFrete)
{
    CabecalhoGerencialCTe c;
    c.dataHora = QStringLiteral("17/12/2026 09:05:07");
    c.RazaoSocial = QStringLiteral("TRANSPORTES VANTOREL LTDA");
    c.TipoDeEndereco = QStringLiteral("RUA");
    c.Endereco = QStringLiteral("DAS PALMEIRAS");
    c.Numero = QStringLiteral("1200");
    c.Bairro = QStringLiteral("CENTRO");
    c.Cidade = QStringLiteral("CAMPINAS");
    c.Uf = QStringLiteral("SP");
    c.Cep = QStringLiteral("13010-000");
    c.Cnpj = QStringLiteral("12.345.678/0001-95");
    c.Inscricao = QStringLiteral("244.123.456.119");
    c.de = QDate(2026, 12, 1);
    c.ate = QDate(2026, 12, 17);
    c.filtro = QStringLiteral("Todos (CT-e)");
    c.comFrete = comFrete;
    return c;
}

// Runs the report as a print job and turns each page into lines of text. The job is prepared
// before it is opened, and its pages are read after printing. `passos`, when given, receives how
// often the progress callback ran.
QList<QStringList> paginasGer(const QList<LinhaGerencialCTe> &linhas, bool comFrete, int *passos = nullptr)
{
    print::TextJob job;
    preparaTrabalhoGerencialCTe(job);
    job.open();
    int n = 0;
    imprimeGerencialCTe(job, cabecalhoGer(comFrete), linhas, [&] { ++n; });
    if (passos)
        *passos = n;
    QList<QStringList> out;
    for (const print::TextPage &p : job.document().pages)
        out << print::textGrid(p, job.document().settings);
    return out;
}

// Joins the pages into one list for the golden comparison, with a form feed line between pages and
// none before the first, so a one-page report has no separator.
QStringList juntasGer(const QList<QStringList> &ps)
{
    QStringList out;
    for (qsizetype i = 0; i < ps.size(); ++i) {
        if (i)
            out << QStringLiteral("\f");
        out << ps[i];
    }
    return out;
}

// Takes a line number counted from 1, as on paper. A line beyond the page gives an empty string
// instead of failing, so a short page shows up as a mismatch.
QString linhaGer(const QStringList &p, int l) { return p.value(l - 1); }

} // namespace

TEST(RelatorioGerencialCTe, aSmallReportWithBothBatchesAndTheAwaitingRule)
{
    QList<LinhaGerencialCTe> linhas = umLote("000000000000123", 1, 2);
    linhas << umCTe("000000000000124", 3, "000", "Aguardando Envio para o SEFAZ", "FRETE NAO CALCULADO")
           << umCTe("000000000000124", 4, "000", "Aguardando Envio para o SEFAZ")
           << umCTe("000000000000124", 5, "ENV", "Enviado ao Servidor de Aplicação - Aguardando Envio");
    int passos = 0;
    const QList<QStringList> ps = paginasGer(linhas, true, &passos);
    // Progress advances once per CT-e, not per printed line or per batch: five rows in two batches
    // give five steps.
    EXPECT_EQ(passos, 5);
    ASSERT_EQ(ps.size(), 1);
    EXPECT_TRUE(test::matchesGolden(juntasGer(ps), QStringLiteral("cte/tests/golden/GerencialCTe.txt")));
    const QStringList &p = ps[0];
    // awaiting: no number; the status text tells whether the freight was calculated
    EXPECT_EQ(linhaGer(p, 15).mid(5, 10).trimmed(), QString());
    // This text replaces the row's own description, because the freight is marked as not
    // calculated. The next row has the same status with the freight calculated and keeps its
    // description, cut to the 28 columns left in a line of 133.
    EXPECT_EQ(linhaGer(p, 15).mid(105), QStringLiteral("Aguardando Calculo de Frete"));
    EXPECT_EQ(linhaGer(p, 16).mid(105), QStringLiteral("Aguardando Envio para o SEFA"));   // 28 characters
    // The number is left blank for status 000; "ENV" is also still waiting, but its number is
    // printed.
    EXPECT_EQ(linhaGer(p, 17).mid(5, 8), QStringLiteral("00000005"));
    EXPECT_EQ(linhaGer(p, 17).mid(105), QStringLiteral("Enviado ao Servidor de Aplic"));
    // The two rows with 100 count as authorised; the two with 000 and the one with ENV go under
    // the others.
    EXPECT_TRUE(linhaGer(p, 19).startsWith(QStringLiteral("Total Geral - CTe Antorizado 2 Outros 3")));
    // The total takes in the rows not yet authorised too: (1 + 2 + 3 + 4 + 5) x 98.70 = 1480.50.
    // The expected text goes through the same mask, so width and separators agree.
    EXPECT_EQ(linhaGer(p, 19).mid(90, 9), print::maskedNumber(QStringLiteral("##,##0.00"), 98.7 * 15));
}

TEST(RelatorioGerencialCTe, withoutFreightTheHeadingAndColumn91StayEmpty)
{
    const QList<QStringList> ps = paginasGer(umLote("7", 1, 3), false);
    ASSERT_EQ(ps.size(), 1);
    const QStringList &p = ps[0];
    EXPECT_FALSE(linhaGer(p, 9).contains(QStringLiteral("FRETE")));
    EXPECT_TRUE(linhaGer(p, 9).endsWith(QStringLiteral("VLR DA NOTA              COD-STATUS")));
    for (int l : {12, 13, 14, 16}) {
        EXPECT_EQ(linhaGer(p, l).mid(88, 12).trimmed(), QString()) << l;
        EXPECT_NE(linhaGer(p, l).mid(77, 10).trimmed(), QString()) << l;   // the invoice value is still there
    }
    EXPECT_TRUE(linhaGer(p, 16).startsWith(QStringLiteral("Total Geral")));
    // with freight the same rows fill it
    const QList<QStringList> com = paginasGer(umLote("7", 1, 3), true);
    EXPECT_EQ(linhaGer(com[0], 12).mid(90, 9), print::maskedNumber(QStringLiteral("##,##0.00"), 98.7));
    EXPECT_TRUE(linhaGer(com[0], 9).contains(QStringLiteral("       FRETE  COD-STATUS")));
}

TEST(RelatorioGerencialCTe, aLongBatchContinuesUnderItsRepeatedLineAndTotalsComeOnce)
{
    // Each case gives the sizes of the two batches and where the second batch's line and the
    // totals must land, with pages and lines counted from 1.
    struct Caso {
        int primeiro, segundo;              // CT-e of the two batches
        int paginas;
        int paginaDoSegundoLote, linhaDoSegundoLote, linhaDosTotais;
    };
    // line 11 holds the batch, 12..57 its CT-e (46); the 47th opens the next page
    const Caso casos[] = {
        {44, 1, 1, 1, 56, 59},    // the second batch's only CT-e on line 57 still fits
        {45, 1, 2, 1, 57, 14},    // its heading fits on 57, its CT-e goes on under a repeated line
        {46, 1, 2, 2, 11, 14},    // heading on 58: a new page
        {47, 2, 2, 2, 13, 17},
        {100, 1, 3, 3, 20, 23},
    };
    for (const Caso &c : casos) {
        QList<LinhaGerencialCTe> linhas = umLote("A1", 1, c.primeiro);
        // The second batch is numbered from 1000, so its CT-e cannot be confused with those of the
        // first, which reaches 100 at most.
        linhas << umLote("B2", 1000, c.segundo);
        const QList<QStringList> ps = paginasGer(linhas, true);
        ASSERT_EQ(ps.size(), c.paginas) << c.primeiro;
        int totais = 0, loteA = 0, loteB = 0;
        for (qsizetype i = 0; i < ps.size(); ++i) {
            EXPECT_TRUE(linhaGer(ps[i], 1).endsWith(QStringLiteral("Pagina: %1").arg(i + 1)));
            EXPECT_EQ(linhaGer(ps[i], 1).size(), 133);
            for (const QString &l : ps[i]) {
                totais += l.startsWith(QStringLiteral("Total Geral")) ? 1 : 0;
                loteA += l == QStringLiteral("LOTE No: A1") ? 1 : 0;
                loteB += l == QStringLiteral("LOTE No: B2") ? 1 : 0;
            }
            EXPECT_LE(ps[i].size(), 66);
        }
        EXPECT_EQ(totais, 1) << c.primeiro;
        // the first batch's line on each page it covers
        EXPECT_EQ(loteA, (c.primeiro + 45) / 46) << c.primeiro;
        EXPECT_EQ(loteB, c.primeiro == 45 ? 2 : 1) << c.primeiro;
        EXPECT_EQ(linhaGer(ps[c.paginaDoSegundoLote - 1], c.linhaDoSegundoLote), QStringLiteral("LOTE No: B2")) << c.primeiro;
        EXPECT_EQ(linhaGer(ps.last(), c.linhaDosTotais - 1), QString(133, u'-')) << c.primeiro;
        EXPECT_TRUE(linhaGer(ps.last(), c.linhaDosTotais)
                        .startsWith(QStringLiteral("Total Geral - CTe Antorizado %1 Outros 0").arg(c.primeiro + c.segundo)))
            << c.primeiro;
    }
    // the page continues with the 47th CT-e under the repeated line
    const QList<QStringList> ps = paginasGer(umLote("A1", 1, 47), true);
    EXPECT_EQ(linhaGer(ps[1], 11), QStringLiteral("LOTE No: A1"));
    EXPECT_EQ(linhaGer(ps[1], 12).mid(5, 8), QStringLiteral("00000047"));
    EXPECT_EQ(linhaGer(ps[0], 57).mid(5, 8), QStringLiteral("00000046"));
}

TEST(RelatorioGerencialCTe, filtersAddTheirClauseAndBoundValues)
{
    struct Caso {
        int filtro;
        const char *clausula;
        QStringList valores;
    };
    // The values are listed in the order in which they are bound. A null clause means that filter
    // 0 adds no condition; for filter 6 just a parameter name is looked for, and its three values
    // are checked below.
    const Caso casos[] = {
        {0, nullptr, {}},
        {1, " and C.CodigoDoErroCte=:Autorizados ", {QStringLiteral("100")}},
        {2, " and C.CodigoDoErroCte<>:Aguardando and C.CodigoDoErroCte<>:Cancelado and C.CodigoDoErroCte<>:Inutilizado ",
         {QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102")}},
        {3, " and C.CodigoDoErroCte>=:Rejeitados ", {QStringLiteral("201")}},
        {4, " and C.CodigoDoErroCte=:Cancelados ", {QStringLiteral("101")}},
        {5, " and C.CodigoDoErroCte=:Inutilizados ", {QStringLiteral("102")}},
        {6, ":Processamento", {QStringLiteral("105"), QStringLiteral("104"), QStringLiteral("103")}},
        {7, " and C.CodigoDoErroCte=:CodigoDoErroCte ", {QStringLiteral("000")}},
    };
    ASSERT_EQ(filtrosDoGerencialCTe().size(), 8);
    EXPECT_EQ(filtrosDoGerencialCTe()[3], QStringLiteral("CT-e Rejeitados pelo SEFAZ"));
    for (const Caso &c : casos) {
        // The branch is given as code and name, as in "01-MATRIZ", but the code alone is bound.
        const SelecaoDeRelatorioCTe s = selecaoGerencialCTe(QStringLiteral("01-MATRIZ"), QDate(2026, 12, 1), QDate(2026, 12, 17), c.filtro);
        // Six parameters are common to all filters and come first, so a filter's own values start
        // at index 6. Filter 2 has three and makes nine.
        ASSERT_EQ(s.params.size(), 6 + c.valores.size()) << c.filtro;
        EXPECT_EQ(s.params[0].value.toString(), QStringLiteral("01"));
        // the last day counts whole
        EXPECT_EQ(s.params[2].value.toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
        for (qsizetype i = 0; i < c.valores.size(); ++i)
            EXPECT_EQ(s.params[6 + i].value.toString(), c.valores[i]) << c.filtro;
        if (c.clausula)
            EXPECT_TRUE(s.sql.contains(QLatin1String(c.clausula))) << c.filtro;
        // A filter's clause has to be inserted before the ordering, which must close the
        // statement. Ordering by batch and then number keeps the CT-e of a batch together, as the
        // report's batch lines need.
        EXPECT_TRUE(s.sql.endsWith(QLatin1String(" Order by C.NumeroDoLote,C.Conhecimento "))) << c.filtro;
    }
}
