#pragma once
// Installation-specific rules of collection, one named predicate each over the session record,
// so the firm and the comparison are stated once. Names are compared trimmed and exact.

namespace cv::shell { struct TConfig; }

namespace cv::collection::instalacao {

// The personalised boleto prints the delivery receipt band.
bool protocoloDeEntregaNoBoleto(const shell::TConfig &c);

// The remittance's instruction codes are written "00" whatever the title carries.
bool instrucoesZeradasNaRemessa(const shell::TConfig &c);

}  // namespace cv::collection::instalacao
