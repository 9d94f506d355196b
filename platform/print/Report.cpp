/*
 * Lays out a banded report, or pages drawn by hand, into a PageDocument measured in millimetres,
 * which the preview, print and PDF functions then take. For a report, prepare runs beforePrint and
 * then a Pass, which walks the rows, opens and closes groups as their keys change, and places
 * bands at a running height y, breaking the page when one does not fit. Texts that need the page
 * total are noted during the walk and filled in once the last page is closed. Canvas appends items
 * straight to the last page and shares the same font measuring.
 */
#include "platform/print/Report.h"

#include "platform/print/PageRender.h"
#include "platform/print/RowSource.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>

namespace cv::print {

namespace {

// Text is measured at this fixed resolution, so the layout does not depend on the screen or
// printer that later shows the pages. 1200 px are 25.4 mm.
constexpr double kMeasureDpi = 1200.0;

const QImage &measureDevice()
{
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // QImage stores its resolution in whole dots per metre; an inch is 0.0254 m, so 1200 dpi
        // becomes 47244.
        i.setDotsPerMeterX(int(kMeasureDpi / 0.0254));
        i.setDotsPerMeterY(int(kMeasureDpi / 0.0254));
        return i;
    }();
    return img;
}

QFont measureFont(const FontSpec &spec)
{
    QFont f(resolveFontFamily(spec.family));
    f.setPointSizeF(spec.pointSize);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    return f;
}

double pxToMm(double px) { return px / kMeasureDpi * 25.4; }
double mmToPx(double mm) { return mm * kMeasureDpi / 25.4; }

// Height in mm that a word-wrapped text needs in a box `widthMm` wide.
double textHeightMm(const FontSpec &font, double widthMm, const QString &text, bool wrap)
{
    QFontMetricsF fm(measureFont(font), &measureDevice());
    // The box is practically endless in height, so the result is what the text needs at this
    // width. The minimum of one font height keeps an empty text from measuring as nothing.
    const QRectF r = fm.boundingRect(QRectF(0, 0, mmToPx(widthMm), 1e9), wrap ? Qt::TextWordWrap : 0, text);
    return pxToMm(std::max(r.height(), fm.height()));
}

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

} // namespace

QString displayText(const QVariant &value, const QString &format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (isNumber(value)) {
        const double d = value.toDouble();
        // A numeric format works on a double. Integers without a format take the toString path
        // below instead, so a 64-bit value beyond 2^53 keeps all its digits.
        if (!format.isEmpty())
            return cv::text::formatFloat(format, d);
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return cv::text::floatToStr(d);
        return value.toString();
    }
    switch (value.typeId()) {
    case QMetaType::QDate:
        return format.isEmpty() ? cv::text::dateToStr(value.toDate()) : cv::text::formatDate(format, value.toDate());
    case QMetaType::QTime:
        // formatDateTime needs a full date and time, so the time is joined to a fixed day; a
        // format with time parts alone never shows that day.
        return cv::text::formatDateTime(format.isEmpty() ? QStringView(u"hh:nn:ss") : QStringView(format),
                                        QDateTime(QDate(1899, 12, 30), value.toTime()));
    case QMetaType::QDateTime:
        return format.isEmpty() ? cv::text::dateTimeToStr(value.toDateTime())
                                : cv::text::formatDateTime(format, value.toDateTime());
    default:
        return value.toString();
    }
}

// ---- items ----------------------------------------------------------------------------

ReportItem ReportItem::label(const QString &name, const QRectF &mm, const QString &text, const FontSpec &font)
{
    ReportItem i;
    i.kind = Kind::Label;
    i.name = name;
    i.rectMm = mm;
    i.text = text;
    i.font = font;
    return i;
}

// Stores the field's name, not a value: the text is read from the row source each time the band is
// placed.
ReportItem ReportItem::dataField(const QString &name, const QRectF &mm, const QString &field, const QString &format,
                                 const FontSpec &font)
{
    ReportItem i;
    i.kind = Kind::Field;
    i.name = name;
    i.rectMm = mm;
    i.field = field;
    i.displayFormat = format;
    i.font = font;
    return i;
}

ReportItem ReportItem::line(const QRectF &mm, double penMm)
{
    ReportItem i;
    i.kind = Kind::Line;
    i.rectMm = mm;
    i.penMm = penMm;
    return i;
}

ReportItem ReportItem::box(const QRectF &mm, double penMm)
{
    ReportItem i;
    i.kind = Kind::Rect;
    i.rectMm = mm;
    i.penMm = penMm;
    return i;
}

// The prefix is kept in text and goes in front of the value: "Pág. " on page 3 prints "Pág. 3".
ReportItem ReportItem::systemData(const QString &name, const QRectF &mm, SystemData what, const QString &prefix)
{
    ReportItem i;
    i.kind = Kind::System;
    i.name = name;
    i.rectMm = mm;
    i.system = what;
    i.text = prefix;
    return i;
}

// The first match wins when names repeat. The pointer goes into the items list, so it must not be
// kept while items are added or removed.
ReportItem *Band::item(const QString &name)
{
    for (ReportItem &i : items)
        if (i.name == name)
            return &i;
    return nullptr;
}

// ---- layout ---------------------------------------------------------------------------

struct Report::Pass {
    // doc is the report's own m_doc, so a pass writes straight into it. The positions below are
    // millimetres on the current page, and bottom already leaves out the footer's height.
    Report &r;
    PageDocument &doc;
    double y = 0;
    double left = 0;
    double top = 0;
    double bottom = 0;
    bool footerPending = false;
    struct CountRef {
        // Page and item are kept as indexes because pointers would dangle when the lists grow and
        // move their contents.
        int page;
        qsizetype item;
        QString prefix;
        SystemData what;
        std::function<void(QString &, bool &)> onPrint;
    };
    QList<CountRef> countRefs;

    Pass(Report &report) : r(report), doc(report.m_doc) {}

    double footerHeight() const
    {
        return r.pageFooter.enabled ? r.pageFooter.heightMm : 0;
    }

    void startPage()
    {
        // The page must exist before any band prints, since place writes to the last page and the
        // page number is the list's length. The bands printed from here pass mayBreak as false: a
        // break would call startPage again from within itself.
        doc.pages.append(Page{});
        r.m_pageNo = int(doc.pages.size());
        const QRectF area = doc.setup.printableMm();
        left = area.left();
        top = area.top();
        // With a printable area from 10 to 287 mm and a 12 mm footer, body bands may fill down to
        // 275.
        bottom = area.bottom() - footerHeight();
        y = top;
        footerPending = true;
        if (!r.pageHeader.firstPageOnly || r.m_pageNo == 1)
            printBand(r.pageHeader, r.m_rows, false);
        if (r.m_pageNo == 1)
            for (Band &t : r.titles)
                printBand(t, r.m_rows, false);
        printBand(r.columnHeader, r.m_rows, false);
    }

    void endPage()
    {
        // The flag is cleared before the footer prints, so a page gets its footer once.
        if (!footerPending)
            return;
        footerPending = false;
        // The footer is placed from the bottom edge, however little of the page the body has used.
        y = doc.setup.printableMm().bottom() - footerHeight();
        printBand(r.pageFooter, r.m_rows, false);
    }

    void breakPage()
    {
        endPage();
        startPage();
    }

    double bandHeight(const Band &b, const RowSource *rows) const
    {
        double h = b.heightMm;
        // Stretching memos are what can raise a band above heightMm. In an 8 mm band, a memo 2 mm
        // from the top whose text needs 10 mm makes the band 12 mm high. Disabled items take no
        // part.
        for (const ReportItem &i : b.items) {
            if (!i.enabled || i.kind != ReportItem::Kind::Memo || !i.autoStretch)
                continue;
            const double need = textHeightMm(i.font, i.rectMm.width(), i.lines.join(u'\n'), i.wordWrap);
            h = std::max(h, i.rectMm.top() + need);
        }
        (void)rows;
        return h;
    }

    QString systemText(SystemData what) const
    {
        switch (what) {
        case SystemData::PageNumber:
            return QString::number(r.m_pageNo);
        case SystemData::Date:
            return cv::text::dateToStr(r.m_clock.date());
        case SystemData::Time:
            return cv::text::formatDateTime(u"hh:nn:ss", r.m_clock);
        case SystemData::DateTime:
            return cv::text::formatDateTime(u"dd/mm/yyyy hh:nn:ss", r.m_clock);
        case SystemData::Title:
            return doc.setup.title;
        case SystemData::PageOfPages:
        case SystemData::PageCount:
            return QString();   // filled in once the page count is known
        }
        return QString();
    }

    static QString fieldText(const ReportItem &i, const RowSource *rows)
    {
        if (!rows)
            return QString();
        // The row source's own text for the field is used just when the item has no format; an
        // explicit format is applied to the raw value.
        if (i.displayFormat.isEmpty())
            if (std::optional<QString> own = rows->fieldText(i.field))
                return *own;
        return displayText(rows->value(i.field), i.displayFormat);
    }

    void place(const ReportItem &i, double bandTop, double bandH, const RowSource *rows)
    {
        Page &page = doc.pages.last();
        PageItem out;
        out.name = i.name;
        // Item rectangles are relative to the band; here they become page positions.
        out.rectMm = i.rectMm.translated(left, bandTop);
        out.font = i.font;
        out.align = i.align;
        out.wordWrap = i.wordWrap;
        out.penMm = i.penMm;
        out.fill = i.fill;
        out.penStyle = i.penStyle;
        QString text;
        bool isText = true;
        switch (i.kind) {
        case ReportItem::Kind::Label:
            text = i.text;
            break;
        case ReportItem::Kind::Field:
            text = fieldText(i, rows);
            break;
        case ReportItem::Kind::Expression:
            text = i.expression ? i.expression(rows) : QString();
            break;
        case ReportItem::Kind::Memo:
            text = i.lines.join(u'\n');
            out.wordWrap = i.wordWrap;
            // A stretching memo fills the band from its top down: 2 mm from the top of a 12 mm
            // band it becomes 10 mm high, but never less than its own height. A fixed memo is
            // clipped to its rectangle instead.
            if (i.autoStretch)
                out.rectMm.setHeight(std::max(i.rectMm.height(), bandH - i.rectMm.top()));
            else
                out.clip = true;
            break;
        case ReportItem::Kind::System:
            if (i.system == SystemData::PageOfPages || i.system == SystemData::PageCount) {
                // The total is unknown until the last page, so an item without text is placed now.
                // Its index is the list size before the append, and onPrint waits until the real
                // text can be given to it.
                countRefs.append({int(doc.pages.size()) - 1, page.items.size(), i.text, i.system, i.onPrint});
                out.kind = PageItem::Kind::Text;
                page.items.append(out);
                return;
            }
            text = i.text + systemText(i.system);
            break;
        default:
            isText = false;
        }
        if (isText) {
            bool print = true;
            // The callback may rewrite the text or clear print; a refused item leaves its space
            // empty, as the band's height is already settled.
            if (i.onPrint)
                i.onPrint(text, print);
            if (!print)
                return;
            out.kind = PageItem::Kind::Text;
            out.text = text;
            page.items.append(out);
            return;
        }
        switch (i.kind) {
        case ReportItem::Kind::Line:
            out.kind = PageItem::Kind::Line;
            break;
        case ReportItem::Kind::Rect:
            out.kind = PageItem::Kind::Rect;
            break;
        case ReportItem::Kind::Image:
            out.kind = PageItem::Kind::Image;
            out.image = i.image;
            out.fit = i.fit;
            break;
        case ReportItem::Kind::Code:
            out.kind = PageItem::Kind::Code;
            out.code = i.code;
            out.text = !i.text.isEmpty() ? i.text : displayText(rows ? rows->value(i.field) : QVariant());
            break;
        case ReportItem::Kind::Chart:
            out.kind = PageItem::Kind::Chart;
            out.chart = i.chart;
            break;
        default:
            return;
        }
        bool print = true;
        // For graphic items the callback decides just whether they print, except for a code, whose
        // data it may also change.
        if (i.onPrint) {
            QString dummy = out.text;
            i.onPrint(dummy, print);
            if (out.kind == PageItem::Kind::Code)
                out.text = dummy;
        }
        if (print)
            page.items.append(out);
    }

    void printBand(Band &b, const RowSource *rows, bool mayBreak = true)
    {
        if (!b.enabled)
            return;
        // Called before the height is measured and the page break decided, so the callback can
        // still change the band's items or height. A false result skips the band's children as
        // well.
        if (b.beforePrint && !b.beforePrint(b))
            return;
        const double h = bandHeight(b, rows);
        const bool pageHasBody = y > top + 1e-6;
        // With bottom at 275, a 5 mm band at y 272 would end at 277 and moves to a new page, while
        // one ending exactly at 275 stays thanks to the small tolerance. The test runs once per
        // band, so a band taller than the page overflows instead of breaking forever.
        if (mayBreak && ((b.newPageBefore && pageHasBody) || (y + h > bottom + 1e-6 && pageHasBody)))
            breakPage();
        const double bandTop = y;
        // The frame is appended before the band's items, and uses the stretched height and the
        // full printable width.
        if (b.frame) {
            PageItem f;
            f.kind = PageItem::Kind::Rect;
            f.rectMm = QRectF(left, bandTop, doc.setup.printableMm().width(), h);
            doc.pages.last().items.append(f);
        }
        for (const ReportItem &i : b.items)
            if (i.enabled)
                place(i, bandTop, h, rows);
        y += h;
        // Children follow below their parent and make their own break test, so a page break can
        // fall between them.
        for (Band &c : b.children)
            printBand(c, rows, mayBreak);
    }

    QVariant groupKey(const Group &g, const RowSource &rows) const
    {
        if (g.expression)
            return g.expression(rows);
        return rows.value(g.field);
    }

    void run()
    {
        // Each pass starts from an empty document and a fresh copy of the setup, so preparing
        // again does not add to the earlier pages.
        doc.pages.clear();
        doc.setup = r.setup;
        RowSource *rows = r.m_rows;
        // the first page's title and headers read the first row, on every pass
        if (rows)
            rows->first();
        // Runs even with no row source or no rows, so the result has at least one page.
        startPage();
        if (rows) {
            QList<QVariant> keys(r.groups.size());
            bool firstRow = true;
            while (!rows->eof()) {
                int changed = -1;
                for (int g = 0; g < r.groups.size(); ++g) {
                    const QVariant k = groupKey(r.groups[g], *rows);
                    // changed becomes the outermost group whose key differs, and the remaining
                    // keys are still updated. On the first row it is 0 whatever the keys hold, so
                    // every group opens.
                    if (changed < 0 && (firstRow || k != keys[g]))
                        changed = g;
                    keys[g] = k;
                }
                // Groups close from the innermost outwards and reopen from the outside in. With
                // state and city groups, a new state closes city then state and opens state then
                // city, even if the city's name is the same; a new city alone leaves the state
                // open.
                if (changed >= 0) {
                    if (!firstRow)
                        for (int g = int(r.groups.size()) - 1; g >= changed; --g)
                            printBand(r.groups[g].footer, rows);
                    for (int g = changed; g < r.groups.size(); ++g)
                        printBand(r.groups[g].header, rows);
                }
                firstRow = false;
                printBand(r.detail, rows);
                for (SubDetail &sd : r.subDetails) {
                    std::unique_ptr<RowSource> nested = rows->nested(sd.nestedField);
                    if (!nested)
                        continue;
                    nested->first();
                    // A sub-detail without rows prints nothing, not even its header and footer.
                    if (nested->eof())
                        continue;
                    printBand(sd.header, nested.get());
                    for (; !nested->eof(); nested->next())
                        printBand(sd.detail, nested.get());
                    printBand(sd.footer, nested.get());
                }
                rows->next();
            }
            // Closes the groups still open after the last row; with no rows none was opened.
            if (!firstRow)
                for (int g = int(r.groups.size()) - 1; g >= 0; --g)
                    printBand(r.groups[g].footer, nullptr);
        }
        printBand(r.summary, nullptr);
        endPage();
        const int total = int(doc.pages.size());
        for (const CountRef &c : countRefs) {
            // The stored page index counts from 0: index 1 in a document of 5 pages gives "2 de
            // 5", while PageCount gives just "5".
            QString text = c.prefix + (c.what == SystemData::PageCount
                                           ? QString::number(total)
                                           : QStringLiteral("%1 de %2").arg(c.page + 1).arg(total));
            bool print = true;
            if (c.onPrint)
                c.onPrint(text, print);
            // A refused text is blanked, not removed, since removing the item would shift the
            // indexes held by later entries.
            doc.pages[c.page].items[c.item].text = print ? text : QString();
        }
    }
};

Report::Report()
{
    // These bands stay off until the caller enables them; a disabled footer also reserves no
    // height on the page.
    pageHeader.enabled = false;
    columnHeader.enabled = false;
    summary.enabled = false;
    pageFooter.enabled = false;
    detail.heightMm = 5;
}

Report::~Report() = default;

// Runs the whole layout on each call, callbacks included. The returned reference is to m_doc,
// which the next prepare, preview, print or export lays out anew.
const PageDocument &Report::prepare()
{
    if (beforePrint)
        beforePrint();
    Pass pass(*this);
    pass.run();
    return m_doc;
}

void Report::preview()
{
    prepare();
    previewPages(m_doc, false);
}

bool Report::previewPrinted(bool fitWidth)
{
    prepare();
    return previewPagesPrinted(m_doc, fitWidth);
}

bool Report::print(const QString &printerName)
{
    prepare();
    return printPages(m_doc, printerName);
}

QString Report::exportPdf(const QString &path)
{
    prepare();
    // The qualified name reaches the free function; unqualified, the lookup would stop at this
    // class's own exportPdf.
    return cv::print::exportPdf(m_doc, path);
}

// ---- direct drawing ---------------------------------------------------------------------

Canvas::Canvas(PageDocument &doc) : m_doc(doc)
{
    // The canvas keeps a reference, so the document must outlive it. This first page is added
    // without running m_header, which newPage does for the pages it adds.
    if (m_doc.pages.isEmpty())
        m_doc.pages.append(Page{});
    m_y = m_doc.setup.printableMm().top();
}

Page &Canvas::page()
{
    return m_doc.pages.last();
}

double Canvas::fontHeightMm() const
{
    QFontMetricsF fm(measureFont(m_font), &measureDevice());
    return pxToMm(fm.boundingRect(QStringLiteral("W")).height());
}

double Canvas::textWidthMm(const QString &text) const
{
    // The advance width counts spaces too, so it tells where the next piece of text on the same
    // line starts.
    QFontMetricsF fm(measureFont(m_font), &measureDevice());
    return pxToMm(fm.horizontalAdvance(text));
}

void Canvas::textAt(double xMm, double baselineMm, const QString &text)
{
    PageItem i;
    i.kind = PageItem::Kind::Text;
    // The rectangle has no size and carries just the point where the baseline starts; the baseline
    // flag marks it as such.
    i.rectMm = QRectF(xMm, baselineMm, 0, 0);
    i.baseline = true;
    i.text = text;
    i.font = m_font;
    page().items.append(i);
}

void Canvas::textIn(const QRectF &mm, const QString &text, Qt::Alignment align)
{
    PageItem i;
    i.kind = PageItem::Kind::Text;
    i.rectMm = mm;
    i.text = text;
    i.font = m_font;
    i.align = align;
    page().items.append(i);
}

void Canvas::line(double x1, double y1, double x2, double y2, double penMm)
{
    PageItem i;
    i.kind = PageItem::Kind::Line;
    // Built from two points, the rectangle keeps their direction: from (10, 50) to (60, 20) the
    // height is -30. Normalizing it would flip a rising line into a falling one.
    i.rectMm = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    i.penMm = penMm;
    page().items.append(i);
}

void Canvas::rect(const QRectF &mm, double penMm, const QColor &fill)
{
    PageItem i;
    i.kind = PageItem::Kind::Rect;
    i.rectMm = mm;
    i.penMm = penMm;
    i.fill = fill;
    page().items.append(i);
}

void Canvas::image(const QRectF &mm, const QImage &img, ImageFit fit, bool snap)
{
    PageItem i;
    i.kind = PageItem::Kind::Image;
    i.rectMm = mm;
    i.image = img;
    i.fit = fit;
    i.snapToPixels = snap;
    page().items.append(i);
}

void Canvas::code(const QRectF &mm, CodeKind kind, const QString &data)
{
    PageItem i;
    i.kind = PageItem::Kind::Code;
    i.rectMm = mm;
    i.code = kind;
    i.text = data;
    page().items.append(i);
}

void Canvas::newPage()
{
    m_doc.pages.append(Page{});
    // The position is reset before the header runs, so the header starts at the top and can move
    // it down with newLine.
    m_y = m_doc.setup.printableMm().top();
    if (m_header)
        m_header(*this);
}

void Canvas::newLine(double lineHeightMm)
{
    m_y += lineHeightMm;
    // With the printable bottom at 287, a 5 mm step from 284 reaches 289 and opens a new page;
    // landing exactly on 287 does not.
    if (m_y > m_doc.setup.printableMm().bottom())
        newPage();
}

PageDocument drawPages(const PageSetup &setup, const std::function<void(Canvas &)> &draw)
{
    PageDocument doc;
    // The setup must be in place before the canvas is built, because its constructor takes the
    // starting position from the printable area.
    doc.setup = setup;
    Canvas canvas(doc);
    if (draw)
        draw(canvas);
    return doc;
}

} // namespace cv::print
