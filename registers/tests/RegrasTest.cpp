/*
 * Checks the register rules that need no server: the invoice series, the INSS ceiling, the tax
 * number check, the choice of what to record and the reading of an IBGE line. Each takes plain
 * values and returns its result, so the cases share no state and can run in any order.
 */
#include "registers/Regras.h"

#include <gtest/gtest.h>

using namespace cv::registers;

TEST(Regras, serviceInvoiceSeriesOnlyForExactlySim)
{
    EXPECT_EQ(SerieNotaServico("SIM"), "NFST");
    // The comparison is exact: lower case or a trailing blank already means no series.
    for (const char *v : {"NAO", "", "sim", "SIM "})
        EXPECT_EQ(SerieNotaServico(QString::fromLatin1(v)), QString()) << v;
}

TEST(Regras, inssCeilingRoundsHalfCentsToEven)
{
    const struct { double aliquota, maximo, limite; } casos[] = {
        {11, 8157.41, 897.32},     // 897.3151
        {20, 1000.0, 200.0},
        {10, 0.25, 0.02},          // 0.025: half to the even cent
        {10, 0.35, 0.04},          // 0.035: half to the even cent
        {0, 5000, 0},
    };
    // The rate is a percentage: 11 % of 8157.41 is 897.3151, rounded to 897.32.
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(LimiteMaximoInss(c.aliquota, c.maximo), c.limite) << c.aliquota << " " << c.maximo;
}

TEST(Regras, taxNumberCheckOfTheConsistencyScreen)
{
    // The mask is part of the test: the last row has the digits of the first and is refused for
    // lacking the punctuation. The CPF in the CNPJ mask is judged by its eleven digits,
    // 52998224725.
    const struct { const char *doc; bool ok; } casos[] = {
        {"11.222.333/0001-81", true},
        {"11.222.333/0001-82", false},
        {"529.982.247-25", true},
        {"529.982.247-26", false},
        {"52.998.224/725 -  ", true},       // CPF typed into the CNPJ mask
        {"52.998.224/726 -  ", false},
        {"11.222.333/0001-8 ", true},      // one check digit typed: tested as a CNPJ, the blank lets it pass
        {"11.222.333/0001-18", false},
        {"11.222.333/0001-AB", true},      // a non-digit check digit lets it pass
        {"529.982.247-X5", true},
        {"", false},
        {"   ", false},
        {"11222333000181", false},         // unmasked
    };
    for (const auto &c : casos)
        EXPECT_EQ(CnpjCpfConsistente(QString::fromLatin1(c.doc)), c.ok) << c.doc;
}

TEST(Regras, whatTheCheckRecordsByChoice)
{
    // The item chosen selects which flag counts: "CNPJ/CPF" ignores the second, "I.E" the first,
    // and "AMBOS" records when at least one is set.
    const struct { const char *item; bool cnpj, ie, grava; } casos[] = {
        {"CNPJ/CPF", true, false, true}, {"CNPJ/CPF", false, true, false},
        {"I.E", true, false, false},     {"I.E", false, true, true},
        {"AMBOS", true, false, true},    {"AMBOS", false, true, true},
        {"AMBOS", false, false, false},  {"AMBOS", true, true, true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(DeveRegistrar(VerificacaoDoItem(QString::fromLatin1(c.item)), c.cnpj, c.ie), c.grava) << c.item << c.cnpj << c.ie;
}

TEST(Regras, ibgeLocalityLineByPosition)
{
    // Positions count from zero. Each replacement is as long as the stretch it covers, otherwise
    // the fields after it would shift.
    QString l(215, u' ');
    l.replace(0, 2, "PI");
    l.replace(133, 7, "2211001");
    l.replace(141, 8, "TERESINA");
    l.replace(179, 11, "THERESINA  ");
    l.replace(171, 8, "XXXXXXXX");    // between the names: belongs to neither
    // The code is regrouped 2-3-2, from 2211001 to 22.110.01, and the names lose their padding.
    // The first name must stop before position 171, where the filler starts.
    const LocalidadeIbge x = LeLocalidadeIbge(l);
    EXPECT_EQ(x.uf, "PI");
    EXPECT_EQ(x.codigoIbge, "22.110.01");
    EXPECT_EQ(x.nome, "TERESINA");
    EXPECT_EQ(x.outroNome, "THERESINA");

    // A line that ends before a field gives that field empty instead of failing.
    const LocalidadeIbge curta = LeLocalidadeIbge("SP");
    EXPECT_EQ(curta.uf, "SP");
    EXPECT_TRUE(curta.nome.isEmpty());
    EXPECT_TRUE(curta.outroNome.isEmpty());
}
