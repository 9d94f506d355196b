#pragma once
// The laid-out pages of a page report: items placed in millimetres from the page's
// top-left corner. The preview, the printer and PDF are renderers of this one model, and
// tests read it directly.

#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <memory>

namespace cv::office {
struct ChartSpec;
}

namespace cv::print {

struct PageSetup {
    QSizeF paperMm{210, 297};   // portrait size
    bool landscape = false;
    QMarginsF marginsMm{10, 10, 10, 10};
    int copies = 1;
    QString title;              // job name and PDF title
    bool offersPlainText = false;   // the preview saves as plain text beside PDF

    static PageSetup a4(bool landscape = false);
    static PageSetup letter(bool landscape = false);
    QSizeF pageSizeMm() const;  // orientation applied
    QRectF printableMm() const; // inside the margins
};

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
};

enum class ImageFit { Stretch, Center, Zoom };   // Zoom keeps the proportion inside the box
enum class CodeKind { Code128, Interleaved2of5, Ean13, QrCode };

struct PageItem {
    // RichText: `text` is HTML laid out in the box's width (font sizes in px count 1/96 inch),
    // the same on screen, printer and PDF; what passes the box's height is cut.
    enum class Kind { Text, Line, Rect, Image, Code, Chart, RichText };
    Kind kind = Kind::Text;
    QRectF rectMm;              // Line: from topLeft to bottomRight
    QString text;               // Text; Code: the data
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool clip = false;          // cut text at the box (fixed-height memo)
    bool baseline = false;      // Text at a point: rectMm.topLeft() is the baseline start
    double penMm = 0.2;
    QColor penColor = Qt::black;
    QColor fill;                // invalid: no fill
    Qt::PenStyle penStyle = Qt::SolidLine;
    QImage image;
    ImageFit fit = ImageFit::Stretch;
    bool snapToPixels = false;  // image corners truncated to whole device pixels
    CodeKind code = CodeKind::Code128;
    std::shared_ptr<const office::ChartSpec> chart;
    QString name;               // the report item's name, for tests and callbacks
};

struct Page {
    QList<PageItem> items;
    const PageItem *find(const QString &name) const;   // first item of that name
    QStringList texts() const;                          // texts of all text items, in order
};

struct PageDocument {
    PageSetup setup;
    QList<Page> pages;
};

// Family actually used for a report font name (metric-compatible free fonts).
QString resolveFontFamily(const QString &family);

} // namespace cv::print
