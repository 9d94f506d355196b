#pragma once
// The smallest payment list the pay method accepts: one instalment marked with its amount.

#include "platform/data/DataPacket.h"

#include <QString>

namespace cv::finance::server::teste {

inline data::DataPacket listaDePagamento(const QString &filial, const QString &controle, const QString &ordem, double principal)
{
    using data::FieldType;
    data::DataPacket p;
    for (const auto &[nome, tipo] : {std::pair{"FilialLancamento", FieldType::FixedChar}, std::pair{"Controle", FieldType::FixedChar},
                                     std::pair{"Ordem", FieldType::FixedChar}, std::pair{"Marcada", FieldType::FixedChar},
                                     std::pair{"XValorPrincipal", FieldType::Float}}) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        f.size = tipo == FieldType::FixedChar ? 12 : 0;
        p.fields << f;
    }
    p.rows << data::Row{filial, controle, ordem, QStringLiteral("SIM"), principal};
    return p;
}

} // namespace cv::finance::server::teste
