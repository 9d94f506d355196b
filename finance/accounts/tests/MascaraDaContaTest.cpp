// The levels of a tree from its code mask, as a table of masks.
#include "finance/accounts/MascaraDaConta.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv::finance::contas;

namespace {

struct Caso {
    const char *mascara;
    int niveis;
    const char *zeros;
    std::vector<const char *> porNivel;   // the edit-mask pattern of levels 1, 2, ...
};

TEST(MascaraDaConta, NiveisModeloEMascaraDeCadaNivel)
{
    const Caso casos[] = {
        {"0.00.000", 3, "0.00.000", {"0", "0.00", "0.00.000"}},
        {"9.99.999", 3, "0.00.000", {"0", "0.00", "0.00.000"}},   // any character is a digit position
        {"0000", 1, "0000", {"0000"}},                            // no points: one level
        {"", 1, "", {""}},                                        // no configuration: no edit mask
        {"00.0", 2, "00.0", {"00", "00.0"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mascara);
        const QString m = QString::fromLatin1(c.mascara);
        EXPECT_EQ(niveisDaMascara(m), c.niveis);
        EXPECT_EQ(modeloDeZeros(m), QString::fromLatin1(c.zeros));
        for (size_t n = 0; n < c.porNivel.size(); ++n)
            EXPECT_EQ(mascaraDoNivel(m, int(n) + 1), QString::fromLatin1(c.porNivel[n])) << "nivel " << n + 1;
        // only the last level takes postings
        EXPECT_EQ(contaReduzidaDoNivel(m, c.niveis), QStringLiteral("000000"));
        if (c.niveis > 1)
            EXPECT_EQ(contaReduzidaDoNivel(m, c.niveis - 1), QString());
    }
    // past 30 characters (the column's size) nothing counts, and the blanks a fixed column pads with neither
    const QString longa = QStringLiteral("0.00.000").leftJustified(30) + QStringLiteral(".0");
    EXPECT_EQ(niveisDaMascara(longa), 3);
    EXPECT_EQ(modeloDeZeros(longa), QStringLiteral("0.00.000"));
    EXPECT_EQ(mascaraDeEdicao(QStringLiteral("0.00.000"), 2), QStringLiteral("0.00;1;_"));
    EXPECT_EQ(mascaraDeEdicao(QString(), 1), QString());
}

TEST(MascaraDaConta, ContaPaiENivel)
{
    const std::pair<const char *, const char *> pais[] = {{"1.01.001", "1.01"}, {"1.01", "1"}, {"1", ""}, {"", ""}};
    for (const auto &[conta, pai] : pais)
        EXPECT_EQ(contaPai(QString::fromLatin1(conta)), QString::fromLatin1(pai)) << conta;
    EXPECT_EQ(nivelDaConta(QStringLiteral("1.01.001")), 3);
    EXPECT_EQ(nivelDaConta(QStringLiteral("1")), 1);
}

} // namespace
