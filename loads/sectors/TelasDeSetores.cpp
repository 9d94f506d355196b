#include "loads/sectors/TelasDeSetores.h"

#include "loads/sectors/NotasSemSetor.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::loads::sectors {

void registraTelasDeSetores()
{
    ui::registerScreen(QStringLiteral("TForm_RoteirizarNovamente"), [] { return new TForm_RoteirizarNovamente; });
    ui::registerScreen(QStringLiteral("TForm_SetorizarNotas"), [] { return new TForm_SetorizarNotas; });
}

} // namespace cv::loads::sectors
