/*
 * Runs a query and makes each row into one choice, in row order.
 */
#include "freight/telas/ItensDaConsulta.h"

#include "platform/data/DataPacket.h"

namespace cv::freight {

QStringList ItensDaConsulta(data::ProviderConnection &c, const QString &sql, const data::Params &params, int colunas, QChar separador)
{
    QStringList itens;
    for (const auto &r : c.open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), sql, params, -1}).packet.rows) {
        QString item = r.value(0).toString().trimmed();
        // Column 0 is already in, so a colunas of 1 or less gives that column alone.
        for (int i = 1; i < colunas; ++i)
            item += separador + r.value(i).toString().trimmed();
        itens << item;
    }
    return itens;
}

} // namespace cv::freight
