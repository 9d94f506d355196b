#pragma once
// The printer the print set-up chose for this run of the program (the old global printer), with
// its "Imprimir para arquivo (PDF)" choice, and what a print does when no printer exists: the
// preview when it did not come from one, else a PDF the user names.

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;

namespace cv::print {

struct PrinterChoice {
    QString printer;    // empty: the system's default printer
    QString pdfFile;    // set: the set-up chose to print to this PDF file
};

PrinterChoice printerChoice();
void setPrinterChoice(const PrinterChoice &choice);
// Keeps what a print set-up dialog accepted on `printer` as the run's choice.
void keepPrinterChoice(const QPrinter &printer);
// What a printer dialog chose: a named printer, or the PDF file of the print-to-file entry.
PrinterChoice choiceOf(const QPrinter &printer);

// The PDF the pages go to when a print names no printer of its own (or one that is not there)
// and the set-up chose a file; empty otherwise.
QString chosenPdfFor(const QString &printerName);
// The same, for a print about to be written: the chosen file for the first print after the
// set-up, then "<name>-2.pdf", "<name>-3.pdf"..., so a batch never writes over its own pages.
QString takeChosenPdf(const QString &printerName);
// Whether `name` (empty: the default printer) is a printer of this machine.
bool printerExists(const QString &name);

// True while a preview's print button runs: a missing printer then asks for a PDF instead of
// opening another preview.
bool insidePreview();
class PreviewScope {
public:
    PreviewScope();
    ~PreviewScope();
    PreviewScope(const PreviewScope &) = delete;
    PreviewScope &operator=(const PreviewScope &) = delete;
};

// The PDF file the user names when no printer exists; empty when cancelled.
QString askPdfPath(const QString &title);

// ---- replaceable hooks (tests install their own; each setter returns the previous) ----
using PrinterListHook = std::function<QStringList()>;      // the machine's printers, default first
using PdfPathHook = std::function<QString(const QString &title)>;
PrinterListHook setPrinterListHook(PrinterListHook hook);
PdfPathHook setPdfPathHook(PdfPathHook hook);

} // namespace cv::print
