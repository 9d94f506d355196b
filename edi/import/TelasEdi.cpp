/*
 * Fills the screen registry with the eight EDI screens. Each entry pairs a name with a function
 * that makes a new form at each call and passes it no parent.
 */
#include "edi/import/TelasEdi.h"

#include "edi/export/ArquivosParticulares.h"
#include "edi/export/EdiExportar.h"
#include "edi/import/CnpjDaRegra.h"
#include "edi/import/Edi.h"
#include "edi/import/OcorrenciaCliente.h"
#include "edi/partners/TelasDataSul.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::edi {

void registraTelasEdi()
{
    // The key is the exact string a lookup has to give: a class renamed without its string would
    // still be found under the old name.
    ui::registerScreen(QStringLiteral("TForm_OcorrenciaCliente"), [] { return new TForm_OcorrenciaCliente; });
    ui::registerScreen(QStringLiteral("TForm_Edi"), [] { return new TForm_Edi; });
    ui::registerScreen(QStringLiteral("TForm_CnpjDaRegra"), [] { return new TForm_CnpjDaRegra; });
    ui::registerScreen(QStringLiteral("TForm_EdiExportar"), [] { return new TForm_EdiExportar; });
    ui::registerScreen(QStringLiteral("TForm_DucocoInfoEntregas"), [] { return new TForm_DucocoInfoEntregas; });
    ui::registerScreen(QStringLiteral("TForm_ExpManifestoExpressoVarmeli"), [] { return new TForm_ExpManifestoExpressoVarmeli; });
    ui::registerScreen(QStringLiteral("TForm_RecepcaoEdiKelbuto"), [] { return new TForm_RecepcaoEdiKelbuto; });
    ui::registerScreen(QStringLiteral("TForm_ExpotacaoEdiKelbuto"), [] { return new TForm_ExpotacaoEdiKelbuto; });
}

}  // namespace cv::edi
