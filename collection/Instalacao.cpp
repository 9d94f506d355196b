/*
 * Answers yes or no questions about the installation by comparing the session's trimmed
 * NomeFantasia with fixed names, case included; one predicate accepts a prefix instead. No state
 * is kept, so the predicates can be called in any order.
 */
#include "collection/Instalacao.h"

#include "shell/Config.h"

namespace cv::collection::instalacao {

namespace {
bool eh(const shell::TConfig &c, const char *firma) { return c.NomeFantasia.trimmed() == QLatin1String(firma); }
}  // namespace

bool protocoloDeEntregaNoBoleto(const shell::TConfig &c) { return eh(c, "JLM"); }

bool instrucoesZeradasNaRemessa(const shell::TConfig &c) { return eh(c, "VANTOREL") || eh(c, "YIX"); }

bool serieMNosBloquetos(const shell::TConfig &c) { return eh(c, "VANTOREL"); }

bool bloquetoProprioNaImpressao(const shell::TConfig &c) { return eh(c, "DOVELMARINO"); }

bool ocorrenciaPelaCarteiraNoBanrisul(const shell::TConfig &c) { return c.NomeFantasia.trimmed().startsWith(QLatin1String("PORVENDIL")); }

}  // namespace cv::collection::instalacao
