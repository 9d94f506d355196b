/*
 * Pairs each screen name with a lambda that builds the form, so registering constructs no window
 * and each form gets its constructor's default arguments.
 */
#include "invoices/TelasDeNotasRecebidas.h"

#include "invoices/RelatorioNotasRecebidas.h"
#include "invoices/RelatorioNotasRecebidasAntigo.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::invoices {

void registraTelasDeNotasRecebidas()
{
    ui::registerScreen(QStringLiteral("TForm_RelatorioNotasRecebidas"), [] { return new TForm_RelatorioNotasRecebidas; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioNotasRecebidasAntigo"), [] { return new TForm_RelatorioNotasRecebidasAntigo; });
}

} // namespace cv::invoices
