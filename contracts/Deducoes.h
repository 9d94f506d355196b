#pragma once
// INSS, IRRF and toll-discount withholdings of a freight contract, as plain functions over the
// parameter tables' values. Every result is money rounded to cents, half to even, so what is
// posted is what is printed and paid.
#include <QDate>
#include <QString>
#include <vector>

namespace cv::contracts {

// First row of `Inss`.
struct ParametrosInss {
    double baseDeCalculo = 0;   // percent of the freight that is the base
    double aliquota = 0;        // percent
    double limiteMaximo = 0;    // most INSS withheld in one month
    double salarioBaseMinimo = 0;   // a month's gross below it owes no INSS
    double salarioBaseMaximo = 0;   // ceiling of the month's gross; 0 or less: none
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
    double deducaoDependente = 0;
    double limiteDeducaoEspecialAposentado = 0;   // cap of the over-65 deduction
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

// What one holder's RPA receipt withholds. INSS and IRRF are the calendar month's: the earlier
// receipts of the month add their gross and what they already withheld.
struct TitularDoRecibo {
    double bruto = 0;                 // this receipt's gross
    bool inss = false, irrf = false, sestSenat = false, iss = false;   // the holder's "SIM" flags
    double aliquotaSestSenat = 0, aliquotaIss = 0;
    int dependentes = 0;
    double valorAposentadoria = 0;
    QDate nascimento;                 // invalid: unknown, and no over-65 deduction
};
struct MesDoTitular {
    double servico = 0, irrf = 0, inss = 0;   // the month's earlier receipts
};
struct RetencoesDoRecibo {
    double baseInss = 0, aliquotaInss = 0, inss = 0;
    double baseSestSenat = 0, sestSenat = 0;
    double baseIrrf = 0, aliquotaIrrf = 0, irrf = 0;
    double iss = 0;
};
// Each amount is 0 when it is not withheld. The IRRF bracket is chosen by the taxable base (the
// month's gross less the dependants, the month's INSS and the over-65 deduction) and its
// `Deduzir` comes off the tax, as the freight contract's IRRF does.
RetencoesDoRecibo retencoesDoRecibo(const TitularDoRecibo &t, const MesDoTitular &mes, const ParametrosInss &inss,
                                    const ParametrosIrrf &irrf, QDate hoje);

} // namespace cv::contracts
