// Screens of the quotations, informed freight and freight recalculation.
#include "freight/telas/Telas.h"

#include "freight/telas/ConsultarCotacao.h"
#include "freight/telas/CotacaoDeFrete.h"
#include "freight/telas/LocalizarRota.h"
#include "freight/telas/RecalcularFrete.h"
#include "freight/telas/TabelaGeral.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::freight {

void registraTelasCotacao()
{
    ui::registerScreen(QStringLiteral("TForm_CotacaoDeFrete"), [] { return new TForm_CotacaoDeFrete; });
    ui::registerScreen(QStringLiteral("TForm_RecalcularFrete"), [] { return new TForm_RecalcularFrete; });
    ui::registerScreen(QStringLiteral("TForm_ConsultarCotacao"), [] { return new TForm_ConsultarCotacao; });
    ui::registerScreen(QStringLiteral("TForm_TabelaGeral"), [] { return new TForm_TabelaGeral; });
    ui::registerScreen(QStringLiteral("TForm_TabelaGeralCotacao"), [] { return new TForm_TabelaGeralCotacao; });
    // The route location's callers that read through the session's servers choose in this screen.
    instalaEscolhaDeRota();
}

} // namespace cv::freight
