#pragma once
// The installations whose bills from received files differ, each as one named predicate over the
// installation name (Empresa.NomeFantasia, compared trimmed and exact), so the firm and the
// comparison are stated once. Their CNPJ roots are the rule "RAIZ DA GERACAO DE CONHECIMENTOS"
// of CnpjDaRegra, in its order.
#include <QString>

namespace cv::edi::instalacao {

// Bills made as invoices to group later: series "NF", service by the sender's root (the rule's
// first root "07", second "06"), always ICMS, issued on the day they are generated.
bool conhecimentoComoNotaParaAgrupar(const QString &nomeFantasia);
// No ICMS nor ISS on the bills of the rule's senders when the branch is in "BA".
bool semImpostoNaBahiaParaARaiz(const QString &nomeFantasia);

}  // namespace cv::edi::instalacao
