/*
 * Opens the database a URL names and lends its connections from a bounded pool. A caller of
 * acquire gets a handle; when the handle lets go, giveBack ends any open transaction, resets the
 * connection, keeps or closes it, then frees its slot for a waiting caller. The pool's counts and
 * idle list are shared between threads under one mutex, and each handle holds the Database alive.
 * The rest learns how the schema spells names and turns declared column types into field
 * definitions.
 */
#include "appserver/db/Database.h"
#include "appserver/db/Internal.h"
#include "appserver/db/SqlText.h"
#include "platform/data/WallTime.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace cv::db {

using cv::data::FieldDef;
using cv::data::FieldType;

QVariant Connection::scalar(const QString &sql, const cv::data::Params &params)
{
    const auto p = query(sql, params);
    // No row and a null value look the same to the caller: both give a null variant.
    if (p.rows.isEmpty() || p.rows.first().isEmpty())
        return {};
    return p.rows.first().first();
}

Transaction::Transaction(Connection &c, TxMode mode) : m_c(c)
{
    // On a connection already in a transaction m_own stays false, so neither commit nor the
    // destructor here touches the outer one; the mode asked for is then ignored too.
    if (!c.inTransaction()) {
        c.begin(mode);
        m_own = true;
    }
}

Transaction::~Transaction()
{
    if (m_own && !m_done) {
        // A destructor that runs while another exception unwinds must not throw, or the program
        // terminates.
        try {
            m_c.rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    if (m_own && !m_done)
        m_c.commit();
    // Reached only when the commit did not throw; after a failed one m_done is still false and the
    // destructor rolls back.
    m_done = true;
}

// The mutex guards the counts and the idle list; shared is set once, in the Database constructor,
// and handed to every connection made.
struct Database::Pool {
    mutable std::mutex mutex;
    std::condition_variable freed;
    int out = 0;   // handed out now
    int peak = 0;
    qint64 refused = 0;
    std::vector<std::unique_ptr<Connection>> idle;
    std::shared_ptr<detail::Shared> shared;
};

Database::Database(Backend b, QString url, DatabaseOptions options)
    : m_backend(b), m_url(std::move(url)), m_options(std::move(options)), m_pool(std::make_unique<Pool>())
{
    auto s = std::make_shared<detail::Shared>();
    s->backend = b;
    s->url = m_url;
    s->options = m_options;
    detail::learnSchemaNames(*s);
    m_pool->shared = std::move(s);
}

Database::~Database() = default;

std::shared_ptr<Database> Database::open(const QString &url, const DatabaseOptions &options)
{
    Backend b;
    if (url.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
        // The prefix alone is 7 characters long, so a URL of that length names no file.
        if (url.size() <= 7)
            throw DbError(QStringLiteral("connection"), QStringLiteral("sqlite: URL without a file path"));
        b = Backend::SQLite;
    } else if (url.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
               || url.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
        b = Backend::PostgreSQL;
    } else {
        // Only what follows the last @ is quoted, which keeps a user and password written before
        // it out of the message.
        throw DbError(QStringLiteral("connection"),
                      QStringLiteral("unknown database URL (expected sqlite:PATH or postgresql://...): %1").arg(url.section(u'@', -1)));
    }
    // The constructor is private, which rules out make_shared; the shared pointer must own the
    // object before acquire can call shared_from_this.
    std::shared_ptr<Database> db(new Database(b, url, options));
    db->m_pool->idle.push_back(db->connect());   // fails now rather than at the first session
    return db;
}

QString Database::displayUrl() const
{
    if (m_backend == Backend::SQLite)
        return m_url;
    QUrl u(m_url);
    u.setPassword(QString());
    return u.toString();
}

std::unique_ptr<Connection> Database::connect()
{
    // Touches neither the cap nor the counts: acquire reserves the slot itself before calling
    // this.
    return m_backend == Backend::SQLite ? detail::openSqlite(m_pool->shared) : detail::openPostgres(m_pool->shared);
}

int Database::poolCap() const
{
    // A positive option wins; with 0 the cap is 256 for SQLite and 45 for PostgreSQL.
    return m_options.maxConnections > 0 ? m_options.maxConnections : m_backend == Backend::SQLite ? 256 : 45;
}

Database::PoolUse Database::poolUse() const
{
    std::lock_guard lock(m_pool->mutex);
    return {m_pool->out, int(m_pool->idle.size()), m_pool->peak, m_pool->refused};
}

ConnectionHandle Database::acquire()
{
    {
        std::unique_lock lock(m_pool->mutex);
        // Bounded, so a flood of sessions waits for the database instead of exhausting it;
        // the caller is told plainly, never which database it could not reach.
        const int cap = poolCap();
        // The wait lets go of the mutex, so returning connections can lower the count meanwhile. A
        // wait of 0 or less tests the count once and refuses at once when the pool is full.
        if (!m_pool->freed.wait_for(lock, std::chrono::milliseconds(qMax(0, m_options.acquireWaitMs)),
                                    [&] { return m_pool->out < cap; })) {
            ++m_pool->refused;
            throw DbError(QStringLiteral("busy"), QStringLiteral("Server busy: too many users at once. Try again in a moment."));
        }
        // The slot is taken under the same lock that saw it free, before there is a connection to
        // fill it, so two callers cannot both take the last one.
        ++m_pool->out;
        m_pool->peak = qMax(m_pool->peak, m_pool->out);
        // Takes the connection returned last first; one found dead is destroyed at the end of its
        // turn and the next is tried.
        while (!m_pool->idle.empty()) {
            auto c = std::move(m_pool->idle.back());
            m_pool->idle.pop_back();
            // one the database server ended while it waited (a restart) is never handed out
            if (c->alive())
                return ConnectionHandle(shared_from_this(), std::move(c));
        }
    }
    // Connecting runs after the mutex is released, so a slow login does not hold up other callers.
    // When it fails no handle exists to return the slot, hence handBack here.
    try {
        return ConnectionHandle(shared_from_this(), connect());
    } catch (...) {
        handBack();
        throw;
    }
}

void Database::handBack()
{
    {
        std::lock_guard lock(m_pool->mutex);
        --m_pool->out;
    }
    m_pool->freed.notify_one();
}

void Database::giveBack(std::unique_ptr<Connection> c)
{
    // The rollback comes before the reset, and broken() is asked again after both, since either
    // may be what finds the link gone.
    bool reuse = !c->broken();
    try {
        if (reuse && c->inTransaction())
            c->rollback();
        if (reuse)
            c->reset();
    } catch (...) {
        reuse = false;   // a broken connection is not reused
    }
    reuse = reuse && !c->broken();
    if (reuse) {
        std::lock_guard lock(m_pool->mutex);
        const int keep = m_options.maxIdle > 0 ? m_options.maxIdle : poolCap();
        if (int(m_pool->idle.size()) < keep)
            m_pool->idle.push_back(std::move(c));
    }
    // A connection not kept is closed before its slot is freed, so a waiter does not open another
    // while this one still counts at the server. One that went to the idle list is already null
    // here.
    c.reset();
    handBack();
}

ConnectionHandle::ConnectionHandle(std::shared_ptr<Database> db, std::unique_ptr<Connection> c)
    : m_db(std::move(db)), m_c(std::move(c)) {}

ConnectionHandle::ConnectionHandle(ConnectionHandle &&o) noexcept
    : m_db(std::move(o.m_db)), m_c(std::move(o.m_c)) {}

ConnectionHandle &ConnectionHandle::operator=(ConnectionHandle &&o) noexcept
{
    if (this != &o) {
        // Returns the connection held so far through the pool; overwriting the pointer would close
        // it and leave its slot counted as in use for good.
        release();
        m_db = std::move(o.m_db);
        m_c = std::move(o.m_c);
    }
    return *this;
}

ConnectionHandle::~ConnectionHandle() { release(); }

void ConnectionHandle::release()
{
    // The database pointer is dropped last, because this handle may be the one keeping the
    // Database alive while giveBack runs.
    if (m_c && m_db)
        m_db->giveBack(std::move(m_c));
    m_c.reset();
    m_db.reset();
}

namespace detail {

QString Shared::tableName(const QString &name)
{
    QMutexLocker l(&namesMutex);
    return tableNames.value(name.toLower(), name);
}

QString Shared::columnName(const QString &name)
{
    QMutexLocker l(&namesMutex);
    return columnNames.value(name.toLower(), name);
}

QString Shared::columnName(const QString &table, const QString &name)
{
    QMutexLocker l(&namesMutex);
    const QString lower = name.toLower();
    // The table's own spelling comes first, then the one learned from any table, then the name as
    // given.
    auto it = tableColumnNames.constFind(table.toLower() + u'.' + lower);
    return it != tableColumnNames.cend() ? *it : columnNames.value(lower, name);
}

void Shared::learnNames(const QString &schemaText)
{
    // Schema files declare one column per line inside CREATE TABLE, or ADD COLUMN name (an
    // ALTER TABLE of one line too).
    static const QRegularExpression table(QStringLiteral(R"((?:CREATE\s+TABLE(?:\s+IF\s+NOT\s+EXISTS)?|ALTER\s+TABLE)\s+(\w+))"),
                                          QRegularExpression::CaseInsensitiveOption);
    // A type word must follow the name, so a line such as PRIMARY KEY (Chave) is no column, while
    // "Valor VARCHAR(60)" gives Valor.
    static const QRegularExpression column(QStringLiteral(R"(^\s*(?:ALTER\s+TABLE\s+\w+\s+)?(?:ADD\s+(?:COLUMN\s+)?(?:IF\s+NOT\s+EXISTS\s+)?)?(\w+)\s+(?:VARCHAR|CHAR|INTEGER|INT|SMALLINT|BIGINT|NUMERIC|DECIMAL|FLOAT|DOUBLE|REAL|DATE|TIME|DATETIME|TIMESTAMP|TEXT|BLOB|BOOLEAN|AUTOINC|MEMO)\b)"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    QMutexLocker l(&namesMutex);
    QList<std::pair<qsizetype, QString>> tables;   // where each table's statement starts
    for (auto it = table.globalMatch(schemaText); it.hasNext();) {
        const auto m = it.next();
        const QString n = m.captured(1);
        tableNames.insert(n.toLower(), n);
        tables.append({m.capturedStart(), n.toLower()});
    }
    // Both lists run in text order, so one forward pass pairs them: with tables at 0 and 200, a
    // column at 250 moves t to 1. It stays -1 before the first table.
    qsizetype t = -1;
    for (auto it = column.globalMatch(schemaText); it.hasNext();) {
        const auto m = it.next();
        const QString n = m.captured(1);
        // Across tables the first spelling met is kept, unlike the per-table map below, where the
        // last one wins.
        if (!columnNames.contains(n.toLower()))
            columnNames.insert(n.toLower(), n);
        while (t + 1 < tables.size() && tables[t + 1].first <= m.capturedStart(1))
            ++t;
        // a table made again later (a back end's own file) spells its columns anew
        if (t >= 0)
            tableColumnNames.insert(tables[t].second + u'.' + n.toLower(), n);
    }
}

void Shared::clearCatalogue()
{
    QMutexLocker l(&catalogueMutex);
    // Both go under one lock, so no table stays marked as loaded with its columns gone. The names
    // learned from the schema are kept.
    columns.clear();
    tablesLoaded.clear();
}

FieldDef fieldFromDeclared(const QString &declared)
{
    FieldDef f;
    static const QRegularExpression re(QStringLiteral(R"(^\s*([A-Za-z]+(?:\s+[A-Za-z]+)?)\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+))?\s*\))?)"));
    const auto m = re.match(declared);
    const QString t = m.captured(1).toUpper().simplified();
    // A missing length or scale reads as 0, which the branches below take as not declared.
    const int a = m.captured(2).toInt();
    const int b = m.captured(3).toInt();
    if (t.startsWith(QLatin1String("VARCHAR")) || t.startsWith(QLatin1String("NVARCHAR")) || t == QLatin1String("CHARACTER VARYING")) {
        f.type = FieldType::String;
        f.size = a;
    } else if (t == QLatin1String("CHAR") || t == QLatin1String("NCHAR") || t == QLatin1String("CHARACTER")) {
        f.type = FieldType::FixedChar;
        f.size = a ? a : 1;
    } else if (t == QLatin1String("INTEGER") || t == QLatin1String("INT") || t == QLatin1String("SMALLINT")) {
        f.type = FieldType::Integer;
    } else if (t == QLatin1String("BIGINT")) {
        f.type = FieldType::LargeInt;
    } else if (t == QLatin1String("NUMERIC") || t == QLatin1String("DECIMAL")) {
        // NUMERIC(15,2) becomes Currency of size 15; NUMERIC(15,4) stays Decimal, and a bare
        // NUMERIC gets size 18 and precision 0.
        f.type = b == 2 ? FieldType::Currency : FieldType::Decimal;
        f.size = a ? a : 18;
        f.precision = b;
    } else if (t == QLatin1String("FLOAT") || t == QLatin1String("DOUBLE") || t == QLatin1String("DOUBLE PRECISION") || t == QLatin1String("REAL")) {
        f.type = FieldType::Float;
    } else if (t == QLatin1String("DATE")) {
        f.type = FieldType::Date;
    } else if (t == QLatin1String("TIME")) {
        f.type = FieldType::Time;
    } else if (t == QLatin1String("DATETIME") || t == QLatin1String("TIMESTAMP")) {
        f.type = FieldType::DateTime;
    } else if (t == QLatin1String("TEXT") || t == QLatin1String("MEMO") || t == QLatin1String("CLOB")) {
        f.type = FieldType::Memo;
    } else if (t == QLatin1String("BLOB") || t == QLatin1String("BYTEA")) {
        f.type = FieldType::Blob;
    } else if (t == QLatin1String("BOOLEAN") || t == QLatin1String("BOOL")) {
        f.type = FieldType::Boolean;
    } else {
        f.type = FieldType::String;
    }
    return f;
}

void makeNamesUnique(QList<FieldDef> &fields)
{
    // Each name is compared, ignoring case, with the earlier ones only, which are already settled:
    // Nome, NOME, Nome becomes Nome, NOME_1, Nome_2.
    for (int i = 1; i < fields.size(); ++i) {
        auto taken = [&](const QString &n) {
            for (int j = 0; j < i; ++j)
                if (fields[j].name.compare(n, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        if (!taken(fields[i].name))
            continue;
        for (int k = 1;; ++k) {
            const QString n = fields[i].name + u'_' + QString::number(k);
            if (!taken(n)) {
                fields[i].name = n;
                break;
            }
        }
    }
}

DbError diskFull() { return DbError(QStringLiteral("disk-full"), QString::fromUtf8("Não há espaço em disco no servidor...")); }

QString padFixed(const QString &s, int size)
{
    // Text already as long as the field or longer comes back uncut; "AB" with size 5 gains three
    // blanks.
    return s.size() >= size ? s : s + QString(size - s.size(), u' ');
}

QString formatDateTime(const QDateTime &dt)
{
    return cv::data::formatIsoDateTime(dt);
}

QDateTime parseDateTime(const QString &s)
{
    return cv::data::parseIsoDateTime(QStringView(s).trimmed());
}

} // namespace detail
} // namespace cv::db
