#pragma once
// The folder of a bank's remittance files inside the installation folder ("Bradesco" for 237);
// empty for a bank without one. Used by the bloqueto, transfer and outside-component screens.
#include <QString>

namespace cv::collection {

QString nomeDaPastaDoBanco(const QString &banco);
QString pastaDoBanco(const QString &banco);

// Where a remittance is written without replacing a file already there (one not yet sent to
// the bank, perhaps): `caminho` when it is free; else its name with "_" + `marca` (the file's
// own number, or the account) before the extension, and then "_2", "_3"... until one is free.
// Only letters and digits of `marca` reach the name, so it stays inside its folder.
QString nomeLivreDaRemessa(const QString &caminho, const QString &marca);

} // namespace cv::collection
