#pragma once
// The contract of services between the autonomous carrier and the carrier company, layout
// "0001": three pages of 66 lines by 129 columns at 17 cpi written as numbered clauses and
// paragraphs with the parties, vehicles, manifests, price table and observations merged in.
//
// The wording of the clauses and paragraphs that carry no data is the installation's:
// "ContratoDeFrete.ini", section "Contrato0001", key "<trecho>.<line>" (e.g. "Paragrafo5.2",
// the second line of paragraph 5); a key left out prints the default text. Lines and block
// positions belong to the form: a block that reaches the footer stays where it falls.

#include <QString>
#include <QStringList>

namespace cv::print { class TextJob; }
namespace cv::shell { struct TConfig; }

namespace cv::contracts::printouts {

class TForm_Cfv;

// The job rendered from the loaded contract with its page set-up and accents (ComAcento:
// transliterated, else without accents); open, not yet printed. A failure to read the server's
// date throws and nothing is printed.
print::TextJob montaContratoDeClausulas(TForm_Cfv &form, const shell::TConfig &config, bool ComAcento);

// The lines of a wording block ("Paragrafo5", "Clausula7", ...): the installation's where set,
// the default elsewhere; empty for an unknown block.
QStringList trechoDoContratoDeClausulas(const QString &trecho);

// Start-up: the layout in the contract dispatcher.
void registraContratoDeClausulas();

} // namespace cv::contracts::printouts
