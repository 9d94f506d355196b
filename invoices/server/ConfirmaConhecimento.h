#pragma once
// The invoice entry's confirm on the server: the bill with its details, the pickup it closes,
// the quotation whose freight it took, its totals and ICMS-reduction marks, in one transaction.

#include <QCborMap>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace cv::data { struct Delta; }
namespace cv::db { class Connection; class ProviderSession; }

namespace cv::invoices::server {

inline constexpr auto MetodoConfirmaConhecimento = "ConfirmaConhecimento";

// Keys of the complement map that travels with the bill's delta.
namespace complemento {
inline constexpr auto NumeroManual = "NumeroManual";                     // bool: the number was typed
inline constexpr auto ColetaVinculadaFilial = "ColetaVinculadaFilial";   // the pickup linked by hand
inline constexpr auto ColetaVinculadaControle = "ColetaVinculadaControle";
inline constexpr auto BaixaFilial = "BaixaFilial";                       // the pickup the confirm closes
inline constexpr auto BaixaControle = "BaixaControle";
inline constexpr auto CotacaoFilial = "CotacaoFilial";                   // the quotation item taken
inline constexpr auto CotacaoControle = "CotacaoControle";
inline constexpr auto CotacaoSequencia = "CotacaoSequencia";
} // namespace complemento

// Keys of the answer map.
namespace resposta {
inline constexpr auto Resultado = "Resultado";               // the apply result (CBOR bytes)
inline constexpr auto FilialLancamento = "FilialLancamento"; // the stored key
inline constexpr auto Controle = "Controle";
inline constexpr auto ErroDaBaixa = "ErroDaBaixa";           // why the pickup was left alone
} // namespace resposta

// Who confirms, as the server knows him, and the server's date.
struct SessaoDoConfirma {
    QString login, filial;
    QDate hoje;
    QDateTime agora;   // invalid: the start of `hoje`
};

// The work of the remote method ConfirmaConhecimento inside the caller's write transaction, the
// provider session's writer already set: throws data::RemoteError to refuse (the caller rolls
// back), answers the map of `resposta`. Its rules are written at the method.
QCborMap confirmaNoBanco(db::Connection &c, db::ProviderSession &providers, const data::Delta &delta, int maxErros,
                         const QCborMap &extra, const SessaoDoConfirma &sessao);

} // namespace cv::invoices::server
