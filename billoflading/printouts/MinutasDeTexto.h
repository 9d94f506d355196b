#pragma once
// The dot-matrix minutas: 0026 and 0034 draw a whole page and list the bill's notes read again
// from its invoice table (they open in the preview); 0056 fills a customer's pre-printed minuta;
// 0062 draws its own "MINUTA DE TRANSPORTE" form.
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

const lay::TextLayout &layout0026();
const lay::TextLayout &layout0034();
const lay::TextLayout &layout0056();
const lay::TextLayout &layout0062();

// The bill's cubage totals {TotalComprimento, TotalLargura, TotalAltura} as texts; no row when
// the bill has no cubage rows.
inline const QString CubagemDaMinuta = QStringLiteral("CubagemDaMinuta");
// The first "TELEFONE COMERCIAL" contact {Nome, Contato} of the sender and of the consignee.
inline const QString ContatoDoRemetenteDaMinuta = QStringLiteral("ContatoDoRemetenteDaMinuta");
inline const QString ContatoDoDestinatarioDaMinuta = QStringLiteral("ContatoDoDestinatarioDaMinuta");

// The installation rules the minutas ask the source by name (Instalacao.h).
void defineInstalacaoDaMinuta(FonteDoConhecimento &fonte, const QString &nomeFantasia, const QString &filial);
// 0056's look-ups over the holder: the cubage opened for the bill, the contacts through
// ClientDataSet_Geral.
void preparaConsultasDa0056(TForm_Cnh &form, FonteDoConhecimento &fonte);
// The dispatcher's entry of a minuta code; empty for another code.
LayoutDeConhecimento layoutDeMinutaDeTexto(const QString &codigo);

} // namespace cv::billoflading::printouts
