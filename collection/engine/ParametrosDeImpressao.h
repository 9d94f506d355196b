#pragma once
// The two engine-wide print settings: every print call of a title sets them and the bar code
// and the layouts read them, keeping the values of the last call. Main thread only, one title
// printed at a time: a second print call must wait until the first one has finished.
#include <QString>

namespace cv::collection {

struct ParametrosDeImpressao {
    QString AcrescentarTaxaBancaria;   // "SIM", trimmed, adds the fee and the fine to the value
    double TaxaBancaria = 0;           // currency units
};

ParametrosDeImpressao &parametrosDeImpressao();

}  // namespace cv::collection
