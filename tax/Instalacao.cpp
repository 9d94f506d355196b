#include "tax/Instalacao.h"

namespace cv::tax::instalacao {

bool sintegraSemRemetenteExcluido(const QString &nomeFantasia) { return nomeFantasia.left(5) == QLatin1String("ZEMBA"); }

}  // namespace cv::tax::instalacao
