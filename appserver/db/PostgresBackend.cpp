// PostgreSQL through libpq. Field metadata comes from PQftable/PQftablecol and the catalogue
// (cached per database). Client SQL runs on a second connection that logs in as the restricted
// role itself, so the engine's own privileges refuse DDL and credential columns and nothing in
// the statement can switch back to the owner.

#include "appserver/db/Internal.h"
#include "appserver/db/Schema.h"
#include "appserver/db/SqlText.h"
#include "platform/data/PacketStream.h"
#include "platform/data/WallTime.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <charconv>
#include <libpq-fe.h>

namespace cv::db::detail {

using cv::data::FieldDef;
using cv::data::FieldType;
using cv::data::Row;

namespace {

enum Oid_ : unsigned {
    BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, TextOid = 25,
    Float4Oid = 700, Float8Oid = 701, BpcharOid = 1042, VarcharOid = 1043, DateOid = 1082,
    TimeOid = 1083, TimestampOid = 1114, TimestampTzOid = 1184, NumericOid = 1700,
};

struct Result {
    PGresult *r = nullptr;
    explicit Result(PGresult *p) : r(p) {}
    ~Result() { PQclear(r); }
    Result(const Result &) = delete;
};

DbError errorFrom(PGconn *conn, PGresult *res)
{
    QString msg = QString::fromUtf8(res ? PQresultErrorMessage(res) : PQerrorMessage(conn)).trimmed();
    if (msg.startsWith(QLatin1String("ERROR:")))
        msg = msg.mid(6).trimmed();
    const QString state = res ? QString::fromLatin1(PQresultErrorField(res, PG_DIAG_SQLSTATE)) : QString();
    const QString constraint = res ? QString::fromUtf8(PQresultErrorField(res, PG_DIAG_CONSTRAINT_NAME)) : QString();
    if (state == QLatin1String("23505")) return DbError(QStringLiteral("key-violation"), msg, constraint);
    if (state == QLatin1String("23503")) return DbError(QStringLiteral("foreign-key"), msg, constraint);
    if (state == QLatin1String("23502")) return DbError(QStringLiteral("not-null"), msg, QString::fromUtf8(PQresultErrorField(res, PG_DIAG_COLUMN_NAME)));
    if (state == QLatin1String("23514")) return DbError(QStringLiteral("check"), msg, constraint);
    if (state == QLatin1String("42501")) return DbError(QStringLiteral("denied"), msg);
    if (state == QLatin1String("57014")) return DbError(QStringLiteral("timeout"), msg);
    if (state == QLatin1String("53100")) return diskFull();
    if (state == QLatin1String("40001") || state == QLatin1String("40P01") || state == QLatin1String("55P03"))
        return DbError(QStringLiteral("busy"), msg);
    if (state.startsWith(QLatin1String("08")) || PQstatus(conn) != CONNECTION_OK)
        return DbError(QStringLiteral("connection"), msg);
    return DbError(QStringLiteral("sql"), msg);
}

FieldDef fieldFromType(unsigned oid, int mod)
{
    FieldDef f;
    switch (oid) {
    case BoolOid: f.type = FieldType::Boolean; break;
    case ByteaOid: f.type = FieldType::Blob; break;
    case Int8Oid: f.type = FieldType::LargeInt; break;
    case Int2Oid: case Int4Oid: f.type = FieldType::Integer; break;
    case TextOid: f.type = FieldType::Memo; break;
    case Float4Oid: case Float8Oid: f.type = FieldType::Float; break;
    case BpcharOid: f.type = FieldType::FixedChar; f.size = mod > 4 ? mod - 4 : 1; break;
    case VarcharOid: f.type = FieldType::String; f.size = mod > 4 ? mod - 4 : 0; break;
    case DateOid: f.type = FieldType::Date; break;
    case TimeOid: f.type = FieldType::Time; break;
    case TimestampOid: case TimestampTzOid: f.type = FieldType::DateTime; break;
    case NumericOid:
        if (mod >= 4) {
            f.size = ((mod - 4) >> 16) & 0xffff;
            f.precision = (mod - 4) & 0xffff;
            f.type = f.precision == 2 ? FieldType::Currency : FieldType::Decimal;
        } else {
            f.type = FieldType::Float;   // numeric of no declared scale: a computed value
        }
        break;
    default: f.type = FieldType::String; break;
    }
    return f;
}

template <typename T>
T numberOf(const char *v, int len)
{
    T x{};
    std::from_chars(v, v + len, x);
    return x;
}

QVariant valueOf(const FieldDef &f, const char *v, int len)
{
    switch (f.type) {
    case FieldType::Boolean: return v[0] == 't';
    case FieldType::Integer: case FieldType::LargeInt: case FieldType::AutoInc:
        return qlonglong(numberOf<qint64>(v, len));
    case FieldType::Float: case FieldType::Currency: case FieldType::Decimal:
        return numberOf<double>(v, len);
    case FieldType::Date: return cv::data::parseIsoDate(v, len);
    case FieldType::Time: return cv::data::parseIsoTime(v, qMin(len, 8));
    case FieldType::DateTime: return cv::data::parseIsoDateTime(v, len);
    case FieldType::Blob: {
        // hex form "\x..."
        if (len >= 2 && v[0] == '\\' && v[1] == 'x')
            return QByteArray::fromHex(QByteArray(v + 2, len - 2));
        return QByteArray(v, len);
    }
    case FieldType::FixedChar: return padFixed(QString::fromUtf8(v, len), f.size);
    default: return QString::fromUtf8(v, len);
    }
}

std::atomic<qint64> cursorSerial{0};

// Functions a client statement may not call: they run SQL text of their own, touch files or
// other sessions, or change settings (statement_timeout, role) the guard relies on.
bool forbiddenFunction(const QString &word)
{
    static const QStringList exact = {
        QStringLiteral("set_config"), QStringLiteral("pg_read_file"), QStringLiteral("pg_read_binary_file"),
        QStringLiteral("pg_ls_dir"), QStringLiteral("pg_stat_file"), QStringLiteral("pg_terminate_backend"),
        QStringLiteral("pg_cancel_backend"), QStringLiteral("pg_reload_conf"), QStringLiteral("pg_rotate_logfile")};
    static const QStringList prefixes = {
        QStringLiteral("query_to_xml"), QStringLiteral("table_to_xml"), QStringLiteral("database_to_xml"),
        QStringLiteral("schema_to_xml"), QStringLiteral("cursor_to_xml"), QStringLiteral("lo_"), QStringLiteral("dblink"),
        QStringLiteral("pg_advisory"), QStringLiteral("pg_file_"), QStringLiteral("pg_ls_")};
    const QString w = word.toLower();
    if (exact.contains(w))
        return true;
    for (const auto &p : prefixes)
        if (w.startsWith(p))
            return true;
    return false;
}

// Cancels a client statement that outlives its time, COMMIT included: a held cursor's rows are
// computed at COMMIT, where statement_timeout does not reach.
class CancelTimer {
public:
    static CancelTimer &instance()
    {
        static CancelTimer t;
        return t;
    }
    quint64 arm(int ms, PGcancel *cancel, std::shared_ptr<std::atomic<bool>> fired)
    {
        if (ms <= 0 || !cancel)
            return 0;
        std::lock_guard l(m_mutex);
        const quint64 id = ++m_next;
        m_entries.emplace(id, Entry{std::chrono::steady_clock::now() + std::chrono::milliseconds(ms), cancel, std::move(fired)});
        m_cv.notify_all();
        return id;
    }
    // After it returns no cancel of this entry is in flight.
    void disarm(quint64 id)
    {
        if (!id)
            return;
        std::lock_guard l(m_mutex);
        m_entries.erase(id);
    }

private:
    struct Entry {
        std::chrono::steady_clock::time_point at;
        PGcancel *cancel;
        std::shared_ptr<std::atomic<bool>> fired;
    };
    CancelTimer() : m_thread([this] { loop(); }) {}
    ~CancelTimer()
    {
        {
            std::lock_guard l(m_mutex);
            m_quit = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }
    void loop()
    {
        std::unique_lock l(m_mutex);
        while (!m_quit) {
            if (m_entries.empty()) {
                m_cv.wait(l);
                continue;
            }
            auto first = m_entries.begin();
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
                if (it->second.at < first->second.at)
                    first = it;
            // A copy: the wait reads the deadline again after waking, when disarm() may have
            // erased the entry it lived in.
            const auto at = first->second.at;
            if (m_cv.wait_until(l, at) == std::cv_status::no_timeout)
                continue;   // entries changed: look again
            const auto now = std::chrono::steady_clock::now();
            for (auto it = m_entries.begin(); it != m_entries.end();) {
                if (it->second.at <= now) {
                    char err[256];
                    it->second.fired->store(true);
                    PQcancel(it->second.cancel, err, sizeof err);
                    it = m_entries.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::map<quint64, Entry> m_entries;
    quint64 m_next = 0;
    bool m_quit = false;
    std::thread m_thread;
};

struct Armed {
    quint64 id;
    ~Armed() { CancelTimer::instance().disarm(id); }
};

DbError statementTimedOut(int ms)
{
    return DbError(QStringLiteral("timeout"), QStringLiteral("the statement ran longer than %1 s and was stopped").arg(ms / 1000.0));
}

// Cancels whatever the owner connection or its client-role companion is running.
struct CancelSet {
    std::mutex mutex;
    QList<PGcancel *> handles;
    ~CancelSet()
    {
        for (PGcancel *c : handles)
            PQfreeCancel(c);
    }
    void add(PGconn *conn)
    {
        if (PGcancel *c = PQgetCancel(conn)) {
            std::lock_guard l(mutex);
            handles.append(c);
        }
    }
    void cancelAll()
    {
        std::lock_guard l(mutex);
        char err[256];
        for (PGcancel *c : handles)
            PQcancel(c, err, sizeof err);
    }
};

} // namespace

class PgConnection;

class PgCursor : public Cursor {
public:
    PgCursor(PgConnection *c, QString name, QList<FieldDef> fields, QList<Row> buffered = {});
    ~PgCursor() override;
    const QList<FieldDef> &fields() const override { return m_fields; }
    QList<Row> fetch(int count) override;
    bool atEnd() const override { return m_end && !aheadLeft(); }
    bool streamsRows() const override { return !m_name.isEmpty(); }
    int writeRows(cv::data::PacketWriter &w, int count, qsizetype byteCap) override;
    bool hasMoreRows() override;

    // A query opened outside any transaction reads its first rows in one of its own, straight
    // from the running query; that transaction ends before the caller gets the connection back
    // (settle): a cursor read to its end is closed first, so no row is kept; one with rows left
    // keeps them past the commit (WITH HOLD keeps only the rows not fetched yet) for the next
    // packet. `timer`: the client statement's time limit, armed from the open to that end.
    void ownTransaction(quint64 timer, std::shared_ptr<std::atomic<bool>> fired, int timeoutMs);
    void settle(bool keepRows = true);
    // The connection is wanted for something else before the cursor was read: its transaction
    // ends, and a failure is kept for the cursor's next read.
    void settleQuietly() noexcept;

    int aheadLeft() const { return m_ahead ? PQntuples(m_ahead) - m_aheadRow : 0; }
    bool fetchAhead(int count);   // false at the end
    void dropAhead();
    // The next chunk asked for before the rows of this one are written, so the database makes
    // it meanwhile; its answer is read before the connection does anything else.
    void sendNext(int count);
    void takeSent();

    PgConnection *m_conn;
    QString m_name;
    QList<FieldDef> m_fields;
    QList<Row> m_buffer;   // rows of a statement that is no query (RETURNING)
    bool m_end = false;
    // Rows fetched but not yet written: a packet stops at its byte cap inside a fetched chunk.
    PGresult *m_ahead = nullptr;
    int m_aheadRow = 0;
    qsizetype m_widest = 0;   // bytes of the widest row written, to size the next chunk
    bool m_sent = false;            // a FETCH of m_sentCount rows sent, its answer not read
    int m_sentCount = 0;
    PGresult *m_next = nullptr;     // the answer to it, read
    int m_nextCount = 0;

private:
    template <typename F> auto reading(F &&read);
    QList<Row> fetchRows(int count);
    int writeInto(cv::data::PacketWriter &w, int count, qsizetype byteCap);
    bool moreRows();
    // The own transaction given up with its rows (a read failed): `e` is what the next read throws.
    std::exception_ptr lose(std::exception_ptr e) noexcept;
    void abandon() noexcept;
    void endOwnTransaction() noexcept;

    bool m_ownTx = false;
    bool m_closed = false;
    quint64 m_timer = 0;
    std::shared_ptr<std::atomic<bool>> m_fired;
    int m_timeoutMs = 0;
    std::exception_ptr m_lost;
};

class PgConnection : public ConnectionBase {
public:
    // `clientSide`: the companion that logs in as the restricted role and runs client SQL only.
    explicit PgConnection(std::shared_ptr<Shared> s, bool clientSide = false)
        : ConnectionBase(std::move(s)), m_isClient(clientSide)
    {
        const QString url = clientSide ? clientUrl() : shared->url;
        m_conn = PQconnectdb(url.toUtf8().constData());
        if (PQstatus(m_conn) != CONNECTION_OK) {
            const QString msg = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
            PQfinish(m_conn);
            m_conn = nullptr;
            QUrl u(url);
            u.setPassword(QString());
            throw DbError(QStringLiteral("connection"), QStringLiteral("cannot connect to %1: %2").arg(u.toString(), msg));
        }
        PQsetNoticeProcessor(m_conn, [](void *, const char *) {}, nullptr);
        settings();
        if (clientSide) {
            // A role that could read everything would make the guard a formality.
            Result r(PQexec(m_conn, "SELECT rolsuper OR rolbypassrls FROM pg_roles WHERE rolname = session_user"));
            if (PQresultStatus(r.r) != PGRES_TUPLES_OK || PQntuples(r.r) != 1 || PQgetvalue(r.r, 0, 0)[0] != 'f') {
                PQfinish(m_conn);
                m_conn = nullptr;
                throw DbError(QStringLiteral("connection"),
                              QStringLiteral("the client SQL role %1 must be a plain role, not a superuser").arg(roleName()));
            }
        }
        m_cancel->add(m_conn);
        m_ownCancel = PQgetCancel(m_conn);
        if (clientSide)
            clientTimeout();
    }
    ~PgConnection() override
    {
        m_client.reset();
        if (m_ownCancel)
            PQfreeCancel(m_ownCancel);
        PQfinish(m_conn);
    }

    void settings()
    {
        raw("SET client_encoding = 'UTF8'; SET datestyle = 'ISO, YMD'; SET bytea_output = 'hex'; "
            "SET client_min_messages = warning");
    }
    void clientTimeout()
    {
        raw(QStringLiteral("SET statement_timeout = %1").arg(qMax(0, shared->options.clientStatementTimeoutMs)).toUtf8().constData());
    }

    QString clientUrl() const
    {
        if (!shared->options.clientUrl.isEmpty())
            return shared->options.clientUrl;
        QUrl u(shared->url);
        u.setUserName(roleName());
        u.setPassword(QString());
        return u.toString();
    }

    std::function<void()> canceller() override
    {
        auto set = m_cancel;
        return [set] { set->cancelAll(); };
    }

    // Whatever a client statement changed in its session (settings, held cursors, advisory
    // locks) goes before the next user gets the connection.
    void reset() override
    {
        settleCursors();
        if (m_client && !m_client->m_inTx)
            m_client->resetClient();
    }
    void resetClient()
    {
        raw("DISCARD ALL");
        settings();
        clientTimeout();
    }

    Backend backend() const override { return Backend::PostgreSQL; }

    bool broken() const override
    {
        return !m_conn || PQstatus(m_conn) != CONNECTION_OK || m_pipelineLost || (m_client && m_client->broken());
    }
    bool alive() override
    {
        settleCursors();
        if (m_client && m_client->m_conn && !m_client->m_inTx && !readsWhatCame(m_client->m_conn)) {
            // cursors still read from it: the whole connection goes, its session closing them first
            if (m_client->m_cursors > 0)
                return false;
            m_client.reset();   // the companion logs in again when next needed
        }
        return m_conn && readsWhatCame(m_conn) && !broken();
    }
    // The socket is non-blocking: this reads only what already came. A session the server ended
    // sent its goodbye and then closed: one read takes the goodbye, the next meets the close,
    // which turns the status bad.
    static bool readsWhatCame(PGconn *conn)
    {
        for (int i = 0; i < 2 && PQstatus(conn) == CONNECTION_OK; ++i)
            if (!PQconsumeInput(conn))
                break;
        return PQstatus(conn) == CONNECTION_OK;
    }

    // A cursor's own transaction for its first rows ends before anything else runs here.
    void settleCursors() noexcept
    {
        if (m_unsettled)
            m_unsettled->settleQuietly();
        if (m_client && m_client->m_unsettled)
            m_client->m_unsettled->settleQuietly();
    }

    void begin(TxMode mode) override
    {
        settleCursors();
        if (m_inTx)
            throw DbError(QStringLiteral("sql"), QStringLiteral("a transaction is already open"));
        Q_UNUSED(mode);   // read transactions may still carry client data changes
        raw("BEGIN");
        m_inTx = true;
        m_savepoints.clear();
    }
    void commit() override
    {
        settleCursors();
        if (!m_inTx)
            throw DbError(QStringLiteral("sql"), QStringLiteral("no transaction to commit"));
        sendUnread();   // a failure among them: the caller rolls back
        m_savepoints.clear();
        if (m_client && m_client->m_inTx) {
            try {
                m_client->commit();
            } catch (...) {
                rollback();
                throw;
            }
        }
        m_inTx = false;
        raw("COMMIT");
    }
    void rollback() override
    {
        settleCursors();
        m_unread.clear();
        m_savepoints.clear();
        if (m_client && m_client->m_inTx) {
            try {
                m_client->rollback();
            } catch (...) {
            }
        }
        if (!m_inTx)
            return;
        m_inTx = false;
        raw("ROLLBACK");
    }

    void beginClient()
    {
        raw("BEGIN");
        m_inTx = true;
    }

    // The companion, in the owner's transaction when there is one (its savepoints included),
    // so a unit of work commits or rolls back both sides together.
    PgConnection &clientSide()
    {
        if (!m_client) {
            m_client = std::make_unique<PgConnection>(shared, true);
            m_cancel->add(m_client->m_conn);
        }
        if (m_inTx && !m_client->m_inTx) {
            m_client->beginClient();
            for (const auto &sp : std::as_const(m_savepoints))
                m_client->raw(("SAVEPOINT " + sp).toUtf8().constData());
        }
        return *m_client;
    }

    // Savepoints the owner sets are set on the companion too.
    void followSavepoints(const QString &script)
    {
        for (QString part : script.split(u';')) {
            part = part.simplified();
            const QString up = part.toUpper();
            QString name;
            if (up.startsWith(QLatin1String("SAVEPOINT "))) {
                name = part.mid(10).trimmed();
                m_savepoints.append(name);
            } else if (up.startsWith(QLatin1String("RELEASE SAVEPOINT "))) {
                name = part.mid(18).trimmed();
                const qsizetype i = m_savepoints.lastIndexOf(name);
                if (i >= 0)
                    m_savepoints.resize(i);
            } else if (up.startsWith(QLatin1String("ROLLBACK TO SAVEPOINT "))) {
                name = part.mid(22).trimmed();
                const qsizetype i = m_savepoints.lastIndexOf(name);
                if (i >= 0)
                    m_savepoints.resize(i + 1);
            } else {
                continue;
            }
            if (m_client && m_client->m_inTx)
                m_client->raw(part.toUtf8().constData());
        }
    }
    bool inTransaction() const override { return m_inTx; }

    void raw(const char *sql)
    {
        Result r(PQexec(m_conn, sql));
        const auto st = PQresultStatus(r.r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
            throw errorFrom(m_conn, r.r);
    }

    void execScript(const QString &sql) override
    {
        settleCursors();
        sendUnread();   // a savepoint or a change of table comes after them
        Result r(PQexec(m_conn, sql.toUtf8().constData()));
        const auto st = PQresultStatus(r.r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
            throw errorFrom(m_conn, r.r);
        if (!sql::onlyTransactionControl(sql)) {
            shared->schemaGeneration.fetch_add(1);
            forgetStatements();
        }
        if (m_inTx && sql.contains(QLatin1String("SAVEPOINT"), Qt::CaseInsensitive))
            followSavepoints(sql);
    }

    // A statement's parameter values as libpq takes them.
    struct Bound {
        QList<QByteArray> values;
        QList<unsigned> types;
        QList<int> formats, lengths;
        QList<bool> nulls;
        QList<const char *> pointers() const
        {
            QList<const char *> ptrs;
            for (int i = 0; i < values.size(); ++i)
                ptrs.append(nulls[i] ? nullptr : (values[i].isNull() ? "" : values[i].constData()));
            return ptrs;
        }
    };

    static Bound bind(const sql::Prepared &prep, const cv::data::Params &params)
    {
        Bound b;
        QList<QByteArray> &values = b.values;
        QList<unsigned> &types = b.types;
        QList<int> &formats = b.formats, &lengths = b.lengths;
        QList<bool> &nulls = b.nulls;
        const QList<int> from = sql::paramIndexes(prep.paramNames, params);
        const qsizetype n = prep.paramNames.size();
        values.reserve(n);
        types.reserve(n);
        formats.reserve(n);
        lengths.reserve(n);
        nulls.reserve(n);
        for (int index : from) {
            const cv::data::Param *p = &params[index];
            const QVariant &v = p->value;
            unsigned type = 0;
            int format = 0;
            QByteArray bytes;
            const bool null = !v.isValid() || v.isNull();
            switch (null ? QMetaType::UnknownType : v.metaType().id()) {
            case QMetaType::Bool: type = BoolOid; bytes = v.toBool() ? "t" : "f"; break;
            case QMetaType::Double: case QMetaType::Float: type = Float8Oid; bytes = QByteArray::number(v.toDouble(), 'g', 17); break;
            case QMetaType::QDate: type = DateOid; bytes = v.toDate().toString(Qt::ISODate).toLatin1(); break;
            case QMetaType::QTime: type = TimeOid; bytes = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1(); break;
            case QMetaType::QDateTime: type = TimestampOid; bytes = formatDateTime(v.toDateTime()).toLatin1(); break;
            case QMetaType::QByteArray: type = ByteaOid; format = 1; bytes = v.toByteArray(); break;
            case QMetaType::UnknownType:
                switch (p->type) {   // a typed null keeps overloaded functions decidable
                case FieldType::Date: type = DateOid; break;
                case FieldType::DateTime: type = TimestampOid; break;
                case FieldType::Time: type = TimeOid; break;
                case FieldType::Boolean: type = BoolOid; break;
                case FieldType::Blob: type = ByteaOid; break;
                default: break;
                }
                break;
            default: bytes = v.toString().toUtf8(); break;   // texts and integers: the server infers
            }
            values.append(bytes);
            nulls.append(null);
            types.append(type);
            formats.append(format);
            lengths.append(int(bytes.size()));
        }
        return b;
    }

    // Runs one statement with parameters; the caller owns the result.
    PGresult *run(const QString &text, const sql::Prepared &prep, const cv::data::Params &params)
    {
        const Bound b = bind(prep, params);
        const QList<const char *> ptrs = b.pointers();
        const auto &values = b.values;
        const auto &types = b.types;
        const auto &formats = b.formats;
        const auto &lengths = b.lengths;
        const QByteArray utf8 = text.toUtf8();
        QByteArray key;
        PGresult *refused = nullptr;
        const QByteArray *name = preparedFor(utf8, prep, types, key, refused);
        if (refused)
            return refused;
        if (!m_unread.isEmpty())
            return runAfterUnread(name, key, utf8, &b);
        if (name) {
            PGresult *res = PQexecPrepared(m_conn, name->constData(), int(values.size()), ptrs.constData(),
                                           lengths.constData(), formats.constData(), 0);
            // a table of the plan changed its columns under it (another connection's DDL): the
            // plan is dropped, and the text runs unprepared when no transaction was lost by it
            const char *state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
            if (!state || qstrcmp(state, "0A000") != 0)
                return res;
            m_staleStatements.append(m_statements.take(key).name);
            if (PQtransactionStatus(m_conn) != PQTRANS_IDLE)
                return res;
            PQclear(res);
        }
        return PQexecParams(m_conn, utf8.constData(), int(values.size()),
                            reinterpret_cast<const Oid *>(types.constData()), ptrs.constData(),
                            lengths.constData(), formats.constData(), 0);
    }

    // --- data changes whose answers are unread (execUnread) ------------------------------------
    // Kept here, unsent, until the connection's next statement: then they and it go in one
    // pipeline, one round trip. Statements that need no order with them (a held cursor's FETCH,
    // which reads the snapshot of its DECLARE; the catalogue) do not wait for them.
    void execUnread(const QString &sql, const cv::data::Params &params) override
    {
        if (m_isClient || !m_inTx) {
            exec(sql, params, Access::Owner);
            return;
        }
        const sql::Prepared prep = readText(sql);
        Bound b = bind(prep, params);
        QByteArray key;
        PGresult *refused = nullptr;
        const QByteArray *name = preparedFor(prep.text.toUtf8(), prep, b.types, key, refused);
        if (refused) {
            Result r(refused);
            throw errorFrom(m_conn, r.r);
        }
        if (!name) {
            exec(sql, params, Access::Owner);
            return;
        }
        m_unread.append(Unread{*name, key, std::move(b)});
        if (m_unread.size() >= kUnreadKept)
            sendUnread();
    }

    // The unread changes on their own; the first failure among them is thrown.
    void sendUnread()
    {
        if (m_unread.isEmpty())
            return;
        if (PGresult *failed = runAfterUnread(nullptr, {}, {}, nullptr)) {
            Result r(failed);
            throw errorFrom(m_conn, r.r);
        }
    }

    // The unread changes, then the statement (`text` run by its plan `name`, or unprepared) when
    // `own` is given. Returns the first failure among them, else the statement's answer.
    PGresult *runAfterUnread(const QByteArray *name, const QByteArray &key, const QByteArray &text, const Bound *own)
    {
        const QList<Unread> queued = std::exchange(m_unread, {});
        if (!PQenterPipelineMode(m_conn))
            throw errorFrom(m_conn, nullptr);
        int sent = 0;
        bool ok = true;
        for (const Unread &u : queued) {
            const QList<const char *> ptrs = u.bound.pointers();
            ok = PQsendQueryPrepared(m_conn, u.name.constData(), int(ptrs.size()), ptrs.constData(), u.bound.lengths.constData(),
                                     u.bound.formats.constData(), 0);
            if (!ok)
                break;
            ++sent;
        }
        if (ok && own) {
            const QList<const char *> ptrs = own->pointers();
            ok = name ? PQsendQueryPrepared(m_conn, name->constData(), int(ptrs.size()), ptrs.constData(), own->lengths.constData(),
                                            own->formats.constData(), 0)
                      : PQsendQueryParams(m_conn, text.constData(), int(ptrs.size()), reinterpret_cast<const Oid *>(own->types.constData()),
                                          ptrs.constData(), own->lengths.constData(), own->formats.constData(), 0);
        }
        if (!ok || !PQpipelineSync(m_conn)) {
            // the link failed while sending: the connection is not used again
            m_pipelineLost = true;
            const DbError e = errorFrom(m_conn, nullptr);
            throw DbError(QStringLiteral("connection"), e.message());
        }
        PGresult *failed = nullptr, *answer = nullptr;
        const int expected = sent + (own ? 1 : 0);
        for (int i = 0; i < expected; ++i) {
            PGresult *r = PQgetResult(m_conn);
            if (r) {
                while (PGresult *more = PQgetResult(m_conn))
                    PQclear(more);   // the end of this statement's answers
            } else {
                r = PQmakeEmptyPGresult(m_conn, PGRES_FATAL_ERROR);   // the link is gone
            }
            const auto st = PQresultStatus(r);
            const bool mine = own && i == sent;
            // a plan whose table changed its columns is made again next time
            const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            const QByteArray &planKey = mine ? key : queued[i].key;
            if (state && qstrcmp(state, "0A000") == 0 && (!mine || name) && m_statements.contains(planKey))
                m_staleStatements.append(m_statements.take(planKey).name);
            if (!failed && !mine && st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_PIPELINE_ABORTED) {
                failed = r;
                continue;
            }
            if (mine)
                answer = r;
            else
                PQclear(r);
        }
        // the sync point, then the connection leaves pipeline mode
        for (PGresult *r = PQgetResult(m_conn); r; r = PQgetResult(m_conn)) {
            const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
            PQclear(r);
            if (sync)
                break;
        }
        PQexitPipelineMode(m_conn);
        if (failed) {
            PQclear(answer);
            return failed;
        }
        if (!answer && own)
            return PQmakeEmptyPGresult(m_conn, PGRES_FATAL_ERROR);
        return answer;
    }

    // The common dialect read into PostgreSQL's once per text and connection.
    sql::Prepared readText(const QString &sql)
    {
        auto it = m_texts.constFind(sql);
        if (it != m_texts.cend())
            return *it;
        if (m_texts.size() >= kStatementsKept)
            m_texts.clear();
        return *m_texts.insert(sql, sql::prepare(sql, Backend::PostgreSQL));
    }

    // Statements of the server's own methods prepared once per connection, by text and parameter
    // types: a method that runs the same few statements for every line of a file parses and
    // plans each once. Client SQL (the companion, which DISCARD ALL resets) is not kept: its
    // texts are the screens' and seldom repeat. nullptr: run the text unprepared, or, with
    // `refused` set, the server's answer to a text it would not prepare.
    const QByteArray *preparedFor(const QByteArray &utf8, const sql::Prepared &prep, const QList<unsigned> &types, QByteArray &key,
                                  PGresult *&refused)
    {
        static const QStringList preparable = {QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                               QStringLiteral("DELETE"), QStringLiteral("WITH"), QStringLiteral("VALUES")};
        if (m_isClient || prep.statements != 1 || !preparable.contains(prep.firstKeyword)
            || PQtransactionStatus(m_conn) == PQTRANS_INERROR)
            return nullptr;
        const quint64 generation = shared->schemaGeneration.load();
        if (generation != m_keptGeneration) {
            // another connection of this server changed the schema: no plan from before is run
            sendUnread();
            forgetStatements();
            if (!m_statements.isEmpty())
                return nullptr;
            m_keptGeneration = generation;
        }
        if (!m_staleStatements.isEmpty())
            sendUnread();   // none of them may name a plan that goes
        while (!m_staleStatements.isEmpty())
            PQclear(PQexec(m_conn, ("DEALLOCATE " + m_staleStatements.takeLast()).constData()));
        key = utf8;
        key.append('\0').append(reinterpret_cast<const char *>(types.constData()), types.size() * qsizetype(sizeof(unsigned)));
        auto it = m_statements.find(key);
        if (it != m_statements.end()) {
            it->lastUse = ++m_statementUse;
            return &it->name;
        }
        if (m_statements.size() >= kStatementsKept) {
            sendUnread();
            auto oldest = m_statements.begin();
            for (auto i = m_statements.begin(); i != m_statements.end(); ++i)
                if (i->lastUse < oldest->lastUse)
                    oldest = i;
            Result d(PQexec(m_conn, ("DEALLOCATE " + oldest->name).constData()));
            if (PQresultStatus(d.r) != PGRES_COMMAND_OK)
                return nullptr;
            m_statements.erase(oldest);
        }
        KeptStatement k{"cv_st_" + QByteArray::number(++m_statementSerial), ++m_statementUse};
        Result r(PQprepare(m_conn, k.name.constData(), utf8.constData(), int(types.size()),
                           reinterpret_cast<const Oid *>(types.constData())));
        // a text the server refuses: its error is the statement's, as running it would give
        if (PQresultStatus(r.r) != PGRES_COMMAND_OK) {
            refused = std::exchange(r.r, nullptr);
            return nullptr;
        }
        return &m_statements.insert(key, k)->name;
    }

    // After DDL a kept plan may read a table whose columns changed: they are all made again.
    void forgetStatements()
    {
        if (m_statements.isEmpty())
            return;
        if (PQtransactionStatus(m_conn) == PQTRANS_INERROR)
            return;   // the failed script's rollback comes first; the names stay valid meanwhile
        Result d(PQexec(m_conn, "DEALLOCATE ALL"));
        if (PQresultStatus(d.r) == PGRES_COMMAND_OK) {
            m_statements.clear();
            m_staleStatements.clear();
        }
    }

    // Client SQL: refused outright when it is not a plain query or data change, then run under
    // the restricted role for the rest of the statement's transaction.
    void checkClient(const sql::Prepared &prep)
    {
        if (prep.statements > 1)
            throw DbError(QStringLiteral("denied"), QStringLiteral("only one statement per command text"));
        if (!clientStatementKinds().contains(prep.firstKeyword))
            throw DbError(QStringLiteral("denied"), QStringLiteral("not allowed in client SQL: %1").arg(prep.firstKeyword));
        // names spelled with escapes would slip past the word check below
        static const QRegularExpression escaped(QStringLiteral(R"(\bU&["'])"), QRegularExpression::CaseInsensitiveOption);
        if (prep.text.contains(escaped))
            throw DbError(QStringLiteral("denied"), QStringLiteral("not allowed in client SQL: U& names"));
        for (const auto &w : prep.words + prep.quotedNames)
            if (forbiddenFunction(w))
                throw DbError(QStringLiteral("denied"), QStringLiteral("not allowed in client SQL: %1").arg(w));
        sql::refuseWholeTableChange(prep);
    }

    // Client SQL runs on the companion: in its own transaction, or in the owner's.
    template <typename F>
    auto guarded(Access access, const sql::Prepared &prep, F &&work)
    {
        if (access == Access::Owner)
            return work(*this);
        checkClient(prep);
        PgConnection &c = clientSide();
        const bool own = !c.m_inTx;
        const int ms = shared->options.clientStatementTimeoutMs;
        auto fired = std::make_shared<std::atomic<bool>>(false);
        Armed armed{CancelTimer::instance().arm(ms, c.m_ownCancel, fired)};
        if (own)
            c.beginClient();
        try {
            auto result = work(c);
            if (own)
                c.commit();
            return result;
        } catch (...) {
            if (own)
                c.rollback();
            if (fired->load())
                throw statementTimedOut(ms);
            throw;
        }
    }

    QString roleName() const
    {
        // only a plain identifier: it comes from the server's configuration, never from a client
        QString r = shared->options.clientRole;
        r.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
        return r;
    }

    QList<FieldDef> describe(PGresult *res, const sql::Prepared &prep)
    {
        const QStringList &words = prep.words;
        const int n = PQnfields(res);
        QList<FieldDef> fields;
        fields.reserve(n);
        QStringList engineNames;
        for (int i = 0; i < n; ++i)
            engineNames.append(QString::fromUtf8(PQfname(res, i)));
        // what the statement writes, where PostgreSQL answers folded names
        const QStringList written = sql::servedNames(prep.selectList, engineNames);
        for (int i = 0; i < n; ++i) {
            const unsigned table = PQftable(res, i);
            const int col = PQftablecol(res, i);
            const QString pgName = QString::fromUtf8(PQfname(res, i));
            FieldDef f;
            if (table && col > 0) {
                f = catalogueColumn(table, col);
                if (pgName.compare(f.originColumn, Qt::CaseInsensitive) != 0)
                    f.name = sql::spelledAs(words, pgName);
            } else {
                f = fieldFromType(PQftype(res, i), PQfmod(res, i));
                // a computed text ('SIM', a || b) is a text field on SQLite, never a memo
                if (f.type == FieldType::Memo)
                    f.type = FieldType::String;
                f.readOnly = true;
                f.name = sql::spelledAs(words, pgName);
            }
            // a column traced to its table keeps the schema's spelling
            if (!written[i].isEmpty() && !(table && col > 0 && pgName.compare(f.originColumn, Qt::CaseInsensitive) == 0))
                f.name = written[i];
            fields.append(f);
        }
        makeNamesUnique(fields);
        return fields;
    }

    FieldDef catalogueColumn(unsigned table, int col)
    {
        const quint64 key = (quint64(table) << 16) | quint64(col);
        {
            QMutexLocker l(&shared->catalogueMutex);
            auto it = shared->columns.constFind(key);
            if (it != shared->columns.cend())
                return *it;
            if (shared->tablesLoaded.contains(table))
                return {};
        }
        const QByteArray oid = QByteArray::number(table);
        const char *vals[] = {oid.constData()};
        Result r(PQexecParams(m_conn,
            "SELECT c.relname, a.attname, a.attnum, a.attnotnull, a.atttypid, a.atttypmod, "
            " (a.attidentity <> '' OR COALESCE(pg_get_expr(d.adbin, d.adrelid), '') ~ '^nextval') AS autoinc, "
            " EXISTS (SELECT 1 FROM pg_index i WHERE i.indrelid = c.oid AND i.indisprimary AND a.attnum = ANY(i.indkey)) AS pk, "
            " a.attgenerated <> '' AS generated "
            "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
            "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
            "WHERE a.attrelid = $1::oid AND a.attnum > 0 AND NOT a.attisdropped",
            1, nullptr, vals, nullptr, nullptr, 0));
        if (PQresultStatus(r.r) != PGRES_TUPLES_OK)
            throw errorFrom(m_conn, r.r);
        QHash<quint64, FieldDef> loaded;
        for (int row = 0; row < PQntuples(r.r); ++row) {
            FieldDef f = fieldFromType(QByteArray(PQgetvalue(r.r, row, 4)).toUInt(), QByteArray(PQgetvalue(r.r, row, 5)).toInt());
            f.originTable = shared->tableName(QString::fromUtf8(PQgetvalue(r.r, row, 0)));
            f.originColumn = shared->columnName(f.originTable, QString::fromUtf8(PQgetvalue(r.r, row, 1)));
            f.name = f.originColumn;
            f.required = PQgetvalue(r.r, row, 3)[0] == 't';
            f.key = PQgetvalue(r.r, row, 7)[0] == 't';
            if (PQgetvalue(r.r, row, 6)[0] == 't') {
                f.type = FieldType::AutoInc;
                f.required = false;
            }
            if (PQgetvalue(r.r, row, 8)[0] == 't')
                f.readOnly = true;
            loaded.insert((quint64(table) << 16) | QByteArray(PQgetvalue(r.r, row, 2)).toULongLong(), f);
        }
        QMutexLocker l(&shared->catalogueMutex);
        for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
            shared->columns.insert(it.key(), it.value());
        shared->tablesLoaded.insert(table, true);
        return loaded.value(key);
    }

    static QList<Row> rowsOf(PGresult *res, const QList<FieldDef> &fields, int from = 0, int to = -1)
    {
        QList<Row> rows;
        const int n = to < 0 ? PQntuples(res) : to, m = int(fields.size());
        rows.reserve(qMax(0, n - from));
        for (int i = from; i < n; ++i) {
            Row r;
            r.reserve(m);
            for (int j = 0; j < m; ++j)
                r.append(PQgetisnull(res, i, j) ? QVariant() : valueOf(fields[j], PQgetvalue(res, i, j), PQgetlength(res, i, j)));
            rows.append(std::move(r));
        }
        return rows;
    }

    cv::data::DataPacket query(const QString &sql, const cv::data::Params &params, Access access) override
    {
        settleCursors();
        const sql::Prepared prep = readText(sql);
        return guarded(access, prep, [&](PgConnection &c) {
            Result r(c.run(prep.text, prep, params));
            const auto st = PQresultStatus(r.r);
            if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
                throw errorFrom(c.m_conn, r.r);
            cv::data::DataPacket p;
            p.fields = c.describe(r.r, prep);
            p.rows = rowsOf(r.r, p.fields);
            return p;
        });
    }

    qint64 exec(const QString &sql, const cv::data::Params &params, Access access) override
    {
        settleCursors();
        const sql::Prepared prep = readText(sql);
        return guarded(access, prep, [&](PgConnection &c) {
            Result r(c.run(prep.text, prep, params));
            const auto st = PQresultStatus(r.r);
            if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
                throw errorFrom(c.m_conn, r.r);
            return qint64(QByteArray(PQcmdTuples(r.r)).toLongLong());
        });
    }

    std::unique_ptr<Cursor> openCursor(const QString &sql, const cv::data::Params &params, Access access) override
    {
        const sql::Prepared prep = readText(sql);
        if (access == Access::Client)
            checkClient(prep);
        if (prep.firstKeyword != QLatin1String("SELECT") && prep.firstKeyword != QLatin1String("WITH")
            && prep.firstKeyword != QLatin1String("VALUES")) {
            // data changes return no rows to page through
            auto p = query(sql, params, access);
            return std::make_unique<PgCursor>(this, QString(), p.fields, p.rows);
        }
        settleCursors();
        const QString name = QStringLiteral("cv_cursor_%1").arg(++cursorSerial);
        // WITH HOLD keeps the rows after the transaction ends; a client cursor lives on the
        // companion, so they are computed as the restricted role even at commit
        const auto declare = [&](PgConnection &c) {
            Result r(c.run(QStringLiteral("DECLARE %1 NO SCROLL CURSOR WITH HOLD FOR ").arg(name) + prep.text, prep, params));
            if (PQresultStatus(r.r) != PGRES_COMMAND_OK)
                throw errorFrom(c.m_conn, r.r);
            Result d(PQdescribePortal(c.m_conn, name.toUtf8().constData()));
            if (PQresultStatus(d.r) != PGRES_COMMAND_OK)
                throw errorFrom(c.m_conn, d.r);
            return std::make_unique<PgCursor>(&c, name, c.describe(d.r, prep));
        };
        PgConnection &c = access == Access::Owner ? *this : clientSide();
        if (c.m_inTx)   // the caller's transaction: the rows not fetched by its commit are kept then
            return guarded(access, prep, declare);
        const int ms = access == Access::Client ? qMax(0, shared->options.clientStatementTimeoutMs) : 0;
        auto fired = std::make_shared<std::atomic<bool>>(false);
        const quint64 timer = CancelTimer::instance().arm(ms, c.m_ownCancel, fired);
        try {
            c.raw("BEGIN");
            auto cursor = declare(c);
            cursor->ownTransaction(timer, std::move(fired), ms);
            return cursor;
        } catch (...) {
            PQclear(PQexec(c.m_conn, "ROLLBACK"));
            CancelTimer::instance().disarm(timer);
            if (fired && fired->load())
                throw statementTimedOut(ms);
            throw;
        }
    }

    PGconn *m_conn = nullptr;
    bool m_inTx = false;
    bool m_isClient = false;
    struct KeptStatement {
        QByteArray name;
        quint64 lastUse = 0;
    };
    static constexpr qsizetype kStatementsKept = 256;
    QHash<QByteArray, KeptStatement> m_statements;   // by text and parameter types
    QByteArrayList m_staleStatements;                // to deallocate once the transaction allows
    QHash<QString, sql::Prepared> m_texts;
    struct Unread {
        QByteArray name, key;   // the kept plan, and its key there
        Bound bound;
    };
    static constexpr qsizetype kUnreadKept = 64;   // a pipeline's answers stay far below the socket's buffers
    QList<Unread> m_unread;
    bool m_pipelineLost = false;
    quint64 m_statementUse = 0, m_statementSerial = 0;
    quint64 m_keptGeneration = 0;   // the schema generation the kept plans were made under
    std::unique_ptr<PgConnection> m_client;
    PgCursor *m_unsettled = nullptr;   // a cursor whose own transaction is still open
    int m_cursors = 0;                 // cursors alive on this connection
    QStringList m_savepoints;   // open in the owner's transaction, outermost first
    std::shared_ptr<CancelSet> m_cancel = std::make_shared<CancelSet>();
    PGcancel *m_ownCancel = nullptr;
};

PgCursor::PgCursor(PgConnection *c, QString name, QList<FieldDef> fields, QList<Row> buffered)
    : m_conn(c), m_name(std::move(name)), m_fields(std::move(fields)), m_buffer(std::move(buffered))
{
    ++m_conn->m_cursors;
}

PgCursor::~PgCursor()
{
    const struct Count { PgConnection *c; ~Count() { --c->m_cursors; } } count{m_conn};
    if (m_ownTx) {
        try {
            settle(false);
        } catch (...) {
            abandon();
        }
    }
    takeSent();
    PQclear(m_next);
    dropAhead();
    if (!m_name.isEmpty() && !m_closed && m_conn->m_conn && PQstatus(m_conn->m_conn) == CONNECTION_OK) {
        if (PQtransactionStatus(m_conn->m_conn) != PQTRANS_INERROR)
            PQclear(PQexec(m_conn->m_conn, ("CLOSE " + m_name).toUtf8().constData()));
    }
}

void PgCursor::ownTransaction(quint64 timer, std::shared_ptr<std::atomic<bool>> fired, int timeoutMs)
{
    m_ownTx = true;
    m_timer = timer;
    m_fired = std::move(fired);
    m_timeoutMs = timeoutMs;
    m_conn->m_unsettled = this;
}

void PgCursor::endOwnTransaction() noexcept
{
    m_ownTx = false;
    if (m_conn->m_unsettled == this)
        m_conn->m_unsettled = nullptr;
    CancelTimer::instance().disarm(std::exchange(m_timer, 0));
}

void PgCursor::settle(bool keepRows)
{
    if (!m_ownTx)
        return;
    takeSent();
    PGconn *conn = m_conn->m_conn;
    if (PQtransactionStatus(conn) == PQTRANS_INERROR) {
        // a chunk asked for ahead failed: its error is the rows'
        if (m_next && PQresultStatus(m_next) != PGRES_TUPLES_OK) {
            Result failed(std::exchange(m_next, nullptr));
            throw errorFrom(conn, failed.r);
        }
        throw DbError(QStringLiteral("sql"), QStringLiteral("the transaction of the rows failed"));
    }
    const bool readToEnd = m_end && aheadLeft() == 0 && (!m_next || PQntuples(m_next) == 0);
    if ((readToEnd || !keepRows) && !m_closed) {
        Result r(PQexec(conn, ("CLOSE " + m_name).toUtf8().constData()));
        if (PQresultStatus(r.r) != PGRES_COMMAND_OK)
            throw errorFrom(conn, r.r);
        m_closed = true;
    }
    Result r(PQexec(conn, "COMMIT"));
    if (PQresultStatus(r.r) != PGRES_COMMAND_OK)
        throw errorFrom(conn, r.r);
    endOwnTransaction();
}

void PgCursor::abandon() noexcept
{
    takeSent();
    PQclear(std::exchange(m_next, nullptr));
    dropAhead();
    if (m_conn->m_conn)
        PQclear(PQexec(m_conn->m_conn, "ROLLBACK"));
    // the cursor was declared in that transaction and went with it
    m_closed = true;
    m_end = true;
    endOwnTransaction();
}

std::exception_ptr PgCursor::lose(std::exception_ptr e) noexcept
{
    if (m_fired && m_fired->load())
        e = std::make_exception_ptr(statementTimedOut(m_timeoutMs));
    abandon();
    m_lost = e;
    return e;
}

void PgCursor::settleQuietly() noexcept
{
    try {
        settle();
    } catch (...) {
        lose(std::current_exception());
    }
}

template <typename F>
auto PgCursor::reading(F &&read)
{
    if (m_lost)
        std::rethrow_exception(m_lost);
    try {
        auto result = read();
        settle();
        return result;
    } catch (...) {
        if (!m_ownTx)
            throw;
        std::rethrow_exception(lose(std::current_exception()));
    }
}

QList<Row> PgCursor::fetch(int count)
{
    return reading([&] { return fetchRows(count); });
}

int PgCursor::writeRows(cv::data::PacketWriter &w, int count, qsizetype byteCap)
{
    return reading([&] { return writeInto(w, count, byteCap); });
}

bool PgCursor::hasMoreRows()
{
    return reading([&] { return moreRows(); });
}

QList<Row> PgCursor::fetchRows(int count)
{
    if (m_name.isEmpty()) {
        const qsizetype n = count < 0 ? m_buffer.size() : qMin<qsizetype>(count, m_buffer.size());
        QList<Row> rows = m_buffer.mid(0, n);
        m_buffer.remove(0, n);
        m_end = m_buffer.isEmpty();
        return rows;
    }
    QList<Row> ahead;
    takeSent();
    // rows a packet left in the chunk it stopped in come first, then the chunk asked for ahead
    while (m_ahead || m_next) {
        if (!m_ahead) {
            m_ahead = std::exchange(m_next, nullptr);
            if (PQresultStatus(m_ahead) != PGRES_TUPLES_OK) {
                Result failed(std::exchange(m_ahead, nullptr));
                throw errorFrom(m_conn->m_conn, failed.r);
            }
            if (PQntuples(m_ahead) < m_nextCount)
                m_end = true;
        }
        const int take = count < 0 ? aheadLeft() : qMin(count, aheadLeft());
        ahead += PgConnection::rowsOf(m_ahead, m_fields, m_aheadRow, m_aheadRow + take);
        m_aheadRow += take;
        if (aheadLeft() == 0)
            dropAhead();
        if (count >= 0 && (count -= take) == 0)
            return ahead;
    }
    if (m_end)
        return ahead;
    const QString sql = count < 0 ? QStringLiteral("FETCH ALL FROM %1").arg(m_name)
                                  : QStringLiteral("FETCH FORWARD %1 FROM %2").arg(count).arg(m_name);
    Result r(PQexec(m_conn->m_conn, sql.toUtf8().constData()));
    if (PQresultStatus(r.r) != PGRES_TUPLES_OK)
        throw errorFrom(m_conn->m_conn, r.r);
    auto rows = PgConnection::rowsOf(r.r, m_fields);
    if (count < 0 || rows.size() < count)
        m_end = true;
    return ahead.isEmpty() ? rows : ahead + rows;
}

void PgCursor::dropAhead()
{
    PQclear(m_ahead);
    m_ahead = nullptr;
    m_aheadRow = 0;
}

void PgCursor::sendNext(int count)
{
    if (m_sent || m_next || m_end)
        return;
    if (PQsendQuery(m_conn->m_conn, QStringLiteral("FETCH FORWARD %1 FROM %2").arg(count).arg(m_name).toUtf8().constData())) {
        m_sent = true;
        m_sentCount = count;
    }
}

void PgCursor::takeSent()
{
    if (!m_sent)
        return;
    m_sent = false;
    // the answer, then the end of it: the connection is free again
    PGresult *r = PQgetResult(m_conn->m_conn);
    while (PGresult *more = PQgetResult(m_conn->m_conn))
        PQclear(more);
    PQclear(m_next);
    m_next = r;
    m_nextCount = m_sentCount;
}

bool PgCursor::fetchAhead(int count)
{
    dropAhead();
    takeSent();
    if (m_next) {
        // the chunk asked for ahead, whatever its size
        count = m_nextCount;
    } else if (m_end) {
        return false;
    }
    Result r(m_next ? std::exchange(m_next, nullptr)
                    : PQexec(m_conn->m_conn, QStringLiteral("FETCH FORWARD %1 FROM %2").arg(count).arg(m_name).toUtf8().constData()));
    if (PQresultStatus(r.r) != PGRES_TUPLES_OK)
        throw errorFrom(m_conn->m_conn, r.r);
    if (PQntuples(r.r) < count)
        m_end = true;
    if (PQntuples(r.r) == 0)
        return false;
    std::swap(m_ahead, r.r);
    return true;
}

bool PgCursor::moreRows()
{
    if (m_name.isEmpty())
        return !atEnd();
    return aheadLeft() > 0 || (!m_end && fetchAhead(1));
}

// Values as fetch() reads them (text results, by column index), written as the packet writer
// would write those values, with no QVariant or QString made on the way.
int PgCursor::writeInto(cv::data::PacketWriter &w, int count, qsizetype byteCap)
{
    // whatever happens, the chunk asked for ahead is read before the connection is used again
    struct TakeSent {
        PgCursor *c;
        ~TakeSent() { c->takeSent(); }
    } takeSent{this};
    const int m = int(m_fields.size());
    int written = 0;
    // chunks small enough that a wide row does not hold megabytes in one result
    const auto chunkFor = [&](qsizetype room, int rows) {
        qsizetype chunk = m_widest > 0 ? room / m_widest : 16;
        chunk = std::clamp<qsizetype>(chunk, 1, 10000);
        if (count >= 0)
            chunk = qMin<qsizetype>(chunk, count - rows);
        return int(chunk);
    };
    while ((count < 0 || written < count) && (written == 0 || w.size() <= byteCap)) {
        if (aheadLeft() == 0) {
            if (!fetchAhead(chunkFor(byteCap - w.size(), written)))
                break;
            // the next chunk of this packet, when it will take one, is made while this is written
            const int after = written + aheadLeft();
            const qsizetype room = byteCap - w.size() - qsizetype(aheadLeft()) * m_widest;
            if (m_widest > 0 && room > m_widest && (count < 0 || after < count))
                sendNext(chunkFor(room, after));
        }
        const int i = m_aheadRow++;
        const qsizetype before = w.size();
        w.beginRow(m);
        for (int j = 0; j < m; ++j) {
            if (PQgetisnull(m_ahead, i, j)) {
                w.null();
                continue;
            }
            const char *v = PQgetvalue(m_ahead, i, j);
            const int len = PQgetlength(m_ahead, i, j);
            const FieldDef &f = m_fields[j];
            switch (f.type) {
            case FieldType::Boolean: w.boolean(v[0] == 't'); break;
            case FieldType::Integer: case FieldType::LargeInt: case FieldType::AutoInc:
                w.integer(numberOf<qint64>(v, len));
                break;
            case FieldType::Float: case FieldType::Currency: case FieldType::Decimal:
                w.real(numberOf<double>(v, len));
                break;
            case FieldType::Date: w.date(cv::data::parseIsoDateParts(v, len)); break;
            case FieldType::Time: w.time(cv::data::parseIsoTimeParts(v, qMin(len, 8))); break;
            case FieldType::DateTime: w.dateTime(cv::data::parseIsoDateTimeParts(v, len)); break;
            case FieldType::Blob:
                w.value(valueOf(f, v, len));
                break;
            case FieldType::FixedChar: w.utf8Padded(v, len, f.size); break;
            default: w.utf8(v, len); break;
            }
        }
        m_widest = qMax(m_widest, w.size() - before);
        ++written;
    }
    if (aheadLeft() == 0)
        dropAhead();
    return written;
}

std::unique_ptr<Connection> openPostgres(std::shared_ptr<Shared> shared)
{
    return std::make_unique<PgConnection>(std::move(shared));
}

} // namespace cv::db::detail
