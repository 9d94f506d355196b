/*
 * Enters the billing register screens in the screen registry, each under its class name with a
 * function that creates it. Nothing is built at registration: a screen's constructor runs only
 * when its function is called.
 */
#include "billing/registers/TelasCadastrosDeCobranca.h"

#include "billing/registers/BloquearConhecimentos.h"
#include "billing/registers/CadastroDeBancos.h"
#include "billing/registers/CadastroDeContaBancaria.h"
#include "billing/registers/CadastroPortador.h"
#include "billing/registers/ClientesBloqueados.h"
#include "billing/registers/ConcisteFaturamento.h"
#include "billing/registers/CodigoDeLancamentoEmFaturas.h"
#include "billing/registers/FaturamentoCodigo.h"
#include "billing/registers/FaturamentoGrupo.h"
#include "billing/registers/ResponsavelPeloFrete.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::billing {

// Has to run before one of these screens is requested by name. The names are plain strings that
// the compiler does not compare with the classes, so renaming a class means changing its string
// too.
void registraTelasCadastrosDeCobranca()
{
    using cv::ui::registerScreen;
    // The functions pass no arguments, so each screen starts without a parent and its constructor
    // must cope with its default connection.
    registerScreen(QStringLiteral("TForm_CadastroDeBancos"), [] { return new TForm_CadastroDeBancos; });
    registerScreen(QStringLiteral("TForm_CadastroDeContaBancaria"), [] { return new TForm_CadastroDeContaBancaria; });
    registerScreen(QStringLiteral("TForm_CadastroPortador"), [] { return new TForm_CadastroPortador; });
    registerScreen(QStringLiteral("TForm_FaturamentoGrupo"), [] { return new TForm_FaturamentoGrupo; });
    registerScreen(QStringLiteral("TForm_FaturamentoCodigo"), [] { return new TForm_FaturamentoCodigo; });
    registerScreen(QStringLiteral("TForm_CodigoDeLancamentoEmFaturas"), [] { return new TForm_CodigoDeLancamentoEmFaturas; });
    registerScreen(QStringLiteral("TForm_BloquearConhecimentos"), [] { return new TForm_BloquearConhecimentos; });
    registerScreen(QStringLiteral("TForm_ConcisteFaturamento"), [] { return new TForm_ConcisteFaturamento; });
    registerScreen(QStringLiteral("TForm_ResponsavelPeloFrete"), [] { return new TForm_ResponsavelPeloFrete; });
    registerScreen(QStringLiteral("TForm_ClientesBloqueados"), [] { return new TForm_ClientesBloqueados; });
}

} // namespace cv::billing
