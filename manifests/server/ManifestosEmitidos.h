#pragma once
// The issued-manifest listings: the server prepares, for the calling session, the query behind
// DataSetProvider_ViaRel; the listing screens then open that provider.
#include "platform/data/Provider.h"

#include <QDate>
#include <QString>

namespace cv::manifests::server {

inline constexpr auto MetodoManifestosEmitidos = "ConsultaManifestoEmitido";
inline constexpr auto ProviderManifestosEmitidos = "DataSetProvider_ViaRel";
inline constexpr auto TelaManifestosEmitidos = "Form_RelacaoDeManifestosEmitidos";
inline constexpr auto TelaManifestosEmitidosParaAFilial = "Form_RelacaoDeManifestosEmitidosParaAFilial";

// What the method binds: "%" for a branch means every branch, an empty series every series.
// The last day is whole: the period ends before the start of the following day.
struct FiltroDosEmitidos {
    QString origem, serie, destino;
    QDate inicio, fim;
};
QString sqlDosEmitidos();
QString sqlDosConhecimentosEmitidos();   // the nested bills of one manifest
cv::data::Params parametrosDosEmitidos(const FiltroDosEmitidos &filtro);

} // namespace cv::manifests::server
