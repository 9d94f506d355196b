/*
 * Serves datasets to clients through registered providers and writes their edited rows back. An
 * open picks a statement, reads a first packet of rows and keeps the cursor under a handle when
 * rows remain, so later fetches go on from there. While reading, the session remembers the origin
 * of the served columns, and for some providers the row keys. A write rebuilds its plan from that
 * memory, not from what the client claims, so a provider must be opened before its changes can be
 * applied. Rows are resolved one by one under savepoints in one transaction, masters and details
 * recursively, and refusals are collected for the client.
 */
#include "appserver/db/Providers.h"
#include "appserver/db/Database.h"
#include "appserver/db/Internal.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Password.h"
#include "appserver/db/Schema.h"
#include "appserver/db/SqlText.h"
#include "platform/data/PacketStream.h"

#include <QSet>
#include <algorithm>
#include <optional>

namespace cv::db {

using cv::data::ApplyResult;
using cv::data::AppliedRow;
using cv::data::DataPacket;
using cv::data::Delta;
using cv::data::DeltaRow;
using cv::data::FieldDef;
using cv::data::FieldType;
using cv::data::OpenRequest;
using cv::data::OpenResult;
using cv::data::Param;
using cv::data::Params;
using cv::data::ReconcileError;
using cv::data::RemoteError;
using cv::data::Row;
using cv::data::UpdateKind;

ProviderRegistry::ProviderRegistry()
{
    // The generic provider is registered without a statement of its own, so opening it needs a
    // command text or a query set by a method. A later add() under the same name replaces it.
    ProviderDef generic;
    generic.name = QString::fromLatin1(GenericProvider);
    generic.allowCommandText = true;
    add(generic);
}

void ProviderRegistry::add(ProviderDef def)
{
    // The key is taken before the move, which leaves `def.name` unspecified. Lower case makes
    // lookups ignore case, and a second definition under the same name replaces the first.
    const QString key = def.name.toLower();
    m_defs.insert(key, std::move(def));
}

void ProviderRegistry::addTableRule(TableRule rule)
{
    // The order of adding matters: checks walk the rules in this order, so the first rule that
    // refuses gives the message.
    m_tableRules.append(std::move(rule));
}

QStringList ProviderRegistry::names() const
{
    // Gives the names as declared, not the lower-cased keys, sorted without regard to case.
    QStringList out;
    for (const ProviderDef &d : m_defs)
        out.append(d.name);
    out.sort(Qt::CaseInsensitive);
    return out;
}

// The pointer refers into the registry's own storage, so it must not be kept across a later add().
// An unknown name gives null, which callers turn into a not-found error.
const ProviderDef *ProviderRegistry::find(const QString &name) const
{
    auto it = m_defs.constFind(name.toLower());
    return it == m_defs.cend() ? nullptr : &*it;
}

namespace {

// A writer set up without the server's clock (direct provider sessions) stamps the machine's day.
QDate stampDay(const ProviderWriter &w) { return w.now.isValid() ? w.now.date() : QDate::currentDate(); }

QString columnKey(const QString &table, const QString &column)
{
    // Example: table "Pedido" and column "Numero" give "pedido.numero". The served metadata and
    // the list of secret columns are both looked up in this form.
    return table.toLower() + u'.' + column.toLower();
}

bool isGeneric(const ProviderDef &d)
{
    return d.name.compare(QLatin1String(GenericProvider), Qt::CaseInsensitive) == 0;
}

// A refused row and why; kept apart from DbError so the resolver can go on with other rows.
struct RowRefused {
    // The code the client reconciles by. `current` is filled only along with "conflict", where the
    // stored row goes back to the user for comparison.
    QString code;
    QString message;
    Row current;
};

// Narrows the database's error codes to those used in reconciliation: "not-null" becomes "check",
// "conflict" stays as it is, and a code not listed here becomes "error".
QString reconcileCode(const QString &dbCode)
{
    if (dbCode == QLatin1String("key-violation") || dbCode == QLatin1String("conflict") || dbCode == QLatin1String("not-found"))
        return dbCode;
    if (dbCode == QLatin1String("check") || dbCode == QLatin1String("not-null") || dbCode == QLatin1String("foreign-key"))
        return QStringLiteral("check");
    return QStringLiteral("error");
}

// One packet's bound: a client asking for every row (or a huge packet) gets them in packets of
// at most this many rows and about this many bytes and fetches the rest as it reads on.
constexpr int PacketRowCap = 50000;
constexpr qsizetype PacketByteCap = 32 * 1024 * 1024;

// An estimate, not the encoded size: 16 bytes per value plus the payload of texts and byte arrays.
// A row of one integer and one text of 10 characters counts 16 + 16 + 20 = 52.
qsizetype approxBytes(const Row &r)
{
    qsizetype n = 0;
    for (const QVariant &v : r) {
        n += 16;
        // read in place: a copy per value only to take its size cost two atomic counts
        if (v.metaType().id() == QMetaType::QString)
            n += static_cast<const QString *>(v.constData())->size() * 2;
        else if (v.metaType().id() == QMetaType::QByteArray)
            n += static_cast<const QByteArray *>(v.constData())->size();
    }
    return n;
}

// Up to `want` rows (-1: as many as the caps allow); one row over the caps is fetched too, so
// the caller can tell whether more follow.
QList<Row> fetchCapped(Cursor &c, int want, int *capped)
{
    // A negative or too large request becomes 50000. Zero stays zero, yet the loop below still
    // reads one row to learn whether more exist.
    const int limit = want < 0 || want > PacketRowCap ? PacketRowCap : want;
    *capped = limit;
    QList<Row> rows;
    qsizetype bytes = 0, widest = 0;
    // `<=` lets the list grow to limit + 1 rows; the extra one tells the caller that more follow.
    while (rows.size() <= limit && !c.atEnd()) {
        // small steps once rows are wide, so a packet overshoots its bytes by little
        qsizetype step = widest > 0 ? (PacketByteCap - bytes) / widest : 16;
        // The first step is at most 16 rows, since no width is known yet. With 30 MiB gathered and
        // a widest row of 1 MiB the next step is 2 rows. The upper bound never falls below 1,
        // because the loop runs only while rows.size() <= limit.
        step = qBound<qsizetype>(1, step, qMin<qsizetype>(500, limit + 1 - rows.size()));
        QList<Row> got = c.fetch(int(step));
        // An empty fetch ends the loop even if the cursor does not yet report its end, which keeps
        // the loop from spinning.
        if (got.isEmpty())
            break;
        for (auto &r : got) {
            const qsizetype n = approxBytes(r);
            bytes += n;
            widest = qMax(widest, n);
            rows.append(std::move(r));
        }
        // Over the byte cap, the last row read serves as the look-ahead. With 5 rows `capped`
        // becomes 4 and the fifth waits for the next packet. A single huge row is followed by one
        // more fetch; if nothing comes, `capped` is 1 and no further packet is announced.
        if (bytes > PacketByteCap) {
            // at least one row per packet; the row after the last one sent starts the next
            if (rows.size() == 1)
                rows += c.fetch(1);
            *capped = qMax(1, int(rows.size()) - 1);
            break;
        }
    }
    return rows;
}

} // namespace

// What a session keeps of a dataset that still has rows to send. It owns the cursor, so erasing
// the entry from the map closes the dataset.
struct OpenCursorState {
    QString provider;
    std::unique_ptr<Cursor> cursor;
    // The row read past the end of the last packet. It has already left the cursor, so the next
    // packet must start with it or it would be lost.
    std::optional<Row> pending;
    QList<DetailDef> details;
    QList<FieldDef> fields;    // with the Nested fields
    Params params;
};

// Held behind one pointer so that carryOn() can hand the whole state from one session to another
// with a single swap.
struct ProviderSession::State {
    QHash<QString, std::pair<QString, Params>> queries;           // provider (lower) -> query set by a method
    std::map<qint64, OpenCursorState> cursors;
    // Incremented before use, so the first handle is 1 and a handle is not given out twice within
    // one state.
    qint64 nextCursor = 0;
    // The metadata the resolver writes by. Opens add to it and nothing here removes from it, so
    // columns of an earlier open remain writable in the session.
    QHash<QString, QHash<QString, FieldDef>> served;               // provider (lower) -> table.column -> metadata
    // Once a provider is in this set it stays there, and its later writes are resolved as client
    // writes.
    QSet<QString> servedClientSql;                                 // providers (lower) that ran a client statement
    QHash<QString, QSet<QString>> servedKeys;                      // provider (lower) -> keys of the rows served
    ProviderWriter writer;
    cv::data::PacketWriter packets;   // kept: every packet of the session reuses its room
};

// The connection is held by reference and must outlive the session; the registry is shared.
ProviderSession::ProviderSession(Connection &connection, std::shared_ptr<const ProviderRegistry> registry)
    : m_conn(connection), m_registry(std::move(registry)), m_state(std::make_unique<State>()) {}

// Replaces the whole writer. The login, branch, clock and menu rights used in applyUpdates() come
// from it, and without a `menuRight` callback the checks that need one refuse.
void ProviderSession::setWriter(ProviderWriter writer) { m_state->writer = std::move(writer); }

ProviderSession::~ProviderSession()
{
    closeCursors();
}

void ProviderSession::closeCursors()
{
    m_state->cursors.clear();
}

bool ProviderSession::hasOpenCursors() const { return !m_state->cursors.empty(); }

// Takes over the queries, served metadata, keys and writer of another session, as when the
// connection is replaced. The old cursors are closed first because they were opened on the old
// session's connection, which is not carried over. What this session held goes to `old`.
void ProviderSession::carryOn(ProviderSession &old)
{
    old.closeCursors();
    std::swap(m_state, old.m_state);
}

void ProviderSession::setQuery(const QString &provider, const QString &sql, const Params &params)
{
    // Checked here so that a misspelt provider fails at once and not at a later open.
    if (!m_registry->find(provider))
        throw RemoteError(QStringLiteral("not-found"), QStringLiteral("Provider %1 não existe").arg(provider));
    // A new query replaces the one set before for the same provider. openAs() uses it when the
    // client sends no statement text.
    m_state->queries.insert(provider.toLower(), {sql, params});
}

namespace {

// A row's identity by the values of its key columns, named so that field order does not matter.
QString rowKey(const QList<FieldDef> &fields, const Row &row, const QList<int> &keys)
{
    // Example: key columns Filial = "1" and Cod = "7 " give "cod=7" and "filial=1" joined by the
    // separator character. Trimming makes a padded fixed-size text and its unpadded form the same
    // key, and the names are origin columns, so aliases do not matter.
    QStringList parts;
    for (int i : keys)
        parts.append(fields[i].originColumn.toLower() + u'=' + row.value(i).toString().trimmed());
    parts.sort();
    return parts.join(QChar(0x1f));
}

QList<int> keyColumns(const QList<FieldDef> &fields)
{
    QList<int> keys;
    // A key field without an origin table cannot be tied to a stored row and is left out.
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].key && !fields[i].originTable.isEmpty())
            keys.append(i);
    return keys;
}

void rememberKeys(QSet<QString> &served, const QList<FieldDef> &fields, const QList<Row> &rows)
{
    const QList<int> keys = keyColumns(fields);
    // Without key columns a row has no identity to remember.
    if (keys.isEmpty())
        return;
    for (const Row &r : rows)
        served.insert(rowKey(fields, r, keys));
}

// Reads the detail levels of a master for one open or fetch, and records the metadata of the
// columns it meets in the session's map. Detail columns must pass through here, or the resolver
// would treat them as not served.
class Opener {
public:
    Opener(Connection &c, QHash<QString, FieldDef> &served) : m_c(c), m_served(served) {}

    void remember(const QList<FieldDef> &fields)
    {
        // Computed columns have no origin and are skipped, so they cannot be written later. A
        // column met again takes its newest metadata.
        for (const auto &f : fields)
            if (!f.originTable.isEmpty() && !f.originColumn.isEmpty())
                m_served.insert(columnKey(f.originTable, f.originColumn), f);
    }

    // Field list of a detail level (its own Nested fields included), learnt without rows.
    QList<FieldDef> detailFields(const DetailDef &d)
    {
        Params nulls;
        // The statement's link parameters are bound to null, as no master row is at hand; only the
        // cursor's field list is read, not its rows.
        for (const auto &l : d.links)
            nulls.append(Param{l.detailField, QVariant()});
        auto cur = m_c.openCursor(d.sql, nulls);
        QList<FieldDef> fields = cur->fields();
        remember(fields);
        // Goes back through nestedField(), so the two methods walk the detail tree together and
        // stop at a level without details.
        for (const auto &sub : d.details)
            fields.append(nestedField(sub));
        return fields;
    }

    FieldDef nestedField(const DetailDef &d)
    {
        FieldDef f;
        f.name = d.field;
        f.type = FieldType::Nested;
        // Opens one cursor for this detail and one for each detail below it, just to learn the
        // columns. The list is needed even when no master row exists.
        f.nestedFields = std::make_shared<QList<FieldDef>>(detailFields(d));
        return f;
    }

    // Appends the Nested values of each detail to the rows.
    void addDetails(QList<Row> &rows, const QList<FieldDef> &masterFields, const QList<DetailDef> &details)
    {
        // Runs one query per detail and master row: 100 masters with 2 details make 200 queries,
        // before any deeper levels. Details form the outer loop so that each row receives its
        // packets in the order in which the callers append the Nested fields.
        for (const auto &d : details) {
            for (auto &row : rows) {
                Params p;
                for (const auto &l : d.links) {
                    int idx = -1;
                    for (int i = 0; i < masterFields.size(); ++i)
                        if (masterFields[i].name.compare(l.masterField, Qt::CaseInsensitive) == 0) { idx = i; break; }
                    // A link naming a column the master does not deliver is an error in the
                    // definition, so the whole open fails instead of returning unlinked details.
                    if (idx < 0)
                        throw RemoteError(QStringLiteral("sql"), QStringLiteral("master field %1 not found").arg(l.masterField));
                    p.append(Param{l.detailField, row.value(idx)});
                }
                DataPacket packet = m_c.query(d.sql, p);
                remember(packet.fields);
                if (!d.details.isEmpty()) {
                    // The deeper values are filled against the plain columns first, and the Nested
                    // fields are appended afterwards in the same order. Value n of a row thus
                    // belongs to field n.
                    const QList<FieldDef> plain = packet.fields;
                    addDetails(packet.rows, plain, d.details);
                    for (const auto &sub : d.details)
                        packet.fields.append(nestedField(sub));
                }
                // The packet goes at the end of the master row, behind its own columns and any
                // details already added.
                row.append(QVariant::fromValue(packet));
            }
        }
    }

private:
    Connection &m_c;
    QHash<QString, FieldDef> &m_served;
};

} // namespace

// Passing null for the wire buffer asks for fields and rows as values; openForWire() shares the
// same path but receives encoded bytes.
OpenResult ProviderSession::open(const OpenRequest &request) { return openAs(request, nullptr); }

ProviderSession::WirePacket ProviderSession::openForWire(const OpenRequest &request)
{
    WirePacket w;
    const OpenResult r = openAs(request, &w.bytes);
    w.more = r.more;
    w.cursor = r.cursor;
    return w;
}

// Hands the buffer of a packet already sent back to the session's writer for reuse. The caller
// gives up the bytes by the move.
void ProviderSession::recycle(QByteArray &&sent) { m_state->packets.recycle(std::move(sent)); }

OpenResult ProviderSession::fetchMore(const QString &provider, qint64 cursor, int packetRecords)
{
    return fetchMoreAs(provider, cursor, packetRecords, nullptr);
}

ProviderSession::WirePacket ProviderSession::fetchMoreForWire(const QString &provider, qint64 cursor, int packetRecords)
{
    WirePacket w;
    const OpenResult r = fetchMoreAs(provider, cursor, packetRecords, &w.bytes);
    w.more = r.more;
    w.cursor = r.cursor;
    return w;
}

namespace {

// Rows of a plain result go from the cursor into the packet bytes; rows that carry details or
// whose keys are remembered are needed as values, and go the long way.
bool streamable(const Cursor &c, const QList<DetailDef> &details, bool servedRowsOnly)
{
    return c.streamsRows() && details.isEmpty() && !servedRowsOnly;
}

// The packet's bytes with at most `want` rows (-1: as many as the caps allow); `more` tells
// whether rows remain on the cursor.
QByteArray streamPacket(cv::data::PacketWriter &w, Cursor &c, int want, bool &more)
{
    // The same bounds as in fetchCapped(), so streamed and value packets obey the same row limit.
    const int limit = want < 0 || want > PacketRowCap ? PacketRowCap : want;
    try {
        c.writeRows(w, limit, PacketByteCap);
        more = c.hasMoreRows();   // before the fields: a row read ahead may still type a computed column
    } catch (...) {
        w.clear();   // the writer is the session's: the next packet starts clean
        throw;
    }
    return w.finish(c.fields());
}

// One value in the type and size a shaped field promises.
QVariant shapedValue(const QVariant &v, const FieldDef &f)
{
    // Without this a null number would turn into 0 and a null text into an empty one.
    if (v.isNull())
        return v;
    switch (f.type) {
    case FieldType::String:
    case FieldType::FixedChar: {
        QString s = v.toString();
        // A size of 0 means no limit. With size 3, "ABCDE" becomes "ABC"; a FixedChar value is
        // then padded to its size as well.
        if (f.size > 0 && s.size() > f.size)
            s.truncate(f.size);
        return f.type == FieldType::FixedChar ? detail::padFixed(s, f.size) : s;
    }
    case FieldType::Integer:
        // Text that is not a number converts to 0 here, as Qt's conversions do not throw.
        return v.toInt();
    case FieldType::LargeInt:
        return v.toLongLong();
    case FieldType::Float:
        return v.toDouble();
    default:
        return v;
    }
}

// Puts the fields and values of one level into the shape: shaped fields first, in the shape's
// order, then the others as they came; detail levels by "Nested.Field".
void applyShape(QList<FieldDef> &fields, QList<Row> &rows, const QList<FieldDef> &shape, const QString &prefix)
{
    // `order[k]` is the source index of output column k, and `shapes[k]` its description for the
    // first `shaped` columns. With fields A, B, C and a shape naming C, A the order is 2, 0, 1 and
    // two columns are shaped.
    QList<int> order;
    QList<const FieldDef *> shapes;
    for (const FieldDef &s : shape) {
        // Keeps only the entries of this level. For the prefix "Itens." the name "Itens.Qtd"
        // belongs here, while "Itens.Lotes.Num" has a further dot and belongs one level down. At
        // the top level the prefix is empty, so any dotted name is passed over.
        if (!s.name.startsWith(prefix, Qt::CaseInsensitive) || s.name.indexOf(u'.', prefix.size()) >= 0)
            continue;
        const QString name = s.name.mid(prefix.size());
        // A source column is taken once, so two entries of one name match two columns in turn. A
        // shape entry with no matching column is ignored.
        for (int i = 0; i < fields.size(); ++i)
            if (!order.contains(i) && fields[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                order.append(i);
                shapes.append(&s);
                break;
            }
    }
    // Counted before the remaining columns are added; from here on `k < shaped` tells whether
    // `shapes[k]` exists.
    const int shaped = int(order.size());
    for (int i = 0; i < fields.size(); ++i)
        if (!order.contains(i))
            order.append(i);

    QList<FieldDef> out;
    out.reserve(fields.size());
    for (int k = 0; k < order.size(); ++k) {
        FieldDef f = fields[order[k]];
        // A Nested field may be placed by the shape but keeps its type; its inner columns are
        // shaped separately below.
        if (k < shaped && f.type != FieldType::Nested) {
            f.type = shapes[k]->type;
            f.size = shapes[k]->size;
            f.precision = shapes[k]->precision;
            f.required = shapes[k]->required;   // a joined column's NOT NULL says nothing of an outer join
        }
        out.append(f);
    }
    // Each row is rebuilt in the new order, so values and fields keep matching by position.
    for (Row &row : rows) {
        Row r;
        r.reserve(row.size());
        for (int k = 0; k < order.size(); ++k) {
            QVariant v = row.value(order[k]);
            const FieldDef &f = out[k];
            if (f.type == FieldType::Nested) {
                if (v.canConvert<DataPacket>()) {
                    DataPacket inner = v.value<DataPacket>();
                    // Extends the prefix with the detail's name, so the recursion picks that
                    // level's entries from the same flat shape list.
                    applyShape(inner.fields, inner.rows, shape, prefix + f.name + u'.');
                    v = QVariant::fromValue(inner);
                }
            } else if (k < shaped) {
                v = shapedValue(v, f);
            }
            r.append(v);
        }
        row = std::move(r);
    }
    // The field lists of the details are shaped too, with no rows, so that a detail described
    // without data shows the same columns as one with data. A new list is made because the old one
    // is held by a shared pointer and may have other users.
    for (FieldDef &f : out)
        if (f.type == FieldType::Nested && f.nestedFields) {
            QList<FieldDef> inner = *f.nestedFields;
            QList<Row> none;
            applyShape(inner, none, shape, prefix + f.name + u'.');
            f.nestedFields = std::make_shared<QList<FieldDef>>(std::move(inner));
        }
    // Replaced last, since the old order is read until the fields have been copied.
    fields = std::move(out);
}

void toWireForm(OpenResult &r, QByteArray *wire)
{
    // Without a buffer the caller wants values and the packet stays as it is. Otherwise the rows
    // are dropped after encoding, so they are not kept in memory twice.
    if (!wire)
        return;
    *wire = cv::data::encodePacket(r.packet);
    r.packet = DataPacket();
}

} // namespace

// The engine keeps client SQL off every table that is not declared client-writable; a declared
// one is written only by users of its screens, whom the session knows.
void ProviderSession::checkClientWrites(const QString &sql, const QString &provider)
{
    for (const QString &table : sql::writtenTables(sql)) {
        // Null means the table is not declared client-writable; such a table is passed over here
        // and left to the engine's guard. For a declared one, a missing `menuRight` callback
        // refuses just as a negative answer does.
        const QStringList *forms = clientWriteForms(table);
        if (forms && !(m_state->writer.menuRight && m_state->writer.menuRight(m_conn, *forms)))
            throw RemoteError(QStringLiteral("denied"),
                              QStringLiteral("Os registros de %1 não podem ser gravados por %2").arg(table, provider));
    }
}

// Chooses the statement in a fixed order: the provider's own statement sent back as text, then
// client text where it is allowed, then a query set by a method, then the declared one. It then
// opens the cursor and delivers the first packet, streamed as bytes where possible and built from
// values otherwise.
OpenResult ProviderSession::openAs(const OpenRequest &request, QByteArray *wire)
{
    const ProviderDef *def = m_registry->find(request.provider);
    if (!def)
        throw RemoteError(QStringLiteral("not-found"), QStringLiteral("Provider %1 não existe").arg(request.provider));
    QString sql;
    Params params;
    // Owner access is the starting point; only the branch that runs the client's own text lowers
    // it.
    Access access = Access::Owner;
    // a named provider takes its own statement back however the screen spaces or cases it
    auto ownStatement = [&] {
        // "SELECT * FROM T" and "select  *  from t" both become "select*fromt". The squeezed form
        // is used for comparing only: the declared text is what gets returned and run.
        auto squeezed = [](const QString &t) {
            QString out;
            for (QChar ch : t)
                if (!ch.isSpace()) out += ch.toLower();
            return out;
        };
        const QString asked = squeezed(request.commandText);
        if (!def->sql.isEmpty() && asked == squeezed(def->sql))
            return def->sql;
        for (const QString &own : def->statements)
            if (asked == squeezed(own))
                return own;
        // Empty means that the text matches none of the declared statements.
        return QString();
    };
    if (!request.commandText.trimmed().isEmpty() && !def->allowCommandText && !ownStatement().isEmpty()) {
        // The declared statement runs with the client's parameters, and access stays at the
        // owner's level because the text is not the client's.
        sql = ownStatement();
        params = request.params;
    } else if (!request.commandText.trimmed().isEmpty()) {
        if (!def->allowCommandText)
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("Provider %1 não aceita SQL do cliente").arg(def->name));
        sql = request.commandText;
        params = request.params;
        access = Access::Client;
        // Marks the provider for the rest of the session: applyUpdates() then resolves its rows
        // under the client guard, as the client chose which columns were served.
        m_state->servedClientSql.insert(def->name.toLower());
    } else if (auto it = m_state->queries.constFind(def->name.toLower()); it != m_state->queries.cend()) {
        sql = it->first;
        params = it->second;
        // the method's parameters are what its right was checked for: the client may repeat
        // them, not change them
        for (const auto &p : request.params) {
            bool set = false;
            for (const auto &q : params)
                if (q.name.compare(p.name, Qt::CaseInsensitive) == 0) {
                    set = true;
                    // The null test is needed besides the text comparison, because null and an
                    // empty text both read as "". Trimming lets a padded value pass as the same
                    // one.
                    if (q.value.toString().trimmed() != p.value.toString().trimmed() || q.value.isNull() != p.value.isNull())
                        throw RemoteError(QStringLiteral("denied"),
                                          QStringLiteral("O parâmetro %1 de %2 é definido pelo servidor").arg(p.name, def->name));
                }
            // A parameter the method did not set is added as sent. Added ones take part in the
            // comparison too, so if the client sends x = 1 and then x = 2, the second is refused.
            if (!set)
                params.append(p);
        }
    } else {
        sql = def->sql;
        params = request.params;
    }
    // Reached, for example, when the generic provider is opened with neither a command text nor a
    // query set by a method.
    if (sql.trimmed().isEmpty())
        throw RemoteError(QStringLiteral("sql"), QStringLiteral("Provider %1 sem consulta").arg(def->name));
    // Done before the provider's earlier cursor is closed, so an open refused here leaves the
    // previous dataset readable.
    if (access == Access::Client)
        checkClientWrites(sql, def->name);

    // a provider serves one open dataset at a time in a session
    for (auto it = m_state->cursors.begin(); it != m_state->cursors.end();) {
        // Drops the provider's earlier cursor; a later fetch with its handle gets a not-found
        // error.
        if (it->second.provider.compare(def->name, Qt::CaseInsensitive) == 0)
            it = m_state->cursors.erase(it);
        else
            ++it;
    }

    OpenCursorState st;
    st.provider = def->name;
    st.details = def->details;
    st.cursor = m_conn.openCursor(sql, params, access);
    // A reference into the session's hash. Do not insert another provider into `served` while the
    // opener is in use, since a rehash would invalidate it.
    auto &served = m_state->served[def->name.toLower()];
    Opener opener(m_conn, served);
    // Recorded for streamed packets as well, which never pass through the value path below;
    // without it their rows could not be written back.
    opener.remember(st.cursor->fields());

    OpenResult result;
    int n = request.packetRecords;
    // Streaming skips the steps that need values: shaping, details and remembered keys. If one of
    // them applies, the rows take the longer way below.
    if (wire && def->servedShape.isEmpty() && streamable(*st.cursor, st.details, def->servedRowsOnly)) {
        *wire = streamPacket(m_state->packets, *st.cursor, n, result.more);
        st.fields = st.cursor->fields();
        // Only a cursor with rows left gets a handle and is kept; otherwise it is destroyed
        // together with `st` on return.
        if (result.more) {
            st.cursor->releaseSnapshot();
            result.cursor = ++m_state->nextCursor;
            m_state->cursors.emplace(result.cursor, std::move(st));
        }
        return result;
    }
    // `n` goes in as the number asked for and comes back as the number that may be sent, after the
    // row and byte caps.
    QList<Row> rows = fetchCapped(*st.cursor, n, &n);
    st.fields = st.cursor->fields();   // computed columns are typed by their first rows
    // Only a read-only field takes the declared type, so a stored, writable column of the same
    // name keeps its own metadata.
    for (const FieldDef &declared : def->computedFields)
        for (FieldDef &f : st.fields)
            if (f.readOnly && f.name.compare(declared.name, Qt::CaseInsensitive) == 0) {
                f.type = declared.type;
                f.size = declared.size;
            }
    // Asked for 100 rows, the fetch returns 101 when more exist; the last is set aside and becomes
    // the first of the next packet.
    if (rows.size() > n) {
        st.pending = rows.takeLast();
        result.more = true;
    }
    if (def->servedRowsOnly) {
        QSet<QString> &keys = m_state->servedKeys[def->name.toLower()];
        // A new open starts the set afresh, so rows known only from the previous dataset can no
        // longer be changed. Later packets of this dataset add to it in fetchMoreAs().
        keys.clear();
        rememberKeys(keys, st.fields, rows);
        if (st.pending)
            rememberKeys(keys, st.fields, {*st.pending});
    }
    // Must run while `st.fields` still holds the plain columns, because the links look up master
    // columns by their position in it.
    opener.addDetails(rows, st.fields, st.details);
    const QList<FieldDef> plain = st.fields;
    for (const auto &d : st.details)
        st.fields.append(opener.nestedField(d));
    result.packet.fields = st.fields;
    result.packet.rows = std::move(rows);
    // Shaping comes last, once the details are in place, as it also rearranges the inner packets.
    // It changes the result only, not the fields kept with the cursor.
    if (!def->servedShape.isEmpty())
        applyShape(result.packet.fields, result.packet.rows, def->servedShape, {});
    if (result.more) {
        st.cursor->releaseSnapshot();
        result.cursor = ++m_state->nextCursor;
        // The cursor keeps the plain columns: fetchMoreAs() appends the Nested fields to each
        // packet itself and would otherwise add them twice.
        st.fields = plain;
        m_state->cursors.emplace(result.cursor, std::move(st));
    }
    toWireForm(result, wire);
    return result;
}

OpenResult ProviderSession::fetchMoreAs(const QString &provider, qint64 cursor, int packetRecords, QByteArray *wire)
{
    auto it = m_state->cursors.find(cursor);
    // The handle must belong to the provider named in the request, so a handle cannot be used
    // under another provider's name.
    if (it == m_state->cursors.end() || it->second.provider.compare(provider, Qt::CaseInsensitive) != 0)
        throw RemoteError(QStringLiteral("not-found"), QStringLiteral("Cursor %1 de %2 não está aberto").arg(cursor).arg(provider));
    OpenCursorState &st = it->second;
    // A row already set aside exists only as values, so a packet that has to start with it cannot
    // be streamed.
    if (wire && !st.pending) {
        const ProviderDef *def = m_registry->find(st.provider);
        if ((!def || def->servedShape.isEmpty()) && streamable(*st.cursor, st.details, def && def->servedRowsOnly)) {
            OpenResult result;
            *wire = streamPacket(m_state->packets, *st.cursor, packetRecords, result.more);
            if (result.more) {
                st.cursor->releaseSnapshot();
                result.cursor = cursor;
            } else {
                // Erasing destroys the entry that `st` refers to, so nothing of it may be used
                // afterwards.
                m_state->cursors.erase(it);
            }
            return result;
        }
    }
    QList<Row> rows;
    if (st.pending) {
        // The row set aside by the previous packet goes first, which keeps the cursor's order.
        rows.append(*st.pending);
        st.pending.reset();
    }
    int n = packetRecords;
    {
        int capped = 0;
        // The waiting row counts towards the packet. For packets of 100 with one row waiting, 99
        // more are wanted and up to 100 fetched; `n` becomes 1 + 99 = 100, and the 101st row is
        // set aside again.
        const int wanted = n < 0 || n > PacketRowCap ? PacketRowCap : n;
        QList<Row> more = fetchCapped(*st.cursor, qMax(0, wanted - int(rows.size())), &capped);
        // Uses the capped number, not the wanted one, because the byte cap may have ended the
        // fetch early.
        n = int(rows.size()) + capped;
        rows += std::move(more);
    }
    OpenResult result;
    if (rows.size() > n) {
        st.pending = rows.takeLast();
        result.more = true;
        result.cursor = cursor;
    }
    if (const ProviderDef *def = m_registry->find(st.provider); def && def->servedRowsOnly) {
        // Adds to the keys without clearing them, so rows from each packet of the open dataset
        // stay writable.
        rememberKeys(m_state->servedKeys[def->name.toLower()], st.fields, rows);
        if (st.pending)
            rememberKeys(m_state->servedKeys[def->name.toLower()], st.fields, {*st.pending});
    }
    Opener opener(m_conn, m_state->served[st.provider.toLower()]);
    opener.addDetails(rows, st.fields, st.details);
    result.packet.fields = st.fields;
    for (const auto &d : st.details)
        result.packet.fields.append(opener.nestedField(d));
    result.packet.rows = std::move(rows);
    if (const ProviderDef *def = m_registry->find(st.provider); def && !def->servedShape.isEmpty())
        applyShape(result.packet.fields, result.packet.rows, def->servedShape, {});
    // The entry is erased only here, because `st` and its cursor are read up to this point. While
    // rows remain the client goes on with the same handle.
    if (result.more)
        st.cursor->releaseSnapshot();
    else
        m_state->cursors.erase(it);
    toWireForm(result, wire);
    return result;
}

// --- resolver ------------------------------------------------------------------------------

namespace {

// Writes one delta to the database for one provider. applyLevel() and applyDetails() call each
// other down the detail tree, applyRow() writes a single row, and a refusal is thrown as
// RowRefused and collected in `result`. An object serves a single applyUpdates() call.
class Resolver {
public:
    // The definition and the served metadata are held by reference and must outlive the resolver.
    // `clientSql` puts a named provider under the same guard as the generic one, and a null
    // `servedKeys` turns off the check that a row was read before.
    Resolver(Connection &c, const ProviderDef &def, const QHash<QString, FieldDef> &served, int maxErrors, bool clientSql,
             QSet<QString> *servedKeys = nullptr, QList<TableRule> rules = {})
        : m_c(c), m_def(def), m_served(served), m_maxErrors(maxErrors), m_generic(isGeneric(def) || clientSql),
          m_servedKeys(servedKeys), m_rules(std::move(rules))
    {
        // Lower-cased to match the form that columnKey() builds.
        for (const auto &s : secretColumns())
            m_secret.append(s.toLower());
    }

    ApplyResult result;
    // Set by refuse() once the errors pass the limit. The loops test it and unwind without writing
    // further rows; the caller then rolls everything back.
    bool aborted = false;
    // Must be set before applyLevel() starts: stamps, menu rights and the rules' follow-ups read
    // it.
    ProviderWriter writer;

    // Rows the generic provider sends back are written under the same guard as client SQL, so
    // the tables client SQL may only read (users, rights, menu, versions) stay read-only. So are
    // the rows of a named provider that ran a client statement: its served columns are the
    // client's choice, and the provider's own rights would not stop a write to another table.
    // A rule never widens that: a ruled table is written with the server's rights only by the
    // providers the schema names as its writers, checked by its rules before the resolver began.
    Access writeAccess(const QString &table) const
    {
        if (!m_generic)
            return Access::Owner;
        // A provider under the guard regains owner access only for a table that names it among its
        // writers.
        const QStringList *writers = writersOf(table);
        return writers && writers->contains(m_def.name, Qt::CaseInsensitive) ? Access::Owner : Access::Client;
    }

    // A row written under the client guard: only a declared table, by a user of its screens
    // (asked once per table and delta).
    bool mayWriteAsClient(const QString &table)
    {
        const QString key = table.toLower();
        if (auto it = m_clientMay.constFind(key); it != m_clientMay.cend())
            return *it;
        const QStringList *forms = clientWriteForms(table);
        // An undeclared table, a missing callback and a refused right all give false.
        const bool may = forms && writer.menuRight && writer.menuRight(m_c, *forms);
        m_clientMay.insert(key, may);
        return may;
    }

    // The plan for writing one level of a delta. All indexes are positions in the delta's field
    // list, so they fit the values and the changed bits of its rows directly.
    struct Level {
        QList<FieldDef> fields;    // delta's fields with the server's metadata where served
        QList<bool> writable;
        // The key columns, or every writable column when the level has no key.
        QList<int> keys;
        QList<int> where;          // fields whose old values must still hold
        // The one table this level writes. Columns joined from others are carried along but not
        // written.
        QString table;
    };

    // Builds the plan from what the server served. Of the client's field only the name survives;
    // type, origin, key and read-only flags are replaced by the remembered ones, so a client
    // cannot redirect a column or unlock it.
    Level levelFor(const Delta &delta)
    {
        Level lv;
        lv.fields = delta.fields;
        lv.writable.fill(false, delta.fields.size());
        for (int i = 0; i < delta.fields.size(); ++i) {
            FieldDef &f = lv.fields[i];
            if (f.type == FieldType::Nested || f.originTable.isEmpty())
                continue;
            auto it = m_served.constFind(columnKey(f.originTable, f.originColumn));
            if (it == m_served.cend()) {
                f.originTable.clear();   // never served: not ours to write
                continue;
            }
            const QString name = f.name;
            f = *it;
            f.name = name;
        }
        // The first key column decides the table, otherwise the first column that is not
        // read-only. An order row with its own key and a customer name from a join therefore
        // writes the order table alone. With neither, the table stays empty and applyRow() refuses
        // the rows.
        for (const auto &f : lv.fields)
            if (f.key && !f.originTable.isEmpty()) { lv.table = f.originTable; break; }
        if (lv.table.isEmpty())
            for (const auto &f : lv.fields)
                if (!f.originTable.isEmpty() && !f.readOnly) { lv.table = f.originTable; break; }
        for (int i = 0; i < lv.fields.size(); ++i) {
            const FieldDef &f = lv.fields[i];
            // Skips joined, read-only and Nested columns; what remains is written and also
            // compared with its old value.
            if (f.originTable.compare(lv.table, Qt::CaseInsensitive) != 0 || f.readOnly || f.type == FieldType::Nested)
                continue;
            lv.writable[i] = true;
            if (f.key)
                lv.keys.append(i);
            // memo and blob columns too: two users editing one text must not both succeed
            lv.where.append(i);
        }
        // Without a key the row is found by all its writable columns together.
        if (lv.keys.isEmpty())
            lv.keys = lv.where;
        return lv;
    }

    QString servedKey(const Level &lv, const Row &values) const
    {
        // `lv.keys` may hold ordinary columns as a substitute, so only true keys are taken. That
        // gives the same text as rememberKeys() stored at reading time.
        QList<int> keys;
        for (int i : lv.keys)
            if (lv.fields[i].key)
                keys.append(i);
        return keys.isEmpty() ? QString() : rowKey(lv.fields, values, keys);
    }

    bool isSecret(const Level &lv, int i) const
    {
        return m_secret.contains(columnKey(lv.table, lv.fields[i].originColumn));
    }

    void refuseSecretWrites(const Level &lv, const DeltaRow &row)
    {
        // Named providers may write secret columns; storedValue() hashes their passwords on the
        // way.
        if (!m_generic)
            return;
        // An insert is refused as soon as the level has a writable secret column, even one left
        // blank; a modification only when that column was changed.
        for (int i = 0; i < lv.fields.size(); ++i)
            if (lv.writable[i] && isSecret(lv, i)
                && (row.kind == UpdateKind::Insert || (row.kind == UpdateKind::Modify && row.changed.testBit(i))))
                throw RowRefused{QStringLiteral("error"),
                                 QStringLiteral("Campo %1 não pode ser gravado por este provider").arg(lv.fields[i].name), {}};
    }

    // A text key left empty, of blanks or of a mask's punctuation alone names no row: refused
    // with the field's message, whatever the client let through.
    void refuseBlankKeys(const Level &lv, const DeltaRow &row)
    {
        const Row &values = row.newValues;
        for (int i = 0; i < lv.fields.size(); ++i) {
            const FieldDef &f = lv.fields[i];
            const bool text = f.type == FieldType::String || f.type == FieldType::FixedChar;
            // Numeric keys are not examined, nor is a key that a modification leaves unchanged.
            if (!lv.writable[i] || !f.key || !text || (row.kind == UpdateKind::Modify && !row.changed.testBit(i)))
                continue;
            const QString v = values.value(i).toString();
            // "" and ". . -" are refused, while "00.1" passes. For an empty text none_of is true,
            // so that case needs no test of its own.
            if (std::none_of(v.begin(), v.end(), [](QChar c) { return c.isLetterOrNumber(); }))
                throw RowRefused{QStringLiteral("check"), QStringLiteral("O campo '%1' precisa ter um valor").arg(f.name), {}};
        }
    }

    QVariant storedValue(const Level &lv, int i, const Row &values)
    {
        QVariant v = values.value(i);
        // A plain password is hashed just before it is stored. A value with the hash prefix is
        // passed through, so it is not hashed a second time, and null stays null.
        if (!m_generic && isSecret(lv, i) && !v.isNull() && lv.table.compare(QLatin1String("USUARIO"), Qt::CaseInsensitive) == 0
            && !v.toString().startsWith(QLatin1String("pbkdf2-sha256$"))) {
            int login = -1;
            // Looked up by origin column, since the field may be served under another name. The
            // hash is made from login and password together, so a row without the login cannot be
            // stored.
            for (int j = 0; j < lv.fields.size(); ++j)
                if (lv.fields[j].originColumn.compare(QLatin1String("Login"), Qt::CaseInsensitive) == 0) login = j;
            if (login < 0)
                throw RowRefused{QStringLiteral("error"), QStringLiteral("Senha sem Login na mesma linha"), {}};
            v = hashPassword(values.value(login).toString(), v.toString().trimmed());
        }
        return v;
    }

    // Example: columns 0 and 2 with old values 7 and null give "Cod = :w0 AND Obs IS NULL". Null
    // needs its own form because "= NULL" matches no row in SQL. The "w" prefix keeps these
    // parameters apart from the "s" ones an UPDATE puts into the same list.
    QString whereClause(const Level &lv, const Row &old, const QList<int> &cols, Params &params)
    {
        QStringList parts;
        for (int i : cols) {
            const QVariant v = old.value(i);
            if (v.isNull() || !v.isValid()) {
                parts.append(lv.fields[i].originColumn + QStringLiteral(" IS NULL"));
            } else {
                const QString p = QStringLiteral("w%1").arg(i);
                parts.append(QStringLiteral("%1 = :%2").arg(lv.fields[i].originColumn, p));
                params.append(Param{p, v, lv.fields[i].type});
            }
        }
        return parts.join(QStringLiteral(" AND "));
    }

    // Reads the stored row by its key columns, both to return server-side values after a write and
    // to tell a changed row from a vanished one. An empty result means there is no such row, or
    // nothing to look it up by.
    Row currentRow(const Level &lv, const Row &keysFrom)
    {
        if (lv.table.isEmpty() || lv.keys.isEmpty())
            return {};
        Params p;
        const QString where = whereClause(lv, keysFrom, lv.keys, p);
        QStringList cols;
        QList<int> idx;
        // a conflict row goes back to the client: never with a credential in it
        for (int i = 0; i < lv.fields.size(); ++i)
            if (!isSecret(lv, i) && (lv.writable[i] || (!lv.fields[i].originTable.isEmpty()
                                                        && lv.fields[i].originTable.compare(lv.table, Qt::CaseInsensitive) == 0))) {
                cols.append(lv.fields[i].originColumn);
                idx.append(i);
            }
        if (cols.isEmpty())
            return {};
        // read where the writes went (client writes run on their own connection on PostgreSQL)
        const DataPacket pk = m_c.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cols.join(u','), lv.table, where), p,
                                        writeAccess(lv.table));
        if (pk.rows.isEmpty())
            return {};
        // One place per field, so indexes match the level; columns that were not read stay
        // invalid.
        Row r(lv.fields.size());
        for (int k = 0; k < idx.size(); ++k)
            r[idx[k]] = pk.rows.first().value(k);
        return r;
    }

    static int fieldIndex(const Level &lv, const QString &name)
    {
        for (int i = 0; i < lv.fields.size(); ++i)
            if (lv.fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }

    bool isLinkField(const Level &lv, int i) const
    {
        // `m_links` holds the links of the level being written, set by applyLevel() for each row.
        return std::any_of(m_links.cbegin(), m_links.cend(),
                           [&](const DetailDef::Link &l) { return l.detailField.compare(lv.fields[i].name, Qt::CaseInsensitive) == 0; });
    }

    // The detail's greatest stored value under its master plus one, with the master row locked;
    // `groupBy` columns of the detail row narrow the group (lines of one kind under a master).
    QString nextUnderMaster(const Level &lv, const Row &values, int i, int width, const QStringList &groupBy = {})
    {
        // `group` names the detail columns within which the number runs, `lock` the master columns
        // that identify the row to lock. Both come from the same links but may use different
        // column names.
        Params group, lock;
        for (const QString &g : groupBy) {
            const int gi = fieldIndex(lv, g);
            // A blank grouping value would mix lines of different kinds in one sequence, so the
            // row is refused.
            if (gi < 0 || values.value(gi).toString().trimmed().isEmpty())
                throw RowRefused{QStringLiteral("check"), QStringLiteral("O campo '%1' precisa ter um valor").arg(g), {}};
            group.append(Param{lv.fields[gi].originColumn, values.value(gi)});
        }
        for (const auto &l : m_links) {
            const int di = fieldIndex(lv, l.detailField), mi = fieldIndex(*m_master, l.masterField);
            if (di < 0 || mi < 0)
                continue;
            group.append(Param{lv.fields[di].originColumn, values.value(di)});
            lock.append(Param{m_master->fields[mi].originColumn, m_masterRow->value(mi)});
        }
        // With no columns to narrow it, the number would run over the whole table.
        if (group.isEmpty() || m_master->table.isEmpty())
            throw RowRefused{QStringLiteral("error"), QStringLiteral("Detalhe sem vínculo com o mestre"), {}};
        // The lock must come before the read. Without it two sessions adding a line under the same
        // master could both find 004 as the greatest and both store 005.
        lockRow(m_c, m_master->table, lock, writeAccess(m_master->table));
        return nextInGroup(m_c, lv.table, lv.fields[i].originColumn, width, group, writeAccess(lv.table));
    }

    // The counterpart of nextUnderMaster() for top-level rows: the group comes from the row's own
    // columns.
    QString nextInGroupOf(const Level &lv, const Row &values, const NumberedField &n, int i, int width)
    {
        Params group;
        for (const QString &g : n.groupBy) {
            const int gi = fieldIndex(lv, g);
            if (gi < 0 || values.value(gi).toString().trimmed().isEmpty())
                throw RowRefused{QStringLiteral("check"), QStringLiteral("O campo '%1' precisa ter um valor").arg(g), {}};
            group.append(Param{lv.fields[gi].originColumn, values.value(gi)});
        }
        // Locks by the same column names and values that form the group, again before the greatest
        // number is read.
        if (!n.lockTable.isEmpty())
            lockRow(m_c, n.lockTable, group, writeAccess(n.lockTable));
        return nextInGroup(m_c, lv.table, lv.fields[i].originColumn, width, group, writeAccess(lv.table));
    }

    // Returns the row's values after the change (server-assigned ones included).
    Row applyRow(const Level &lv, DeltaRow row)
    {
        // `row` is a copy, so stamps and numbers can be written into it without touching the
        // delta.
        refuseSecretWrites(lv, row);
        if (lv.table.isEmpty())
            throw RowRefused{QStringLiteral("error"), QStringLiteral("Não há tabela para atualizar"), {}};

        switch (row.kind) {
        case UpdateKind::Unmodified:
            // Nothing is written, but the values are still returned, because the row's details
            // need them for their links.
            return row.oldValues;
        case UpdateKind::Insert: {
            // A client may send fewer values than fields; the code below indexes by field.
            row.newValues.resize(std::max<qsizetype>(row.newValues.size(), lv.fields.size()));
            // On top-level inserts the server's login, branch or day replaces whatever the client
            // sent in a stamped field.
            if (!m_master)
                for (const auto &st : m_def.stamped) {
                    const int i = fieldIndex(lv, st.field);
                    if (i >= 0 && lv.writable[i])
                        row.newValues[i] = st.from == StampedField::From::Login    ? QVariant(writer.login)
                                           : st.from == StampedField::From::Branch ? QVariant(writer.branch)
                                                                                   : QVariant(QDateTime(stampDay(writer), QTime(0, 0)));
                }
            // A blank field is numbered. A filled one is numbered only with `always`, and in a
            // detail only if `inDetails` is set as well and the field is not a link to the master.
            for (const auto &n : m_def.numbered) {
                for (int i = 0; i < lv.fields.size(); ++i) {
                    if (lv.fields[i].name.compare(n.field, Qt::CaseInsensitive) != 0 || !lv.writable[i])
                        continue;
                    // a detail's copy of its master's key is never renumbered
                    if ((!n.always || (m_master && (!n.inDetails || isLinkField(lv, i))))
                        && !row.newValues[i].toString().trimmed().isEmpty())
                        continue;
                    const int width = lv.fields[i].size;
                    // The client's provisional number, kept to find its copies in other fields of
                    // the row further down.
                    const QString placeholder = row.newValues[i].toString().trimmed();
                    // Three ways to number: within the master, within a group of the row's own
                    // columns, or by a named counter. Without a field size the first two use 3
                    // digits.
                    if (n.perMaster && m_master) {
                        row.newValues[i] = nextUnderMaster(lv, row.newValues, i, width > 0 ? width : 3, n.groupBy);
                        continue;
                    }
                    if (!n.groupBy.isEmpty() && !m_master) {
                        row.newValues[i] = nextInGroupOf(lv, row.newValues, n, i, width > 0 ? width : 3);
                        continue;
                    }
                    QString counter = n.counter;
                    // numbers stored outside the counter (seeds, imports) are passed over
                    NumberedColumn in{lv.table, lv.fields[i].originColumn, width > 0 ? width : 1, {}, writeAccess(lv.table)};
                    for (const QString &campo : n.counterFrom.split(u',', Qt::SkipEmptyParts)) {
                        const QString name = campo.trimmed();
                        const int from = fieldIndex(lv, name);
                        const QString part = from >= 0 ? row.newValues.value(from).toString().trimmed() : QString();
                        if (part.isEmpty())
                            throw RowRefused{QStringLiteral("check"), QStringLiteral("O campo '%1' precisa ter um valor").arg(name), {}};
                        // Each combination of values has its own counter: the counter "N" with
                        // values 01 and 24 becomes "N.01.24". The same columns narrow the search
                        // for numbers already stored, so both look at the same set of rows.
                        counter += u'.' + part;
                        in.group.append(Param{lv.fields[from].originColumn, row.newValues.value(from)});
                    }
                    const qint64 next = nextFreeNumber(m_c, counter, in);
                    // 42 in a field of size 6 becomes "000042"; without a size it is "42". The
                    // width is a minimum, so 1234 in a field of size 3 is not cut.
                    row.newValues[i] = width > 0 ? QStringLiteral("%1").arg(next, width, 10, QLatin1Char('0')) : QString::number(next);
                    for (const QString &other : n.placeholderIn) {
                        const int o = fieldIndex(lv, other);
                        // If the client sent "-1" in the key and again in another column, both
                        // receive the new number. A blank provisional number replaces nothing, or
                        // every blank column would be filled.
                        if (o >= 0 && !placeholder.isEmpty() && row.newValues.value(o).toString().trimmed() == placeholder)
                            row.newValues[o] = row.newValues[i];
                    }
                }
            }
            // Must follow stamping and numbering, so that a key left blank for the server to fill
            // is not refused.
            refuseBlankKeys(lv, row);
            QStringList cols, vals;
            Params p;
            for (int i = 0; i < lv.fields.size(); ++i) {
                // The database assigns automatic numbers; they are read back through RETURNING
                // below.
                if (!lv.writable[i] || lv.fields[i].type == FieldType::AutoInc)
                    continue;
                const QVariant v = storedValue(lv, i, row.newValues);
                if (v.isNull() || !v.isValid())
                    continue;   // column defaults apply
                cols.append(lv.fields[i].originColumn);
                vals.append(QStringLiteral(":v%1").arg(i));
                p.append(Param{QStringLiteral("v%1").arg(i), v, lv.fields[i].type});
            }
            QList<int> autoCols;
            for (int i = 0; i < lv.fields.size(); ++i)
                if (lv.writable[i] && lv.fields[i].type == FieldType::AutoInc)
                    autoCols.append(i);
            // A row with no values at all still needs valid SQL, hence the DEFAULT VALUES form.
            QString sql = cols.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(lv.table)
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(lv.table, cols.join(u','), vals.join(u','));
            Row after = row.newValues;
            after.resize(lv.fields.size());
            // The generated key has to be in `after` before the row is read back, as currentRow()
            // searches by it, and the details take it through their links.
            if (!autoCols.isEmpty()) {
                QStringList ret;
                for (int i : autoCols) ret.append(lv.fields[i].originColumn);
                const DataPacket r = m_c.query(sql + QStringLiteral(" RETURNING ") + ret.join(u','), p, writeAccess(lv.table));
                for (int k = 0; k < autoCols.size() && !r.rows.isEmpty(); ++k)
                    after[autoCols[k]] = r.rows.first().value(k);
            } else {
                m_c.exec(sql, p, writeAccess(lv.table));
            }
            // Reads the row back so that column defaults and other values set by the database
            // reach the client. If it is not found, the loop does nothing and `after` stays as it
            // was.
            const Row cur = currentRow(lv, after);
            for (int i = 0; i < cur.size(); ++i)
                if (lv.writable[i] && !isSecret(lv, i))
                    after[i] = cur[i];
            return after;
        }
        case UpdateKind::Modify: {
            // Without new values the old ones stand in for them, so there is no new key to
            // examine.
            if (!row.newValues.isEmpty())
                refuseBlankKeys(lv, row);
            QStringList sets;
            Params p;
            Row after = row.oldValues;
            after.resize(lv.fields.size());
            for (int i = 0; i < lv.fields.size(); ++i) {
                // Only changed columns enter the SET list, so columns the user did not touch are
                // not written.
                if (!lv.writable[i] || !row.changed.testBit(i) || lv.fields[i].type == FieldType::AutoInc)
                    continue;
                const QVariant v = storedValue(lv, i, row.newValues.isEmpty() ? row.oldValues : row.newValues);
                sets.append(QStringLiteral("%1 = :s%2").arg(lv.fields[i].originColumn).arg(i));
                p.append(Param{QStringLiteral("s%1").arg(i), v, lv.fields[i].type});
                after[i] = row.newValues.value(i);
            }
            // No column of this table changed, for example when only the details were edited. No
            // statement is run, and so no conflict is looked for either.
            if (sets.isEmpty())
                return after;
            // The old values of all writable columns must still hold. If two users read a price of
            // 10 and the first stores 12, the second's UPDATE looks for 10, matches no row and
            // ends as a conflict.
            const QString where = whereClause(lv, row.oldValues, lv.where, p);
            const qint64 n = m_c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(lv.table, sets.join(u','), where), p,
                                      writeAccess(lv.table));
            if (n == 0)
                refuseChanged(lv, row.oldValues);
            // Searches with the new values, because the key itself may have been changed.
            const Row cur = currentRow(lv, after);
            for (int i = 0; i < cur.size(); ++i)
                if (lv.writable[i] && !isSecret(lv, i))
                    after[i] = cur[i];
            return after;
        }
        case UpdateKind::Delete: {
            Params p;
            // A delete compares all old values as well, so a row someone else has changed in the
            // meantime is not removed unseen.
            const QString where = whereClause(lv, row.oldValues, lv.where, p);
            if (m_c.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(lv.table, where), p, writeAccess(lv.table)) == 0)
                refuseChanged(lv, row.oldValues);
            return {};
        }
        }
        return {};
    }

    // A write that matched no row has two causes, told apart by searching with the key alone:
    // nothing found means the row is gone, otherwise it was changed and goes back for comparison.
    // It always throws.
    [[noreturn]] void refuseChanged(const Level &lv, const Row &old)
    {
        const Row cur = currentRow(lv, old);
        if (cur.isEmpty())
            throw RowRefused{QStringLiteral("not-found"), QStringLiteral("O registro não existe mais no servidor"), {}};
        throw RowRefused{QStringLiteral("conflict"), QStringLiteral("O registro foi alterado por outro usuário"), cur};
    }

    void refuse(const DeltaRow &row, const QList<int> &path, const RowRefused &r)
    {
        ReconcileError e;
        e.rowId = row.rowId;
        e.kind = row.kind;
        e.code = r.code;
        e.message = r.message;
        e.current = r.current;
        // The path of Nested field indexes leads the client to the row within its delta; it is
        // empty for a top-level row.
        e.path = path;
        result.errors.append(e);
        ++result.errorCount;
        // A negative limit never aborts. With 0 the first refusal aborts, with 2 the third does.
        if (m_maxErrors >= 0 && result.errorCount > m_maxErrors)
            aborted = true;
    }

    // Writes all rows of one level and descends through applyDetails(). The top call passes null
    // for the master; `masterRow` holds the master's values as they are after its own write, or
    // the old ones for a delete.
    void applyLevel(const Delta &delta, const QList<DetailDef> &details, const QList<int> &path,
                    const Level *masterLevel, const Row *masterRow, const QList<DetailDef::Link> &links)
    {
        const Level lv = levelFor(delta);
        // Works on a copy, as link values and a rule's values are written into the row.
        for (DeltaRow row : delta.rows) {
            if (aborted)
                return;
            // every detail row takes its master's (possibly server-assigned) link values, and a
            // change or delete reaches only rows stored under that master
            bool foreign = false;
            if (masterLevel && masterRow && row.kind != UpdateKind::Unmodified) {
                // Without this the link values set below would be the only ones present, and the
                // changed columns would be written as null.
                if (row.kind == UpdateKind::Modify && row.newValues.isEmpty())
                    row.newValues = row.oldValues;   // the same values the resolver would write
                if (row.kind != UpdateKind::Delete)
                    row.newValues.resize(lv.fields.size());
                for (const auto &l : links) {
                    int mi = -1, di = -1;
                    for (int i = 0; i < masterLevel->fields.size(); ++i)
                        if (masterLevel->fields[i].name.compare(l.masterField, Qt::CaseInsensitive) == 0) mi = i;
                    for (int i = 0; i < lv.fields.size(); ++i)
                        if (lv.fields[i].name.compare(l.detailField, Qt::CaseInsensitive) == 0) di = i;
                    if (mi < 0 || di < 0)
                        continue;
                    const QVariant master = masterRow->value(mi);
                    // Compared as trimmed text, so padding or a different numeric type does not
                    // make a detail foreign. Inserts have no stored master yet and are skipped.
                    if (row.kind != UpdateKind::Insert && !master.isNull()
                        && row.oldValues.value(di).toString().trimmed() != master.toString().trimmed())
                        foreign = true;
                    if (row.kind == UpdateKind::Insert) {
                        row.newValues[di] = master;
                    } else if (row.kind == UpdateKind::Modify) {
                        row.newValues[di] = master;
                        // applyRow() writes only columns marked as changed, so the mark must
                        // follow the link value that was just set.
                        if (row.changed.size() > di)
                            row.changed.setBit(di, row.oldValues.value(di) != master);
                    }
                }
            }
            // Confines a refusal to its row: earlier rows stay written, and PostgreSQL accepts no
            // further statements after an error until the transaction goes back to a savepoint.
            // Details reuse the name; the inner savepoint hides the outer one until it is
            // released, so each path out of a row must release its own.
            m_c.execScript(QStringLiteral("SAVEPOINT cv_row"));
            try {
                // Thrown inside the try block, so that it takes the same way through rollback and
                // refuse() as other refusals.
                if (foreign)
                    throw RowRefused{QStringLiteral("denied"), QStringLiteral("O detalhe não pertence a este registro"), {}};
                checkRuledRow(lv, row);
                const bool top = !masterLevel;
                // Set anew for each row, because writing the previous row's details has left these
                // members pointing at a deeper level.
                m_master = masterLevel;
                m_masterRow = masterRow;
                m_links = links;
                // Unmodified rows are checked too, since their details may still carry changes.
                if (top && m_def.checkStored && row.kind != UpdateKind::Insert) {
                    Params key;
                    for (int k : lv.keys)
                        key.append(Param{lv.fields[k].originColumn, row.oldValues.value(k), lv.fields[k].type});
                    const QString refused = m_def.checkStored(m_c, key);
                    if (!refused.isEmpty())
                        throw RowRefused{QStringLiteral("denied"), refused, {}};
                }
                // Only top-level rows are tested here; details are tied to their master by the
                // link check above.
                if (top && m_servedKeys && (row.kind == UpdateKind::Modify || row.kind == UpdateKind::Delete)
                    && !m_servedKeys->contains(servedKey(lv, row.oldValues)))
                    throw RowRefused{QStringLiteral("denied"), QStringLiteral("O registro não foi lido por esta sessão"), {}};
                Row after;
                if (row.kind == UpdateKind::Delete) {
                    // On a delete the details go first, as a foreign key could hold the master
                    // back while they exist. For other kinds the master goes first, because the
                    // details need its final key.
                    applyDetails(lv, row, row.oldValues, details, path);
                    // ROLLBACK TO leaves the savepoint itself in place, hence the RELEASE after
                    // it. Returning here also skips the master's own delete.
                    if (aborted) { m_c.execScript(QStringLiteral("ROLLBACK TO SAVEPOINT cv_row; RELEASE SAVEPOINT cv_row")); return; }
                    after = applyRow(lv, row);
                } else {
                    after = applyRow(lv, row);
                    // Lets the client go on editing a row it has just inserted or whose key it has
                    // changed, without reading it again.
                    if (top && m_servedKeys && row.kind != UpdateKind::Unmodified)
                        m_servedKeys->insert(servedKey(lv, after));
                    if (row.kind == UpdateKind::Insert) {
                        // The values go back to the client so that it can take over numbers,
                        // stamps and defaults; `rowId` tells it which of its rows they belong to.
                        AppliedRow a;
                        a.rowId = row.rowId;
                        a.path = path;
                        a.values = after;
                        result.applied.append(a);
                    } else if (row.kind == UpdateKind::Modify) {
                        AppliedRow a{row.rowId, path, after};
                        result.applied.append(a);
                    }
                    // A detail row refused inside is recorded there and does not throw, so the
                    // master stays written unless the error limit was passed.
                    applyDetails(lv, row, after, details, path);
                    if (aborted) { m_c.execScript(QStringLiteral("ROLLBACK TO SAVEPOINT cv_row; RELEASE SAVEPOINT cv_row")); return; }
                }
                m_c.execScript(QStringLiteral("RELEASE SAVEPOINT cv_row"));
            } catch (const RowRefused &r) {
                m_c.execScript(QStringLiteral("ROLLBACK TO SAVEPOINT cv_row; RELEASE SAVEPOINT cv_row"));
                refuse(row, path, r);
            } catch (const DbError &e) {
                // With the connection lost no savepoint can be rolled back, so the error goes to
                // the caller and ends the whole write.
                if (e.code() == QLatin1String("connection"))
                    throw;
                m_c.execScript(QStringLiteral("ROLLBACK TO SAVEPOINT cv_row; RELEASE SAVEPOINT cv_row"));
                // Constraint violations and other database errors count as a refusal of this row,
                // and the remaining rows go on.
                refuse(row, path, RowRefused{reconcileCode(e.code()), e.message(), {}});
            }
        }
    }

    // The stored checks of the table rules over this row, by origin column.
    void checkRuledRow(const Level &lv, DeltaRow &row)
    {
        if (row.kind == UpdateKind::Unmodified || lv.table.isEmpty())
            return;
        // Passes every column of the level's table, read-only ones included, under its stored
        // name, so a rule does not depend on how a provider names its fields.
        auto valuesOf = [&](const Row &values) {
            Params p;
            for (int i = 0; i < lv.fields.size(); ++i)
                if (!lv.fields[i].originTable.isEmpty() && lv.fields[i].originTable.compare(lv.table, Qt::CaseInsensitive) == 0)
                    p.append(Param{lv.fields[i].originColumn, values.value(i), lv.fields[i].type});
            return p;
        };
        for (const TableRule &rule : m_rules) {
            if (!rule.tables.contains(lv.table, Qt::CaseInsensitive))
                continue;
            // A rule with a list of writers shuts out all other providers for its tables; an empty
            // list restricts nobody.
            if (!rule.writers.isEmpty() && !rule.writers.contains(m_def.name, Qt::CaseInsensitive))
                throw RowRefused{QStringLiteral("denied"),
                                 QStringLiteral("Os registros de %1 não podem ser gravados por %2").arg(lv.table, m_def.name), {}};
            if (!rule.checkStored)
                continue;
            // An insert is judged by its new values, a modification or delete by the row as it was
            // read.
            QString refused = rule.checkStored(m_c, lv.table, row.kind,
                                               valuesOf(row.kind == UpdateKind::Insert ? row.newValues : row.oldValues));
            // A modification is judged a second time, as if the resulting row were inserted.
            // Otherwise a row could be moved from a permitted branch 1 into a branch 2 where the
            // same user may not insert.
            if (refused.isEmpty() && row.kind == UpdateKind::Modify && !row.newValues.isEmpty()) {
                Row moved = row.oldValues;
                moved.resize(lv.fields.size());
                // Only changed columns are taken from the new values. The size test comes first
                // because testBit() must not be called beyond the end of the array.
                for (int i = 0; i < lv.fields.size(); ++i)
                    if (row.changed.size() > i && row.changed.testBit(i))
                        moved[i] = row.newValues.value(i);
                refused = rule.checkStored(m_c, lv.table, UpdateKind::Insert, valuesOf(moved));
            }
            if (!refused.isEmpty())
                throw RowRefused{QStringLiteral("denied"), refused, {}};
        }
        // after the rules' own checks, whose refusals say more about the row
        if (const QStringList *writers = writersOf(lv.table); writers && !writers->contains(m_def.name, Qt::CaseInsensitive))
            throw RowRefused{QStringLiteral("denied"),
                             QStringLiteral("Os registros de %1 não podem ser gravados por %2").arg(lv.table, m_def.name), {}};
        // Rows written under the client guard need a declared table and a user with the right to
        // its screens; this comes before any follow-up runs.
        if (writeAccess(lv.table) == Access::Client && !mayWriteAsClient(lv.table))
            throw RowRefused{QStringLiteral("denied"),
                             QStringLiteral("Os registros de %1 não podem ser gravados por %2").arg(lv.table, m_def.name), {}};
        // A second pass, so that no rule's follow-up runs before all rules have accepted the row.
        // It is still inside the row's savepoint, so a refusal undoes what it wrote.
        for (const TableRule &rule : m_rules) {
            if (!rule.follow || !rule.tables.contains(lv.table, Qt::CaseInsensitive))
                continue;
            const bool insert = row.kind == UpdateKind::Insert;
            Params values = valuesOf(insert ? row.newValues : row.oldValues);
            const QString refused = rule.follow(m_c, lv.table, row.kind, values, writer);
            if (!refused.isEmpty())
                throw RowRefused{QStringLiteral("denied"), refused, {}};
            if (!insert)
                continue;
            if (row.newValues.size() < lv.fields.size())
                row.newValues.resize(lv.fields.size());
            // For an insert, the values as the follow-up leaves them go back into the row by
            // stored column name, but only into fields this level may write.
            for (const Param &p : values)
                for (int i = 0; i < lv.fields.size(); ++i)
                    if (lv.writable[i] && lv.fields[i].originColumn.compare(p.name, Qt::CaseInsensitive) == 0)
                        row.newValues[i] = p.value;
        }
    }

    void applyDetails(const Level &lv, const DeltaRow &row, const Row &masterValues, const QList<DetailDef> &details,
                      const QList<int> &path)
    {
        for (const auto &[fieldIndex, detailDelta] : row.details) {
            if (aborted)
                return;
            // An index outside the field list gives an empty field and so an empty name, without
            // reading out of range.
            const QString name = lv.fields.value(fieldIndex).name;
            const DetailDef *d = nullptr;
            for (const auto &x : details)
                if (x.field.compare(name, Qt::CaseInsensitive) == 0) d = &x;
            // Only details declared by the provider have links to tie them to the master, so an
            // undeclared one is refused, and with it the master row.
            if (!d)
                throw RowRefused{QStringLiteral("error"), QStringLiteral("Detalhe %1 desconhecido").arg(name), {}};
            QList<int> sub = path;
            // A detail in field 5 with its own detail in field 3 gives the path 5, 3.
            sub.append(fieldIndex);
            applyLevel(detailDelta, d->details, sub, &lv, &masterValues, d->links);
        }
    }

private:
    Connection &m_c;
    const ProviderDef &m_def;
    const QHash<QString, FieldDef> &m_served;
    int m_maxErrors;
    // True when writes fall under the client guard: for the generic provider, or for one that has
    // run client SQL.
    bool m_generic;
    QSet<QString> *m_servedKeys;
    QList<TableRule> m_rules;
    QStringList m_secret;
    QHash<QString, bool> m_clientMay;
    // This and the next member point into the calling applyLevel() and are valid only while its
    // row is being written; both are null at the top level.
    const Level *m_master = nullptr;
    const Row *m_masterRow = nullptr;
    QList<DetailDef::Link> m_links;
};

} // namespace

QList<cv::data::FieldDef> servedFields(const char *nivel, std::initializer_list<std::pair<const char *, int>> textos,
                                       std::initializer_list<std::pair<const char *, cv::data::FieldType>> outros)
{
    // With the level "Itens" and the name "Qtd" the field is called "Itens.Qtd", the form
    // applyShape() looks for; a null level gives plain names.
    const QString prefixo = nivel ? QLatin1String(nivel) + u'.' : QString();
    QList<cv::data::FieldDef> f;
    // Texts carry a size and are cut to it when served; the other types get size 0.
    for (const auto &[nome, tamanho] : textos)
        f.append(cv::data::FieldDef{prefixo + QLatin1String(nome), cv::data::FieldType::String, tamanho});
    for (const auto &[nome, tipo] : outros)
        f.append(cv::data::FieldDef{prefixo + QLatin1String(nome), tipo, 0});
    return f;
}

// Lists what a delta would do to one column of a table at all its levels, so that a check can
// judge the values before and after. It reads the delta alone and does not query the database.
QList<WrittenRow> writtenRows(const Delta &delta, const QString &table, const QString &column)
{
    QList<WrittenRow> out;
    // the table the resolver writes for this level (as Resolver::levelOf picks it): columns
    // joined from another table are served, never written
    QString written;
    for (const FieldDef &f : delta.fields)
        if (f.key && !f.originTable.isEmpty()) { written = f.originTable; break; }
    if (written.isEmpty())
        for (const FieldDef &f : delta.fields)
            if (!f.originTable.isEmpty() && !f.readOnly) { written = f.originTable; break; }
    bool ofTable = false;
    QList<int> cols;
    for (int i = 0; i < delta.fields.size(); ++i) {
        const FieldDef &f = delta.fields[i];
        // Both tests are needed: the column must come from the table, and the level must be one
        // that writes it. Otherwise the rows count for nothing here, though their details are
        // still searched.
        if (f.originTable.compare(table, Qt::CaseInsensitive) != 0 || written.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        ofTable = true;
        if (f.originColumn.compare(column, Qt::CaseInsensitive) == 0)
            cols.append(i);
    }
    for (const DeltaRow &r : delta.rows) {
        if (ofTable && r.kind != UpdateKind::Unmodified) {
            if (cols.isEmpty()) {
                // The row writes the table but the delta does not carry the column. It is reported
                // with false, so the caller can tell this from a column holding null.
                out.append(WrittenRow{r.kind, false, {}, {}});
            } else {
                // every field that writes the column must agree with the right
                for (int i : cols) {
                    // An insert has no value before and a delete none after; a modification that
                    // leaves the column alone repeats the old value in both.
                    WrittenRow w{r.kind, true, {}, {}};
                    if (r.kind != UpdateKind::Insert)
                        w.before = r.oldValues.value(i);
                    if (r.kind == UpdateKind::Insert || (r.kind == UpdateKind::Modify && r.changed.testBit(i)))
                        w.after = r.newValues.value(i);
                    else if (r.kind == UpdateKind::Modify)
                        w.after = w.before;
                    out.append(w);
                }
            }
        }
        // Descends even from unmodified rows and from levels of other tables, since the table
        // sought may lie deeper.
        for (const auto &d : r.details)
            out.append(writtenRows(d.second, table, column));
    }
    return out;
}

// Checks that need no stored data come first and refuse the whole delta by throwing; then the
// transaction opens, the stored checks run and the rows are resolved. Refusals of single rows do
// not throw but come back in the result.
ApplyResult ProviderSession::applyUpdates(const QString &provider, const Delta &delta, int maxErrors)
{
    const ProviderDef *def = m_registry->find(provider);
    if (!def)
        throw RemoteError(QStringLiteral("not-found"), QStringLiteral("Provider %1 não existe").arg(provider));
    if (def->readOnly)
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("Provider %1 é somente leitura").arg(def->name));
    if (delta.isEmpty())
        return {};
    // A provider that names a menu needs the callback as well: without it the write is refused.
    if (!def->writeMenu.isEmpty()
        && !(m_state->writer.menuRight && m_state->writer.menuRight(m_conn, def->writeMenu)))
        throw RemoteError(QStringLiteral("denied"),
                          QStringLiteral("Usuário sem acesso para gravar por %1").arg(def->name));
    if (def->checkWrite)
        def->checkWrite(delta, m_state->writer);
    for (const TableRule &rule : m_registry->tableRules())
        if (rule.check)
            rule.check(delta, m_state->writer);
    // A copy, so the resolver's reference holds for the whole call. It is empty if the provider
    // has not been opened in this session; no column then counts as served, and the rows are
    // refused.
    const QHash<QString, FieldDef> served = m_state->served.value(def->name.toLower());
    // All-or-nothing is a limit of 0 errors, whatever the client asked for.
    Resolver r(m_conn, *def, served, def->allOrNothing ? 0 : maxErrors, m_state->servedClientSql.contains(def->name.toLower()),
               def->servedRowsOnly ? &m_state->servedKeys[def->name.toLower()] : nullptr, m_registry->tableRules());
    r.writer = m_state->writer;
    // Opened before the stored checks, so that they and the writes belong to the same transaction.
    Transaction tx(m_conn, TxMode::Write);
    if (def->checkWriteStored)
        def->checkWriteStored(m_conn, delta, m_state->writer);
    r.applyLevel(delta, def->details, {}, nullptr, nullptr, {});
    if (r.aborted) {
        // all or nothing once the refusals pass the limit
        r.result.applied.clear();
        m_conn.rollback();
        return r.result;
    }
    // Runs before the commit and only when no row was refused, so it sees a delta that was written
    // completely.
    if (def->afterWrite && r.result.errors.isEmpty())
        def->afterWrite(m_conn, delta, m_state->writer);
    // Refusals within the limit do not prevent the commit: the accepted rows are stored and the
    // others are reported.
    tx.commit();
    return r.result;
}

// Packs a statement into nested lists: the SQL text, then a list of name, value and type number
// per parameter. statementFromValue() reads the same layout, so the two must change together.
QVariant statementAsValue(const QString &sql, const Params &params)
{
    QVariantList valores;
    for (const Param &p : params)
        valores << QVariant(QVariantList{p.name, p.value, int(p.type)});
    return QVariantList{sql, QVariant(valores)};
}

std::pair<QString, Params> statementFromValue(const QVariant &value)
{
    const QVariantList l = value.toList();
    // A value of another form gives an empty statement instead of an error, so the caller must
    // test for it.
    if (l.size() != 2)
        return {};
    Params params;
    for (const QVariant &v : l[1].toList()) {
        const QVariantList p = v.toList();
        // value() supplies defaults for missing entries, so a short parameter list does not read
        // out of range.
        params.append(Param{p.value(0).toString(), p.value(1), cv::data::FieldType(p.value(2).toInt())});
    }
    return {l[0].toString(), params};
}

} // namespace cv::db
