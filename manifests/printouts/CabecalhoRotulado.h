#pragma once
// The labelled 132-column manifest forms ("0001", "0002", "0004"/"0007") print one heading:
// the branches, the trip and the manifest, the driver and the owner. What each form prints
// differently there (its first line, the emission, the plate labels, the licence's validity,
// its own cells of lines 7 to 15 and the column titles) is data. The forms with a closing
// block print the same one.

#include "platform/print/TextLayout.h"

#include <QList>
#include <QString>

namespace cv::manifests::printouts {

struct CabecalhoRotulado {
    print::layout::Text primeiraLinha;   // line 1 from column 1
    int colunaDoTitulo = 57;             // "MANIFESTO DE VIAGEM" on line 1
    print::layout::Text emissao;         // line 5 after "EMISSAO...: "
    QString placa, segundaPlaca;         // the labels of lines 9 and 10 at column 99
    print::layout::Text validadeDaCnh;   // line 12 after "VALIDADE CNH.....: "
    // The form's own cells of lines 7 to 15, printed after the shared ones.
    QList<print::layout::LayoutItem> proprias;
    QString titulos;                     // line 17
};
QList<print::layout::LayoutItem> cabecalhoRotulado(const CabecalhoRotulado &c);

// Departure, arrival, seals, the signatures and the print time, from run(base).
QList<print::layout::LayoutItem> fechamentoRotulado(int base);

} // namespace cv::manifests::printouts
