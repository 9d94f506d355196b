#pragma once
// Page report of the clients recorded by the tax-number check.

#include "platform/data/DataPacket.h"
#include "platform/print/PageModel.h"

#include <QDate>

namespace cv::registers {

// `registros`: the rows of CNPJINSCRICAOERRADO (columns by name). `filial`: the branch text
// chosen for the title.
cv::print::PageDocument RelatorioConsiste(const cv::data::DataPacket &registros, const QString &filial, const QDate &dataDoServidor);

} // namespace cv::registers
