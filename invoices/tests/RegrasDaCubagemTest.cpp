// The cubage figures: lines, the cubic weight of the metres and the metres of a typed weight, all
// to three decimals with a tie going to the even one, and a factor of 0.
#include "invoices/FreteDoLancamento.h"
#include "invoices/RegrasDaCubagem.h"

#include <gtest/gtest.h>

using namespace cv::invoices;

TEST(RegrasDaCubagem, measuredLinesAddUpToTheMetresAndTheirCubicWeight)
{
    struct Linha {
        double largura, altura, comprimento, quantidade, metragem;
    } linhas[] = {
        {0.5, 0.4, 0.3, 10, 0.6},
        {1.2, 0.8, 1.0, 2, 1.92},
        {0.5, 0.5, 0.01, 1, 0.002},   // 0.0025: a tie goes down to the even figure
        {0.5, 0.7, 0.01, 1, 0.004},   // 0.0035: and up to it
        {0.33, 0.33, 0.33, 3, 0.108}, // 0.107811
        {1.0, 1.0, 1.0, 0, 0.0},
    };
    for (const Linha &l : linhas)
        EXPECT_DOUBLE_EQ(metragemDaLinha(l.largura, l.altura, l.comprimento, l.quantidade), l.metragem)
            << l.largura << " x " << l.altura << " x " << l.comprimento << " x " << l.quantidade;
    const double total = metragemDaLinha(0.5, 0.4, 0.3, 10) + metragemDaLinha(1.2, 0.8, 1.0, 2);
    EXPECT_DOUBLE_EQ(total, 2.52);
    EXPECT_DOUBLE_EQ(pesoCubadoDaCubagem(total, 300), 756.0);
    EXPECT_DOUBLE_EQ(pesoCubadoDaCubagem(0.0005, 300), 0.15);
}

TEST(RegrasDaCubagem, aTypedCubicWeightGivesTheMetresUnlessTheFactorIsZero)
{
    struct Caso {
        double peso;
        int fator;
        std::optional<double> metragem;
    } casos[] = {
        {100, 300, 0.333},
        {756, 300, 2.52},
        {0.75, 300, 0.002},   // 0.0025: the even figure
        {1.05, 300, 0.004},   // 0.0035
        {50, 250, 0.2},
        {100, 0, std::nullopt},
    };
    for (const Caso &c : casos) {
        const std::optional<double> m = metragemDoPesoCubado(c.peso, c.fator);
        ASSERT_EQ(m.has_value(), c.metragem.has_value()) << c.peso << " / " << c.fator;
        if (m)
            EXPECT_DOUBLE_EQ(*m, *c.metragem) << c.peso << " / " << c.fator;
    }
    EXPECT_DOUBLE_EQ(pesoCubadoDaCubagem(1.5, 0), 0.0);
}

TEST(RegrasDaCubagem, linesAreNumberedWithThreeDigits)
{
    const std::pair<const char *, const char *> casos[] = {{"", "001"}, {"001", "002"}, {"009", "010"}, {"099", "100"}, {" 7", "008"}};
    for (const auto &[ultima, proxima] : casos)
        EXPECT_EQ(proximaOrdemDaCubagem(QString::fromLatin1(ultima)), QLatin1String(proxima)) << ultima;
}
