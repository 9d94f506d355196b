/*
 * Fills the screen registry with one factory per screen, keyed by name, so that other code can
 * open a screen from a string without including its header. Registering builds nothing: each
 * lambda creates a new screen when the registry calls it. The function has to run before the first
 * look-up by name.
 */
#include "billing/manutencao/TelasDaManutencao.h"

#include "billing/manutencao/BaixaDeFatura.h"
#include "billing/manutencao/BaixaDeFaturasNovo.h"
#include "billing/manutencao/CadastroDeContasAReceber.h"
#include "billing/manutencao/CalculoDeJuros.h"
#include "billing/manutencao/CobrancaAvista.h"
#include "billing/manutencao/ConsultaFaturas.h"
#include "billing/manutencao/Impagaveis.h"
#include "billing/manutencao/ManutencoaDeFatura.h"
#include "billing/manutencao/Recibo.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::billing {

// May run more than once in a process: the interest fixture calls it in SetUp for each of its
// tests, so registering a name again has to stay harmless.
void registraTelasDaManutencaoDeFaturas()
{
    ui::registerScreen(QStringLiteral("TForm_ManutencoaDeFatura"), [] { return new TForm_ManutencoaDeFatura; });
    ui::registerScreen(QStringLiteral("TForm_ConsultaFaturas"), [] { return new TForm_ConsultaFaturas; });
    ui::registerScreen(QStringLiteral("TForm_BaixaDeFaturasNovo"), [] { return new TForm_BaixaDeFaturasNovo; });
    ui::registerScreen(QStringLiteral("TForm_Impagaveis"), [] { return new TForm_Impagaveis; });
    ui::registerScreen(QStringLiteral("TForm_BaixaDeFatura"), [] { return new TForm_BaixaDeFatura; });
    ui::registerScreen(QStringLiteral("TForm_CadastroDeContasAReceber"), [] { return new TForm_CadastroDeContasAReceber; });
    ui::registerScreen(QStringLiteral("TForm_Recibo"), [] { return new TForm_Recibo; });
    ui::registerScreen(QStringLiteral("TForm_ImpressaoDeCobrancaAvista"), [] { return new TForm_ImpressaoDeCobrancaAvista; });
    // no menu row: the maintenance screen's "Calcular Juros" opens it by name
    ui::registerScreen(QString::fromLatin1(TelaDeCalculoDeJuros), [] { return new TForm_CalculoDeJuros; });
}

} // namespace cv::billing
