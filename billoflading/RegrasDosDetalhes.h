#pragma once
// Rules of the query screen's detail views, without widgets.

#include <QString>

namespace cv::billoflading {

// The red situation panel of a bill that no invoice charges: its billing block (first 25
// characters), or what keeps a cancelled or unprinted bill from being invoiced.
QString situacaoDoFaturamento(const QString &situacaoDaImpressao, const QString &descricaoDoBloqueio);

} // namespace cv::billoflading
