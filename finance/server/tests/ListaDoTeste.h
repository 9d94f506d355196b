#pragma once
// The smallest payment list the pay method accepts: one instalment marked with its amount.

#include "finance/server/ContasPagasDaDemo.h"

#include <QString>

namespace cv::finance::server::teste {

inline data::DataPacket listaDePagamento(const QString &filial, const QString &controle, const QString &ordem, double principal)
{
    return listaDeUmaParcela(filial, controle, ordem, principal);
}

} // namespace cv::finance::server::teste
