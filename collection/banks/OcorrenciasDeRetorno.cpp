/*
 * Turns the return-code tables of the bank drivers into occurrence lists for the register. Each
 * table entry gets a padded code, a text without its leading code, and a paid flag that
 * ocorrenciaLiquidada decides from the driver's own classification.
 */
#include "collection/banks/OcorrenciasDeRetorno.h"
#include "collection/banks/Arquivos237.h"

#include <QRegularExpression>

namespace cv::collection {

bool ocorrenciaLiquidada(TTipoOcorrencia t)
{
    using O = TTipoOcorrencia;
    // A partial payment counts as paid too; a member not listed here falls to false.
    switch (t) {
    case O::toRetornoLiquidado:
    case O::toRetornoLiquidadoSemRegistro:
    case O::toRetornoLiquidadoEmCartorio:
    case O::toRetornoLiquidadoChequeACompensar:
    case O::toRetornoLiquidadoPorConta:
    case O::toRetornoLiquidadoBancoCorrespondente:
    case O::toRetornoLiquidacaoParcial:
        return true;
    default:
        return false;
    }
}

QList<OcorrenciaDeRetorno> ocorrenciasDaTabela(const std::map<qint64, const char *> &textos, TTipoOcorrencia (*tipo)(qint64))
{
    // "02-Entrada", "02 - Entrada", "02 – Entrada": the register keeps the code in its own column
    static const QRegularExpression codigoNaFrente(QStringLiteral("^\\d+\\s*[-\\x{2013}]\\s*"));
    QList<OcorrenciaDeRetorno> r;
    // The map's key order gives the ascending code order. Code 2 with "02 - Entrada" becomes "02"
    // and "Entrada"; the pattern is anchored, so numbers or dashes further on stay.
    for (const auto &[codigo, texto] : textos)
        r << OcorrenciaDeRetorno{QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0')),
                                 QString::fromUtf8(texto).remove(codigoNaFrente).trimmed(), ocorrenciaLiquidada(tipo(codigo))};
    return r;
}

QList<std::pair<QString, QList<OcorrenciaDeRetorno>>> ocorrenciasDeRetornoDosBancos()
{
    return {{QStringLiteral("001"), ocorrenciasDeRetorno001()}, {QStringLiteral("008"), ocorrenciasDeRetorno008()},
            {QStringLiteral("041"), ocorrenciasDeRetorno041()}, {QStringLiteral("237"), ocorrenciasDeRetorno237()},
            {QStringLiteral("341"), ocorrenciasDeRetorno341()}, {QStringLiteral("389"), ocorrenciasDeRetorno389()},
            {QStringLiteral("748"), ocorrenciasDeRetorno748()}};
}

}  // namespace cv::collection
