#pragma once
// Write-off, cancellation and reversal of a pickup order on the server: the methods
// BaixarColeta, CancelarColeta and EstornarColeta of the pickup identity.
//
// Rules chosen here: the order is locked and read again, and the screen's checks are made
// again in the screen's order (the session's branch first), so nothing that changed since the
// screen read it (a bill of lading or a delivery list that took it) slips through. The order's
// columns, its stamped observation lines and its history lines are written together in the
// caller's transaction: a failure leaves none of them. A collection date taken back or
// reversed is stored as null.

#include "pickups/ColetaBaixa.h"

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }
namespace cv::appserver { class Server; }

namespace cv::pickups::server {

// Who moves the order and when: the session's branch and login, the server's clock.
struct AutorDoMovimento {
    QString filial;
    QString login;
    QDateTime agora;
};

// Moves the order `filialLancamento` + `controle`; throws data::RemoteError ("not-found" for an
// order not of the author's branch, "refused" with the screen's message otherwise). Opens no
// transaction: the caller's rollback undoes all of it.
ResultadoDoMovimento movimentaColeta(db::Connection &c, const AutorDoMovimento &autor, const QString &filialLancamento,
                                     const QString &controle, const PedidoDeMovimento &pedido);

// Registers the three methods, each with the menu right of its screen.
void registraMovimentosDeColeta(appserver::Server &server);

} // namespace cv::pickups::server
