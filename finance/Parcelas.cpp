/*
 * Splits a value into instalments and labels each with its position.
 */
#include "finance/Parcelas.h"

#include "platform/text/NumberFormat.h"

namespace cv::finance {

QList<double> valoresDasParcelas(double total, int parcelas)
{
    const int n = parcelas < 1 ? 1 : parcelas;
    const double cada = text::roundMoney(total / n);
    QList<double> r(n, cada);
    // 100.00 in 3 gives 33.33, 33.33 and 100.00 - 66.66 = 33.34.
    r.last() = text::roundMoney(total - cada * (n - 1));
    return r;
}

QString ordemDaParcela(int numero, int parcelas)
{
    return QStringLiteral("%1/%2").arg(numero, 3, 10, QLatin1Char('0')).arg(parcelas, 3, 10, QLatin1Char('0'));
}

} // namespace cv::finance
