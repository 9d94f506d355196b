/*
 * Tests every band in list order, comparing the limits and the value as whole ten-thousandths.
 */
#include "exports/FaixasDeValor.h"

#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::exports {

std::optional<double> valorDaFaixa(const QList<FaixaDeValor> &faixas, double valor)
{
    const auto quatro = [](double v) { return std::llround(text::roundHalfUp(v, 4) * 10000.0); };
    std::optional<double> r;
    // No early exit: where bands overlap, a later match replaces the earlier one.
    for (const FaixaDeValor &f : faixas)
        if (quatro(f.de) <= quatro(valor) && quatro(valor) <= quatro(f.ate))
            r = text::roundMoney(f.valor);
    return r;
}

}  // namespace cv::exports
