#pragma once
// The server's side of the CT-e correction letters: the letters' provider with the server's
// numbering of letters and items, the rule that keeps the SEFAZ code and the event XML to the
// server, and the record of a letter SEFAZ registered, made only with the event as proof.

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; struct ProviderDef; struct TableRule; }

namespace cv::cte::server {

// DataSetProvider_CCe: the letters list as command text, the items nested in
// SQLDataSet_CCeItens. A new letter gets the next Lote of its CT-e ("001" upward) and each new
// item the next OrdemDeAlteracao of its letter, whatever the workstation sent; DataCadastro is
// the server's day.
db::ProviderDef providerDaCartaDeCorrecao();

// Only DataSetProvider_CCe writes the letters and their items. A new letter starts at "000"
// with no XML and no change moves either; a letter SEFAZ registered ("135") or waiting for the
// server's confirmation ("CON") and its items are neither changed nor deleted.
db::TableRule regraDaCartaDeCorrecao();

struct RetornoDaCarta {
    QString cStat, tipoDoEvento, protocolo;
};

// Records SEFAZ's registration of the letter `lote` of the CT-e, only when `xml` proves the event
// (type 110110) of that CT-e's key with the letter's sequence (characters 2 and 3 of the letter
// number), signed by the CT-e's branch. `respostaDoServidor`: `xml` is what SEFAZ answered the
// server itself, stored with CodigoDoErroCCe "135"; otherwise a workstation reports it and the
// letter waits ("CON", aguardando confirmação da SEFAZ) for the server's situation query of the
// CT-e (EnviadorDeCTe), refused for a branch without its certificate on the server.
// Throws data::RemoteError ("not-found") for a letter that does not exist, ("refused") with the
// reason otherwise.
RetornoDaCarta registraRetornoDaCarta(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                      const QString &lote, const QString &xml, bool respostaDoServidor = false);
// The code of a letter waiting for the server's confirmation with SEFAZ.
inline constexpr auto CodigoDaCartaAguardando = "CON";
// The letter's sequence in its events: the letter "001" is "01".
inline QString sequenciaDaCarta(const QString &lote) { return lote.trimmed().mid(1, 2); }

} // namespace cv::cte::server
