#pragma once
// The layout a manifest prints in: the CodigoDoFormulario of its branch's "MANIFESTO DE VIAGEM"
// row for its series (FormularioSerieFilial). The search, arrival and generation screens hand it
// to ImprimeManifesto.

#include <QString>

namespace cv::data { class ProviderConnection; }

namespace cv::manifests {

// Empty when the branch has no such row for the series (the dispatcher then prints nothing).
QString codigoDoFormularioDoManifesto(data::ProviderConnection *operacional, const QString &filial, const QString &serie);

} // namespace cv::manifests
