/*
 * Reads the branch number from fixed positions of a supplier's formatted CNPJ, as the integer of
 * four digits: "0002" gives 2.
 */
#include "warehouse/RegrasDoPromocional.h"

namespace cv::warehouse {

std::optional<int> FilialDoFornecedor(const QString &cnpj, qint64 codigoDoFornecedor)
{
    if (codigoDoFornecedor <= 0)
        return 0;
    const QString digitos = cnpj.mid(11, 4);
    if (digitos.size() != 4)
        return std::nullopt;
    for (const QChar c : digitos)
        if (!c.isDigit())
            return std::nullopt;
    return digitos.toInt();
}

} // namespace cv::warehouse
