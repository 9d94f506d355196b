#include "manifests/Instalacao.h"

#include "shell/Config.h"

namespace cv::manifests::instalacao {

namespace {
bool ehInstalacao(const shell::TConfig &c, const char *firma) { return c.NomeFantasia.trimmed() == QLatin1String(firma); }
} // namespace

bool alteraPesoDoConhecimento(const shell::TConfig &c)
{
    return ehInstalacao(c, "JLM") || ehInstalacao(c, "ZNQ") || ehInstalacao(c, "CALVENTO");
}
bool notasComDestinoNaColuna1(const shell::TConfig &c) { return c.NomeFantasia.left(5) == QLatin1String("ZEMBA"); }
bool manifestoNoLayout9998(const shell::TConfig &c) { return ehInstalacao(c, "ZNQ"); }
bool embarcaConhecimentoDeOutraFilial(const shell::TConfig &c) { return ehInstalacao(c, "STEVIRA") || ehInstalacao(c, "FENDRAL"); }
bool sempreConfereRotaDoCTe(const shell::TConfig &c) { return ehInstalacao(c, "JLM"); }
QString relatorioDoManifestoInterno(const shell::TConfig &c)
{
    if (ehInstalacao(c, "ZNQ"))
        return QStringLiteral("9998");
    return ehInstalacao(c, "DOVELMARINO") ? QStringLiteral("9997") : QStringLiteral("9999");
}
bool impressaoComValorDoFrete(const shell::TConfig &c) { return ehInstalacao(c, "DOVELMARINO"); }
bool consultaImprimeNoLayout0008(const shell::TConfig &c) { return ehInstalacao(c, "CABRUNEL"); }

bool cubadoCaiNoPesoReal(const shell::TConfig &c) { return ehInstalacao(c, "QUENDORA"); }
bool freteLiquidoDeIcms(const shell::TConfig &c) { return ehInstalacao(c, "KELBUTO") || ehInstalacao(c, "ZHVW"); }
bool semLinhasCifFob(const shell::TConfig &c) { return ehInstalacao(c, "DOVELMARINO"); }
bool avisoDeResponsabilidadeDoMotorista(const shell::TConfig &c) { return ehInstalacao(c, "CABRUNEL"); }

} // namespace cv::manifests::instalacao
