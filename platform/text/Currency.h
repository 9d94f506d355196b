#pragma once
// Money with four decimals kept exactly: a signed 64-bit count of ten-thousandths, as the tax
// files that carry amounts to the fourth decimal add and compare them. A double that crosses
// into it is rounded at the fourth decimal, halves to even, through the one rounding helper;
// the files' fields take it truncated toward zero at their own number of decimals.
#include <compare>
#include <cstdint>

namespace cv::text {

class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { Currency c; c.m_v = tenThousandths; return c; }
    static Currency fromDouble(double value);
    constexpr std::int64_t raw() const { return m_v; }
    double toDouble() const { return double(m_v) / 10000.0; }
    // The value at `decimals` (0 to 4) decimals, truncated toward zero: 12.3456 at 2 is 1234.
    constexpr std::int64_t truncated(int decimals) const
    {
        std::int64_t d = 1;
        for (int i = decimals; i < 4; ++i)
            d *= 10;
        return m_v / d;
    }
    // value x percent / 100 at four decimals, halves to even.
    Currency percent(Currency rate) const;
    constexpr bool isZero() const { return m_v == 0; }

    constexpr Currency operator+(Currency o) const { return fromRaw(m_v + o.m_v); }
    constexpr Currency operator-(Currency o) const { return fromRaw(m_v - o.m_v); }
    constexpr Currency operator-() const { return fromRaw(-m_v); }
    constexpr Currency &operator+=(Currency o) { m_v += o.m_v; return *this; }
    constexpr auto operator<=>(const Currency &) const = default;

private:
    std::int64_t m_v = 0;
};

}  // namespace cv::text
