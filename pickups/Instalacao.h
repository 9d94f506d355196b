#pragma once
// Installation-specific behaviour of the pickup screens and printouts: each rule compares the
// installation's name with a customer firm's, on its own and tested on its own. The record
// itself has none; the screens and layouts that have one add it here.

#include <QString>

namespace cv::pickups::instalacao {

// The report of pickups not carried out: always the layout with the vehicle's plate, and no
// choice of printing the destination's city, at one firm; that choice unchecked at start at
// another. Compared with the trimmed NomeFantasia.
inline bool relatorioDeColetasComPlaca(const QString &nomeFantasia) { return nomeFantasia.trimmed() == QLatin1String("ZANQUESA"); }
inline bool relatorioDeColetasSemCidadeDestinoNoInicio(const QString &nomeFantasia)
{
    return nomeFantasia.trimmed() == QLatin1String("LONVERDE");
}
} // namespace cv::pickups::instalacao
