#pragma once
// The server's periodic jobs (a queue to send, answers to confirm, the database's upkeep): one
// loop for all of them. Each job runs every `intervalMs` on a thread and a database connection
// of its own, never twice at once, also across servers sharing one database: on PostgreSQL an
// advisory lock on the job's connection, on SQLite a lock file beside the database (a SQLite
// file is shared only by servers of one machine). A server that finds the job running elsewhere
// passes over that turn. Each run's outcome is logged under the job's category; stop() waits
// for a run in progress, so a termination signal never cuts one in half.

#include "appserver/Server.h"
#include "appserver/db/Database.h"

#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <memory>

namespace cv::appserver {

class PeriodicJob : public BackgroundWork {
public:
    // What one run did, for the log: empty when there is nothing to say (an empty queue).
    using Run = std::function<QString(db::Connection &)>;
    using Category = const QLoggingCategory &(*)();

    PeriodicJob(db::Database &database, QString name, int intervalMs, Category log, Run run);
    ~PeriodicJob() override;

    void start() override;
    void stop() override;

    // One run now on the caller's thread, under the same lock: false when another server (or
    // another thread of this one) holds the job.
    bool runNow();

    const QString &name() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace cv::appserver
