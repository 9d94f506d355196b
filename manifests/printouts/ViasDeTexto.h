#pragma once
// The manifest's text layouts "0002" (labelled, with the destination branch's partnership
// terms), "0008" (graphic mode, delivery dates, taxed weight) and "0001" (every manifest of the
// trip from the current one, with its installation variants). Each reads the print holder as
// the dispatcher left it and prints in the manifest frame.

#include "manifests/printouts/MolduraDoManifesto.h"

#include <QDateTime>
#include <optional>

namespace cv::manifests::printouts {

class TForm_ImpressaoViagem;

// The destination branch's partnership terms; NfKgsAcima is empty when not set.
struct TermosDeParceria {
    double percentual = 0;
    double minimo = 0;
    std::optional<double> nfKgsAcima;
    double valorPorKilo = 0;
};
// The partner branch's share of a bill's freight: the percentage of the freight raised to the
// minimum, or weight times the rate per kilo when the bill weighs more than NfKgsAcima.
double FreteParceiro(const TermosDeParceria &t, double freteTotal, double peso);

ResultadoDaVia Via0002(TForm_ImpressaoViagem &f, bool visualizar);
ResultadoDaVia Via0008(TForm_ImpressaoViagem &f, bool visualizar, bool comValorDoFrete);
// Every manifest row from the current one to the end; the manifest dataset is left at its end.
ResultadoDaVia ImprimeManifestoHP(TForm_ImpressaoViagem &f, bool visualizar, bool comValorDoFrete);

// The server's date and time (one call), and as the footers print it: "dd/mm/yyyy hh:mm:ss".
QDateTime dataHoraDoServidor(TForm_ImpressaoViagem &f);
QString dataHoraDaImpressao(const QDateTime &agora);

// Puts the three in the dispatcher under "0002", "0008" and "0001".
void registraViasDeTexto();

} // namespace cv::manifests::printouts
