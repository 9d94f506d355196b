#pragma once
// The demo's sender mailboxes and the installation's mail sink (carrovelox-correio): on a demo
// database, every mailbox on this machine that logs in to nothing (the branches' CT-e mail and
// the sender accounts of each kind) is pointed at the sink's port, so what the demo sends is
// kept in the installation's "Correio" folder instead of failing on a port nobody serves.

namespace cv::db { class Connection; }

namespace cv::freight::server {

// The rows pointed at `porta` (FILIAL and TipoDeInformacao); nothing on a database that is not
// the demo's, and nothing for a mailbox elsewhere or with a user (a real account).
int apontaCorreioDaDemo(cv::db::Connection &c, int porta);

} // namespace cv::freight::server
