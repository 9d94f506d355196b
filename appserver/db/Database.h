#pragma once
// The application server's database: one Database per server, opened from a URL
// ("sqlite:PATH" or "postgresql://user@host:port/db"), handing out connections from a pool to
// sessions for the length of a call (or a transaction or cursor that outlives it) and to threads. SQL is written once in the common dialect (COALESCE,
// LIMIT, ||, parameters by name, year/month/day/datediff/now) and runs on both back ends.

#include "platform/data/Provider.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace cv::data { class PacketWriter; }

namespace cv::db {

enum class Backend { SQLite, PostgreSQL };

// A database failure. code() is stable: "sql" (any other error), "denied" (the guard on
// client SQL refused it), "key-violation", "foreign-key", "check", "not-null", "busy"
// (lock wait gave up or a serialisation failure), "connection", "not-found", "conflict".
// Constraint violations keep the constraint's name in the message and in constraint().
class DbError : public cv::data::RemoteError {
public:
    DbError(QString code, QString message, QString constraint = {})
        : RemoteError(std::move(code), std::move(message)), m_constraint(std::move(constraint)) {}
    const QString &constraint() const { return m_constraint; }
private:
    QString m_constraint;
};

// Who a statement runs as. Client SQL (the generic provider) runs guarded: one statement,
// no DDL, no PRAGMA/ATTACH/COPY, no credential columns, refused by the engine itself.
enum class Access { Owner, Client };

// Write transactions take the write lock at once (SQLite BEGIN IMMEDIATE), so a transaction
// that reads and then writes never fails on a stale snapshot.
enum class TxMode { Read, Write };

// Rows read a packet at a time; keeps its statement (SQLite) or a held cursor (PostgreSQL)
// open on its connection, so it must die before the connection does.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual const QList<cv::data::FieldDef> &fields() const = 0;
    // Up to `count` more rows (count < 0: all that remain).
    virtual QList<cv::data::Row> fetch(int count) = 0;
    virtual bool atEnd() const = 0;

    // Rows written straight into a packet, no row values in between, for back ends that can
    // (streamsRows()). Up to `count` rows, stopping after the row that takes the packet past
    // `byteCap` bytes; returns the rows written. fields() are final only after the first call.
    virtual bool streamsRows() const { return false; }
    virtual int writeRows(cv::data::PacketWriter &, int /*count*/, qsizetype /*byteCap*/) { return 0; }
    // True when another row follows; it may be read ahead and kept for the next fetch or write.
    virtual bool hasMoreRows() { return !atEnd(); }
    // Called when the cursor stays open past its request: a SQLite statement stepped half way
    // holds its read snapshot, and while any reader holds an old one the write-ahead log cannot
    // start again, so it grows for as long as a client leaves a grid half read. The rows still to
    // come are read into memory (up to a bound) and the statement let go. PostgreSQL's cursors
    // hold no such snapshot: nothing is done there.
    virtual void releaseSnapshot() {}
};

class Connection {
public:
    virtual ~Connection() = default;
    virtual Backend backend() const = 0;

    virtual void begin(TxMode mode = TxMode::Write) = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;           // harmless outside a transaction
    virtual bool inTransaction() const = 0;

    // Rows with exact field metadata (types, sizes, required, key, origin, read-only).
    virtual cv::data::DataPacket query(const QString &sql, const cv::data::Params &params = {},
                                       Access access = Access::Owner) = 0;
    // Rows affected.
    virtual qint64 exec(const QString &sql, const cv::data::Params &params = {},
                        Access access = Access::Owner) = 0;
    virtual std::unique_ptr<Cursor> openCursor(const QString &sql, const cv::data::Params &params = {},
                                               Access access = Access::Owner) = 0;
    // A data change whose answer the caller never reads (Owner only). Inside a transaction
    // PostgreSQL sends it with the connection's next statement, in one round trip; its failure
    // fails that statement, or the commit at the latest, so the transaction never commits without
    // it, and a rollback drops it unsent. Elsewhere it runs at once, as exec.
    virtual void execUnread(const QString &sql, const cv::data::Params &params = {}) { exec(sql, params); }
    // First column of the first row; null when there is no row.
    QVariant scalar(const QString &sql, const cv::data::Params &params = {});
    // Runs a script of several statements (schema files); Owner only, no parameters.
    virtual void execScript(const QString &sql) = 0;

    // Stops the statement in progress from another thread (its client went away); the
    // statement fails and the call rolls back. Safe to call at any time while the connection lives.
    virtual std::function<void()> canceller() { return {}; }
    // Leaves nothing of the last user's session state before the pool hands it out again.
    virtual void reset() {}
    // The link to the database server is gone (a connection error, or its status is no longer
    // good): the connection is dropped, never pooled or used again.
    virtual bool broken() const { return false; }
    // Before an idle connection is used again: reads what the database server sent meanwhile
    // (a restart ends every session with a message and a close) without a round trip.
    virtual bool alive() { return !broken(); }

    // SQLite's write-ahead log moved back into the database and, once longer than
    // `restartFromBytes`, started again from the top (and cut to nothing) when the writer at work
    // and the readers of older pages finish within `waitMs`. Once longer than
    // `holdWritersFromBytes`, this database's new write transactions wait meanwhile, so that the
    // checkpoint takes the write lock instead of racing them for it. PostgreSQL keeps its own
    // log: nothing is done there.
    struct LogCheckpoint {
        qint64 bytesBefore = 0;   // the log's length before
        bool restarted = false;
    };
    virtual LogCheckpoint checkpointLog(qint64 /*restartFromBytes*/, qint64 /*holdWritersFromBytes*/, int /*waitMs*/) { return {}; }
};

// Rolls back on destruction unless committed: a unit of work that stops half way leaves nothing.
// Nested use on a connection already in a transaction joins it (commit/rollback left to the outer one).
class Transaction {
public:
    explicit Transaction(Connection &c, TxMode mode = TxMode::Write);
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
private:
    Connection &m_c;
    bool m_own = false;
    bool m_done = false;
};

struct DatabaseOptions {
    // PostgreSQL role that client SQL logs in as, on a connection of its own; the schema grants it.
    QString clientRole = QStringLiteral("carrovelox_cliente");
    int busyTimeoutMs = 30000;   // SQLite: how long a writer waits for the lock
    // Connections kept in the pool when returned; 0: as many as maxConnections. Sessions take a
    // connection for each call, so a pool that kept fewer than the calls at once would log in
    // anew for most of them.
    int maxIdle = 0;
    // Longest a client statement may run (each fetch of rows counts afresh); 0: no limit.
    int clientStatementTimeoutMs = 30000;
    // Connections the pool hands out at once; a caller past it waits, then gets "busy". 0: by
    // back end (SQLite 256; PostgreSQL 45, each with its client-role companion, within the
    // server's default of 100 backends).
    int maxConnections = 0;
    int acquireWaitMs = 10000;
    // PostgreSQL: where client SQL logs in as `clientRole`. Empty: the server's URL with the role
    // as user and no password (libpq then reads it from the server account's password file).
    QString clientUrl;
};

class Database;

// A pooled connection; returns to the pool when destroyed (rolled back if left in a transaction).
class ConnectionHandle {
public:
    ConnectionHandle() = default;
    ConnectionHandle(std::shared_ptr<Database> db, std::unique_ptr<Connection> c);
    ConnectionHandle(ConnectionHandle &&) noexcept;
    ConnectionHandle &operator=(ConnectionHandle &&) noexcept;
    ~ConnectionHandle();
    Connection *operator->() const { return m_c.get(); }
    Connection &operator*() const { return *m_c; }
    Connection *get() const { return m_c.get(); }
    explicit operator bool() const { return bool(m_c); }
private:
    void release();
    std::shared_ptr<Database> m_db;
    std::unique_ptr<Connection> m_c;
};

class Database : public std::enable_shared_from_this<Database> {
public:
    // Throws DbError("connection") when the URL is malformed or the database unreachable.
    // A SQLite file is created when missing.
    static std::shared_ptr<Database> open(const QString &url, const DatabaseOptions &options = {});
    ~Database();

    Backend backend() const { return m_backend; }
    const DatabaseOptions &options() const { return m_options; }
    QString displayUrl() const;          // the URL without its password, for logs

    ConnectionHandle acquire();          // thread-safe
    std::unique_ptr<Connection> connect();   // a new connection outside the pool

    // What the pool holds now, for the load test and the tests of who gives connections back.
    struct PoolUse {
        int inUse = 0;        // handed out
        int idle = 0;         // kept for the next caller
        int peak = 0;         // most handed out at once since the start
        qint64 refused = 0;   // callers told "busy" since the start
    };
    PoolUse poolUse() const;
    int poolCap() const;      // maxConnections, or the back end's default

private:
    friend class ConnectionHandle;
    Database(Backend b, QString url, DatabaseOptions options);
    void giveBack(std::unique_ptr<Connection> c);
    void handBack();
    struct Pool;
    Backend m_backend;
    QString m_url;
    DatabaseOptions m_options;
    std::unique_ptr<Pool> m_pool;
};

} // namespace cv::db
