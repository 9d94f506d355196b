#include "billing/TelasDaGeracao.h"

#include "billing/CancelaLoteFaturamento.h"
#include "billing/FaturaThyssen.h"
#include "billing/GerarFatura.h"
#include "billing/LoteFaturasEndereco.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::billing {

void registraTelasDaGeracao()
{
    using cv::ui::registerScreen;
    registerScreen(QStringLiteral("TForm_GerarFatura"), [] { return new TForm_GerarFatura; });
    registerScreen(QStringLiteral("TForm_LoteFaturasEndereco"), [] { return new TForm_LoteFaturasEndereco; });
    registerScreen(QStringLiteral("TForm_CancelaLoteFaturamento"), [] { return new TForm_CancelaLoteFaturamento; });
    registraTelaDeDivergencias();
}

} // namespace cv::billing
