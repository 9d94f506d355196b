#pragma once
// What the 142-column forms (1000, 1001, 0042, 0043) share: the seal and vehicle look-up, the
// delivery place and the blocks that 1000 and 1001 print alike.
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts::grupo142 {

// The seal and vehicle look-up of the bill (columns: seal, vehicle city, vehicle state).
QString seloEVeiculo();
// Plate, two blanks, first 6 of the vehicle's city, a blank, first 2 of its state.
lay::Text textoDoVeiculo();
// "LOCAL DE ENTREGA", the short line and the city line from (linha, coluna), when the bill has
// a delivery address.
QList<lay::LayoutItem> localDeEntrega(int linha, int coluna);
// First 25 of the trimmed CidadeAte, "-" and UfAte.
lay::Text destino();
// Everything 1000 and 1001 print alike (no freight line, seal, warnings, seller or tax text).
QList<lay::LayoutItem> blocosDe1000e1001();

} // namespace cv::billoflading::printouts::grupo142
