#pragma once
// Installation-specific rules of the tax files, one named predicate per firm over the
// installation name (NomeFantasia), and the keys of the installation's data they read.
#include <QString>

namespace cv::tax::instalacao {

// The state tax file leaves out one customer's bills and the services "04" and "98"; the
// installation is told by the first five characters of its name.
bool sintegraSemRemetenteExcluido(const QString &nomeFantasia);

// The ICMS report prints the payer's CNPJ in its first order by default.
bool icmsImprimeCnpj(const QString &nomeFantasia);
// The ICMS report's print factor (Ctrl+P) exists for these installations.
bool icmsComFator(const QString &nomeFantasia);

namespace chave {
// The sender CNPJ (as the bills keep it) whose bills that installation leaves out of the file.
inline constexpr auto RemetenteExcluidoDoSintegra = "Sintegra.RemetenteExcluidoZemba";
}  // namespace chave

}  // namespace cv::tax::instalacao
