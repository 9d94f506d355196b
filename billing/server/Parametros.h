#pragma once
// The parameters billing's server code binds over and over: named values, dates that may be
// null, an invoice's key and a bill's key.

#include "billing/Razao.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"

namespace cv::billing::server::parametro {

inline data::Param p(const char *nome, const QVariant &v) { return data::Param{QLatin1String(nome), v}; }
inline data::Param quando(const char *nome, const QDateTime &d)
{
    return data::Param{QLatin1String(nome), d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)),
                       data::FieldType::DateTime};
}
inline data::Params daFatura(const ChaveDaFatura &k)
{
    return {p("Empresa", k.empresa), p("Fatura", k.fatura), p("SerieDaFatura", k.serie)};
}
inline data::Params doConhecimento(const QString &filial, const QString &controle)
{
    return {p("FilialLancamento", filial), p("Controle", controle)};
}
inline QString t(const QVariant &v) { return v.toString().trimmed(); }

} // namespace cv::billing::server::parametro
