#include "cte/PreparoSefaz.h"

#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"

namespace cv::cte {

void preparaComponenteParaSefaz(fiscal::TfdCTe &cte, fiscal::TfdCTeDataSet &dataSet, const DadosDoComponente &d,
                                const DiferencasDoPreparo &dif)
{
    preparaBaseDoComponente(cte, d);
    if (dif.desligaValidacao)
        cte.SetValidarEsquemaAntesEnvio(false);

    const QString versao = d.versaoManualCTe.trimmed();
    const AjusteDaVersao *a = ajusteDaVersao(versao);
    if (!a)
        return;
    dataSet.SetVersao(QLatin1String(a->versaoDoDataSet));
    cte.SetDiretorioEsquemas(QLatin1String(a->diretorioEsquemas));
    dataSet.SetMappingFileName(QLatin1String(a->mappingDoDataSet));
    if (a->mappingDoComponente)
        cte.SetMappingFileName(QLatin1String(a->mappingDoComponente));
    cte.SetDiretorioTemplates(QStringLiteral("Templates\\"));
    if (versao == QLatin1String("vm103")) {
        cte.SetVersaoManual(fiscal::TVersaoManualCTe::vm103);
        return;
    }
    cte.SetVersaoManual(dif.vm104ComoVm200 ? fiscal::TVersaoManualCTe::vm200 : fiscal::TVersaoManualCTe::vm104);
    if (!dif.vm104ComoVm200 && versao == QLatin1String("vm200")) {
        cte.SetVersaoManual(fiscal::TVersaoManualCTe::vm200);
        cte.SetDiretorioEsquemas(QStringLiteral("C:\\Carrovelox 3.0\\Esquemas\\"));
        cte.SetDiretorioXmlTomadorServico(QStringLiteral("C:\\Carrovelox 3.0\\XmlTomadorServico"));
    }
}

} // namespace cv::cte
