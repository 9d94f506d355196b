#include "registers/Telas.h"

#include "platform/ui/ScreenRegistry.h"
#include "registers/EmpresaCadastro.h"
#include "registers/FilialCadastro.h"
#include "registers/VendedorCadastro.h"

namespace cv::registers {

void registraTelasCadastros()
{
    using cv::ui::registerScreen;
    registerScreen(QStringLiteral("TForm_FilialCadastro"), [] { return new TForm_FilialCadastro; });
    registerScreen(QStringLiteral("TForm_EmpresaCadastro"), [] { return new TForm_EmpresaCadastro; });
    registerScreen(QStringLiteral("TForm_VendedorCadastro"), [] { return new TForm_VendedorCadastro; });
}

} // namespace cv::registers
