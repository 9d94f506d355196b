#pragma once
// The installation's own texts of the printed contracts: "ContratoDeFrete.ini" in the
// installation folder (section, key); empty when not set.

#include <QString>

namespace cv::contracts::printouts {

QString textoDoContratoNaInstalacao(const QString &secao, const QString &chave);

} // namespace cv::contracts::printouts
