#include "contracts/Deducoes.h"

#include <gtest/gtest.h>

using namespace cv::contracts;

namespace {

const ParametrosInss kInss{20, 11, 500.00};

struct CasoInss {
    const char *nome;
    double frete;
    QString proprietario;
    QString proprietarioDaViagem;
    QString inssRecolhe;
    double inssNoMes;
    double esperado;
};

TEST(DeducoesTest, InssDoContrato)
{
    const QString cpf = QStringLiteral("123.456.789-01");
    const QString cnpj = QStringLiteral("12.345.678/0001-90");
    const CasoInss casos[] = {
        {"nada retido no mes", 1000.00, cpf, cpf, "SIM", 0, 22.00},
        {"teto quase atingido", 1000.00, cpf, cpf, "SIM", 490.00, 10.00},
        {"teto atingido", 1000.00, cpf, cpf, "SIM", 500.00, 0},
        {"nao recolhe", 1000.00, cpf, cpf, "NAO", 0, 0},
        {"so os tres primeiros caracteres", 1000.00, cpf, cpf, "SIMX", 0, 22.00},
        {"centavos meio para par", 1234.567, cpf, cpf, "SIM", 0, 27.16},
        {"proprietario com CNPJ", 1000.00, cnpj, cpf, "SIM", 0, 0},
        {"viagem de empresa", 1000.00, cpf, cnpj, "SIM", 0, 0},
        {"sem viagem carregada", 1000.00, cpf, "", "SIM", 0, 22.00},
    };
    for (const CasoInss &c : casos) {
        ContratoParaInss contrato{c.frete, c.proprietario, c.proprietarioDaViagem, c.inssRecolhe, c.inssNoMes};
        EXPECT_DOUBLE_EQ(inssDoContrato(contrato, kInss), c.esperado) << c.nome;
    }
}

TEST(DeducoesTest, TetoPassadoNaoDaValorPositivo)
{
    ContratoParaInss c{1000.00, "123.456.789-01", "", "SIM", 520.00};
    EXPECT_LE(inssDoContrato(c, kInss), 0);
}

struct CasoIrrf {
    const char *nome;
    double frete;
    std::vector<FaixaIrrf> faixas;
    double minimo;
    double esperado;
};

TEST(DeducoesTest, IrrfDoContrato)
{
    const FaixaIrrf isenta{1000.00, 0, 0};
    const FaixaIrrf segunda{3000.00, 7.5, 142.80};
    const FaixaIrrf alta{1e12, 27.5, 869.36};
    const CasoIrrf casos[] = {
        {"segunda faixa decide", 5000.00, {isenta, segunda}, 0, 7.20},
        {"abaixo do minimo", 5000.00, {isenta, segunda}, 10.00, 0},
        {"faixas fora de ordem", 5000.00, {alta, segunda, isenta}, 0, 7.20},
        {"base na faixa isenta", 2000.00, {segunda, isenta}, 0, 0},
        {"base no limite da faixa", 7500.00, {alta, segunda, isenta}, 0, 82.20},
        {"nenhuma faixa cobre", 100000.00, {isenta, segunda}, 0, 0},
        {"sem faixas", 5000.00, {}, 0, 0},
    };
    for (const CasoIrrf &c : casos)
        EXPECT_DOUBLE_EQ(irrfDoContrato(c.frete, {c.minimo, c.faixas}), c.esperado) << c.nome;
}

TEST(DeducoesTest, FaixaDaBaseEscolheOMenorAteQueCobre)
{
    const std::vector<FaixaIrrf> faixas{{3000, 7.5, 1}, {1000, 0, 0}, {5000, 15, 2}};
    ASSERT_NE(faixaDaBase(faixas, 1000), nullptr);
    EXPECT_DOUBLE_EQ(faixaDaBase(faixas, 1000)->ate, 1000);
    EXPECT_DOUBLE_EQ(faixaDaBase(faixas, 1000.01)->ate, 3000);
    EXPECT_EQ(faixaDaBase(faixas, 5000.01), nullptr);
}

TEST(DeducoesTest, DescontoDePedagio)
{
    struct { double frete, pedagio, esperado; } casos[] = {
        {3000.00, 20.00, 20.00},
        {3000.00, 50.00, 30.00},
        {1234.56, 50.00, 12.35},
        {3000.00, 0, 0},
        {0.40, 50.00, 0},
    };
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(descontoDePedagio(c.frete, c.pedagio), c.esperado) << c.frete << " " << c.pedagio;
}

TEST(DeducoesTest, EhCnpj)
{
    EXPECT_TRUE(ehCnpj("12.345.678/0001-90"));
    EXPECT_TRUE(ehCnpj("  12345678000190XYZ  "));
    EXPECT_FALSE(ehCnpj("123.456.789-01   "));
    EXPECT_FALSE(ehCnpj(""));
}

} // namespace
