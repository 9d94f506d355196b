#pragma once
// The description of a contract entry's code, read through the holder's scratch dataset as the
// dot-matrix contracts do it per entry: empty when the code has no row.

#include "contracts/printouts/ConsultasDaImpressao.h"
#include "platform/data/ClientDataSet.h"

namespace cv::contracts::printouts {

inline QString descricaoDoLancamento(data::ClientDataSet &geral, const QString &codigo)
{
    geral.close();
    geral.setCommandText(QLatin1String(consulta::DescricaoDoLancamento));
    geral.setParam(QStringLiteral("P0"), codigo);
    geral.open();
    return geral.isEmpty() ? QString() : geral.field(0)->asString();
}

} // namespace cv::contracts::printouts
