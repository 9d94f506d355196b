/*
 * Pairs six screens' class names with factories in the screen registry. A factory builds a new
 * screen when it is called, not at registration, and passes no arguments, so the four mailing
 * screens start with the default null broker and no parent. The names must match the classes
 * exactly.
 */
#include "sales/informativos/TelasDosInformativos.h"

#include "platform/ui/ScreenRegistry.h"
#include "sales/informativos/CadastroDeMapa.h"
#include "sales/informativos/EtiquetasDoRanking.h"
#include "sales/informativos/Informativos.h"

namespace cv::sales {

void registraTelasDosInformativos()
{
    using cv::ui::registerScreen;
    registerScreen(QStringLiteral("TForm_ConfiguraEmail"), [] { return new TForm_ConfiguraEmail; });
    registerScreen(QStringLiteral("TForm_ClienteInformadoPorEmail"), [] { return new TForm_ClienteInformadoPorEmail; });
    registerScreen(QStringLiteral("TForm_ClienteCadastradosParaEmail"), [] { return new TForm_ClienteCadastradosParaEmail; });
    registerScreen(QStringLiteral("TForm_CorrespEmbarqueNovo"), [] { return new TForm_CorrespEmbarqueNovo; });
    registerScreen(QStringLiteral("TForm_Etiqueta"), [] { return new TForm_Etiqueta; });
    registerScreen(QStringLiteral("TForm_CadastroDeMapa"), [] { return new TForm_CadastroDeMapa; });
}

} // namespace cv::sales
