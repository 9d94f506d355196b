// Screens of the freight-table registers, readjustment, listings and prints.
#include "freight/telas/Telas.h"

#include "freight/telas/ListagemTabela.h"
#include "freight/telas/ReajusteDeTabelas.h"
#include "freight/telas/RelatorioCotacao.h"
#include "freight/telas/RegistrosTabela.h"
#include "freight/telas/RelatorioDeTabela.h"
#include "freight/telas/TabelaCadastro.h"
#include "freight/telas/TabelaDePrecoTransferencia.h"
#include "freight/telas/TabelaDeFreteQuib.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::freight {

// Pairs a name with a factory for each screen. The lambdas capture nothing and build a form
// without a parent only when called, so registering creates no widget and opens no dataset. The
// compiler cannot check the name against the class built: when a class is renamed, its string has
// to be changed by hand together with whatever asks for it.
void registraTelasTabelas()
{
    ui::registerScreen(QStringLiteral("TForm_TabelaCadastro"), [] { return new TForm_TabelaCadastro; });
    // Here the name and the class differ: this entry builds TForm_TabelaCadastro with true as
    // third argument, while the entry above leaves that argument at its default.
    ui::registerScreen(QStringLiteral("TForm_ConsultaTabelaFrete"), [] { return new TForm_TabelaCadastro(nullptr, nullptr, true); });
    ui::registerScreen(QStringLiteral("TForm_ReajusteDeTabelas"), [] { return new TForm_ReajusteDeTabelas; });
    ui::registerScreen(QStringLiteral("TForm_GrupoDeReajuste"), [] { return new TForm_GrupoDeReajuste; });
    ui::registerScreen(QStringLiteral("TForm_TabelaFreteCadastroObs"), [] { return new TForm_TabelaFreteCadastroObs; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeTabela"), [] { return new TForm_RelatorioDeTabela; });
    ui::registerScreen(QStringLiteral("TForm_TabelaDePrecoTransferencia"), [] { return new TForm_TabelaDePrecoTransferencia; });
    ui::registerScreen(QStringLiteral("TForm_RelCotacao"), [] { return new TForm_RelCotacao; });
    ui::registerScreen(QStringLiteral("TForm_ListagemTabela"), [] { return new TForm_ListagemTabela; });
    ui::registerScreen(QStringLiteral("TForm_TabelaDeFreteQuib"), [] { return new TForm_TabelaDeFreteQuib; });
    ui::registerScreen(QStringLiteral("TForm_GradicoCotacoes"), [] { return new TForm_GradicoCotacoes; });
}

} // namespace cv::freight
