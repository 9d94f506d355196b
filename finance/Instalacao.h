#pragma once
// Installation-specific rules of the finance screens, one named predicate each.

namespace cv::shell { struct TConfig; }

namespace cv::finance::instalacao {

// The payables entry offers the type "RECIBO" (trimmed name).
bool lancaReciboNoContasAPagar(const shell::TConfig &c);
// The payment commitment prints the logo the logo holder keeps for the installation (trimmed
// name, exact).
bool logoNoCompromisso(const shell::TConfig &c);

// The cheque print uses its own form for banks "341"/"422" and prints no cheque of bank "237" (trimmed name, prefix
// "PORVENDIL").
bool chequesDaPorvendil(const shell::TConfig &c);

// The payable-instalments report starts with both due dates on today, leaves freight-contract
// payables out and prints its short layout (trimmed name, exact "CABRUNEL").
bool duplicatasPagarDaCabrunel(const shell::TConfig &c);

} // namespace cv::finance::instalacao
