/*
 * Turns text into bar code or QR geometry and can paint that geometry as a raster image.
 * encodeBarcode checks the data against the rules of the chosen kind, then passes the bytes to
 * encodeLinear, which uses zint, or to encodeQr, which uses libqrencode. Both return dark
 * rectangles that start at the origin and throw BarcodeError when the library refuses the data.
 * Linear symbols are normalised to height 1 while QR symbols keep their side in modules, and
 * barcodeImage tells the two apart by that height alone.
 */
#include "platform/office/Barcode.h"

#include <QImage>
#include <QPainter>
#include <qrencode.h>
#include <zint.h>

#include <memory>

namespace cv::office {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

BarcodeSymbol encodeLinear(int symbology, const QByteArray &data)
{
    std::unique_ptr<zint_symbol, SymbolDeleter> sym(ZBarcode_Create());
    if (!sym)
        throw BarcodeError("sem memória para o código de barras");
    sym->symbology = symbology;
    sym->show_hrt = 0;
    sym->whitespace_width = 0;
    sym->border_width = 0;
    sym->scale = 0.5f;   // one module = one vector unit
    sym->height = 50.0f;
    int rc = ZBarcode_Encode_and_Buffer_Vector(sym.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                                               data.size(), 0);
    // zint reports warnings with codes below ZINT_ERROR; those still leave a usable symbol and
    // pass. errtxt belongs to sym, so it is copied into the message before sym is freed.
    if (rc >= ZINT_ERROR)
        throw BarcodeError(QStringLiteral("Código de barras inválido (%1): %2")
                               .arg(QString::fromLatin1(data), QString::fromLatin1(sym->errtxt))
                               .toStdString());
    BarcodeSymbol out;
    const zint_vector *v = sym->vector;
    double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
    for (const zint_vector_rect *r = v->rectangles; r; r = r->next) {
        top = std::min<double>(top, r->y);
        bottom = std::max<double>(bottom, r->y + r->height);
        left = std::min<double>(left, r->x);
        right = std::max<double>(right, r->x + r->width);
    }
    // With no rectangles the bounds above keep their inverted start values, so this check has to
    // come before h is used as a divisor.
    if (v->rectangles == nullptr)
        throw BarcodeError("código de barras vazio");
    const double h = bottom - top;
    // Moves the symbol to the origin and divides the vertical values by h: with bars spanning y 0
    // to 50, a full bar gets y 0 and height 1.
    for (const zint_vector_rect *r = v->rectangles; r; r = r->next)
        out.dark.append(QRectF(r->x - left, (r->y - top) / h, r->width, r->height / h));
    out.size = QSizeF(right - left, 1.0);
    return out;
}

BarcodeSymbol encodeQr(const QByteArray &utf8)
{
    // Version 0 lets the library pick the smallest symbol that holds the data at error correction
    // level M.
    std::unique_ptr<QRcode, void (*)(QRcode *)> qr(
        QRcode_encodeData(utf8.size(), reinterpret_cast<const unsigned char *>(utf8.constData()), 0, QR_ECLEVEL_M),
        QRcode_free);
    if (!qr)
        throw BarcodeError("Não foi possível gerar o QR Code");
    BarcodeSymbol out;
    const int w = qr->width;
    for (int y = 0; y < w; ++y) {
        // Runs of dark modules in a row become one rectangle: fewer items in the PDF.
        int x = 0;
        while (x < w) {
            // Bit 0 alone says whether the module is dark; the other bits describe its role in the
            // symbol. A row 1 1 0 1 yields one rectangle at x 0 of width 2 and one at x 3 of width
            // 1.
            if (qr->data[y * w + x] & 1) {
                int x0 = x;
                while (x < w && (qr->data[y * w + x] & 1))
                    ++x;
                out.dark.append(QRectF(x0, y, x - x0, 1));
            } else {
                ++x;
            }
        }
    }
    out.size = QSizeF(w, w);
    return out;
}

bool allDigits(const QString &s)
{
    for (QChar c : s)
        if (!c.isDigit())
            return false;
    // The loop accepts an empty string, so it is refused here.
    return !s.isEmpty();
}

} // namespace

BarcodeSymbol encodeBarcode(BarcodeKind kind, const QString &data)
{
    switch (kind) {
    case BarcodeKind::Code128:
        if (data.isEmpty())
            throw BarcodeError("Código de barras vazio");
        return encodeLinear(BARCODE_CODE128, data.toLatin1());
    case BarcodeKind::Interleaved2of5:
        // Boletos rely on exactly the digits given: an odd count would get a zero in front.
        if (!allDigits(data) || data.size() % 2 != 0)
            throw BarcodeError(QStringLiteral("Código de barras 2 de 5 intercalado inválido: %1").arg(data).toStdString());
        return encodeLinear(BARCODE_C25INTER, data.toLatin1());
    case BarcodeKind::Ean13:
        if (!allDigits(data) || (data.size() != 12 && data.size() != 13))
            throw BarcodeError(QStringLiteral("Código EAN inválido: %1").arg(data).toStdString());
        // With 12 digits zint works out the check digit; with 13 the last one is the check digit.
        return encodeLinear(BARCODE_EANX, data.toLatin1());
    case BarcodeKind::QrCode:
        if (data.isEmpty())
            throw BarcodeError("QR Code vazio");
        return encodeQr(data.toUtf8());
    }
    return {};
}

QImage barcodeImage(const BarcodeSymbol &symbol, int modulePixels, int barHeightPixels, int quietModules)
{
    const bool square = symbol.size.height() > 1.0;
    const double sx = modulePixels;
    const double sy = square ? modulePixels : barHeightPixels;
    const int q = quietModules * modulePixels;
    // The quiet zone is added on both sides: a QR of 21 modules at 4 pixels with 10 quiet modules
    // is 84 + 2 * 40 = 164 pixels wide.
    QImage img(int(symbol.size.width() * sx) + 2 * q, int(symbol.size.height() * sy) + 2 * q, QImage::Format_RGB32);
    // A new QImage has undefined pixels; this fill supplies the quiet zone and the light modules.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRectF &r : symbol.dark)
        p.drawRect(QRectF(q + r.x() * sx, q + r.y() * sy, r.width() * sx, r.height() * sy));
    return img;
}

} // namespace cv::office
