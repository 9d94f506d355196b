// The six category values from one typed amount.
#include "contracts/carriers/ValoresDoPedagio.h"

#include <gtest/gtest.h>

using namespace cv::contracts::carriers;

TEST(ValoresDoPedagio, unicoEPorEixoComOsSeparadoresBrasileiros)
{
    // Per axle, the category at index i is worth (i + 1) times the amount: 2,50 gives 2.50 up to
    // 15.00.
    const auto eixo = valoresDasCategorias(QStringLiteral("2,50"), ModoDoValor::PorEixo);
    ASSERT_TRUE(eixo.has_value());
    const double esperado[] = {2.5, 5.0, 7.5, 10.0, 12.5, 15.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ((*eixo)[i], esperado[i]) << i;
    // The dot groups thousands, the comma marks decimals and outer blanks are ignored; all six
    // categories get the same amount.
    const auto unico = valoresDasCategorias(QStringLiteral(" 1.234,10 "), ModoDoValor::Unico);
    ASSERT_TRUE(unico.has_value());
    for (double v : *unico)
        EXPECT_DOUBLE_EQ(v, 1234.1);
}

TEST(ValoresDoPedagio, textoQueNaoEhNumeroNaoDaValor)
{
    // Bad text must give no value at all, not zero: "2a" has a numeric start and "" is empty, yet
    // both are refused in both modes.
    for (const char *t : {"2a", "", "abc", "2,5,0", "R$ 3"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(valoresDasCategorias(QString::fromLatin1(t), ModoDoValor::Unico).has_value());
        EXPECT_FALSE(valoresDasCategorias(QString::fromLatin1(t), ModoDoValor::PorEixo).has_value());
    }
}
