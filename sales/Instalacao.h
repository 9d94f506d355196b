#pragma once
// Installation-specific parts of the sales screens, each a named predicate over the
// installation's name (NomeFantasia), compared trimmed and exact.

#include <QString>

namespace cv::sales::instalacao {

// The client search of the seller screen offers "Número da Loja".
bool pesquisaPorNumeroDaLoja(const QString &nomeFantasia);
// The seller screen's client grid shows the store number ("Loja").
bool mostraColunaDaLoja(const QString &nomeFantasia);
// The per-bill commission report bases the commission on the weight and value parts of the
// freight and shows the rest as "OUTROS" in place of the ICMS.
bool comissaoPelosComponentesDoFrete(const QString &nomeFantasia);
// The DANFE issuer logo of a campaign store's invoice for the session's branch, in the
// installation folder; empty for a branch without its own, which keeps the component's.
QString logotipoDaNFeDaCampanha(const QString &filial);
// The firm the campaign protocol names in its header for the session's branch: branch "01"
// and "02" each have theirs; empty for every other branch.
QString firmaDoProtocoloDeCampanha(const QString &filial);

} // namespace cv::sales::instalacao
