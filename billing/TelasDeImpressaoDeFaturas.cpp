// The screen registry's entries of the invoice, duplicata and label print screens.
#include "billing/ImpDuplicata.h"
#include "billing/ImpressaoDeEtiquetasDaEmpresa.h"
#include "billing/ImpressaoDeEtiquetasDeFatura.h"
#include "billing/ImpressaoDeFaturas.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::billing {

void registraTelasDeImpressaoDeFaturas()
{
    ui::registerScreen(QStringLiteral("TForm_ImpressaoDeFaturas"), [] { return new TForm_ImpressaoDeFaturas; });
    ui::registerScreen(QStringLiteral("TForm_ImpDuplicata"), [] { return new TForm_ImpDuplicata; });
    ui::registerScreen(QStringLiteral("TForm_ImpressaoDeEtiquetasDeFatura"), [] { return new TForm_ImpressaoDeEtiquetasDeFatura; });
    ui::registerScreen(QStringLiteral("TForm_ImpressaoDeEtiquetasDaEmpresa"), [] { return new TForm_ImpressaoDeEtiquetasDaEmpresa; });
}

} // namespace cv::billing
