// The loading sheet's figures alone: the CIF/FOB split, the cubed-weight fallback, the insurance
// rounding, the carrier share and its zero cases, the margin and the branch conditions.
#include "manifests/CalculoDaPlanilha.h"

#include <gtest/gtest.h>

using namespace cv::manifests::planilha;

namespace {

// Four bills chosen so that every sum shows which side a bill fell on: CIF freight is 200 + 20 =
// 220, FOB freight is 80 + 30 = 110.
TEST(CalculoDaPlanilha, SplitsBillsByCifFobWithCubedFallback)
{
    // The columns are value, real weight, cubed weight, freight type, freight and ICMS.
    const QList<CnhDaPlanilha> cnhs{
        {1000, 100, 150, QStringLiteral("CIF"), 200, 24},
        {500, 40, 0, QStringLiteral("FOB"), 80, 9.6},       // cubed 0 counts its real weight
        {300, 10, 12, QStringLiteral("OUTRO"), 30, 3.6},    // neither CIF nor FOB: FOB side
        {200, 5, 0, QStringLiteral("CIF "), 20, 2.4},       // padded CHAR column
    };
    const TotaisDoManifesto t = totaisDoManifesto(cnhs, 0.3, 0.5);
    EXPECT_DOUBLE_EQ(t.freteCif, 220);
    EXPECT_DOUBLE_EQ(t.freteFob, 110);
    EXPECT_DOUBLE_EQ(t.pesoCif, 105);
    EXPECT_DOUBLE_EQ(t.pesoFob, 50);
    // 150 from the first bill plus 5, the real weight of the last one, whose cubed weight is 0.
    // The total real weight is also 155, but from 105 + 50.
    EXPECT_DOUBLE_EQ(t.pesoCifCub, 155);
    EXPECT_DOUBLE_EQ(t.pesoFobCub, 52);
    EXPECT_DOUBLE_EQ(t.pesoReal, 155);
    EXPECT_DOUBLE_EQ(t.pesoCubado, 207);
    // Compared with a tolerance because decimals such as 9.6 and 3.6 have no exact binary form and
    // their sum may be off in the last bits.
    EXPECT_NEAR(t.icms, 39.6, 1e-9);
    EXPECT_DOUBLE_EQ(t.valorNota, 2000);
    // The rates are percentages of the bills' total value: 0.3% of 2000 is 6, 0.5% is 10.
    EXPECT_DOUBLE_EQ(t.seguroAcidente, 6);
    EXPECT_DOUBLE_EQ(t.seguroRoubo, 10);
    EXPECT_DOUBLE_EQ(t.aliquotaAcidente, 0.3);
    EXPECT_DOUBLE_EQ(t.aliquotaRoubo, 0.5);
}

// An empty list must give a usable result with exact zeros.
TEST(CalculoDaPlanilha, ManifestWithoutBillsIsAllZeros)
{
    const TotaisDoManifesto t = totaisDoManifesto({}, 0.3, 0.5);
    for (double v : {t.freteCif, t.freteFob, t.pesoCif, t.pesoFob, t.pesoCifCub, t.pesoFobCub, t.icms, t.valorNota,
                     t.pesoReal, t.pesoCubado, t.seguroAcidente, t.seguroRoubo})
        EXPECT_EQ(v, 0);
    EXPECT_DOUBLE_EQ(t.aliquotaRoubo, 0.5); // the rates are stored even so
}

struct CasoDeSeguro {
    double aliquota, valor, esperado;
};

// Rounding half up would give 0.13 for the first row and 5.01 for the third, so those two tell the
// rules apart. The rate is a percentage: 1 means one hundredth of the value.
TEST(CalculoDaPlanilha, InsuranceRoundsHalfToEven)
{
    for (const CasoDeSeguro &c : std::initializer_list<CasoDeSeguro>{
             {1, 12.5, 0.12},     // 0.125 -> 0.12
             {1, 13.5, 0.14},     // 0.135 -> 0.14
             {0.5, 1001, 5.0},    // 5.005 -> 5.00
             {0.5, 1003, 5.02},   // 5.015 -> 5.02
             {0, 5000, 0},        // no rate row
             {2, 1234.56, 24.69}, // 24.6912
         }) {
        EXPECT_DOUBLE_EQ(seguroDaPlanilha(c.aliquota, c.valor), c.esperado) << c.aliquota << " x " << c.valor;
    }
}

// Inputs and expected share of one manifest. The share is the contract freight times the
// manifest's weight over the trip's, rounded to cents.
struct CasoDoCarreteiro {
    const char *nome;
    double frete, pesoManifesto, pesoViagem, cubadoDosContratos, esperado;
};

TEST(CalculoDaPlanilha, CarrierShareApportionsTheContractFreight)
{
    // 1000 x 100 / 300 gives 333.33; rounding the ratio to 0.33 first would give 330. Cubed
    // contract weights of 450 and 900 both yield 300, so that figure does not scale the share. A
    // trip of weight 0 must give 0, not a division by zero.
    for (const CasoDoCarreteiro &c : std::initializer_list<CasoDoCarreteiro>{
             {"one of two manifests", 1000, 300, 1000, 450, 300},
             {"ratio first, then rounded", 1000, 100, 300, 100, 333.33},
             {"half cent to even", 0.25, 1, 2, 1, 0.12},
             {"no contract", 0, 300, 1000, 0, 0},
             {"two contracts sum the cubed weight twice, one freight", 1000, 300, 1000, 900, 300},
             {"manifest without weight", 1000, 0, 1000, 0, 0},
             {"trip weighing nothing", 1000, 0, 0, 50, 0},
         }) {
        EXPECT_DOUBLE_EQ(carreteiroDoManifesto(c.frete, c.pesoManifesto, c.pesoViagem, c.cubadoDosContratos), c.esperado)
            << c.nome;
    }
}

TEST(CalculoDaPlanilha, MarginAfterInsuranceShareIcmsAndPis)
{
    // PIS is 3.65% of the whole freight, 36.5, and the net is 1000 - 10 - 300 - 120 - 36.5 =
    // 533.5, or 53.35% of the freight.
    const MargemDaLinha m = margem(600, 400, 10, 300, 120, 3.65);
    EXPECT_DOUBLE_EQ(m.cifMaisFob, 1000);
    EXPECT_DOUBLE_EQ(m.pis, 36.5);
    EXPECT_DOUBLE_EQ(m.liquido, 533.5);
    // Stops the test before the optional is dereferenced empty.
    ASSERT_TRUE(m.percentual.has_value());
    EXPECT_DOUBLE_EQ(*m.percentual, 53.35);
    EXPECT_DOUBLE_EQ(margem(0.5, 0.5, 0, 0, 0, 3.65).pis, 0.04); // 0.0365 -> 0.04

    // Without freight there is nothing to divide by, so the percentage stays empty instead of 0,
    // while the insurance still makes the net negative.
    const MargemDaLinha vazia = margem(0, 0, 5, 0, 0, 3.65);
    EXPECT_FALSE(vazia.percentual.has_value());
    EXPECT_DOUBLE_EQ(vazia.liquido, -5);
}

// Two branch fields as typed, the SQL they must yield and which of the two named parameters that
// SQL contains.
struct CasoDasFiliais {
    const char *origem, *destino, *sql;
    bool origemUsada, destinoUsado;
};

TEST(CalculoDaPlanilha, BranchConditionByTheTwoFields)
{
    // Equal branches join with "or", different ones with "and". Blanks count as empty and a padded
    // "01 " as filled. The text starts with " and ", so it can only follow an existing condition.
    for (const CasoDasFiliais &c : std::initializer_list<CasoDasFiliais>{
             {"", "  ", "", false, false},
             {"01", "01", " and ((Man.Filial=:FilialOrigem) or (Man.FilialDestino=:FilialDestino))", true, true},
             {"01", "02", " and ((Man.Filial=:FilialOrigem) and (Man.FilialDestino=:FilialDestino))", true, true},
             {"", "02", " and (Man.FilialDestino=:FilialDestino)", false, true},
             {"01 ", "", " and (Man.Filial=:FilialOrigem)", true, false},
         }) {
        const CondicaoDasFiliais r = condicaoDasFiliais(QString::fromUtf8(c.origem), QString::fromUtf8(c.destino));
        EXPECT_EQ(r.sql, QString::fromUtf8(c.sql)) << c.origem << "/" << c.destino;
        // In each row a flag is true exactly when its placeholder occurs in the text, so the flags
        // say which parameters need a value.
        EXPECT_EQ(r.usaOrigem, c.origemUsada);
        EXPECT_EQ(r.usaDestino, c.destinoUsado);
    }
}

} // namespace
