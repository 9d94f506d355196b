/*
 * Enters the campaign screens in the screen registry as pairs of a name and a captureless lambda
 * that builds the form with its constructor's default arguments. A single call to
 * registraTelasDaCampanha makes all the entries; it constructs no form by itself, since each `new`
 * sits inside a lambda body. A form that is to be opened by name needs its header included here
 * and an entry of its own.
 */
#include "sales/campaigns/TelasDaCampanha.h"

#include "platform/ui/ScreenRegistry.h"
#include "sales/campaigns/AcertoSaldo.h"
#include "sales/campaigns/AgrupamentoDeCampanha.h"
#include "sales/campaigns/AlteraBandeira.h"
#include "sales/campaigns/Bandeira.h"
#include "sales/campaigns/CampanhaVRK.h"
#include "sales/campaigns/CustoDeCampanha.h"
#include "sales/campaigns/DataDeEntrega.h"
#include "sales/campaigns/EtiquetasDaCampanha.h"
#include "sales/campaigns/EntradaDeMateriais.h"
#include "sales/campaigns/NotasDaCampanha.h"
#include "sales/campaigns/ProdutoVRK.h"
#include "sales/campaigns/ProtocoloDeCampanha.h"
#include "sales/campaigns/RelatorioDeCampanha.h"
#include "sales/campaigns/RelatorioDeMateriais.h"
#include "sales/campaigns/RomaneioVRK.h"

namespace cv::sales {

void registraTelasDaCampanha()
{
    using cv::ui::registerScreen;
    // The name is a plain string that the compiler does not compare with the class inside the
    // lambda, so renaming a class means changing both. Each call of a lambda yields a new form,
    // which the caller receives as a raw pointer.
    registerScreen(QStringLiteral("TForm_ProdutoVRK"), [] { return new TForm_ProdutoVRK; });
    registerScreen(QStringLiteral("TForm_EntradaDeMateriais"), [] { return new TForm_EntradaDeMateriais; });
    registerScreen(QStringLiteral("TForm_AcertoSaldo"), [] { return new TForm_AcertoSaldo; });
    registerScreen(QStringLiteral("TForm_RelatorioDeMateriais"), [] { return new TForm_RelatorioDeMateriais; });
    registerScreen(QStringLiteral("TForm_Bandeira"), [] { return new TForm_Bandeira; });
    registerScreen(QStringLiteral("TForm_AlteraBandeira"), [] { return new TForm_AlteraBandeira; });
    registerScreen(QStringLiteral("TForm_CampanhaVRK"), [] { return new TForm_CampanhaVRK; });
    registerScreen(QStringLiteral("TForm_GerarNotaFiscal"), [] { return new TForm_GerarNotaFiscal; });
    registerScreen(QStringLiteral("TForm_AbrirCampanha"), [] { return new TForm_AbrirCampanha; });
    registerScreen(QStringLiteral("TForm_ReAtivarCampanha"), [] { return new TForm_ReAtivarCampanha; });
    registerScreen(QStringLiteral("TForm_AgrupamentoDeCampanha"), [] { return new TForm_AgrupamentoDeCampanha; });
    registerScreen(QStringLiteral("TForm_Entrada"), [] { return new TForm_Entrada; });
    registerScreen(QStringLiteral("TForm_ImpressaoDeProtocolo"), [] { return new TForm_ImpressaoDeProtocolo; });
    registerScreen(QStringLiteral("TForm_DataDeEntregaVRK"), [] { return new TForm_DataDeEntregaVRK; });
    // With no arguments both connection brokers and the parent are null, as the constructor's
    // defaults in RomaneioVRK.h have it.
    registerScreen(QStringLiteral("TForm_RomaneioVRK"), [] { return new TForm_RomaneioVRK; });
    registerScreen(QStringLiteral("TForm_ImpressaoEtiquetaVrk"), [] { return new TForm_ImpressaoEtiquetaVrk; });
    registerScreen(QStringLiteral("TForm_RelatorioDeCampanha"), [] { return new TForm_RelatorioDeCampanha; });
    registerScreen(QStringLiteral("TForm_RelatorioCustoDeCampanha"), [] { return new TForm_RelatorioCustoDeCampanha; });
    registerScreen(QStringLiteral("TForm_RelatorioCustoDeCampanhaNovo"), [] { return new TForm_RelatorioCustoDeCampanhaNovo; });
}

} // namespace cv::sales
