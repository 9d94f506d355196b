/*
 * Runs a named job on a thread of its own, first at once and then again after each interval, until
 * told to stop. The loop and direct callers share runOnce(), which takes a mutex of this process,
 * then a lock seen by other servers, runs the callback on the job's own connection, rolls back and
 * lets go. A std::exception from the callback is logged and ends just that turn; one raised while
 * connecting, locking or unlocking also discards the connection, so the next turn opens another.
 */
#include "appserver/PeriodicJob.h"

#include <QLockFile>
#include <QRegularExpression>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace cv::appserver {

namespace {

// The advisory locks' first key: the jobs' own, apart from any other use of advisory locks.
constexpr int kJobLockClass = 0x43560001;

QString messageOf(const std::exception &e)
{
    if (const auto *remote = dynamic_cast<const cv::data::RemoteError *>(&e))
        return remote->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

struct PeriodicJob::Impl {
    db::Database &database;
    QString name;
    int intervalMs;
    Category log;
    Run run;

    std::mutex mutex;                  // guards stopping and the thread
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;

    std::mutex runMutex;               // one run at a time in this process
    // Opened by the first run and kept between runs. An advisory lock belongs to the connection
    // that took it, so locking, work and unlocking must all use this one.
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<QLockFile> lockFile;

    Impl(db::Database &db, QString n, int ms, Category c, Run r)
        : database(db), name(std::move(n)), intervalMs(ms), log(c), run(std::move(r))
    {
        // the category already names a job that has one of its own
        if (name != QLatin1String(log().categoryName()))
            prefix = name + QLatin1Char(':');
    }
    QString prefix;
    QString line(const QString &text) const { return prefix.isEmpty() ? text : prefix + QLatin1Char(' ') + text; }

    db::Connection &own()
    {
        if (!connection)
            connection = database.connect();
        return *connection;
    }

    // A display URL of sqlite:/x/a.db and a job named "a b" give /x/a.db-job-a_b.lock. Job names
    // must differ in more than the replaced characters, or they share a lock file.
    QString lockPath() const
    {
        QString file = database.displayUrl().mid(int(qstrlen("sqlite:")));
        QString safe = name;
        safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
        return file + QStringLiteral("-job-") + safe + QStringLiteral(".lock");
    }

    bool takeLock(db::Connection &c)
    {
        // The try form answers at once instead of waiting for the holder; the hash of the name is
        // the second key, which keeps different jobs from blocking one another.
        if (database.backend() == db::Backend::PostgreSQL)
            return c.scalar(QStringLiteral("SELECT pg_try_advisory_lock(%1, hashtext(:Job))").arg(kJobLockClass),
                            {cv::data::Param{QStringLiteral("Job"), name}})
                .toBool();
        if (!lockFile) {
            lockFile = std::make_unique<QLockFile>(lockPath());
            // Only a dead holder's lock is taken over (QLockFile checks its process), never
            // one of a run that is merely long.
            lockFile->setStaleLockTime(24 * 60 * 60 * 1000);
        }
        return lockFile->tryLock(0);
    }

    void releaseLock(db::Connection &c)
    {
        if (database.backend() == db::Backend::PostgreSQL) {
            c.scalar(QStringLiteral("SELECT pg_advisory_unlock(%1, hashtext(:Job))").arg(kJobLockClass),
                     {cv::data::Param{QStringLiteral("Job"), name}});
            return;
        }
        lockFile->unlock();
    }

    bool runOnce()
    {
        // A run already under way on another thread makes this one give up its turn rather than
        // queue behind it.
        std::unique_lock mine(runMutex, std::try_to_lock);
        if (!mine.owns_lock())
            return false;
        db::Connection *c = nullptr;
        try {
            c = &own();
            if (!takeLock(*c)) {
                qCDebug(log).noquote() << line(QStringLiteral("em execução em outro servidor: esta vez passa"));
                return false;
            }
        } catch (const std::exception &e) {
            // the next turn connects again
            connection.reset();
            qCWarning(log).noquote() << line(QStringLiteral("não pôde começar: ") + messageOf(e));
            return false;
        }
        try {
            const QString outcome = run(*c);
            if (!outcome.isEmpty())
                qCInfo(log).noquote() << line(outcome);
        } catch (const std::exception &e) {
            // A failed run still counts as a turn taken: the lock is let go below and the result
            // is true.
            qCWarning(log).noquote() << line(QStringLiteral("falhou: ") + messageOf(e));
        }
        try {
            // Ends whatever transaction the run left open, so work it did not commit is undone.
            // The advisory lock is held by the session, not by the transaction, and needs its own
            // unlock.
            c->rollback();
            releaseLock(*c);
        } catch (const std::exception &e) {
            // a lost connection takes its advisory lock with it
            connection.reset();
            qCWarning(log).noquote() << line(QStringLiteral("perdeu a conexão: ") + messageOf(e));
        }
        return true;
    }
};

PeriodicJob::PeriodicJob(db::Database &database, QString name, int intervalMs, Category log, Run run)
    : d(std::make_unique<Impl>(database, std::move(name), intervalMs, log, std::move(run)))
{
}

PeriodicJob::~PeriodicJob()
{
    stop();
}

const QString &PeriodicJob::name() const
{
    return d->name;
}

bool PeriodicJob::runNow()
{
    return d->runOnce();
}

void PeriodicJob::start()
{
    std::lock_guard lock(d->mutex);
    if (d->thread.joinable())
        return;
    d->stopping = false;
    d->thread = std::thread([this] {
        qCDebug(d->log).noquote() << d->line(QStringLiteral("iniciado, a cada %1 ms").arg(d->intervalMs));
        for (;;) {
            // The interval counts from the end of a run: one of 2 s with an interval of 10 s
            // starts about every 12 s.
            d->runOnce();
            std::unique_lock lock(d->mutex);
            // The predicate is checked before sleeping, so a stop asked for during the run ends
            // the loop without another wait.
            if (d->wake.wait_for(lock, std::chrono::milliseconds(d->intervalMs), [this] { return d->stopping; }))
                break;
        }
        qCDebug(d->log).noquote() << d->line(QStringLiteral("parado"));
    });
}

// Must not be called from the job's own run, as the thread would then join itself. A repeated call
// finds nothing left to join.
void PeriodicJob::stop()
{
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
    }
    d->wake.notify_all();
    if (d->thread.joinable())
        d->thread.join();
    // the job's connection goes with the job, before the database it came from
    std::lock_guard runs(d->runMutex);
    d->connection.reset();
}

} // namespace cv::appserver
