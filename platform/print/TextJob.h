#pragma once
// Text printing for dot-matrix forms: a page is a grid of lines and columns counted from 1
// in cells of the job's default pitch. Every write is kept in order (overstrike), text
// past the last column or line is kept, and the same pages feed the preview, PDF, the
// system printer, raw printer bytes and plain text files.

#include <QList>
#include <QString>
#include <functional>

namespace cv::print {

enum class PrinterModel { Epson, Rima, HP, Grafico, Personalizado };
enum class LinesPerInch { Seis = 6, Oito = 8 };
enum class Pitch { S05cpp = 5, S10cpp = 10, S12cpp = 12, S17cpp = 17, S20cpp = 20 };
// Keep: accented letters go out as Windows-1252; WithoutAccents: their plain letters;
// Transliterate: the plain letter overstruck with its accent mark, for printers without
// a code page that has them.
enum class Accents { Transliterate, WithoutAccents, Keep };
enum class PageLook { Plain, Ruled, Striped };

// Style bits of a write; 0 means the default pitch, no attributes.
enum StyleBit : int {
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Expanded = 8,
    Cpi10 = 16,
    Cpi12 = 32,
    Cpi17 = 64,
    Cpi20 = 128,
};

struct TextPreviewOptions {
    bool enabled = false;
    int zoom = 100;             // percent; -1 fits the page in the window
    QString caption;
    bool showRead = true;       // "read" (open a saved job) button
    bool showSave = true;
    PageLook look = PageLook::Ruled;
};

struct TextSettings {
    PrinterModel printer = PrinterModel::Epson;
    int lines = 66;
    int columns = 80;
    LinesPerInch lpi = LinesPerInch::Seis;
    Pitch pitch = Pitch::S10cpp;
    Accents accents = Accents::Transliterate;
    bool useSpooler = true;
    bool testPort = false;
    QString port = QStringLiteral("LPT1");
    QString title;
    int copies = 1;
    TextPreviewOptions preview;
    // Where raw bytes go: a CUPS queue (empty: the default queue), or a file when set.
    QString queue;
    QString rawFile;
    QString systemPrinter;      // "Grafico": the system printer's name; empty: default
    QString pdfFile;            // the set-up chose "Imprimir para arquivo (PDF)": the pages go here
};

// A report on the default dot-matrix set-up (six lines per inch, through the spooler) that opens
// in the preview under its title.
TextSettings previewedReport(Pitch pitch, int lines, int columns, const QString &title);

struct TextCell {
    int line = 1;
    int column = 1;
    QString text;
    int style = 0;
};

struct TextPage {
    QList<TextCell> cells;      // in write order
};

struct TextDocument {
    TextSettings settings;
    QList<TextPage> pages;
};

enum class RightEdge {
    EndsAt,      // the last character is in column N
    EndsBefore,  // the last character is in column N - 1
};

// A number by mask as printNumber writes it: padded on the left with blanks to the mask's
// length (up to a ';'), never cut.
QString maskedNumber(const QString &mask, double value);

// Characters per inch of a write: its pitch bit, else the job's default; expanded halves it.
double charsPerInch(int style, Pitch defaultPitch);
// Width of a text in cells of the default pitch (rounded up).
int widthInCells(const QString &text, int style, Pitch defaultPitch);

class TextJob {
public:
    TextJob();
    explicit TextJob(const TextSettings &settings);

    TextSettings &settings() { return m_doc.settings; }
    const TextSettings &settings() const { return m_doc.settings; }

    // Starts a new report with one empty page; earlier pages are dropped.
    void open();
    // The set-up dialog (printer choice). False: the user cancelled and nothing should print.
    bool setup();

    void print(int line, int column, const QString &text);
    void print(int line, int column, const QString &text, int style);
    // Number by mask, padded on the left with blanks to the mask's length (up to a ';'),
    // never cut.
    void printNumber(int line, int column, const QString &mask, double value, int style = 0);
    void printCentered(int line, int column, const QString &text, int style = 0);
    void printRight(int line, int column, const QString &text, RightEdge edge, int style = 0);
    void newPage();

    // Sends the pages to the preview (returns when it closes) or to the printer.
    // False when the output failed (the message hook has said why) or nothing was opened.
    bool close();
    // Drops the pages; nothing is printed.
    void abandon();
    // As close(), telling how the pages went out: for callers that mark what they printed.
    // A preview closed without printing from it is NotPrinted.
    enum class Outcome { NotPrinted, Printed, PrintedFromPreview };
    Outcome closeAndTell();

    bool isOpen() const { return m_open; }
    const TextDocument &document() const { return m_doc; }
    int currentPage() const { return int(m_doc.pages.size()); }

private:
    void put(int line, int column, const QString &text, int style);

    TextDocument m_doc;
    bool m_open = false;
};

// ---- replaceable hooks (tests install their own; each setter returns the previous) ----
using TextSetupHook = std::function<bool(TextSettings &)>;
using MessageHook = std::function<void(const QString &)>;
// Receives a closed job instead of the preview/printer; returns whether output succeeded.
using TextOutputHook = std::function<bool(const TextDocument &)>;

TextSetupHook setTextSetupHook(TextSetupHook hook);
MessageHook setPrintMessageHook(MessageHook hook);
TextOutputHook setTextOutputHook(TextOutputHook hook);
// Whether the user prints from a text preview (tests). With it set, closeAndTell() hands the
// job to the output hook as the preview, then asks; a yes sends the job to the printer unless
// the output hook stands in for it.
using TextPreviewChoiceHook = std::function<bool(const TextDocument &)>;
TextPreviewChoiceHook setTextPreviewChoiceHook(TextPreviewChoiceHook hook);
// Stands in for the modal text preview window (tests: nothing opens).
using TextPreviewHook = std::function<void(const TextDocument &)>;
TextPreviewHook setTextPreviewHook(TextPreviewHook hook);

// Shows a message through the print message hook (default: a modal information box).
void printMessage(const QString &text);

} // namespace cv::print
