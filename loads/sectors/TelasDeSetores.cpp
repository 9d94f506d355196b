/*
 * Enters the sector screens in the registry under their class names, each with a factory, so that
 * a screen can be opened from its name alone.
 */
#include "loads/sectors/TelasDeSetores.h"

#include "loads/sectors/ConsultaDeSetor.h"
#include "loads/sectors/ConsultaZona.h"
#include "loads/sectors/Geomapas.h"
#include "loads/sectors/GeomapasSetor.h"
#include "loads/sectors/NotasSemSetor.h"
#include "loads/sectors/OperacionalRelatorio01.h"
#include "loads/sectors/RelatorioDeSetoresNovo.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::loads::sectors {

// No screen is built here: a lambda runs when the registry calls it, and the constructor's default
// arguments then apply. The keys are plain text, so renaming a class leaves its key unchanged and
// whoever opens the screen by name must be kept in step.
void registraTelasDeSetores()
{
    ui::registerScreen(QStringLiteral("TForm_RoteirizarNovamente"), [] { return new TForm_RoteirizarNovamente; });
    ui::registerScreen(QStringLiteral("TForm_SetorizarNotas"), [] { return new TForm_SetorizarNotas; });
    ui::registerScreen(QStringLiteral("TForm_ConsultaDeSetor"), [] { return new TForm_ConsultaDeSetor; });
    ui::registerScreen(QStringLiteral("TForm_ConsultaZona"), [] { return new TForm_ConsultaZona; });
    ui::registerScreen(QStringLiteral("TForm_Geomapas"), [] { return new TForm_Geomapas; });
    ui::registerScreen(QStringLiteral("TForm_GeomapasSetor"), [] { return new TForm_GeomapasSetor; });
    ui::registerScreen(QStringLiteral("TForm_OperacionalRelatorio01"), [] { return new TForm_OperacionalRelatorio01; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeSetoresNovo"), [] { return new TForm_RelatorioDeSetoresNovo; });
}

} // namespace cv::loads::sectors
