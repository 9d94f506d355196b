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
// back every two seconds let it reach half a gigabyte. So four times a second, once the log is
// past 16 MB, the upkeep waits at most a fifth of a second for the writer at work and the
// readers of older pages to finish, and starts the log again (Connection::checkpointLog); a
// reader still busy after that (a long report) costs one turn, and the next comes a quarter of a
// second later. New writers are held back at the server for that moment, so that the checkpoint
// is not left racing twenty of them for the write lock. The readers' side is the cursors': one
// left open between requests reads its remaining rows into memory and lets go of its snapshot
// (Cursor::releaseSnapshot).
// PostgreSQL keeps its own statistics and log: the jobs run on SQLite only.

#include "appserver/ManutencaoDoBanco.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/PeriodicJob.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcManutencaoDoBanco, "cv.db.manutencao")

namespace cv::appserver {
namespace {

constexpr qint64 kWalLimitBytes = 64ll * 1024 * 1024;
constexpr qint64 kRestartFromBytes = 16ll * 1024 * 1024;
// Holding writers only past 40 MB let the log reach 67 MB once in three minutes of twenty
// workstations; held at every restart it stayed under 30 MB.
constexpr qint64 kHoldWritersFromBytes = kRestartFromBytes;
constexpr int kWaitMs = 200;

QString analisa(db::Connection &c)
{
    c.execScript(QStringLiteral("PRAGMA analysis_limit=1000; ANALYZE;"));
    return {};
}

QString reduzOLog(db::Connection &c)
{
    const db::Connection::LogCheckpoint r = c.checkpointLog(kRestartFromBytes, kHoldWritersFromBytes, kWaitMs);
    if (r.restarted || r.bytesBefore < kWalLimitBytes)
        return {};
    return QStringLiteral("log de escrita de %1 MB: um leitor antigo não deixou recomeçá-lo").arg(r.bytesBefore >> 20);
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
            std::make_shared<PeriodicJob>(banco, QStringLiteral("cv.db.log"), 250, lcManutencaoDoBanco, reduzOLog)};
}

} // namespace cv::appserver

CV_SERVER_MODULE(appserver_manutencao, cv::appserver::registraManutencaoDoBanco)
