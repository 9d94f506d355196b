#pragma once
// Installation-specific rules of collection, each one named predicate over the session record.

namespace cv::shell { struct TConfig; }

namespace cv::collection::instalacao {

// The personalised boleto prints the delivery receipt band: NomeFantasia, trimmed, is exactly "JLM".
bool protocoloDeEntregaNoBoleto(const shell::TConfig &c);

} // namespace cv::collection::instalacao
