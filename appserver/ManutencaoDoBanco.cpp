// The embedded database's upkeep, as periodic jobs of the server.
//
// Statistics: without them SQLite's planner guesses, and a join it guesses wrong grows from
// milliseconds to seconds as the tables grow (a trips report joined its manifests by branch
// alone). ANALYZE runs at start and every hour, bounded per index so that a large database
// pays a moment, not minutes.
//
// The write-ahead log: SQLite moves it back into the database as it goes, but can start it
// again from the top only when no reader still looks at its older pages, and under steady load
// there is always one: twenty busy workstations write some 25 MB of log a second, and moving it
// back every two seconds let it reach half a gigabyte. So twice a second, once the log is past
// 16 MB, the upkeep holds new writers back for at most a fifth of a second while the readers of
// older pages finish, and starts the log again; a reader still busy after that (a long report)
// costs one turn, and the next comes half a second later, well before the log reaches its 64 MB.
// The readers' side is the cursors': one left open between requests reads its remaining rows into
// memory and lets go of its snapshot (SqliteCursor::releaseSnapshot).
// PostgreSQL keeps its own statistics and log: the jobs run on SQLite only.

#include "appserver/ManutencaoDoBanco.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/PeriodicJob.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcManutencaoDoBanco, "cv.db.manutencao")

namespace cv::appserver {
namespace {

constexpr qint64 kWalLimitBytes = 64ll * 1024 * 1024;
constexpr qint64 kRestartFromBytes = 16ll * 1024 * 1024;
constexpr int kWritersHeldMs = 200;

QString analisa(db::Connection &c)
{
    c.execScript(QStringLiteral("PRAGMA analysis_limit=1000; ANALYZE;"));
    return {};
}

// PRAGMAs through query(): a script would count as a schema change, and every connection would
// prepare its statements again twice a second.
QString reduzOLog(db::Connection &c)
{
    const data::Row passivo = c.query(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")).rows.value(0);
    const qint64 antes = passivo.value(1).toLongLong() * c.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    if (antes < kRestartFromBytes)
        return {};
    const int espera = c.scalar(QStringLiteral("PRAGMA busy_timeout")).toInt();
    const QDeadlineTimer prazo(kWritersHeldMs);
    bool recomecou = false;
    for (;;) {
        c.query(QStringLiteral("PRAGMA busy_timeout=%1").arg(qMax<qint64>(1, prazo.remainingTime())));
        recomecou = c.query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).rows.value(0).value(0).toInt() == 0;
        if (recomecou || prazo.hasExpired())
            break;
        // the checkpoint lock was a commit's (no wait is offered for it), or a reader outlasted
        // the wait: the rest of the fifth of a second
        QThread::msleep(2);
    }
    c.query(QStringLiteral("PRAGMA busy_timeout=%1").arg(espera));
    if (recomecou || antes < kWalLimitBytes)
        return {};
    return QStringLiteral("log de escrita de %1 MB: um leitor antigo não deixou recomeçá-lo").arg(antes >> 20);
}

void registraManutencaoDoBanco(Server &server, DbService *database)
{
    if (!database)
        return;
    for (auto &job : manutencaoDoBanco(database->database()))
        server.addBackgroundWork(std::move(job));
}

} // namespace

std::vector<std::shared_ptr<BackgroundWork>> manutencaoDoBanco(db::Database &banco)
{
    if (banco.backend() != db::Backend::SQLite)
        return {};
    return {std::make_shared<PeriodicJob>(banco, QStringLiteral("cv.db.estatisticas"), 60 * 60 * 1000, lcManutencaoDoBanco, analisa),
            std::make_shared<PeriodicJob>(banco, QStringLiteral("cv.db.log"), 500, lcManutencaoDoBanco, reduzOLog)};
}

} // namespace cv::appserver

CV_SERVER_MODULE(appserver_manutencao, cv::appserver::registraManutencaoDoBanco)
