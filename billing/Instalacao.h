#pragma once
// Installation-specific rules of billing, each as one named predicate over the session record,
// so the firm and the comparison are stated once. Names are compared trimmed and exact unless
// the predicate says otherwise. The legal names and logo pictures the prints choose per
// installation are data of the printing layouts, not rules here.

#include <QString>
#include <optional>

namespace cv::shell { struct TConfig; }

namespace cv::billing::instalacao {

QString nome(const shell::TConfig &c);   // NomeFantasia, trimmed

// The generation screen starts with "Consolida CTRCs ao gerar a fatura" checked.
bool consolidaConhecimentosAoGerar(const shell::TConfig &c);
// Hand-entered receivables and the interest calculation take company "01", not the branch.
bool empresaUmNasContasAReceber(const shell::TConfig &c);
// The maintenance screen's "Transformar Pré-Fatura em Fatura" tab is visible.
bool transformaPreFaturaEmFatura(const shell::TConfig &c);
// The receivable duplicatas report starts on the third branch item, a year ahead, by bearer.
bool receberPorPortadorUmAnoAFrente(const shell::TConfig &c);
// The receivable duplicatas report prints the client's phone in place of the payment date.
bool telefoneNoRelatorioDeReceber(const shell::TConfig &c);
// The invoice printing screen prints in the branch's invoice form, whatever "Visualizar Fatura" says.
bool imprimeNoFormularioDaFilial(const shell::TConfig &c);
// The invoice printing screen starts with "Imprimir somente o registro marcado" unchecked.
bool imprimeFaturasAteOFim(const shell::TConfig &c);
// The duplicata printing screen's layout: "9998" (the portfolio duplicata of one firm) or "9999".
QString layoutDaDuplicata(const shell::TConfig &c);
// The invoice's bill memo leaves the recipient column blank.
bool memorandoSemDestinatario(const shell::TConfig &c);
// The unbilled bills report offers "NÃO FATURADOS" first; the name is compared exactly as stored.
bool naoFaturadosNoRelatorio(const shell::TConfig &c);
// The receipt prints the installation's logo.
bool logoNoRecibo(const shell::TConfig &c);

// The generation screen's starting daily interest and fine: (0.2, 6) at one firm, interest 0.34
// at another; nullopt where the screen keeps its own start.
std::optional<double> jurosAoDiaNaGeracao(const shell::TConfig &c);
std::optional<double> multaNaGeracao(const shell::TConfig &c);
// The generation screen starts on the last bearer of its list.
bool ultimoPortadorNaGeracao(const shell::TConfig &c);

} // namespace cv::billing::instalacao
