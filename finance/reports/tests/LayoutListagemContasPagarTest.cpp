// The payables listings as page grids: accounts with their sub-totals and one grand total, an
// account running past line 70, a last block ending at line 70, a supplier's run of instalments,
// and the date listings grouped by calendar day with their own columns.
#include "finance/reports/LayoutListagemContasPagar.h"

#include "finance/reports/tests/GradeDasPaginas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace cv;
using namespace cv::finance::relatorios;

namespace {

using GradeLCP = teste::PaginaEmGrade;
// Short names for the shared helpers, held as function pointers; `auto` needs each helper to have
// a single overload. Columns here are whole millimetres, not character cells.
const auto gradeLCP = teste::emGrade;
const auto emLCP = teste::naGrade;
QList<int> linhasLCP(const GradeLCP &g, int coluna)
{
    QList<int> r;
    for (const auto &[k, v] : g)
        if (k.second == coluna)
            r << k.first;
    return r;
}

// Due and paid on the same day, so the listings by due date and by payment date group the same
// rows alike.
LinhaDaListagem rowLCP(const char *conta, const char *fornecedor, double valor, int dia = 3, int ordem = 1)
{
    LinhaDaListagem l;
    l.dataDaCompra = QDate(2026, 3, 1);
    l.vencimento = QDate(2026, 4, dia);
    l.liquidacao = QDate(2026, 4, dia);
    l.conta = QLatin1String(conta);
    l.nomeDaConta = QStringLiteral("CONTA ") + QLatin1String(conta);
    // Padded with blanks that must be dropped before the order is joined: "123   " and "001/003"
    // print as "123 - 001/003".
    l.chave = QStringLiteral("123   ");
    // Pads the number to three digits, so 1 becomes "001/003".
    l.ordem = QStringLiteral("%1/003").arg(ordem, 3, 10, QLatin1Char('0'));
    l.fornecedor = QString::fromUtf8(fornecedor);
    l.valor = valor;
    return l;
}

DadosDaListagem dadosLCP(Listagem tipo, QList<LinhaDaListagem> linhas)
{
    DadosDaListagem d;
    d.tipo = tipo;
    // The blanks around the name do not test the layout's own trimming, since the grid trims every
    // text it reads.
    d.razaoSocial = QStringLiteral(" TRANSPORTES DEMO LTDA ");
    d.emissao = QDate(2026, 4, 15);
    d.linhas = std::move(linhas);
    return d;
}

} // namespace

TEST(ListagemContasPagar, ContasComSubTotaisEUmTotalGeral)
{
    // Amounts such as 0.2 and 0.1 have no exact binary form, yet the sums must print as 1.100,30
    // and 1.100,40. The apostrophe and the percent sign must come out unchanged.
    auto d = dadosLCP(Listagem::PorConta, {rowLCP("0003", "PAPELARIA CENTRAL LTDA", 100.10, 3, 1), rowLCP("0003", "PAPELARIA CENTRAL LTDA", 0.2, 4, 2),
                                           rowLCP("0003", "O'BRIEN 100% PECAS", 1000, 5), rowLCP("0006", "AUTO POSTO RODOVIA LTDA", 0.1, 6)});
    const auto doc = ListagemContasPagar(d);
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.setup.title, QString::fromUtf8("Relatório de Contas a Pagar"));
    const GradeLCP g = gradeLCP(doc.pages[0]);
    EXPECT_EQ(emLCP(g, 3, 7), QStringLiteral("15/04/2026"));
    EXPECT_EQ(emLCP(g, 3, 75), QString::fromUtf8("RELATÓRIO DE CONTAS A PAGAR (POR CONTA)"));
    EXPECT_EQ(emLCP(g, 3, 183), QString::fromUtf8("PÁGINA.:"));
    EXPECT_EQ(emLCP(g, 3, 200), QStringLiteral("1"));
    EXPECT_EQ(emLCP(g, 5, 7), QStringLiteral("TRANSPORTES DEMO LTDA"));
    EXPECT_EQ(emLCP(g, 5, 149), QStringLiteral("<nada>"));   // no period chosen
    for (const auto &[texto, coluna] : {std::pair{"CONTA", 7}, std::pair{"FORNECEDOR", 20}, std::pair{"DATA", 86},
                                        std::pair{"NR. DOCUMENTO", 107}, std::pair{"VENCIMENTO", 145}, std::pair{"VALOR", 194}})
        EXPECT_EQ(emLCP(g, 7, coluna), QLatin1String(texto));
    EXPECT_EQ(emLCP(g, 9, 7), QStringLiteral("0003 - CONTA 0003"));
    // the supplier once on the first of its two instalments
    EXPECT_EQ(emLCP(g, 10, 20), QStringLiteral("PAPELARIA CENTRAL LTDA"));
    EXPECT_EQ(emLCP(g, 11, 20), QStringLiteral("<nada>"));
    EXPECT_EQ(emLCP(g, 10, 85), QStringLiteral("01/03/2026"));
    EXPECT_EQ(emLCP(g, 10, 107), QStringLiteral("123 - 001/003"));
    EXPECT_EQ(emLCP(g, 10, 145), QStringLiteral("03/04/2026"));
    EXPECT_EQ(emLCP(g, 10, 187), QStringLiteral("100,10"));
    EXPECT_EQ(emLCP(g, 12, 20), QStringLiteral("O'BRIEN 100% PECAS"));
    EXPECT_EQ(emLCP(g, 12, 187), QStringLiteral("1.000,00"));
    // A blank line separates the last instalment (12) from its sub-total (14), and the next
    // account starts two lines lower, at 16.
    EXPECT_EQ(emLCP(g, 14, 145), QStringLiteral("Sub-Total ->"));
    EXPECT_EQ(emLCP(g, 14, 187), QStringLiteral("1.100,30"));
    EXPECT_EQ(emLCP(g, 16, 7), QStringLiteral("0006 - CONTA 0006"));
    EXPECT_EQ(emLCP(g, 19, 187), QStringLiteral("0,10"));
    // One list pins the whole vertical layout: title 7, due dates 10 to 12, sub-total 14, due date
    // 17, sub-total 19, grand total 23. A stray or repeated total would add a line to it.
    EXPECT_EQ(linhasLCP(g, 145), (QList<int>{7, 10, 11, 12, 14, 17, 19, 23}));
    EXPECT_EQ(emLCP(g, 23, 145), QStringLiteral("Total Geral ->"));
    EXPECT_EQ(emLCP(g, 23, 187), QStringLiteral("1.100,40"));
}

TEST(ListagemContasPagar, UmaContaQuePassaDaLinha70ContinuaNaPaginaSeguinte)
{
    QList<LinhaDaListagem> linhas;
    // The remainder keeps the day within 1 to 28, valid in any month, however many rows are made.
    for (int i = 0; i < 70; ++i)
        linhas << rowLCP("0003", "PAPELARIA CENTRAL LTDA", 1.0, 1 + i % 28);
    auto d = dadosLCP(Listagem::PorConta, linhas);
    d.comPeriodo = true;
    d.inicio = QDate(2026, 4, 1);
    d.fim = QDate(2026, 4, 30);
    const auto doc = ListagemContasPagar(d);
    ASSERT_EQ(doc.pages.size(), 2);
    const GradeLCP p1 = gradeLCP(doc.pages[0]), p2 = gradeLCP(doc.pages[1]);
    EXPECT_EQ(emLCP(p1, 5, 149), QString::fromUtf8("PERÍODO DE 01/04/2026 ATÉ 30/04/2026"));
    EXPECT_EQ(emLCP(p1, 70, 187), QStringLiteral("1,00"));
    // The account is still open at the page break, so no partial sum may appear here.
    for (const auto &[k, v] : p1)
        EXPECT_NE(v, QStringLiteral("Sub-Total ->")) << k.first;
    EXPECT_EQ(emLCP(p2, 3, 200), QStringLiteral("2"));
    EXPECT_EQ(emLCP(p2, 9, 7), QStringLiteral("0003 - CONTA 0003"));
    // The supplier is named again at the top of the page although its run of instalments goes on
    // from the page before.
    EXPECT_EQ(emLCP(p2, 10, 20), QStringLiteral("PAPELARIA CENTRAL LTDA"));
    // 61 instalments on the first page, nine on the second, then the account's sum of all 70
    EXPECT_EQ(emLCP(p2, 18, 187), QStringLiteral("1,00"));
    EXPECT_EQ(emLCP(p2, 19, 187), QStringLiteral("<nada>"));
    EXPECT_EQ(emLCP(p2, 20, 145), QStringLiteral("Sub-Total ->"));
    EXPECT_EQ(emLCP(p2, 20, 187), QStringLiteral("70,00"));
    // The grand total stands four lines below the last sub-total, here 20 + 4, as in the one-page
    // listing with 19 + 4.
    EXPECT_EQ(emLCP(p2, 24, 145), QStringLiteral("Total Geral ->"));
    EXPECT_EQ(emLCP(p2, 24, 187), QStringLiteral("70,00"));
}

TEST(ListagemContasPagar, UltimoBlocoNaLinha70PoeOTotalNumaPaginaSemCabecalho)
{
    QList<LinhaDaListagem> linhas;
    for (int i = 0; i < 57; ++i)
        linhas << rowLCP("0003", "PAPELARIA CENTRAL LTDA", 2.5);
    const auto doc = ListagemContasPagar(dadosLCP(Listagem::PorConta, linhas));
    ASSERT_EQ(doc.pages.size(), 2);
    const GradeLCP p1 = gradeLCP(doc.pages[0]), p2 = gradeLCP(doc.pages[1]);
    EXPECT_EQ(emLCP(p1, 68, 145), QStringLiteral("Sub-Total ->"));
    EXPECT_EQ(emLCP(p1, 68, 187), QStringLiteral("142,50"));
    ASSERT_EQ(p2.size(), 2u) << "only the total, no heading";
    // The total keeps its line number, 68 + 4 = 72, on the new page instead of starting at the
    // top.
    EXPECT_EQ(emLCP(p2, 72, 145), QStringLiteral("Total Geral ->"));
    EXPECT_EQ(emLCP(p2, 72, 187), QStringLiteral("142,50"));
}

TEST(ListagemContasPagar, AsListagensPorDataAgrupamPeloDia)
{
    struct Caso { Listagem tipo; const char *titulo, *primeiroTitulo; };
    // Both listings share columns and grouping; they differ in the title and in the name of the
    // date that heads each group.
    for (const Caso &c : {Caso{Listagem::PorVencimento, "RELTAÓRIO DE CONTAS A PAGAR (POR VENCIMENTO)", "VENCIMENTO"},
                          Caso{Listagem::Pagas, "RELTAÓRIO DE CONTAS A PAGAR (LIQUIDADA)", "LIQUIDAÇÃO"}}) {
        SCOPED_TRACE(c.titulo);
        // The first two rows share day and supplier but not account, so they must form one group
        // of 10 + 20 = 30 with the supplier named once. The 9th opens a second group.
        QList<LinhaDaListagem> linhas{rowLCP("0003", "PAPELARIA CENTRAL LTDA DE MATERIAIS", 10, 3), rowLCP("0006", "PAPELARIA CENTRAL LTDA DE MATERIAIS", 20, 3),
                                      rowLCP("0006", "AUTO POSTO", 5, 9)};
        const auto doc = ListagemContasPagar(dadosLCP(c.tipo, linhas));
        ASSERT_EQ(doc.pages.size(), 1);
        const GradeLCP g = gradeLCP(doc.pages[0]);
        EXPECT_EQ(emLCP(g, 3, 70), QString::fromUtf8(c.titulo));
        for (const auto &[texto, coluna] : {std::pair{c.primeiroTitulo, 7}, std::pair{"FORNECEDOR", 23}, std::pair{"CONTA", 62},
                                            std::pair{"DATA", 128}, std::pair{"NR. DOCUMENTO", 148}, std::pair{"VALOR", 194}})
            EXPECT_EQ(emLCP(g, 7, coluna), QString::fromUtf8(texto));
        EXPECT_EQ(emLCP(g, 9, 7), QStringLiteral("03/04/2026"));
        // The name is cut after "DE"; a blank left by the cut would not show, as the grid trims.
        EXPECT_EQ(emLCP(g, 10, 23), QStringLiteral("PAPELARIA CENTRAL LTDA DE"));
        EXPECT_EQ(emLCP(g, 11, 23), QStringLiteral("<nada>"));
        EXPECT_EQ(emLCP(g, 10, 62), QStringLiteral("0003 - CONTA 0003"));
        EXPECT_EQ(emLCP(g, 10, 128), QStringLiteral("01/03/2026"));
        EXPECT_EQ(emLCP(g, 10, 148), QStringLiteral("123 - 001/003"));
        // The labels of the sums stand under the document number at column 148, not at 145 as in
        // the listing by account, while the amounts stay at 187.
        EXPECT_EQ(emLCP(g, 13, 148), QStringLiteral("Sub-Total ->"));
        EXPECT_EQ(emLCP(g, 13, 187), QStringLiteral("30,00"));
        EXPECT_EQ(emLCP(g, 15, 7), QStringLiteral("09/04/2026"));
        EXPECT_EQ(emLCP(g, 18, 187), QStringLiteral("5,00"));
        EXPECT_EQ(emLCP(g, 22, 148), QStringLiteral("Total Geral ->"));
        EXPECT_EQ(emLCP(g, 22, 187), QStringLiteral("35,00"));
    }
}
