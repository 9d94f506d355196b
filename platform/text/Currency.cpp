#include "platform/text/Currency.h"

#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::text {

Currency Currency::fromDouble(double value)
{
    // Rounded on its decimal digits first, so 0.00015 (held as 0.000149999...) is a half.
    return fromRaw(std::llround(roundHalfEven(value, 4) * 10000.0));
}

Currency Currency::percent(Currency rate) const
{
    // raw x raw is in 10^-8 of a percent unit; back to 10^-4 of money means / 10^6.
    const __int128 p = __int128(m_v) * rate.m_v;
    constexpr __int128 d = 1000000;
    __int128 q = p / d, r = p % d;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    if (twice > d || (twice == d && (q & 1)))
        q += p < 0 ? -1 : 1;
    return fromRaw(std::int64_t(q));
}

}  // namespace cv::text
