/*
 * Fills the screen registry with a factory under each class name and calls the registration
 * functions of the other pickup screens.
 */
#include "pickups/TelasDeMovimento.h"

#include "pickups/ColetaAguardandoImpressao.h"
#include "pickups/ColetaAutomatica.h"
#include "pickups/ColetaBaixar.h"
#include "pickups/ColetaCadastro.h"
#include "pickups/ColetaCancelar.h"
#include "pickups/ColetaConsulta.h"
#include "pickups/ColetaEstornar.h"
#include "pickups/ColetaRelatorio02Setor.h"
#include "pickups/ColetaRelatorio03.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::pickups {

void registraTelasDeMovimentoDeColeta()
{
    // The lambda creates the screen when the registry calls it, so registering builds no window,
    // and each call gives a new instance. The text must match the name the menu asks for.
    ui::registerScreen(QStringLiteral("TForm_ColetaBaixar"), [] { return new TForm_ColetaBaixar; });
    ui::registerScreen(QStringLiteral("TForm_ColetaCancelar"), [] { return new TForm_ColetaCancelar; });
    ui::registerScreen(QStringLiteral("TForm_ColetaEstornar"), [] { return new TForm_ColetaEstornar; });
    ui::registerScreen(QStringLiteral("TForm_ColetaRelatorio03"), [] { return new TForm_ColetaRelatorio03; });
    ui::registerScreen(QStringLiteral("TForm_ColetaRelatorio02Setor"), [] { return new TForm_ColetaRelatorio02Setor; });
    // These screens bring their own registration functions, so their names and factories are kept
    // with them.
    registraColetaConsulta();
    registraColetaCadastro();
    registraColetaAutomatica();
    registraColetaAguardandoImpressao();
}

} // namespace cv::pickups
