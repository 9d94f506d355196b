#include "finance/reports/TelasDosRelatorios.h"

#include "finance/reports/RelatarioCentroCustoConta.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::finance::relatorios {

void registraTelasDosRelatorios()
{
    cv::ui::registerScreen(QStringLiteral("TForm_RelatarioCentroCustoConta"), [] { return new TForm_RelatarioCentroCustoConta; });
}

} // namespace cv::finance::relatorios
