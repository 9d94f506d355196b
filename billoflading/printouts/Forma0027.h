#pragma once
// The blocks the sister forms 0027 and 0029 share: sender and consignee, the outside payer,
// redispatch or delivery address, the amounts in column 85, the notes grid and the cargo.

#include "platform/print/TextLayout.h"

namespace cv::billoflading::printouts::forma0027 {

namespace lay = cv::print::layout;

// Sender and consignee, then the outside payer on lines 15 to 17.
QList<lay::LayoutItem> partes();
// Redispatch carrier, or the delivery address without one; then the amounts in column 85.
QList<lay::LayoutItem> redespachoEFretes();
// Type, street, number, district, city and UF of the fields ending in `sufixo`.
lay::Text enderecoCompleto(const QString &sufixo);
// Up to seven notes a line at columns 12 to 54: a short list on line 24, a longer one from 23.
lay::Grid gradeDeNotas(int primeiraLinha, int ultimaLinha, bool poucasNaUltima);
// Nature, volumes and weight on line 25, kind, goods value and cubed weight on 26.
QList<lay::LayoutItem> carga(int colunaDoPeso);

} // namespace cv::billoflading::printouts::forma0027
