#pragma once
// Printing a freight contract: the contract and everything a layout prints are loaded into
// TForm_Cfv, then the layout of the four-character code runs. ImprimeContratoDeFrete runs the
// dot-matrix layouts "0001" to "0012" (no "0005"; registered by their own libraries) with the
// accent and second-copy flags; ImprimeContratoDeFreteNovo runs only the page report "9999".
// Codes are compared exactly: "1" is not "0001"; any other code prints nothing and says nothing.
//
// Both answer whether the contract was printed (a direct print that succeeded, or a print from
// the preview): the contract screens create the payable only then.

#include <QString>
#include <functional>

namespace cv::contracts::printouts {

class TForm_Cfv;

bool ImprimeContratoDeFrete(const QString &Filial, const QString &Controle, const QString &CodigoDoFormulario, bool ComAcento,
                            bool SegundaVia);
bool ImprimeContratoDeFreteNovo(const QString &Filial, const QString &Controle, const QString &NumeroDaViagem,
                                const QString &CodigoDoFormulario, int Copias, bool Visualizar);

// Loads a contract's print data (the wait window, the message for a missing contract); false
// when there is no such contract.
bool CarregaContratoParaImpressao(TForm_Cfv &form, const QString &Filial, const QString &Controle);

// A dot-matrix layout: prints the loaded contract; answers whether it printed.
using LayoutDeContrato = std::function<bool(TForm_Cfv &, bool ComAcento, bool SegundaVia)>;
// The codes ImprimeContratoDeFrete compares, in order.
QStringList codigosDoContrato();
// Sets the layout of a code of that list and returns the one it replaces; another code is not
// taken (an empty function is returned).
LayoutDeContrato defineLayoutDeContrato(const QString &codigo, LayoutDeContrato layout);

// Start-up: the contract page report as the report "9999" printed after a trip's manifests, and
// the dot-matrix layouts built so far.
void registraImpressaoDeContrato();

} // namespace cv::contracts::printouts
