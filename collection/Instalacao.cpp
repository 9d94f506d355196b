#include "collection/Instalacao.h"

#include "shell/Config.h"

namespace cv::collection::instalacao {

namespace {
bool eh(const shell::TConfig &c, const char *firma) { return c.NomeFantasia.trimmed() == QLatin1String(firma); }
}  // namespace

bool protocoloDeEntregaNoBoleto(const shell::TConfig &c) { return eh(c, "JLM"); }

bool instrucoesZeradasNaRemessa(const shell::TConfig &c) { return eh(c, "VANTOREL") || eh(c, "YIX"); }

}  // namespace cv::collection::instalacao
