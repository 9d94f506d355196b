#pragma once
// Renderers of laid-out report pages: painting (preview, printer), PDF, and the outputs a
// report offers (preview window, printer, PDF file).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QRectF;

namespace cv::print {

struct Page;
struct PageDocument;
struct PageSetup;

// Paints a page into `target` (device units), the page scaled to its width.
void paintPage(QPainter &painter, const QRectF &target, const Page &page, const PageSetup &setup);

// Writes the pages to a PDF. A name without extension gets ".PDF" appended, as the old
// exporters did. Returns the path written, or an empty text after the message hook has
// said why nothing was written.
QString exportPdf(const PageDocument &doc, const QString &path);

// The pages as plain text: each text item on the cell of a grid of `cpi` characters and `lpi`
// lines an inch nearest where its visible letters start, rules and pictures left out. Distinct
// baselines never share a line, and a text that would cover or touch one already on its line
// follows it after a blank, so nothing is lost where the grid is coarser than the page.
QList<QStringList> plainTextLines(const PageDocument &doc, double cpi = 10, double lpi = 6);
// Those lines as Latin-1 text, lines ending "\r\n", a form feed between pages.
QByteArray plainTextOfPages(const PageDocument &doc, double cpi = 10, double lpi = 6);
// Written to `path` (".txt" appended to a name without extension); the path written, or an empty
// text after the message hook has said why nothing was.
QString exportPlainText(const PageDocument &doc, const QString &path, double cpi = 10, double lpi = 6);

// Printer name empty (or not a printer of this machine): the print set-up's choice, else the
// default printer; the set-up's PDF file when it chose one. With no printer at all: the preview,
// or from a preview a PDF the user names. False when nothing went out.
bool printPages(const PageDocument &doc, const QString &printerName = QString());
// What a print does when the machine has no printer (see printPages).
bool pagesWithoutPrinter(const PageDocument &doc);

// Modal preview (maximised, zoom to fit or width, print and save as PDF from it).
// Returns when the preview is closed.
void previewPages(const PageDocument &doc, bool fitWidth = false);

// The same preview, answering whether its pages went to a printer from it (the print button, a
// printer chosen and the pages taken); closing it without printing answers false.
bool previewPagesPrinted(const PageDocument &doc, bool fitWidth = false);

// Tests replace the preview and the printer so nothing blocks or prints.
using PagePreviewHook = std::function<void(const PageDocument &)>;
using PagePrintHook = std::function<bool(const PageDocument &, const QString &printerName)>;
PagePreviewHook setPagePreviewHook(PagePreviewHook hook);
PagePrintHook setPagePrintHook(PagePrintHook hook);
// Stands for the user at a preview that answers whether it printed: true presses print (the
// pages then go through printPages and its hook). Unset: the page preview hook, if any, sees
// the pages and nothing is printed.
using PagePreviewChoiceHook = std::function<bool(const PageDocument &)>;
PagePreviewChoiceHook setPagePreviewChoiceHook(PagePreviewChoiceHook hook);

} // namespace cv::print
