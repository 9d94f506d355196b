// Screens of the drivers, owners, vehicles and their check lists.
#include "registers/Telas.h"

#include "platform/ui/ScreenRegistry.h"
#include "registers/AlteracaoVeiculo.h"
#include "registers/CatalogoCheckList.h"
#include "registers/CheckList.h"
#include "registers/ChkListVeiculo.h"
#include "registers/FichaMotorista.h"
#include "registers/Motorista.h"
#include "registers/MovimentacaoProduto.h"
#include "registers/PesquisaVeiculo.h"
#include "registers/RelatorioVeiculos.h"
#include "registers/SaldosEmEstoque.h"
#include "registers/VeiculoMarcaCadastro.h"
#include "registers/VeiculoTipoCadastro.h"

namespace cv::registers {

// Pairs the name of a screen class, as text, with a small factory, so that a screen can be asked
// for by name without the caller including its header. Passing a lambda builds nothing by itself;
// the screen is created when the lambda is called, with the default constructor arguments. The
// text and the class after "new" must agree, because the compiler does not compare them.
void registraTelasFrota()
{
    using cv::ui::registerScreen;
    registerScreen(QStringLiteral("TForm_Motorista"), [] { return new TForm_Motorista; });
    registerScreen(QStringLiteral("TForm_FichaMotorista"), [] { return new TForm_FichaMotorista; });
    // Without arguments the connection is nullptr, which this constructor hands to conexao
    // together with Servidor::Operacional.
    registerScreen(QStringLiteral("TForm_VeiculoTipoCadastro"), [] { return new TForm_VeiculoTipoCadastro; });
    registerScreen(QStringLiteral("TForm_VeiculoMarcaCadastro"), [] { return new TForm_VeiculoMarcaCadastro; });
    // This class and the next two have no header named after them in the include list. One of the
    // other headers declares them, so an include that looks unused may be needed here.
    registerScreen(QStringLiteral("TForm_CadastroCondicao"), [] { return new TForm_CadastroCondicao; });
    registerScreen(QStringLiteral("TForm_CadastroEquipamento"), [] { return new TForm_CadastroEquipamento; });
    registerScreen(QStringLiteral("TForm_CadastroProduto"), [] { return new TForm_CadastroProduto; });
    registerScreen(QStringLiteral("TForm_CheckList"), [] { return new TForm_CheckList; });
    registerScreen(QStringLiteral("TForm_ChkListVeiculo"), [] { return new TForm_ChkListVeiculo; });
    registerScreen(QStringLiteral("TForm_MovimentacaoProduto"), [] { return new TForm_MovimentacaoProduto; });
    registerScreen(QStringLiteral("TForm_SaldosEmEstoque"), [] { return new TForm_SaldosEmEstoque; });
    registerScreen(QStringLiteral("TForm_RelatorioVeiculos"), [] { return new TForm_RelatorioVeiculos; });
    registerScreen(QStringLiteral("TForm_PesquisaVeiculo"), [] { return new TForm_PesquisaVeiculo; });
    registerScreen(QStringLiteral("TForm_AlteracaoVeiculo"), [] { return new TForm_AlteracaoVeiculo; });
}

} // namespace cv::registers
