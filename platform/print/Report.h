#pragma once
// The band page-report engine: a report declares bands with items placed in millimetres;
// prepare() lays the pages out once (callbacks run once per pass), and the pages go to
// the preview, the printer or a PDF.

#include "platform/print/PageModel.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace cv::print {

class RowSource;

enum class SystemData {
    PageNumber,   // "1"
    PageOfPages,  // "1 de 3": needs the page count, known after the layout
    PageCount,
    Date,         // the report clock's date, "dd/mm/yyyy"
    Time,         // "hh:mm:ss"
    DateTime,
    Title,
};

struct ReportItem {
    enum class Kind { Label, Field, Expression, Memo, Image, Line, Rect, Code, System, Chart };
    Kind kind = Kind::Label;
    QString name;
    QRectF rectMm;                 // inside the band, from the band's top-left (printable area's left)
    QString text;                  // Label text; System: a prefix
    QString field;                 // Field; Code/QR: field of the data when `text` is empty
    QString displayFormat;         // number mask ("###,##0.00") or date pattern ("dd/mm/yyyy")
    std::function<QString(const RowSource *)> expression;
    QStringList lines;             // Memo
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool autoStretch = false;      // Memo: the band grows to hold every line; otherwise cut at the box
    QImage image;
    ImageFit fit = ImageFit::Stretch;
    double penMm = 0.2;
    QColor fill;
    Qt::PenStyle penStyle = Qt::SolidLine;
    CodeKind code = CodeKind::Code128;
    SystemData system = SystemData::PageNumber;
    std::shared_ptr<const office::ChartSpec> chart;
    bool enabled = true;
    // Called with the text about to print; may change it, or clear `print` to skip the item.
    std::function<void(QString &text, bool &print)> onPrint;

    static ReportItem label(const QString &name, const QRectF &mm, const QString &text, const FontSpec &font = {});
    static ReportItem dataField(const QString &name, const QRectF &mm, const QString &field,
                                const QString &format = QString(), const FontSpec &font = {});
    static ReportItem line(const QRectF &mm, double penMm = 0.2);   // from top-left to bottom-right
    static ReportItem box(const QRectF &mm, double penMm = 0.2);
    static ReportItem systemData(const QString &name, const QRectF &mm, SystemData what, const QString &prefix = QString());
};

enum class BandType { Title, PageHeader, ColumnHeader, GroupHeader, Detail, SubDetail, GroupFooter, Summary, PageFooter, Child };

struct Band {
    Band() = default;
    explicit Band(BandType t, double height = 5) : type(t), heightMm(height) {}

    BandType type = BandType::Detail;
    QString name;
    double heightMm = 5;
    QList<ReportItem> items;
    bool enabled = true;
    bool firstPageOnly = false;    // page header
    bool frame = false;            // a rectangle around the band
    bool newPageBefore = false;
    // Runs before the band prints; false skips it this time. May change items.
    std::function<bool(Band &)> beforePrint;
    QList<Band> children;          // child bands, printed right after this one

    ReportItem *item(const QString &name);
};

struct Group {
    QString field;                                           // group by a field's value
    std::function<QVariant(const RowSource &)> expression;   // or by an expression
    Band header{BandType::GroupHeader};
    Band footer{BandType::GroupFooter};
};

struct SubDetail {
    QString nestedField;           // field of the master row holding the nested rows
    Band header{BandType::GroupHeader};
    Band detail{BandType::SubDetail};
    Band footer{BandType::GroupFooter};
};

// Text of a value as a data field prints it: numbers and dates by the format when given,
// otherwise numbers in their shortest form, dates "dd/mm/yyyy", date-times with the time
// unless it is midnight.
QString displayText(const QVariant &value, const QString &format = QString());

class Report {
public:
    PageSetup setup;
    Band pageHeader{BandType::PageHeader};
    QList<Band> titles;
    Band columnHeader{BandType::ColumnHeader};
    QList<Group> groups;           // outermost first
    Band detail{BandType::Detail};
    QList<SubDetail> subDetails;
    Band summary{BandType::Summary};
    Band pageFooter{BandType::PageFooter};
    bool printIfEmpty = true;      // no rows: still print the bands that are not per row

    // Runs at the start of every pass: reset running totals here.
    std::function<void()> beforePrint;

    Report();
    ~Report();

    void setData(RowSource *rows) { m_rows = rows; }     // not owned; may be null
    // Date and time printed by system data: the server's clock, handed in.
    void setClock(const QDateTime &now) { m_clock = now; }
    const QDateTime &clock() const { return m_clock; }

    // Lays the pages out; callbacks run once. The result stays in document().
    const PageDocument &prepare();
    const PageDocument &document() const { return m_doc; }

    // Each prepares afresh, so a preview followed by a print gives the same totals.
    void preview();
    // The preview, answering whether the pages were printed from it.
    bool previewPrinted(bool fitWidth = false);
    bool print(const QString &printerName = QString());
    QString exportPdf(const QString &path);   // ".PDF" appended to a name without extension

    int pageNumber() const { return m_pageNo; }   // during the pass: the page being filled

private:
    struct Pass;
    RowSource *m_rows = nullptr;
    QDateTime m_clock;
    PageDocument m_doc;
    int m_pageNo = 0;
};

// Direct drawing on pages in millimetres, for print routines that place their own text.
class Canvas {
public:
    explicit Canvas(PageDocument &doc);

    FontSpec &font() { return m_font; }
    void setFont(const FontSpec &font) { m_font = font; }
    double fontHeightMm() const;                 // height of "W" in the current font
    double textWidthMm(const QString &text) const;   // advance of `text` in the current font

    void textAt(double xMm, double baselineMm, const QString &text);
    void textIn(const QRectF &mm, const QString &text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
    void line(double x1, double y1, double x2, double y2, double penMm = 0.2);
    void rect(const QRectF &mm, double penMm = 0.2, const QColor &fill = QColor());
    void image(const QRectF &mm, const QImage &image, ImageFit fit = ImageFit::Stretch, bool snapToPixels = false);
    void code(const QRectF &mm, CodeKind kind, const QString &data);
    void newPage();

    // Line-by-line printing: y advances by the line height; past the bottom margin a new
    // page starts and the header callback prints again.
    double y() const { return m_y; }
    void setY(double mm) { m_y = mm; }
    void newLine(double lineHeightMm);
    void setHeader(std::function<void(Canvas &)> header) { m_header = std::move(header); }

    int pageNumber() const { return int(m_doc.pages.size()); }
    Page &page();
    const PageSetup &setup() const { return m_doc.setup; }

private:
    PageDocument &m_doc;
    FontSpec m_font{QStringLiteral("Courier New"), 10};
    double m_y = 0;
    std::function<void(Canvas &)> m_header;
};

// Runs `draw` on a fresh document with one page and returns the pages.
PageDocument drawPages(const PageSetup &setup, const std::function<void(Canvas &)> &draw);

} // namespace cv::print
