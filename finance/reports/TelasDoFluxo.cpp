/*
 * Ties the cash-flow screens' names to factories, so a screen is built when its factory runs and
 * not at registration.
 */
#include "finance/reports/TelasDoFluxo.h"

#include "finance/reports/CaixaAnual.h"
#include "finance/reports/CaixaFluxo.h"
#include "finance/reports/DemoGrafigoFluxo.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::finance::relatorios {

void registraTelasDoFluxo()
{
    // The text is the look-up key and must match the name the menu uses.
    cv::ui::registerScreen(QStringLiteral("TForm_CaixaFluxo"), [] { return new TForm_CaixaFluxo; });
    cv::ui::registerScreen(QStringLiteral("TForm_ReceitaDespesa"), [] { return new TForm_ReceitaDespesa; });
    cv::ui::registerScreen(QStringLiteral("TForm_CaixaAnual"), [] { return new TForm_CaixaAnual; });
    cv::ui::registerScreen(QStringLiteral("TForm_DemoGrafigoFluxo"), [] { return new TForm_DemoGrafigoFluxo; });
}

} // namespace cv::finance::relatorios
