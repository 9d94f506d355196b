/*
 * Holds the query's rules as pure functions that keep no state.
 */
#include "billoflading/ConsultaConhecimentoRegras.h"

namespace cv::billoflading {

ChaveDoCodigoDeBarras chaveDoCodigoDeBarras(const QString &codigo)
{
    // Reads "0112345678901299" as branch "01" and control "123456789012"; later characters are
    // ignored, and a shorter code gives shorter or empty parts, since mid never fails.
    return {codigo.mid(0, 2), codigo.mid(2, 12)};
}

QString conhecimentoMostrado(const QString &situacaoDaImpressao, const QString &conhecimento)
{
    // Trimming lets a status padded with blanks still match.
    return situacaoDaImpressao.trimmed() == QLatin1String("AGUARDANDO IMPRESSAO") ? QString() : conhecimento;
}

BoxesDoResponsavel boxesDoResponsavel(const BoxesDoResponsavel &antes, const QString &cnpjRemetente,
                                      const QString &cnpjDestinatario, const QString &cnpjResponsavel,
                                      const BoxesDoResponsavel &remetente, const BoxesDoResponsavel &destinatario)
{
    BoxesDoResponsavel depois = antes;
    if (cnpjRemetente == cnpjResponsavel)
        depois = remetente;
    if (cnpjDestinatario == cnpjResponsavel)
        depois = destinatario;
    return depois;
}

} // namespace cv::billoflading
