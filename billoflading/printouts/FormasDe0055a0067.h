#pragma once
// What the forms 0055 to 0067 share beyond the frame (MolduraDoConhecimento.h): the rate and base
// cells that print 0 when the bill carries no ICMS, the address line with its three cuts, the
// observation in two pieces of 41 and the delivery place.
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts::formas55 {

// FreteIcms is not 0.
lay::Cond comIcms();
// FreteAliquotaIcms by "##" with ICMS, the number 0 by "00" without.
lay::Text celulaDaAliquota();
// The base by `mascara` with ICMS, 0 by the same mask without.
lay::Text celulaDaBase(const QString &mascara, const lay::Num &base);
// Type cut to t, street to s, number to n (0: whole), each trimmed, joined by blanks; n < 0
// ends the line after the street.
lay::Text enderecoCortado(const char *tipo, const char *rua, const char *numero, int t, int s, int n);
// The first observation trimmed, characters 1-41 and 42-82 on two lines from (linha, coluna).
lay::Pieces observacaoEmDuasPartes(int linha, int coluna);
// The bill has a delivery address (TipoDeEnderecoEndEntrega not null).
lay::Cond temLocalDeEntrega();
// "LOCAL DE ENTREGA", the short address line and the trimmed city-state from (linha, coluna).
QList<lay::LayoutItem> localDeEntregaEm(int linha, int coluna);

} // namespace cv::billoflading::printouts::formas55

namespace cv::billoflading::printouts::formas55 {
// What 0058 and 0059 print alike: dates and marks of lines 5 to 8, the four party blocks, line
// 20, and the tail (commission line at LONVERDE, transparency text, further notes, observations
// below line 30).
QList<lay::LayoutItem> blocosDe0058e0059();
} // namespace cv::billoflading::printouts::formas55

namespace cv::billoflading::printouts::formas55 {
// The separate payer's consignatário block of 0066 and 0067.
QList<lay::LayoutItem> pagadorDe0066e0067();
// Type trimmed before it is cut to 3, street to 26, number to 5.
lay::Text enderecoDe0066(const char *tipo, const char *rua, const char *numero);
} // namespace cv::billoflading::printouts::formas55

namespace cv::billoflading::printouts::formas55 {
// Column `coluna` of a look-up's first row read as a number (0 without a row or a number).
lay::Num numeroDaConsulta(const QString &consulta, int coluna);
} // namespace cv::billoflading::printouts::formas55
