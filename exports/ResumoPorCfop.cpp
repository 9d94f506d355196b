/*
 * Adds bill amounts as whole centavos into the rows of a summary. The rows must first be listed
 * with acrescenta, since entra fills existing ones and creates none.
 */
#include "exports/ResumoPorCfop.h"

#include "platform/text/NumberFormat.h"

#include <cmath>

namespace cv::exports {

qint64 emCentavos(double valor)
{
    // llround absorbs the binary error of the product: 0.29 * 100.0 gives 28.999999999999996,
    // which a plain cast would cut to 28.
    return qint64(std::llround(text::roundHalfEven(valor, 2) * 100.0));
}

void Somas::soma(const std::array<double, 4> &valores)
{
    for (size_t i = 0; i < valores.size(); ++i)
        centavos[i] += emCentavos(valores[i]);
}

void ResumoPorCfop::acrescenta(const QString &classeCfop, const QString &cfop, double aliquota)
{
    m_linhas.append(Linha{classeCfop.trimmed(), cfop.trimmed(), aliquota, {}});
}

bool ResumoPorCfop::entra(const QString &classeCfop, const QString &cfop, double aliquota, double contabil, double base, double icms)
{
    const QString chave = classeCfop.trimmed() + cfop.trimmed();
    // Rates compare as whole ten-thousandths, so 0.12 becomes 1200.
    const qint64 taxa = std::llround(aliquota * 10000.0);
    for (Linha &l : m_linhas) {
        if (l.classeCfop + l.cfop != chave || std::llround(l.aliquota * 10000.0) != taxa)
            continue;
        l.valores.soma(0, contabil);
        l.valores.soma(2, icms);
        if (aliquota > 0)
            l.valores.soma(1, base);
        else
            l.valores.soma(3, contabil);
        return true;
    }
    return false;
}

}  // namespace cv::exports
