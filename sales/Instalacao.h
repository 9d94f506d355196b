#pragma once
// Installation-specific parts of the sales screens, each a named predicate over the
// installation's name (NomeFantasia), compared trimmed and exact.

#include <QString>

namespace cv::sales::instalacao {

// The client search of the seller screen offers "Número da Loja".
bool pesquisaPorNumeroDaLoja(const QString &nomeFantasia);
// The seller screen's client grid shows the store number ("Loja").
bool mostraColunaDaLoja(const QString &nomeFantasia);

} // namespace cv::sales::instalacao
