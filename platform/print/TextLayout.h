#pragma once
// Dot-matrix layouts as tables: a page set-up and an ordered list of items that render into a
// TextJob. A layout is a C++ declaration in its subsystem, one per code; only what a table
// cannot say is a named custom step. Its tests render it from a fixture record with
// layoutGrid() and compare the lines with a golden file (tests/support/GoldenGrid.h).
//
//   const TextLayout exemplo{
//       {.lines = 33, .columns = 93, .pitch = Pitch::S12cpp,
//        .printer = {PrinterModel::Epson, {{"graficas", PrinterModel::Grafico}}},
//        .zoom = 98, .title = lit("COLETA NR: ") + fld("Coleta")},
//       {
//           cell(1, 1, lit("ORDEM DE COLETA"), Bold | Expanded),
//           cell(3, 1, fld("RazaoSocial"), Bold).when(!named("outraFirma")),
//           cell(19, 74, lit("X")).when(equals(fld("CifFob"), "CIF")),
//           cell(25, 85, masked("######", num("Volumes"))),
//           cell(12, 80, trim(fld("NotaFiscal"))).align(Align::RightEndsAt),
//           Grid{.list = "Notas", .item = trim(col("NotaFiscal")), .firstLine = 21, .lastLine = 22,
//                .column = 12, .perLine = 6, .step = 0, .fewOnLastLine = true},
//           Lines{.list = "Obs", .item = col("Observacao"), .firstLine = 27, .lastLine = 31,
//                 .column = 5, .width = 57},
//           custom("setor", [](LayoutContext &c) { ... }),
//       }};
//
// Values are texts (Text) built from literals, fields of the record (fld), fields of the list
// row being printed (col), cuts, joins and numbers by mask (Num). Conditions (Cond) are named
// predicates of the data source or tests on values. Lines are absolute, or relative to the
// running line (run(n)) that items advance for blocks that move down with the data.
// Items print in table order, so a later item overstrikes an earlier one at the same place.

#include "platform/print/TextJob.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <variant>

namespace cv::print::layout {

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a layout reads. Each subsystem implements it over its holder of print data (see
// DataSetLayoutSource); tests use the same over a record made in memory.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // The field's text as a form prints it: fixed texts keep their blanks, a date-time is
    // "dd/mm/yyyy" plus the time unless midnight, a real its shortest form (15 significant
    // digits, decimal comma), an integer its digits; empty when null or not in the record.
    virtual QString text(const QString &field) const = 0;
    virtual double number(const QString &field) const = 0;   // 0 when null
    virtual bool isNull(const QString &field) const = 0;
    // Rows of a list of the record (nested rows), read by position from 0.
    virtual int rowCount(const QString &list) const = 0;
    virtual QString rowText(const QString &list, int row, const QString &field) const = 0;
    virtual double rowNumber(const QString &list, int row, const QString &field) const = 0;
    // Named predicates (installation rules and the like); an unknown name throws LayoutError.
    virtual bool predicate(const QString &name) const = 0;
    // Named look-ups: the columns of the row found, empty when none.
    virtual QStringList lookup(const QString &name) const = 0;
};

struct LayoutContext {
    TextJob &job;
    const LayoutSource &source;
    int line = 1;          // the running line
    QString list;          // the list whose row col() reads
    int row = -1;
};

// ---- values -----------------------------------------------------------------------------
class Text {
public:
    using Fn = std::function<QString(const LayoutContext &)>;
    Text() = default;
    Text(const char *literal);
    Text(const QString &literal);
    explicit Text(Fn fn) : m_fn(std::move(fn)) {}
    QString operator()(const LayoutContext &c) const { return m_fn ? m_fn(c) : QString(); }
private:
    Fn m_fn;
};

class Num {
public:
    using Fn = std::function<double(const LayoutContext &)>;
    Num(double constant);
    explicit Num(Fn fn) : m_fn(std::move(fn)) {}
    double operator()(const LayoutContext &c) const { return m_fn(c); }
private:
    Fn m_fn;
};

class Cond {
public:
    using Fn = std::function<bool(const LayoutContext &)>;
    Cond() = default;                      // always true
    explicit Cond(Fn fn) : m_fn(std::move(fn)) {}
    bool operator()(const LayoutContext &c) const { return !m_fn || m_fn(c); }
private:
    Fn m_fn;
};

Text lit(const QString &s);
Text fld(const QString &field);          // a field of the record
Text col(const QString &field);          // a field of the list row being printed
Text operator+(const Text &a, const Text &b);
Text first(int n, const Text &t);        // the first n characters
Text mid(int from, int to, const Text &t);   // characters from..to, counted from 1
Text trim(const Text &t);
Text upper(const Text &t);               // a to z only; accented letters stay as they are
// Parts joined by `sep`; an empty part still gives its separator.
Text join(const QString &sep, QList<Text> parts);
// Rounded to the mask's decimals, grouped, padded on the left to the mask's length, never cut.
Text masked(const QString &mask, const Num &n);
// By mask with Brazilian separators, not padded; with padLeft for "left-padded to N" fields.
Text formatted(const QString &mask, const Num &n);
// Blanks in front up to `width`; a longer text is never cut.
Text padLeft(int width, const Text &t);
// Day ("dd"), month name and year ("yyyy") taken from a date's text "dd/mm/yyyy...".
Text dayOf(const Text &date);
Text monthNameOf(const Text &date);
Text yearOf(const Text &date);
Text lookupColumn(const QString &lookup, int column);   // column from 0; empty without a row
// A field of the list's row `row` (from 0) outside a list item: empty when there is no such row.
Text rowField(const QString &list, int row, const QString &field);

Num num(const QString &field);
Num numCol(const QString &field);
Num sum(std::initializer_list<const char *> fields);
// n times factor, rounded to cents half to even.
Num scaled(const Num &n, const Num &factor);

Cond named(const QString &predicate);
Cond operator!(const Cond &c);
Cond operator&&(const Cond &a, const Cond &b);
Cond operator||(const Cond &a, const Cond &b);
Cond equals(const Text &t, const QString &value);   // exact, case-sensitive
Cond blank(const Text &t);                           // empty once trimmed
Cond isNull(const QString &field);
Cond hasRows(const QString &list);

// ---- items ------------------------------------------------------------------------------
// A line: absolute, or the running line plus an offset.
struct LinePos {
    LinePos(int l) : line(l) {}
    int line;
    bool running = false;
    int resolve(const LayoutContext &c) const { return running ? c.line + line : line; }
};
LinePos run(int offset = 0);

enum class Align { Left, Center, RightEndsAt, RightEndsBefore };

struct Cell {
    LinePos line;
    int column;
    Text value;
    int style = 0;
    Align alignment = Align::Left;
    Cond condition;
    Cell &when(Cond c) { condition = std::move(c); return *this; }
    Cell &align(Align a) { alignment = a; return *this; }
};
Cell cell(LinePos line, int column, Text value, int style = 0);

// A list laid out a number per line: from (firstLine, column), `perLine` items, each step
// `step` columns on (0: the previous text's length plus one). With `fewOnLastLine` a list that
// fits one line goes on the last line and a longer one starts a line earlier per extra line.
// Items past the last line are left out.
struct Grid {
    QString list;
    Text item;
    LinePos firstLine = 1;
    int lastLine = 1;
    int column = 1;
    int perLine = 1;
    int step = 0;
    bool fewOnLastLine = false;
    int style = 0;
    Cond condition;
};

// One text cut into pieces of `length`, each printed at its place after its prefix.
struct Place {
    LinePos line;
    int column;
    Text prefix = {};
};
struct Pieces {
    Text text;
    int length;
    QList<Place> places;
    int style = 0;
    Cond condition;
};
// Places on consecutive lines from `line`, `count` of them, all at `column`.
QList<Place> consecutive(LinePos line, int column, int count);

// One list row per line from firstLine to lastLine (0: no limit), cut to `width` (0: whole).
// With several prefixes each row prints that many pieces of `width`, one per line; a later
// piece that is blank leaves its line to the next row when `blankPieceKeepsLine` is false.
// `stopAtBlank` ends the list at the first blank row. The running line ends on the line after
// the last one printed when `movesRunning`. Without a last line, `nextPageLine` makes a list
// that passes the page's last line go on on a new page from that line (0: past the page).
// `firstRow` skips the list's rows before it (a list whose first row prints elsewhere).
struct Lines {
    QString list;
    Text item;
    LinePos firstLine = 1;
    int lastLine = 0;
    int column = 1;
    int width = 0;
    QList<Text> prefixes = {};
    bool stopAtBlank = false;
    bool blankPieceKeepsLine = true;
    bool movesRunning = false;
    int style = 0;
    Cond condition;
    int nextPageLine = 0;
    int firstRow = 0;
};

// Sets the running line (absolute, or relative to itself).
struct SetLine {
    LinePos to;
    Cond condition;
};

// Code for what a table cannot say: look-ups with fallbacks, brackets, recomputed amounts.
struct Custom {
    QString name;
    std::function<void(LayoutContext &)> run;
    Cond condition;
};
Custom custom(const QString &name, std::function<void(LayoutContext &)> run, Cond condition = {});

using LayoutItem = std::variant<Cell, Grid, Pieces, Lines, SetLine, Custom>;

// Renders items in order into the context's job; a custom step uses it to repeat a block
// (the header of every page of a form whose items run over several pages).
void renderItems(const QList<LayoutItem> &items, LayoutContext &c);


// ---- page set-up ------------------------------------------------------------------------
// A setting with its usual value and the values the first matching named predicate chooses.
template <class T>
struct Choice {
    Choice(T v) : value(v) {}
    Choice(T v, QList<std::pair<QString, T>> w) : value(v), when(std::move(w)) {}
    T value;
    QList<std::pair<QString, T>> when;
    T pick(const LayoutSource &s) const
    {
        for (const auto &[name, v] : when)
            if (s.predicate(name))
                return v;
        return value;
    }
};

struct LayoutPage {
    Choice<int> lines = 66;
    Choice<int> columns = 80;
    Choice<LinesPerInch> lpi = LinesPerInch::Seis;
    Choice<Pitch> pitch = Pitch::S10cpp;
    Choice<PrinterModel> printer = PrinterModel::Epson;
    Choice<int> zoom = 100;            // -1 fits the page
    Choice<int> copies = 1;
    Choice<bool> alwaysPreview = false;   // previews whatever the caller asked
    Text title;
};

struct TextLayout {
    LayoutPage page;
    QList<LayoutItem> items;
};

// The job with the layout's settings, opened, with every item rendered; not closed.
TextJob renderLayout(const TextLayout &layout, const LayoutSource &source, bool preview);
// Renders and closes: previews or prints. False when the output failed.
bool printLayout(const TextLayout &layout, const LayoutSource &source, bool preview);
// The rendered pages as grid lines, pages after the first behind a "\f" line (golden files).
QStringList layoutGrid(const TextLayout &layout, const LayoutSource &source);

} // namespace cv::print::layout
