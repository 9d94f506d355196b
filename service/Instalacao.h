#pragma once
// Which picture of TForm_LogoDeCliente the damage receipt takes for the installation: the
// trimmed installation name compared exactly with the eighteen firms that have one.

#include <QString>

namespace cv::service {

// The short name after "QRImage_" ("Cabrunel" for "CABRUNEL"); empty for any other installation.
QString logoDoReciboDeAvaria(const QString &nomeFantasia);

} // namespace cv::service
