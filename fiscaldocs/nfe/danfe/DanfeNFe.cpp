#include "fiscaldocs/nfe/danfe/DanfeNFe.h"

#include "fiscaldocs/nfe/base/ExcecoesNFe.h"

namespace cv::fiscal::nfe {

void VisualizarDanfe(const QString &, const QString &, QWidget *)
{
    throw EfdNFeExportarPreverDanfeException(QStringLiteral("A impressão do DANFE ainda não está disponível."));
}

} // namespace cv::fiscal::nfe
