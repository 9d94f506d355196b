#pragma once
// Installation-specific rules of the freight-contract screens, one named predicate each.

namespace cv::shell { struct TConfig; }

namespace cv::contracts::instalacao {

// Toll discount on the freight. The whole 20-character name is compared untrimmed, as the
// contract screens always did: a name stored with trailing blanks does not match.
bool descontoDePedagio(const shell::TConfig &c);
// The customer contract screen refuses an entry that makes the balance negative.
bool regraDoSaldoNoContratoDoCliente(const shell::TConfig &c);

} // namespace cv::contracts::instalacao
