#pragma once
// The blocks the sister forms 0023 and 0031 share: header with the sender, consignee, redispatch
// carrier and the amounts in column 105.

#include "platform/print/TextLayout.h"

namespace cv::billoflading::printouts::forma0023 {

namespace lay = cv::print::layout;

// The first four amounts from `primeiraLinha`, two lines apart; the others on lines 15 to 27.
QList<lay::LayoutItem> fretesNaColuna105(int primeiraLinha);
QList<lay::LayoutItem> cabecalho(int conhecimento, int transporte, int cfop, int cidade, int data);
QList<lay::LayoutItem> destinatario(const lay::Cond &quando);
QList<lay::LayoutItem> redespacho(int linha);

} // namespace cv::billoflading::printouts::forma0023
