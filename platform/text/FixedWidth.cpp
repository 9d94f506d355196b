/*
 * Writes records of fixed-position or delimited fields, and reads fixed-position ones, from a
 * layout described in a text table. FileLayout::parse lets LayoutParser fill and check the layout,
 * and a mistake in the table throws FixedWidthError with its place. RecordWriter keeps one value
 * per named slot and appends the fields in table order, checking the widths that result.
 * ParsedRecord cuts fields out of one line, given as text or as Windows-1252 bytes, and converts
 * them by kind. Writer and reader keep pointers into the layout, so it must outlive them.
 */
#include "platform/text/FixedWidth.h"

#include "platform/text/NumberFormat.h"
#include "platform/text/Windows1252.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace cv::text {

namespace {

QString num(qint64 v)
{
    // File digits: no separators, no locale.
    char buf[24];
    int n = 0;
    const bool negative = v < 0;
    // The magnitude is taken in unsigned arithmetic, because the lowest qint64 has no positive
    // counterpart.
    quint64 u = negative ? quint64(0) - quint64(v) : quint64(v);
    do {
        buf[n++] = char('0' + u % 10);
        u /= 10;
    } while (u);
    QString r;
    r.reserve(n + 1);
    if (negative)
        r += u'-';
    while (n)
        r += QLatin1Char(buf[--n]);
    return r;
}

// Fills exactly `count` places from the right and drops higher digits: 7 at 2 gives "07".
void digits(QChar *out, int v, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        out[i] = QChar(u'0' + v % 10);
        v /= 10;
    }
}

// Ties a word of the layout table to a field kind and to the direction, writing or reading, in
// which that kind may be used.
struct KindName {
    const char *token;
    FieldKind kind;
    bool reading;
};
// Two words may stand for the same kind, as A0 and Z do. Matching is exact, so the case of a word
// counts.
const KindName kKinds[] = {
    {"C", FieldKind::Constant, false},      {"N", FieldKind::Numeric, false},
    {"A", FieldKind::Alpha, false},         {"A0", FieldKind::AlphaZero, false},
    {"Z", FieldKind::AlphaZero, false},     {"NB", FieldKind::NumericBlank, false},
    {"R", FieldKind::NumericBlank, false},  {"X", FieldKind::AsIs, false},
    {"XR", FieldKind::AsIsRagged, false},
    {"D6", FieldKind::DateDmy2, false},     {"D8", FieldKind::DateDmy4, false},
    {"DY8", FieldKind::DateYmd4, false},    {"T6", FieldKind::TimeHms, false},
    {"V", FieldKind::Money, false},         {"AMT", FieldKind::Amount, false},
    {"MUN", FieldKind::Municipality, false}, {"text", FieldKind::ReadText, true},
    {"trim", FieldKind::ReadTrimmed, true}, {"int", FieldKind::ReadInteger, true},
    {"amount", FieldKind::ReadAmount, true}, {"amount-trim", FieldKind::ReadAmountTrimmed, true},
    {"ddmmyy", FieldKind::ReadDateDmy2, true}, {"ddmmyyyy", FieldKind::ReadDateDmy4, true},
    {"yymmdd", FieldKind::ReadDateYmd2, true}, {"cnpj", FieldKind::ReadCnpj, true},
    {"hhmm", FieldKind::ReadHourMinute, true}, {"ddmmyyyy-text", FieldKind::ReadDateText, true},
    {"parts", FieldKind::ReadParts, true},
};

// Width a kind must have, or 0 when the table is free to choose. The date and time code writes a
// set number of digits into an 8-character buffer and appends as many as the field is wide, so a
// table with another width has to be refused while it is parsed.
int fixedWidthOf(FieldKind k)
{
    switch (k) {
    case FieldKind::DateDmy2:
    case FieldKind::TimeHms:
    case FieldKind::ReadDateDmy2:
    case FieldKind::ReadDateYmd2:
        return 6;
    case FieldKind::DateDmy4:
    case FieldKind::DateYmd4:
    case FieldKind::ReadDateDmy4:
    case FieldKind::ReadDateText:
        return 8;
    case FieldKind::ReadCnpj:
        return 14;
    case FieldKind::ReadHourMinute:
        return 4;
    case FieldKind::Municipality:
        return 5;
    default:
        return 0;
    }
}

}  // namespace

namespace detail {

// Works directly on the members of the layout being built, through references. The last entry of
// m_records is the open record: field lines go into it, and finishRecord checks it when the next
// record starts or the table ends.
class LayoutParser {
public:
    LayoutParser(QStringView text, QString &name, int &width, bool &writing, std::vector<std::unique_ptr<RecordLayout>> &records,
           std::vector<CodeTable> &codes, QChar &decimal)
        : m_text(text), m_name(name), m_width(width), m_writing(writing), m_records(records), m_codes(codes), m_decimal(decimal)
    {
    }

    // Throws with the place both in the message and in separate members. start 0 means that no
    // position is known. The line is the one being read, so a fault found by finishRecord carries
    // the line that closed the record, not that of the faulty field.
    [[noreturn]] void fail(const QString &record, int start, const QString &detail) const
    {
        const QString where = record.isEmpty() ? QString() : QStringLiteral(", record %1").arg(record);
        const QString pos = start > 0 ? QStringLiteral(", position %1").arg(start) : QString();
        FixedWidthError e(FixedWidthError::Problem::BadTable,
                          QStringLiteral("Layout %1%2%3 (line %4 of the table): %5")
                              .arg(m_name.isEmpty() ? QStringLiteral("?") : m_name, where, pos)
                              .arg(m_lineNo)
                              .arg(detail));
        e.table = m_name;
        e.record = record;
        e.start = start;
        e.line = m_lineNo;
        e.detail = detail;
        throw e;
    }

    // Splits a line into tokens; a quoted token keeps its blanks ("" inside for a quote).
    QStringList tokens(QStringView line)
    {
        QStringList r;
        qsizetype i = 0;
        while (i < line.size()) {
            while (i < line.size() && line[i].isSpace())
                ++i;
            // A # opens a comment only where a token would begin; inside a word or a quoted text
            // it is an ordinary character.
            if (i >= line.size() || line[i] == u'#')
                break;
            QString t;
            if (line[i] == u'"') {
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    if (line[i] == u'"') {
                        // Two quotes in a row stand for one quote in the text, so the look ahead
                        // must come before the quote is taken as the closing one.
                        if (i + 1 < line.size() && line[i + 1] == u'"') {
                            t += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    t += line[i++];
                }
                if (!closed)
                    fail(currentRecord(), 0, QStringLiteral("unterminated quote"));
                // The leading quote stays on the token so that later steps can tell the text
                // "blanks" from the word blanks. Users of the text drop it with mid(1), and an
                // empty quoted text is a token of one character.
                r.append(u'"' + t);   // marked as quoted
            } else {
                while (i < line.size() && !line[i].isSpace())
                    t += line[i++];
                r.append(t);
            }
        }
        return r;
    }

    QString currentRecord() const { return m_records.empty() ? QString() : m_records.back()->m_name; }

    static bool quoted(const QString &t) { return t.startsWith(u'"'); }

    // Refuses negative numbers as well as non-numbers; `what` names the item in the message.
    int toInt(const QString &t, const char *what)
    {
        bool ok = false;
        const int v = t.toInt(&ok);
        if (!ok || v < 0)
            fail(currentRecord(), 0, QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(what), t));
        return v;
    }

    // Reads the table in one pass, so order matters in it: a record copies the width known at that
    // moment, a field's kind is checked against the direction read so far, and a code source finds
    // only value tables that stand above it. Blank and comment lines still count for the line
    // number.
    void run()
    {
        const QList<QStringView> lines = m_text.split(u'\n');
        for (QStringView raw : lines) {
            ++m_lineNo;
            const QStringList t = tokens(raw);
            if (t.isEmpty())
                continue;
            const QString &w = t[0];
            if (w == QLatin1String("layout") && t.size() == 2) {
                m_name = t[1];
            } else if (w == QLatin1String("width") && t.size() == 2) {
                m_width = toInt(t[1], "width");
            } else if (w == QLatin1String("direction") && t.size() == 2) {
                if (t[1] == QLatin1String("write"))
                    m_writing = true;
                else if (t[1] == QLatin1String("read"))
                    m_writing = false;
                else
                    fail({}, 0, QStringLiteral("direction must be write or read"));
            } else if (w == QLatin1String("decimal") && t.size() == 2) {
                if (t[1] == QLatin1String("point"))
                    m_decimal = u'.';
                else if (t[1] == QLatin1String("comma"))
                    m_decimal = u',';
                else
                    fail({}, 0, QStringLiteral("decimal must be point or comma"));
            } else if (w == QLatin1String("record") && t.size() >= 5 && t[2] == QLatin1String("delimited")) {
                delimitedRecord(t);
            } else if (w == QLatin1String("codes") && t.size() >= 3) {
                codes(t);
            } else if (w == QLatin1String("record") && (t.size() == 2 || (t.size() == 4 && t[2] == QLatin1String("width")))) {
                // The previous record must be checked before the new one is added, because
                // finishRecord looks at the last one in the list.
                finishRecord();
                auto r = std::make_unique<RecordLayout>();
                r->m_name = t[1];
                // A width given on the record line wins over the table's general width.
                r->m_width = t.size() == 4 ? toInt(t[3], "width") : m_width;
                for (const auto &o : m_records)
                    if (o->m_name == r->m_name)
                        fail(r->m_name, 0, QStringLiteral("record named twice"));
                m_records.push_back(std::move(r));
            } else if (!w.isEmpty() && w[0].isDigit()) {
                // A line that starts with a digit describes a field and belongs to the record
                // opened last.
                if (m_records.empty())
                    fail({}, 0, QStringLiteral("field before any record"));
                field(t);
            } else {
                fail(currentRecord(), 0, QStringLiteral("unknown line \"%1\"").arg(raw.trimmed().toString()));
            }
        }
        // No further record line comes to close the last record, so it is checked here.
        finishRecord();
        if (m_name.isEmpty())
            fail({}, 0, QStringLiteral("the table has no layout name"));
        if (m_records.empty())
            fail({}, 0, QStringLiteral("the table has no record"));
    }

    // record NAME delimited "SEP" after|between [quoted] [fields N]
    void delimitedRecord(const QStringList &t)
    {
        finishRecord();
        if (!m_writing)
            fail({}, 0, QStringLiteral("delimited records are written, not read"));
        auto r = std::make_unique<RecordLayout>();
        r->m_name = t[1];
        r->m_delimited = true;
        // The size counts the quote mark kept by tokens, so a size below 2 is an empty separator.
        if (!quoted(t[3]) || t[3].size() < 2)
            fail(r->m_name, 0, QStringLiteral("the separator is a quoted text"));
        r->m_separator = t[3].mid(1);
        if (t[4] == QLatin1String("after"))
            r->m_after = true;
        else if (t[4] != QLatin1String("between"))
            fail(r->m_name, 0, QStringLiteral("the separator stands after or between"));
        // The options may come in either order; `fields` also consumes the number behind it.
        for (qsizetype i = 5; i < t.size(); ++i) {
            if (t[i] == QLatin1String("quoted"))
                r->m_quoted = true;
            else if (t[i] == QLatin1String("fields") && i + 1 < t.size())
                r->m_declaredFields = toInt(t[++i], "fields");
            else
                fail(r->m_name, 0, QStringLiteral("unexpected \"%1\"").arg(t[i]));
        }
        for (const auto &o : m_records)
            if (o->m_name == r->m_name)
                fail(r->m_name, 0, QStringLiteral("record named twice"));
        m_records.push_back(std::move(r));
    }

    void delimitedField(RecordLayout &r, const QStringList &t)
    {
        FieldSpec f;
        // In a delimited record start and end both hold the field's number in the line, not a
        // character position; the width is kept in size, where 0, written as *, means free.
        f.start = f.end = toInt(t[0], "field number");
        if (t.size() < 4)
            fail(r.m_name, f.start, QStringLiteral("a field needs number, width, kind and source"));
        f.size = t[1] == QLatin1String("*") ? 0 : toInt(t[1], "width");
        kind(r, f, t[2]);
        if (const int fixed = fixedWidthOf(f.kind); fixed && f.size != fixed)
            fail(r.m_name, f.start, QStringLiteral("kind %1 has %2 characters").arg(t[2]).arg(fixed));
        // The shortest amount is "0.00", four characters. This also refuses * for an amount.
        if (f.kind == FieldKind::Amount && f.size < 4)
            fail(r.m_name, f.start, QStringLiteral("an amount needs its width"));
        fallbackOf(r, f, t);
        // A quoted constant of free width is taken as it is, since there is no width to compare
        // its length with.
        if (f.kind == FieldKind::Constant && f.size == 0 && quoted(t[3])) {
            f.literal = t[3].mid(1);
            f.hasLiteral = true;
        } else {
            // source() measures with width(), which works from start and end. So end is moved for
            // the length of the call: field 3 with size 8 gets end 10, and afterwards 3 again.
            const int saved = f.end;
            f.end = f.start + std::max(f.size, 1) - 1;   // a constant is checked against its width
            if (f.kind == FieldKind::Constant && f.size == 0)
                fail(r.m_name, f.start, QStringLiteral("a constant needs its text"));
            source(r, f, t[3]);
            f.end = saved;
        }
        r.m_fields.push_back(std::move(f));
    }

    void kind(const RecordLayout &r, FieldSpec &f, const QString &token)
    {
        bool found = false, reading = false;
        for (const KindName &k : kKinds)
            if (token == QLatin1String(k.token)) {
                f.kind = k.kind;
                reading = k.reading;
                found = true;
            }
        if (!found)
            fail(r.m_name, f.start, QStringLiteral("unknown kind %1").arg(token));
        // Both flags equal means a reading kind in a writing table or the reverse.
        if (reading == m_writing)
            fail(r.m_name, f.start, QStringLiteral("kind %1 in a table for %2").arg(token, m_writing ? "writing" : "reading"));
    }

    // An optional fifth token: the quoted text written for an empty value.
    void fallbackOf(const RecordLayout &r, FieldSpec &f, const QStringList &t)
    {
        if (t.size() > 5)
            fail(r.m_name, f.start, QStringLiteral("unexpected \"%1\"").arg(t[5]));
        if (t.size() == 5) {
            // A constant has its own text already and cannot be empty, so a fallback makes no
            // sense for it.
            if (!quoted(t[4]) || f.kind == FieldKind::Constant)
                fail(r.m_name, f.start, QStringLiteral("unexpected \"%1\"").arg(t[4]));
            f.fallback = t[4].mid(1);
            f.hasFallback = true;
        }
    }

    void codes(const QStringList &t)
    {
        CodeTable c;
        c.name = t[1];
        for (qsizetype i = 2; i < t.size(); ++i) {
            const qsizetype eq = t[i].indexOf(u'=');
            // Refuses a word without = and one with nothing before it. The split is at the first
            // =, so the code may be empty or contain another =. The key * sets the code used for
            // values not listed.
            if (eq <= 0)
                fail({}, 0, QStringLiteral("code \"%1\" is not key=code").arg(t[i]));
            const QString key = t[i].left(eq), code = t[i].mid(eq + 1);
            if (key == QLatin1String("*")) {
                c.fallback = code;
                c.hasFallback = true;
            } else {
                c.codes.insert(key, code);
            }
        }
        // Fields refer to a value table by name, so two tables of one name would make the choice
        // ambiguous.
        for (const CodeTable &o : m_codes)
            if (o.name == c.name)
                fail({}, 0, QStringLiteral("value table %1 named twice").arg(c.name));
        m_codes.push_back(std::move(c));
    }

    void field(const QStringList &t)
    {
        RecordLayout &r = *m_records.back();
        if (r.m_delimited)
            return delimitedField(r, t);
        FieldSpec f;
        const QString &range = t[0];
        const qsizetype dash = range.indexOf(u'-');
        // "12" is a field of one character and "12-20" covers both ends, nine characters.
        f.start = toInt(dash < 0 ? range : range.left(dash), "start");
        f.end = dash < 0 ? f.start : toInt(range.mid(dash + 1), "end");
        if (t.size() < 4)
            fail(r.m_name, f.start, QStringLiteral("a field needs positions, width, kind and source"));
        const int width = toInt(t[1], "width");
        if (f.start < 1 || f.end < f.start)
            fail(r.m_name, f.start, QStringLiteral("positions %1 are not start-end").arg(range));
        // The table states the width next to the positions on purpose as a cross-check: 1-10 must
        // come with 10, and a slip in either number stops the parse.
        if (width != f.width())
            fail(r.m_name, f.start,
                 QStringLiteral("width %1 differs from positions %2 (%3 characters)").arg(width).arg(range).arg(f.width()));
        kind(r, f, t[2]);
        if (const int fixed = fixedWidthOf(f.kind); fixed && fixed != f.width())
            fail(r.m_name, f.start, QStringLiteral("kind %1 has %2 characters").arg(t[2]).arg(fixed));
        // a quoted last word is the text of an empty value; words in pairs are options
        if (t.size() == 5 && quoted(t[4]))
            fallbackOf(r, f, t);
        else
            options(r, f, t);
        source(r, f, t[3]);
        r.m_fields.push_back(std::move(f));
    }

    // The parts are given in positions of the record, like the field itself, and must lie within
    // the field. For a field 21-30, "21-27" is valid and "1-7" is not.
    void range(const RecordLayout &r, const FieldSpec &f, const QString &text, int &from, int &to)
    {
        const qsizetype dash = text.indexOf(u'-');
        from = toInt(dash < 0 ? text : text.left(dash), "start");
        to = dash < 0 ? from : toInt(text.mid(dash + 1), "end");
        if (from < f.start || to > f.end || to < from)
            fail(r.m_name, f.start, QStringLiteral("part %1 lies outside the field").arg(text));
    }

    // What follows a field's name: "column N" (reading text) and the parts of an amount.
    void options(const RecordLayout &r, FieldSpec &f, const QStringList &t)
    {
        // Options come in pairs of word and value, so a word left alone at the end is an error.
        // Each word is accepted only for the kind that uses it.
        for (qsizetype i = 4; i < t.size(); i += 2) {
            if (i + 1 >= t.size())
                fail(r.m_name, f.start, QStringLiteral("unexpected \"%1\"").arg(t[i]));
            if (t[i] == QLatin1String("column") && f.kind == FieldKind::ReadText) {
                f.column = toInt(t[i + 1], "column");
                if (f.column < 1 || f.column > f.width())
                    fail(r.m_name, f.start, QStringLiteral("column %1 is not inside the field").arg(t[i + 1]));
            } else if (t[i] == QLatin1String("int") && f.kind == FieldKind::ReadParts) {
                range(r, f, t[i + 1], f.wholeStart, f.wholeEnd);
            } else if (t[i] == QLatin1String("dec") && f.kind == FieldKind::ReadParts) {
                range(r, f, t[i + 1], f.decimalStart, f.decimalEnd);
            } else {
                fail(r.m_name, f.start, QStringLiteral("unexpected \"%1\"").arg(t[i]));
            }
        }
        // A start of 0 means the part was not given. The whole part must end before the decimals
        // begin, but a gap is allowed: int 1-8 dec 10-11 leaves position 9 to the separator.
        if (f.kind == FieldKind::ReadParts && (f.wholeStart == 0 || f.decimalStart == 0 || f.wholeEnd >= f.decimalStart))
            fail(r.m_name, f.start, QStringLiteral("parts need \"int A-B dec C-D\", the whole part first"));
    }

    // Decides where a field's content comes from. A quoted text is tested first, so "hook:x" in
    // quotes is plain text; then come the words blanks and zeros for a constant, a hook, a value
    // table, and last a plain value name.
    void source(RecordLayout &r, FieldSpec &f, const QString &s)
    {
        if (quoted(s)) {
            if (!m_writing)
                fail(r.m_name, f.start, QStringLiteral("a read field has a name, not a value"));
            f.literal = s.mid(1);
            f.hasLiteral = true;
        } else if (f.kind == FieldKind::Constant && (s == QLatin1String("blanks") || s == QLatin1String("zeros"))) {
            f.literal = QString(f.width(), s == QLatin1String("blanks") ? u' ' : u'0');
            f.hasLiteral = true;
        } else if (s.startsWith(QLatin1String("hook:"))) {
            f.hook = s.mid(5);
        } else if (s.startsWith(QLatin1String("code:"))) {
            const QStringList p = s.split(u':');
            if (p.size() != 3 || p[2].isEmpty())
                fail(r.m_name, f.start, QStringLiteral("a code source is code:table:value"));
            for (size_t i = 0; i < m_codes.size(); ++i)
                if (m_codes[i].name == p[1])
                    f.codes = int(i);
            // Still negative when no table of that name was declared above this line.
            if (f.codes < 0)
                fail(r.m_name, f.start, QStringLiteral("no value table %1").arg(p[1]));
            f.name = p[2];
        } else {
            f.name = s;
        }
        if (f.kind == FieldKind::Constant) {
            if (!f.hasLiteral)
                fail(r.m_name, f.start, QStringLiteral("a constant needs its text"));
            // A constant is written without padding or cutting, so its length has to match the
            // field already here.
            if (f.literal.size() != f.width())
                fail(r.m_name, f.start,
                     QStringLiteral("constant \"%1\" has %2 characters, the field %3")
                         .arg(f.literal)
                         .arg(f.literal.size())
                         .arg(f.width()));
        }
        // When writing, these kinds look at the typed value and not at a text, so a literal would
        // have no effect on what they print.
        if (f.hasLiteral && (f.kind == FieldKind::DateDmy2 || f.kind == FieldKind::DateDmy4 || f.kind == FieldKind::DateYmd4
                             || f.kind == FieldKind::TimeHms || f.kind == FieldKind::Money || f.kind == FieldKind::Amount))
            fail(r.m_name, f.start, QStringLiteral("dates, times and money take a value, not a text"));
        // Fields with the same name share one slot, so a value set once reaches each place where
        // it is written. Literal and hook fields have no name and take no slot.
        if (!f.name.isEmpty()) {
            const auto it = r.m_slots.constFind(f.name);
            if (it != r.m_slots.constEnd()) {
                f.slot = it.value();
            } else {
                f.slot = int(r.m_slotNames.size());
                r.m_slotNames.push_back(f.name);
                r.m_slots.insert(f.name, f.slot);
            }
        }
    }

    void finishRecord()
    {
        if (m_records.empty())
            return;
        const RecordLayout &r = *m_records.back();
        if (r.m_delimited) {
            if (r.m_fields.empty())
                fail(r.m_name, 0, QStringLiteral("the record has no field"));
            // Delimited fields are found by counting separators, so their numbers must run 1, 2, 3
            // without a gap or a repeat.
            for (size_t i = 0; i < r.m_fields.size(); ++i)
                if (r.m_fields[i].start != int(i) + 1)
                    fail(r.m_name, r.m_fields[i].start, QStringLiteral("field %1 stands where field %2 belongs")
                                                            .arg(r.m_fields[i].start).arg(i + 1));
            // 0 means that the record line declared no count, and nothing is compared.
            if (r.m_declaredFields && r.m_declaredFields != int(r.m_fields.size()))
                fail(r.m_name, 0, QStringLiteral("the record declares %1 fields and lists %2")
                                      .arg(r.m_declaredFields).arg(r.m_fields.size()));
            return;
        }
        if (r.m_width <= 0)
            fail(r.m_name, 0, QStringLiteral("the record has no width"));
        if (r.m_fields.empty())
            fail(r.m_name, 0, QStringLiteral("the record has no field"));
        if (m_writing) {
            // First position not yet covered. The writer appends fields one after another without
            // seeking, so in a writing table they must touch and stand in order: after 1-5 a field
            // at 7 reports the gap 6-6, and one at 5 an overlap.
            int next = 1;
            for (const FieldSpec &f : r.m_fields) {
                if (f.start > next)
                    fail(r.m_name, next, QStringLiteral("gap: positions %1-%2 have no field").arg(next).arg(f.start - 1));
                if (f.start < next)
                    fail(r.m_name, f.start, QStringLiteral("overlap: position %1 is already taken").arg(f.start));
                next = f.end + 1;
            }
            // A ragged field may come out shorter than its width, and a field behind it would then
            // start too early.
            for (size_t i = 0; i + 1 < r.m_fields.size(); ++i)
                if (r.m_fields[i].kind == FieldKind::AsIsRagged)
                    fail(r.m_name, r.m_fields[i].start, QStringLiteral("a ragged field must be the record's last"));
            if (next - 1 != r.m_width)
                fail(r.m_name, next,
                     QStringLiteral("the fields cover %1 characters, the record has %2").arg(next - 1).arg(r.m_width));
        } else {
            // When reading, each field is cut out by its own positions, so gaps and overlaps are
            // allowed and only the record's end is a limit.
            for (const FieldSpec &f : r.m_fields)
                if (f.end > r.m_width)
                    fail(r.m_name, f.start,
                         QStringLiteral("field %1-%2 lies outside the record of %3").arg(f.start).arg(f.end).arg(r.m_width));
        }
    }

private:
    QStringView m_text;
    QString &m_name;
    int &m_width;
    bool &m_writing;
    std::vector<std::unique_ptr<RecordLayout>> &m_records;
    std::vector<CodeTable> &m_codes;
    QChar &m_decimal;
    int m_lineNo = 0;
};

}  // namespace detail

namespace {

// True for an empty text as well, so a date field that lies beyond a short line counts as a date
// not given.
bool allOf(QStringView s, char16_t c)
{
    for (QChar ch : s)
        if (ch != c)
            return false;
    return true;
}

// Digits only, at least one; false for anything else.
bool readDigits(QStringView s, qint64 &out)
{
    // Any number of 18 digits fits in a qint64, so the sum below needs no overflow test. On
    // failure out keeps its old value.
    if (s.isEmpty() || s.size() > 18)
        return false;
    qint64 v = 0;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return false;
        v = v * 10 + (u - u'0');
    }
    out = v;
    return true;
}

}  // namespace

// The side that is cut follows the alignment: left-aligned text loses its end and right-aligned
// text its beginning. "12345" at 3 gives "123" or "345", and "7" right-aligned with zeros gives
// "007".
QString padAndCut(const QString &text, int width, bool alignLeft, QChar fill)
{
    const qsizetype n = text.size();
    if (n >= width)
        return alignLeft ? text.left(width) : text.right(width);
    return alignLeft ? text + QString(width - n, fill) : QString(width - n, fill) + text;
}

int fullYearOf(int twoDigits)
{
    // The two-digit years 70 to 99 are 1970 to 1999, and 00 to 69 are 2000 to 2069.
    return twoDigits > 69 ? 1900 + twoDigits : 2000 + twoDigits;
}

// ---- layouts ------------------------------------------------------------------------

int RecordLayout::slot(QStringView name) const
{
    // A record has a few dozen names: a scan costs less than building a key to hash.
    for (size_t i = 0; i < m_slotNames.size(); ++i)
        if (m_slotNames[i].size() == name.size() && m_slotNames[i] == name)
            return int(i);
    return -1;
}

// Gives the first field of that name, or -1. The index counts fields in table order and is not a
// slot number.
int RecordLayout::field(QStringView name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == name)
            return int(i);
    return -1;
}

std::shared_ptr<const FileLayout> FileLayout::parse(QStringView text, FieldNormaliser normaliser)
{
    auto layout = std::make_shared<FileLayout>();
    detail::LayoutParser p(text, layout->m_name, layout->m_width, layout->m_writing, layout->m_records, layout->m_codeTables,
                           layout->m_decimal);
    // A mistake in the table leaves by exception here, so no caller receives a half-filled layout.
    p.run();
    // An empty normaliser is replaced by padAndCut, so the writer can call it without a test.
    layout->m_normaliser = normaliser ? std::move(normaliser) : FieldNormaliser(padAndCut);
    return layout;
}

std::shared_ptr<const FileLayout> FileLayout::load(const QString &path, FieldNormaliser normaliser)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // An unreadable file raises the same error type as a faulty table. The path stands in for
        // the table's name, which is not known yet.
        FixedWidthError e(FixedWidthError::Problem::BadTable,
                          QStringLiteral("Layout table %1 cannot be read: %2").arg(path, f.errorString()));
        e.table = path;
        e.detail = f.errorString();
        throw e;
    }
    return parse(QString::fromUtf8(f.readAll()), std::move(normaliser));
}

// Compares names one by one and throws when none matches. The reference belongs to the layout and
// lasts as long as it does.
const RecordLayout &FileLayout::record(QStringView name) const
{
    for (const auto &r : m_records)
        if (r->name() == name)
            return *r;
    FixedWidthError e(FixedWidthError::Problem::BadTable,
                      QStringLiteral("Layout %1 has no record %2").arg(m_name, name.toString()));
    e.table = m_name;
    e.record = name.toString();
    throw e;
}

// ---- writing ------------------------------------------------------------------------

RecordWriter::RecordWriter(const FileLayout &layout, const RecordLayout &record, const FieldHooks *hooks)
    : m_layout(&layout), m_record(&record), m_hooks(hooks), m_values(size_t(record.slotCount()))
{
    // Wrong use by the calling code raises std::logic_error, here and in the name lookups;
    // FixedWidthError is kept for faults in tables and data.
    if (!layout.forWriting())
        throw std::logic_error("RecordWriter over a reading layout: " + layout.name().toStdString());
}

RecordWriter::RecordWriter(const FileLayout &layout, QStringView record, const FieldHooks *hooks)
    : RecordWriter(layout, layout.record(record), hooks)
{
}

// Finds the value behind a field name for the setters. The values were sized by the record's slot
// count, so a slot found here is a valid index.
FieldValue &RecordWriter::at(QStringView name)
{
    const int s = m_record->slot(name);
    if (s < 0)
        throw std::logic_error("record " + m_record->name().toStdString() + " has no field " + name.toString().toStdString());
    return m_values[size_t(s)];
}

// Like the other setters it replaces what the slot held. Only the member that matches the type
// counts; others may still hold earlier data.
RecordWriter &RecordWriter::set(QStringView name, const QString &text)
{
    FieldValue &v = at(name);
    v.type = FieldValue::Type::Text;
    v.text = text;
    return *this;
}

RecordWriter &RecordWriter::setInteger(QStringView name, qint64 value)
{
    FieldValue &v = at(name);
    v.type = FieldValue::Type::Integer;
    v.integer = value;
    return *this;
}

RecordWriter &RecordWriter::setNumber(QStringView name, double value)
{
    FieldValue &v = at(name);
    v.type = FieldValue::Type::Number;
    v.number = value;
    return *this;
}

RecordWriter &RecordWriter::setDate(QStringView name, QDate value)
{
    FieldValue &v = at(name);
    v.type = FieldValue::Type::Date;
    v.date = value;
    // A date alone counts as midnight, so a time field fed by it writes 000000 and not a time left
    // from an earlier call.
    v.time = QTime(0, 0);
    return *this;
}

RecordWriter &RecordWriter::setDateTime(QStringView name, const QDateTime &value)
{
    FieldValue &v = at(name);
    v.type = FieldValue::Type::DateTime;
    // An invalid date-time is stored as a null date at midnight. The slot still counts as set, so
    // writing it gives the default date and does not raise NoValue.
    v.date = value.isValid() ? value.date() : QDate();
    v.time = value.isValid() ? value.time() : QTime(0, 0);
    return *this;
}

const FieldValue &RecordWriter::value(QStringView name) const
{
    const int s = m_record->slot(name);
    if (s < 0)
        throw std::logic_error("record " + m_record->name().toStdString() + " has no field " + name.toString().toStdString());
    return m_values[size_t(s)];
}

// Drops the previous record's values, so one writer can serve many records without a value carried
// over by mistake.
void RecordWriter::clear()
{
    for (FieldValue &v : m_values)
        v = FieldValue{};
}

namespace {

// Reports one field when f is given and the whole record when it is null. `found` is the length
// that came out.
[[noreturn]] void widthError(const FileLayout &layout, const RecordLayout &record, QStringView who, const FieldSpec *f,
                             qsizetype found, int width)
{
    FixedWidthError e(FixedWidthError::Problem::BadWidth,
                      f ? QStringLiteral("Record %1 (%2): field %3-%4 came out %5 characters instead of %6")
                              .arg(record.name(), who.toString())
                              .arg(f->start)
                              .arg(f->end)
                              .arg(found)
                              .arg(width)
                        : QStringLiteral("Record %1 (%2) came out %3 characters instead of %4")
                              .arg(record.name(), who.toString())
                              .arg(found)
                              .arg(width));
    e.table = layout.name();
    e.record = record.name();
    e.who = who.toString();
    e.width = int(found);
    if (f) {
        e.start = f->start;
        e.end = f->end;
        e.field = f->name;
    }
    throw e;
}

// "000000000000.00" at the field's width; a negative amount gives one integer digit to its sign.
void appendAmount(QString &out, double value, int w, QChar decimal)
{
    // The sign depends on the rounded amount: -0.001 is written as plain zero, not as a negative
    // zero.
    const bool negative = value < 0 && roundHalfUp(value, 2) != 0;
    // Three places go to the mark and the two decimals. At width 15 that leaves 12 integer digits,
    // or 11 after a minus sign, and at least one in a field too narrow.
    const int integers = std::max(1, w - 3 - (negative ? 1 : 0));
    const Separators sep{decimal.unicode(), decimal == u'.' ? u',' : u'.'};
    if (negative)
        out += u'-';
    // a file writes thousands of amounts at a handful of widths: each mask is compiled once
    static thread_local std::vector<std::unique_ptr<NumberMask>> masks;
    // The index is the number of integer digits, and entries in between stay null until that width
    // is needed. The list belongs to the thread, so it needs no lock.
    if (size_t(integers) >= masks.size())
        masks.resize(size_t(integers) + 1);
    if (!masks[size_t(integers)])
        masks[size_t(integers)] = std::make_unique<NumberMask>(QString(integers, u'0') + QStringLiteral(".00"));
    // The minus sign is already in out, so the mask gets the amount without it.
    masks[size_t(integers)]->appendTo(out, std::fabs(value), sep);
}

// Characters 4-6 and 8-9 of "99.999.99"; the five digits after the state's of a bare code.
QString municipality(const QString &code)
{
    const QString t = code.trimmed();
    // Tells the two spellings of a code apart: "1234567" and "12.345.67" both give "34567".
    bool digitsOnly = !t.isEmpty();
    for (QChar c : t)
        digitsOnly = digitsOnly && c.isDigit();
    if (digitsOnly)
        return t.mid(2, 5);
    return t.mid(3, 3) + t.mid(7, 2);
}

}  // namespace

QString RecordWriter::write(QStringView who) const
{
    QString out;
    out.reserve(m_record->width());
    appendTo(out, who);
    return out;
}

void RecordWriter::appendTo(QString &out, QStringView who) const
{
    if (m_record->delimited())
        return appendDelimited(out, who);
    // The record goes behind whatever out already holds, so lengths are measured from here and not
    // from the start of the text.
    const qsizetype begin = out.size();
    for (const FieldSpec &f : m_record->fields()) {
        const qsizetype before = out.size();
        appendField(out, f, f.width(), who);
        // A ragged field may be shorter than its width, so both width checks are skipped; the
        // parser made sure that nothing follows it.
        if (f.kind == FieldKind::AsIsRagged)
            return;
        // The layout's normaliser can be supplied by the caller and may return another length. The
        // check stops such a field before it shifts the ones behind it.
        if (out.size() - before != f.width())
            widthError(*m_layout, *m_record, who, &f, out.size() - before, f.width());
    }
    if (out.size() - begin != m_record->width())
        widthError(*m_layout, *m_record, who, nullptr, out.size() - begin, m_record->width());
}

void RecordWriter::appendDelimited(QString &out, QStringView who) const
{
    const QString &sep = m_record->separator();
    // A separator of one character is compared directly. With a longer one this stays null, and
    // every character that occurs in the separator is blanked in the values.
    const QChar um = sep.size() == 1 ? sep[0] : QChar();
    const auto &fields = m_record->fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldSpec &f = fields[i];
        if (m_record->quoted())
            out += u'"';
        const qsizetype begin = out.size();
        // an amount or a date given as an empty text is an empty field, as the files leave them
        const bool vazio = f.slot >= 0 && (f.kind == FieldKind::Amount || f.kind == FieldKind::DateYmd4 || f.kind == FieldKind::DateDmy4)
                           && m_values[size_t(f.slot)].type == FieldValue::Type::Text && m_values[size_t(f.slot)].text.isEmpty();
        if (!vazio) {
            // -1 tells appendField that the width is free; only fields with a stated size are
            // measured afterwards.
            appendField(out, f, f.size > 0 ? f.size : -1, who);
            if (f.size > 0 && out.size() - begin != f.size)
                widthError(*m_layout, *m_record, who, &f, out.size() - begin, f.size);
        }
        // a value never opens a field of its own: its separators and quotes become blanks
        QChar *c = out.data() + begin, *fim = out.data() + out.size();
        // One character replaces one, so the width just checked still holds. The pointers are
        // taken after appendField because appending can move the text in memory. The enclosing
        // quotes and the separator are added outside this range and stay.
        for (; c != fim; ++c)
            if (*c == u'"' || (um.isNull() ? sep.contains(*c) : *c == um))
                *c = u' ';
        if (m_record->quoted())
            out += u'"';
        // With separator ; three fields give "a;b;c;" in the `after` form and "a;b;c" in the
        // `between` form.
        if (m_record->separatorAfterEach() || i + 1 < fields.size())
            out += sep;
    }
}

// Works in stages: find the text (constant, hook, literal or slot), translate it through a value
// table if the field has one, put in the fallback for an empty one, then lay it out by kind. A
// negative w means a free width.
void RecordWriter::appendField(QString &out, const FieldSpec &f, int w, QStringView who) const
{
    const FieldNormaliser &normalise = m_layout->normaliser();
    const bool free = w < 0;
    if (f.kind == FieldKind::Constant) {
        out += f.literal;
        return;
    }
    const FieldValue *v = nullptr;
    QString owned;
    const QString *text = &owned;   // a value's own text is laid without a copy
    if (!f.hook.isEmpty()) {
        const auto it = m_hooks ? m_hooks->constFind(f.hook) : FieldHooks::const_iterator();
        if (!m_hooks || it == m_hooks->constEnd())
            throw std::logic_error("record " + m_record->name().toStdString() + " has no hook " + f.hook.toStdString());
        // The hook receives this writer, so it can build its text from the other values through
        // value().
        owned = it.value()(*this);
    } else if (f.hasLiteral) {
        text = &f.literal;
    } else {
        v = &m_values[size_t(f.slot)];
        // A slot that was not set is an error, while one set to an empty text is a legitimate
        // value.
        if (v->type == FieldValue::Type::None) {
            FixedWidthError e(FixedWidthError::Problem::NoValue,
                              QStringLiteral("Record %1 (%2): field %3-%4 %5 has no value")
                                  .arg(m_record->name(), who.toString())
                                  .arg(f.start)
                                  .arg(f.end)
                                  .arg(f.name));
            e.table = m_layout->name();
            e.record = m_record->name();
            e.who = who.toString();
            e.field = f.name;
            e.start = f.start;
            e.end = f.end;
            throw e;
        }
        switch (v->type) {
        case FieldValue::Type::Text: text = &v->text; break;
        case FieldValue::Type::Integer: owned = num(v->integer); break;
        case FieldValue::Type::Number:
            // A plain number in a text field: its whole part (money goes through V).
            owned = num(qint64(std::trunc(v->number)));
            break;
        // Dates have no text form here; owned stays empty and the date branch below reads v
        // itself.
        default: break;
        }
        if (f.codes >= 0) {
            const CodeTable &c = m_layout->codeTable(f.codes);
            // The lookup uses the text form, so the integer 3 is searched as "3". A value without
            // an entry takes the table's * code, and without one the write stops.
            const auto it = c.codes.constFind(*text);
            if (it != c.codes.constEnd())
                text = &it.value();
            else if (c.hasFallback)
                text = &c.fallback;
            else
                throw std::logic_error("value table " + c.name.toStdString() + " has no code for " + text->toStdString());
        }
    }
    // For a slot value the fallback applies only to the text type. A date or an amount can have an
    // empty text here and still hold a value, which must not be replaced.
    if (f.hasFallback && text->isEmpty() && (!v || v->type == FieldValue::Type::Text)) {
        out += free ? f.fallback : padAndCut(f.fallback, w, true, u' ');
        return;
    }
    if (free && (f.kind == FieldKind::Numeric || f.kind == FieldKind::Alpha || f.kind == FieldKind::AlphaZero
                 || f.kind == FieldKind::NumericBlank || f.kind == FieldKind::AsIs || f.kind == FieldKind::AsIsRagged
                 || f.kind == FieldKind::Constant)) {
        out += *text;
        return;
    }
    switch (f.kind) {
    case FieldKind::Amount: {
        double value = 0;
        if (v && v->type == FieldValue::Type::Number)
            value = v->number;
        else if (v && v->type == FieldValue::Type::Integer)
            value = double(v->integer);
        appendAmount(out, value, w, m_layout->decimalSeparator());
        break;
    }
    case FieldKind::Municipality: {
        const QString m = municipality(*text);
        out += m.size() == 5 ? m : padAndCut(m, 5, true, u' ');
        break;
    }
    // The kinds that call normalise differ only in side and filler: numbers go right with zeros or
    // blanks, text goes left with blanks or zeros. AsIs and the ragged kind bypass the layout's
    // normaliser.
    case FieldKind::Numeric: out += normalise(*text, w, false, u'0'); break;
    case FieldKind::Alpha: out += normalise(*text, w, true, u' '); break;
    case FieldKind::AlphaZero: out += normalise(*text, w, true, u'0'); break;
    case FieldKind::NumericBlank: out += normalise(*text, w, false, u' '); break;
    case FieldKind::AsIs: out += padAndCut(*text, w, true, u' '); break;
    case FieldKind::AsIsRagged: out += QStringView(*text).left(w); break;
    case FieldKind::DateDmy2:
    case FieldKind::DateDmy4:
    case FieldKind::DateYmd4:
    case FieldKind::TimeHms: {
        // Written when there is no valid date: a six-digit day-month-year field becomes "301299"
        // and a time field "000000".
        QDate d(1899, 12, 30);
        QTime t(0, 0);
        if (v && (v->type == FieldValue::Type::Date || v->type == FieldValue::Type::DateTime) && v->date.isValid()) {
            d = v->date;
            t = v->time;
        }
        QChar buf[8];
        int ano = 0, mes = 0, dia = 0;
        d.getDate(&ano, &mes, &dia);
        if (f.kind == FieldKind::TimeHms) {
            digits(buf, t.hour(), 2);
            digits(buf + 2, t.minute(), 2);
            digits(buf + 4, t.second(), 2);
        } else if (f.kind == FieldKind::DateYmd4) {
            digits(buf, ano, 4);
            digits(buf + 4, mes, 2);
            digits(buf + 6, dia, 2);
        } else {
            digits(buf, dia, 2);
            digits(buf + 2, mes, 2);
            if (f.kind == FieldKind::DateDmy2)
                digits(buf + 4, ano % 100, 2);
            else
                digits(buf + 4, ano, 4);
        }
        out.append(buf, w);
        break;
    }
    case FieldKind::Money: {
        double value = 0;
        if (v && v->type == FieldValue::Type::Number)
            value = v->number;
        else if (v && v->type == FieldValue::Type::Integer)
            value = double(v->integer);
        // Scaling can leave a value just under the whole number, as 1.15 x 100 gives
        // 114.99999999999999, so it is rounded to the nearest cent and not cut.
        const qint64 cents = std::llround(roundMoney(value) * 100.0);
        out += normalise(num(cents), w, false, u'0');
        break;
    }
    default: break;
    }
}

// ---- reading ------------------------------------------------------------------------

ParsedRecord::ParsedRecord(const RecordLayout &record, QStringView line, int lineNumber, const QString &table)
    : m_record(&record), m_line(line), m_lineNumber(lineNumber), m_table(table)
{
}

// Keeps the line as bytes; a field is decoded only when it is asked for.
ParsedRecord::ParsedRecord(const RecordLayout &record, QByteArrayView line, int lineNumber, const QString &table)
    : m_record(&record), m_byteLine(line), m_bytes(true), m_lineNumber(lineNumber), m_table(table)
{
}

// Turns a name into the index that the reading methods take. The index depends on the record
// layout alone, so it holds for other lines of the same record.
int ParsedRecord::fieldOf(QStringView name) const
{
    const int f = m_record->field(name);
    if (f < 0)
        throw std::logic_error("record " + m_record->name().toStdString() + " reads no field " + name.toString().toStdString());
    return f;
}

// Refuses a field whose kind does not suit the calling method, such as asking for the date of an
// amount. That is a mistake in the calling code, hence std::logic_error.
const FieldSpec &ParsedRecord::spec(int field, std::initializer_list<FieldKind> kinds) const
{
    const FieldSpec &f = m_record->fields().at(size_t(field));
    for (FieldKind k : kinds)
        if (f.kind == k)
            return f;
    throw std::logic_error("field " + f.name.toStdString() + " of record " + m_record->name().toStdString()
                           + " is not read that way");
}

void ParsedRecord::bad(const FieldSpec &f, QStringView found, const char *why) const
{
    // When the line stops before the field ends, that is reported as the cause, whatever reason
    // the caller passed.
    const bool shortLine = f.end > length();
    FixedWidthError e(shortLine ? FixedWidthError::Problem::ShortLine : FixedWidthError::Problem::BadValue,
                      QStringLiteral("Line %1, positions %2-%3 (%4): \"%5\" %6")
                          .arg(m_lineNumber)
                          .arg(f.start)
                          .arg(f.end)
                          .arg(f.name, found.toString(), QLatin1String(shortLine ? "ends the line early" : why)));
    e.table = m_table;
    e.record = m_record->name();
    e.field = f.name;
    e.line = m_lineNumber;
    e.start = f.start;
    e.end = f.end;
    e.found = found.toString();
    e.width = int(length());
    throw e;
}

// Gives the field's characters as a view. For a byte line the view points into room, so the caller
// must keep room alive as long as it uses the result. A line too short throws, or in lenient mode
// gives what is there.
QStringView ParsedRecord::characters(const FieldSpec &f, Characters &room) const
{
    if (!m_bytes) {
        if (f.end > m_line.size()) {
            // Positions count from 1. In a line of 10 characters, field 8-12 yields characters 8
            // to 10, and a field starting at 12 yields nothing.
            const QStringView present = f.start <= m_line.size() ? m_line.mid(f.start - 1) : QStringView();
            if (m_lenient)
                return present;
            bad(f, present, "");
        }
        return m_line.mid(f.start - 1, f.width());
    }
    // In Windows-1252 one byte is one character, so the table's positions are byte offsets too.
    // sliced demands a range inside the data, which is why start is compared with the size first.
    const bool shortLine = f.end > m_byteLine.size();
    const QByteArrayView cut = shortLine ? (f.start <= m_byteLine.size() ? m_byteLine.sliced(f.start - 1) : QByteArrayView())
                                         : m_byteLine.sliced(f.start - 1, f.width());
    room.resize(cut.size());
    fromWindows1252(cut, room.data());
    const QStringView decoded(room.constData(), room.size());
    if (shortLine && !m_lenient)
        bad(f, decoded, "");
    return decoded;
}

// Gives the characters untrimmed and for any kind of field, without checking what they contain.
QString ParsedRecord::raw(int field) const
{
    Characters room;
    return characters(m_record->fields().at(size_t(field)), room).toString();
}

QString ParsedRecord::text(int field) const
{
    const FieldSpec &f = spec(field, {FieldKind::ReadText, FieldKind::ReadTrimmed});
    Characters room;
    const QStringView s = characters(f, room);
    return f.kind == FieldKind::ReadTrimmed ? s.trimmed().toString() : s.toString();
}

// Blanks around the number are accepted, but a blank field is not a number. Bad content throws
// here even in lenient mode; value() is the one that then gives an empty result.
qint64 ParsedRecord::integer(int field) const
{
    const FieldSpec &f = spec(field, {FieldKind::ReadInteger});
    Characters room;
    const QStringView s = characters(f, room);
    qint64 v = 0;
    if (!readDigits(s.trimmed(), v))
        bad(f, s, "is not a whole number");
    return v;
}

qint64 ParsedRecord::cents(int field) const
{
    const FieldSpec &f = spec(field, {FieldKind::ReadAmount, FieldKind::ReadAmountTrimmed});
    Characters room;
    const QStringView whole = characters(f, room);
    QStringView s = whole;
    // The trimmed kind accepts blanks around the digits and reads a blank field as zero. The plain
    // kind needs a digit in each position.
    if (f.kind == FieldKind::ReadAmountTrimmed) {
        s = s.trimmed();
        if (s.isEmpty())
            return 0;
    }
    qint64 v = 0;
    if (!readDigits(s, v))
        bad(f, whole, "is not an amount");
    return v;
}

double ParsedRecord::amount(int field) const
{
    // The file holds the amount without a decimal mark: "0000012345" is 12345 cents, or 123.45.
    return double(cents(field)) / 100.0;
}

QDate ParsedRecord::date(int field) const
{
    const FieldSpec &f = spec(field, {FieldKind::ReadDateDmy2, FieldKind::ReadDateDmy4, FieldKind::ReadDateYmd2});
    Characters room;
    const QStringView s = characters(f, room);
    // Banks send zeros (or blanks) for a date they do not have yet, like the credit date.
    if (allOf(s, u'0') || allOf(s, u' '))
        return {};
    qint64 all = 0;
    // Checked before the parts are converted, because toInt would also accept a sign or blanks
    // inside a part.
    if (!readDigits(s, all))
        bad(f, s, "is not a date");
    // The month stands at offset 2 in all the orders; only day and year change places. "150326" as
    // ddmmyy and "260315" as yymmdd are both 15 March 2026.
    const bool ymd = f.kind == FieldKind::ReadDateYmd2;
    const int day = int(s.mid(ymd ? 4 : 0, 2).toInt());
    const int month = int(s.mid(2, 2).toInt());
    const int year = ymd ? fullYearOf(int(s.mid(0, 2).toInt()))
                         : f.kind == FieldKind::ReadDateDmy2 ? fullYearOf(int(s.mid(4, 2).toInt())) : int(s.mid(4, 4).toInt());
    const QDate d(year, month, day);
    if (!d.isValid())
        bad(f, s, "is not a date");
    return d;
}

double ParsedRecord::parts(int field) const
{
    // Called only for its check of the kind. In lenient mode a value that cannot be read comes
    // back as 0.
    spec(field, {FieldKind::ReadParts});
    return value(field).toDouble();
}

// Converts a field by its own kind, for callers that do not know the kind beforehand. In strict
// mode bad content throws as in the typed methods; in lenient mode it gives an invalid QVariant.
QVariant ParsedRecord::value(int field) const
{
    const FieldSpec &f = m_record->fields().at(size_t(field));
    Characters room;
    // Lenient: no value, with no exception on the way (a file of blank amounts reads at speed).
    const auto none = [&](QStringView found, const char *why) -> QVariant {
        if (!m_lenient)
            bad(f, found, why);
        return {};
    };
    if (f.end > length() && !m_lenient)
        characters(f, room);   // raises ShortLine
    const QStringView s = characters(f, room);
    switch (f.kind) {
    case FieldKind::ReadText:
    case FieldKind::ReadTrimmed: {
        const QStringView t = f.kind == FieldKind::ReadTrimmed ? s.trimmed() : s;
        return t.left(f.kept()).toString();
    }
    case FieldKind::ReadInteger: {
        qint64 v = 0;
        return readDigits(s.trimmed(), v) ? QVariant(v) : none(s, "is not a whole number");
    }
    case FieldKind::ReadAmount:
    case FieldKind::ReadAmountTrimmed: {
        const QStringView a = f.kind == FieldKind::ReadAmountTrimmed ? s.trimmed() : s;
        // A blank amount of this kind is a real zero and not a missing value, in both modes.
        if (a.isEmpty() && f.kind == FieldKind::ReadAmountTrimmed)
            return 0.0;
        qint64 v = 0;
        return readDigits(a, v) ? QVariant(double(v) / 100.0) : none(s, "is not an amount");
    }
    case FieldKind::ReadParts: {
        // The parts are stored as positions in the record; subtracting the field's start makes
        // them offsets into s.
        const auto part = [&](int from, int to) { return s.mid(from - f.start, to - from + 1); };
        QStringView whole = part(f.wholeStart, f.wholeEnd).trimmed();
        const QStringView decimals = part(f.decimalStart, f.decimalEnd);
        // A separator the file left at the end of the whole part is not one of its digits.
        if (!whole.isEmpty() && !whole.back().isDigit())
            whole = whole.chopped(1).trimmed();
        qint64 w = 0, d = 0;
        // A lenient short line may have cut the decimals. Fewer digits than declared would be
        // scaled wrongly, "5" of two places giving 0.05, so the value is refused.
        if (!readDigits(whole, w) || decimals.size() != f.decimalEnd - f.decimalStart + 1 || !readDigits(decimals, d))
            return none(s, "is not an amount");
        // Ten for each declared decimal place: whole part 123 and decimals "45" give 123 + 45/100
        // = 123.45.
        double scale = 1;
        for (int i = 0; i < f.decimalEnd - f.decimalStart + 1; ++i)
            scale *= 10;
        return double(w) + double(d) / scale;
    }
    case FieldKind::ReadDateDmy2:
    case FieldKind::ReadDateDmy4:
    case FieldKind::ReadDateYmd2:
    case FieldKind::ReadDateText: {
        // A date not given is an empty text for the kind that returns text and an invalid QVariant
        // for the others.
        if (allOf(s, u'0') || allOf(s, u' '))
            return f.kind == FieldKind::ReadDateText ? QVariant(QString()) : QVariant();
        qint64 all = 0;
        // The length matters in lenient mode, where a short line can leave part of a date that
        // would still consist of digits.
        if (s.size() != f.width() || !readDigits(s, all))
            return none(s, "is not a date");
        const bool ymd = f.kind == FieldKind::ReadDateYmd2;
        const int day = int(s.mid(ymd ? 4 : 0, 2).toInt());
        const int month = int(s.mid(2, 2).toInt());
        const int year = ymd ? fullYearOf(int(s.mid(0, 2).toInt()))
                             : f.kind == FieldKind::ReadDateDmy2 ? fullYearOf(int(s.mid(4, 2).toInt())) : int(s.mid(4, 4).toInt());
        const QDate d(year, month, day);
        if (!d.isValid())
            return none(s, "is not a date");
        // Built from the file's own characters after the date proved valid: "15032026" becomes
        // "15/03/2026".
        if (f.kind == FieldKind::ReadDateText)
            return QString(s.mid(0, 2).toString() + u'/' + s.mid(2, 2).toString() + u'/' + s.mid(4, 4).toString());
        return d;
    }
    case FieldKind::ReadCnpj: {
        // Blank: no CNPJ; otherwise laid out by position, as the register formats it.
        if (s.trimmed().isEmpty())
            return QString();
        // Padding to 14 keeps the groups in place when a lenient line is short: "AABBBCCCDDDDEE"
        // becomes "AA.BBB.CCC/DDDD-EE". The content itself is not checked.
        const QString d = s.toString().leftJustified(14, u' ');
        return QString(d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2));
    }
    case FieldKind::ReadHourMinute: {
        qint64 v = 0;
        // Accepts 0000 to 2359, so "0930" becomes "09:30" while "2400" and a field cut short are
        // refused.
        if (s.size() != 4 || !readDigits(s, v) || s.left(2).toInt() > 23 || s.mid(2).toInt() > 59)
            return none(s, "is not a time");
        return QString(s.left(2).toString() + u':' + s.mid(2).toString());
    }
    default: throw std::logic_error("field " + f.name.toStdString() + " of record " + m_record->name().toStdString() + " is not read");
    }
}

// Splits at LF, CR LF or a lone CR, also when they are mixed in one file. The results are views
// into bytes, which must stay alive as long as they are used. Blank lines are kept, but a line end
// at the very end of the data adds no empty line.
std::vector<QByteArrayView> splitLines(QByteArrayView bytes)
{
    std::vector<QByteArrayView> lines;
    const char *start = bytes.data();
    const char *const end = start + bytes.size();
    // Files of a hundred thousand records pass here: the ends are found by memchr, the next LF
    // kept until the walk passes it (a file of lone CRs would otherwise look for it on every line).
    const char *lf = nullptr;
    while (start < end) {
        // Searched again only after the walk has passed the last LF found. With none left lf stays
        // at end, which then serves as the limit for the CR search.
        if (!lf || lf < start) {
            lf = static_cast<const char *>(std::memchr(start, '\n', size_t(end - start)));
            if (!lf)
                lf = end;
        }
        if (const auto *cr = static_cast<const char *>(std::memchr(start, '\r', size_t(lf - start)))) {
            lines.emplace_back(start, cr - start);
            // The test against end comes first, since the CR may be the last byte. An LF right
            // behind it belongs to the same line end and is skipped.
            start = cr + 1 < end && cr[1] == '\n' ? cr + 2 : cr + 1;
            continue;
        }
        lines.emplace_back(start, lf - start);
        // The last line had no line end; moving on from here would step beyond the data.
        if (lf == end)
            break;
        start = lf + 1;
    }
    return lines;
}

}  // namespace cv::text
