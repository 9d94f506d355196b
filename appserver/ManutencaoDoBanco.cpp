// The embedded database's upkeep, as periodic jobs of the server.
//
// Statistics: without them SQLite's planner guesses, and a join it guesses wrong grows from
// milliseconds to seconds as the tables grow (a trips report joined its manifests by branch
// alone). ANALYZE runs at start and every hour, bounded per index so that a large database
// pays a moment, not minutes.
//
// The write-ahead log: SQLite moves it back into the database as it goes, but can start it
// again from the top only when no reader still looks at its older pages, so under steady load
// it grows without end until the server stops. Every two seconds the log is moved back, and
// once it is past its limit the server waits a moment for the readers to let it start again:
// twenty busy workstations write some 25 MB of log a second, so a turn of half a minute let it
// reach a gigabyte whenever the readers kept one restart from happening.
// PostgreSQL keeps its own statistics and log: the jobs run on SQLite only.

#include "appserver/ManutencaoDoBanco.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/PeriodicJob.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcManutencaoDoBanco, "cv.db.manutencao")

namespace cv::appserver {
namespace {

constexpr qint64 kWalLimitBytes = 64ll * 1024 * 1024;

QString analisa(db::Connection &c)
{
    c.execScript(QStringLiteral("PRAGMA analysis_limit=1000; ANALYZE;"));
    return {};
}

QString reduzOLog(db::Connection &c, const QString &arquivoDoLog)
{
    c.execScript(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    const qint64 antes = QFileInfo(arquivoDoLog).size();
    if (antes <= kWalLimitBytes)
        return {};
    // a short wait only: the writers wait for the readers meanwhile
    c.execScript(QStringLiteral("PRAGMA busy_timeout=250; PRAGMA wal_checkpoint(TRUNCATE); PRAGMA busy_timeout=%1")
                     .arg(c.scalar(QStringLiteral("PRAGMA busy_timeout")).toInt()));
    const qint64 depois = QFileInfo(arquivoDoLog).size();
    return QStringLiteral("log de escrita de %1 MB reduzido a %2 MB").arg(antes >> 20).arg(depois >> 20);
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
    const QString arquivo = banco.displayUrl().mid(int(qstrlen("sqlite:")));
    return {std::make_shared<PeriodicJob>(banco, QStringLiteral("cv.db.estatisticas"), 60 * 60 * 1000, lcManutencaoDoBanco, analisa),
            std::make_shared<PeriodicJob>(banco, QStringLiteral("cv.db.log"), 2 * 1000, lcManutencaoDoBanco,
                                          [arquivo](db::Connection &c) { return reduzOLog(c, arquivo + QStringLiteral("-wal")); })};
}

} // namespace cv::appserver

CV_SERVER_MODULE(appserver_manutencao, cv::appserver::registraManutencaoDoBanco)
