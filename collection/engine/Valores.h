#pragma once
// Money and dates as the bank files count them.
//
// Money is exact: four decimals in a signed 64-bit integer (value x 10,000), so adding fees
// and fines never drifts a cent. The receivable tables keep money in FLOAT columns; crossing
// that boundary goes through text::roundMoney, the system's one rounding rule for money.
//
// A date is a day count from 30 December 1899 with its time of day as the fraction; 0 is no
// date. "Later than" compares the whole value; the bank fields take the day only.
#include <QDate>
#include <QDateTime>
#include <compare>
#include <cstdint>

namespace cv::collection {

class Dinheiro {
public:
    constexpr Dinheiro() = default;
    static constexpr Dinheiro deDezMilesimos(std::int64_t v) { Dinheiro d; d.m_v = v; return d; }
    static constexpr Dinheiro deCentavos(std::int64_t c) { return deDezMilesimos(c * 100); }
    // A FLOAT column's value, rounded to cents as the receivables store it.
    static Dinheiro deDouble(double valor);
    double paraDouble() const { return double(m_v) / 10000.0; }
    constexpr std::int64_t dezMilesimos() const { return m_v; }
    // Whole cents, halves away from zero.
    constexpr std::int64_t centavos() const { return (m_v >= 0 ? m_v + 50 : m_v - 50) / 100; }
    constexpr bool ehZero() const { return m_v == 0; }

    constexpr Dinheiro operator+(Dinheiro o) const { return deDezMilesimos(m_v + o.m_v); }
    constexpr Dinheiro operator-(Dinheiro o) const { return deDezMilesimos(m_v - o.m_v); }
    constexpr Dinheiro &operator+=(Dinheiro o) { m_v += o.m_v; return *this; }
    constexpr auto operator<=>(const Dinheiro &) const = default;

private:
    std::int64_t m_v = 0;
};

class Data {
public:
    constexpr Data() = default;
    constexpr explicit Data(double diasDesde1899) : m_v(diasDesde1899) {}
    static Data de(QDate dia);            // an invalid QDate is no date
    static Data de(const QDateTime &momento);
    constexpr double valor() const { return m_v; }
    constexpr bool vazia() const { return m_v == 0; }
    // The day without its time, the fraction cut off (never rounded).
    std::int64_t dia() const;
    QDate paraQDate() const;              // invalid for no date
    QDateTime paraQDateTime() const;
    constexpr auto operator<=>(const Data &) const = default;

private:
    double m_v = 0;
};

}  // namespace cv::collection
