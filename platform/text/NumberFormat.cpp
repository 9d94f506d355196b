/*
 * Turns doubles into text and text back into doubles, with the separators handed in by the caller.
 * The formatting paths split a double into decimal digits, round those digits once, and then write
 * them out. Rounding comes before the sign and layout decisions, so a value that rounds to zero
 * carries no minus. Masks are first compiled into sections of tokens, which a second step fills
 * with digits; formatFloat keeps recently compiled masks per thread. The specifier function, the
 * general writer and the rounding functions share the same split and rounding, while reading
 * rebuilds plain ASCII and leaves the conversion to the standard library.
 */
#include "platform/text/NumberFormat.h"
#include "platform/text/Decimal.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace cv::text {
using detail::Decimal;

namespace {

struct Token {
    enum Kind : quint8 { Lit, Int, Point, Dec, Exp } kind;
    int index = 0;          // Int: 0 = leftmost placeholder; Dec: 1 = first decimal
    // The literal text of a Lit; for an Exp, the letter as the mask has it, so "e+00" writes a
    // small e.
    std::u16string lit;
};

// One compiled part of a mask. ip and dp count the placeholders before and after the point; minInt
// and minDec are the digits written even when they are zeros. "#,##0.0#" gives ip 4, minInt 1, dp
// 2, minDec 1 and group on.
struct Section {
    std::vector<Token> tokens;
    int ip = 0, minInt = 0, dp = 0, minDec = 0;
    bool group = false, sci = false, expPlus = false;
    int expDigits = 0;
    bool present = false;   // written in the mask (possibly empty)
    bool empty() const { return tokens.empty(); }
};

// Joins neighbouring literal characters into one token, so plain text in a mask costs a single
// step when it is written.
void appendLit(Section &s, std::u16string_view text)
{
    if (text.empty())
        return;
    if (!s.tokens.empty() && s.tokens.back().kind == Token::Lit)
        s.tokens.back().lit += text;
    else
        s.tokens.push_back({Token::Lit, 0, std::u16string(text)});
}

// Reads one section left to right, turning placeholders into numbered tokens. The minimum digit
// counts are settled at the end, because they depend on how many placeholders follow the first
// "0".
Section compileSection(std::u16string_view m)
{
    Section s;
    s.present = true;
    bool seenPoint = false;
    int firstZero = -1, lastZeroDec = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        char16_t c = m[i];
        if (c == u'"' || c == u'\'') {
            size_t end = m.find(c, i + 1);
            // A quote left open takes the rest of the section as literal text.
            if (end == std::u16string_view::npos)
                end = m.size();
            appendLit(s, m.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == u'0' || c == u'#') {
            if (!seenPoint) {
                // From the first "0" on, every integer placeholder is a forced digit, even a "#":
                // "0##" has minInt 3 and writes 5 as "005".
                if (c == u'0' && firstZero < 0)
                    firstZero = s.ip;
                s.tokens.push_back({Token::Int, s.ip++, {}});
            } else {
                ++s.dp;
                // The last "0" forces all decimals up to it, so "0.#0" writes both.
                if (c == u'0')
                    lastZeroDec = s.dp;
                s.tokens.push_back({Token::Dec, s.dp, {}});
            }
        } else if (c == u'.') {
            // Only the first point counts; later ones are dropped and not written as text.
            if (!seenPoint) {
                seenPoint = true;
                s.tokens.push_back({Token::Point, 0, {}});
            }
        } else if (c == u',') {
            // Where the comma stands does not matter: any comma before the point turns on grouping
            // by threes for the whole section.
            if (!seenPoint)
                s.group = true;
        } else if ((c == u'E' || c == u'e') && i + 1 < m.size()
                   && (m[i + 1] == u'+' || m[i + 1] == u'-') && !s.sci) {
            // An E is an exponent only with a sign right after it and only once per section;
            // otherwise it falls through to literal text. "E+00" sets expPlus and expDigits 2.
            s.sci = true;
            s.expPlus = m[i + 1] == u'+';
            i += 2;
            while (i < m.size() && m[i] == u'0' && s.expDigits < 4) {
                ++s.expDigits;
                ++i;
            }
            // The loop adds one again, so this step back keeps the character after the exponent
            // from being skipped.
            --i;
            Token t{Token::Exp, 0, {}};
            t.lit = std::u16string(1, c);
            s.tokens.push_back(t);
        } else {
            appendLit(s, m.substr(i, 1));
        }
    }
    s.minInt = firstZero < 0 ? 0 : s.ip - firstZero;
    s.minDec = lastZeroDec;
    return s;
}

// Writes r (already rounded for the section) through the section's tokens.
void emitSection(const Section &s, const Decimal &r, int exponent, Separators sep,
                 std::u16string &out)
{
    const int intLen = r.integerDigits();
    int nd = s.dp;
    // Drops trailing zeros down to the forced decimals: 1.5 through "0.0##" starts at nd 3 and
    // stops at 1, giving "1.5".
    while (nd > s.minDec && r.digitAt(-nd) == '0')
        --nd;
    const bool group = s.group && sep.thousands != 0;
    // Position 0 is the units digit, so a separator follows positions 3, 6 and so on. Forced
    // leading zeros pass through here too: 5 under "0,000" becomes "0,005".
    auto digit = [&](int p) {
        out += char16_t(r.digitAt(p));
        if (group && p > 0 && p % 3 == 0)
            out += sep.thousands;
    };
    auto wholePart = [&] {
        for (int p = intLen - 1; p >= 0; --p)
            digit(p);
    };
    for (const Token &t : s.tokens) {
        switch (t.kind) {
        case Token::Lit:
            out += t.lit;
            break;
        case Token::Int: {
            const int pos = s.ip - 1 - t.index;
            // The leftmost placeholder also takes the digits the mask has no room for, so none is
            // lost: 12345 under "00-00" gives "123-45".
            if (t.index == 0)
                for (int p = intLen - 1; p >= s.ip; --p)
                    digit(p);
            // A placeholder past the number's digits and outside the forced ones writes nothing,
            // while the literals around it stay.
            if (pos < intLen || pos < s.minInt)
                digit(pos);
            break;
        }
        case Token::Point:
            // With no integer placeholder to carry it, the whole part is written here: 12.5 under
            // ".00" gives "12.50".
            if (s.ip == 0)
                wholePart();
            // The separator goes when no decimal is left, so 3 under "0.##" is "3" and not "3.".
            if (nd > 0)
                out += sep.decimal;
            break;
        case Token::Dec:
            if (t.index <= nd)
                out += char16_t(r.digitAt(-t.index));
            break;
        case Token::Exp: {
            out += t.lit;
            if (exponent < 0)
                out += u'-';
            else if (s.expPlus)
                out += u'+';
            char buf[8];
            auto res = std::to_chars(buf, buf + 8, exponent < 0 ? -exponent : exponent);
            for (int k = int(res.ptr - buf); k < s.expDigits; ++k)
                out += u'0';
            for (char *p = buf; p < res.ptr; ++p)
                out += char16_t(*p);
            break;
        }
        }
    }
}

}  // namespace

// In mask order: the section for positive values, for negative values and for zero.
struct NumberMask::Compiled {
    std::array<Section, 3> sections;
};

NumberMask::NumberMask(QStringView mask) : m(new Compiled)
{
    std::u16string_view v(reinterpret_cast<const char16_t *>(mask.utf16()), size_t(mask.size()));
    int n = 0;
    size_t start = 0;
    char16_t quote = 0;
    // Runs one step past the end so that the last section is closed like the others. Semicolons
    // inside quotes do not split, and anything after the third section is ignored.
    for (size_t i = 0; i <= v.size() && n < 3; ++i) {
        if (i < v.size() && quote) {
            if (v[i] == quote)
                quote = 0;
        } else if (i < v.size() && (v[i] == u'"' || v[i] == u'\'')) {
            quote = v[i];
        } else if (i == v.size() || v[i] == u';') {
            m->sections[n++] = compileSection(v.substr(start, i - start));
            start = i + 1;
        }
    }
}

NumberMask::~NumberMask() { delete m; }
// Each mask owns its own compiled form; copying duplicates it, so the destructor can delete it
// freely.
NumberMask::NumberMask(const NumberMask &o) : m(new Compiled(*o.m)) {}
NumberMask &NumberMask::operator=(const NumberMask &o)
{
    if (this != &o)
        *m = *o.m;
    return *this;
}

static void formatMasked(const NumberMask::Compiled &c, double value, Separators sep,
                         std::u16string &out)
{
    Decimal r = detail::decompose(value);
    // Infinities and NaN ignore the mask altogether, its literals included.
    if (r.special) {
        out += std::isnan(value) ? u"NAN" : (r.negative ? u"-INF" : u"INF");
        return;
    }
    const Section *s = &c.sections[0];
    bool minus = r.negative;
    // A negative section brings its own sign in its literals, so the minus is dropped: -1.5 under
    // "0.00;(0.00)" is "(1.50)". An empty one counts as absent and keeps the minus.
    if (r.negative && c.sections[1].present && !c.sections[1].empty()) {
        s = &c.sections[1];
        minus = false;
    }
    // Rounds to what the section can show and returns the exponent to write. For scientific masks
    // the point is then moved so that the mantissa fills the integer placeholders: 12345 under
    // "0.00E+00" keeps 123, returns 4 and writes "1.23E+04".
    auto round = [&](const Section &sec, Decimal &d) -> int {
        if (!sec.sci) {
            detail::roundAt(d, sec.dp);
            return 0;
        }
        if (d.isZero())
            return 0;
        const int intDigits = sec.ip > 0 ? sec.ip : 1;
        detail::roundSignificant(d, intDigits + sec.dp);
        // Taken after rounding, since a carry such as 9996 to 1000 with three digits raises the
        // exponent.
        const int e = d.exp10 - intDigits;
        d.exp10 = intDigits;
        return e;
    };
    int exponent = round(*s, r);
    // Tested after rounding, so -0.001 under "0.00" is "0.00" without a minus, and a tiny value
    // uses the zero section. The decimals of the section chosen first decide what counts as zero.
    if (r.isZero()) {
        minus = false;
        if (c.sections[2].present && !c.sections[2].empty())
            s = &c.sections[2];
    }
    if (minus)
        out += u'-';
    emitSection(*s, r, exponent, sep, out);
}

void NumberMask::appendTo(QString &out, double value, Separators sep) const
{
    std::u16string buf;
    buf.reserve(32);
    formatMasked(*m, value, sep, buf);
    out.append(QStringView(buf.data(), qsizetype(buf.size())));
}

QString NumberMask::format(double value, Separators sep) const
{
    std::u16string buf;
    formatMasked(*m, value, sep, buf);
    return QString(reinterpret_cast<const QChar *>(buf.data()), qsizetype(buf.size()));
}

QString formatFloat(QStringView mask, double value, Separators sep)
{
    // Screens and layouts use a handful of masks over and over: a few compiled ones per thread.
    struct Slot {
        QString mask;
        bool used = false;
        NumberMask compiled{QStringView()};
    };
    // Per thread, so no lock is needed.
    thread_local std::array<Slot, 16> cache;
    thread_local int next = 0;
    for (const Slot &slot : cache)
        if (slot.used && QStringView(slot.mask) == mask)
            return slot.compiled.format(value, sep);
    Slot &slot = cache[next];
    // Slots are reused in turn, whatever their use: the seventeenth different mask replaces the
    // first one stored.
    next = (next + 1) % int(cache.size());
    // Stored as an own string, because the caller's view may not outlive the call.
    slot.mask = mask.toString();
    slot.used = true;
    slot.compiled = NumberMask(mask);
    return slot.compiled.format(value, sep);
}

// ---- general and fixed writers shared by the specifiers --------------------------------

namespace {

// Expects r already rounded to `decimals` and leaves the sign to the caller. A value below 1 still
// gets its leading "0".
void appendFixed(std::u16string &out, const Decimal &r, int decimals, Separators sep, bool group)
{
    const int intLen = r.integerDigits();
    if (intLen == 0)
        out += u'0';
    for (int p = intLen - 1; p >= 0; --p) {
        out += char16_t(r.digitAt(p));
        if (group && sep.thousands && p > 0 && p % 3 == 0)
            out += sep.thousands;
    }
    if (decimals > 0) {
        out += sep.decimal;
        for (int j = 1; j <= decimals; ++j)
            out += char16_t(r.digitAt(-j));
    }
}

// minDigits pads the exponent with zeros: 5 with minDigits 3 and plus is "E+005", with 0 and no
// plus "E5".
void appendExponent(std::u16string &out, int e, int minDigits, bool plus)
{
    out += u'E';
    if (e < 0)
        out += u'-';
    else if (plus)
        out += u'+';
    char buf[8];
    auto res = std::to_chars(buf, buf + 8, e < 0 ? -e : e);
    for (int k = int(res.ptr - buf); k < minDigits; ++k)
        out += u'0';
    for (char *p = buf; p < res.ptr; ++p)
        out += char16_t(*p);
}

// Mantissa d.ddd with `digits` significant digits; r must be rounded already.
void appendMantissa(std::u16string &out, const Decimal &r, int digits, Separators sep, bool trim)
{
    out += char16_t(r.count ? r.d[0] : '0');
    int last = digits;
    // Trimmed, the length follows the digits r holds; a single digit then gets no separator.
    // Untrimmed, missing digits are filled with zeros.
    if (trim)
        last = r.count;
    if (last > 1) {
        out += sep.decimal;
        for (int i = 1; i < last; ++i)
            out += char16_t(i < r.count ? r.d[i] : '0');
    }
}

void appendGeneral(std::u16string &out, double v, int precision, Separators sep)
{
    // A precision that was not given arrives as -1 and becomes 15 here, like any other outside
    // 1..15.
    if (precision <= 0 || precision > 15)
        precision = 15;
    Decimal r = detail::decompose(v);
    if (r.special) {
        out += std::isnan(v) ? u"NAN" : (r.negative ? u"-INF" : u"INF");
        return;
    }
    detail::roundSignificant(r, precision);
    if (r.isZero()) {
        out += u'0';
        return;
    }
    if (r.negative)
        out += u'-';
    // exp10 is the place of the point counted from the first digit: 0.0001 has -3 and stays
    // "0.0001", while 0.00001 has -4 and becomes "1E-5".
    if (r.exp10 > precision || r.exp10 < -3) {
        appendMantissa(out, r, precision, sep, true);
        appendExponent(out, r.exp10 - 1, 0, false);
        return;
    }
    // The digits beyond the point: 12.5 has three digits and exp10 2, so one decimal; 0.05 has one
    // digit and exp10 -1, so two.
    const int decimals = r.count > r.exp10 ? r.count - r.exp10 : 0;
    appendFixed(out, r, decimals, sep, false);
}

QString numberText(const std::u16string &s)
{
    return QString(reinterpret_cast<const QChar *>(s.data()), qsizetype(s.size()));
}

}  // namespace

QString floatToStr(double value, Separators sep)
{
    // Fifteen significant digits are the most that a double is sure to keep from a decimal text.
    std::u16string out;
    appendGeneral(out, value, 15, sep);
    return numberText(out);
}

// ---- format specifiers -----------------------------------------------------------------

QString format(QStringView fmt, std::initializer_list<FormatArg> args, Separators sep)
{
    // A specifier reads as %[index:][-][width][.precision]type. Arguments are taken in order; an
    // index moves the position, and later specifiers go on from there.
    std::u16string out;
    out.reserve(size_t(fmt.size()) + 16);
    const char16_t *f = reinterpret_cast<const char16_t *>(fmt.utf16());
    const qsizetype n = fmt.size();
    size_t argNo = 0;
    // Always throws, so the returns that follow a call to it are never reached.
    auto fail = [&](const char *why) {
        throw FormatError(std::string("Format '") + fmt.toString().toStdString() + "' invalid or incompatible with argument: " + why);
    };
    auto nextArg = [&]() -> const FormatArg & {
        if (argNo >= args.size())
            fail("missing argument");
        return *(args.begin() + argNo++);
    };
    auto argInt = [&](const FormatArg &a) -> qint64 {
        if (a.kind == FormatArg::Int)
            return a.i;
        if (a.kind == FormatArg::UInt)
            return qint64(a.u);
        fail("integer expected");
        return 0;
    };
    auto argFloat = [&](const FormatArg &a) -> double {
        switch (a.kind) {
        case FormatArg::Float: return a.d;
        case FormatArg::Int: return double(a.i);
        case FormatArg::UInt: return double(a.u);
        default: fail("number expected");
        }
        return 0;
    };
    // Gives -1 when there is no number. A "*" takes its number from the arguments, ahead of the
    // value itself: "%*.*f" uses up width, precision and value in that order.
    auto readNumber = [&](qsizetype &i) -> int {
        if (i < n && f[i] == u'*') {
            ++i;
            return int(argInt(nextArg()));
        }
        int v = -1;
        while (i < n && f[i] >= u'0' && f[i] <= u'9')
            v = (v < 0 ? 0 : v * 10) + (f[i++] - u'0');
        return v;
    };

    for (qsizetype i = 0; i < n; ++i) {
        if (f[i] != u'%') {
            out += f[i];
            continue;
        }
        if (++i >= n)
            fail("lone %");
        if (f[i] == u'%') {
            out += u'%';
            continue;
        }
        // Only a following ":" tells an index from a width, so the number is read first and
        // reinterpreted. In "%1:-8.2f" 1 becomes the index, and the width 8 is read after the
        // minus.
        int width = readNumber(i);
        if (i < n && f[i] == u':') {   // the number was an argument index
            argNo = size_t(width < 0 ? 0 : width);
            ++i;
            width = -1;
        }
        bool left = false;
        if (i < n && f[i] == u'-') {
            left = true;
            ++i;
        }
        if (width < 0)
            width = readNumber(i);
        int prec = -1;
        if (i < n && f[i] == u'.') {
            ++i;
            prec = readNumber(i);
            // A point with no number means precision 0, whereas no point leaves -1 and each type
            // its own default.
            if (prec < 0)
                prec = 0;
        }
        if (i >= n)
            fail("type missing");
        const char16_t type = f[i] >= u'A' && f[i] <= u'Z' ? char16_t(f[i] + 32) : f[i];
        std::u16string field;
        const FormatArg &a = nextArg();
        switch (type) {
        case u'd':
        case u'u':
        case u'x': {
            if (a.kind != FormatArg::Int && a.kind != FormatArg::UInt)
                fail("integer expected");
            quint64 mag;
            bool neg = false;
            if (a.kind == FormatArg::UInt) {
                mag = a.u;
            } else if (type == u'd') {
                neg = a.i < 0;
                // Negated as unsigned, because the lowest 64-bit integer has no positive
                // counterpart.
                mag = neg ? quint64(0) - quint64(a.i) : quint64(a.i);
            } else {
                mag = type == u'u' ? quint64(quint32(a.i)) : quint64(a.i);
                // A negative that fits 32 bits is shown in eight hex digits, so -1 is "FFFFFFFF";
                // lower values take sixteen.
                if (type == u'x' && a.i < 0 && a.i >= INT32_MIN)
                    mag = quint32(a.i);
            }
            char buf[24];
            auto res = std::to_chars(buf, buf + 24, mag, type == u'x' ? 16 : 10);
            if (neg)
                field += u'-';
            // For integers the precision is a minimum of digits, the sign not counted: -42 with
            // "%.5d" is "-00042".
            for (int k = int(res.ptr - buf); k < prec; ++k)
                field += u'0';
            for (char *p = buf; p < res.ptr; ++p)
                field += char16_t(*p >= 'a' ? *p - 32 : *p);
            break;
        }
        case u'f':
        case u'n':
        case u'm': {
            const double v = argFloat(a);
            Decimal r = detail::decompose(v);
            if (r.special) {
                field += std::isnan(v) ? u"NAN" : (r.negative ? u"-INF" : u"INF");
                break;
            }
            const int decimals = prec < 0 ? 2 : (prec > 18 ? 18 : prec);
            detail::roundAt(r, decimals);
            // The sign waits for the rounding, so -0.001 with "%.2f" is "0.00". It goes ahead of
            // the currency symbol.
            if (r.negative && !r.isZero())
                field += u'-';
            if (type == u'm')
                field += u"R$ ";
            appendFixed(field, r, decimals, sep, type != u'f');
            break;
        }
        case u'e': {
            const double v = argFloat(a);
            Decimal r = detail::decompose(v);
            if (r.special) {
                field += std::isnan(v) ? u"NAN" : (r.negative ? u"-INF" : u"INF");
                break;
            }
            // Here the precision counts all the mantissa's digits, not just the decimals: 12345
            // with "%.3e" is "1.23E+004".
            const int digits = prec < 1 || prec > 15 ? 15 : prec;
            detail::roundSignificant(r, digits);
            if (r.negative && !r.isZero())
                field += u'-';
            appendMantissa(field, r, digits, sep, false);
            appendExponent(field, r.isZero() ? 0 : r.exp10 - 1, 3, true);
            break;
        }
        case u'g':
            appendGeneral(field, argFloat(a), prec, sep);
            break;
        case u's': {
            // Declared outside the branch because s views it until the text is appended.
            QString tmp;
            QStringView s = a.s;
            if (a.kind == FormatArg::Utf8) {
                tmp = QString::fromUtf8(a.p);
                s = tmp;
            } else if (a.kind != FormatArg::Str) {
                fail("text expected");
            }
            // For text the precision is a maximum: "%.3s" cuts "abcdef" to "abc".
            if (prec >= 0 && s.size() > prec)
                s = s.left(prec);
            field.append(reinterpret_cast<const char16_t *>(s.utf16()), size_t(s.size()));
            break;
        }
        default:
            fail("unknown type");
        }
        // The width is a minimum; a longer field is written whole.
        const int pad = width - int(field.size());
        if (pad > 0 && !left)
            out.append(size_t(pad), u' ');
        out += field;
        if (pad > 0 && left)
            out.append(size_t(pad), u' ');
    }
    return numberText(out);
}

// ---- rounding --------------------------------------------------------------------------

static double roundWith(double value, int decimals, bool halfEven)
{
    // Rounds the decimal digits and converts back; NaN and infinities return unchanged. A tie
    // shows the two rules apart: 0.125 to two decimals is 0.12 half to even and 0.13 half up.
    Decimal r = detail::decompose(value);
    if (r.special)
        return value;
    detail::roundAt(r, decimals, halfEven);
    return detail::toDouble(r);
}

double roundHalfEven(double value, int decimals) { return roundWith(value, decimals, true); }

// Adds up whole ten-thousandths, so 0.1 adds 1000 and repeated sums gather no binary error.
// llround clears what the multiplication leaves; the value must stay below about 9.2e14 in size to
// fit 64 bits.
void FixedPoint4::add(double value) { m_count += qint64(std::llround(roundHalfUp(value, 4) * 10000.0)); }
double roundHalfUp(double value, int decimals) { return roundWith(value, decimals, false); }

// ---- reading ---------------------------------------------------------------------------

std::optional<double> parseNumber(QStringView text, Separators sep)
{
    // Strict: the whole text must be a number, apart from blanks around it. It is copied as ASCII
    // with "." for the decimals and no thousands separators, the form from_chars reads in any
    // locale.
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    std::string ascii;
    ascii.reserve(size_t(text.size()));
    qsizetype i = 0;
    if (text[0] == u'-' || text[0] == u'+')
        ascii += char(text[i++].unicode());
    // Whole part, with thousands separators only between full groups of three.
    int groupLen = 0, digits = 0;
    bool grouped = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ascii += char(c);
            ++groupLen;
            ++digits;
        } else if (sep.thousands && c == sep.thousands) {
            // The first group may have one to three digits, later ones exactly three. With "." for
            // thousands, "1.234.567" passes and "1234.567" is refused.
            if (groupLen == 0 || (grouped ? groupLen != 3 : groupLen > 3))
                return std::nullopt;
            grouped = true;
            groupLen = 0;
        } else {
            break;
        }
    }
    // The last group must be full too, so "1.23" with "." for thousands is refused instead of
    // being read as 123.
    if (grouped && groupLen != 3)
        return std::nullopt;
    if (i < text.size() && text[i] == QChar(sep.decimal)) {
        ascii += '.';
        for (++i; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            ascii += char(text[i].unicode());
            ++digits;
        }
    }
    // Digits on either side of the separator are enough: ",5" and "5," pass with a decimal comma,
    // a lone sign or separator does not.
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ascii += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            ascii += char(text[i++].unicode());
        const qsizetype start = i;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            ascii += char(text[i].unicode());
        if (i == start)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    const char *b = ascii.data();
    // from_chars accepts a leading minus but not a plus.
    if (*b == '+')
        ++b;
    double v = 0;
    auto res = std::from_chars(b, ascii.data() + ascii.size(), v);
    // A number beyond a double's range, such as "1E999", also gives no value.
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return v;
}

}  // namespace cv::text
