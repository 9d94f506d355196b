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

GradeDP gradeDP(const print::Page &p)
{
    GradeDP g;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text)
            g[{int(std::lround(i.rectMm.top() / 4.0)), int(std::lround(i.rectMm.left() / colunaDoTesteDP))}] = i.text.trimmed();
    return g;
}
QString emDP(const GradeDP &g, int linha, int coluna)
{
    const auto i = g.find({linha, coluna});
    return i == g.end() ? QStringLiteral("<nada>") : i->second;
}
// The texts at a column below the heading, in line order.
QStringList colunaDP(const GradeDP &g, int coluna)
{
    QStringList r;
    for (const auto &[k, v] : g)
        if (k.second == coluna && k.first >= 12)
            r << v;
    return r;
}

LinhaDasDuplicatas parcelaDP(const char *controle, const char *situacao, int vence, double debitos, int liquida = 0)
{
    LinhaDasDuplicatas l;
    l.diversos = QStringLiteral("FORNECEDOR COM NOME MUITO LONGO");
    l.filialLancamento = QStringLiteral("01");
    l.controle = QLatin1String(controle);
    l.ordem = QStringLiteral("001/001");
    l.chave = QStringLiteral("NF123");
    l.situacao = QLatin1String(situacao);
    l.dataDaCompra = QDate(2026, 3, 1);
    l.vencimento = QDate(2026, 4, vence);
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
    d.diaDoServidor = QDate(2026, 4, 20);
    d.emissao = QDateTime(QDate(2026, 4, 20), QTime(10, 0));
    return d;
}

} // namespace

TEST(DuplicatasPagarLayout, anInstalmentOfThreePostingsPrintsOneLineAndACancelledOneAddsNothing)
{
    DadosDasDuplicatas d = dadosDP(QuebraDasDuplicatas::Fornecedor, "FORNECEDOR");
    for (int i = 0; i < 3; ++i)
        d.linhas << parcelaDP("000000000001", "ABERTA", 10, 300);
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
    EXPECT_EQ(colunaDP(g, 97), (QStringList{QStringLiteral("300,00"), QStringLiteral("0,00"), QStringLiteral("50,00"),
                                           QStringLiteral("20,00"), QStringLiteral("370,00"), QStringLiteral("370,00")}));
    // days overdue: open from the server's day, none for the cancelled one, the one paid early, nor one not due yet
    EXPECT_EQ(emDP(g, 12, 83), QStringLiteral("10"));
    EXPECT_EQ(emDP(g, 13, 83), QStringLiteral("<nada>"));
    EXPECT_EQ(emDP(g, 14, 83), QStringLiteral("<nada>"));
    EXPECT_EQ(emDP(g, 15, 83), QStringLiteral("<nada>"));
    EXPECT_EQ(emDP(g, 12, 26), QStringLiteral("01 NF123"));
    EXPECT_EQ(emDP(g, 12, 82), QStringLiteral("2,00"));
    EXPECT_EQ(emDP(g, 12, 88), QStringLiteral("0,50"));
}

TEST(DuplicatasPagarLayout, aDueDateBreakHeadsEachDateWithTheSumsOfTheGroupBefore)
{
    DadosDasDuplicatas d = dadosDP(QuebraDasDuplicatas::Vencimento, "VENCIMENTO");
    d.linhas << parcelaDP("000000000001", "LIQUIDADA", 1, 100, 3) << parcelaDP("000000000002", "LIQUIDADA", 1, 10, 3)
             << parcelaDP("000000000003", "LIQUIDADA", 2, 200, 3) << parcelaDP("000000000004", "LIQUIDADA", 3, 300, 3);
    const GradeDP g = gradeDP(DuplicatasPagar(d).pages[0]);
    EXPECT_EQ(colunaDP(g, 3).mid(0, 11),
              (QStringList{QStringLiteral("Vencimento 01/04/2026"), QStringLiteral("FORNECEDOR COM NOME MU"), QStringLiteral("FORNECEDOR COM NOME MU"),
                           QStringLiteral("Sub Total"), QStringLiteral("Acumulado"), QStringLiteral("Vencimento 02/04/2026"),
                           QStringLiteral("FORNECEDOR COM NOME MU"), QStringLiteral("Sub Total"), QStringLiteral("Acumulado"),
                           QStringLiteral("Vencimento 03/04/2026"), QStringLiteral("FORNECEDOR COM NOME MU")}));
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
    for (int i = 0; i < 60; ++i)
        d.linhas << parcelaDP(QByteArray::number(i).rightJustified(12, '0').constData(), "ABERTA", 25, 1);
    const print::PageDocument doc = DuplicatasPagar(d);
    ASSERT_EQ(doc.pages.size(), 2);
    const QStringList um = colunaDP(gradeDP(doc.pages[0]), 97), dois = colunaDP(gradeDP(doc.pages[1]), 97);
    EXPECT_EQ(um.size(), 49 + 2);
    EXPECT_EQ(um.mid(49), (QStringList{QStringLiteral("49,00"), QStringLiteral("49,00")}));
    EXPECT_EQ(dois.mid(11), (QStringList{QStringLiteral("11,00"), QStringLiteral("60,00")}));
    EXPECT_EQ(emDP(gradeDP(doc.pages[1]), 2, 97), QStringLiteral("Página  2"));
}
