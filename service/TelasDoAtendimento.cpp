/*
 * Fills the screen registry for customer service. Five screens are registered here under their
 * class-name strings, each with a factory that builds a new, parentless screen when called; the
 * last two calls leave the registration to functions of their own. A name must match the string
 * its openers use.
 */
#include "service/TelasDoAtendimento.h"

#include "platform/ui/ScreenRegistry.h"
#include "service/Avaria.h"
#include "service/AvariaRelatorio.h"
#include "service/CentralDeAtendimento.h"
#include "service/RelRecCliente.h"
#include "service/ClienteTipoReclamacao.h"
#include "service/RelatorioReclamacoesClientes.h"
#include "service/SAC.h"

namespace cv::service {

void registraTelasDoAtendimento()
{
    using cv::ui::registerScreen;
    registerScreen(QStringLiteral("TForm_ClienteTipoReclamacao"), [] { return new TForm_ClienteTipoReclamacao; });
    registerScreen(QStringLiteral("TForm_RelatorioReclamacoesClientes"), [] { return new TForm_RelatorioReclamacoesClientes; });
    registerScreen(QStringLiteral("TForm_Avaria"), [] { return new TForm_Avaria; });
    registerScreen(QStringLiteral("TForm_AvariaRelatorio"), [] { return new TForm_AvariaRelatorio; });
    registerScreen(QStringLiteral("TForm_RelRecCliente"), [] { return new TForm_RelRecCliente; });
    registraTelaDoSAC();
    registraTelaDaCentral();
}

} // namespace cv::service
