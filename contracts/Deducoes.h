#pragma once
// INSS, IRRF and toll-discount withholdings of a freight contract, as plain functions over the
// parameter tables' values. Every result is money rounded to cents, half to even, so what is
// posted is what is printed and paid.
#include <QString>
#include <vector>

namespace cv::contracts {

// First row of `Inss`.
struct ParametrosInss {
    double baseDeCalculo = 0;   // percent of the freight that is the base
    double aliquota = 0;        // percent
    double limiteMaximo = 0;    // most INSS withheld in one month
};

// One `IrrfFaixa` row.
struct FaixaIrrf {
    double ate = 0;
    double aliquota = 0;        // percent
    double deduzir = 0;
};

// First row of `Irrf` with every bracket, in whatever order the server returned them.
struct ParametrosIrrf {
    double valorMinimoRetencao = 0;
    std::vector<FaixaIrrf> faixas;
};

// A document of 17 characters or more, trimmed, is a CNPJ: the owner is a company.
bool ehCnpj(const QString &documento);

// The bracket that decides `base`: the lowest `Ate` that covers it; nullptr when none does.
const FaixaIrrf *faixaDaBase(const std::vector<FaixaIrrf> &faixas, double base);

struct ContratoParaInss {
    double frete = 0;
    QString proprietario;          // the contract's owner
    QString proprietarioDaViagem;  // owner of the loaded trip; empty when none is loaded
    QString inssRecolhe;           // `MotoristaProprietario.INSSRecolhe` of the owner
    double inssNoMes = 0;          // INSS of this month's other contracts of plate and owner
};

// 0 when nothing is withheld; a ceiling already passed gives 0 or less (nothing to post).
double inssDoContrato(const ContratoParaInss &c, const ParametrosInss &p);

// 40 % of the freight is the base; below the minimum withholding nothing is withheld.
double irrfDoContrato(double frete, const ParametrosIrrf &p);

// 1 % of the freight, at most the toll voucher.
double descontoDePedagio(double frete, double pedagio);

} // namespace cv::contracts
