#include "billoflading/TelasEmLote.h"

#include "billoflading/AgrupaCTRC.h"
#include "billoflading/ConhecimentoProduto.h"
#include "billoflading/FreteCortesia.h"
#include "billoflading/TrocarCNPJs.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::billoflading {

void registraTelasEmLote()
{
    ui::registerScreen(QStringLiteral("TForm_ConhecimentoProduto"), [] { return new TForm_ConhecimentoProduto; });
    ui::registerScreen(QStringLiteral("TForm_ConhecimentoEmbalagem"), [] { return new TForm_ConhecimentoEmbalagem; });
    ui::registerScreen(QStringLiteral("TForm_FreteCortesia"), [] { return new TForm_FreteCortesia; });
    ui::registerScreen(QStringLiteral("TForm_TrocarCNPJs"), [] { return new TForm_TrocarCNPJs; });
    ui::registerScreen(QStringLiteral("TForm_AgrupaCTRC"), [] { return new TForm_AgrupaCTRC; });
}

} // namespace cv::billoflading
