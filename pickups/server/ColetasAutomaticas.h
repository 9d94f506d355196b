#pragma once
// The day's automatic pickup orders: one order per client of a branch marked "SIM" for automatic
// pickup, numbered by the server's counters like every order, all in the caller's transaction.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::pickups::server {

struct PedidoDeColetasAutomaticas {
    QString filial;      // the session's branch: entering and collecting branch
    QString login;       // the session's user
    QDate dia;           // Pedido and DataParaColeta
    QDateTime agora;     // the server's clock: PedidoDataHora, and the earliest day allowed
};

inline constexpr auto MensagemDiaAnterior = "Data para geração de ordem de coleta deverá ser igual ou maior a data de hoje";

// Number of clients of the branch marked for automatic pickup.
int clientesDaColetaAutomatica(db::Connection &c, const QString &filial);

// Writes the orders and returns how many; a day before the server's refuses with
// MensagemDiaAnterior (data::RemoteError "invalid"). Running twice for one day makes a second
// order per client.
int geraColetasAutomaticas(db::Connection &c, const PedidoDeColetasAutomaticas &p);

} // namespace cv::pickups::server
