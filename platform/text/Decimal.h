#pragma once
// Internal: a double as decimal digits, rounded on its 15-digit text.
#include <charconv>
#include <cmath>
#include <cstring>

namespace cv::text::detail {

// value = 0.d[0]d[1]...d[count-1] x 10^exp10, digits without trailing zeros.
struct Decimal {
    char d[24];
    int count = 0;
    int exp10 = 0;
    bool negative = false;
    bool special = false;   // NaN or infinity

    // Also true for NaN and infinity, which carry no digits, so test `special` first.
    bool isZero() const { return count == 0; }
    // Digit at 10^power (power 0 = units, -1 = tenths); '0' outside the digits.
    char digitAt(int power) const
    {
        // For 12.5 the digits are "125" and exp10 is 2: power 0 gives index 1, the '2', and power
        // -1 gives index 2, the '5'.
        int idx = exp10 - 1 - power;
        return idx >= 0 && idx < count ? d[idx] : '0';
    }
    int integerDigits() const { return exp10 > 0 ? exp10 : 0; }
};

inline Decimal decompose(double v, int significant = 15)
{
    Decimal r;
    if (std::isnan(v) || std::isinf(v)) {
        r.special = true;
        r.negative = std::signbit(v);
        return r;
    }
    r.negative = std::signbit(v);
    if (v == 0)
        return r;
    // Scientific form puts one digit before the point, so a precision of significant - 1 yields
    // `significant` digits. Moving the point in front of that digit is why exp10 is exp + 1.
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                             significant - 1);
    const char *e = static_cast<const char *>(std::memchr(buf, 'e', res.ptr - buf));
    int n = 0;
    for (const char *p = buf; p < e; ++p)
        if (*p != '.')
            r.d[n++] = *p;
    int exp = 0;
    std::from_chars(e + 2, res.ptr, exp);   // "e+05" / "e-05"
    if (e[1] == '-')
        exp = -exp;
    // roundAt recognises an exact half by the 5 being the last digit, which holds only once the
    // trailing zeros are gone.
    while (n > 0 && r.d[n - 1] == '0')
        --n;
    r.count = n;
    r.exp10 = exp + 1;
    return r;
}

// Keeps `decimals` digits after the point (may be negative: tens, hundreds...).
inline void roundAt(Decimal &r, int decimals, bool halfEven = false)
{
    if (r.special || r.count == 0)
        return;
    // Index of the first digit to drop: 12.345 at 2 decimals has exp10 2, so keep is 4 and the
    // last 5 decides.
    int keep = r.exp10 + decimals;
    if (keep >= r.count)
        return;
    if (keep < 0) {
        r.count = 0;
        return;
    }
    bool up = r.d[keep] >= '5';
    // An exact half goes up only after an odd digit: 0.125 at 2 decimals gives 0.12, 0.135 gives
    // 0.14. With no digit before it the neighbour counts as an even zero.
    if (halfEven && r.d[keep] == '5' && keep == r.count - 1)
        up = keep > 0 && ((r.d[keep - 1] - '0') & 1);
    r.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && r.d[i] == '9') {
            r.d[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++r.d[i];
        } else {
            // The carry ran past the first digit: 9.99 at 1 decimal becomes the single digit 1
            // with exp10 raised from 1 to 2, that is 10.
            r.d[0] = '1';
            r.count = 1;
            ++r.exp10;
            return;
        }
    }
    while (r.count > 0 && r.d[r.count - 1] == '0')
        --r.count;
}

// Keeps `significant` leading digits.
inline void roundSignificant(Decimal &r, int significant)
{
    if (r.count > significant)
        roundAt(r, significant - r.exp10);
}

inline double toDouble(const Decimal &r)
{
    if (r.count == 0)
        return r.negative ? -0.0 : 0.0;
    char buf[48];
    int n = 0;
    if (r.negative)
        buf[n++] = '-';
    // Written as ".125e2" for 12.5, the same 0.d x 10^exp10 form the struct holds, so no digit has
    // to move.
    buf[n++] = '.';
    std::memcpy(buf + n, r.d, r.count);
    n += r.count;
    buf[n++] = 'e';
    auto res = std::to_chars(buf + n, buf + sizeof buf, r.exp10);
    double v = 0;
    std::from_chars(buf, res.ptr, v);
    return v;
}

}  // namespace cv::text::detail
