#pragma once
// The boxed road-transport contracts "0004" (166 columns), "0006" (154 columns, with an INSS
// line) and "0007" (154 columns, the general conditions on a second page): framed pages at
// 20 cpi on the text-layout interpreter, always previewed, over the contract's print data.
//
// The general conditions' wording is the installation's: "ContratoDeFrete.ini" in the
// installation folder, section "CondicoesGerais" (keys "1" to "9", for "0004" and "0006") and
// section "CondicoesGerais0007" (keys "1" to "17"); a key left out prints the default text.
// The number ("1 - ") and the lines of each condition belong to the form.

#include <QString>
#include <QStringList>

namespace cv::contracts::printouts {

class TForm_Cfv;

// Prints the loaded contract in the layout of the code ("0004", "0006", "0007"); false when
// nothing was printed. A trip time that cannot be read as a time abandons the print with a
// message.
bool ImprimeContratoEmQuadros(const QString &codigo, TForm_Cfv &form, bool ComAcento, bool SegundaVia);

// Puts the three codes into the contract dispatcher.
void registraContratosEmQuadros();

// A condition's text wrapped by words into `linhas` lines of `largura` characters; what does
// not fit stays on the last line (the form keeps text past its edge).
QStringList linhasDaCondicao(const QString &texto, int linhas, int largura);

} // namespace cv::contracts::printouts
