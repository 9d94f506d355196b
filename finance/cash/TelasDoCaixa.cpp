/*
 * Registers the cash screens under their class names, each with a function that creates it.
 * Nothing is built at registration: a screen and its reads start only when its function is called.
 * Each call makes a new object with default arguments, so without a parent, which suits the report
 * windows here that delete themselves on closing. The function has to run before one of these
 * names is looked up.
 */
#include "finance/cash/TelasDoCaixa.h"

#include "finance/accounts/ContaCentroDeCusto.h"
#include "finance/cash/Caixa.h"
#include "finance/cash/CaixaExtrato.h"
#include "finance/cash/CaixaFechamento.h"
#include "finance/cash/ExtratoGeral.h"
#include "finance/cash/LancamentoDeCaixaDinheiro.h"
#include "finance/cash/RelatorioDeCaixa.h"
#include "finance/cash/RelatorioDeMovimentoDeCaixa.h"
#include "finance/cash/TransferenciaEmpresa.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::finance::caixa {

void registraTelasDoCaixa()
{
    using cv::ui::registerScreen;
    registerScreen(QStringLiteral("TForm_Caixa"), [] { return new TForm_Caixa; });
    // This class lives in the contas namespace, but its key, like the others, carries no
    // namespace.
    registerScreen(QStringLiteral("TForm_ContaCentroDeCusto"), [] { return new contas::TForm_ContaCentroDeCusto; });
    registerScreen(QStringLiteral("TForm_CaixaFechamento"), [] { return new TForm_CaixaFechamento; });
    registerScreen(QStringLiteral("TForm_RelatorioDeCaixa"), [] { return new TForm_RelatorioDeCaixa; });
    registerScreen(QStringLiteral("TForm_RelatorioCaixaCentroDeCustos"), [] { return new TForm_RelatorioCaixaCentroDeCustos; });
    registerScreen(QStringLiteral("TForm_CaixaExtrato"), [] { return new TForm_CaixaExtrato; });
    registerScreen(QStringLiteral("TForm_ExtratoGeral"), [] { return new TForm_ExtratoGeral; });
    registerScreen(QStringLiteral("TForm_TransferenciaEmpresa"), [] { return new TForm_TransferenciaEmpresa; });
    registerScreen(QStringLiteral("TForm_LancamentoDeCaixaDinheiro"), [] { return new TForm_LancamentoDeCaixaDinheiro; });
    registerScreen(QStringLiteral("TForm_RelatorioDeMovimentoDeCaixa"), [] { return new TForm_RelatorioDeMovimentoDeCaixa; });
}

} // namespace cv::finance::caixa
