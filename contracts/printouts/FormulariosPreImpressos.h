#pragma once
// Contracts printed as values only into the blanks of forms printed beforehand: "0002" (a
// contract form of 51 lines, 12 cpi, straight to the printer), "0008" (a boxed contract form,
// 20 cpi) and "0009" (the hourly-premium voucher of 24 lines, 20 cpi). No captions: positions
// and values only.

#include <QString>

namespace cv::print { class TextJob; }
namespace cv::shell { struct TConfig; }

namespace cv::contracts::consulta {

// The contract's entries with their kinds (layouts "0008" and "0009").
inline constexpr auto LancamentosDoFormulario =
    "Select CFL.Filial, CFL.Controle, CFL.Sequencia, CFL.CodigoDoLancamento, CFL.Debito, CFL.Credito, CFL.Historico, "
    "CCPF.DebitoCredito, CCPF.Sistema, CCPF.Descricao, CCPF.TipoLancamento From ContratoDeFreteLancamento CFL Left Join "
    "ContaCorrenteParaFrete CCPF on (CFL.CodigoDoLancamento=CCPF.CodigoDoLancamento) where CFL.Filial =:Filial and "
    "CFL.Controle =:Controle ";

} // namespace cv::contracts::consulta

namespace cv::contracts::printouts {

class TForm_Cfv;

// The job of `codigo` ("0002", "0008", "0009") rendered from the loaded contract with its page
// set-up and accents (ComAcento: transliterated, else without accents); open, not yet printed.
// Throws std::invalid_argument for another code.
print::TextJob montaFormularioPreImpresso(const QString &codigo, TForm_Cfv &form, const shell::TConfig &config, bool ComAcento,
                                          bool SegundaVia);

// Start-up: the three layouts in the contract dispatcher.
void registraFormulariosPreImpressos();

} // namespace cv::contracts::printouts
