/*
 * Collects positioned writes into pages and hands the finished document to a hook, the preview or
 * the default output. Writes go through put(), which opens the job if needed and adds to the last
 * page; close() or closeAndTell() then ends it. The hooks are process-wide statics, so replacing
 * one affects the jobs that follow. Pages stay readable after closing, until the job is opened
 * again.
 */
#include "platform/print/TextJob.h"

#include "platform/print/PrinterChoice.h"
#include "platform/print/TextRender.h"
#include "platform/text/NumberFormat.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace cv::print {

namespace {

TextSetupHook &setupHook()
{
    static TextSetupHook h = [](TextSettings &s) {
        QPrinter printer;
        if (!s.systemPrinter.isEmpty())
            printer.setPrinterName(s.systemPrinter);
        printer.setCopyCount(s.copies);
        QPrintDialog dlg(&printer, QApplication::activeWindow());
        // Cancelling returns before any setting is written, so the caller's settings stay as they
        // were.
        if (dlg.exec() != QDialog::Accepted)
            return false;
        const PrinterChoice escolha = choiceOf(printer);
        s.systemPrinter = escolha.printer;
        s.queue = escolha.printer;
        s.pdfFile = escolha.pdfFile;
        s.copies = printer.copyCount();
        return true;
    };
    return h;
}

MessageHook &messageHook()
{
    static MessageHook h = [](const QString &text) {
        // A message box needs a QApplication; without one the text goes to the log.
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), text);
        else
            qWarning("%s", qPrintable(text));
    };
    return h;
}

TextOutputHook &outputHook()
{
    static TextOutputHook h;
    return h;
}

TextPreviewChoiceHook &textPreviewChoiceHook()
{
    static TextPreviewChoiceHook h;
    return h;
}

// Returns the previous hook so that a caller can put it back. An empty hook is accepted: setup
// then counts as confirmed, messages are dropped and output takes its default route.
template <class H>
H swapHook(H &slot, H hook)
{
    H prev = std::move(slot);
    slot = std::move(hook);
    return prev;
}

} // namespace

TextSetupHook setTextSetupHook(TextSetupHook hook) { return swapHook(setupHook(), std::move(hook)); }
MessageHook setPrintMessageHook(MessageHook hook) { return swapHook(messageHook(), std::move(hook)); }
TextOutputHook setTextOutputHook(TextOutputHook hook) { return swapHook(outputHook(), std::move(hook)); }
TextPreviewChoiceHook setTextPreviewChoiceHook(TextPreviewChoiceHook hook)
{
    return swapHook(textPreviewChoiceHook(), std::move(hook));
}

void printMessage(const QString &text)
{
    if (messageHook())
        messageHook()(text);
}

double charsPerInch(int style, Pitch defaultPitch)
{
    double cpi = double(int(defaultPitch));
    // With several pitch bits set, the first one tested wins. Cpi17 with Expanded gives 8.5.
    if (style & Cpi10)
        cpi = 10;
    else if (style & Cpi12)
        cpi = 12;
    else if (style & Cpi17)
        cpi = 17;
    else if (style & Cpi20)
        cpi = 20;
    if (style & Expanded)
        cpi /= 2;
    return cpi;
}

int widthInCells(const QString &text, int style, Pitch defaultPitch)
{
    const double ratio = double(int(defaultPitch)) / charsPerInch(style, defaultPitch);
    // At a default of 10, five characters in Cpi20 need 2.5 cells and so take 3. The small
    // subtraction stops floating-point error from adding a cell where the product should be whole,
    // such as 17 characters in Cpi17 making 10.
    return int(std::ceil(text.size() * ratio - 1e-9));
}

TextSettings previewedReport(Pitch pitch, int lines, int columns, const QString &title)
{
    TextSettings s;
    s.pitch = pitch;
    s.lines = lines;
    s.columns = columns;
    s.title = title;
    s.preview.enabled = true;
    s.preview.caption = title;
    return s;
}

TextJob::TextJob() = default;

TextJob::TextJob(const TextSettings &settings)
{
    m_doc.settings = settings;
}

void TextJob::open()
{
    m_doc.pages.clear();
    m_doc.pages.append(TextPage{});
    m_open = true;
}

bool TextJob::setup()
{
    return setupHook() ? setupHook()(m_doc.settings) : true;
}

void TextJob::put(int line, int column, const QString &text, int style)
{
    // Tested before opening, so a refused write does not start a job.
    if (line < 1 || column < 1) {
        printMessage(QStringLiteral("Posição fora do formulário: linha %1, coluna %2.").arg(line).arg(column));
        return;
    }
    if (!m_open)
        open();
    m_doc.pages.last().cells.append(TextCell{line, column, text, style});
}

void TextJob::print(int line, int column, const QString &text)
{
    put(line, column, text, 0);
}

void TextJob::print(int line, int column, const QString &text, int style)
{
    put(line, column, text, style);
}

QString maskedNumber(const QString &mask, double value)
{
    // Only the part before the first ';' sets the width: "###,##0.00;-0.00" gives 10, so a result
    // of "1.50" gets six blanks in front.
    const qsizetype semi = mask.indexOf(u';');
    const qsizetype width = semi < 0 ? mask.size() : semi;
    QString s = cv::text::formatFloat(mask, value);
    if (s.size() < width)
        s.prepend(QString(width - s.size(), u' '));
    return s;
}

void TextJob::printNumber(int line, int column, const QString &mask, double value, int style)
{
    put(line, column, maskedNumber(mask, value), style);
}

void TextJob::printCentered(int line, int column, const QString &text, int style)
{
    // Half the width is rounded down: 11 cells centred on column 40 start at 35 and end at 45. A
    // start that falls below column 1 is refused by put().
    put(line, column - widthInCells(text, style, m_doc.settings.pitch) / 2, text, style);
}

void TextJob::printRight(int line, int column, const QString &text, RightEdge edge, int style)
{
    const int w = widthInCells(text, style, m_doc.settings.pitch);
    // For 5 cells at column 20, EndsAt starts at 16 and EndsBefore at 15.
    put(line, edge == RightEdge::EndsAt ? column - w + 1 : column - w, text, style);
}

void TextJob::newPage()
{
    if (!m_open)
        open();
    m_doc.pages.append(TextPage{});
}

bool TextJob::close()
{
    if (!m_open)
        return false;
    // Cleared before the output runs, so a second close() sends nothing, even if the first one
    // failed.
    m_open = false;
    if (outputHook())
        return outputHook()(m_doc);
    return defaultTextOutput(m_doc);
}

TextJob::Outcome TextJob::closeAndTell()
{
    if (!m_open)
        return Outcome::NotPrinted;
    if (!m_doc.settings.preview.enabled)
        return close() ? Outcome::Printed : Outcome::NotPrinted;
    m_open = false;
    if (textPreviewChoiceHook()) {
        PreviewScope previa;
        if (outputHook())
            outputHook()(m_doc);
        if (!textPreviewChoiceHook()(m_doc))
            return Outcome::NotPrinted;
        return outputHook() || sendTextToPrinter(m_doc) ? Outcome::PrintedFromPreview : Outcome::NotPrinted;
    }
    if (outputHook()) {
        // The output hook alone plays a preview in which nobody chose to print, so its result is
        // not used.
        outputHook()(m_doc);
        return Outcome::NotPrinted;
    }
    return previewTextPrinted(m_doc) ? Outcome::PrintedFromPreview : Outcome::NotPrinted;
}

void TextJob::abandon()
{
    m_doc.pages.clear();
    // With the flag down, a later close() returns false without reaching any output; the settings
    // remain for a new job.
    m_open = false;
}

} // namespace cv::print
