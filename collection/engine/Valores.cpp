#include "collection/engine/Valores.h"

#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::collection {

namespace {
const QDate kDiaZero(1899, 12, 30);
}

Dinheiro Dinheiro::deDouble(double valor)
{
    // Cents already; the product only needs the nearest integer to undo the binary fraction.
    return deDezMilesimos(std::llround(text::roundMoney(valor) * 10000.0));
}

Data Data::de(QDate dia)
{
    return dia.isValid() ? Data(double(kDiaZero.daysTo(dia))) : Data();
}

Data Data::de(const QDateTime &momento)
{
    if (!momento.isValid())
        return {};
    const double segundos = momento.time().msecsSinceStartOfDay() / 1000.0;
    const double dias = double(kDiaZero.daysTo(momento.date()));
    // Before the zero day the fraction still counts forward from midnight (the day's sign).
    return Data(dias >= 0 ? dias + segundos / 86400.0 : dias - segundos / 86400.0);
}

std::int64_t Data::dia() const
{
    return std::int64_t(std::trunc(m_v));
}

QDate Data::paraQDate() const
{
    return vazia() ? QDate() : kDiaZero.addDays(dia());
}

QDateTime Data::paraQDateTime() const
{
    if (vazia())
        return {};
    const double fracao = std::fabs(m_v - std::trunc(m_v));
    const int ms = int(std::llround(fracao * 86400000.0));
    return QDateTime(paraQDate(), QTime::fromMSecsSinceStartOfDay(ms < 86400000 ? ms : 86399999));
}

}  // namespace cv::collection
