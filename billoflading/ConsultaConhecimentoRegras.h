#pragma once
// The bill of lading query's rules without widgets: the bar code's key, the number a result
// grid shows, and the payer boxes of the parties' tab.

#include <QString>

namespace cv::billoflading {

// Characters 1-2 are the posting branch, 3-14 the control.
struct ChaveDoCodigoDeBarras {
    QString filialLancamento, controle;
};
ChaveDoCodigoDeBarras chaveDoCodigoDeBarras(const QString &codigo);

// Empty while the bill awaits printing: it has no printed number yet.
QString conhecimentoMostrado(const QString &situacaoDaImpressao, const QString &conhecimento);

// The payer boxes after a bill's parties are loaded: the sender's when it pays, then the
// recipient's when it pays (the recipient wins when both do); a third party keeps the boxes.
struct BoxesDoResponsavel {
    QString cnpj, razaoSocial;
};
BoxesDoResponsavel boxesDoResponsavel(const BoxesDoResponsavel &antes, const QString &cnpjRemetente,
                                      const QString &cnpjDestinatario, const QString &cnpjResponsavel,
                                      const BoxesDoResponsavel &remetente, const BoxesDoResponsavel &destinatario);

} // namespace cv::billoflading
