#pragma once
// The one routine that prints a delivery list: it loads the list, its items and the branch's
// letterhead into the holder TForm_ImpressaoRE and runs the layout of the four-character code
// ("0001" to "0009"). It answers true only when the list was printed or previewed; a list not
// found, one without printable items, a code no layout has, a refused printer or a cancelled
// set-up answer false (each with its message where the user must know), so a caller that marks
// the list printed marks only what went out.

#include <QString>
#include <functional>

namespace cv::delivery {

enum class ResultadoDaImpressaoRE { Impressa, Visualizada, NaoEncontrada, SemItens, NaoImpressa, SemLayout };

bool ImprimeRelacaoDeEntrega(const QString &filial, const QString &serie, const QString &relacaoDeEntrega, bool visualizar,
                             const QString &layout, bool frete, ResultadoDaImpressaoRE *resultado = nullptr);

struct DadosDaRE;

// A layout of the dispatcher, run with the loaded data: answers Impressa, Visualizada or
// NaoImpressa.
struct ArgumentosDaRE {
    bool visualizar = false;
    bool frete = false;
};
using LayoutDaRE = std::function<ResultadoDaImpressaoRE(const DadosDaRE &, const ArgumentosDaRE &)>;
// Sets the layout of a code "0001" to "0009" and returns the one it replaces; another code is
// not taken (an empty function is returned).
LayoutDaRE defineLayoutDaRE(const QString &codigo, LayoutDaRE layout);

// Start-up: the layouts in their codes, and the vehicle search's delivery-list preview.
void registraImpressaoDaRelacaoDeEntrega();

} // namespace cv::delivery
