#include "service/TelasDoAtendimento.h"

#include "platform/ui/ScreenRegistry.h"
#include "service/Avaria.h"
#include "service/ClienteTipoReclamacao.h"
#include "service/RelatorioReclamacoesClientes.h"

namespace cv::service {

void registraTelasDoAtendimento()
{
    using cv::ui::registerScreen;
    registerScreen(QStringLiteral("TForm_ClienteTipoReclamacao"), [] { return new TForm_ClienteTipoReclamacao; });
    registerScreen(QStringLiteral("TForm_RelatorioReclamacoesClientes"), [] { return new TForm_RelatorioReclamacoesClientes; });
    registerScreen(QStringLiteral("TForm_Avaria"), [] { return new TForm_Avaria; });
}

} // namespace cv::service
