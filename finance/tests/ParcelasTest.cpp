// The split of a value into instalments: the cents left by the rounding go to the last one.
#include "finance/Parcelas.h"

#include <gtest/gtest.h>

#include <cmath>

using cv::finance::valoresDasParcelas;

TEST(Parcelas, ORestoDoArredondamentoFicaNaUltima)
{
    // 200.00 in 3 gives 66.67 twice, which leaves 66.66: the last instalment can also be the
    // smaller one. Zero instalments count as a single one with the whole value.
    struct Caso { double total; int parcelas; QList<double> esperado; };
    const Caso casos[] = {
        {100.00, 3, {33.33, 33.33, 33.34}},
        {200.00, 3, {66.67, 66.67, 66.66}},
        {0.01, 2, {0.00, 0.01}},
        {50.00, 0, {50.00}},
    };
    for (const Caso &c : casos) {
        const QList<double> r = valoresDasParcelas(c.total, c.parcelas);
        // An ASSERT, because the loop below indexes both lists by the size of r.
        ASSERT_EQ(r.size(), c.esperado.size()) << c.total;
        for (qsizetype i = 0; i < r.size(); ++i)
            EXPECT_NEAR(r[i], c.esperado[i], 1e-9) << c.total << " / " << c.parcelas << " #" << i;
    }
}

TEST(Parcelas, SomamOTotalAoCentavo)
{
    for (const auto &[total, n] : {std::pair{1000.00, 7}, std::pair{999.99, 11}, std::pair{0.05, 4}}) {
        double soma = 0;
        for (double v : valoresDasParcelas(total, n)) {
            soma += v;
            // Each instalment must be a whole number of cents, not only the sum: 0.05 in 4 cannot
            // stay at 0.0125.
            EXPECT_NEAR(v * 100, std::round(v * 100), 1e-6);
        }
        EXPECT_NEAR(soma, total, 1e-9) << total;
    }
    EXPECT_EQ(cv::finance::ordemDaParcela(1, 3), QStringLiteral("001/003"));
}
