#pragma once
// Server rules of the fleet registers that tests and other server modules call directly.

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::registers::server {

// Moves `quantidade` of a check-list product out of `origem` and/or into `destino` (either may
// be empty, not both) inside the caller's transaction, and records the movement. Returns an
// empty text when done, otherwise the message for the user; nothing is written then.
QString MovimentaProduto(db::Connection &c, const QString &produto, const QString &origem, const QString &destino,
                         double quantidade, const QString &referente, const QString &usuario, const QDateTime &quando);

// Whether a vehicle with this plate is registered.
bool VeiculoCadastrado(db::Connection &c, const QString &placa);

// Demo rows of the fleet and the menu rows of its screens, only on a database holding the demo
// company; rows already present stay as they are.
void SemeiaFrotaDeDemonstracao(db::Connection &c);

} // namespace cv::registers::server
