#pragma once
// Bar codes and QR codes as geometry, so every renderer (screen, printer, PDF) draws the
// same bars and no bitmap is scaled on the way.

#include <QList>
#include <QRectF>
#include <QString>
#include <stdexcept>

class QImage;

namespace cv::office {

enum class BarcodeKind { Code128, Interleaved2of5, Ean13, QrCode };

class BarcodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Dark modules of one symbol. Linear codes: bars in module units, height 1;
// QR: squares of one module. size is the whole symbol in module units (quiet zone excluded).
struct BarcodeSymbol {
    QList<QRectF> dark;
    QSizeF size;
    bool isEmpty() const { return dark.isEmpty(); }
};

// Throws BarcodeError when the data cannot be encoded in that kind (letters in I2of5, ...).
BarcodeSymbol encodeBarcode(BarcodeKind kind, const QString &data);

// A black-on-white raster with a quiet zone of `quietModules` around it, for screens and
// for decoders; `modulePixels` pixels per module.
QImage barcodeImage(const BarcodeSymbol &symbol, int modulePixels, int barHeightPixels, int quietModules = 10);

} // namespace cv::office
