// The payable-instalments report as page grids (a column the width of "W" in Courier New 9): one
// line per instalment whatever its postings, the cancelled instalment, days overdue, the groups
// of a date break with their sub-totals and running totals, and a break without groups.
#include "finance/reports/LayoutDuplicatasPagar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace cv;
using namespace cv::finance::relatorios;

namespace {

using GradeDP = std::map<std::pair<int, int>, QString>;
constexpr double colunaDoTesteDP = 0.6 * 9 * 25.4 / 72;

// Snaps each text to its nearest cell, so a shift below half a line (2 mm) or half a column (about
// 0.95 mm) goes unnoticed. When two texts share a cell the later one wins, which is why checks for
// overprinting walk the page's items instead.
GradeDP gradeDP(const print::Page &p)
{
    GradeDP g;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text)
            g[{int(std::lround(i.rectMm.top() / 4.0)), int(std::lround(i.rectMm.left() / colunaDoTesteDP))}] = i.text.trimmed();
    return g;
}
// The marker tells a cell with no text item from one whose text is blank, which reads as an empty
// string after trimming.
QString emDP(const GradeDP &g, int linha, int coluna)
{
    const auto i = g.find({linha, coluna});
    return i == g.end() ? QStringLiteral("<nada>") : i->second;
}
// The texts at a column below the heading, in line order.
QStringList colunaDP(const GradeDP &g, int coluna)
{
    // The map is ordered by line and then column, so the result runs down the page without
    // sorting. Body lines start at 12; the titles and dashes above stay out.
    QStringList r;
    for (const auto &[k, v] : g)
        if (k.second == coluna && k.first >= 12)
            r << v;
    return r;
}

// One posting row of an instalment due in April 2026. `debitos` is the amount of the whole
// instalment, repeated on each of its postings, so rows sharing a `controle` must not be added up.
LinhaDasDuplicatas parcelaDP(const char *controle, const char *situacao, int vence, double debitos, int liquida = 0)
{
    LinhaDasDuplicatas l;
    // 31 characters, long enough to show the cut: the full layout prints the first 22, the short
    // one all of them.
    l.diversos = QStringLiteral("FORNECEDOR COM NOME MUITO LONGO");
    l.filialLancamento = QStringLiteral("01");
    l.controle = QLatin1String(controle);
    l.ordem = QStringLiteral("001/001");
    l.chave = QStringLiteral("NF123");
    l.situacao = QLatin1String(situacao);
    l.dataDaCompra = QDate(2026, 3, 1);
    l.vencimento = QDate(2026, 4, vence);
    // Day 0 leaves the payment date null, which stands for an instalment not yet paid.
    if (liquida)
        l.liquidacao = QDate(2026, 4, liquida);
    l.multaPorAtraso = 2;
    l.jurosAoDia = 0.5;
    l.debitos = debitos;
    return l;
}

DadosDasDuplicatas dadosDP(QuebraDasDuplicatas q, const char *texto)
{
    DadosDasDuplicatas d;
    d.empresa = QStringLiteral("CARROVELOX TRANSPORTES");
    d.quebra = q;
    d.textoDaQuebra = QString::fromUtf8(texto);
    // Open instalments count their days overdue up to this day, not the machine's clock, so the
    // expected figures stay fixed: due on the 10th gives 10 days.
    d.diaDoServidor = QDate(2026, 4, 20);
    d.emissao = QDateTime(QDate(2026, 4, 20), QTime(10, 0));
    return d;
}

} // namespace

TEST(DuplicatasPagarLayout, anInstalmentOfThreePostingsPrintsOneLineAndACancelledOneAddsNothing)
{
    DadosDasDuplicatas d = dadosDP(QuebraDasDuplicatas::Fornecedor, "FORNECEDOR");
    // Three postings with one `controle` and 300 each: the report must print one line of 300,00,
    // not three lines nor 900,00.
    for (int i = 0; i < 3; ++i)
        d.linhas << parcelaDP("000000000001", "ABERTA", 10, 300);
    // Cancelled, with an amount and a past due date on purpose: it must still print its line, but
    // with 0,00 and no days overdue.
    d.linhas << parcelaDP("000000000002", "CANCELADA", 5, 999);
    d.linhas << parcelaDP("000000000003", "LIQUIDADA", 10, 50, 8);
    d.linhas << parcelaDP("000000000004", "ABERTA", 25, 20);
    const print::PageDocument doc = DuplicatasPagar(d);
    ASSERT_EQ(doc.pages.size(), 1);
    const GradeDP g = gradeDP(doc.pages[0]);
    EXPECT_EQ(emDP(g, 3, 21), QStringLiteral("RELATORIO DE DUPLICATAS A PAGAR (ABERTA) ORDENADO POR FORNECEDOR"));
    EXPECT_EQ(emDP(g, 4, 21), QStringLiteral("TODOS OS FORNECEDORES"));
    EXPECT_EQ(emDP(g, 2, 97), QStringLiteral("Página  1"));
    // four instalment lines, no group heading, then the closing block
    EXPECT_EQ(colunaDP(g, 3), (QStringList{QStringLiteral("FORNECEDOR COM NOME MU"), QStringLiteral("FORNECEDOR COM NOME MU"),
                                          QStringLiteral("FORNECEDOR COM NOME MU"), QStringLiteral("FORNECEDOR COM NOME MU"),
                                          QStringLiteral("Sub Total"), QStringLiteral("Acumulado"), QString(105, QLatin1Char('-'))}));
    // Four instalments, then sub-total and running total: 300 + 0 + 50 + 20 = 370. Both sums agree
    // because there is a single group on a single page.
    EXPECT_EQ(colunaDP(g, 97), (QStringList{QStringLiteral("300,00"), QStringLiteral("0,00"), QStringLiteral("50,00"),
                                           QStringLiteral("20,00"), QStringLiteral("370,00"), QStringLiteral("370,00")}));
    // days overdue: open from the server's day, none for the cancelled one, the one paid early, nor one not due yet
    EXPECT_EQ(emDP(g, 12, 83), QStringLiteral("10"));
    // Due on the 5th, this one would show 15 days if the cancelled status were ignored.
    EXPECT_EQ(emDP(g, 13, 83), QStringLiteral("<nada>"));
    EXPECT_EQ(emDP(g, 14, 83), QStringLiteral("<nada>"));
    EXPECT_EQ(emDP(g, 15, 83), QStringLiteral("<nada>"));
    EXPECT_EQ(emDP(g, 12, 26), QStringLiteral("01 NF123"));
    // The fine starts at column 82 and the days at 83, so the two cells differ by one column and
    // are easily mixed up when the layout moves.
    EXPECT_EQ(emDP(g, 12, 82), QStringLiteral("2,00"));
    EXPECT_EQ(emDP(g, 12, 88), QStringLiteral("0,50"));
}

TEST(DuplicatasPagarLayout, aDueDateBreakHeadsEachDateWithTheSumsOfTheGroupBefore)
{
    DadosDasDuplicatas d = dadosDP(QuebraDasDuplicatas::Vencimento, "VENCIMENTO");
    // All four are paid on the 3rd, so the days overdue come from the payment date: 3 - 1 = 2 for
    // the first two. Counting to the server's day would give 19.
    d.linhas << parcelaDP("000000000001", "LIQUIDADA", 1, 100, 3) << parcelaDP("000000000002", "LIQUIDADA", 1, 10, 3)
             << parcelaDP("000000000003", "LIQUIDADA", 2, 200, 3) << parcelaDP("000000000004", "LIQUIDADA", 3, 300, 3);
    const GradeDP g = gradeDP(DuplicatasPagar(d).pages[0]);
    // The first 11 texts end at the last instalment; what follows them is the closing block, whose
    // sums are covered by the column 97 check.
    EXPECT_EQ(colunaDP(g, 3).mid(0, 11),
              (QStringList{QStringLiteral("Vencimento 01/04/2026"), QStringLiteral("FORNECEDOR COM NOME MU"), QStringLiteral("FORNECEDOR COM NOME MU"),
                           QStringLiteral("Sub Total"), QStringLiteral("Acumulado"), QStringLiteral("Vencimento 02/04/2026"),
                           QStringLiteral("FORNECEDOR COM NOME MU"), QStringLiteral("Sub Total"), QStringLiteral("Acumulado"),
                           QStringLiteral("Vencimento 03/04/2026"), QStringLiteral("FORNECEDOR COM NOME MU")}));
    // Each group gives its amounts, its sub-total and the running total: 100 + 10 = 110 and 110,
    // then 200 and 310, then 300 and 610. The sub-total restarts with the group, the running total
    // does not.
    EXPECT_EQ(colunaDP(g, 97), (QStringList{QStringLiteral("100,00"), QStringLiteral("10,00"), QStringLiteral("110,00"), QStringLiteral("110,00"),
                                           QStringLiteral("200,00"), QStringLiteral("200,00"), QStringLiteral("310,00"), QStringLiteral("300,00"),
                                           QStringLiteral("300,00"), QStringLiteral("610,00")}));
    // paid two days late, one day late, on the day
    EXPECT_EQ(emDP(g, 13, 83), QStringLiteral("2"));
    EXPECT_EQ(emDP(g, 14, 83), QStringLiteral("2"));
}

TEST(DuplicatasPagarLayout, aLongSelectionGoesOnOnTheNextPageWithItsOwnClosingBlock)
{
    DadosDasDuplicatas d = dadosDP(QuebraDasDuplicatas::TipoDeConta, "TIPO DE CONTA");
    // Each row needs its own `controle`, here the index padded to 12 digits, since equal ones
    // would merge into one line. Due on the 25th, none is overdue.
    for (int i = 0; i < 60; ++i)
        d.linhas << parcelaDP(QByteArray::number(i).rightJustified(12, '0').constData(), "ABERTA", 25, 1);
    const print::PageDocument doc = DuplicatasPagar(d);
    ASSERT_EQ(doc.pages.size(), 2);
    const QStringList um = colunaDP(gradeDP(doc.pages[0]), 97), dois = colunaDP(gradeDP(doc.pages[1]), 97);
    // A page holds 49 instalments plus the two sums of its closing block. The sub-total covers the
    // page's 11 remaining instalments on page 2, while the running total carries on to 49 + 11 =
    // 60.
    EXPECT_EQ(um.size(), 49 + 2);
    EXPECT_EQ(um.mid(49), (QStringList{QStringLiteral("49,00"), QStringLiteral("49,00")}));
    EXPECT_EQ(dois.mid(11), (QStringList{QStringLiteral("11,00"), QStringLiteral("60,00")}));
    EXPECT_EQ(emDP(gradeDP(doc.pages[1]), 2, 97), QStringLiteral("Página  2"));
}

namespace {

// Gives the item itself where a test needs its font, which the grid drops. Returns the first match
// or null; the pointer refers into the page, so the document must outlive it.
const print::PageItem *itemDP(const print::Page &p, int linha, int coluna)
{
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text && std::lround(i.rectMm.top() / 4.0) == linha
            && std::lround(i.rectMm.left() / colunaDoTesteDP) == coluna)
            return &i;
    return nullptr;
}

// Counts the items of kind Line, without looking at their direction; rows of dashes are texts and
// do not count.
int linhasHorizontaisDP(const print::Page &p)
{
    int n = 0;
    for (const print::PageItem &i : p.items)
        n += i.kind == print::PageItem::Kind::Line;
    return n;
}

} // namespace

TEST(DuplicatasPagarLayout, theCompanyLineIsTheChosenBranchsCompanyInBoldElseTheSessionsCompany)
{
    DadosDasDuplicatas d = dadosDP(QuebraDasDuplicatas::Fornecedor, "FORNECEDOR");
    d.linhas << parcelaDP("000000000001", "ABERTA", 10, 300);
    // Kept in a named variable because `empresa` points into it; a temporary document would be
    // gone before the checks.
    const print::PageDocument todas = DuplicatasPagar(d);
    const print::PageItem *empresa = itemDP(todas.pages[0], 2, 3);
    ASSERT_NE(empresa, nullptr);
    EXPECT_EQ(empresa->text, QStringLiteral("CARROVELOX TRANSPORTES"));
    EXPECT_FALSE(empresa->font.bold);

    d.empresaDaFilial = QStringLiteral("CARROVELOX FILIAL SUL LTDA");
    const print::PageDocument uma = DuplicatasPagar(d);
    // Counted over the items, as the grid would keep one of two overlapping texts and hide the
    // duplicate.
    int naLinha2Coluna3 = 0;
    for (const print::PageItem &i : uma.pages[0].items)
        naLinha2Coluna3 += i.kind == print::PageItem::Kind::Text && std::lround(i.rectMm.top() / 4.0) == 2
                           && std::lround(i.rectMm.left() / colunaDoTesteDP) == 3;
    EXPECT_EQ(naLinha2Coluna3, 1) << "one company line, not two printed over each other";
    empresa = itemDP(uma.pages[0], 2, 3);
    ASSERT_NE(empresa, nullptr);
    EXPECT_EQ(empresa->text, QStringLiteral("CARROVELOX FILIAL SUL LTDA"));
    EXPECT_TRUE(empresa->font.bold);
}

TEST(DuplicatasPagarLayout, everyPageHasOneHeadingAndTheNextNumber)
{
    // each instalment of two postings; when the last one fills the page, its second posting
    // opens no page of its own
    struct Caso { const char *nome; QuebraDasDuplicatas quebra; int parcelas; const char *total; };
    // With seven instalments a day, 130 of them make 18 full groups and a last one of four, due on
    // the 19th; 130 * 10 = 1.300,00. The second case has exactly the 49 that fit on a page, so any
    // extra page would come from the repeated posting.
    for (const Caso &c : {Caso{"pages filled by dated groups", QuebraDasDuplicatas::Vencimento, 130, "1.300,00"},
                          Caso{"the last instalment fills the page", QuebraDasDuplicatas::Fornecedor, 49, "490,00"}}) {
        SCOPED_TRACE(c.nome);
        // The sort text is the same for both cases; the title check below compares just the fixed
        // start of the title, so it does not matter.
        DadosDasDuplicatas d = dadosDP(c.quebra, "VENCIMENTO");
        for (int i = 0; i < c.parcelas; ++i) {
            const QByteArray controle = QByteArray::number(i).rightJustified(12, '0');
            LinhaDasDuplicatas l = parcelaDP(controle.constData(), "ABERTA", 1 + i / 7, 10);
            // The same row twice makes two postings of one instalment, so a double count would
            // show both in the number of lines and in the total.
            d.linhas << l << l;
        }
        const print::PageDocument doc = DuplicatasPagar(d);
        ASSERT_GE(doc.pages.size(), 1);
        int parcelas = 0;
        for (qsizetype p = 0; p < doc.pages.size(); ++p) {
            const GradeDP g = gradeDP(doc.pages[p]);
            int titulos = 0, numeros = 0;
            for (const print::PageItem &i : doc.pages[p].items) {
                titulos += i.text.startsWith(QStringLiteral("RELATORIO DE DUPLICATAS A PAGAR"));
                numeros += i.text.startsWith(QString::fromUtf8("Página"));
            }
            EXPECT_EQ(titulos, 1) << "page " << p + 1;
            EXPECT_EQ(numeros, 1) << "page " << p + 1;
            EXPECT_EQ(emDP(g, 2, 97), QString::fromUtf8("Página  %1").arg(p + 1));
            // Column 75 is filled on instalment lines and not on group headings or sums, so its
            // size is the number of instalments on the page.
            const int nestaPagina = int(colunaDP(g, 75).size());
            EXPECT_GT(nestaPagina, 0) << "page " << p + 1 << " holds no instalment";
            parcelas += nestaPagina;
            EXPECT_EQ(linhasHorizontaisDP(doc.pages[p]), 1);
        }
        EXPECT_EQ(parcelas, c.parcelas);
        // The last text of column 97 on the last page is the final running total, which must cover
        // all pages.
        EXPECT_EQ(colunaDP(gradeDP(doc.pages.last()), 97).last(), QLatin1String(c.total));
    }
}

TEST(DuplicatasPagarLayout, theShortLayoutShowsOriginDocumentDueDateAndAmountOnly)
{
    DadosDasDuplicatas d = dadosDP(QuebraDasDuplicatas::DataDaCompra, "DATA DA COMPRA");
    d.layoutCurto = true;
    // The period is printed as given and does not filter: the rows below fall due on the 10th to
    // the 12th and still appear.
    d.vencimentoInicio = QDate(2026, 4, 20);
    d.vencimentoFim = QDate(2026, 4, 20);
    d.planoDeConta = QStringLiteral("0003 - MATERIAL");
    LinhaDasDuplicatas recibo = parcelaDP("000000000001", "ABERTA", 10, 300);
    // A receipt prints its type in the document column in place of the key NF123; the other type
    // prints its key, cut to 14 characters.
    recibo.tipoDeConta = QStringLiteral("RECIBO   ");
    LinhaDasDuplicatas nota = parcelaDP("000000000002", "ABERTA", 11, 20);
    nota.tipoDeConta = QStringLiteral("NOTA FISCAL");
    nota.chave = QStringLiteral("NF1234567890123456");
    // Cancelled and bought a day later, so it opens a second group that adds 0,00 to the sums.
    LinhaDasDuplicatas outraCompra = parcelaDP("000000000003", "CANCELADA", 12, 50);
    outraCompra.dataDaCompra = QDate(2026, 3, 2);
    d.linhas << recibo << nota << outraCompra;
    const print::PageDocument doc = DuplicatasPagar(d);
    ASSERT_EQ(doc.pages.size(), 1);
    const GradeDP g = gradeDP(doc.pages[0]);
    EXPECT_EQ(emDP(g, 2, 4), QStringLiteral("CARROVELOX TRANSPORTES"));
    EXPECT_EQ(emDP(g, 2, 96), QStringLiteral("Página  1"));
    EXPECT_EQ(emDP(g, 3, 21), QStringLiteral("RELATORIO DE DUPLICATAS A PAGAR (ABERTA) ORDENADO POR DATA DA COMPRA"));
    EXPECT_EQ(emDP(g, 5, 4), QStringLiteral("Data Compra Inicial :"));
    EXPECT_EQ(emDP(g, 6, 4), QStringLiteral("Vencimento Inicial  :20/04/2026"));
    EXPECT_EQ(emDP(g, 6, 50), QStringLiteral("Vencimento Final  :20/04/2026"));
    EXPECT_EQ(emDP(g, 8, 3), QStringLiteral("<nada>"));   // no account or branch line
    EXPECT_EQ(emDP(g, 8, 85), QStringLiteral("20/04/2026  10:00:00"));
    EXPECT_EQ(emDP(g, 9, 4), QString(101, QLatin1Char('-')));
    const std::pair<int, const char *> titulos[] = {{4, "Fornecedor"}, {42, "Origem"}, {50, "Duplicata"},
                                                    {70, "Vencimento"}, {85, "Parcela"}, {100, "Valor"}};
    for (const auto &[c, t] : titulos)
        EXPECT_EQ(emDP(g, 10, c), QLatin1String(t));
    // line 12 the group of the first purchase date, then the instalments
    EXPECT_EQ(emDP(g, 12, 4), QStringLiteral("Data da Compra 01/03/2026"));
    EXPECT_EQ(emDP(g, 13, 4), QStringLiteral("FORNECEDOR COM NOME MUITO LONGO"));
    EXPECT_EQ(emDP(g, 13, 42), QStringLiteral("01"));
    EXPECT_EQ(emDP(g, 13, 50), QStringLiteral("RECIBO"));
    EXPECT_EQ(emDP(g, 14, 50), QStringLiteral("NF123456789012"));
    EXPECT_EQ(emDP(g, 13, 70), QStringLiteral("10/04/2026"));
    EXPECT_EQ(emDP(g, 13, 85), QStringLiteral("001/001"));
    // The amount starts at column 95 here, against 97 in the full layout. This instalment is ten
    // days overdue and has a fine and interest, so the empty cells checked next show that the
    // layout leaves them out.
    EXPECT_EQ(emDP(g, 13, 95), QStringLiteral("300,00"));
    // no days overdue, fine nor interest
    for (int c : {82, 83, 88, 97})
        EXPECT_EQ(emDP(g, 13, c), QStringLiteral("<nada>")) << c;
    // the purchase-date group's sub-total stands at column 97, its running total at 95
    EXPECT_EQ(emDP(g, 15, 4), QStringLiteral("Sub Total"));
    EXPECT_EQ(emDP(g, 15, 97), QStringLiteral("320,00"));
    EXPECT_EQ(emDP(g, 16, 95), QStringLiteral("320,00"));
    EXPECT_EQ(emDP(g, 18, 4), QStringLiteral("Data da Compra 02/03/2026"));
    EXPECT_EQ(emDP(g, 19, 95), QStringLiteral("0,00"));
    // closing block: sums at 95, 102 dashes, no rule
    EXPECT_EQ(emDP(g, 21, 4), QStringLiteral("Sub Total"));
    EXPECT_EQ(emDP(g, 21, 95), QStringLiteral("0,00"));
    // The second group adds nothing: its sub-total is 0,00 and the running total stays at 320 + 0.
    EXPECT_EQ(emDP(g, 22, 95), QStringLiteral("320,00"));
    EXPECT_EQ(emDP(g, 23, 4), QString(102, QLatin1Char('-')));
    EXPECT_EQ(linhasHorizontaisDP(doc.pages[0]), 0);
}
