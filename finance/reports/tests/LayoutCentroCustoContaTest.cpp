// The cost centre by account report as page grids: the heading, the first cost centre of a page
// without a sum line, a branch change, an account repeated across cost centres, the last cost
// centre without a sum, and a cost centre running onto the next page.
#include "finance/reports/LayoutCentroCustoConta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace cv;
using namespace cv::finance::relatorios;

namespace {

using GradeCCC = std::map<std::pair<int, int>, QString>;

GradeCCC gradeCCC(const print::Page &p)
{
    GradeCCC g;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text)
            g[{int(std::lround(i.rectMm.top() / 4.0)), int(std::lround(i.rectMm.left()))}] = i.text.trimmed();
    return g;
}
QString emCCC(const GradeCCC &g, int linha, int coluna)
{
    const auto i = g.find({linha, coluna});
    return i == g.end() ? QStringLiteral("<nada>") : i->second;
}
// The lines holding a text at a column.
QList<int> linhasCom(const GradeCCC &g, int coluna)
{
    QList<int> r;
    for (const auto &[k, v] : g)
        if (k.second == coluna)
            r << k.first;
    return r;
}

LinhaCentroCustoConta rowCCC(const char *filial, const char *centro, const char *conta, double valor, int dia = 3)
{
    return {QLatin1String(filial), QLatin1String(centro), QStringLiteral("CENTRO ") + QLatin1String(centro), QLatin1String(conta),
            QStringLiteral("CONTA ") + QLatin1String(conta), QStringLiteral("FORNECEDOR DE TESTE COM NOME BEM MAIS LONGO"),
            QDate(2026, 4, dia), valor};
}

DadosCentroCustoConta dadosCCC(QList<LinhaCentroCustoConta> linhas)
{
    DadosCentroCustoConta d;
    d.razaoSocial = QStringLiteral("  TRANSPORTES DEMO LTDA ");
    d.emissao = QDate(2026, 4, 15);
    d.inicio = QDate(2026, 4, 1);
    d.fim = QDate(2026, 4, 30);
    d.linhas = std::move(linhas);
    return d;
}

} // namespace

TEST(RelatorioCentroCustoConta, CabecalhoCentrosEContas)
{
    // two cost centres of branch 01 sharing account 0003 at their border, then branch 02
    const print::PageDocument doc = RelatorioCentroCustoConta(dadosCCC({
        rowCCC("01", "0003", "0004", 100.0), rowCCC("01", "0003", "0003", 20.5), rowCCC("01", "0007", "0003", 7.25),
        rowCCC("01", "0007", "0006", 1000.0), rowCCC("02", "0004", "0006", 50.0)}));
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.setup.title, QString::fromUtf8("Relatório de Centro de Custo por Conta Financeira"));
    const GradeCCC g = gradeCCC(doc.pages[0]);
    EXPECT_EQ(emCCC(g, 3, 7), QStringLiteral("TRANSPORTES DEMO LTDA"));
    EXPECT_EQ(emCCC(g, 3, 87), QString::fromUtf8("RELATÓRIO DE CENTRO DE CUSTO POR CONTA FINANCEIRA"));
    EXPECT_EQ(emCCC(g, 3, 190), QString::fromUtf8("Página.:   1"));
    EXPECT_EQ(emCCC(g, 4, 7), QStringLiteral("Emitido em 15/04/2026"));
    EXPECT_EQ(emCCC(g, 4, 35), QString::fromUtf8("Período de : 01/04/2026 até 30/04/2026"));
    EXPECT_EQ(emCCC(g, 6, 165), QString::fromUtf8("LIQUIDAÇÃO"));
    EXPECT_EQ(emCCC(g, 6, 197), QStringLiteral("RATEIO"));
    // the first cost centre of the page: no sum line before it
    EXPECT_EQ(emCCC(g, 8, 7), QStringLiteral("FILIAL - 01"));
    EXPECT_EQ(emCCC(g, 9, 25), QStringLiteral("0003 - CENTRO 0003"));
    EXPECT_EQ(emCCC(g, 10, 46), QStringLiteral("0004 - CONTA 0004"));
    EXPECT_EQ(emCCC(g, 10, 97), QStringLiteral("FORNECEDOR DE TESTE COM NOME B"));
    EXPECT_EQ(emCCC(g, 10, 165), QStringLiteral("03/04/2026"));
    EXPECT_EQ(emCCC(g, 10, 191), QStringLiteral("100,00"));
    EXPECT_EQ(emCCC(g, 11, 46), QStringLiteral("0003 - CONTA 0003"));
    // the next cost centre: the previous one's sum, its heading, and account 0003 not repeated
    EXPECT_EQ(emCCC(g, 13, 191), QStringLiteral("120,50"));
    EXPECT_EQ(emCCC(g, 14, 25), QStringLiteral("0007 - CENTRO 0007"));
    EXPECT_EQ(emCCC(g, 15, 46), QStringLiteral("<nada>"));
    EXPECT_EQ(emCCC(g, 15, 191), QStringLiteral("7,25"));
    EXPECT_EQ(emCCC(g, 16, 46), QStringLiteral("0006 - CONTA 0006"));
    // a branch change: its line, then the previous cost centre's sum, then the next cost centre
    EXPECT_EQ(emCCC(g, 17, 7), QStringLiteral("FILIAL - 02"));
    EXPECT_EQ(emCCC(g, 19, 191), QString::fromUtf8("1.007,25"));
    EXPECT_EQ(emCCC(g, 20, 25), QStringLiteral("0004 - CENTRO 0004"));
    EXPECT_EQ(emCCC(g, 21, 191), QStringLiteral("50,00"));
    // the last cost centre gets no sum, and there is no grand total
    EXPECT_EQ(linhasCom(g, 191), (QList<int>{10, 11, 13, 15, 16, 19, 21}));
    EXPECT_EQ(g.rbegin()->first.first, 21);
}

TEST(RelatorioCentroCustoConta, UmCentroQuePassaDaPagina)
{
    // 60 rows of one cost centre fill lines 10 to 67; the 61st opens page 2 with the heading, the
    // branch and the cost centre again, and no sum line
    QList<LinhaCentroCustoConta> linhas;
    for (int i = 0; i < 61; ++i)
        linhas << rowCCC("01", "0003", "0003", 1.0);
    linhas << rowCCC("01", "0007", "0006", 2.0);
    const print::PageDocument doc = RelatorioCentroCustoConta(dadosCCC(linhas));
    ASSERT_EQ(doc.pages.size(), 2);
    const GradeCCC p1 = gradeCCC(doc.pages[0]), p2 = gradeCCC(doc.pages[1]);
    EXPECT_EQ(linhasCom(p1, 191).size(), 58);
    EXPECT_EQ(linhasCom(p1, 191).last(), 67);
    EXPECT_EQ(emCCC(p2, 3, 190), QString::fromUtf8("Página.:   2"));
    EXPECT_EQ(emCCC(p2, 8, 7), QStringLiteral("FILIAL - 01"));
    EXPECT_EQ(emCCC(p2, 9, 25), QStringLiteral("0003 - CENTRO 0003"));
    // the same account goes on unlabelled; the cost centre's sum spans both pages
    EXPECT_EQ(emCCC(p2, 10, 46), QStringLiteral("<nada>"));
    EXPECT_EQ(emCCC(p2, 14, 191), QStringLiteral("61,00"));
    EXPECT_EQ(emCCC(p2, 15, 25), QStringLiteral("0007 - CENTRO 0007"));
}

TEST(RelatorioCentroCustoConta, UmCentroNovoNoAltoDaPaginaSomaSoOSeu)
{
    // cost centre 0003 ends on line 67; 0007 opens page 2 and its sum holds its rows alone
    QList<LinhaCentroCustoConta> linhas;
    for (int i = 0; i < 58; ++i)
        linhas << rowCCC("01", "0003", "0003", 1.0);
    linhas << rowCCC("01", "0007", "0006", 2.0) << rowCCC("01", "0008", "0006", 4.0);
    const print::PageDocument doc = RelatorioCentroCustoConta(dadosCCC(linhas));
    ASSERT_EQ(doc.pages.size(), 2);
    const GradeCCC p2 = gradeCCC(doc.pages[1]);
    EXPECT_EQ(emCCC(p2, 9, 25), QStringLiteral("0007 - CENTRO 0007"));
    EXPECT_EQ(emCCC(p2, 12, 191), QStringLiteral("2,00"));
}
