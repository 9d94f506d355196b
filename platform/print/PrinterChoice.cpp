/*
 * Keeps the run's print choice, the count of PDFs handed out for it, the preview depth and the two
 * hooks in function-local statics. Storing a choice restarts the count; takeChosenPdf then derives
 * file names from both, after asking the printer list whether a named printer wins over the file.
 */
#include "platform/print/PrinterChoice.h"

#include "platform/os/InstallFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace cv::print {

namespace {

PrinterChoice &choiceSlot()
{
    static PrinterChoice c;
    return c;
}

// prints written to the chosen file since the set-up chose it
int &pdfsTaken()
{
    static int n = 0;
    return n;
}

PrinterListHook &listHook()
{
    static PrinterListHook h = [] {
        QStringList nomes = QPrinterInfo::availablePrinterNames();
        const QString padrao = QPrinterInfo::defaultPrinterName();
        if (!padrao.isEmpty()) {
            // Removing the default before putting it in front keeps it listed once: A, B, C with
            // default B becomes B, A, C.
            nomes.removeAll(padrao);
            nomes.prepend(padrao);
        }
        return nomes;
    };
    return h;
}

PdfPathHook &pdfHook()
{
    static PdfPathHook h = [](const QString &title) {
        QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Salvar como PDF"),
                                                    cv::os::dialogStartPath(title), QStringLiteral("PDF (*.pdf)"));
        // A cancelled dialog stays empty instead of becoming a file called ".pdf". "notas" gains
        // the extension, while "notas.PDF" is left alone.
        if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        return path;
    };
    return h;
}

int &previewDepth()
{
    // A depth, not a flag: when an inner scope ends, the outer one still counts as inside a
    // preview.
    static int d = 0;
    return d;
}

} // namespace

// Returns a copy; changes go back through setPrinterChoice, which also restarts the PDF numbering.
PrinterChoice printerChoice() { return choiceSlot(); }
void setPrinterChoice(const PrinterChoice &choice)
{
    choiceSlot() = choice;
    pdfsTaken() = 0;
}

PrinterChoice choiceOf(const QPrinter &printer)
{
    // PDF output counts as a file choice just when it has a file name, so exactly one field of the
    // result is ever filled from the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return PrinterChoice{QString(), printer.outputFileName()};
    return PrinterChoice{printer.printerName(), QString()};
}

void keepPrinterChoice(const QPrinter &printer) { setPrinterChoice(choiceOf(printer)); }

QString chosenPdfFor(const QString &printerName)
{
    const PrinterChoice &c = choiceSlot();
    if (c.pdfFile.isEmpty())
        return {};
    // a screen that passes the default printer's name (or the text that says there is none)
    // still means the set-up's choice
    return printerName.isEmpty() || !printerExists(printerName) ? c.pdfFile : QString();
}

QString takeChosenPdf(const QString &printerName)
{
    const QString pdf = chosenPdfFor(printerName);
    if (pdf.isEmpty())
        return {};
    const int n = ++pdfsTaken();
    if (n == 1)
        return pdf;
    const QFileInfo f(pdf);
    // For the second print, "notas.pdf" gives "notas-2.pdf" in the same folder. The number is put
    // in before the name is joined, so a "%1" in the user's file name is not replaced.
    return f.dir().filePath(f.completeBaseName() + QStringLiteral("-%1.").arg(n) + (f.suffix().isEmpty() ? QStringLiteral("pdf") : f.suffix()));
}

bool printerExists(const QString &name)
{
    const QStringList nomes = listHook() ? listHook()() : QStringList();
    return name.isEmpty() ? !nomes.isEmpty() : nomes.contains(name);
}

bool insidePreview() { return previewDepth() > 0; }
PreviewScope::PreviewScope() { ++previewDepth(); }
PreviewScope::~PreviewScope() { --previewDepth(); }

// An empty hook acts like a cancelled dialog, just as an empty list hook acts like a machine
// without printers.
QString askPdfPath(const QString &title) { return pdfHook() ? pdfHook()(title) : QString(); }

PrinterListHook setPrinterListHook(PrinterListHook hook) { return std::exchange(listHook(), std::move(hook)); }
PdfPathHook setPdfPathHook(PdfPathHook hook) { return std::exchange(pdfHook(), std::move(hook)); }

} // namespace cv::print
