#pragma once
// Installation-specific rules of the freight-contract screens, one named predicate each.

#include <QString>

namespace cv::shell { struct TConfig; }

namespace cv::contracts::instalacao {

// Toll discount on the freight. The whole 20-character name is compared untrimmed, as the
// contract screens always did: a name stored with trailing blanks does not match.
bool descontoDePedagio(const shell::TConfig &c);
// The customer contract screen refuses an entry that makes the balance negative.
bool regraDoSaldoNoContratoDoCliente(const shell::TConfig &c);
// Printed contracts keep their destination and observation lines editable (exact name).
bool impressoEditavel(const shell::TConfig &c);
// The customer screen offers only freight and advance as entry kinds, and checks the cash
// balance before a contract is printed.
bool soFreteEAdiantamento(const shell::TConfig &c);
bool conferenciaDeCaixa(const shell::TConfig &c);
// A delivery list's contract: its emission date is the list's, its destination the session's
// branch, and its automatic freight the bills' carrier freight (saved at once).
bool contratoPelaRelacao(const shell::TConfig &c);
// Cancelling first looks for the contract in an autonomous carrier's receipt, then asks.
bool reciboAntesDoCancelamento(const shell::TConfig &c);

// The RPA receipts. The page-report receipt ("9999") in place of the branch's dot-matrix form
// (names trimmed): the same four installations as above.
bool reciboNaPagina(const shell::TConfig &c);
// Layout "0002" always, and always previewed, whatever the branch's form (name trimmed).
bool reciboSempreNaPrevia(const shell::TConfig &c);
// Layout "0002" names the company by the session's branch: "01" the session's, "02" a legal
// name of the installation's own, others none (name trimmed).
bool empresaPorFilialNoRecibo(const shell::TConfig &c);
// That legal name: the installation's data (shell::chave::RazaoSocialDaFilial02NoRecibo), empty
// until set.
QString razaoSocialDaFilial02NoRecibo();

} // namespace cv::contracts::instalacao
