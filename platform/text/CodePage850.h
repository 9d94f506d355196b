#pragma once
// Code page 850, the OEM code page of a Brazilian Windows: what text printers and the files
// written for them expect.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace cv::text {

// Characters outside the code page become `replacement` (one per character, also for a
// character outside the basic plane); bytes below 0x80 are ASCII.
QByteArray toCodePage850(QStringView text, char replacement = '?');
QString fromCodePage850(QByteArrayView bytes);

}  // namespace cv::text
