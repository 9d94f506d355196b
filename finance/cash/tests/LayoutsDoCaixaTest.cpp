// The two cash movement reports as page grids: the opening line, the day totals, a date that
// runs past the foot of a page, the end lines, and the headerless last page.
#include "finance/cash/LayoutsDoCaixa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace cv;
using namespace cv::finance::caixa;

namespace {

using Grade = std::map<std::pair<int, int>, QString>;

// The text items of a page by line (4 mm) and column (1 mm), trimmed.
Grade gradeDoCaixa(const print::Page &p)
{
    Grade g;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text)
            g[{int(std::lround(i.rectMm.top() / 4.0)), int(std::lround(i.rectMm.left()))}] = i.text.trimmed();
    return g;
}
QString na(const Grade &g, int linha, int coluna)
{
    // The marker keeps a cell with no item apart from an item whose text is empty, which a default
    // QString would blur together.
    const auto i = g.find({linha, coluna});
    return i == g.end() ? QStringLiteral("<nada>") : i->second;
}
bool temTexto(const Grade &g, const QString &t)
{
    // Searches the whole page, so an absence check doesn't depend on knowing where the text would
    // have stood.
    for (const auto &[k, v] : g)
        if (v == t)
            return true;
    return false;
}

// The credit comes before the debit in these parameters, but the row's own fields take the debit
// first, hence the swap in the return. An amount left as nullopt means none on that side, which
// differs from 0.0. The history passes through QLatin1String, so it has to stay free of accents.
LinhaDoRelatorio linha(const QDate &d, const char *historico, std::optional<double> credito, std::optional<double> debito = std::nullopt)
{
    return {d, QStringLiteral("1.01.001"), QStringLiteral("MATERIAL DE ESCRITORIO"), QStringLiteral("NF 123"), QLatin1String(historico), debito, credito};
}

// Leaves linhas empty for the test to fill. The two arguments are independent: a balance may be
// given while achou says none was found, a pair the cost centre test relies on.
DadosDoRelatorio dados(double saldo, bool achou)
{
    DadosDoRelatorio d;
    d.razaoSocial = QStringLiteral("  TRANSPORTES DEMO LTDA  ");
    d.emissao = QDate(2026, 4, 15);
    d.inicio = QDate(2026, 4, 1);
    d.fim = QDate(2026, 4, 30);
    d.saldoAnterior = saldo;
    d.achouSaldo = achou;
    return d;
}

// Consecutive days inside the 01/04 to 30/04 period of dados(), so a change from one to the other
// closes a day.
const QDate kDia1(2026, 4, 1), kDia2(2026, 4, 2);

TEST(RelatorioDeCaixa, SaldoAnteriorDiasETotais)
{
    // Column 173 holds credits and 191 debits, so colunaDoSaldo tells on which side the opening
    // balance is expected.
    struct Caso { double saldo; int colunaDoSaldo; const char *textoDoSaldo, *entradas, *saldoFinal; };
    // a negative opening balance stands under "SAIDA" and lowers the period's credits
    for (const Caso &c : {Caso{500.0, 173, "500,00", "750,00", "620,00"}, Caso{-50.0, 191, "-50,00", "200,00", "70,00"}}) {
        SCOPED_TRACE(c.saldo);
        DadosDoRelatorio d = dados(c.saldo, true);
        // One row with a credit only, one with a debit only and one with both, over two days; the
        // period's own amounts are 250 in and 130 out.
        d.linhas = {linha(kDia1, "RECEBIMENTO", 200.0), linha(kDia1, "PAGAMENTO", std::nullopt, 30.0), linha(kDia2, "AMBOS", 50.0, 100.0)};
        const print::PageDocument doc = RelatorioDeCaixa(d);
        // An assert rather than an expect, because pages[0] is read below and the test must stop
        // if the page isn't there.
        ASSERT_EQ(doc.pages.size(), 1);
        EXPECT_EQ(doc.setup.title, QStringLiteral("Relatorio de Movimento de Caixa"));
        const Grade g = gradeDoCaixa(doc.pages[0]);
        EXPECT_EQ(na(g, 3, 7), QStringLiteral("TRANSPORTES DEMO LTDA"));
        EXPECT_EQ(na(g, 3, 87), QString::fromUtf8("RELATÓRIO DE MOVIMENTO DE CAIXA"));
        EXPECT_EQ(na(g, 3, 190), QString::fromUtf8("Página.:   1"));
        EXPECT_EQ(na(g, 4, 7), QStringLiteral("Emitido em 15/04/2026"));
        EXPECT_EQ(na(g, 4, 35), QString::fromUtf8("Período de : 01/04/2026 até 30/04/2026"));
        EXPECT_EQ(na(g, 6, 177), QStringLiteral("ENTRADA"));
        EXPECT_EQ(na(g, 6, 197), QStringLiteral("SAIDA"));
        EXPECT_EQ(na(g, 8, 86), QStringLiteral("SALDO ANTERIOR"));
        EXPECT_EQ(na(g, 8, c.colunaDoSaldo), QLatin1String(c.textoDoSaldo));
        // 01/04: two rows, then the day total two lines below the last
        EXPECT_EQ(na(g, 9, 7), QStringLiteral("01/04/2026"));
        EXPECT_EQ(na(g, 9, 86), QStringLiteral("RECEBIMENTO"));
        EXPECT_EQ(na(g, 9, 173), QStringLiteral("200,00"));
        // The missing debit leaves its cell unprinted instead of showing "0,00".
        EXPECT_EQ(na(g, 9, 191), QStringLiteral("<nada>"));
        EXPECT_EQ(na(g, 10, 191), QStringLiteral("30,00"));
        EXPECT_EQ(na(g, 12, 86), QStringLiteral("TOTAL DO DIA"));
        EXPECT_EQ(na(g, 12, 173), QStringLiteral("200,00"));
        EXPECT_EQ(na(g, 12, 191), QStringLiteral("30,00"));
        // 02/04: a row with both amounts prints and counts both
        EXPECT_EQ(na(g, 14, 7), QStringLiteral("02/04/2026"));
        EXPECT_EQ(na(g, 14, 173), QStringLiteral("50,00"));
        EXPECT_EQ(na(g, 14, 191), QStringLiteral("100,00"));
        EXPECT_EQ(na(g, 16, 86), QStringLiteral("TOTAL DO DIA"));
        EXPECT_EQ(na(g, 19, 86), QString::fromUtf8("TOTAL DO PERÍODO"));
        // The opening balance is part of this sum in both cases: 500 + 200 + 50 = 750, and -50 +
        // 200 + 50 = 200.
        EXPECT_EQ(na(g, 19, 173), QLatin1String(c.entradas));
        EXPECT_EQ(na(g, 19, 191), QStringLiteral("130,00"));
        EXPECT_EQ(na(g, 20, 86), QStringLiteral("SALDO"));
        // Period credits less debits: 750 - 130 = 620, and 200 - 130 = 70.
        EXPECT_EQ(na(g, 20, 191), QLatin1String(c.saldoFinal));
    }
}

TEST(RelatorioDeCaixa, UmaDataQuePassaDaLinha65ContinuaNaProximaPagina)
{
    DadosDoRelatorio d = dados(0, true);
    for (int i = 0; i < 60; ++i)
        d.linhas << linha(kDia1, "LINHA", 1.0);
    const print::PageDocument doc = RelatorioDeCaixa(d);
    ASSERT_EQ(doc.pages.size(), 2);
    const Grade p1 = gradeDoCaixa(doc.pages[0]), p2 = gradeDoCaixa(doc.pages[1]);
    EXPECT_EQ(na(p1, 65, 173), QStringLiteral("1,00"));
    EXPECT_EQ(na(p1, 66, 173), QStringLiteral("<nada>"));
    // The day isn't over at the foot of the page, so no partial total may appear there.
    EXPECT_FALSE(temTexto(p1, QStringLiteral("TOTAL DO DIA")));
    // the date again beside its first row, on line 8 of the next page, and one day total
    EXPECT_EQ(na(p2, 3, 190), QString::fromUtf8("Página.:   2"));
    EXPECT_EQ(na(p2, 8, 7), QStringLiteral("01/04/2026"));
    EXPECT_EQ(na(p2, 8, 86), QStringLiteral("LINHA"));
    EXPECT_EQ(na(p2, 10, 86), QStringLiteral("LINHA"));
    EXPECT_EQ(na(p2, 12, 86), QStringLiteral("TOTAL DO DIA"));
    // The day's sum is carried over the page break: 57 rows from page 1 and 3 from page 2.
    // Resetting it with the page would give "3,00".
    EXPECT_EQ(na(p2, 12, 173), QStringLiteral("60,00"));
    EXPECT_FALSE(temTexto(p2, QStringLiteral("SALDO ANTERIOR")));
}

TEST(RelatorioCaixaCentroDeCustos, OSaldoAnteriorSoComLinhaTransportada)
{
    // The balance is -50 in both passes; only the flag changes, so it is the flag and not the
    // amount that decides whether the line prints.
    for (const bool achou : {true, false}) {
        SCOPED_TRACE(achou);
        DadosDoRelatorio d = dados(-50.0, achou);
        d.linhas = {linha(kDia1, "RECEBIMENTO", 200.0), linha(kDia2, "PAGAMENTO", std::nullopt, 30.0)};
        const print::PageDocument doc = RelatorioCaixaCentroDeCustos(d);
        ASSERT_EQ(doc.pages.size(), 1);
        EXPECT_EQ(doc.setup.title, QStringLiteral("Relatorio de Movimento de Caixa por Centro de Custo"));
        const Grade g = gradeDoCaixa(doc.pages[0]);
        EXPECT_EQ(na(g, 6, 46), QStringLiteral("DOCUMENTO"));
        EXPECT_EQ(na(g, 8, 7), QStringLiteral("01/04/2026"));
        EXPECT_EQ(na(g, 8, 67), achou ? QStringLiteral("SALDO ANTERIOR") : QStringLiteral("RECEBIMENTO"));
        EXPECT_EQ(na(g, 8, 191), achou ? QStringLiteral("-50,00") : QStringLiteral("<nada>"));
        // Line of the first movement. The positions below are relative to it, since the opening
        // line pushes the whole report down by one.
        const int l = achou ? 9 : 8;
        EXPECT_EQ(na(g, l, 46), QStringLiteral("NF 123"));
        EXPECT_EQ(na(g, l, 25), QStringLiteral("1.01.001"));
        EXPECT_EQ(na(g, l + 2, 130), QStringLiteral("TOTAL DO DIA"));
        // The second day has a single row, on the same line as its date, so its total follows at l
        // + 6.
        EXPECT_EQ(na(g, l + 4, 7), QStringLiteral("02/04/2026"));
        // the last day's total and the period's, which leave the opening balance out
        EXPECT_EQ(na(g, l + 6, 130), QStringLiteral("TOTAL DO DIA"));
        EXPECT_EQ(na(g, l + 7, 120), QString::fromUtf8("TOTAL GERAL PERÍODO"));
        // Just the 200 received. Adding the opening balance, as the other report does, would give
        // 150 in the pass where it is printed.
        EXPECT_EQ(na(g, l + 7, 173), QStringLiteral("200,00"));
        EXPECT_EQ(na(g, l + 7, 191), QStringLiteral("30,00"));
    }
}

TEST(RelatorioCaixaCentroDeCustos, UmaDataNovaNoInicioDaPagina)
{
    DadosDoRelatorio d = dados(0, false);
    for (int i = 0; i < 60; ++i)
        d.linhas << linha(kDia1, "LINHA", 1.0);
    d.linhas << linha(kDia2, "NOVA", 5.0);
    const print::PageDocument doc = RelatorioCaixaCentroDeCustos(d);
    ASSERT_EQ(doc.pages.size(), 2);
    const Grade p1 = gradeDoCaixa(doc.pages[0]), p2 = gradeDoCaixa(doc.pages[1]);
    EXPECT_EQ(na(p1, 67, 67), QStringLiteral("LINHA"));
    // The first day is complete here, yet its total has no room left and moves to the next page.
    EXPECT_FALSE(temTexto(p1, QStringLiteral("TOTAL DO DIA")));
    // the previous day's total on lines 8 to 10, the new date on line 11
    EXPECT_EQ(na(p2, 3, 190), QString::fromUtf8("Página.:   2"));
    EXPECT_EQ(na(p2, 9, 130), QStringLiteral("TOTAL DO DIA"));
    EXPECT_EQ(na(p2, 9, 173), QStringLiteral("60,00"));
    EXPECT_EQ(na(p2, 11, 7), QStringLiteral("02/04/2026"));
    EXPECT_EQ(na(p2, 11, 67), QStringLiteral("NOVA"));
    EXPECT_EQ(na(p2, 13, 130), QStringLiteral("TOTAL DO DIA"));
    EXPECT_EQ(na(p2, 13, 173), QStringLiteral("5,00"));
    // The period's total, one line below the last day's: 60 from page 1 plus 5 from the new date.
    EXPECT_EQ(na(p2, 14, 173), QStringLiteral("65,00"));
}

TEST(RelatorioCaixaCentroDeCustos, AsLinhasFinaisNumaPaginaSemCabecalho)
{
    DadosDoRelatorio d = dados(0, false);
    for (int i = 0; i < 60; ++i)
        d.linhas << linha(kDia1, "LINHA", 1.0);
    const print::PageDocument doc = RelatorioCaixaCentroDeCustos(d);
    ASSERT_EQ(doc.pages.size(), 2);
    const Grade p2 = gradeDoCaixa(doc.pages[1]);
    EXPECT_FALSE(temTexto(p2, QString::fromUtf8("RELATÓRIO DE MOVIMENTO DE CAIXA")));
    EXPECT_EQ(na(p2, 68, 130), QStringLiteral("TOTAL DO DIA"));
    EXPECT_EQ(na(p2, 69, 173), QStringLiteral("60,00"));
}

} // namespace
