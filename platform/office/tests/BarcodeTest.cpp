#include "platform/office/Barcode.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace cv::office;

namespace {

// Decodes with an independent reader; returns "TYPE:data" lines as zbarimg prints them.
// QR data is read as raw bytes: the reader would otherwise guess their character set.
QString decode(const QImage &img, bool rawQr = false)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("code.png");
    img.save(file);
    QProcess p;
    if (rawQr)
        p.start("zbarimg", {"-q", "--raw", "-Sbinary", file});
    else
        p.start("zbarimg", {"-q", file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

struct DecodeCase {
    BarcodeKind kind;
    QString data;
    QString expected;   // what the decoder reports
};

} // namespace

TEST(Barcode, DecodesBackWithIndependentReader)
{
    const DecodeCase cases[] = {
        {BarcodeKind::Code128, "CTE 35240612345678000190570010000012341000012345", "CODE-128:CTE 35240612345678000190570010000012341000012345"},
        {BarcodeKind::Code128, "0001234", "CODE-128:0001234"},
        // a boleto bar code: 44 digits
        {BarcodeKind::Interleaved2of5, "23791123400000123451234567890123456789012345", "I2/5:23791123400000123451234567890123456789012345"},
        {BarcodeKind::Ean13, "789123456789", "EAN-13:7891234567895"},
        {BarcodeKind::QrCode, "https://dfe-portal.svrs.rs.gov.br/cte/qrCode?chCTe=35240612345678000190570010000012341000012345&tpAmb=2",
         "QR-Code:https://dfe-portal.svrs.rs.gov.br/cte/qrCode?chCTe=35240612345678000190570010000012341000012345&tpAmb=2"},
            };
    for (const auto &c : cases) {
        const BarcodeSymbol sym = encodeBarcode(c.kind, c.data);
        ASSERT_FALSE(sym.isEmpty()) << c.data.toStdString();
        EXPECT_EQ(decode(barcodeImage(sym, 3, 120)), c.expected) << c.data.toStdString();
    }
    // QR data travels as UTF-8
    const QString accented = QString::fromUtf8("Conhecimento nº 123 - São Paulo");
    EXPECT_EQ(decode(barcodeImage(encodeBarcode(BarcodeKind::QrCode, accented), 4, 0), true), accented);
}

TEST(Barcode, GeometryIsInModules)
{
    // Code 128: start (11) + data + check (11) + stop (13); "12" in set C is one symbol.
    const BarcodeSymbol sym = encodeBarcode(BarcodeKind::Code128, "1234");
    EXPECT_DOUBLE_EQ(sym.size.width(), 11 + 2 * 11 + 11 + 13);
    EXPECT_DOUBLE_EQ(sym.size.height(), 1.0);
    for (const QRectF &r : sym.dark) {
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), sym.size.width() + 1e-9);
        EXPECT_GE(r.width(), 1.0 - 1e-9);
    }
    const BarcodeSymbol qr = encodeBarcode(BarcodeKind::QrCode, "A");
    EXPECT_EQ(qr.size.width(), qr.size.height());
    EXPECT_EQ(qr.size.width(), 21);   // version 1
}

TEST(Barcode, RefusesDataTheKindCannotCarry)
{
    const std::pair<BarcodeKind, QString> bad[] = {
        {BarcodeKind::Interleaved2of5, "12345"},        // odd: would silently gain a zero
        {BarcodeKind::Interleaved2of5, "12AB"},
        {BarcodeKind::Ean13, "12345"},
        {BarcodeKind::Ean13, "78912345678A"},
        {BarcodeKind::Code128, ""},
        {BarcodeKind::QrCode, ""},
    };
    for (const auto &[kind, data] : bad)
        EXPECT_THROW(encodeBarcode(kind, data), BarcodeError) << data.toStdString();
}
