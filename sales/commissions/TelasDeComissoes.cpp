/*
 * Ties the names of the commission screens to factories in the screen registry, so a screen can be
 * opened from its name alone. The factories capture nothing and build a screen only when they are
 * called, with the constructor's default arguments. The reports' own registrar is called at the
 * end, so one call to this function covers those screens too.
 */
#include "sales/commissions/TelasDeComissoes.h"

#include "platform/ui/ScreenRegistry.h"
#include "sales/commissions/ComissaoDetalhada.h"
#include "sales/commissions/ComissaoDetalhadaRecibo.h"
#include "sales/commissions/IndicarVendedor.h"
#include "sales/commissions/ListasDeClientes.h"
#include "sales/commissions/ReciboVendedor.h"
#include "sales/commissions/RelatoriosDeComissao.h"

namespace cv::sales {

void registraTelasDeComissoes()
{
    using cv::ui::registerScreen;
    // The name is plain text the compiler can't check against the class, so renaming a screen
    // means changing both.
    registerScreen(QStringLiteral("TForm_ComissaoDetalhadaRecibo"), [] { return new TForm_ComissaoDetalhadaRecibo; });
    registerScreen(QStringLiteral("TForm_ReciboVendedorImpressao"), [] { return new TForm_ReciboVendedorImpressao; });
    registerScreen(QStringLiteral("TForm_ReciboVendedorCancelar"), [] { return new TForm_ReciboVendedorCancelar; });
    registerScreen(QStringLiteral("TForm_IndicarVendedor"), [] { return new TForm_IndicarVendedor; });
    registerScreen(QStringLiteral("TForm_ComissaoDetalhada"), [] { return new TForm_ComissaoDetalhada; });
    registerScreen(QStringLiteral("TForm_ConhecimentoPorFatura"), [] { return new TForm_ConhecimentoPorFatura; });
    registerScreen(QStringLiteral("TForm_RelatorioDeClientes"), [] { return new TForm_RelatorioDeClientes; });
    registerScreen(QStringLiteral("TForm_RelatorioDeClientesNovos"), [] { return new TForm_RelatorioDeClientesNovos; });
    registerScreen(QStringLiteral("TForm_RelatorioDeClientesPorVendedor"), [] { return new TForm_RelatorioDeClientesPorVendedor; });
    registraRelatoriosDeComissao();
}

} // namespace cv::sales
