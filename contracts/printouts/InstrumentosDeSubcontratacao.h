#pragma once
// The subcontracting instrument of road transport printed on dot-matrix forms of 129 columns:
// the contract layouts "0010" (with the trip's manifests, their weights and the freight per
// kilogram), "0011" (the VRK installation's), "0012" (68 lines with numbered conditions) and
// "0003" (without the session's letterhead). Each reads the loaded TForm_Cfv; SegundaVia is not
// theirs.

#include <QString>
#include <QStringList>

namespace cv::print { class TextJob; }
namespace cv::print::layout { struct TextLayout; struct Custom; }
namespace cv::shell { struct TConfig; }

namespace cv::contracts::printouts {

class TForm_Cfv;

const print::layout::TextLayout &instrumento0010();
const print::layout::TextLayout &instrumento0011();
const print::layout::TextLayout &instrumento0012();
const print::layout::TextLayout &instrumento0003();

// The job of `codigo` ("0010", "0011", "0012", "0003") rendered from the loaded contract with
// the page set-up, accents (ComAcento: transliterated, else without accents) and preview; open,
// not yet printed. Throws std::invalid_argument for another code.
print::TextJob montaInstrumento(const QString &codigo, TForm_Cfv &form, const shell::TConfig &config, bool ComAcento);

// Start-up: the four layouts in the contract dispatcher.
void registraInstrumentosDeSubcontratacao();

// The fifteen lines (53 to 67) of layout "0012"'s nine general conditions: the installation's
// lines where set ("ContratoDeFrete.ini", section "Condicoes0012", keys "1" to "15"), the
// default text elsewhere.
QStringList condicoesDoInstrumento0012();

// The legal name layout "0011" prints for branch "02" of VRK TRANSPORTES: the installation's
// ("ContratoDeFrete.ini", section "VRK TRANSPORTES", key "02", the one the page-report contract
// reads), the session's legal name when not set.
QString razaoSocialDaFilial02(const shell::TConfig &config);

// Layout "0003"'s entry block for a layout that reuses it: the heading at column 2 of line
// `cabeca`, its rule below, the entries from the next line with their totals and balance. Reads
// a FonteDoContrato.
print::layout::Custom lancamentosDoInstrumento0003(int cabeca);

// The licence server's date as the contracts print it, "dd/MM/yyyy"; a failure throws.
QString dataDoServidorDoContrato();

} // namespace cv::contracts::printouts
