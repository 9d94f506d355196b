/*
 * Enters the account and cost-centre screens in the screen registry under their class names, so
 * that a screen can be created from its name alone.
 */
#include "finance/accounts/TelasDasContas.h"

#include "finance/accounts/ArvoreDeContas.h"
#include "finance/accounts/CadastrosDasContas.h"
#include "finance/accounts/ConfigLactoAutomac.h"
#include "finance/accounts/PlanoDeContasECentroDeCusto.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::finance::contas {

void registraTelasDasContas()
{
    using cv::ui::registerScreen;
    // What is registered is a factory: no widget exists until it runs, and each run builds a new
    // one with the constructor's default arguments.
    registerScreen(QStringLiteral("TForm_PlanoDeContas"), [] { return new TForm_PlanoDeContas; });
    registerScreen(QStringLiteral("TForm_CentroDeCusto"), [] { return new TForm_CentroDeCusto; });
    registerScreen(QStringLiteral("TForm_PlanoDeContasECentroDeCusto"), [] { return new TForm_PlanoDeContasECentroDeCusto; });
    registerScreen(QStringLiteral("TForm_TipoDeContas"), [] { return new TForm_TipoDeContas; });
    registerScreen(QStringLiteral("TForm_CentroDeCustoUnidade"), [] { return new TForm_CentroDeCustoUnidade; });
    registerScreen(QStringLiteral("TForm_ConfigLactoAutomac"), [] { return new TForm_ConfigLactoAutomac; });
}

} // namespace cv::finance::contas
