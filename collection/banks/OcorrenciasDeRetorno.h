#pragma once
// The return occurrences that a bank's reader knows, as the demo's occurrence register holds
// them: the code, its text and whether the bank paid the title.
#include "collection/engine/Enumeracoes.h"

#include <QList>
#include <QString>

#include <map>
#include <utility>

namespace cv::collection {

struct OcorrenciaDeRetorno {
    QString codigo, descricao;
    bool liquidacao = false;   // the bank paid the title
};

// The occurrence members by which a bank reports the title paid.
bool ocorrenciaLiquidada(TTipoOcorrencia t);

// A driver's text table (each text led by its code, which is left out) in code order, two-digit
// codes, each classified by the driver's own occurrence table.
QList<OcorrenciaDeRetorno> ocorrenciasDaTabela(const std::map<qint64, const char *> &textos, TTipoOcorrencia (*tipo)(qint64));

// By the banks whose return layout the bank return screen reads; empty for a bank without a
// table of texts.
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno001();
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno008();   // its CNAB 240 return
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno041();
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno341();
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno389();
QList<OcorrenciaDeRetorno> ocorrenciasDeRetorno748();
// 237 and the six above, by bank number.
QList<std::pair<QString, QList<OcorrenciaDeRetorno>>> ocorrenciasDeRetornoDosBancos();

}  // namespace cv::collection
