/*
 * Returns the index and text of the first count above zero: 0, 3, 0, 1, 0 gives panel 1, and the
 * fourth list is told only once the second is empty.
 */
#include "edi/import/Pendencias.h"

namespace cv::edi {

Pendencia VerificaPendencias(const std::array<qsizetype, 5> &pendentes)
{
    static const char *const textos[] = {"Corrigir os registros dos Embarcadores", "Corrigir os registros dos Destinatarios",
                                         "Corrigir os registros dos Consignatários", "Corrigir os registros dos Redespachos",
                                         "Corrigir os registros dos Responsaveis pelo Frete"};
    for (int i = 0; i < 5; ++i)
        if (pendentes[size_t(i)] > 0)
            return {i, QString::fromUtf8(textos[i])};
    return {};
}

}  // namespace cv::edi
