/*
 * Turns a declared layout and a data source into a text job. Texts, numbers and conditions are
 * small functions that read nothing when built; they run later against a LayoutContext, which
 * carries the job, the source, the running line and the current list row. renderLayout() fills the
 * settings, opens the job and walks the items in order, so an item that moves the running line
 * shifts later ones placed relative to it. printLayout() sends the result, while layoutGrid() only
 * turns it into text lines.
 */
#include "platform/print/TextLayout.h"

#include "platform/print/TextRender.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::print::layout {

Text::Text(const char *literal) : Text(QString::fromUtf8(literal)) {}

Text::Text(const QString &literal)
    : m_fn([literal](const LayoutContext &) { return literal; })
{
}

Num::Num(double constant)
    : m_fn([constant](const LayoutContext &) { return constant; })
{
}

Text lit(const QString &s) { return Text(s); }

Text fld(const QString &field)
{
    return Text([field](const LayoutContext &c) { return c.source.text(field); });
}

Text col(const QString &field)
{
    return Text([field](const LayoutContext &c) {
        // The row starts at -1 and rowContext() sets it, so col() belongs in the item texts and
        // prefixes of a list.
        if (c.row < 0)
            throw LayoutError("col(" + field.toStdString() + ") outside a list");
        return c.source.rowText(c.list, c.row, field);
    });
}

Text operator+(const Text &a, const Text &b)
{
    return Text([a, b](const LayoutContext &c) { return a(c) + b(c); });
}

Text first(int n, const Text &t)
{
    return Text([n, t](const LayoutContext &c) { return t(c).left(n); });
}

Text mid(int from, int to, const Text &t)
{
    // Both ends count from 1 and are included: mid(3, 5) of "ABCDEFG" takes "CDE". An end before
    // the start gives an empty text.
    return Text([from, to, t](const LayoutContext &c) { return t(c).mid(from - 1, qMax(0, to - from + 1)); });
}

Text trim(const Text &t)
{
    return Text([t](const LayoutContext &c) { return t(c).trimmed(); });
}

Text upper(const Text &t)
{
    return Text([t](const LayoutContext &c) {
        QString s = t(c);
        // Only a to z change, so "ação" becomes "AçãO"; toUpper() would change the accented
        // letters as well.
        for (QChar &ch : s)
            if (ch >= u'a' && ch <= u'z')
                ch = QChar(ch.unicode() - (u'a' - u'A'));
        return s;
    });
}

Text join(const QString &sep, QList<Text> parts)
{
    return Text([sep, parts = std::move(parts)](const LayoutContext &c) {
        QStringList out;
        out.reserve(parts.size());
        for (const Text &p : parts)
            out << p(c);
        // Empty parts keep their separator: "A", "" and "B" joined by "-" give "A--B".
        return out.join(sep);
    });
}

Text masked(const QString &mask, const Num &n)
{
    return Text([mask, n](const LayoutContext &c) { return maskedNumber(mask, n(c)); });
}

Text formatted(const QString &mask, const Num &n)
{
    return Text([mask, n](const LayoutContext &c) { return cv::text::formatFloat(mask, n(c)); });
}

Text padLeft(int width, const Text &t)
{
    // Pads but never cuts: a text longer than the width comes back whole.
    return Text([width, t](const LayoutContext &c) { return t(c).rightJustified(width, QLatin1Char(' ')); });
}

namespace {

// "dd/mm/yyyy" at the start of a date's text; anything else has no parts.
bool looksLikeDate(const QString &s)
{
    // The length is tested first so that both index reads stay in range. Digits are not checked,
    // and a time may follow the date.
    return s.size() >= 10 && s[2] == u'/' && s[5] == u'/';
}

} // namespace

Text dayOf(const Text &date)
{
    return Text([date](const LayoutContext &c) {
        const QString s = date(c);
        return looksLikeDate(s) ? s.left(2) : QString();
    });
}

Text monthNameOf(const Text &date)
{
    return Text([date](const LayoutContext &c) {
        const QString s = date(c);
        if (!looksLikeDate(s))
            return QString();
        // For "07/03/2025" this reads "03", giving 3. Text that is no number converts to 0, which
        // the range check turns into an empty name.
        const int m = s.mid(3, 2).toInt();
        return m >= 1 && m <= 12 ? cv::text::monthName(m) : QString();
    });
}

Text yearOf(const Text &date)
{
    return Text([date](const LayoutContext &c) {
        const QString s = date(c);
        return looksLikeDate(s) ? s.mid(6, 4) : QString();
    });
}

Text lookupColumn(const QString &lookup, int column)
{
    return Text([lookup, column](const LayoutContext &c) { return c.source.lookup(lookup).value(column); });
}

Text rowField(const QString &list, int row, const QString &field)
{
    return Text([list, row, field](const LayoutContext &c) {
        // Rows count from 0; one that the list does not have gives an empty text.
        return row >= 0 && row < c.source.rowCount(list) ? c.source.rowText(list, row, field) : QString();
    });
}

Num num(const QString &field)
{
    return Num([field](const LayoutContext &c) { return c.source.number(field); });
}

Num numCol(const QString &field)
{
    return Num([field](const LayoutContext &c) {
        if (c.row < 0)
            throw LayoutError("numCol(" + field.toStdString() + ") outside a list");
        return c.source.rowNumber(c.list, c.row, field);
    });
}

Num sum(std::initializer_list<const char *> fields)
{
    // The names are copied now because the initializer list's array ends with the call, while the
    // sum is worked out later, at render time.
    QStringList names;
    for (const char *f : fields)
        names << QString::fromUtf8(f);
    return Num([names](const LayoutContext &c) {
        double total = 0;
        for (const QString &f : names)
            total += c.source.number(f);
        return total;
    });
}

Num scaled(const Num &n, const Num &factor)
{
    return Num([n, factor](const LayoutContext &c) { return cv::text::roundMoney(n(c) * factor(c)); });
}

Cond named(const QString &predicate)
{
    return Cond([predicate](const LayoutContext &c) { return c.source.predicate(predicate); });
}

Cond operator!(const Cond &a)
{
    return Cond([a](const LayoutContext &c) { return !a(c); });
}

Cond operator&&(const Cond &a, const Cond &b)
{
    // The right side is evaluated only when the left is true, so the left can guard it.
    return Cond([a, b](const LayoutContext &c) { return a(c) && b(c); });
}

Cond operator||(const Cond &a, const Cond &b)
{
    return Cond([a, b](const LayoutContext &c) { return a(c) || b(c); });
}

Cond equals(const Text &t, const QString &value)
{
    return Cond([t, value](const LayoutContext &c) { return t(c) == value; });
}

Cond blank(const Text &t)
{
    return Cond([t](const LayoutContext &c) { return t(c).trimmed().isEmpty(); });
}

Cond isNull(const QString &field)
{
    return Cond([field](const LayoutContext &c) { return c.source.isNull(field); });
}

Cond hasRows(const QString &list)
{
    return Cond([list](const LayoutContext &c) { return c.source.rowCount(list) > 0; });
}

LinePos run(int offset)
{
    LinePos p(offset);
    // Marks the number as an offset from the running line rather than a line of the page.
    p.running = true;
    return p;
}

Cell cell(LinePos line, int column, Text value, int style)
{
    return Cell{line, column, std::move(value), style, Align::Left, Cond()};
}

QList<Place> consecutive(LinePos line, int column, int count)
{
    QList<Place> out;
    for (int i = 0; i < count; ++i) {
        // The whole position is copied and just its number grows, so a running one stays running:
        // three places from run(2) are run(2), run(3) and run(4).
        LinePos l = line;
        l.line += i;
        out.append(Place{l, column});
    }
    return out;
}

Custom custom(const QString &name, std::function<void(LayoutContext &)> run, Cond condition)
{
    return Custom{name, std::move(run), std::move(condition)};
}

namespace {

LayoutContext rowContext(const LayoutContext &c, const QString &list, int row)
{
    // Works on a copy, so the caller's own list and row stay as they were.
    LayoutContext r = c;
    r.list = list;
    r.row = row;
    return r;
}

// std::visit picks the overload for the kind of item. The context is held by reference, so a line
// moved by one item is seen by the next.
struct ItemRenderer {
    LayoutContext &c;

    void operator()(const Cell &x)
    {
        if (!x.condition(c))
            return;
        const QString text = x.value(c);
        const int line = x.line.resolve(c);
        switch (x.alignment) {
        case Align::Left:
            c.job.print(line, x.column, text, x.style);
            break;
        case Align::Center:
            c.job.printCentered(line, x.column, text, x.style);
            break;
        case Align::RightEndsAt:
            c.job.printRight(line, x.column, text, RightEdge::EndsAt, x.style);
            break;
        case Align::RightEndsBefore:
            c.job.printRight(line, x.column, text, RightEdge::EndsBefore, x.style);
            break;
        }
    }

    void operator()(const Grid &x)
    {
        // The perLine test also guards the division below.
        if (!x.condition(c) || x.perLine < 1)
            return;
        const int count = c.source.rowCount(x.list);
        const int first = x.firstLine.resolve(c);
        const int last = x.firstLine.running ? first + (x.lastLine - x.firstLine.line) : x.lastLine;
        int line = first;
        if (x.fewOnLastLine) {
            const int needed = qMax(1, (count + x.perLine - 1) / x.perLine);
            line = qMax(first, last - needed + 1);
        }
        int column = x.column;
        int onLine = 0;
        for (int r = 0; r < count && line <= last; ++r) {
            const QString text = x.item(rowContext(c, x.list, r));
            c.job.print(line, column, text, x.style);
            if (++onLine == x.perLine) {
                ++line;
                column = x.column;
                onLine = 0;
            } else {
                // Without a fixed step, the next item follows after one blank column.
                column += x.step > 0 ? x.step : int(text.size()) + 1;
            }
        }
    }

    void operator()(const Pieces &x)
    {
        if (!x.condition(c) || x.length < 1)
            return;
        const QString text = x.text(c);
        // A place prints even when the text has run out, with its prefix alone: "ABCDEFGH" in
        // pieces of 5 gives "ABCDE", "FGH", then empty pieces. Text beyond the last place is
        // dropped.
        for (int i = 0; i < x.places.size(); ++i) {
            const Place &p = x.places[i];
            c.job.print(p.line.resolve(c), p.column, p.prefix(c) + text.mid(qsizetype(i) * x.length, x.length), x.style);
        }
    }

    void operator()(const Lines &x)
    {
        if (!x.condition(c))
            return;
        const int count = c.source.rowCount(x.list);
        int line = x.firstLine.resolve(c);
        // Zero stands for no limit; otherwise a running list's end moves with its start, as in a
        // grid.
        const int last = x.lastLine <= 0 ? 0 : x.firstLine.running ? line + (x.lastLine - x.firstLine.line) : x.lastLine;
        const auto full = [&] { return last > 0 && line > last; };
        const auto turnPage = [&] {
            if (last == 0 && x.nextPageLine > 0 && line > c.job.settings().lines) {
                c.job.newPage();
                line = x.nextPageLine;
            }
        };
        for (int r = qMax(0, x.firstRow); r < count && !full(); ++r) {
            const LayoutContext rc = rowContext(c, x.list, r);
            const QString text = x.item(rc);
            // A blank row ends the whole list; rows after it are not read.
            if (x.stopAtBlank && text.trimmed().isEmpty())
                break;
            if (x.prefixes.isEmpty()) {
                turnPage();
                c.job.print(line++, x.column, x.width > 0 ? text.left(x.width) : text, x.style);
                continue;
            }
            // Each prefix stands for one possible line of the row and takes the next width
            // characters. Without a width, the whole text goes on the first line and the other
            // prefixes print alone.
            for (int i = 0; i < x.prefixes.size() && !full(); ++i) {
                const QString piece = x.width > 0 ? text.mid(qsizetype(i) * x.width, x.width) : (i == 0 ? text : QString());
                turnPage();
                c.job.print(line, x.column, x.prefixes[i](rc) + piece, x.style);
                if (i == 0 || !piece.trimmed().isEmpty() || x.blankPieceKeepsLine)
                    ++line;
            }
        }
        // Leaves the running line where the next row would have gone; an empty list leaves it at
        // the list's first line.
        if (x.movesRunning)
            c.line = line;
    }

    void operator()(const SetLine &x)
    {
        if (x.condition(c))
            c.line = x.to.resolve(c);
    }

    void operator()(const Custom &x)
    {
        if (x.condition(c) && x.run)
            x.run(c);
    }
};

} // namespace

void renderItems(const QList<LayoutItem> &items, LayoutContext &c)
{
    // Order matters: items share the running line, and the job keeps writes in the order they are
    // made.
    ItemRenderer render{c};
    for (const LayoutItem &item : items)
        std::visit(render, item);
}

TextJob renderLayout(const TextLayout &layout, const LayoutSource &source, bool preview)
{
    TextJob job;
    LayoutContext c{job, source, 1, QString(), -1};
    const LayoutPage &p = layout.page;
    TextSettings &s = job.settings();
    s.lines = p.lines.pick(source);
    s.columns = p.columns.pick(source);
    s.lpi = p.lpi.pick(source);
    s.pitch = p.pitch.pick(source);
    s.printer = p.printer.pick(source);
    s.copies = p.copies.pick(source);
    s.testPort = false;
    s.useSpooler = true;
    s.title = p.title(c);
    s.preview.enabled = preview || p.alwaysPreview.pick(source);
    s.preview.zoom = p.zoom.pick(source);
    s.preview.caption = s.title;
    // Opening makes the first page, so a layout whose items print nothing still gives one page.
    job.open();
    renderItems(layout.items, c);
    return job;
}

bool printLayout(const TextLayout &layout, const LayoutSource &source, bool preview)
{
    TextJob job = renderLayout(layout, source, preview);
    // Reached only once the items have rendered: a LayoutError thrown on the way leaves before any
    // output.
    return job.close();
}

QStringList layoutGrid(const TextLayout &layout, const LayoutSource &source)
{
    // The job is never closed, so nothing is previewed or printed; the temporary job lives until
    // documentGrid() has returned.
    return documentGrid(renderLayout(layout, source, false).document());
}

} // namespace cv::print::layout
