/*
 * Turns documents made of positioned text cells into a character grid, printer control bytes,
 * plain text, a PDF or painted pages, and sends them to print. The grid feeds the text outputs,
 * the control bytes go through a raw queue or file, and one painting routine serves both the PDF
 * and the system printer. Lines and columns count from 1, and a page grows beyond its settings
 * when a cell lies outside them. Nothing is kept between calls; an output that cannot be opened or
 * sent is reported with printMessage and returns false.
 */
#include "platform/print/TextRender.h"

#include "platform/print/PrintEncoding.h"
#include "platform/print/TextJob.h"
#include "platform/text/CodePage850.h"

#include <algorithm>
#include <tuple>

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace cv::print {

namespace {

constexpr int ESC = 0x1b;

// Takes ints so that control codes, letters and computed values can stand in one list; each is
// narrowed to a single byte.
QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray out;
    out.reserve(qsizetype(b.size()));
    for (int c : b)
        out += char(c);
    return out;
}

int lastLine(const TextPage &page, const TextSettings &s)
{
    int n = s.lines;
    for (const TextCell &c : page.cells)
        n = std::max(n, c.line);
    return n;
}

// A text of 10 cells starting at column 75 ends at 75 + 10 - 1 = 84, so an 80-column page widens
// to 84.
int lastColumn(const TextPage &page, const TextSettings &s)
{
    int n = s.columns;
    for (const TextCell &c : page.cells)
        n = std::max(n, c.column + widthInCells(c.text, c.style, s.pitch) - 1);
    return n;
}

// Printer pitch in 1/120 inch per character (17 cpi is really 17.14).
int unitsPerChar(double cpi)
{
    // The thresholds let both 17 and 17.14 give 7 units. Other pitches divide evenly: 10 cpi gives
    // 12 units, 12 gives 10 and 5 gives 24.
    if (cpi >= 19.5)
        return 6;
    if (cpi >= 16.5)
        return 7;
    return int(std::lround(120.0 / cpi));
}

// 17 cpi is condensed 10 and 20 cpi is condensed 12, so the base pitch and the condensed switch
// (0x0f on, 0x12 off) go out together. Sending both means the result does not depend on the pitch
// in force before.
void appendPitch(QByteArray &out, int cpi)
{
    switch (cpi) {
    case 12:
        out += bytes({ESC, 'M', 0x12});
        break;
    case 17:
        out += bytes({ESC, 'P', 0x0f});
        break;
    case 20:
        out += bytes({ESC, 'M', 0x0f});
        break;
    default:   // 10, and 5 (10 expanded)
        out += bytes({ESC, 'P', 0x12});
        break;
    }
}

// With several pitch flags set, the first one tested wins, from the widest characters to the
// narrowest; with none, the cell takes the page's pitch.
int stylePitch(int style, Pitch def)
{
    if (style & Cpi10)
        return 10;
    if (style & Cpi12)
        return 12;
    if (style & Cpi17)
        return 17;
    if (style & Cpi20)
        return 20;
    return int(def);
}

// Call it with the same style before and after a text, or an attribute stays on for the texts that
// follow.
void appendAttributes(QByteArray &out, int style, bool on)
{
    if (style & Bold)
        out += on ? bytes({ESC, 'E'}) : bytes({ESC, 'F'});
    if (style & Italic)
        out += on ? bytes({ESC, '4'}) : bytes({ESC, '5'});
    if (style & Underline)
        out += bytes({ESC, '-', char(on ? 1 : 0)});
    if (style & Expanded)
        out += bytes({ESC, 'W', char(on ? 1 : 0)});
}

} // namespace

// Cells are written in their stored order, so a later one replaces characters of an earlier one,
// and its blanks do too. Each character takes one grid position whatever its style: an expanded
// text of 5 letters fills 5 positions here, not the width it has on paper.
QStringList textGrid(const TextPage &page, const TextSettings &settings)
{
    const int lines = lastLine(page, settings);
    QStringList grid;
    grid.reserve(lines);
    for (int i = 0; i < lines; ++i)
        grid.append(QString());
    for (const TextCell &c : page.cells) {
        QString &row = grid[c.line - 1];
        const int start = c.column - 1;
        // Extends the row with blanks just far enough: a 4-character text at column 10 starts at
        // index 9 and needs a row of 13.
        if (row.size() < start + c.text.size())
            row.append(QString(start + c.text.size() - row.size(), u' '));
        for (int i = 0; i < c.text.size(); ++i)
            row[start + i] = c.text[i];
    }
    for (QString &row : grid) {
        // Trailing blanks go, but the row itself stays, so blank lines still count in the page's
        // height.
        qsizetype n = row.size();
        while (n > 0 && row[n - 1] == u' ')
            --n;
        row.truncate(n);
    }
    return grid;
}

QStringList documentGrid(const TextDocument &doc)
{
    QStringList out;
    for (qsizetype i = 0; i < doc.pages.size(); ++i) {
        if (i > 0)
            out << QStringLiteral("\f");
        out << textGrid(doc.pages[i], doc.settings);
    }
    return out;
}

QByteArray escpBytes(const TextDocument &doc)
{
    const TextSettings &s = doc.settings;
    const int defPitch = int(s.pitch);
    QByteArray out;
    // The reset must come first, since it would undo any setting sent before it.
    out += bytes({ESC, '@'});
    out += s.lpi == LinesPerInch::Oito ? bytes({ESC, '0'}) : bytes({ESC, '2'});
    // The page length is given in lines of the current spacing, so the spacing command has to
    // precede it. The clamp keeps the count within one byte.
    out += bytes({ESC, 'C', char(std::clamp(s.lines, 1, 127))});
    appendPitch(out, defPitch);
    // 5 cpi is 10 cpi with double width left on for the whole document.
    if (s.pitch == Pitch::S05cpp)
        out += bytes({ESC, 'W', 1});
    // Columns are measured in the page's own pitch with no style, so a condensed or expanded cell
    // still starts where its column number says.
    const int colUnits = unitsPerChar(charsPerInch(0, s.pitch));

    for (const TextPage &page : doc.pages) {
        const int lines = std::max(1, std::max(s.lines, lastLine(page, s)));
        // Cells by line, each line in column order; equal columns keep write order.
        QList<QList<const TextCell *>> byLine(lines);
        int used = 0;
        for (const TextCell &c : page.cells) {
            byLine[c.line - 1].append(&c);
            used = std::max(used, c.line);
        }
        // Stops at the last line holding a cell; the form feed skips the rest of the page.
        for (int l = 0; l < used; ++l) {
            auto &cells = byLine[l];
            std::stable_sort(cells.begin(), cells.end(),
                             [](const TextCell *a, const TextCell *b) { return a->column < b->column; });
            for (const TextCell *c : cells) {
                // ESC $ takes an absolute position in 1/60 inch, low byte first, while colUnits is
                // in 1/120, hence the halving. At 10 cpi, column 51 gives 50 * 12 / 2 = 300, sent
                // as 0x2c 0x01.
                const int pos60 = int(std::lround((c->column - 1) * colUnits / 2.0));
                out += bytes({ESC, '$', char(pos60 & 0xff), char(pos60 >> 8)});
                const int pitch = stylePitch(c->style, s.pitch);
                if (pitch != defPitch)
                    appendPitch(out, pitch);
                appendAttributes(out, c->style, true);
                out += encodeForPrinter(c->text, s.accents);
                appendAttributes(out, c->style, false);
                if (pitch != defPitch)
                    appendPitch(out, defPitch);
                // Ending the cell's Expanded has just switched double width off, which on a 5 cpi
                // page is the page's own state, so it is switched on again.
                if (s.pitch == Pitch::S05cpp && (c->style & Expanded))
                    out += bytes({ESC, 'W', 1});
            }
            out += "\r\n";
        }
        // Sent after the last page too, so the sheet is ejected.
        out += '\f';
    }
    return out;
}

QByteArray plainText(const TextDocument &doc) { return plainText(doc, PlainTextOptions{}); }

namespace {

// The pages' lines; `pagina` is told where each page starts.
QList<QStringList> paginasDeTexto(const TextDocument &doc, const PlainTextOptions &o)
{
    QList<QStringList> paginas;
    for (qsizetype p = 0; p < doc.pages.size(); ++p) {
        QStringList lines;
        if (o.cutAtEachWrite) {
            // Sorts a copy, leaving the document as it is. Order matters because each write drops
            // what lies to its right: unsorted, a text at column 40 is lost when one at column 1
            // follows on the same line.
            QList<TextCell> cells = doc.pages[p].cells;
            if (o.columnOrder)
                std::stable_sort(cells.begin(), cells.end(),
                                 [](const TextCell &a, const TextCell &b) { return std::tie(a.line, a.column) < std::tie(b.line, b.column); });
            for (const TextCell &c : cells) {
                while (lines.size() < c.line)
                    lines.append(QString());
                QString &l = lines[c.line - 1];
                // Keeps what stands before the column, padded if short, and discards the rest:
                // "ABCDEFGH" at column 1 followed by "xy" at column 4 leaves "ABCxy".
                l = l.left(c.column - 1).leftJustified(c.column - 1, u' ') + c.text;
            }
        } else {
            lines = textGrid(doc.pages[p], doc.settings);
        }
        // Matters for the cut form only, as textGrid already returns at least the configured
        // number of lines. The last page is filled only when fillLastPage asks for it.
        if (o.fillPages && (o.fillLastPage || p + 1 < doc.pages.size()))
            while (lines.size() < doc.settings.lines)
                lines.append(QString());
        paginas.append(lines);
    }
    return paginas;
}

} // namespace

QByteArray plainText(const TextDocument &doc, const PlainTextOptions &o)
{
    // Any accent setting other than Keep becomes WithoutAccents. The code page 850 conversion does
    // not use this value.
    const Accents a = doc.settings.accents == Accents::Keep ? Accents::Keep : Accents::WithoutAccents;
    QByteArray out;
    const QList<QStringList> paginas = paginasDeTexto(doc, o);
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        // The form feed stands between pages, so none follows the last one, unlike in escpBytes.
        if (p > 0 && o.formFeed)
            out += '\f';
        for (const QString &line : paginas[p]) {
            out += o.codePage == CodePage::Oem850 ? text::toCodePage850(line) : encodeForPrinter(line, a);
            out += "\r\n";
        }
    }
    return out;
}

QStringList plainTextLines(const TextDocument &doc, const PlainTextOptions &o)
{
    QStringList out;
    const QList<QStringList> paginas = paginasDeTexto(doc, o);
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        QStringList lines = paginas[p];
        if (p > 0 && o.formFeed) {
            // A page without lines gets an empty one to carry the form feed, so the page break is
            // not lost.
            if (lines.isEmpty())
                lines.append(QString());
            lines.first().prepend(u'\f');
        }
        out += lines;
    }
    return out;
}

// Follows from the nominal pitch and spacing: 80 columns at 10 cpi are 203.2 mm, and 66 lines at 6
// per inch are 279.4 mm.
QSizeF textPageSizeMm(const TextPage &page, const TextSettings &s)
{
    const double cellMm = 25.4 / double(int(s.pitch));
    const double lineMm = 25.4 / double(int(s.lpi));
    return QSizeF(lastColumn(page, s) * cellMm, lastLine(page, s) * lineMm);
}

void paintTextPage(QPainter &painter, const QRectF &target, const TextPage &page, const TextSettings &s, bool ruled,
                   bool striped)
{
    const QSizeF mm = textPageSizeMm(page, s);
    // The smaller ratio fits the whole page without distorting it; space left over falls to the
    // right or at the bottom.
    const double scale = std::min(target.width() / mm.width(), target.height() / mm.height());
    const double cellW = 25.4 / double(int(s.pitch)) * scale;
    const double lineH = 25.4 / double(int(s.lpi)) * scale;
    const int lines = lastLine(page, s);
    const int cols = lastColumn(page, s);
    const QPointF origin = target.topLeft();

    painter.save();
    if (striped) {
        // continuous green-bar paper: three lines shaded, three plain
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 240, 220));
        // The last band is cut at the page's end: with 32 lines it starts at offset 30 and is 2
        // lines high.
        for (int l = 0; l < lines; l += 6)
            painter.drawRect(QRectF(origin.x(), origin.y() + l * lineH, cols * cellW, std::min(3, lines - l) * lineH));
    }
    if (ruled) {
        painter.setPen(QPen(QColor(225, 225, 235), 0));
        for (int l = 1; l <= lines; ++l)
            painter.drawLine(QPointF(origin.x(), origin.y() + l * lineH), QPointF(origin.x() + cols * cellW, origin.y() + l * lineH));
        for (int c = 10; c < cols; c += 10)
            painter.drawLine(QPointF(origin.x() + c * cellW, origin.y()), QPointF(origin.x() + c * cellW, origin.y() + lines * lineH));
    }

    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
    // Letters are sized to 78% of the line height, converted from device pixels to points: a
    // 100-pixel line at 600 dpi gives 9.36 points. The floor of 1 keeps the size positive on tiny
    // targets.
    font.setPointSizeF(std::max(1.0, lineH * 0.78 * 72.0 / dpi));
    painter.setPen(Qt::black);
    // A later text over an earlier one replaces it, as on the printer's line and in the page
    // grid: the covered characters of the earlier one are not drawn.
    QHash<int, QList<int>> porLinha;
    // Indexes are added in write order, so within a line a higher index means a later text.
    for (int i = 0; i < page.cells.size(); ++i)
        porLinha[page.cells[i].line].append(i);
    for (int i = 0; i < page.cells.size(); ++i) {
        const TextCell &c = page.cells[i];
        QString text = c.text;
        // Page columns taken by one character of this cell: 0.5 for 20 cpi on a 10 cpi page.
        const double ratio = double(int(s.pitch)) / charsPerInch(c.style, s.pitch);
        for (int j : porLinha.value(c.line)) {
            if (j <= i)
                continue;
            const TextCell &o = page.cells[j];
            const double from = o.column, to = o.column + widthInCells(o.text, o.style, s.pitch);
            for (int k = 0; k < text.size(); ++k) {
                const double col = c.column + k * ratio;
                // Blanks a character that overlaps the later text even partly. The tolerance keeps
                // mere contact from counting: against a text starting at column 5, a one-column
                // character at column 4 ends exactly there and stays. Writing a blank instead of
                // removing the character keeps the following ones in place.
                if (col + ratio > from + 1e-9 && col < to - 1e-9)
                    text[k] = u' ';
            }
        }
        QFont f = font;
        f.setBold(c.style & Bold);
        f.setItalic(c.style & Italic);
        f.setUnderline(c.style & Underline);
        painter.setFont(f);
        // Measured for the cell's own font, since bold or italic may differ in width; the scaling
        // below then makes a character exactly as wide as its pitch demands, whichever font was
        // found.
        const double advance = QFontMetricsF(f, painter.device()).horizontalAdvance(QLatin1Char('M'));
        const double wanted = cellW * double(int(s.pitch)) / charsPerInch(c.style, s.pitch);
        painter.save();
        // Moves to the baseline before scaling, so the horizontal stretch affects the letters and
        // not the cell's position.
        painter.translate(origin.x() + (c.column - 1) * cellW, origin.y() + (c.line - 1) * lineH + lineH * 0.78);
        painter.scale(wanted / advance, 1.0);
        painter.drawText(QPointF(0, 0), text);
        painter.restore();
    }
    painter.restore();
}

bool writeTextPdf(const TextDocument &doc, const QString &path)
{
    QPdfWriter pdf(path);
    pdf.setResolution(600);
    pdf.setTitle(doc.settings.title);
    pdf.setCreator(QStringLiteral("Carrovelox"));
    const auto pageSize = [&](const TextPage &p) {
        // ExactMatch keeps the computed size from being replaced by a similar standard paper size.
        return QPageSize(textPageSizeMm(p, doc.settings), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    };
    // A document without pages still yields a PDF with one empty page.
    const QList<TextPage> pages = doc.pages.isEmpty() ? QList<TextPage>{TextPage{}} : doc.pages;
    // Size and margins are set before the painter begins, because that opens the first page. For
    // the same reason the loop sets each later size before newPage.
    pdf.setPageSize(pageSize(pages.first()));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        printMessage(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
        return false;
    }
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            pdf.setPageSize(pageSize(pages[i]));
            pdf.newPage();
        }
        const QRectF target(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
        paintTextPage(painter, target, pages[i], doc.settings);
    }
    return painter.end();
}

bool sendRaw(const TextDocument &doc) { return sendRawBytes(escpBytes(doc), doc.settings); }

// Tries the destinations in order: a raw file, when named, takes the bytes and nothing reaches a
// queue; otherwise the optional queue test runs, then lp.
bool sendRawBytes(const QByteArray &bytes, const TextSettings &s)
{
    if (!s.rawFile.isEmpty()) {
        QFile f(s.rawFile);
        if (!f.open(QIODevice::WriteOnly)) {
            printMessage(QStringLiteral("Não foi possível gravar em %1.").arg(s.rawFile));
            return false;
        }
        // lp is told the number of copies, but a file has to receive the bytes repeatedly; zero or
        // a negative count still writes one.
        for (int i = 0; i < std::max(1, s.copies); ++i)
            f.write(bytes);
        return f.flush();
    }
    if (s.testPort) {
        // the queue must exist and accept jobs before anything is sent
        QProcess lpstat;
        // Without a queue name, the check asks for the default destination instead.
        lpstat.start(QStringLiteral("lpstat"), s.queue.isEmpty() ? QStringList{QStringLiteral("-d")}
                                                                 : QStringList{QStringLiteral("-p"), s.queue});
        if (!lpstat.waitForFinished(30000) || lpstat.exitStatus() != QProcess::NormalExit || lpstat.exitCode() != 0
            || lpstat.readAllStandardOutput().contains("disabled")) {
            printMessage(QStringLiteral("A impressora %1 não está pronta.").arg(s.queue.isEmpty() ? s.port : s.queue));
            return false;
        }
    }
    QTemporaryFile tmp;
    // The data must be flushed because lp is another process reading the file by name. The file is
    // removed when tmp goes out of scope, so the function waits for lp before returning.
    if (!tmp.open() || tmp.write(bytes) != bytes.size() || !tmp.flush()) {
        printMessage(QStringLiteral("Não foi possível preparar a impressão."));
        return false;
    }
    // Arguments travel as a list: a queue or title never reaches a shell.
    QStringList args;
    if (!s.queue.isEmpty())
        args << QStringLiteral("-d") << s.queue;
    // The raw option keeps the print system from converting the control codes.
    args << QStringLiteral("-o") << QStringLiteral("raw") << QStringLiteral("-n") << QString::number(std::max(1, s.copies));
    if (!s.title.isEmpty())
        args << QStringLiteral("-t") << s.title;
    args << QStringLiteral("--") << tmp.fileName();
    QProcess lp;
    lp.start(QStringLiteral("lp"), args);
    if (!lp.waitForFinished(60000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString err = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        printMessage(QStringLiteral("Erro ao enviar para a impressora%1%2")
                         .arg(s.queue.isEmpty() ? QString() : QStringLiteral(" ") + s.queue,
                              err.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + err));
        return false;
    }
    return true;
}

bool printTextToSystemPrinter(const TextDocument &doc)
{
    QPrinter printer(QPrinter::HighResolution);
    // With no name set, QPrinter keeps the system's default printer.
    if (!doc.settings.systemPrinter.isEmpty())
        printer.setPrinterName(doc.settings.systemPrinter);
    printer.setDocName(doc.settings.title);
    printer.setCopyCount(std::max(1, doc.settings.copies));
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer)) {
        printMessage(QStringLiteral("Nenhuma impressora disponível."));
        return false;
    }
    for (qsizetype i = 0; i < doc.pages.size(); ++i) {
        // Beginning the painter already opened the first page, so a new one is asked for only
        // between pages.
        if (i > 0)
            printer.newPage();
        // The painter's origin is already the corner of the printable area, so only the area's
        // size is used; its offset would shift the page twice.
        const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
        paintTextPage(painter, QRectF(QPointF(0, 0), area.size()), doc.pages[i], doc.settings);
    }
    return painter.end();
}

} // namespace cv::print
