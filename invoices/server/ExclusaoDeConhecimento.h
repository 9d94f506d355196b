#pragma once
// The one way the server deletes a bill of lading: every row that hangs on it goes with it, the
// pickup orders that pointed at it are freed, and an audit row remembers it, all or nothing.
// Used by the invoice entry's deletion, the CT-e batch deletion and the bill-of-lading deletion
// screens; it lives with the entry, which makes the bills, below the rooms that delete them.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::invoices::server {

struct ConhecimentoAExcluir {
    QString filialLancamento, controle;
    QString usuario;       // the session's login, never one a workstation sends
    QDateTime agora;       // the server's clock
};

// The dependent tables in the order they are emptied, the bill last but one (the pickup orders
// are freed after it). Tables of subsystems whose schema is not there yet are skipped.
const QStringList &tabelasDoConhecimento();

// Runs inside the caller's transaction under a savepoint of its own, so a failure half-way
// undoes its own statements and leaves the bill whole whatever the caller does next.
// Throws data::RemoteError("not-found") for a bill that does not exist, ("refused") for a bill
// a receivable already charges (billing would point at nothing), and the database's error
// otherwise.
void excluiConhecimento(db::Connection &c, const ConhecimentoAExcluir &ctrc);

} // namespace cv::invoices::server
