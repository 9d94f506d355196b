// The payables by chart of accounts as page grids: every account with its total and equal
// closing sums, the remarks replaced by the account, and the open report's runs by due date
// printing the purchase date of their first row.
#include "finance/reports/LayoutPorPlanoDeContas.h"

#include "finance/reports/tests/GradeDasPaginas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace cv;
using namespace cv::finance::relatorios;

namespace {

using GradeLPP = teste::PaginaEmGrade;
// Turns a laid-out page into a grid addressed by print row and column. The checks below find a
// text by those two numbers, so a line that moves shows up as a failed cell.
const auto gradeLPP = teste::emGrade;
// Looks up one cell and can be asked for an empty one: the checks expect "<nada>" where the layout
// must print nothing.
const auto emLPP = teste::naGrade;

// One payable line of account `conta`, dated on day `dia` of March 2026, so `dia` has to lie in 1
// to 31. A nonzero `compra` prints that day of February instead; 0 prints `dia` itself.
LinhaPorPlano rowLPP(const char *conta, int dia, double valor, int compra = 0)
{
    LinhaPorPlano l;
    l.conta = QLatin1String(conta);
    // The blanks around the code must not reach the heading: "0003" gives " 1.01.0003 ", which is
    // expected in print as "1.01.0003 - PLANO 0003".
    l.ccConta = QStringLiteral(" 1.01.%1 ").arg(QLatin1String(conta));
    l.descricaoPlano = QStringLiteral("PLANO ") + QLatin1String(conta);
    // Longer than its column: the first 24 characters are printed, which leaves "FORNECEDOR COM
    // NOME MAIS".
    l.historico = QStringLiteral("FORNECEDOR COM NOME MAIS LONGO QUE 24");
    l.observacao = QStringLiteral("PAGO NO BALCAO");
    l.documento = QStringLiteral("NF-%1").arg(dia);
    l.dia = QDate(2026, 3, dia);
    l.diaImpresso = compra ? QDate(2026, 2, compra) : l.dia;
    l.valor = valor;
    return l;
}

DadosPorPlano dadosLPP(PorPlano tipo, QList<LinhaPorPlano> linhas)
{
    DadosPorPlano d;
    d.tipo = tipo;
    d.razaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
    d.emissao = QDate(2026, 4, 15);
    d.inicio = QDate(2026, 3, 1);
    d.fim = QDate(2026, 3, 31);
    d.filial = QStringLiteral("01 MTZ ");
    d.periodo = QStringLiteral("DATA DA COMPRA");
    d.linhas = std::move(linhas);
    return d;
}

} // namespace

TEST(RelatorioPorPlanoDeContas, PagasTodasAsContasComTotaisIguaisNoFim)
{
    auto d = dadosLPP(PorPlano::Pagas, {rowLPP("0003", 5, 100.005), rowLPP("0003", 5, 0.005), rowLPP("0003", 9, 10), rowLPP("0006", 9, 1.25)});
    // 55 characters against the 50 that the remark column prints; row 15 expects the cut text.
    d.linhas[3].observacao = QString(55, QLatin1Char('X'));
    const auto doc = RelatorioPorPlanoDeContas(d);
    EXPECT_EQ(doc.setup.title, QString::fromUtf8("Relatório de Contas Pagas pôr Plano de Contas"));
    ASSERT_EQ(doc.pages.size(), 1);
    const GradeLPP g = gradeLPP(doc.pages[0]);
    EXPECT_EQ(emLPP(g, 3, 75), QString::fromUtf8("RELATÓRIO DE CONTAS PAGAS POR PLANO DE CONTAS"));
    EXPECT_EQ(emLPP(g, 4, 7), QStringLiteral("TRANSPORTES DEMO LTDA"));
    EXPECT_EQ(emLPP(g, 5, 7), QStringLiteral("TODOS OS PLANO DE CONTAS"));
    EXPECT_EQ(emLPP(g, 5, 148), QString::fromUtf8("PERÍODO DE 01/03/2026 ATÉ 31/03/2026"));
    EXPECT_EQ(emLPP(g, 7, 7), QStringLiteral("PLANO DE CONTAS"));
    EXPECT_EQ(emLPP(g, 7, 80), QString::fromUtf8("OBSERVAÇÃO DO USUÁRIO"));
    EXPECT_EQ(emLPP(g, 7, 104), QStringLiteral("<nada>"));
    EXPECT_EQ(emLPP(g, 9, 7), QStringLiteral("1.01.0003 - PLANO 0003"));
    // the day on the first line of its run
    EXPECT_EQ(emLPP(g, 10, 17), QStringLiteral("05/03/2026"));
    EXPECT_EQ(emLPP(g, 11, 17), QStringLiteral("<nada>"));
    EXPECT_EQ(emLPP(g, 12, 17), QStringLiteral("09/03/2026"));
    EXPECT_EQ(emLPP(g, 10, 40), QStringLiteral("FORNECEDOR COM NOME MAIS"));
    EXPECT_EQ(emLPP(g, 10, 80), QStringLiteral("PAGO NO BALCAO"));
    EXPECT_EQ(emLPP(g, 10, 160), QStringLiteral("NF-5"));
    EXPECT_EQ(emLPP(g, 12, 183), QStringLiteral("10,00"));
    // four decimals kept in the sums: 100,005 + 0,005 + 10 is 110,01
    EXPECT_EQ(emLPP(g, 13, 160), QStringLiteral("TOTAL CENTRO CUSTO"));
    EXPECT_EQ(emLPP(g, 13, 183), QStringLiteral("110,01"));
    EXPECT_EQ(emLPP(g, 14, 7), QStringLiteral("1.01.0006 - PLANO 0006"));
    EXPECT_EQ(emLPP(g, 15, 80), QString(50, QLatin1Char('X')));
    EXPECT_EQ(emLPP(g, 16, 183), QStringLiteral("1,25"));
    EXPECT_EQ(emLPP(g, 18, 145), QStringLiteral("Sub-Total ->"));
    // 110,01 of account 0003 plus 1,25 of account 0006.
    EXPECT_EQ(emLPP(g, 18, 183), QStringLiteral("111,26"));
    EXPECT_EQ(emLPP(g, 20, 145), QStringLiteral("Total Geral ->"));
    EXPECT_EQ(emLPP(g, 20, 183), QStringLiteral("111,26"));
}

// With the remark switched off, columns 80 and 104 carry the line's account and its description,
// so the remark set by rowLPP must not show on row 10.
TEST(RelatorioPorPlanoDeContas, SemObservacaoImprimeAConta)
{
    auto d = dadosLPP(PorPlano::Pagas, {rowLPP("0003", 5, 1)});
    d.imprimeObservacao = false;
    d.todasAsContas = false;
    // The outer blanks are dropped in the heading. In the paid report the heading ends after the
    // description, without the branch that the open report appends.
    d.codigo = QStringLiteral(" 1.01.001 ");
    d.descricaoDoCodigo = QStringLiteral("000000");
    const GradeLPP g = gradeLPP(RelatorioPorPlanoDeContas(d).pages.at(0));
    EXPECT_EQ(emLPP(g, 5, 7), QStringLiteral("PLANO DE CONTAS 1.01.001 - 000000"));
    EXPECT_EQ(emLPP(g, 7, 80), QStringLiteral("CONTA"));
    EXPECT_EQ(emLPP(g, 7, 104), QStringLiteral("CENTRO DE CUSTO"));
    EXPECT_EQ(emLPP(g, 10, 80), QStringLiteral("0003"));
    EXPECT_EQ(emLPP(g, 10, 104), QStringLiteral("PLANO 0003"));
}

// Runs are cut by `dia`, but the date printed is `diaImpresso`. The two lines due on 5 March print
// 10/02/2026 once and the purchase of 12 February stays out; the line due on 20 March starts a new
// run with 01/02/2026.
TEST(RelatorioPorPlanoDeContas, AbertasPorCompraImprimemACompraDaPrimeiraLinhaDoVencimento)
{
    auto d = dadosLPP(PorPlano::AbertasAPagar, {rowLPP("0003", 5, 2, 10), rowLPP("0003", 5, 3, 12), rowLPP("0003", 20, 4, 1)});
    d.todasAsContas = false;
    d.codigo = QStringLiteral("1.01.001");
    d.descricaoDoCodigo = QStringLiteral("MATERIAL DE ESCRITORIO E PAPELARIA EM GERAL");
    const auto doc = RelatorioPorPlanoDeContas(d);
    EXPECT_EQ(doc.setup.title, QString::fromUtf8("Relatório de Contas a Pagar por Plano de Contas"));
    const GradeLPP g = gradeLPP(doc.pages.at(0));
    EXPECT_EQ(emLPP(g, 3, 75), QString::fromUtf8("RELATÓRIO DE CONTAS A PAGAR POR PLANO DE CONTAS"));
    // The description is cut after 35 characters, the last of them a blank. Together with the
    // blank before "DA FILIAL" this gives the two spaces.
    EXPECT_EQ(emLPP(g, 5, 7),
              QStringLiteral("PLANO DE CONTAS 1.01.001 - MATERIAL DE ESCRITORIO E PAPELARIA  DA FILIAL/CENTRO DE CUSTOS 01 MTZ"));
    EXPECT_EQ(emLPP(g, 5, 125), QString::fromUtf8("PERÍODO DATA DA COMPRA DE 01/03/2026 ATÉ 31/03/2026"));
    EXPECT_EQ(emLPP(g, 7, 7), QStringLiteral("CENTRO DE CUSTO"));
    EXPECT_EQ(emLPP(g, 10, 17), QStringLiteral("10/02/2026"));
    EXPECT_EQ(emLPP(g, 11, 17), QStringLiteral("<nada>"));
    EXPECT_EQ(emLPP(g, 12, 17), QStringLiteral("01/02/2026"));
    // Amounts stand at column 187 in the open report, at 183 in the paid one.
    EXPECT_EQ(emLPP(g, 10, 187), QStringLiteral("2,00"));
    EXPECT_EQ(emLPP(g, 13, 160), QStringLiteral("TOTAL DA CONTA"));
    EXPECT_EQ(emLPP(g, 13, 187), QStringLiteral("9,00"));
    EXPECT_EQ(emLPP(g, 17, 187), QStringLiteral("9,00"));
}

// Page one holds the heading on row 9 and 61 lines on rows 10 to 70. The other 9 lines take rows
// 10 to 18 of page two, and the total follows on row 19.
TEST(RelatorioPorPlanoDeContas, UmaContaQuePassaDaLinha70RepeteSeuCabecalho)
{
    QList<LinhaPorPlano> linhas;
    for (int i = 0; i < 70; ++i)
        linhas << rowLPP("0003", 5, 1.0);
    const auto doc = RelatorioPorPlanoDeContas(dadosLPP(PorPlano::Pagas, linhas));
    ASSERT_EQ(doc.pages.size(), 2);
    const GradeLPP p1 = gradeLPP(doc.pages[0]), p2 = gradeLPP(doc.pages[1]);
    EXPECT_EQ(emLPP(p1, 70, 183), QStringLiteral("1,00"));
    // The account is still running at the foot of page one, so its total may appear on page two
    // alone, over all 70 lines.
    for (const auto &[k, v] : p1)
        EXPECT_NE(v, QStringLiteral("TOTAL CENTRO CUSTO")) << k.first;
    EXPECT_EQ(emLPP(p2, 3, 200), QStringLiteral("2"));
    EXPECT_EQ(emLPP(p2, 9, 7), QStringLiteral("1.01.0003 - PLANO 0003"));
    // The date is printed again at the top of the new page although the run of 5 March goes on.
    EXPECT_EQ(emLPP(p2, 10, 17), QStringLiteral("05/03/2026"));
    EXPECT_EQ(emLPP(p2, 18, 183), QStringLiteral("1,00"));
    EXPECT_EQ(emLPP(p2, 19, 160), QStringLiteral("TOTAL CENTRO CUSTO"));
    EXPECT_EQ(emLPP(p2, 19, 183), QStringLiteral("70,00"));
    EXPECT_EQ(emLPP(p2, 21, 145), QStringLiteral("Sub-Total ->"));
    EXPECT_EQ(emLPP(p2, 23, 145), QStringLiteral("Total Geral ->"));
    EXPECT_EQ(emLPP(p2, 23, 183), QStringLiteral("70,00"));
}
