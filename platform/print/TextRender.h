#pragma once
// Renderers of text pages: grid text, printer control bytes, plain text files, painting
// (preview, PDF, system printer) and the default output of a closed job.

#include <QByteArray>
#include <QSizeF>
#include <QStringList>

class QPainter;
class QRectF;

namespace cv::print {

struct TextDocument;
struct TextPage;
struct TextSettings;

// The page as the form would show it: one string per line (at least settings.lines),
// later writes over earlier ones, trailing blanks removed.
QStringList textGrid(const TextPage &page, const TextSettings &settings);
// Every page of the job so, pages after the first behind a "\f" line (golden files).
QStringList documentGrid(const TextDocument &doc);

// ESC/P bytes of the whole job: reset, page length in lines, line spacing, default pitch,
// then every write positioned absolutely (so overstrikes and mixed pitches land where
// they belong), style codes around it, CR LF per line and a form feed per page.
QByteArray escpBytes(const TextDocument &doc);

// The job as a plain text file: grid lines with CR LF, a form feed between pages,
// Windows-1252 (or without accents when the job asks for that).
QByteArray plainText(const TextDocument &doc);

enum class CodePage { Windows1252, Oem850 };
struct PlainTextOptions {
    // As a text printer's export writes it: each write fills its line with blanks up to the
    // column before it, cutting what stood from there on, and its text follows. Otherwise the
    // grid, later writes over earlier ones.
    bool cutAtEachWrite = false;
    bool fillPages = false;     // every page written to the job's line count
    bool fillLastPage = true;   // with fillPages: the last page too, or only up to its last line
    bool formFeed = true;       // "\f" between pages
    // With cutAtEachWrite: a line's writes laid in the order of their columns, so one written
    // later further left does not cut what stands to its right (the text-file form of reports
    // whose header writes its right side first).
    bool columnOrder = false;
    // Oem850 keeps the accented letters in the OEM code page; Windows1252 follows the job.
    CodePage codePage = CodePage::Windows1252;
};
QByteArray plainText(const TextDocument &doc, const PlainTextOptions &options);
// The same lines as text, for the text-file writer (formFeed set: "\f" starts each page after
// the first); the code page is left to the writer.
QStringList plainTextLines(const TextDocument &doc, const PlainTextOptions &options);

// Size of the form in millimetres: columns of the default pitch by lines of the spacing,
// widened/lengthened for writes past the last column or line.
QSizeF textPageSizeMm(const TextPage &page, const TextSettings &settings);

// Paints one page into `target` (device units), the form scaled to fit it.
void paintTextPage(QPainter &painter, const QRectF &target, const TextPage &page, const TextSettings &settings,
                   bool ruled = false, bool striped = false);

// PDF with one page per form page, the form at its real size. False with the message
// hook told when the file cannot be written.
bool writeTextPdf(const TextDocument &doc, const QString &path);

// Raw bytes to a file or, with no file, to the CUPS queue through `lp -o raw`.
bool sendRaw(const TextDocument &doc);
// Bytes already in the printer's own language (a label format) the same way: to `rawFile`, or
// to `queue` (empty: the default one), `copies` times.
bool sendRawBytes(const QByteArray &bytes, const TextSettings &settings);
// Through the system printer as graphics ("Grafico" and spooled page printers).
bool printTextToSystemPrinter(const TextDocument &doc);

// What close() does when no output hook is installed.
bool defaultTextOutput(const TextDocument &doc);
// To the printer: raw bytes, or through the system printer for "Grafico"; to the PDF the job's
// (or the run's) print set-up chose; with no printer at all, as textWithoutPrinter.
bool sendTextToPrinter(const TextDocument &doc);
// No printer on this machine: the preview, or from a preview a PDF the user names.
bool textWithoutPrinter(const TextDocument &doc);
// The modal preview of a job; true when a print from it succeeded.
bool previewTextPrinted(const TextDocument &doc);

} // namespace cv::print
