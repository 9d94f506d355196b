#pragma once
// The freight the order screens calculate on the workstation: the bill a received document
// becomes, as the freight engine asks about it, and the reader the program calculates with.
#include <QString>

#include <memory>

namespace cv::freight { class LeitorDeTabelaDeFrete; class NotaEmLancamento; }

namespace cv::loads::orders {

// No pickup order, so no pickup fee, and the bill is not split; series "UNI".
std::unique_ptr<freight::NotaEmLancamento> notaSemColeta(const QString &remetente);

// The installed reader, or the operational server's.
freight::LeitorDeTabelaDeFrete *leitorDoCalculo();

} // namespace cv::loads::orders
