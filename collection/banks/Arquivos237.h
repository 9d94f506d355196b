#pragma once
// Bank 237's CNAB 400 remittance and return (tables 237-cnab400-remessa and -retorno).
#include "collection/banks/OcorrenciasDeRetorno.h"
#include "collection/engine/LinhasDoRetorno.h"

#include <QStringList>

namespace cv::collection {

class TbolCobranca;

bool gerarRemessa237(TbolCobranca &cobranca, QStringList &linhas);
bool lerRetorno237(TbolCobranca &cobranca, const LinhasDoRetorno &linhas);

// The return occurrences the reader knows, in code order.
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno237();

struct MotivoDeRejeicao {
    QString codigo, descricao;   // two digits; the text begins with them
};
// The rejection reasons the reader knows, in code order.
QList<MotivoDeRejeicao> motivosDeRejeicao237();

}  // namespace cv::collection
