#pragma once
// What the five invoice layouts share: the session's texts, the value to pay, the amount in
// words, "%8.2f" numbers and the client's address lines.

#include "platform/print/TextLayout.h"
#include "shell/Config.h"

namespace cv::billing::layouts {

namespace lay = print::layout;
using print::Pitch;

// A text of the session record.
lay::Text sessao(QString shell::TConfig::*campo);
// ValorDaFatura - Desconto - Refaturado; Desconto + Refaturado.
lay::Num valorAPagar();
lay::Num deducoes();
// The value to pay in words with its asterisk filling ("ZERO" alone for zero).
lay::Text extenso();
// At least 8 characters, 2 decimals, no grouping, the decimal comma.
lay::Text f82(const lay::Num &n);
// A bill's FreteTotal of the list row, taken as money with four decimals.
lay::Num freteDoConhecimento();
// The trimmed address type, address and number joined by one blank ("Cob": the billing address).
lay::Text linhaDeEndereco(const QString &prefixo = {});
// A date's text without the time.
lay::Text soData(const lay::Text &data);
QString hifens(int n);
// A list row's text as an item prints it (the context pointed at that row).
QString textoDaLinha(lay::LayoutContext &c, const QString &lista, int linha, const lay::Text &t);

inline constexpr auto M = "###,##0.00";

} // namespace cv::billing::layouts
