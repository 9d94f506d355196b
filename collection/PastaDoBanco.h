#pragma once
// The folder of a bank's remittance files inside the installation folder ("Bradesco" for 237);
// empty for a bank without one. Used by the bloqueto, transfer and outside-component screens.
#include <QString>

namespace cv::collection {

QString nomeDaPastaDoBanco(const QString &banco);
QString pastaDoBanco(const QString &banco);

} // namespace cv::collection
