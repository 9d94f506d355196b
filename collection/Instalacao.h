#pragma once
// Installation-specific rules of collection, one named predicate each over the session record,
// so the firm and the comparison are stated once. Names are compared trimmed and exact.

namespace cv::shell { struct TConfig; }

namespace cv::collection::instalacao {

// The personalised boleto prints the delivery receipt band.
bool protocoloDeEntregaNoBoleto(const shell::TConfig &c);

// The remittance's instruction codes are written "00" whatever the title carries.
bool instrucoesZeradasNaRemessa(const shell::TConfig &c);

// The bloqueto screen's series is "M" + branch instead of "F" + branch.
bool serieMNosBloquetos(const shell::TConfig &c);

// The bloqueto screen prints the installation's own dot-matrix bloqueto and nothing else.
bool bloquetoProprioNaImpressao(const shell::TConfig &c);

// Bank 041's remittance takes its occurrence from the portfolio (the name begins with it).
bool ocorrenciaPelaCarteiraNoBanrisul(const shell::TConfig &c);

}  // namespace cv::collection::instalacao
