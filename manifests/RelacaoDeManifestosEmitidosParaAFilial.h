#pragma once
// The issued-manifest listing of what was sent to the user's branch (see RelacaoDeManifestosEmitidos.h).

#include "manifests/RelacaoDeManifestosEmitidos.h"

namespace cv::manifests {

class TForm_RelacaoDeManifestosEmitidosParaAFilial : public TForm_BaseDosEmitidos {
    Q_OBJECT
public:
    explicit TForm_RelacaoDeManifestosEmitidosParaAFilial(remote::ConnectionBroker *operacional = nullptr,
                                                         remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
};

void registraTelaDeManifestosEmitidosParaAFilial();

} // namespace cv::manifests
