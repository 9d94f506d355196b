#pragma once
// Providers of one server identity and the per-session state that serves them: the generic
// provider (client SQL, guarded), named providers whose query a method sets for one session
// (the "ConsultaRE" pattern), master/detail providers whose detail rows come as a Nested field
// per master row, packet fetching with a cursor kept per session, and the resolver that applies
// a delta to the origin tables by key.

#include "platform/data/Provider.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

namespace cv::db {

class Connection;
class Cursor;

inline constexpr auto GenericProvider = "DataSetProvider_Geral";

// A detail dataset of a master/detail provider. Its SQL names the link parameters after the
// detail columns (":Perfil"); each link binds that parameter from a master field, and on insert
// a master's server-assigned value is carried into the detail column.
struct DetailDef {
    QString field;                         // name of the Nested field in the master rows
    QString sql;
    struct Link { QString masterField; QString detailField; };
    QList<Link> links;
    QList<DetailDef> details;              // deeper levels
};

// A key the server hands out on insert when the client leaves it empty: the next number of
// `counter`, zero-padded to the field's size ("0878" for a CHAR(4) menu Id). With `counterFrom`
// the counter is `counter` + "." + that field's trimmed value in the row (one counter per
// branch); several fields separated by commas ("Empresa,SerieDaFatura") each add theirs, in order. With `perMaster` (detail levels) the number is the greatest stored under the same
// master plus one, the master row locked first (`groupBy` does the same for top-level rows, and
// narrows a detail's group to the rows with the same values of those detail fields).
// With `always` the server numbers a top-level
// row whatever the client sent; the fields named in `placeholderIn` that held the value the
// client sent as this field's placeholder take the new number too.
struct NumberedField {
    QString field;
    QString counter;
    QString counterFrom = {};
    bool perMaster = false;
    bool always = false;
    QStringList placeholderIn = {};
    // A top-level row numbered as a line of another table's row (a provider of its own for the
    // lines of an invoice): the greatest stored value among the rows with the same `groupBy`
    // fields plus one, the row of `lockTable` with those key values locked first.
    QStringList groupBy = {};
    QString lockTable = {};
    // With `always`: a detail level's own key is numbered whatever the client sent too (a
    // link copied from the master never is), so a workstation's placeholder never stays.
    bool inDetails = false;
};

// A field of a new top-level row the server fills from the session, whatever the client sent;
// `Today` is the day of the server's clock (midnight), for rows listed by their day of entry.
struct StampedField {
    enum class From { Login, Branch, Today };
    QString field;
    From from;
};

class Connection;
// Checked in the write transaction for each stored top-level row a delta changes, deletes or
// whose details it changes, by its key columns and old values; a non-empty result refuses the
// row with that message.
using StoredRowCheck = std::function<QString(Connection &, const cv::data::Params &key)>;

// The logged-in user a session writes for, as the server knows it (never as the client says).
struct ProviderWriter {
    QString login, level, branch;
    // Whether the user may use one of these screens (the menu's Form names), read on the
    // session's connection; unset: no menu right at all.
    std::function<bool(Connection &, const QStringList &forms)> menuRight = {};
    QDateTime now = {};                    // the server's clock when the delta arrived
};

// Throws cv::data::RemoteError("denied") for a delta this writer may not apply.
using WriteRule = std::function<void(const cv::data::Delta &, const ProviderWriter &)>;

struct ProviderDef {
    QString name;
    QString sql;                           // empty: a method must set the query for the session
    bool allowCommandText = false;         // true: the client's SQL is run (guarded); false: only
                                           // `sql` itself, whatever its spacing and case
    bool readOnly = false;                 // refuses applyUpdates
    QList<DetailDef> details;
    QList<NumberedField> numbered;
    QList<StampedField> stamped;
    StoredRowCheck checkStored;
    // A right the rows carry: throws cv::data::RemoteError("denied") for a delta this writer may
    // not apply, before anything is written. Empty: every logged-in user may write.
    WriteRule checkWrite;
    // A write right that depends on stored settings: runs in the write transaction, before any
    // row is written, and refuses the whole delta by throwing cv::data::RemoteError("denied").
    std::function<void(Connection &, const cv::data::Delta &, const ProviderWriter &)> checkWriteStored;
    // True: a change or delete reaches only rows this session was served through the provider
    // (by their key), so old values copied from elsewhere cannot aim it at another row.
    bool servedRowsOnly = false;
    // Type and size of computed columns (a composed text) by name, which SQLite cannot report.
    QList<cv::data::FieldDef> computedFields = {};
    // The record a provider promises its clients, whatever each engine reports for its columns:
    // the fields named here come first, in this order, with this type, size and required mark; their texts are
    // cut to the size and fixed texts padded to it, integers and reals converted. A name
    // "Nested.Field" shapes a field of a detail level. Rows then never stream straight from the
    // cursor.
    QList<cv::data::FieldDef> servedShape = {};
    // True: a packet is stored whole or not at all, whatever error limit the client sent.
    bool allOrNothing = false;
    // The screens (menu Form names) whose users may write through this provider; empty: every
    // logged-in user. Checked before anything is written.
    QStringList writeMenu = {};
    // Further statements of its own the provider takes back the same way (a screen's search
    // modes, each with its bound values); the rows they serve are written like `sql`'s.
    QStringList statements = {};
    // Runs in the write transaction once every row of a delta was applied without a refusal (a
    // total kept from the lines the delta changed); throws cv::data::RemoteError to undo it all.
    std::function<void(Connection &, const cv::data::Delta &, const ProviderWriter &)> afterWrite = {};
};

// Fields of a servedShape: `textos` as texts of their sizes, then `outros` of their types, each
// named "nivel.Campo" under a nested level (`nivel` null for the top level).
QList<cv::data::FieldDef> servedFields(const char *nivel, std::initializer_list<std::pair<const char *, int>> textos,
                                       std::initializer_list<std::pair<const char *, cv::data::FieldType>> outros = {});

// What a write right looks at: each changed row of a delta, at any depth, whose fields come from
// `table`, with the value of `column` (matched by origin, as the resolver writes it) before and
// after the change. An update or delete holds the old value in its WHERE, so the stored row must
// agree with `before`; a row whose delta leaves the column out has `carried` false, and a right
// that depends on the column refuses it.
struct WrittenRow {
    cv::data::UpdateKind kind = cv::data::UpdateKind::Unmodified;
    bool carried = false;
    QVariant before, after;
};
QList<WrittenRow> writtenRows(const cv::data::Delta &delta, const QString &table, const QString &column);

// A right that rows of some tables carry whoever writes them: checked on every delta of every
// provider (the generic one included), before anything is written. Those tables are read-only
// to client SQL statements (never client-writable); the resolver writes their rows, once the rule
// let the delta through, with the server's rights.
// `checkStored` reads the database in the write transaction for each row of those tables a
// delta inserts, changes or deletes, at any depth: `values` are the row's columns (by origin
// column) as stored before the change, or as sent for an insert; a change that moves a row is
// checked again with its new values as an insert. A non-empty result refuses the row with it.
using StoredTableCheck = std::function<QString(Connection &, const QString &table, cv::data::UpdateKind kind,
                                               const cv::data::Params &values)>;
// `writers`, when not empty, are the only providers whose deltas may write rows of those tables
// (any other, the generic one included, has each such row refused): rows that only a provider's
// numbering, keys and guards may store.
// `follow` keeps another table in step with a row of `tables` (a state the row implies): it runs
// in the row's savepoint once the checks let the row through, before the row is inserted,
// changed or deleted, with its values as for checkStored; an insert's values may be completed
// here (the row is stored with them). A non-empty result refuses the row and undoes both.
using StoredTableFollow = std::function<QString(Connection &, const QString &table, cv::data::UpdateKind kind,
                                                cv::data::Params &values, const ProviderWriter &writer)>;
struct TableRule {
    QStringList tables;
    WriteRule check;
    StoredTableCheck checkStored = {};
    QStringList writers = {};
    StoredTableFollow follow = {};
};

// The providers of one identity; the generic provider is always present. Fill before serving,
// read concurrently afterwards.
class ProviderRegistry {
public:
    ProviderRegistry();
    void add(ProviderDef def);
    const ProviderDef *find(const QString &name) const;   // case-insensitive
    QStringList names() const;                            // sorted, the generic provider too
    void addTableRule(TableRule rule);
    const QList<TableRule> &tableRules() const { return m_tableRules; }
private:
    QHash<QString, ProviderDef> m_defs;
    QList<TableRule> m_tableRules;
};

// One session's providers on one connection. The resolver writes only columns this session was
// served through the provider, takes keys and read-only flags from the server's own metadata (not
// from the delta), never writes credential columns through the generic provider, and stores a
// USUARIO.Senha written through a named provider as a password hash of the row's Login. Each call runs in its own transaction, or joins
// the connection's transaction when a method already opened one. Throws cv::data::RemoteError
// (DbError) for unknown providers, refused SQL and database failures.
class ProviderSession : public cv::data::ProviderConnection {
public:
    ProviderSession(Connection &connection, std::shared_ptr<const ProviderRegistry> registry);
    ~ProviderSession() override;

    // What a method does for a named provider before the client opens it.
    void setQuery(const QString &provider, const QString &sql, const cv::data::Params &params = {});

    cv::data::OpenResult open(const cv::data::OpenRequest &request) override;
    cv::data::OpenResult fetchMore(const QString &provider, qint64 cursor, int packetRecords) override;
    cv::data::ApplyResult applyUpdates(const QString &provider, const cv::data::Delta &delta,
                                       int maxErrors) override;
    // The same two for the server's wire: the packet as its CBOR bytes, its rows written from the
    // database cursor with no row values in between where the back end can.
    struct WirePacket {
        QByteArray bytes;
        bool more = false;
        qint64 cursor = 0;
    };
    WirePacket openForWire(const cv::data::OpenRequest &request);
    WirePacket fetchMoreForWire(const QString &provider, qint64 cursor, int packetRecords);
    // The bytes of a wire packet (or its frame) once written: their buffer serves the next packet.
    void recycle(QByteArray &&sent);

    void closeCursors();                   // drops every open cursor of the session
    // Rows still to be fetched: their cursors live on the connection, which the session keeps.
    bool hasOpenCursors() const;
    // Takes over what `old` (on a connection given back to the pool, or one the database lost)
    // knew of the session: the queries its methods set, the rows it served and its writer; its
    // cursors end with that connection.
    void carryOn(ProviderSession &old);

    // Who the session's writes are for; the server sets it from the logged-in user.
    void setWriter(ProviderWriter writer);

private:
    void checkClientWrites(const QString &sql, const QString &provider);
    // With `wire` set the packet goes there as bytes and the result's packet stays empty.
    cv::data::OpenResult openAs(const cv::data::OpenRequest &request, QByteArray *wire);
    cv::data::OpenResult fetchMoreAs(const QString &provider, qint64 cursor, int packetRecords, QByteArray *wire);
    struct State;
    Connection &m_conn;
    std::shared_ptr<const ProviderRegistry> m_registry;
    std::unique_ptr<State> m_state;
};

// A statement with its bound values as one value (kept across a login's connections) and back;
// an empty statement from anything else.
QVariant statementAsValue(const QString &sql, const cv::data::Params &params);
std::pair<QString, cv::data::Params> statementFromValue(const QVariant &value);

} // namespace cv::db
