// Screens of the forms and series, served cities, regions and deadlines, sectors and postal codes, holidays, catalogues.
#include "registers/Telas.h"

#include "platform/ui/ScreenRegistry.h"
#include "registers/CadastroDeFeriado.h"
#include "registers/CidadesAtendidas.h"
#include "registers/FilialTransbordo.h"
#include "registers/Formulario.h"
#include "registers/FormularioCodigo.h"
#include "registers/FormularioSerie.h"
#include "registers/FormularioSerieFilial.h"
#include "registers/LicencaParaTransportre.h"
#include "registers/PrazoDeEntrega.h"
#include "registers/Regioes.h"
#include "registers/Semana.h"
#include "registers/Setor.h"
#include "registers/TipoDeCarga.h"
#include "registers/TipoDeMercadoria.h"
#include "registers/TipoDeServico.h"

namespace cv::registers {

// Adding a screen takes two steps: include its header, since new needs the complete class, and add
// a line here with the class name as the key. The class must be constructible without arguments,
// or the lambda does not compile.
void registraTelasFiliais()
{
    using cv::ui::registerScreen;
    // The four keys that begin with TForm_Formulario are separate entries for separate classes;
    // the longer names are not variants of the first.
    registerScreen(QStringLiteral("TForm_Formulario"), [] { return new TForm_Formulario; });
    registerScreen(QStringLiteral("TForm_FormularioCodigo"), [] { return new TForm_FormularioCodigo; });
    registerScreen(QStringLiteral("TForm_FormularioSerie"), [] { return new TForm_FormularioSerie; });
    registerScreen(QStringLiteral("TForm_FormularioSerieFilial"), [] { return new TForm_FormularioSerieFilial; });
    registerScreen(QStringLiteral("TForm_CidadesAtendidas"), [] { return new TForm_CidadesAtendidas; });
    registerScreen(QStringLiteral("TForm_FilialTransbordo"), [] { return new TForm_FilialTransbordo; });
    // Not to be confused with TForm_Regiao, which registraTelasClientes registers under its own
    // key.
    registerScreen(QStringLiteral("TForm_Regioes"), [] { return new TForm_Regioes; });
    registerScreen(QStringLiteral("TForm_PrazoDeEntrega"), [] { return new TForm_PrazoDeEntrega; });
    registerScreen(QStringLiteral("TForm_Setor"), [] { return new TForm_Setor; });
    registerScreen(QStringLiteral("TForm_CadastroDeFeriado"), [] { return new TForm_CadastroDeFeriado; });
    registerScreen(QStringLiteral("TForm_Semana"), [] { return new TForm_Semana; });
    registerScreen(QStringLiteral("TForm_TipoDeServico"), [] { return new TForm_TipoDeServico; });
    registerScreen(QStringLiteral("TForm_TipoDeCarga"), [] { return new TForm_TipoDeCarga; });
    // The key repeats the class name letter by letter; a different spelling in the text would
    // still compile but register the screen under another name.
    registerScreen(QStringLiteral("TForm_LicencaParaTransportre"), [] { return new TForm_LicencaParaTransportre; });
    registerScreen(QStringLiteral("TForm_TipoDeMercadoria"), [] { return new TForm_TipoDeMercadoria; });
}

} // namespace cv::registers
