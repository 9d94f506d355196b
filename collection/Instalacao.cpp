#include "collection/Instalacao.h"

#include "shell/Config.h"

namespace cv::collection::instalacao {

bool protocoloDeEntregaNoBoleto(const shell::TConfig &c)
{
    return c.NomeFantasia.trimmed() == QLatin1String("JLM");
}

} // namespace cv::collection::instalacao
