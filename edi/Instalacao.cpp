#include "edi/Instalacao.h"

namespace cv::edi::instalacao {

bool conhecimentoComoNotaParaAgrupar(const QString &nomeFantasia) { return nomeFantasia.trimmed() == QLatin1String("ZEMBA"); }

bool semImpostoNaBahiaParaARaiz(const QString &nomeFantasia) { return nomeFantasia.trimmed() == QLatin1String("MARZOLI"); }

}  // namespace cv::edi::instalacao
