#pragma once
// The split of a payable's value into instalments: the one used by the entry screen's generation
// and by the payables the server creates for other subsystems.

#include <QList>
#include <QString>

namespace cv::finance {

// `parcelas` values of `total` divided by the count, each rounded to the cent half to even, the
// last one taking what the rounding left, so they always sum to the total. A count below 1 is 1.
QList<double> valoresDasParcelas(double total, int parcelas);

// "001/003": the instalment number and the count, three digits each.
QString ordemDaParcela(int numero, int parcelas);

} // namespace cv::finance
