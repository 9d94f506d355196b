/*
 * Turns laid-out pages into paint commands and sends them to a PDF or a printer. paintPage is the
 * common core: it maps millimetres to device units and hands each item to its painter, so the
 * outputs differ only in how they set up the device and its target rectangle. printPages picks the
 * destination first (hook, chosen PDF, named printer, set-up's printer, default) and falls back to
 * pagesWithoutPrinter. The two hooks are process-wide state reached through accessor functions.
 */
#include "platform/print/PageRender.h"

#include "platform/office/Barcode.h"
#include "platform/office/Chart.h"
#include "platform/print/PageModel.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/TextJob.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include <cmath>

namespace cv::print {

PageSetup PageSetup::a4(bool landscape)
{
    PageSetup s;
    s.paperMm = QSizeF(210, 297);
    s.landscape = landscape;
    return s;
}

PageSetup PageSetup::letter(bool landscape)
{
    PageSetup s;
    s.paperMm = QSizeF(215.9, 279.4);
    s.landscape = landscape;
    return s;
}

QSizeF PageSetup::pageSizeMm() const
{
    // paperMm stays portrait and only this result turns: landscape A4 gives 297 x 210. The PDF and
    // printer set-ups pass the untransposed size plus an orientation, so swapping paperMm itself
    // would turn the page twice.
    return landscape ? paperMm.transposed() : paperMm;
}

QRectF PageSetup::printableMm() const
{
    // A4 with the default margins gives a rectangle at (10, 10) measuring 190 x 277 mm.
    return QRectF(QPointF(0, 0), pageSizeMm()).marginsRemoved(marginsMm);
}

const PageItem *Page::find(const QString &name) const
{
    for (const PageItem &i : items)
        if (i.name == name)
            return &i;
    return nullptr;
}

QStringList Page::texts() const
{
    QStringList out;
    for (const PageItem &i : items)
        if (i.kind == PageItem::Kind::Text)
            out.append(i.text);
    return out;
}

QString resolveFontFamily(const QString &family)
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        // the dot-matrix printer's own face: any fixed pitch keeps the label's columns
        {QStringLiteral("roman 17cpi"), QStringLiteral("Liberation Mono")},
    };
    // Keys are lower case, so the name is trimmed and lowered before the search; a family not in
    // the table comes back exactly as given.
    return map.value(family.trimmed().toLower(), family);
}

namespace {

PagePreviewHook &previewHook()
{
    static PagePreviewHook h;
    return h;
}

PagePrintHook &printHook()
{
    static PagePrintHook h;
    return h;
}

QFont deviceFont(const FontSpec &spec, double mmToDevice, double dpi)
{
    QFont f(resolveFontFamily(spec.family));
    // The size goes from points to millimetres to device units, then back to points at the
    // device's dpi, so text follows the page scale. A 10 pt font is 3.53 mm; at 7.56 units per mm
    // that is 26.7 units, which on a 96 dpi device asks for 20 pt, right for a page shown at
    // double size.
    const double emDevice = spec.pointSize * 25.4 / 72.0 * mmToDevice;
    // Qt refuses a point size of zero or less, so a tiny preview or an item without a size still
    // gets a valid font.
    f.setPointSizeF(std::max(0.5, emDevice * 72.0 / dpi));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    return f;
}

void paintCode(QPainter &p, const QRectF &r, const PageItem &item)
{
    office::BarcodeSymbol sym;
    try {
        // The kind is converted by its number, so CodeKind and office::BarcodeKind must list their
        // values in the same order.
        sym = office::encodeBarcode(office::BarcodeKind(int(item.code)), item.text);
    } catch (const office::BarcodeError &) {
        // A code that cannot be encoded prints as an empty box rather than wrong bars.
        return;
    }
    double sx = r.width() / sym.size.width();
    double sy = r.height() / sym.size.height();
    QPointF o = r.topLeft();
    if (item.code == CodeKind::QrCode) {
        // QR modules must stay square, so the smaller scale serves both axes and the symbol is
        // centred in what is left. The other kinds stretch to fill the box.
        sx = sy = std::min(sx, sy);
        o += QPointF((r.width() - sx * sym.size.width()) / 2, (r.height() - sy * sym.size.height()) / 2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRectF &d : sym.dark)
        p.drawRect(QRectF(o.x() + d.x() * sx, o.y() + d.y() * sy, d.width() * sx, d.height() * sy));
}

void paintImage(QPainter &p, QRectF r, const PageItem &item)
{
    if (item.image.isNull())
        return;
    // Corners are truncated, not the size: edges at 10.7 and 20.2 become 10 and 20, so two images
    // sharing an edge still meet.
    if (item.snapToPixels)
        r = QRectF(QPointF(std::trunc(r.left()), std::trunc(r.top())), QPointF(std::trunc(r.right()), std::trunc(r.bottom())));
    QRectF dst = r;
    const QSizeF img = item.image.size();
    if (item.fit == ImageFit::Zoom) {
        const QSizeF s = img.scaled(r.size(), Qt::KeepAspectRatio);
        dst = QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
    } else if (item.fit == ImageFit::Center) {
        // natural size at the image's own resolution (96 dpi when it has none)
        const double dpm = item.image.dotsPerMeterX() > 0 ? item.image.dotsPerMeterX() : 96 / 0.0254;
        const double devPerMm = p.device() ? p.device()->logicalDpiX() / 25.4 : 96 / 25.4;
        // Pixels become metres, millimetres, then device units: 378 pixels at 3780 per metre are
        // 100 mm. An image larger than its box on either side is shrunk in proportion; a smaller
        // one is never enlarged.
        QSizeF s(img.width() / dpm * 1000 * devPerMm, img.height() / dpm * 1000 * devPerMm);
        if (s.width() > r.width() || s.height() > r.height())
            s = s.scaled(r.size(), Qt::KeepAspectRatio);
        dst = QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
    }
    p.drawImage(dst, item.image);
}

// Laid out at 96 units per inch whatever the device, then scaled to the box, so a page breaks
// its lines alike in the preview, on paper and in the PDF.
void paintRichText(QPainter &p, const QRectF &r, const PageItem &item)
{
    constexpr double unitsPerMm = 96.0 / 25.4;
    QTextDocument doc;
    doc.setDocumentMargin(0);
    QFont base(resolveFontFamily(item.font.family));
    // A pixel here is one layout unit, 1/96 inch, so 10 pt becomes 13.3 and rounds to 13. The
    // floor of 1 keeps the size valid for Qt.
    base.setPixelSize(std::max(1, int(std::lround(item.font.pointSize * 96.0 / 72.0))));
    doc.setDefaultFont(base);
    doc.setHtml(item.text);
    const double widthUnits = item.rectMm.width() * unitsPerMm;
    const double heightUnits = item.rectMm.height() * unitsPerMm;
    doc.setTextWidth(widthUnits);
    p.save();
    // The clip is given in device units, so it has to come before the translate and scale that
    // change the painter's coordinates.
    p.setClipRect(r, Qt::IntersectClip);
    p.translate(r.topLeft());
    // Divides by the box size, so the caller must not pass a box of zero width or height;
    // paintPage skips those.
    p.scale(r.width() / widthUnits, r.height() / heightUnits);
    doc.drawContents(&p, QRectF(0, 0, widthUnits, heightUnits));
    p.restore();
}

} // namespace

void paintPage(QPainter &p, const QRectF &target, const Page &page, const PageSetup &setup)
{
    // One factor, taken from the width, serves both axes, so shapes keep their proportions. A
    // target whose height does not match the page is neither filled nor clipped to.
    const double k = target.width() / setup.pageSizeMm().width();
    const double dpi = p.device() ? p.device()->logicalDpiY() : 96.0;
    const auto map = [&](const QRectF &mm) {
        return QRectF(target.left() + mm.left() * k, target.top() + mm.top() * k, mm.width() * k, mm.height() * k);
    };
    p.save();
    for (const PageItem &item : page.items) {
        const QRectF r = map(item.rectMm);
        switch (item.kind) {
        case PageItem::Kind::Text: {
            p.setFont(deviceFont(item.font, k, dpi));
            p.setPen(item.font.color);
            // With a baseline point there is no box to work in, so alignment, wrapping and
            // clipping are ignored.
            if (item.baseline) {
                p.drawText(r.topLeft(), item.text);
                break;
            }
            int flags = int(item.align);
            if (item.wordWrap)
                flags |= Qt::TextWordWrap;
            if (item.clip) {
                p.save();
                p.setClipRect(r, Qt::IntersectClip);
                p.drawText(r, flags, item.text);
                p.restore();
            } else {
                // Qt cuts text at the rectangle unless told otherwise; without this flag an item
                // with clip false would lose whatever passes its box.
                p.drawText(r, flags | Qt::TextDontClip, item.text);
            }
            break;
        }
        case PageItem::Kind::Line:
            // A pen of width 0 is Qt's hairline, one device pixel wide, so a line with penMm 0
            // still shows. A Rect with penMm 0 has no outline instead.
            p.setPen(QPen(item.penColor, std::max(item.penMm * k, 0.0), item.penStyle));
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PageItem::Kind::Rect:
            p.setPen(item.penMm > 0 ? QPen(item.penColor, item.penMm * k, item.penStyle) : QPen(Qt::NoPen));
            // The brush is set even when there is no fill, because the painter keeps its state
            // between items and paintCode leaves a black brush behind.
            p.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            p.drawRect(r);
            break;
        case PageItem::Kind::Image:
            paintImage(p, r, item);
            break;
        case PageItem::Kind::Code:
            paintCode(p, r, item);
            break;
        case PageItem::Kind::Chart:
            if (item.chart)
                office::paintChart(*item.chart, p, r);
            break;
        case PageItem::Kind::RichText:
            if (item.rectMm.width() > 0 && item.rectMm.height() > 0)
                paintRichText(p, r, item);
            break;
        }
    }
    p.restore();
}

QString exportPdf(const PageDocument &doc, const QString &path)
{
    QString file = path;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".PDF");
    QPdfWriter pdf(file);
    pdf.setResolution(600);
    pdf.setTitle(doc.setup.title);
    pdf.setCreator(QStringLiteral("Carrovelox"));
    pdf.setPageSize(QPageSize(doc.setup.paperMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    pdf.setPageOrientation(doc.setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Items are measured from the paper's corner, so the margins must be zero for width() and
    // height() to cover the whole sheet. Page size, orientation and margins are all set before the
    // painter begins, as they shape the first page.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        printMessage(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file));
        return QString();
    }
    const QRectF target(0, 0, pdf.width(), pdf.height());
    for (qsizetype i = 0; i < doc.pages.size(); ++i) {
        // The writer starts with a page already open, so a new one is asked for only between
        // pages; three pages need two calls.
        if (i > 0)
            pdf.newPage();
        paintPage(painter, target, doc.pages[i], doc.setup);
    }
    if (!painter.end()) {
        printMessage(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file));
        return QString();
    }
    return file;
}

bool pagesWithoutPrinter(const PageDocument &doc)
{
    // Outside a preview, the preview stands in for the printer. From inside one, opening another
    // would nest windows, so the user is asked for a PDF; an empty path counts as nothing sent.
    if (!insidePreview())
        return previewPagesPrinted(doc);
    const QString pdf = askPdfPath(doc.setup.title);
    return !pdf.isEmpty() && !exportPdf(doc, pdf).isEmpty();
}

bool printPages(const PageDocument &doc, const QString &printerName)
{
    // A hook receives the name as the caller gave it, before any look-up, and its answer is final.
    if (printHook())
        return printHook()(doc, printerName);
    if (const QString pdf = takeChosenPdf(printerName); !pdf.isEmpty())
        return !exportPdf(doc, pdf).isEmpty();
    // a name that is not a printer here (the text a screen shows for "none") means the set-up's
    // choice, else the default
    QString nome = printerExists(printerName) ? printerName : QString();
    if (nome.isEmpty() && printerExists(printerChoice().printer))
        nome = printerChoice().printer;
    if (!printerExists(nome))
        return pagesWithoutPrinter(doc);
    QPrinter printer(QPrinter::HighResolution);
    if (!nome.isEmpty())
        printer.setPrinterName(nome);
    printer.setDocName(doc.setup.title);
    printer.setCopyCount(std::max(1, doc.setup.copies));
    // Full page puts the origin at the paper's corner instead of the printable area's, matching
    // the items' coordinates. The target is then the full sheet in pixels at the printer's
    // resolution, which is why it is read after the page set-up.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(doc.setup.paperMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    printer.setPageOrientation(doc.setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer)) {
        printMessage(QStringLiteral("Nenhuma impressora disponível."));
        return false;
    }
    const QRectF target = printer.pageLayout().fullRectPixels(printer.resolution());
    for (qsizetype i = 0; i < doc.pages.size(); ++i) {
        if (i > 0)
            printer.newPage();
        paintPage(painter, QRectF(QPointF(0, 0), target.size()), doc.pages[i], doc.setup);
    }
    return painter.end();
}

PagePreviewHook setPagePreviewHook(PagePreviewHook hook)
{
    // The former hook is handed back so that a caller can restore it afterwards.
    PagePreviewHook prev = std::move(previewHook());
    previewHook() = std::move(hook);
    return prev;
}

PagePrintHook setPagePrintHook(PagePrintHook hook)
{
    PagePrintHook prev = std::move(printHook());
    printHook() = std::move(hook);
    return prev;
}

// previewPages lives with the preview window; it consults the hook first.
PagePreviewHook &pagePreviewHookSlot() { return previewHook(); }

} // namespace cv::print
