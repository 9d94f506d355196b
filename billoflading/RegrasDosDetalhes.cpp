/*
 * Picks one text for a bill's billing situation: cancelled or awaiting printing wins over the
 * billing block, which is otherwise trimmed before it is cut.
 */
#include "billoflading/RegrasDosDetalhes.h"

namespace cv::billoflading {

QString situacaoDoFaturamento(const QString &situacaoDaImpressao, const QString &descricaoDoBloqueio)
{
    const QString s = situacaoDaImpressao.trimmed();
    if (s == QLatin1String("CANCELADO"))
        return QStringLiteral("CTRC CANCELADO");
    if (s == QLatin1String("AGUARDANDO IMPRESSAO"))
        return QStringLiteral("CTRC AGUARDANDO IMPRESSAO");
    return descricaoDoBloqueio.trimmed().left(25);
}

} // namespace cv::billoflading
