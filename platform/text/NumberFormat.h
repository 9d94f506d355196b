#pragma once
// Numbers written and read the way the carrier's people and files expect them:
// Brazilian separators (decimal comma, thousands point) whatever the workstation's
// locale. Nothing here reads or changes a process-wide setting; an output that needs
// other separators (a file that wants "1234.50") passes its own Separators.
//
// Floating-point values are first written with 15 significant digits and rounded on
// that decimal text, so 2.675 shows as "2,68" and 0.1 + 0.2 as "0,30" (what people
// typed, not the binary neighbour). Rounding of masks and specifiers is half away
// from zero; money that must go half to even uses roundMoney().
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace cv::text {

struct Separators {
    char16_t decimal = u',';
    char16_t thousands = u'.';     // 0: never group
};
inline constexpr Separators kBrazilian{u',', u'.'};
inline constexpr Separators kPoint{u'.', u','};    // "1234.50"; "#,##0.00" gives "1,234.50"

// ---- masks: "###,##0.00", "#####0.000", "0000", "R$ ##,##0.00", "#,##0.00%" ----------
// '0' digit always shown, '#' digit shown when significant, '.' decimal point, ',' anywhere
// in the integer part turns on grouping, "E+00"/"E-00" scientific, '...' or "..." quoted
// literal, ';' separates the positive;negative;zero sections. Any other character is
// printed as it stands. Digits that do not fit the integer placeholders go in front of
// the first one (nothing is ever cut). A negative value under a mask without a negative
// section gets "-" at the very start. A value that rounds to zero prints without sign,
// and an all-'#' mask prints nothing for it (literals aside).
class NumberMask {
public:
    explicit NumberMask(QStringView mask);
    ~NumberMask();
    NumberMask(const NumberMask &);
    NumberMask &operator=(const NumberMask &);

    QString format(double value, Separators sep = kBrazilian) const;
    void appendTo(QString &out, double value, Separators sep = kBrazilian) const;

    struct Compiled;
private:
    Compiled *m;
};

// One-off form of the above; masks are compiled once per thread and reused.
QString formatFloat(QStringView mask, double value, Separators sep = kBrazilian);

// ---- format specifiers: "%8.2f", "%9.0n", "%6d", "%-20s", "%.3d", "%x", "%m", "%%" -----
// %[index:][-][width][.precision]type, '*' takes width or precision from the arguments.
//   d u    integer (precision = minimum digits, zero-filled after the sign)
//   f      fixed, precision decimals (2 when absent), no grouping
//   n      as f with grouping
//   m      money "R$ 1.234,56" / "-R$ 1.234,56"
//   e      scientific "1,2345E+003", precision significant digits (15 when absent)
//   g      shortest of fixed and scientific, precision significant digits (15)
//   s      text (precision = at most that many characters)
//   x      upper-case hexadecimal (precision = minimum digits)
// Width pads with blanks on the left ('-': on the right) and never cuts.
// A missing argument, an unknown type or a float under d/u/x throws FormatError.
class FormatArg {
public:
    FormatArg(int v) : kind(Int), i(v) {}
    FormatArg(long v) : kind(Int), i(v) {}
    FormatArg(long long v) : kind(Int), i(v) {}
    FormatArg(unsigned v) : kind(Int), i(v) {}
    FormatArg(unsigned long v) : kind(UInt), u(v) {}
    FormatArg(unsigned long long v) : kind(UInt), u(v) {}
    FormatArg(double v) : kind(Float), d(v) {}
    FormatArg(const QString &v) : kind(Str), s(v) {}
    FormatArg(QStringView v) : kind(Str), s(v) {}
    FormatArg(const char16_t *v) : kind(Str), s(v) {}
    FormatArg(const char *utf8) : kind(Utf8), p(utf8) {}

    enum Kind { Int, UInt, Float, Str, Utf8 } kind;
    union {
        qint64 i;
        quint64 u;
        double d;
        const char *p;
    };
    QStringView s;
};

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString format(QStringView fmt, std::initializer_list<FormatArg> args,
               Separators sep = kBrazilian);

// General form of a float ("1234,5", "0,1", "1E15"), 15 significant digits.
QString floatToStr(double value, Separators sep = kBrazilian);

// ---- rounding ------------------------------------------------------------------------
double roundHalfEven(double value, int decimals);
double roundHalfUp(double value, int decimals);        // half away from zero
inline double roundMoney(double value) { return roundHalfEven(value, 2); }

// A running total of amounts in fixed point with four decimals: a 64-bit count of
// ten-thousandths, each amount rounded half away from zero on its 15-digit text first, so
// 0.1 + 0.2 adds to exactly 0.3 and a trailer's sum of thousands of freights never drifts.
class FixedPoint4 {
public:
    void add(double value);
    qint64 tenThousandths() const { return m_count; }
    double value() const { return double(m_count) / 10000.0; }

private:
    qint64 m_count = 0;
};

// ---- reading --------------------------------------------------------------------------
// "1.234,56", "1234,56", "-0,5", " 12 ", "1,5E3": blanks around, a sign, thousands
// separators only in whole groups of three. Anything else gives nullopt.
std::optional<double> parseNumber(QStringView text, Separators sep = kBrazilian);

}  // namespace cv::text
