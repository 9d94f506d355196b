/*
 * Registers the payables report screens by name, each with a factory that builds a new form on
 * demand. Registration itself constructs no widget, so it opens no dataset.
 */
#include "finance/reports/TelasDosRelatorios.h"

#include "finance/reports/ContasPorPlanoDeContas.h"
#include "finance/reports/DuplicatasAPagar.h"
#include "finance/reports/DuplicatasPagar.h"
#include "finance/reports/ListagemContasPagar.h"
#include "finance/reports/RelatarioCentroCustoConta.h"
#include "finance/reports/RelatorioFinanceiro.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::finance::relatorios {

// Must run before a screen is looked up by name. A new report needs its header included above and
// a line here whose text equals the name asked for.
void registraTelasDosRelatorios()
{
    cv::ui::registerScreen(QStringLiteral("TForm_RelatarioCentroCustoConta"), [] { return new TForm_RelatarioCentroCustoConta; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioContasPagar"), [] { return new TForm_RelatorioContasPagar; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioContasPagarVencto"), [] { return new TForm_RelatorioContasPagarVencto; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioContasPaga"), [] { return new TForm_RelatorioContasPaga; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioContasPagasPorCentroDecusto"), [] { return new TForm_RelatorioContasPagasPorCentroDecusto; });
    cv::ui::registerScreen(QStringLiteral("TForm_DuplicatasPagar"), [] { return new TForm_DuplicatasPagar; });
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioContasAPagarPorCentroDecusto"), [] { return new TForm_RelatorioContasAPagarPorCentroDecusto; });
    cv::ui::registerScreen(QStringLiteral("TForm_DuplicatasAPagar"), [] { return new TForm_DuplicatasAPagar; });
    // Built with the constructor's defaults: both brokers and the parent are passed as null.
    cv::ui::registerScreen(QStringLiteral("TForm_RelatorioFinanceiro"), [] { return new TForm_RelatorioFinanceiro; });
}

} // namespace cv::finance::relatorios
