// SQLite through its C API: WAL, busy timeout, foreign keys, the CI collation that compares
// text like the old server (case-insensitive, trailing blanks ignored), its LIKE, the shared
// date functions, and an authorizer that guards client SQL.

#include "appserver/db/Internal.h"
#include "appserver/db/Schema.h"
#include "appserver/db/SqlText.h"
#include "platform/data/PacketStream.h"
#include "platform/data/WallTime.h"
#include "platform/text/Windows1252.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace cv::db::detail {

using cv::data::FieldDef;
using cv::data::FieldType;
using cv::data::Row;

namespace {

QString text16(sqlite3_value *v)
{
    const void *p = sqlite3_value_text16(v);
    if (!p)
        return {};
    return QString(static_cast<const QChar *>(p), sqlite3_value_bytes16(v) / 2);
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    sqlite3_result_text16(ctx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

// Registered for the database's own encoding (UTF-8): SQLite converting each operand to UTF-16
// allocated under its global memory lock, and many sessions queued on it.
int ciCollation(void *, int n1, const void *p1, int n2, const void *p2)
{
    return sql::compareTextUtf8(static_cast<const char *>(p1), n1, static_cast<const char *>(p2), n2);
}

void likeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // like(pattern, value [, escape])
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar esc;
    if (argc == 3) {
        const QString e = text16(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        esc = e[0];
    }
    sqlite3_result_int(ctx, sql::likeMatch(text16(argv[1]), text16(argv[0]), esc) ? 1 : 0);
}

QDate dateArg(sqlite3_value *v)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return {};
    const char *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    qsizetype n = sqlite3_value_bytes(v);
    while (n > 0 && *p == ' ')
        ++p, --n;
    return cv::data::parseIsoDate(p, qMin<qsizetype>(n, 10));
}

void datePart(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QDate d = dateArg(argv[0]);
    if (!d.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto which = reinterpret_cast<quintptr>(sqlite3_user_data(ctx));
    sqlite3_result_int(ctx, which == 0 ? d.year() : which == 1 ? d.month() : d.day());
}

void dateDiff(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QDate a = dateArg(argv[0]), b = dateArg(argv[1]);
    if (!a.isValid() || !b.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int64(ctx, a.daysTo(b));
}

// adddays(date, n): the date-time n days later, stored as every other date-time.
void addDays(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QDateTime d = cv::data::parseIsoDateTime(p, sqlite3_value_bytes(argv[0]));
    if (!d.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, formatDateTime(d.addDays(sqlite3_value_int64(argv[1]))));
}

void nowFunction(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultText(ctx, formatDateTime(cv::data::wallNow()));
}

// semacento(text): the shared accent table, so "semacento(a) like semacento(b)" ignores accents
// as the PostgreSQL function of the same name does.
void accentFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, cv::text::removeAccents(text16(argv[0])));
}

void caseFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const bool upper = sqlite3_user_data(ctx) != nullptr;
    const QString s = text16(argv[0]);
    resultText(ctx, upper ? s.toUpper() : s.toLower());
}

struct GuardState {
    QStringList secret;   // "table.column", lower case
    QStringList secretTables;
    // the only tables a client statement may change (clientWriteForms), lower case
    QSet<QString> writableTables;
    QString refused;
    QDeadlineTimer deadline = QDeadlineTimer::Forever;
    bool timedOut = false;
};

// Stops a client statement that outlives its time; SQLite then fails it with SQLITE_INTERRUPT.
int progressGuard(void *ud)
{
    auto *g = static_cast<GuardState *>(ud);
    if (g->deadline.hasExpired()) {
        g->timedOut = true;
        return 1;
    }
    return 0;
}

int authorizer(void *ud, int action, const char *a, const char *b, const char *, const char *)
{
    auto *g = static_cast<GuardState *>(ud);
    auto deny = [&](const QString &what) {
        if (g->refused.isEmpty())
            g->refused = what;
        return SQLITE_DENY;
    };
    switch (action) {
    case SQLITE_FUNCTION: {
        // fts3_tokenizer hands out and overwrites raw pointers
        const QByteArray fn = QByteArray(b).toLower();
        if (fn == "fts3_tokenizer" || fn == "load_extension")
            return deny(QString::fromUtf8(b));
        return SQLITE_OK;
    }
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ:
    case SQLITE_UPDATE: {
        if (action == SQLITE_UPDATE && !g->writableTables.contains(QString::fromUtf8(a).toLower()))
            return deny(QStringLiteral("changes to %1").arg(QString::fromUtf8(a)));
        const QString col = QString::fromUtf8(a).toLower() + u'.' + QString::fromUtf8(b).toLower();
        if (g->secret.contains(col))
            return deny(QStringLiteral("column %1.%2").arg(QString::fromUtf8(a), QString::fromUtf8(b)));
        if (QString::fromUtf8(a).startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)
            && action == SQLITE_UPDATE)
            return deny(QString::fromUtf8(a));
        return SQLITE_OK;
    }
    case SQLITE_INSERT:
        if (g->secretTables.contains(QString::fromUtf8(a).toLower()))
            return deny(QStringLiteral("insert into %1").arg(QString::fromUtf8(a)));
        [[fallthrough]];
    case SQLITE_DELETE:
        if (!g->writableTables.contains(QString::fromUtf8(a).toLower()))
            return deny(QStringLiteral("changes to %1").arg(QString::fromUtf8(a)));
        if (QString::fromUtf8(a).startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            return deny(QString::fromUtf8(a));
        return SQLITE_OK;
    case SQLITE_PRAGMA: return deny(QStringLiteral("PRAGMA"));
    case SQLITE_ATTACH:
    case SQLITE_DETACH: return deny(QStringLiteral("ATTACH"));
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT: return deny(QStringLiteral("transaction control"));
    default:
        return deny(QStringLiteral("schema change"));   // CREATE, DROP, ALTER, REINDEX, ANALYZE, ...
    }
}

QString keyConstraintName(sqlite3 *db, const QString &columns)
{
    QStringList cols;
    QString table;
    for (const auto &c : columns.split(u',')) {
        table = c.trimmed().section(u'.', 0, 0);
        cols.append(c.trimmed().section(u'.', 1).toLower());
    }
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &st, nullptr) != SQLITE_OK)
        return {};
    const QByteArray t = table.toUtf8();
    sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    QString ddl;
    if (sqlite3_step(st) == SQLITE_ROW)
        ddl = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    static const QRegularExpression re(QStringLiteral(R"(CONSTRAINT\s+(\w+)\s+(?:PRIMARY\s+KEY|UNIQUE)\s*\(([^)]*)\))"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(ddl); it.hasNext();) {
        const auto m = it.next();
        QStringList declared;
        for (const auto &c : m.captured(2).split(u','))
            declared.append(c.trimmed().toLower());
        if (declared == cols)
            return m.captured(1);
    }
    return {};
}

DbError errorFrom(sqlite3 *db, int rc)
{
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
    const int ext = sqlite3_extended_errcode(db);
    switch (ext) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE: {
        // SQLite names the columns ("T.a, T.b"); the schema's constraint name is what users quote
        const QString name = keyConstraintName(db, msg.section(u':', 1).trimmed());
        return DbError(QStringLiteral("key-violation"), name.isEmpty() ? msg : msg + QStringLiteral(" (%1)").arg(name), name);
    }
    case SQLITE_CONSTRAINT_FOREIGNKEY: return DbError(QStringLiteral("foreign-key"), msg);
    case SQLITE_CONSTRAINT_NOTNULL: return DbError(QStringLiteral("not-null"), msg, msg.section(u':', 1).trimmed());
    case SQLITE_CONSTRAINT_CHECK: return DbError(QStringLiteral("check"), msg, msg.section(u':', 1).trimmed());
    default: break;
    }
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return DbError(QStringLiteral("busy"), msg);
    if ((rc & 0xff) == SQLITE_AUTH)
        return DbError(QStringLiteral("denied"), msg);
    if ((rc & 0xff) == SQLITE_FULL)
        return diskFull();
    return DbError(QStringLiteral("sql"), msg);
}

// SQLite's own hook moves the log back into the database after every commit once the log is
// past 1,000 pages, which under steady writing is every commit: each took the checkpoint lock
// the upkeep needs to start the log again, and each made its caller wait on the copying. Here
// one commit moves it back for every 1,000 pages the log grew, so a server that runs no upkeep
// (a tool, a test) still keeps its log moving.
constexpr int kWalFramesPerCheckpoint = 1000;

int walHook(void *ud, sqlite3 *db, const char *, int frames)
{
    std::atomic<int> &mark = static_cast<Shared *>(ud)->walFramesCheckpointed;
    int last = mark.load();
    if (frames < last) {   // the log started again from the top
        if (!mark.compare_exchange_strong(last, 0))
            return SQLITE_OK;
        last = 0;
    }
    if (frames - last < kWalFramesPerCheckpoint || !mark.compare_exchange_strong(last, frames))
        return SQLITE_OK;
    // a failure here (a full disk) is the next writer's to meet; the commit has happened
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

// What rows held in memory weigh, near enough to bound them.
qsizetype heldBytes(const Row &r)
{
    qsizetype n = 0;
    for (const QVariant &v : r)
        n += 16 + (v.typeId() == QMetaType::QString ? v.toString().size() * 2
                   : v.typeId() == QMetaType::QByteArray ? v.toByteArray().size() : 0);
    return n;
}

// Rows a cursor left open between requests keeps in memory before it lets go of its statement;
// past it (a whole large table opened a packet at a time) the statement stays, and so does its
// snapshot.
constexpr qsizetype kHeldBytesCap = 64 * 1024 * 1024;

class Statement {
public:
    Statement() = default;
    Statement(const Statement &) = delete;
    ~Statement() { if (st) sqlite3_finalize(st); }
    sqlite3_stmt *st = nullptr;
};

} // namespace

class SqliteConnection;

class SqliteCursor : public Cursor {
public:
    SqliteCursor(SqliteConnection *c, sqlite3_stmt *st) : m_conn(c), m_st(st) {}
    ~SqliteCursor() override;
    const QList<FieldDef> &fields() const override { return m_fields; }
    QList<Row> fetch(int count) override;
    bool atEnd() const override { return m_end && m_next >= m_held.size(); }
    bool streamsRows() const override { return m_st && m_next >= m_held.size(); }
    int writeRows(cv::data::PacketWriter &w, int count, qsizetype byteCap) override;
    bool hasMoreRows() override;
    void releaseSnapshot() override;

    // Steps the statement, appending to `rows` until it holds `count` (count < 0: to the end).
    void readRows(int count, QList<Row> &rows);
    void letGoOfStatement();

    void describe();
    bool step();   // false at the end
    void inferType(int column, int storage);

    // The client guard held over a batch of steps, not put on and off for every row.
    class Batch {
    public:
        explicit Batch(SqliteCursor &c);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
    private:
        SqliteCursor &m_c;
        bool m_outer;
    };
    bool m_inBatch = false;

    SqliteConnection *m_conn;
    sqlite3_stmt *m_st;
    QList<FieldDef> m_fields;
    QList<bool> m_inferred;   // computed columns whose type comes from the first values
    bool m_typed = false;
    bool m_end = false;
    bool m_pending = false;   // a row was stepped but not yet taken
    bool m_client = false;    // stepped under the client guard
    QStringList m_words;
    // A statement of the connection's cache goes back to it, reset, when the cursor dies.
    bool m_kept = false;
    QString m_sql;
    sql::Prepared m_prep;
    quint64 m_generation = 0;          // the schema it was prepared or last checked against
    QList<FieldDef> m_described;       // fields as described, before any type was inferred
    QList<bool> m_describedInferred;
    int m_describedAt = 0;             // SQLite's count of re-preparations when described
    bool m_stepped = false;
    QList<sql::SelectItem> m_selectList;
    // The last text read per column: a value repeated down the rows (a city, a status) is
    // shared instead of converted and allocated again.
    struct LastText {
        std::string bytes;
        QString text;
    };
    std::vector<LastText> m_last;
    // Rows read ahead into memory when the cursor outlived its request, served before any other.
    QList<Row> m_held;
    qsizetype m_next = 0;
};

class SqliteConnection : public ConnectionBase {
public:
    explicit SqliteConnection(std::shared_ptr<Shared> s) : ConnectionBase(std::move(s))
    {
        QString path = shared->url.mid(7);
        if (path.startsWith(QLatin1String("//")))
            path = path.mid(2);
        if (!path.isEmpty() && path != QLatin1String(":memory:"))
            QDir().mkpath(QFileInfo(path).absolutePath());
        // Before SQLite starts: its memory statistics take one process-wide lock on every
        // allocation, which the sessions' threads would all queue on.
        static const int memoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        Q_UNUSED(memoryStatistics);
        const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            const QString msg = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
            sqlite3_close(m_db);
            m_db = nullptr;
            throw DbError(QStringLiteral("connection"), QStringLiteral("cannot open %1: %2").arg(path, msg));
        }
        sqlite3_extended_result_codes(m_db, 1);
        // The join Bloom filter hashes raw bytes and so misses rows that only the CI collation
        // finds equal ("ab" and "AB  "); joins stay correct without it.
        sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, m_db, 0x00080000 | 0x00100000);
        sqlite3_busy_timeout(m_db, shared->options.busyTimeoutMs);
        sqlite3_create_collation_v2(m_db, "CI", SQLITE_UTF8, nullptr, ciCollation, nullptr);
        const int det = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
        sqlite3_create_function(m_db, "like", 2, det, nullptr, likeFunction, nullptr, nullptr);
        sqlite3_create_function(m_db, "like", 3, det, nullptr, likeFunction, nullptr, nullptr);
        sqlite3_create_function(m_db, "year", 1, det, reinterpret_cast<void *>(0), datePart, nullptr, nullptr);
        sqlite3_create_function(m_db, "month", 1, det, reinterpret_cast<void *>(1), datePart, nullptr, nullptr);
        sqlite3_create_function(m_db, "day", 1, det, reinterpret_cast<void *>(2), datePart, nullptr, nullptr);
        sqlite3_create_function(m_db, "datediff", 2, det, nullptr, dateDiff, nullptr, nullptr);
        sqlite3_create_function(m_db, "adddays", 2, det, nullptr, addDays, nullptr, nullptr);
        sqlite3_create_function(m_db, "now", 0, SQLITE_UTF8, nullptr, nowFunction, nullptr, nullptr);
        sqlite3_create_function(m_db, "upper", 1, det, reinterpret_cast<void *>(1), caseFunction, nullptr, nullptr);
        sqlite3_create_function(m_db, "lower", 1, det, nullptr, caseFunction, nullptr, nullptr);
        sqlite3_create_function(m_db, "semacento", 1, det, nullptr, accentFunction, nullptr, nullptr);
        // The log is cut back to its limit whenever it starts again from the top.
        execScript(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON; "
                                  "PRAGMA journal_size_limit=67108864;"));
        sqlite3_wal_hook(m_db, walHook, shared.get());

        for (const auto &t : clientWritableTables())
            if (clientWriteForms(t.table))
                m_guard.writableTables.insert(t.table.toLower());
        for (const auto &c : secretColumns()) {
            m_guard.secret.append(c.toLower());
            m_guard.secretTables.append(c.section(u'.', 0, 0).toLower());
        }
    }
    ~SqliteConnection() override
    {
        forgetStatements();
        sqlite3_close_v2(m_db);
    }

    Backend backend() const override { return Backend::SQLite; }

    void begin(TxMode mode) override
    {
        if (m_inTx)
            throw DbError(QStringLiteral("sql"), QStringLiteral("a transaction is already open"));
        if (mode == TxMode::Write)
            shared->waitWhileWritersHeld();
        execScript(mode == TxMode::Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        m_inTx = true;
    }
    void commit() override
    {
        if (!m_inTx)
            throw DbError(QStringLiteral("sql"), QStringLiteral("no transaction to commit"));
        execScript(QStringLiteral("COMMIT"));
        m_inTx = false;
    }
    void rollback() override
    {
        if (!m_inTx)
            return;
        m_inTx = false;
        if (!sqlite3_get_autocommit(m_db))
            execScript(QStringLiteral("ROLLBACK"));
    }
    bool inTransaction() const override { return m_inTx; }

    // Back in the pool with no statement stepped half way and no transaction open: either would
    // hold a read snapshot while the connection idles, and the log cannot start again past it.
    void reset() override
    {
        for (sqlite3_stmt *st = sqlite3_next_stmt(m_db, nullptr); st; st = sqlite3_next_stmt(m_db, st))
            if (sqlite3_stmt_busy(st))
                sqlite3_reset(st);
        if (!sqlite3_get_autocommit(m_db))
            execScript(QStringLiteral("ROLLBACK"));
        m_inTx = false;
    }

    LogCheckpoint checkpointLog(qint64 restartFromBytes, qint64 holdWritersFromBytes, int waitMs) override
    {
        int frames = 0, moved = 0;
        int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &moved);
        if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
            throw errorFrom(m_db, rc);
        LogCheckpoint r;
        r.bytesBefore = qint64(qMax(0, frames)) * scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        if (r.bytesBefore < restartFromBytes)
            return r;
        // Without the hold the checkpoint takes its turn at the write lock among every waiting
        // writer, and under steady writing seldom gets it before its wait is over.
        struct Hold {
            Shared &s;
            const bool on;
            Hold(Shared &s, bool on) : s(s), on(on)
            {
                if (on)
                    s.writersHeld = true;
            }
            ~Hold()
            {
                if (!on)
                    return;
                {
                    std::lock_guard l(s.writersHeldMutex);
                    s.writersHeld = false;
                }
                s.writersReleased.notify_all();
            }
        } hold(*shared, r.bytesBefore >= holdWritersFromBytes);
        const QDeadlineTimer deadline(waitMs);
        for (;;) {
            sqlite3_busy_timeout(m_db, int(qMax<qint64>(1, deadline.remainingTime())));
            rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            // busy at once when a commit's own checkpoint holds the checkpoint lock: no wait is
            // offered for that one, so it is tried again
            if (rc == SQLITE_OK || (rc & 0xff) != SQLITE_BUSY || deadline.hasExpired())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sqlite3_busy_timeout(m_db, shared->options.busyTimeoutMs);
        if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
            throw errorFrom(m_db, rc);
        r.restarted = rc == SQLITE_OK;
        return r;
    }

    cv::data::DataPacket query(const QString &sql, const cv::data::Params &params, Access access) override
    {
        auto cur = openSqliteCursor(sql, params, access);
        cv::data::DataPacket p;
        p.rows = cur->fetch(-1);
        p.fields = cur->fields();
        return p;
    }

    qint64 exec(const QString &sql, const cv::data::Params &params, Access access) override
    {
        auto cur = openSqliteCursor(sql, params, access);
        const bool schema = access == Access::Owner && !cur->m_kept && !keepable(cur->m_prep);
        try {
            while (cur->step()) {}
        } catch (...) {
            if (schema)
                shared->schemaGeneration.fetch_add(1);
            throw;
        }
        if (schema)
            shared->schemaGeneration.fetch_add(1);
        return sqlite3_changes64(m_db);
    }

    std::unique_ptr<Cursor> openCursor(const QString &sql, const cv::data::Params &params, Access access) override
    {
        return openSqliteCursor(sql, params, access);
    }

    void execScript(const QString &sql) override
    {
        char *err = nullptr;
        const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
        if (!sql::onlyTransactionControl(sql))
            shared->schemaGeneration.fetch_add(1);   // even failed, a script may have changed some tables
        if (rc != SQLITE_OK) {
            sqlite3_free(err);
            throw errorFrom(m_db, rc);
        }
    }

    std::function<void()> canceller() override
    {
        sqlite3 *db = m_db;
        return [db] { sqlite3_interrupt(db); };
    }

    // The client guard stays installed for as long as SQLite works on a client statement:
    // some statements ask for their rights only when stepped (VACUUM INTO its ATTACH).
    void guardOn()
    {
        m_guard.refused.clear();
        m_guard.timedOut = false;
        sqlite3_set_authorizer(m_db, authorizer, &m_guard);
        sqlite3_progress_handler(m_db, 1000, progressGuard, &m_guard);
        // no text or blob a client statement makes may outgrow one packet
        m_ownerLength = sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, ClientValueLimit);
    }
    void guardOff()
    {
        sqlite3_set_authorizer(m_db, nullptr, nullptr);
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
        sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, m_ownerLength);
    }
    static constexpr int ClientValueLimit = 32 * 1024 * 1024;
    int m_ownerLength = 1000000000;
    void armDeadline()
    {
        const int ms = shared->options.clientStatementTimeoutMs;
        m_guard.deadline = ms > 0 ? QDeadlineTimer(ms) : QDeadlineTimer(QDeadlineTimer::Forever);
    }
    [[noreturn]] void throwGuarded(int rc)
    {
        if (!m_guard.refused.isEmpty())
            throw DbError(QStringLiteral("denied"), QStringLiteral("not allowed in client SQL: %1").arg(m_guard.refused));
        if (m_guard.timedOut)
            throw DbError(QStringLiteral("timeout"),
                          QStringLiteral("the statement ran longer than %1 s and was stopped")
                              .arg(shared->options.clientStatementTimeoutMs / 1000.0));
        throw errorFrom(m_db, rc);
    }

    // --- statements kept prepared ---------------------------------------------------------------
    // The server's own statements are kept by text, reset, so the same text (a block of 200 keys,
    // the same insert for every line) is parsed, prepared and described once per connection.
    // Client SQL is not kept: it is prepared under the guard, and screens' texts seldom repeat.
    // After a schema change anywhere in the process every kept statement is prepared again; a
    // change by another process is met by SQLite re-preparing the statement when it is stepped,
    // after which its fields are described again.
    struct KeptStatement {
        sqlite3_stmt *st = nullptr;
        sql::Prepared prep;
        QList<FieldDef> fields;
        QList<bool> inferred;
        int describedAt = 0;
        quint64 lastUse = 0;
    };
    static constexpr qsizetype kStatementsKept = 64;
    QHash<QString, KeptStatement> m_statements;
    quint64 m_keptUse = 0;
    quint64 m_keptGeneration = 0;

    static bool keepable(const sql::Prepared &prep)
    {
        static const QStringList kinds = {QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                          QStringLiteral("DELETE"), QStringLiteral("WITH"), QStringLiteral("VALUES"),
                                          QStringLiteral("REPLACE")};
        return prep.statements == 1 && kinds.contains(prep.firstKeyword);
    }
    void forgetStatements()
    {
        for (const KeptStatement &k : std::as_const(m_statements))
            sqlite3_finalize(k.st);
        m_statements.clear();
    }
    // The kept statement of this text, taken out of the cache while a cursor uses it.
    std::unique_ptr<SqliteCursor> takeKept(const QString &sql, quint64 generation)
    {
        if (generation != m_keptGeneration) {
            forgetStatements();
            m_keptGeneration = generation;
        }
        auto it = m_statements.find(sql);
        if (it == m_statements.end())
            return {};
        KeptStatement k = std::move(*it);
        m_statements.erase(it);
        auto cur = std::make_unique<SqliteCursor>(this, k.st);
        cur->m_kept = true;
        cur->m_sql = sql;
        cur->m_generation = generation;
        cur->m_words = k.prep.words;
        cur->m_selectList = k.prep.selectList;
        cur->m_prep = std::move(k.prep);
        if (sqlite3_stmt_status(k.st, SQLITE_STMTSTATUS_REPREPARE, 0) == k.describedAt) {
            cur->m_fields = cur->m_described = std::move(k.fields);
            cur->m_inferred = cur->m_describedInferred = std::move(k.inferred);
            cur->m_describedAt = k.describedAt;
        } else {
            cur->describe();
        }
        return cur;
    }
    void giveBack(SqliteCursor &c)
    {
        sqlite3_reset(c.m_st);
        sqlite3_clear_bindings(c.m_st);
        if (c.m_generation != shared->schemaGeneration.load() || c.m_generation != m_keptGeneration || m_statements.contains(c.m_sql)) {
            sqlite3_finalize(c.m_st);
            return;
        }
        if (m_statements.size() >= kStatementsKept) {
            auto oldest = m_statements.begin();
            for (auto i = m_statements.begin(); i != m_statements.end(); ++i)
                if (i->lastUse < oldest->lastUse)
                    oldest = i;
            sqlite3_finalize(oldest->st);
            m_statements.erase(oldest);
        }
        m_statements.insert(c.m_sql, KeptStatement{c.m_st, std::move(c.m_prep), std::move(c.m_described), std::move(c.m_describedInferred),
                                             c.m_describedAt, ++m_keptUse});
    }

    std::unique_ptr<SqliteCursor> openSqliteCursor(const QString &sql, const cv::data::Params &params, Access access)
    {
        const bool client = access == Access::Client;
        const quint64 generation = shared->schemaGeneration.load();
        if (!client) {
            if (auto cur = takeKept(sql, generation)) {
                bind(cur->m_st, cur->m_prep, params);
                return cur;
            }
        }
        sql::Prepared prep = sql::prepare(sql, Backend::SQLite);
        if (client && prep.statements > 1)
            throw DbError(QStringLiteral("denied"), QStringLiteral("only one statement per command text"));
        if (client && !clientStatementKinds().contains(prep.firstKeyword))
            throw DbError(QStringLiteral("denied"), QStringLiteral("not allowed in client SQL: %1").arg(prep.firstKeyword));
        if (client)
            sql::refuseWholeTableChange(prep);
        const QByteArray utf8 = prep.text.toUtf8();
        sqlite3_stmt *st = nullptr;
        const char *tail = nullptr;
        if (client) {
            armDeadline();
            guardOn();
        }
        const bool keep = !client && keepable(prep);
        const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), keep ? SQLITE_PREPARE_PERSISTENT : 0, &st, &tail);
        if (client)
            guardOff();
        if (rc != SQLITE_OK) {
            if (client)
                throwGuarded(rc);
            throw errorFrom(m_db, rc);
        }
        if (!st)
            throw DbError(QStringLiteral("sql"), QStringLiteral("empty command text"));
        auto cur = std::make_unique<SqliteCursor>(this, st);
        if (tail && QByteArray(tail).trimmed().size() && prep.statements > 1)
            throw DbError(access == Access::Client ? QStringLiteral("denied") : QStringLiteral("sql"),
                          QStringLiteral("only one statement per command text"));
        cur->m_words = prep.words;
        cur->m_selectList = prep.selectList;
        cur->m_client = client;
        cur->m_generation = generation;
        bind(st, prep, params);
        cur->describe();
        cur->m_kept = keep;
        cur->m_sql = sql;
        cur->m_prep = std::move(prep);
        return cur;
    }

    void bind(sqlite3_stmt *st, const sql::Prepared &prep, const cv::data::Params &params)
    {
        const QList<int> from = sql::paramIndexes(prep.paramNames, params);
        for (int i = 0; i < prep.paramNames.size(); ++i) {
            const cv::data::Param *p = &params[from[i]];
            const int idx = i + 1;
            const QVariant &v = p->value;
            if (!v.isValid() || v.isNull()) {
                sqlite3_bind_null(st, idx);
                continue;
            }
            switch (v.metaType().id()) {
            case QMetaType::Bool: sqlite3_bind_int(st, idx, v.toBool() ? 1 : 0); break;
            case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
            case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
                sqlite3_bind_int64(st, idx, v.toLongLong()); break;
            case QMetaType::Double: case QMetaType::Float:
                sqlite3_bind_double(st, idx, v.toDouble()); break;
            case QMetaType::QDate: bindText(st, idx, v.toDate().toString(Qt::ISODate)); break;
            case QMetaType::QTime: bindText(st, idx, v.toTime().toString(QStringLiteral("HH:mm:ss"))); break;
            case QMetaType::QDateTime: bindText(st, idx, formatDateTime(v.toDateTime())); break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                sqlite3_bind_blob64(st, idx, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: bindText(st, idx, v.toString()); break;
            }
        }
    }
    static void bindText(sqlite3_stmt *st, int idx, const QString &s)
    {
        sqlite3_bind_text16(st, idx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
    }

    sqlite3 *m_db = nullptr;
    bool m_inTx = false;
    GuardState m_guard;
};

SqliteCursor::~SqliteCursor()
{
    if (m_kept)
        m_conn->giveBack(*this);
    else
        sqlite3_finalize(m_st);
}

void SqliteCursor::describe()
{
    const int n = sqlite3_column_count(m_st);
    m_describedAt = sqlite3_stmt_status(m_st, SQLITE_STMTSTATUS_REPREPARE, 0);
    m_fields.clear();
    m_fields.reserve(n);
    m_inferred.fill(false, n);
    sqlite3 *db = m_conn->m_db;
    QStringList engineNames;
    for (int i = 0; i < n; ++i)
        engineNames.append(QString::fromUtf8(sqlite3_column_name(m_st, i)));
    const QStringList written = sql::servedNames(m_selectList, engineNames);
    for (int i = 0; i < n; ++i) {
        const char *table = sqlite3_column_table_name(m_st, i);
        const char *origin = sqlite3_column_origin_name(m_st, i);
        const char *decl = sqlite3_column_decltype(m_st, i);
        const QString name = QString::fromUtf8(sqlite3_column_name(m_st, i));
        FieldDef f;
        if (decl)
            f = fieldFromDeclared(QString::fromUtf8(decl));
        else
            m_inferred[i] = true;
        f.name = sql::spelledAs(m_words, name);
        if (table && origin) {
            f.originTable = QString::fromUtf8(table);
            f.originColumn = QString::fromUtf8(origin);
            if (name.compare(f.originColumn, Qt::CaseInsensitive) == 0)
                f.name = f.originColumn;
            const char *type = nullptr, *coll = nullptr;
            int notNull = 0, pk = 0, autoinc = 0;
            if (sqlite3_table_column_metadata(db, sqlite3_column_database_name(m_st, i), table, origin,
                                              &type, &coll, &notNull, &pk, &autoinc) == SQLITE_OK) {
                f.required = notNull != 0;
                f.key = pk != 0;
                if (autoinc) {
                    f.type = cv::data::FieldType::AutoInc;
                    f.required = false;   // the server assigns it
                }
            }
        } else {
            f.readOnly = true;
        }
        // a column traced to its table keeps the schema's spelling
        if (!written[i].isEmpty() && !(table && origin && name.compare(f.originColumn, Qt::CaseInsensitive) == 0))
            f.name = written[i];
        m_fields.append(f);
    }
    makeNamesUnique(m_fields);
    m_described = m_fields;
    m_describedInferred = m_inferred;
}

bool SqliteCursor::step()
{
    if (m_end)
        return false;
    const bool guard = m_client && !m_inBatch;
    if (guard)
        m_conn->guardOn();
    const int rc = sqlite3_step(m_st);
    if (guard)
        m_conn->guardOff();
    if (!m_stepped) {
        m_stepped = true;
        // re-prepared for a schema another connection changed: its columns may be others
        if (sqlite3_stmt_status(m_st, SQLITE_STMTSTATUS_REPREPARE, 0) != m_describedAt)
            describe();
    }
    if (rc == SQLITE_ROW)
        return true;
    m_end = true;
    if ((rc & 0xff) == SQLITE_SCHEMA)
        m_kept = false;
    if (rc != SQLITE_DONE) {
        if (m_client)
            m_conn->throwGuarded(rc);
        throw errorFrom(m_conn->m_db, rc);
    }
    return false;
}

SqliteCursor::Batch::Batch(SqliteCursor &c) : m_c(c), m_outer(!c.m_inBatch)
{
    if (m_outer && m_c.m_client)
        m_c.m_conn->guardOn();
    m_c.m_inBatch = true;
}

SqliteCursor::Batch::~Batch()
{
    if (!m_outer)
        return;
    m_c.m_inBatch = false;
    if (m_c.m_client)
        m_c.m_conn->guardOff();
}

// A computed column takes its type from its first value that is not null.
void SqliteCursor::inferType(int column, int storage)
{
    if (!m_inferred[column] || m_typed || storage == SQLITE_NULL)
        return;
    m_fields[column].type = storage == SQLITE_INTEGER ? FieldType::LargeInt
                          : storage == SQLITE_FLOAT ? FieldType::Float
                          : storage == SQLITE_BLOB ? FieldType::Blob : FieldType::String;
    m_inferred[column] = false;
}

bool SqliteCursor::hasMoreRows()
{
    if (m_pending || m_next < m_held.size())
        return true;
    if (m_end)
        return false;
    Batch batch(*this);
    m_pending = step();
    if (m_pending && !m_typed) {
        for (int i = 0; i < m_fields.size(); ++i)
            inferType(i, sqlite3_column_type(m_st, i));
        m_typed = true;
    }
    return m_pending;
}

// The same values fetch() gives, written as the packet writer would write them, with no
// QVariant or QString made for them on the way (texts go as the stored UTF-8).
int SqliteCursor::writeRows(cv::data::PacketWriter &w, int count, qsizetype byteCap)
{
    if (m_client)
        m_conn->armDeadline();
    Batch batch(*this);
    int written = 0;
    // a computed column still waiting for its first value's type; none, once all have one
    bool toInfer = !m_typed && m_inferred.contains(true);
    while ((count < 0 || written < count) && (written == 0 || w.size() <= byteCap)) {
        if (!m_pending && !step())
            break;
        m_pending = false;
        const int n = int(m_fields.size());   // after the first step: a re-prepared statement is described again
        w.beginRow(n);
        for (int i = 0; i < n; ++i) {
            // The column's value taken once and read through it: each sqlite3_column_* call
            // looks the column up and checks the connection again, on every column of every
            // row. The connection is used by one thread at a time (SQLITE_OPEN_NOMUTEX), as the
            // unprotected value asks.
            sqlite3_value *v = sqlite3_column_value(m_st, i);
            const int st = sqlite3_value_type(v);
            if (toInfer)
                inferType(i, st);
            if (st == SQLITE_NULL) {
                w.null();
                continue;
            }
            const FieldDef &f = m_fields.at(i);
            const auto utf8 = [&] { return reinterpret_cast<const char *>(sqlite3_value_text(v)); };
            switch (f.type) {
            case FieldType::Integer: case FieldType::LargeInt: case FieldType::AutoInc:
                if (st == SQLITE_FLOAT)
                    w.real(sqlite3_value_double(v));
                else
                    w.integer(sqlite3_value_int64(v));
                break;
            case FieldType::Float: case FieldType::Currency: case FieldType::Decimal:
                w.real(sqlite3_value_double(v));
                break;
            case FieldType::Boolean:
                w.boolean(sqlite3_value_int(v) != 0);
                break;
            case FieldType::Date: {
                const char *p = utf8();
                w.date(cv::data::parseIsoDateParts(p, qMin(10, sqlite3_value_bytes(v))));
                break;
            }
            case FieldType::Time: {
                const char *p = utf8();
                w.time(cv::data::parseIsoTimeParts(p, qMin(8, sqlite3_value_bytes(v))));
                break;
            }
            case FieldType::DateTime: {
                const char *p = utf8();
                w.dateTime(cv::data::parseIsoDateTimeParts(p, sqlite3_value_bytes(v)));
                break;
            }
            case FieldType::Blob: {
                const char *p = static_cast<const char *>(sqlite3_value_blob(v));
                w.bytes(p, sqlite3_value_bytes(v));
                break;
            }
            case FieldType::FixedChar: {
                const char *p = utf8();
                w.utf8Padded(p, sqlite3_value_bytes(v), f.size);
                break;
            }
            default: {
                const char *p = utf8();
                w.utf8(p, sqlite3_value_bytes(v));
                break;
            }
            }
        }
        ++written;
        if (toInfer)
            toInfer = m_inferred.contains(true);
    }
    if (written > 0)
        m_typed = true;
    return written;
}

QList<Row> SqliteCursor::fetch(int count)
{
    QList<Row> rows;
    while (m_next < m_held.size() && (count < 0 || rows.size() < count))
        rows.append(std::move(m_held[m_next++]));
    if (m_next >= m_held.size()) {
        m_held.clear();
        m_next = 0;
    }
    if (m_st && (count < 0 || rows.size() < count))
        readRows(count, rows);
    return rows;
}

void SqliteCursor::releaseSnapshot()
{
    if (!m_st)
        return;
    m_held.remove(0, m_next);
    m_next = 0;
    qsizetype bytes = 0;
    for (const Row &r : std::as_const(m_held))
        bytes += heldBytes(r);
    while (!atEnd()) {
        const qsizetype before = m_held.size();
        readRows(int(before) + 500, m_held);
        for (qsizetype i = before; i < m_held.size(); ++i)
            bytes += heldBytes(m_held[i]);
        if (m_held.size() == before)
            break;
        if (bytes > kHeldBytesCap)
            return;
    }
    letGoOfStatement();
}

// The statement goes back to its connection (reset, which ends its read) or is finalized; the
// cursor serves what it holds.
void SqliteCursor::letGoOfStatement()
{
    if (m_kept)
        m_conn->giveBack(*this);
    else
        sqlite3_finalize(m_st);
    m_kept = false;
    m_st = nullptr;
    m_end = true;
    m_pending = false;
}

void SqliteCursor::readRows(int count, QList<Row> &rows)
{
    if (m_client)
        m_conn->armDeadline();
    Batch batch(*this);
    while (count < 0 || rows.size() < count) {
        if (!m_pending && !step())
            break;
        m_pending = false;
        const int n = int(m_fields.size());   // after the first step: a re-prepared statement is described again
        m_last.resize(size_t(n));
        Row r;
        r.reserve(n);
        for (int i = 0; i < n; ++i) {
            const int st = sqlite3_column_type(m_st, i);
            FieldDef &f = m_fields[i];
            inferType(i, st);
            if (st == SQLITE_NULL) {
                r.append(QVariant());
                continue;
            }
            // UTF-8 as stored: asking for UTF-16 would make SQLite convert into a buffer of its own first
            const auto utf8 = [&] { return reinterpret_cast<const char *>(sqlite3_column_text(m_st, i)); };
            const auto txt = [&]() -> QString {
                const char *p = utf8();
                const int len = sqlite3_column_bytes(m_st, i);
                LastText &last = m_last[size_t(i)];
                if (!last.text.isNull() && std::string_view(last.bytes) == std::string_view(p, size_t(len)))
                    return last.text;
                last.bytes.assign(p, size_t(len));
                last.text = f.type == FieldType::FixedChar ? padFixed(QString::fromUtf8(p, len), f.size) : QString::fromUtf8(p, len);
                return last.text;
            };
            switch (f.type) {
            case FieldType::Integer: case FieldType::LargeInt: case FieldType::AutoInc:
                r.append(st == SQLITE_FLOAT ? QVariant(sqlite3_column_double(m_st, i))
                                            : QVariant(qlonglong(sqlite3_column_int64(m_st, i))));
                break;
            case FieldType::Float: case FieldType::Currency: case FieldType::Decimal:
                r.append(sqlite3_column_double(m_st, i));
                break;
            case FieldType::Boolean:
                r.append(sqlite3_column_int(m_st, i) != 0);
                break;
            case FieldType::Date: {
                const char *p = utf8();
                r.append(cv::data::parseIsoDate(p, qMin(10, sqlite3_column_bytes(m_st, i))));
                break;
            }
            case FieldType::Time: {
                const char *p = utf8();
                r.append(cv::data::parseIsoTime(p, qMin(8, sqlite3_column_bytes(m_st, i))));
                break;
            }
            case FieldType::DateTime: {
                const char *p = utf8();
                r.append(cv::data::parseIsoDateTime(p, sqlite3_column_bytes(m_st, i)));
                break;
            }
            case FieldType::Blob:
                r.append(QByteArray(static_cast<const char *>(sqlite3_column_blob(m_st, i)), sqlite3_column_bytes(m_st, i)));
                break;
            case FieldType::FixedChar:
                r.append(txt());
                break;
            default:
                r.append(txt());
                break;
            }
        }
        rows.append(std::move(r));
    }
    m_typed = true;
}

// Bounded twice over: the checkpoint holds writers for a fifth of a second or so, and a writer
// never waits here longer than its own lock wait would have let it.
void Shared::waitWhileWritersHeld()
{
    if (!writersHeld.load())
        return;
    std::unique_lock l(writersHeldMutex);
    writersReleased.wait_for(l, std::chrono::milliseconds(qMax(1, options.busyTimeoutMs)), [this] { return !writersHeld.load(); });
}

std::unique_ptr<Connection> openSqlite(std::shared_ptr<Shared> shared)
{
    return std::make_unique<SqliteConnection>(std::move(shared));
}

} // namespace cv::db::detail
