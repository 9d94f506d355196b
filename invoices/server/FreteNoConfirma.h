#pragma once
// The freight side of the entry on the server: the history rows of a freight and the pickup
// whose fee the freight charged, tied to the bill.

#include <QCborMap>
#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::invoices::server {

inline constexpr auto MetodoGravaHistoricoDoConhecimento = "GravaHistoricoDoConhecimento";

// Keys of the confirm's complement map written by the freight side.
namespace complementoDoFrete {
inline constexpr auto Historico = "HistoricoDoFrete";              // array of texts, in order
inline constexpr auto TaxaDeColetaFilial = "TaxaDeColetaFilial";   // the pickup the fee came from
inline constexpr auto TaxaDeColetaControle = "TaxaDeColetaControle";
} // namespace complementoDoFrete

inline constexpr auto MensagemColetaJaVinculada = "Coleta já vinculada a outro Conhecimento...";
inline constexpr auto MensagemColetaSemTarifa = "Coleta não cobra tarifa de coleta...";
inline constexpr auto MensagemHistoricoRecusado = "Histórico de frete não aceito";

// Who writes, as the server knows him, and the server's clock.
struct AutorDoFrete {
    QString login, filial;
    QDateTime agora;
};

// One freight history row for a stored bill. Refuses (data::RemoteError) a text the freight side
// never writes and a bill that does not exist.
void gravaHistoricoDoFrete(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &texto,
                           const AutorDoFrete &autor);

// Inside the confirm's transaction, once the bill is stored under its key: the queued history
// rows and the pickup-fee link (the pickup into the bill, the bill into the pickup). A pickup
// that is missing, another sender's, cancelled, not charged or tied to another bill refuses
// the confirm.
void gravaFreteNoConfirma(db::Connection &c, const QCborMap &extra, const QString &filialLancamento, const QString &controle,
                          const QString &remetente, const AutorDoFrete &autor);

} // namespace cv::invoices::server
