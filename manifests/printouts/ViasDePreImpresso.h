#pragma once
// The invoice-line manifests ("0004" without freight, "0007" with it: one line per shipper
// invoice, each bill's freight apportioned over its invoices by weight) and the pre-printed
// forms that carry the trip's contract too ("0003", which marks what it printed, and "0005").

#include <QString>

namespace cv::manifests::printouts {

class TForm_ImpressaoViagem;
struct ArgumentosDoManifesto;

// One bill's apportionment over its invoices, in their order.
struct RateioDoConhecimento {
    int notas = 0;          // the bill's invoice count
    int indice = 0;         // invoices apportioned so far
    double frete = 0;       // the bill's freight
    double rateado = 0;     // freight already given to its invoices
};
RateioDoConhecimento iniciaRateio(int notas, double frete);
// The next invoice's share: by weight over the bill's weight (the whole freight for a bill of
// one invoice or without weight), rounded to cents half to even; the last invoice of several
// takes what the others left, even below zero.
double rateiaNota(RateioDoConhecimento &r, double peso, double pesoDoConhecimento);

// "0004" prints no bill number; "0007" prints it unless it has exactly 12 characters.
enum class NumeroNaVia { Via0004, Via0007 };
bool ViaDeNotas(TForm_ImpressaoViagem &dados, bool visualizar, bool comValorDoFrete, NumeroNaVia regra);

// The warning when the first manifest of "0003" was printed already.
inline constexpr auto ManifestoJaImpresso = "Esse manifesto já foi impresso.\rA reimpressão somente será possível em formulário branco.";
bool Via0003(TForm_ImpressaoViagem &dados, bool visualizar, bool comValorDoFrete);
bool Via0005(TForm_ImpressaoViagem &dados, bool visualizar);

// The manifest's forecast arrival "dd/mm/yyyy" (empty when it has none), read by the current
// manifest row's key.
QString previsaoDeChegadaDoManifesto(TForm_ImpressaoViagem &dados);

// Registers the four codes with the manifest dispatcher, each where no layout is set.
void registraViasDePreImpresso();

} // namespace cv::manifests::printouts
