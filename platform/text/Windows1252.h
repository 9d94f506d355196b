#pragma once
// Files, printers and fixed-width records of the system are Windows-1252.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace cv::text {

// Characters outside Windows-1252 become `replacement` (one per character, also for a
// character outside the basic plane). The five unassigned bytes map to and from U+0081,
// U+008D, U+008F, U+0090 and U+009D so that any byte string survives a round trip.
QByteArray toWindows1252(QStringView text, char replacement = '?');
QString fromWindows1252(QByteArrayView bytes);
// The same into bytes.size() characters at `out`: a field decoded where it is read.
void fromWindows1252(QByteArrayView bytes, QChar *out);
bool fitsWindows1252(QStringView text);

// The accent table of the system's texts: áéíóúàèìòùâêîôûäëïöüãõñç and their capitals
// become plain letters; every other character (ý, å, º, ª ...) stays.
QString removeAccents(QStringView text);

}  // namespace cv::text
