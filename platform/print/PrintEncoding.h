#pragma once
// Text to printer bytes under the job's accent handling.

#include <QByteArray>
#include <QString>

namespace cv::print {
enum class Accents;
QByteArray encodeForPrinter(const QString &text, Accents accents);
}
