// Screens of the freight-table registers, readjustment, listings and prints.
#include "freight/telas/Telas.h"

#include "freight/telas/TabelaCadastro.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::freight {

void registraTelasTabelas()
{
    ui::registerScreen(QStringLiteral("TForm_TabelaCadastro"), [] { return new TForm_TabelaCadastro; });
    ui::registerScreen(QStringLiteral("TForm_ConsultaTabelaFrete"), [] { return new TForm_TabelaCadastro(nullptr, nullptr, true); });
}

} // namespace cv::freight
