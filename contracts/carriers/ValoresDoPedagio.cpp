/*
 * Spreads one typed toll amount over six categories and supplies the fixed lists of directions and
 * plaza kinds.
 */
#include "contracts/carriers/ValoresDoPedagio.h"

#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::contracts::carriers {

QStringList sentidosDoPedagio() { return {QStringLiteral("IDA"), QStringLiteral("IDA E VOLTA"), QStringLiteral("VOLTA")}; }
QStringList tiposDoPedagio() { return {QStringLiteral("ESTADUAL"), QStringLiteral("FEDERAL")}; }

std::optional<std::array<double, 6>> valoresDasCategorias(const QString &digitado, ModoDoValor modo)
{
    const std::optional<double> valor = cv::text::parseNumber(QStringView(digitado).trimmed());
    // Infinity and NaN are refused like unreadable text.
    if (!valor || !std::isfinite(*valor))
        return std::nullopt;
    std::array<double, 6> r{};
    // Per axle, 12.5 gives 12.5, 25 and so on up to 75.
    for (int i = 0; i < 6; ++i)
        r[i] = *valor * (modo == ModoDoValor::PorEixo ? i + 1 : 1);
    return r;
}

} // namespace cv::contracts::carriers
