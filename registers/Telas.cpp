/*
 * Fills the screen registry with pairs of a class name and a function that creates the screen.
 * Screens not listed here come from the three group functions called at the end, so one call to
 * registraTelasCadastros covers them all.
 */
#include "registers/Telas.h"

#include "platform/ui/ScreenRegistry.h"
#include "registers/Cfop.h"
#include "registers/CidadeCadastro.h"
#include "registers/Classificacao.h"
#include "registers/Consiste.h"
#include "registers/EmpresaCadastro.h"
#include "registers/FilialCadastro.h"
#include "registers/INSS.h"
#include "registers/IRRF.h"
#include "registers/Ibge.h"
#include "registers/Icms.h"
#include "registers/IcmsDiferenciado.h"
#include "registers/RelatorioRemDesCnpjErrado.h"
#include "registers/TabelaReducaoIcms.h"
#include "registers/VendedorCadastro.h"

namespace cv::registers {

void registraTelasCadastros()
{
    using cv::ui::registerScreen;
    // The lambda runs only when the registry calls it, so registering builds no widget and opens
    // no connection. The name is plain text that the compiler does not compare with the class, so
    // both must be changed together.
    registerScreen(QStringLiteral("TForm_FilialCadastro"), [] { return new TForm_FilialCadastro; });
    registerScreen(QStringLiteral("TForm_EmpresaCadastro"), [] { return new TForm_EmpresaCadastro; });
    registerScreen(QStringLiteral("TForm_VendedorCadastro"), [] { return new TForm_VendedorCadastro; });
    registerScreen(QStringLiteral("TForm_Cfop"), [] { return new TForm_Cfop; });
    registerScreen(QStringLiteral("TForm_Icms"), [] { return new TForm_Icms; });
    registerScreen(QStringLiteral("TForm_Classificacao"), [] { return new TForm_Classificacao; });
    registerScreen(QStringLiteral("TForm_IRRF"), [] { return new TForm_IRRF; });
    registerScreen(QStringLiteral("TForm_INSS"), [] { return new TForm_INSS; });
    registerScreen(QStringLiteral("TForm_IcmsDiferenciado"), [] { return new TForm_IcmsDiferenciado; });
    // Created without arguments, the screen receives a null connection and passes it to conexao
    // with the kind of server it needs.
    registerScreen(QStringLiteral("TForm_TabelaReducaoIcms"), [] { return new TForm_TabelaReducaoIcms; });
    registerScreen(QStringLiteral("TForm_CidadeCadastro"), [] { return new TForm_CidadeCadastro; });
    registerScreen(QStringLiteral("TForm_Ibge"), [] { return new TForm_Ibge; });
    registerScreen(QStringLiteral("TForm_Consiste"), [] { return new TForm_Consiste; });
    registerScreen(QStringLiteral("TForm_RelatorioRemDesCnpjErrado"), [] { return new TForm_RelatorioRemDesCnpjErrado; });
    // A group function left out here would leave its screens unregistered, as nothing in them
    // registers by itself.
    registraTelasClientes();
    registraTelasFiliais();
    registraTelasFrota();
}

} // namespace cv::registers
