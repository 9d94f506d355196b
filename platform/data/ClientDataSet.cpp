/*
 * Keeps table rows in memory for screens and sends their changes to a provider. A Store owns the
 * records, their statuses and logged deletions, and several datasets may share it. Each dataset
 * has its own view of record pointers, made by rebuildView from range, filter and order, and a
 * cursor on it. Edits start with edit or insert and end in post or cancel; buildDelta later turns
 * the statuses into the changes applyUpdates sends. Code that alters a store must move its version
 * on, because the value index and the detail refresh rely on it.
 */
#include "platform/data/ClientDataSet.h"
#include "platform/data/Expression.h"
#include "platform/data/PacketStream.h"
#include "platform/data/WallTime.h"

#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <utility>

namespace cv::data {

// A row as the dataset keeps it: data values (by data-field slot) followed by the calculated
// and look-up values, the values as read, and the detail rows of its nested fields.
// Rows of one packet left in its bytes until each is first read; the bytes go once every row
// of the packet has been read.
struct PackedSource {
    // Unread records hold raw pointers into this buffer, so its contents must not be changed or
    // moved while `left` is above zero.
    QByteArray bytes;
    // The widths in force when the packet was loaded. With 5 data fields and 2 calculated ones, a
    // row is unpacked to 5 values for the original and widened to 7 for the working copy.
    int dataSlots = 0, totalSlots = 0;
    // Counts the rows still unread. A record destroyed unread does not lower it, and the buffer
    // then stays until the store lets go of the packet.
    qsizetype left = 0;
};

// One row with its state against the server. The id gives the arrival order and also serves as
// bookmark and as row id in a delta, so it must stay the same for as long as the record lives.
struct Record {
    qint64 id = 0;
    UpdateStatus status = UpdateStatus::Unmodified;
    // False means that the calculated slots are out of date; recordValue then runs calc before it
    // reads one. Code that changes a data value has to clear it.
    bool calcValid = false;
    QHash<int, std::shared_ptr<Store>> nested;   // by nested field slot
    // The row's values (and as read from the server), made from its packet on first use.
    Row &values() const
    {
        // Even a plain read may unpack the row here, which is why the members are mutable. Code
        // that touches m_values directly would find an unread row empty.
        if (packed)
            unpack();
        return m_values;
    }
    // Holds data slots only. It is empty for a row inserted here until its values are accepted as
    // settled, and post and oldValue take an empty original as "nothing to compare with".
    Row &original() const
    {
        if (packed)
            unpack();
        return m_original;
    }
    void unpack() const
    {
        // The second argument is the end of the buffer, the bound up to which the row may be read.
        Row row = unpackRow(packed, source->bytes.constData() + source->bytes.size());
        row.resize(source->dataSlots);
        // The copy is taken before the row is widened, so the original keeps the data slots alone.
        // Code that goes through original() by its size, such as revert, leaves the calculated
        // slots untouched for that reason.
        m_original = row;
        if (source->totalSlots > source->dataSlots)
            row.resize(source->totalSlots);
        m_values = std::move(row);
        packed = nullptr;
        // The last row to be read frees the buffer. By then no record of this packet points into
        // it, as packed was cleared just above.
        if (--source->left == 0)
            source->bytes = QByteArray();
    }
    mutable Row m_values;
    mutable Row m_original;
    mutable const char *packed = nullptr;   // the row in source's bytes, not yet read
    PackedSource *source = nullptr;
};

// The rows of one dataset (or of one master row's nested field). Clones share it.
struct Store {
    std::vector<std::unique_ptr<PackedSource>> packets;   // before the rows that point into them
    std::vector<std::unique_ptr<Record>> rows;      // in arrival order
    std::vector<std::unique_ptr<Record>> deleted;   // logged deletions
    // One counter for the whole tree of master and nested rows makes ids unique across levels. The
    // byId table of a delta holds rows of all levels and would mix them up otherwise.
    std::shared_ptr<qint64> ids;                    // shared by a master and its nested rows
    // The datasets now showing this store. Each adds itself when it takes the store and removes
    // itself when it closes or dies, and notifyOtherUsers walks the list to bring the others up to
    // date.
    QList<ClientDataSet *> users;
    // Counts before returning, so the first id is 1 and 0 is left to mean "no bookmark".
    qint64 nextId() { return ++*ids; }
    // Every change of the rows, their order or a data value moves the version on; what is
    // worked out from the rows (the index below) is kept only for the version it was made at.
    quint64 version = 0;
    void touch() { ++version; }
    // The rows by the whole number in one data slot, in arrival order: a detail's range takes
    // its rows from here instead of looking at every row at each move of its master. Nulls are
    // left out; any other value that is no whole number makes the index unusable (`usable`).
    // A slot that holds only texts (keys copied from the master as text) is indexed by them
    // instead (`texts`): a text equals only the same text.
    struct ByValue {
        int slot = -1;
        // Starts at the highest value, which no store has at first, so the first request builds
        // the index.
        quint64 version = ~quint64(0);
        bool usable = false;
        bool texts = false;
        QHash<qint64, std::vector<Record *>> rows;
        QHash<QString, std::vector<Record *>> textRows;
    };
    // There is room for one indexed slot per store. Asking for another slot replaces the index, so
    // two details that range over the same store by different fields make it again in turn.
    mutable ByValue byValue;
    const ByValue &rowsByValue(int slot);
    // A row put last, a row taken out (its values as they were), a data value changed from
    // `before`: the index follows the change instead of being made again when it can.
    void added(Record *r);
    void removed(Record *r);
    void changed(Record *r, int slot, const QVariant &before);

private:
    // Has to be asked before touch(): once the version has moved on, an index that was up to date
    // looks stale.
    bool indexFollows() const { return byValue.version == version && byValue.usable; }
    bool unindexValue(Record *r, const QVariant &v);
    bool indexValue(Record *r, const QVariant &v);
};

namespace {
// A whole number as a range or an index compares it; other values are not indexed.
bool wholeNumber(const QVariant &v, qint64 &out)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: out = v.toInt(); return true;
    case QMetaType::LongLong: out = v.toLongLong(); return true;
    default: return false;
    }
}
// "Name = whole number" with blanks around (a name of letters, digits and "_", a number of at most
// 18 digits): read by hand, as a pattern cost as much as the parse at every move of a master.
bool cdsIgualdadeSimples(const QString &texto, QStringView &nome, qint64 &valor)
{
    const auto branco = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    const auto letra = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; };
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n && branco(texto[i]))
        ++i;
    const qsizetype inicio = i;
    if (i >= n || !letra(texto[i]))
        return false;
    while (i < n && (letra(texto[i]) || digito(texto[i])))
        ++i;
    nome = QStringView(texto).mid(inicio, i - inicio);
    while (i < n && branco(texto[i]))
        ++i;
    if (i >= n || texto[i] != u'=')
        return false;
    ++i;
    while (i < n && branco(texto[i]))
        ++i;
    const qsizetype numero = i;
    // A minus sign belongs to the number only when the digits follow it directly; "- 5" is
    // refused.
    if (i < n && texto[i] == u'-')
        ++i;
    const qsizetype digitos = i;
    while (i < n && digito(texto[i]))
        ++i;
    // Eighteen digits fit in a qint64, whose limit has nineteen, so the conversion below cannot
    // overflow.
    if (i == digitos || i - digitos > 18)
        return false;
    const QStringView literal = QStringView(texto).mid(numero, i - numero);
    while (i < n && branco(texto[i]))
        ++i;
    if (i != n)
        return false;
    valor = literal.toLongLong();
    return true;
}
} // namespace

// Returns the index of one slot, building it in a single pass when the slot or the version
// differs. The pass reads the values and so unpacks rows that were still in their packet. The
// reference is to the store's one index and changes with the next request for another slot.
const Store::ByValue &Store::rowsByValue(int slot)
{
    if (byValue.slot == slot && byValue.version == version)
        return byValue;
    byValue.slot = slot;
    byValue.version = version;
    byValue.usable = true;
    byValue.texts = false;
    byValue.rows.clear();
    byValue.textRows.clear();
    bool first = true;
    for (const auto &r : rows) {
        qint64 n = 0;
        if (slot < r->values().size() && r->values()[slot].isNull())
            continue;   // a null is equal to no whole number
        const bool text = slot < r->values().size() && r->values()[slot].metaType().id() == QMetaType::QString;
        // The first value that is not null decides between texts and numbers. One value of the
        // other kind ends the pass.
        if (first)
            byValue.texts = text;
        first = false;
        if (slot >= r->values().size() || text != byValue.texts || (!text && !wholeNumber(r->values()[slot], n))) {
            // The version is already recorded, so an unusable slot is not scanned again until the
            // rows change. The maps are emptied to leave no half-made index behind.
            byValue.usable = false;
            byValue.rows.clear();
            byValue.textRows.clear();
            break;
        }
        // Reads the QString inside the variant without copying it; the cast holds because `text`
        // means that the stored type is QString.
        if (text)
            byValue.textRows[*static_cast<const QString *>(r->values()[slot].constData())].push_back(r.get());
        else
            byValue.rows[n].push_back(r.get());
    }
    return byValue;
}

// The index in arrival order: r goes before the first of the same value that arrived after it.
template <typename Rows>
void storePutInArrivalOrder(std::vector<Record *> &same, Record *r, const Rows &rows)
{
    // A row just appended stands last in the store, so it goes to the end without walking the
    // rows.
    if (!rows.empty() && rows.back().get() == r) {
        same.push_back(r);
        return;
    }
    size_t at = 0;
    // `same` lists some of the store's rows in the store's order, so counting how many of them
    // come before r gives its place. With rows A, B, r, C and `same` holding A and C, `at` ends as
    // 1 and the result is A, r, C.
    for (const auto &p : rows) {
        if (p.get() == r)
            break;
        if (at < same.size() && same[at] == p.get())
            ++at;
    }
    same.insert(same.begin() + qsizetype(at), r);
}

// Takes a row out from under the value it had. A null counts as done because nulls are not
// indexed. False means the index did not hold the row as expected; the caller then leaves the
// index at its old version, and the next request rebuilds it.
bool Store::unindexValue(Record *r, const QVariant &v)
{
    if (v.isNull())
        return true;
    const auto takeOut = [r](auto &hash, const auto &key) {
        auto it = hash.find(key);
        if (it == hash.end())
            return false;
        auto pos = std::find(it->begin(), it->end(), r);
        if (pos == it->end())
            return false;
        it->erase(pos);
        // A key without rows is removed, so empty maps mean that nothing is indexed. The next
        // check and indexValue depend on that.
        if (it->empty())
            hash.erase(it);
        return true;
    };
    qint64 n = 0;
    bool ok = false;
    if (v.metaType().id() == QMetaType::QString)
        ok = byValue.texts && takeOut(byValue.textRows, *static_cast<const QString *>(v.constData()));
    else if (wholeNumber(v, n))
        ok = !byValue.texts && takeOut(byValue.rows, n);
    if (ok && byValue.rows.isEmpty() && byValue.textRows.isEmpty())
        byValue.texts = false;   // as an index of no value is made
    return ok;
}

// Adds a row under a new value, or returns false when the value does not suit the index: neither a
// whole number nor a text, or the other kind than the index holds. A false result costs one
// rebuild later and loses nothing.
bool Store::indexValue(Record *r, const QVariant &v)
{
    if (v.isNull())
        return true;
    const bool text = v.metaType().id() == QMetaType::QString;
    qint64 n = 0;
    if (!text && !wholeNumber(v, n))
        return false;
    if (byValue.rows.isEmpty() && byValue.textRows.isEmpty())
        byValue.texts = text;   // the first value decides, as when the index is made
    else if (byValue.texts != text)
        return false;
    if (text)
        storePutInArrivalOrder(byValue.textRows[*static_cast<const QString *>(v.constData())], r, rows);
    else
        storePutInArrivalOrder(byValue.rows[n], r, rows);
    return true;
}

// The row must already be in `rows`, because its place among equal values is looked up there. When
// the index was current and can take the value, its version is moved along with the store's.
void Store::added(Record *r)
{
    const bool follows = indexFollows();
    touch();
    if (follows && byValue.slot < r->values().size() && indexValue(r, r->values()[byValue.slot]))
        byValue.version = version;
}

// Called once the row has left `rows` but while the record still exists with the values it was
// indexed by. cancel and remove keep it in a local unique_ptr for this.
void Store::removed(Record *r)
{
    const bool follows = indexFollows();
    touch();
    if (follows && byValue.slot < r->values().size() && unindexValue(r, r->values()[byValue.slot]))
        byValue.version = version;
}

// The row is taken out under `before` and put in under the value it now has, so the new value must
// be in the row first. A change in a slot other than the indexed one moves only the version.
void Store::changed(Record *r, int slot, const QVariant &before)
{
    const bool follows = indexFollows();
    touch();
    if (!follows)
        return;
    if (slot != byValue.slot
        || (slot < r->values().size() && unindexValue(r, before) && indexValue(r, r->values()[slot])))
        byValue.version = version;
}

// Leaves by exception, so the operation that called a hook ends too. Thrown from beforePost, it
// stops post before the state changes and the row stays in editing.
[[noreturn]] void abortOperation() { throw SilentAbort(); }

namespace {

// Built on first use and shared by the datasets that have no onReconcileError of their own.
ReconcileHandler &defaultReconcileHandler()
{
    static ReconcileHandler h;
    return h;
}

// Memo counts as text here, but convertIn cuts only String and FixedChar to the field's size.
bool isTextType(FieldType t) { return t == FieldType::String || t == FieldType::FixedChar || t == FieldType::Memo; }
bool isIntType(FieldType t) { return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::AutoInc; }
// Decimal is among the reals, so its values are kept as double.
bool isRealType(FieldType t) { return t == FieldType::Float || t == FieldType::Currency || t == FieldType::Decimal; }
bool isNumberType(FieldType t) { return isIntType(t) || isRealType(t); }
bool isDateType(FieldType t) { return t == FieldType::Date || t == FieldType::DateTime || t == FieldType::Time; }

// Used on key texts: a mask without its digits, such as "  .   -  ", has neither letter nor digit
// and counts as empty.
bool hasLetterOrDigit(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString invalidValue(const QString &text, const QString &field)
{
    return QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(text, field);
}

// A text with a comma is left to parseNumber alone; the second try, with a point as separator, is
// for texts without one. A text that is no number gives nullopt and not zero, so callers can
// refuse it.
std::optional<double> parseDecimal(const QString &text)
{
    const QString t = text.trimmed();
    if (auto v = text::parseNumber(t))
        return v;
    // A point as decimal separator, as files and other programs write numbers.
    if (!t.contains(u',')) {
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

// The one place where values become display texts; formats come from cv_text.
QString formatValue(const QVariant &v, FieldType type, const QString &format)
{
    // A null prints as an empty text whatever the type, so it cannot be mistaken for zero or
    // False.
    if (v.isNull())
        return {};
    if (isNumberType(type) || expr::isNumeric(v)) {
        if (!format.isEmpty())
            return text::formatFloat(format, v.toDouble());
        // Whole numbers are printed from a qint64, which avoids decimals and a detour through
        // double. The value's own type counts as well as the field's.
        if (isIntType(type) || (v.metaType().id() != QMetaType::Double && expr::isNumeric(v)))
            return QString::number(v.toLongLong());
        return text::floatToStr(v.toDouble());
    }
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return format.isEmpty() ? text::dateToStr(v.toDate()) : text::formatDate(format, v.toDate());
    case QMetaType::QDateTime:
        // A Date field may hold a value with a time; the time is then left out.
        if (type == FieldType::Date)
            return format.isEmpty() ? text::dateToStr(v.toDate()) : text::formatDate(format, v.toDate());
        return format.isEmpty() ? text::dateTimeToStr(v.toDateTime()) : text::formatDateTime(format, v.toDateTime());
    case QMetaType::QTime: {
        // The time is set on an arbitrary day so that the date and time formatter can be used.
        // 30/12/1899 is the day zero that asFloat counts from, too.
        const QDateTime dt = wallDateTime(QDate(1899, 12, 30), v.toTime());
        return text::formatDateTime(format.isEmpty() ? QStringLiteral("hh:nn:ss") : format, dt);
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        // Bytes outside a Blob field are taken as Latin-1 text.
        return type == FieldType::Blob ? QStringLiteral("(Binary)") : QString::fromLatin1(v.toByteArray());
    default:
        return v.toString();
    }
}

struct SortKey {
    int slot;
    bool desc;
    bool ci;
};

} // namespace

struct ClientDataSet::Private {
    ClientDataSet *q;
    std::shared_ptr<Store> store;
    // The pointers are not owned; the records belong to the store. Whoever destroys a record has
    // to take it out of the view or rebuild the view before the view is read again.
    QList<Record *> view;
    // Position in the view, with -1 for no current row.
    int cur = -1;
    // Slots from 0 to dataSlots - 1 are data fields, and those from there to totalSlots - 1 are
    // calculated or look-up fields. Comparing a slot with dataSlots is how the code tells them
    // apart.
    int dataSlots = 0;
    int totalSlots = 0;
    // While set, Field::value reads this row and not the cursor's. The places that set it save the
    // former value and put it back, also when an exception passes through.
    Record *readRecord = nullptr;     // calculation or row-wise reading in progress
    Row editBackup;                   // the row before edit()
    QList<IndexDef> indexes;
    // Views are rebuilt at every move of a master, and each rebuild needs the index's keys and the
    // range's field slots: both are worked out from the names once per change of the index or the
    // fields (indiceMudou() at every such change).
    quint64 versaoDoIndice = 0;
    // Both start at a value that versaoDoIndice does not have, so the first use works them out.
    mutable quint64 versaoDasChaves = ~quint64(0), versaoDaFaixa = ~quint64(0);
    mutable std::vector<SortKey> chavesEmCache;
    QList<int> faixaEmCache;   // the slot of every index field, -1 when missing
    void indiceMudou() { ++versaoDoIndice; }
    std::unique_ptr<expr::Node> filterExpr;
    // A filter "Field = whole number" on a whole-number field: its rows come from the store's
    // index, and the expression still decides each of them.
    int filterEqSlot = -1;
    qint64 filterEqValue = 0;
    struct Agg {
        AggregateDef def;
        std::unique_ptr<expr::Node> node;
        // Computed on demand by the const aggregateValue, hence mutable.
        mutable QVariant value;
        mutable bool dirty = true;
    };
    std::vector<Agg> aggregates;
    // Master by parameters or local range.
    QStringList masterFields;
    QList<QMetaObject::Connection> masterConnections;
    bool rangeActive = false;
    QVariantList rangeValues;
    // Compared by address and not read through, as the record may be gone by the time of the next
    // comparison.
    Record *rangeMasterRecord = nullptr;   // the master's row the range was taken from
    // Most changes tell the controls twice: dataSetChanged, then scrolled from afterMove. A
    // detail follows the first; the scroll right after it (pairedScroll while it is emitted)
    // finds the range it just took, so walking a deep master/detail tree costs one rebuild per
    // level instead of two per level below.
    bool changedSinceMove = false;
    bool pairedScroll = false;
    // The store and its version the view was last built from: a view built since the last change
    // of its rows is what a rebuild would give again.
    const Store *viewStore = nullptr;
    quint64 viewVersion = 0;
    bool rangeIsCurrent() const;
    // The view is what a refresh from the master would leave when that refresh takes the same
    // rows: built since the last change of the store, the cursor on its first row, and no hook of
    // the screen's that would expect to hear the move.
    bool viewIsSettled() const
    {
        return store && store.get() == viewStore && store->version == viewVersion && cur <= 0 && q->m_bof
               && q->m_eof == view.isEmpty() && !q->isEditing() && !q->onFilterRecord && !q->afterScroll;
    }
    // Nested detail.
    ClientDataSet *nestedMaster = nullptr;
    QString nestedFieldName;
    int nestedSlot = -1;
    QList<ClientDataSet *> nestedDetails;
    QList<QMetaObject::Connection> lookupConnections;

    explicit Private(ClientDataSet *o) : q(o) {}

    // The range check covers the moments when the view has shrunk under the cursor; callers get
    // null and not a wrong row.
    Record *current() const { return cur >= 0 && cur < view.size() ? view[cur] : nullptr; }
    Record *active() const { return readRecord ? readRecord : current(); }
    bool quiet() const { return q->m_disableCount > 0; }

    const std::vector<SortKey> &sortKeys() const;
    std::vector<SortKey> sortKeysFromNames() const;
    // The values a key search compares, converted as the index fields hold them.
    QVariantList searchValues(const std::vector<SortKey> &keys, const QVariantList &values) const;
    // Makes row `pos` of the view the current one, with the scroll events.
    void scrollTo(int pos);
    // Rebuilds the visible rows after the filter changed and tells the controls.
    void refilter();
    bool lessThan(const std::vector<SortKey> &keys, Record *a, Record *b) const;
    void sortView(const std::vector<SortKey> &keys);
    // The slots of the range's index fields (-1: no such field), read once per view rebuild.
    QList<int> rangeSlots();
    bool accepts(Record *r, const QList<int> *keySlots = nullptr);
    void rebuildView(Record *keep);
    int positionFor(Record *r) const;
    QVariant recordValue(Record *r, int slot);
    void calc(Record *r);
    void setCursor(int idx);
    void afterMove(bool scrollEvents);
    void syncNested();
    void attachStore(std::shared_ptr<Store> s);
    std::shared_ptr<Store> nestedStoreOf(Record *r, int slot);
    void loadRows(std::shared_ptr<Store> s, QList<Row> &&rows);
    void loadPacked(const std::shared_ptr<Store> &s, PackedRows &&packed);
    void bindFields(const QList<FieldDef> &defs);
    void markAggregatesDirty() { for (auto &a : aggregates) a.dirty = true; }
    void parseFilter();
    void parseAggregates();
    std::unique_ptr<expr::Node> parseAgg(const QString &text);
    void notifyOtherUsers();
    void resync();
    void openDetailsOf();
    void refreshFromMaster();
    Delta buildDelta(const Store &s, const QList<FieldDef> &defs, QHash<qint64, std::pair<Store *, Record *>> &byId) const;
    QList<FieldDef> dataDefs() const;
};

// ---- Field ----------------------------------------------------------------------------------

int Field::displayWidth() const
{
    // A width set on the field wins over the type. A text field without a size gets 20 characters.
    if (m_displayWidth > 0)
        return m_displayWidth;
    switch (m_def.type) {
    case FieldType::String:
    case FieldType::FixedChar: return m_def.size > 0 ? m_def.size : 20;
    case FieldType::Date: return 10;
    case FieldType::DateTime: return 18;
    case FieldType::Time: return 8;
    case FieldType::Boolean: return 5;
    case FieldType::Integer:
    case FieldType::AutoInc: return 10;
    case FieldType::LargeInt: return 15;
    default: return isRealType(m_def.type) ? 12 : 10;
    }
}

Qt::Alignment Field::alignment() const
{
    return isNumberType(m_def.type) ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter);
}

// With no row to read the value is null, and the typed readers below give their empty results from
// that.
QVariant Field::value() const
{
    Record *r = m_dataSet->d->active();
    return r ? m_dataSet->d->recordValue(r, m_slot) : QVariant();
}

bool Field::isNull() const { return value().isNull(); }

// Ignores the display format and onGetText, so it is the reader for code and not for the screen.
QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    return formatValue(v, m_def.type, QString());
}

// Null and blank text give 0, while text that is no number throws with the field's name. A date
// counts as days from 30/12/1899: 01/01/1900 at 12:00 gives 2.5.
double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (v.metaType().id() == QMetaType::QString) {
        if (v.toString().trimmed().isEmpty())
            return 0;
        if (auto d = parseDecimal(v.toString()))
            return *d;
        throw DataSetError(invalidValue(v.toString(), m_def.name), m_def.name);
    }
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate) {
        // Days since the platform's epoch, fractions for the time.
        const QDateTime dt = v.metaType().id() == QMetaType::QDate ? wallDateTime(v.toDate()) : toWall(v.toDateTime());
        const QDateTime epoch = wallDateTime(QDate(1899, 12, 30));
        return double(epoch.msecsTo(dt)) / 86400000.0;
    }
    return v.toDouble();
}

// A double is rounded to the nearest whole number, so 2.6 gives 3, but a text must be a whole
// number already: "2.6" throws.
qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (v.metaType().id() == QMetaType::Double)
        return qRound64(v.toDouble());
    if (v.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const qint64 i = v.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw DataSetError(invalidValue(v.toString(), m_def.name), m_def.name);
        return i;
    }
    return v.toLongLong();
}

// Narrows without a range check; values of a LargeInt field that may not fit an int have to be
// read with asLargeInt.
int Field::asInteger() const { return int(asLargeInt()); }

// A plain time is placed on 30/12/1899. Blank text and values of other types, numbers included,
// give an invalid QDateTime, and text that cannot be read as a date throws.
QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: return toWall(v.toDateTime());
    case QMetaType::QDate: return wallDateTime(v.toDate());
    case QMetaType::QTime: return wallDateTime(QDate(1899, 12, 30), v.toTime());
    case QMetaType::QString: {
        if (v.toString().trimmed().isEmpty())
            return {};
        const QDateTime dt = expr::parseDateTime(v.toString());
        if (!dt.isValid())
            throw DataSetError(invalidValue(v.toString(), m_def.name), m_def.name);
        return dt;
    }
    default: return {};
    }
}

QDate Field::asDate() const { return asDateTime().date(); }

// Any text outside this list reads as false, without an error. Writing is stricter: convertIn
// refuses a text it does not know.
bool Field::asBoolean() const
{
    const QVariant v = value();
    if (v.isNull())
        return false;
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toUpper();
        return s == QLatin1String("SIM") || s == QLatin1String("S") || s == QLatin1String("TRUE")
               || s == QLatin1String("T") || s == QLatin1String("Y") || s == QLatin1String("YES") || s == QLatin1String("1");
    }
    return v.toBool();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    return v.metaType().id() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
}

// Turns a value into the type the field stores, or throws a DataSetError. It does not touch the
// row, so setValue can call it first and leave the row as it was on failure. locate and
// searchValues use it as well, so that a search value has the type of the stored ones.
QVariant Field::convertIn(const QVariant &v) const
{
    if (v.isNull())
        return {};
    const int vt = v.metaType().id();
    const FieldType t = m_def.type;
    if (isTextType(t)) {
        QString s = vt == QMetaType::QString ? v.toString() : formatValue(v, FieldType::String, QString());
        if (s.isEmpty())
            return {};   // an empty text is no value, so a required field refuses it
        // Too long a text is cut without an error: "ABCDEF" in a field of size 4 becomes "ABCD". A
        // size of 0 sets no limit, and Memo is not cut.
        if ((t == FieldType::String || t == FieldType::FixedChar) && m_def.size > 0 && s.size() > m_def.size)
            s.truncate(m_def.size);
        return s;
    }
    if (isIntType(t)) {
        qint64 i = 0;
        if (vt == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return {};
            bool ok = false;
            i = s.toLongLong(&ok);
            if (!ok)
                throw DataSetError(invalidValue(s, m_def.name), m_def.name);
        } else if (vt == QMetaType::Double || vt == QMetaType::Float) {
            // Rounds where a plain conversion would cut: 2.6 is stored as 3.
            i = qRound64(v.toDouble());
        } else if (expr::isNumeric(v) || vt == QMetaType::Bool) {
            i = v.toLongLong();
        } else {
            throw DataSetError(invalidValue(v.toString(), m_def.name), m_def.name);
        }
        // Integer and AutoInc are stored as int, so a number beyond its range is refused here
        // before it could wrap around.
        if (t == FieldType::Integer || t == FieldType::AutoInc) {
            if (i < INT_MIN || i > INT_MAX)
                throw DataSetError(invalidValue(QString::number(i), m_def.name), m_def.name);
            return int(i);
        }
        return qlonglong(i);
    }
    if (isRealType(t)) {
        if (vt == QMetaType::QString) {
            const QString s = v.toString();
            if (s.trimmed().isEmpty())
                return {};
            if (auto d = parseDecimal(s))
                return *d;
            throw DataSetError(invalidValue(s, m_def.name), m_def.name);
        }
        if (!expr::isNumeric(v))
            throw DataSetError(invalidValue(v.toString(), m_def.name), m_def.name);
        return v.toDouble();
    }
    if (isDateType(t)) {
        // Stays invalid for source types that no branch below handles, so the validity check
        // refuses them, too.
        QDateTime dt;
        if (vt == QMetaType::QDateTime) dt = toWall(v.toDateTime());
        else if (vt == QMetaType::QDate) dt = wallDateTime(v.toDate());
        else if (vt == QMetaType::QTime) dt = wallDateTime(QDate(1899, 12, 30), v.toTime());
        else if (vt == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return {};
            // "08:30" is accepted with seconds at zero. A text in neither form falls through to
            // the date parser, and the time part of its result is kept.
            if (t == FieldType::Time) {
                QTime tm = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
                if (!tm.isValid())
                    tm = QTime::fromString(s, QStringLiteral("HH:mm"));
                if (tm.isValid())
                    return tm;
            }
            dt = expr::parseDateTime(s);
        }
        if (!dt.isValid())
            throw DataSetError(invalidValue(v.toString(), m_def.name), m_def.name);
        // The part the field does not hold is dropped here, so comparisons are not upset by an
        // unseen time or day.
        if (t == FieldType::Date) return dt.date();
        if (t == FieldType::Time) return dt.time();
        return dt;
    }
    if (t == FieldType::Boolean) {
        if (vt == QMetaType::QString) {
            const QString s = v.toString().trimmed().toUpper();
            if (s.isEmpty())
                return {};
            if (s == QLatin1String("TRUE") || s == QLatin1String("T") || s == QLatin1String("SIM") || s == QLatin1String("S") || s == QLatin1String("1"))
                return true;
            if (s == QLatin1String("FALSE") || s == QLatin1String("F") || s == QLatin1String("NAO") || s == QLatin1String("N") || s == QLatin1String("0"))
                return false;
            throw DataSetError(invalidValue(v.toString(), m_def.name), m_def.name);
        }
        return v.toBool();
    }
    if (t == FieldType::Blob)
        return vt == QMetaType::QString ? QVariant(v.toString().toUtf8()) : QVariant(v.toByteArray());
    if (t == FieldType::Nested)
        throw DataSetError(QStringLiteral("O campo '%1' não pode ser alterado").arg(m_def.name));
    return v;
}

// Converts first, then writes the value into the current row and tells the index, the validator,
// the controls and onChange in that order. The row's status is left alone; post works it out from
// the whole row.
void Field::setValue(const QVariant &v)
{
    ClientDataSet &ds = *m_dataSet;
    auto &d = *ds.d;
    // Calculated and look-up fields can be written only while calc runs for a row. The value goes
    // in as given, without conversion, index update or signals.
    if (m_kind != FieldKind::Data) {
        if (ds.m_state != DataSetState::CalcFields || !d.readRecord)
            throw DataSetError(QStringLiteral("O campo '%1' não pode ser alterado").arg(m_def.name));
        d.readRecord->values()[m_slot] = v;
        return;
    }
    if (!ds.isEditing())
        throw DataSetError(QStringLiteral("O conjunto de dados não está em modo de edição ou inclusão"));
    if (m_readOnly)
        throw DataSetError(QStringLiteral("O campo '%1' não pode ser alterado").arg(m_def.name));
    Record *r = d.current();
    if (!r)
        throw DataSetError(QStringLiteral("Não há registro atual para o campo '%1'").arg(m_def.name), m_def.name);
    const QVariant nv = convertIn(v);
    QVariant &slot = r->values()[m_slot];
    const QVariant previous = slot;
    // The new value is in the row before onValidate runs, so the handler can read it through the
    // field.
    slot = nv;
    d.store->changed(r, m_slot, previous);
    if (onValidate) {
        try {
            onValidate(*this);
        } catch (...) {
            // The cell is fetched from the row again because the handler may have caused the row's
            // list to be reallocated, which would leave the reference `slot` pointing at the old
            // cells. The index is told as well, this time back to the former value.
            r->values()[m_slot] = previous;
            d.store->changed(r, m_slot, nv);
            throw;
        }
    }
    ds.m_modified = true;
    // Calculated fields may depend on this value, so they are worked out again at the next read.
    // It is cleared before the signal, as a control may read them at once.
    r->calcValid = false;
    if (!d.quiet())
        emit ds.recordChanged(this);
    if (onChange)
        onChange(*this);
}

void Field::setAsString(const QString &s) { setValue(s); }

// onGetText starts from the plain text and may replace it; true tells it that the text is for
// display. Without a handler the display format applies, except to values that are texts already.
QString Field::displayText() const
{
    if (onGetText) {
        QString t = asString();
        onGetText(const_cast<Field &>(*this), t, true);
        return t;
    }
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    return formatValue(v, m_def.type, m_displayFormat);
}

// The text for an editor: the handler gets false, and an edit format is used for numbers only.
QString Field::text() const
{
    if (onGetText) {
        QString t = asString();
        onGetText(const_cast<Field &>(*this), t, false);
        return t;
    }
    if (!m_editFormat.isEmpty() && isNumberType(m_def.type))
        return formatValue(value(), m_def.type, m_editFormat);
    return asString();
}

void Field::setText(const QString &s)
{
    // With a handler, storing the value is the handler's job; nothing is written here.
    if (onSetText)
        onSetText(*this, s);
    else
        setAsString(s);
}

// Null for calculated fields and for a row inserted here that has no original yet.
QVariant Field::oldValue() const
{
    Record *r = m_dataSet->d->active();
    if (!r || m_kind != FieldKind::Data || r->original().isEmpty())
        return {};
    return r->original().value(m_slot);
}

// The detail is made at the first request as a child of this dataset. m_nested is not assigned
// here but by openDetailsOf, which setDataSetField runs when the master is open.
ClientDataSet *Field::nestedDataSet()
{
    if (m_def.type != FieldType::Nested)
        return nullptr;
    if (!m_nested) {
        auto *detail = new ClientDataSet(m_dataSet);
        detail->setObjectName(m_def.name);
        detail->setDataSetField(m_dataSet, m_def.name);
    }
    return m_nested;
}

// ---- ClientDataSet: private helpers -------------------------------------------------------

namespace {
// Views are rebuilt at every move of a master: the descending-key pattern runs only on the names
// that could match it (a trimmed name ending in "DESC" or ":D").
bool terminaComoDescendente(const QString &nome)
{
    // Lets through names that merely end this way: VALORDESC passes, and the pattern, which asks
    // for a blank before DESC, then leaves it ascending.
    return nome.endsWith(QLatin1String("DESC"), Qt::CaseInsensitive) || nome.endsWith(QLatin1String(":D"), Qt::CaseInsensitive);
}
}  // namespace

// The reference is valid until the index or the fields change; callers that go on to run handlers
// take a copy.
const std::vector<SortKey> &ClientDataSet::Private::sortKeys() const
{
    if (versaoDasChaves != versaoDoIndice) {
        chavesEmCache = sortKeysFromNames();   // a missing field raises and leaves nothing kept
        versaoDasChaves = versaoDoIndice;
    }
    return chavesEmCache;
}

// A named index wins over the plain field names. A key is descending through its suffix or through
// the index's descFields, so "Data DESC;Codigo" gives Data descending and then Codigo ascending.
// An unknown field throws, and callers have to be ready for that.
std::vector<SortKey> ClientDataSet::Private::sortKeysFromNames() const
{
    std::vector<SortKey> keys;
    QString fields = q->m_indexFieldNames;
    QStringList desc;
    bool ci = false;
    if (!q->m_indexName.isEmpty()) {
        for (const IndexDef &ix : indexes)
            if (ix.name.compare(q->m_indexName, Qt::CaseInsensitive) == 0) {
                fields = ix.fields;
                desc = ix.descFields.split(u';', Qt::SkipEmptyParts);
                ci = ix.caseInsensitive;
            }
    }
    for (QString part : fields.split(u';', Qt::SkipEmptyParts)) {
        part = part.trimmed();
        bool isDesc = false;
        if (terminaComoDescendente(part)) {
            static const QRegularExpression descRx(QStringLiteral("\\s+DESC$|:D$"), QRegularExpression::CaseInsensitiveOption);
            const auto m = descRx.match(part);
            if (m.hasMatch()) {
                isDesc = true;
                part.truncate(m.capturedStart());
            }
        }
        for (const QString &dn : desc)
            if (dn.trimmed().compare(part, Qt::CaseInsensitive) == 0)
                isDesc = true;
        Field *f = q->findField(part);
        if (!f)
            throw DataSetError(QStringLiteral("Campo '%1' não encontrado").arg(part));
        keys.push_back({f->m_slot, isDesc, ci});
    }
    return keys;
}

QVariant ClientDataSet::Private::recordValue(Record *r, int slot)
{
    // Calculated values are made at the first read and kept until calcValid is cleared. Data slots
    // skip the test.
    if (slot >= dataSlots && !r->calcValid)
        calc(r);
    return r->values().value(slot);
}

void ClientDataSet::Private::calc(Record *r)
{
    // Set before anything is computed, so a handler that reads a calculated field of the same row
    // gets the present value and does not start calc again.
    r->calcValid = true;
    if (totalSlots == dataSlots)
        return;
    // rows of a nested packet come with their data values only
    if (r->values().size() < totalSlots)
        r->values().resize(totalSlots);
    // Cleared first, so a field that the handler does not assign ends as null and does not keep an
    // earlier result.
    for (int i = dataSlots; i < totalSlots; ++i)
        r->values()[i] = QVariant();
    Record *savedRead = readRecord;
    const DataSetState savedState = q->m_state;
    // From here on fields read row r, and the CalcFields state lets setValue write calculated
    // fields. Both are put back afterwards, because calc may run in the middle of an edit, a sort
    // or a filter.
    readRecord = r;
    q->m_state = DataSetState::CalcFields;
    try {
        for (const auto &f : q->m_fields) {
            // Look-ups are filled in field order before onCalcFields runs, so the handler can use
            // their results.
            if (f->m_kind != FieldKind::Lookup || !f->lookupDataSet)
                continue;
            QVariantList keys;
            for (Field *k : q->fieldList(f->keyFields))
                keys << recordValue(r, k->m_slot);
            // A single key is passed as it is and several as a list, the two forms lookup expects.
            const QVariant key = keys.size() == 1 ? keys.first() : QVariant(keys);
            r->values()[f->m_slot] = f->lookupDataSet->lookup(f->lookupKeyFields, key, f->lookupResultField);
        }
        if (q->onCalcFields)
            q->onCalcFields(*q);
    } catch (...) {
        readRecord = savedRead;
        q->m_state = savedState;
        throw;
    }
    readRecord = savedRead;
    q->m_state = savedState;
}

// Rows with equal keys give false both ways, which is what the standard algorithms need. post
// places single rows with it, so it must order them as sortView does.
bool ClientDataSet::Private::lessThan(const std::vector<SortKey> &keys, Record *a, Record *b) const
{
    auto *self = const_cast<Private *>(this);
    for (const SortKey &k : keys) {
        int c;
        // as_const keeps a row whose list is shared from being copied just for a comparison.
        if (k.slot < dataSlots)   // no QVariant copies on the hot path
            c = expr::compareValues(std::as_const(a->values()).at(k.slot), std::as_const(b->values()).at(k.slot), k.ci);
        else
            c = expr::compareValues(self->recordValue(a, k.slot), self->recordValue(b, k.slot), k.ci);
        if (c != 0)
            return k.desc ? c > 0 : c < 0;
    }
    return false;
}

namespace {

// One sort key's values of every row, read once and laid out flat, so the n log n comparisons
// touch no QVariant. Where the values are not all of one plain kind they stay QVariants and
// compare as compareValues does; the plain kinds give the same order compareValues gives.
struct KeyColumn {
    enum Kind { Text, Real, Whole, Any } kind = Any;
    bool desc = false;
    Qt::CaseSensitivity cs = Qt::CaseSensitive;
    std::vector<char> null;
    std::vector<double> real;
    std::vector<qint64> whole;
    std::vector<QVariant> any;

    int compare(int a, int b) const
    {
        // Two nulls are equal and a null comes before any value. Descending order reverses the
        // result, which puts nulls last.
        if (null[a] || null[b])
            return null[a] == null[b] ? 0 : (null[a] ? -1 : 1);
        switch (kind) {
        case Text: break;   // made ranks (Whole) when the column is read
        case Real: return real[a] < real[b] ? -1 : (real[a] > real[b] ? 1 : 0);
        case Whole: return whole[a] < whole[b] ? -1 : (whole[a] > whole[b] ? 1 : 0);
        case Any: break;
        }
        return expr::compareValues(any[a], any[b], cs == Qt::CaseInsensitive);
    }
};

// The flat kind a column's values sort as; Any when its values are of kinds compareValues
// orders another way.
KeyColumn::Kind flatKind(unsigned seen)
{
    enum : unsigned { SawText = 1, SawReal = 2, SawInt = 4, SawDate = 8, SawDateTime = 16, SawOther = 32 };
    // Decides from the set of kinds seen in the column. Whole numbers mixed with doubles are
    // compared as doubles. Other mixtures, and a column of nulls alone, stay as variants.
    switch (seen) {
    case SawText: return KeyColumn::Text;
    case SawReal: case SawReal | SawInt: return KeyColumn::Real;   // ints among reals compare as reals
    case SawInt: case SawDate: case SawDateTime: return KeyColumn::Whole;
    default: return KeyColumn::Any;
    }
}

// The returned numbers must match the Saw constants in flatKind, which combines them bit by bit.
unsigned kindBit(int type)
{
    switch (type) {
    case QMetaType::QString: return 1;
    case QMetaType::Double: return 2;
    case QMetaType::LongLong: case QMetaType::Int: return 4;
    case QMetaType::QDate: return 8;
    case QMetaType::QDateTime: return 16;
    default: return 32;
    }
}

} // namespace

// Sorts positions by columns prepared beforehand and then lays the records out in that order.
// Reading happens once per row and key; the sort itself touches plain arrays.
void ClientDataSet::Private::sortView(const std::vector<SortKey> &keys)
{
    const int n = int(view.size());
    std::vector<KeyColumn> cols(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        KeyColumn &c = cols[k];
        c.desc = keys[k].desc;
        c.cs = keys[k].ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
        c.null.resize(size_t(n));
        const int slot = keys[k].slot;
        const bool stored = slot < dataSlots;
        // calculated values are made once here, and kept while text views point into them
        if (!stored) {
            // The values are put into c.any because recordValue returns them by value, and the
            // views made below need texts that stay in place.
            c.any.resize(size_t(n));
            for (int i = 0; i < n; ++i)
                c.any[i] = recordValue(view[i], slot);
        }
        // Returns a reference, so neither the variants nor the strings inside are copied. The
        // views into those strings are used only while this column is being prepared.
        const auto valueOf = [&](int i) -> const QVariant & {
            return stored ? std::as_const(view[i]->values()).at(slot) : c.any[size_t(i)];
        };
        unsigned seen = 0;
        for (int i = 0; i < n; ++i) {
            const QVariant &v = valueOf(i);
            c.null[i] = v.isNull();
            if (!c.null[i])
                seen |= kindBit(v.metaType().id());
        }
        c.kind = flatKind(seen);
        switch (c.kind) {
        case KeyColumn::Text: {
            // Texts sort as the rank of their value among the column's distinct values: the
            // texts are compared d log d times instead of at every step of the row sort.
            QHash<QStringView, int> ids;
            std::vector<QStringView> distinct;
            std::vector<int> idOf(static_cast<size_t>(n), -1);
            for (int i = 0; i < n; ++i) {
                if (c.null[i])
                    continue;
                const QStringView t = *static_cast<const QString *>(valueOf(i).constData());
                auto it = ids.constFind(t);
                if (it == ids.cend()) {
                    it = ids.insert(t, int(distinct.size()));
                    distinct.push_back(t);
                }
                idOf[i] = *it;
            }
            std::vector<int> byText(distinct.size());
            for (size_t i = 0; i < byText.size(); ++i)
                byText[i] = int(i);
            // Sorts the distinct texts through their positions. For "b", "A", "a" without regard
            // to case, A and a come first and share rank 0, while b gets rank 1; the rows are then
            // compared by 0 and 1.
            std::sort(byText.begin(), byText.end(), [&](int a, int b) { return distinct[a].compare(distinct[b], c.cs) < 0; });
            std::vector<qint64> rank(distinct.size());
            qint64 r = 0;
            for (size_t i = 0; i < byText.size(); ++i) {
                if (i > 0 && distinct[byText[i - 1]].compare(distinct[byText[i]], c.cs) != 0)
                    ++r;   // texts equal without case share a rank
                rank[byText[i]] = r;
            }
            // From here on the column is compared by its ranks, so compare has no text case to
            // deal with.
            c.kind = KeyColumn::Whole;
            c.whole.resize(size_t(n));
            for (int i = 0; i < n; ++i)
                if (!c.null[i])
                    c.whole[i] = rank[idOf[i]];
            break;
        }
        case KeyColumn::Real:
            c.real.resize(size_t(n));
            for (int i = 0; i < n; ++i)
                if (!c.null[i])
                    c.real[i] = valueOf(i).toDouble();
            break;
        case KeyColumn::Whole:
            c.whole.resize(size_t(n));
            for (int i = 0; i < n; ++i) {
                if (c.null[i])
                    continue;
                const QVariant &v = valueOf(i);
                const int t = v.metaType().id();
                // A date becomes its day number and a date with time its milliseconds, so both
                // compare as whole numbers. A column never mixes the two here, as flatKind leaves
                // mixtures as variants.
                c.whole[i] = t == QMetaType::QDate       ? static_cast<const QDate *>(v.constData())->toJulianDay()
                             : t == QMetaType::QDateTime ? static_cast<const QDateTime *>(v.constData())->toMSecsSinceEpoch()
                                                         : v.toLongLong();
            }
            break;
        case KeyColumn::Any:
            // Calculated values were already placed in c.any above; only stored ones need copying.
            if (stored) {
                c.any.resize(size_t(n));
                for (int i = 0; i < n; ++i)
                    c.any[i] = valueOf(i);
            }
            break;
        }
    }
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[i] = i;
    // The first key that differs decides. The sort is stable, so rows equal on all keys stay in
    // the order they had in the view, which is the store's arrival order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const KeyColumn &c : cols) {
            const int r = c.compare(a, b);
            if (r != 0)
                return c.desc ? r > 0 : r < 0;
        }
        return false;
    });
    QList<Record *> sorted;
    sorted.reserve(n);
    for (int i : order)
        sorted.append(view[i]);
    view = std::move(sorted);
}

// The range values are matched to the leading index fields by position. With the index
// "Pedido;Item" and one master value, only the slot of Pedido is returned. Without index fields
// the list is empty, and the range then refuses no row.
QList<int> ClientDataSet::Private::rangeSlots()
{
    if (versaoDaFaixa != versaoDoIndice) {
        faixaEmCache.clear();
        for (const QString &name : q->indexFields()) {
            Field *f = q->findField(name);
            faixaEmCache << (f ? f->m_slot : -1);
        }
        versaoDaFaixa = versaoDoIndice;
    }
    return faixaEmCache.mid(0, std::min(rangeValues.size(), faixaEmCache.size()));
}

// Says whether a row belongs in the view: not deleted, inside the range and passed by the filter.
// rebuildView hands in the range slots it has already looked up; for a single row, as in post,
// they are worked out here.
bool ClientDataSet::Private::accepts(Record *r, const QList<int> *keySlots)
{
    if (r->status == UpdateStatus::Deleted)
        return false;
    if (rangeActive) {
        const QList<int> own = keySlots ? QList<int>() : rangeSlots();
        const QList<int> &s = keySlots ? *keySlots : own;
        // A slot of -1 stands for an index field that does not exist and refuses the row.
        for (int i = 0; i < s.size(); ++i)
            if (s[i] < 0 || expr::compareValues(recordValue(r, s[i]), rangeValues[i], false) != 0)
                return false;
    }
    if (!q->m_filtered)
        return true;
    Record *saved = readRecord;
    // The handler and the fields it reads must see row r and not the cursor's row, so r is made
    // the row being read for the duration.
    readRecord = r;
    bool ok = true;
    try {
        if (filterExpr) {
            expr::Options o;
            o.caseInsensitive = q->m_filterOptions.testFlag(FilterOption::CaseInsensitive);
            o.partialCompare = !q->m_filterOptions.testFlag(FilterOption::NoPartialCompare);
            ok = expr::isTrue(expr::evaluate(*filterExpr, [&](int slot) { return recordValue(r, slot); }, o));
        }
        // The handler is asked only about rows the expression let through, and both must agree.
        if (ok && q->onFilterRecord)
            ok = q->onFilterRecord(*q);
    } catch (...) {
        readRecord = saved;
        throw;
    }
    readRecord = saved;
    return ok;
}

// Picks the rows, sorts them and puts the cursor on `keep`, or on the first row when `keep` is
// null or no longer visible. It sends no signals and leaves the begin and end flags alone; callers
// see to both. `keep` is compared by address alone.
void ClientDataSet::Private::rebuildView(Record *keep)
{
    view.clear();
    QList<int> keySlots;
    if (store) {
        view.reserve(qsizetype(store->rows.size()));
        // the range's fields are looked up by name once, not once per row
        if (rangeActive)
            keySlots = rangeSlots();
        // A detail of a master by its handle, or a filter on one number: only the rows of that
        // value are looked at, when the store's index of that field can be used.
        int slot = -1;
        qint64 key = 0;
        const QString *textKey = nullptr;
        // Chooses the slot and key for the index: a range on one field first, by number or by
        // text, and otherwise a simple equality filter. Ranges over more fields look at all rows.
        if (keySlots.size() == 1 && keySlots[0] >= 0 && wholeNumber(rangeValues.value(0), key))
            slot = keySlots[0];
        else if (keySlots.size() == 1 && keySlots[0] >= 0 && rangeValues.value(0).metaType().id() == QMetaType::QString) {
            slot = keySlots[0];
            textKey = static_cast<const QString *>(rangeValues[0].constData());
        } else if (!rangeActive && q->m_filtered && filterExpr && filterEqSlot >= 0) {
            slot = filterEqSlot;
            key = filterEqValue;
        }
        bool indexed = false;
        // Calculated slots are not indexed, since their values change without the store's version
        // moving. For up to 8 rows a plain pass is used.
        if (slot >= 0 && slot < dataSlots && store->rows.size() > 8) {
            const Store::ByValue &index = store->rowsByValue(slot);
            // an index of texts serves a text key, one of numbers a number
            if (index.usable && index.texts == (textKey != nullptr)) {
                // Set even when no row has the value, so the full pass below is skipped and the
                // view stays empty.
                indexed = true;
                const std::vector<Record *> *found = nullptr;
                if (textKey) {
                    if (const auto it = index.textRows.constFind(*textKey); it != index.textRows.constEnd())
                        found = &*it;
                } else if (const auto it = index.rows.constFind(key); it != index.rows.constEnd()) {
                    found = &*it;
                }
                // The index only narrows the candidates. accepts still checks each one, as the
                // filter or a further condition may refuse it.
                if (found)
                    for (Record *r : *found)
                        if (accepts(r, &keySlots))
                            view.push_back(r);
            }
        }
        if (!indexed)
            for (const auto &r : store->rows)
                if (accepts(r.get(), &keySlots))
                    view.push_back(r.get());
    }
    // A missing index field throws here, after the view has been filled but before the cursor is
    // set; setIndexFieldNames catches this and goes back to the former order.
    const auto &keys = sortKeys();
    // Rows of one range are equal on the range's fields: an order by those alone keeps them as
    // they are (the sort is stable), as does a view of one row.
    bool ordered = view.size() < 2;
    // With a range on Pedido and the index "Pedido" no sort is needed; with "Pedido;Item" there is
    // one key more than the range fixes, and the rows are sorted.
    if (!ordered && keys.size() <= size_t(keySlots.size())) {
        ordered = true;
        for (size_t i = 0; i < keys.size(); ++i)
            ordered = ordered && keys[i].slot == keySlots[qsizetype(i)] && keySlots[qsizetype(i)] >= 0;
    }
    if (!keys.empty() && !ordered)
        sortView(keys);
    cur = keep ? int(view.indexOf(keep)) : -1;
    if (cur < 0)
        cur = view.isEmpty() ? -1 : 0;
    // Remembered so that viewIsSettled can tell whether the rows have changed since this view was
    // built.
    viewStore = store.get();
    viewVersion = store ? store->version : 0;
    markAggregatesDirty();
}

// Gives the place after rows with equal keys, or -1 when there is no order and the caller should
// keep the present place. The view must be sorted and must not contain r.
int ClientDataSet::Private::positionFor(Record *r) const
{
    const auto keys = sortKeys();
    if (keys.empty())
        return -1;
    auto it = std::upper_bound(view.begin(), view.end(), r, [&](Record *a, Record *b) { return lessThan(keys, a, b); });
    return int(it - view.begin());
}

void ClientDataSet::Private::setCursor(int idx)
{
    if (view.isEmpty()) {
        cur = -1;
        return;
    }
    // After the last of 5 rows is removed, position 4 is brought back to 3, so the cursor lands on
    // the new last row.
    cur = std::clamp(idx, 0, int(view.size()) - 1);
}

// Nested details are moved first, so an afterScroll handler already finds the details of the new
// row. The signal comes last and is left out while controls are disabled.
void ClientDataSet::Private::afterMove(bool scrollEvents)
{
    syncNested();
    if (scrollEvents && q->afterScroll)
        q->afterScroll(*q);
    if (!quiet()) {
        struct Restore {
            bool &flag;
            bool saved;
            ~Restore() { flag = saved; }
        } restore{pairedScroll, pairedScroll};
        // Takes the mark left by dataSetChanged and clears it, so just this one scroll counts as
        // its pair. The struct above puts the flag back even if a listener throws or moves the
        // dataset again.
        pairedScroll = std::exchange(changedSinceMove, false);
        emit q->scrolled();
    }
}

std::shared_ptr<Store> ClientDataSet::Private::nestedStoreOf(Record *r, int slot)
{
    // operator[] leaves a null entry for a row without detail rows, and an empty store is made in
    // its place. It shares the master's id counter, so rows added later have ids unique in the
    // tree.
    auto &s = r->nested[slot];
    if (!s) {
        s = std::make_shared<Store>();
        s->ids = store->ids;
    }
    return s;
}

// Points each open nested detail at the store of the current master row. Without a current row the
// detail gets an empty store of its own.
void ClientDataSet::Private::syncNested()
{
    for (ClientDataSet *detail : nestedDetails) {
        if (!detail->active())
            continue;
        Record *r = current();
        std::shared_ptr<Store> s;
        if (r)
            s = nestedStoreOf(r, detail->d->nestedSlot);
        else {
            s = std::make_shared<Store>();
            s->ids = store ? store->ids : std::make_shared<qint64>(0);
        }
        // A detail that already shows this store is left alone, which preserves its cursor and an
        // edit in progress.
        if (detail->d->store != s)
            detail->d->attachStore(s);
    }
}

void ClientDataSet::Private::attachStore(std::shared_ptr<Store> s)
{
    // The row being edited belongs to the store that is about to be left, so the edit is given up
    // before the switch.
    if (q->isEditing())
        q->cancel();
    if (store)
        store->users.removeAll(q);
    store = std::move(s);
    if (store)
        store->users.push_back(q);
    rebuildView(nullptr);
    q->m_bof = true;
    q->m_eof = view.isEmpty();
    if (!quiet())
        emit q->dataSetChanged();
    afterMove(true);
}

// The rows of a nested packet as a store, with the packets of their own nested fields (the
// deeper levels of a master/detail/detail packet) turned into stores too.
static std::shared_ptr<Store> storeOfPacket(const DataPacket &p, const QList<FieldDef> *defs, const std::shared_ptr<qint64> &ids)
{
    // A nested row starts out unmodified: values and original are equal, and it takes its id from
    // the tree's counter.
    auto ns = std::make_shared<Store>();
    ns->ids = ids;
    const QList<FieldDef> &fields = defs ? *defs : p.fields;
    const int width = int(fields.size());
    for (Row nr : p.rows) {
        auto rec = std::make_unique<Record>();
        rec->id = ns->nextId();
        // Brings the row to the width of the field definitions; missing cells become null.
        nr.resize(width);
        for (int i = 0; i < width; ++i) {
            if (fields[i].type != FieldType::Nested)
                continue;
            QVariant &v = nr[i];
            if (v.metaType() == QMetaType::fromType<DataPacket>())
                rec->nested.insert(i, storeOfPacket(v.value<DataPacket>(), fields[i].nestedFields.get(), ids));
            // The packet has become a store, so the cell is emptied. data() builds the packet
            // again from the store, and keeping both would leave two versions of the same rows.
            v = QVariant();
        }
        rec->values() = nr;
        rec->original() = std::move(nr);
        ns->rows.push_back(std::move(rec));
        ns->touch();
    }
    return ns;
}

// Takes rows that are already unpacked. It is also used for later packets, so it appends and does
// not clear. bindFields must have run before, as the widths come from dataSlots and totalSlots.
void ClientDataSet::Private::loadRows(std::shared_ptr<Store> s, QList<Row> &&rows)
{
    s->rows.reserve(s->rows.size() + size_t(rows.size()));
    QList<int> nestedSlots;
    for (const auto &f : q->m_fields)
        if (f->m_kind == FieldKind::Data && f->m_def.type == FieldType::Nested)
            nestedSlots << f->m_slot;
    for (Row &row : rows) {
        auto r = std::make_unique<Record>();
        r->id = s->nextId();
        row.resize(dataSlots);
        for (int slot : nestedSlots) {
            QVariant &v = row[slot];
            if (v.metaType() == QMetaType::fromType<DataPacket>()) {
                // Nested rows keep the shape of their field's definition.
                const FieldDef *def = nullptr;
                for (const auto &f : q->m_fields)
                    if (f->m_slot == slot)
                        def = &f->m_def;
                auto ns = storeOfPacket(v.value<DataPacket>(), def ? def->nestedFields.get() : nullptr, s->ids);
                r->nested.insert(slot, ns);
            }
            v = QVariant();
        }
        // Copied before the row is widened, so the original holds the data slots only.
        r->original() = row;
        if (totalSlots > dataSlots)
            row.resize(totalSlots);
        r->values() = std::move(row);
        s->rows.push_back(std::move(r));
        s->touch();
    }
}

// Rows of a plain packet (no nested fields) stay in its bytes until each is read.
void ClientDataSet::Private::loadPacked(const std::shared_ptr<Store> &s, PackedRows &&packed)
{
    // Nothing is registered for an empty packet, since its buffer would have no row to free it.
    if (packed.rows.empty())
        return;
    auto src = std::make_unique<PackedSource>();
    src->bytes = std::move(packed.bytes);
    src->dataSlots = dataSlots;
    src->totalSlots = totalSlots;
    src->left = qsizetype(packed.rows.size());
    // Taken after the bytes have moved to their final owner; the offsets in packed.rows count from
    // here.
    const char *base = src->bytes.constData();
    s->rows.reserve(s->rows.size() + packed.rows.size());
    for (const quint32 at : packed.rows) {
        auto r = std::make_unique<Record>();
        // Ids are handed out now, in packet order, although the rows are still unread. Order and
        // bookmarks therefore do not depend on when a row is first looked at.
        r->id = s->nextId();
        r->packed = base + at;
        r->source = src.get();
        s->rows.push_back(std::move(r));
    }
    // The records hold the address of the PackedSource itself, which stays the same when the
    // vector grows because only the unique_ptr is moved.
    s->packets.push_back(std::move(src));
    s->touch();
}

// The position in this list equals the field's slot, as bindFields places the data fields first
// and numbers them from 0. Deltas and packets depend on that match.
QList<FieldDef> ClientDataSet::Private::dataDefs() const
{
    QList<FieldDef> defs;
    for (const auto &f : q->m_fields)
        if (f->m_kind == FieldKind::Data)
            defs << f->m_def;
    return defs;
}

// Rebuilds the field list for a new set of definitions: data fields in their given order, then the
// declared calculated ones. A data field that the definitions no longer contain is destroyed, and
// pointers to it must not be used afterwards.
void ClientDataSet::Private::bindFields(const QList<FieldDef> &defs)
{
    // A field that comes back under the same name is the same object with its settings, so
    // screens and controls may keep Field pointers and formats across reopening.
    indiceMudou();
    std::vector<std::unique_ptr<Field>> old;
    old.swap(q->m_fields);
    // Moves the field out and leaves a null in `old`, which is why the loops over `old` test for
    // null.
    auto takeDeclared = [&](const QString &name) -> std::unique_ptr<Field> {
        for (auto &f : old)
            if (f && f->m_def.name.compare(name, Qt::CaseInsensitive) == 0)
                return std::move(f);
        return {};
    };
    int slot = 0;
    for (const FieldDef &def : defs) {
        std::unique_ptr<Field> f = takeDeclared(def.name);
        if (f && f->m_kind == FieldKind::Data) {
            // A field stays required when either the screen's setting or the new definition says
            // so.
            const bool required = f->m_def.required || def.required;
            f->m_def = def;
            f->m_def.required = required;
        } else {
            if (f)   // a calculated field named like a data field: the data field wins
                old.push_back(std::move(f));
            f.reset(new Field(q, def, FieldKind::Data));
        }
        f->m_slot = slot++;
        q->m_fields.push_back(std::move(f));
    }
    dataSlots = slot;
    for (auto &f : old) {
        // Only fields added through addField come back without being in the definitions, and they
        // get the slots after the data fields.
        if (f && f->m_declared && f->m_kind != FieldKind::Data) {
            f->m_slot = slot++;
            q->m_fields.push_back(std::move(f));
        }
    }
    totalSlots = slot;
    for (size_t i = 0; i < q->m_fields.size(); ++i)
        q->m_fields[i]->m_index = int(i);
    // The links are rebuilt from nestedDetails, because a field may have been replaced or changed
    // its type.
    for (auto &f : q->m_fields)
        f->m_nested = nullptr;
    for (ClientDataSet *detail : nestedDetails) {
        Field *nf = q->findField(detail->d->nestedFieldName);
        if (nf && nf->m_def.type == FieldType::Nested)
            nf->m_nested = detail;
    }
    for (auto &c : lookupConnections)
        QObject::disconnect(c);
    // Connected anew at each binding, so a look-up dataset is not listened to twice. When it
    // changes, the calculated values of all rows count as out of date.
    lookupConnections.clear();
    for (const auto &f : q->m_fields)
        if (f->m_kind == FieldKind::Lookup && f->lookupDataSet)
            lookupConnections << QObject::connect(f->lookupDataSet, &ClientDataSet::dataSetChanged, q, [this] {
                if (store)
                    for (const auto &r : store->rows)
                        r->calcValid = false;
            });
}

// Runs at every opening and whenever the text changes, since the expression holds field slots.
// Without fields there is nothing to resolve the names against, so the text waits for the next
// opening. An unknown field or a bad text throws and leaves no expression.
void ClientDataSet::Private::parseFilter()
{
    filterExpr.reset();
    filterEqSlot = -1;
    if (q->m_filterText.trimmed().isEmpty() || q->m_fields.empty())
        return;
    filterExpr = expr::parse(q->m_filterText, [this](const QString &name, expr::FieldRef &out) {
        Field *f = q->findField(name);
        if (!f)
            return false;
        out.slot = f->m_slot;
        out.type = f->m_def.type;
        return true;
    });
    // A filter is evaluated on one row at a time, so functions over many rows have no meaning in
    // it.
    if (expr::hasAggregate(*filterExpr)) {
        filterExpr.reset();
        throw DataSetError(QStringLiteral("Função de agregação no filtro \"%1\"").arg(q->m_filterText));
    }
    QStringView nome;
    qint64 valor = 0;
    // Only a stored whole-number field qualifies, as the index compares whole numbers. "Codigo =
    // 12" on an Integer field sets the slot of Codigo and 12; the same text on a String field
    // leaves the slot at -1.
    if (cdsIgualdadeSimples(q->m_filterText, nome, valor))
        if (Field *f = q->findField(nome.toString()); f && f->m_kind == FieldKind::Data && isIntType(f->m_def.type)) {
            filterEqSlot = f->m_slot;
            filterEqValue = valor;
        }
}

std::unique_ptr<expr::Node> ClientDataSet::Private::parseAgg(const QString &text)
{
    auto node = expr::parse(text, [this](const QString &name, expr::FieldRef &out) {
        Field *f = q->findField(name);
        if (!f)
            return false;
        out.slot = f->m_slot;
        out.type = f->m_def.type;
        return true;
    });
    // Outside an aggregate function a field has no single row to come from: "Sum(Peso)" is
    // accepted and "Peso" alone is not.
    if (expr::hasBareField(*node))
        throw DataSetError(QStringLiteral("Campo fora de uma função de agregação em \"%1\"").arg(text));
    return node;
}

void ClientDataSet::Private::parseAggregates()
{
    for (Agg &a : aggregates) {
        a.node.reset();
        a.dirty = true;
        // Without fields the node stays null, and aggregateValue then answers with a null.
        if (q->m_fields.empty())
            continue;
        a.node = parseAgg(a.def.expression);
    }
}

// Brings the other datasets on the same store up to date after a change made through this one.
// This dataset has already adjusted its own view.
void ClientDataSet::Private::notifyOtherUsers()
{
    if (!store)
        return;
    for (ClientDataSet *other : store->users)
        if (other != q)
            other->d->resync();
}

// Rebuilds this view after its store was changed from elsewhere. The cursor stays on its row if
// that row still exists. The old pointer is only compared with the store's records and not read,
// since its record may already be destroyed.
void ClientDataSet::Private::resync()
{
    Record *keep = current();
    // The row this cursor was on may have gone.
    if (keep && store) {
        bool alive = false;
        for (const auto &r : store->rows)
            if (r.get() == keep) { alive = true; break; }
        if (!alive)
            keep = nullptr;
    }
    // the row being inserted or edited went with it: the edit has nothing left to write to, and
    // the cursor lands on another row the edit must not reach
    const bool editouPerdido = q->isEditing() && !keep;
    rebuildView(keep);
    q->m_eof = q->m_bof = view.isEmpty();
    if (editouPerdido) {
        // Set directly rather than through cancel, which would try to restore a row that no longer
        // exists.
        q->m_state = DataSetState::Browse;
        q->m_modified = false;
        editBackup.clear();
        if (!quiet())
            emit q->stateChanged();
    }
    // a refused row taken out deeper down must leave no stale row in the grandchildren's views
    for (ClientDataSet *detail : std::as_const(nestedDetails))
        if (detail->active())
            detail->d->resync();
    if (!quiet())
        emit q->dataSetChanged();
}

bool ClientDataSet::Private::rangeIsCurrent() const
{
    ClientDataSet *master = q->m_master;
    // Only a local range: a detail by parameters reopens as before.
    if (!master || !rangeActive || !q->active() || (q->m_remote && !q->m_provider.isEmpty())
        || q->isEditing() || cur > 0 || master->d->current() != rangeMasterRecord || rangeValues.size() != masterFields.size())
        return false;
    // A master that scrolled without a change of its own (first() on its first row, the writer
    // walking it again) leaves a detail as it is when nothing changed in the detail's rows since
    // its view was built and its cursor stands where a refresh would put it.
    if (!master->d->pairedScroll && !viewIsSettled())
        return false;
    for (int i = 0; i < masterFields.size(); ++i) {
        Field *f = master->active() ? master->findField(masterFields[i]) : nullptr;
        const QVariant v = f ? f->value() : QVariant();
        // A null and a value count as different whatever compareValues makes of them, so a master
        // row without a key does not pass for one with a key.
        if (v.isNull() != rangeValues[i].isNull() || expr::compareValues(v, rangeValues[i], false) != 0)
            return false;
    }
    return true;
}

// Takes the master's current values and applies them in one of two ways: a remote detail puts them
// into its parameters and opens again, a local one uses them as a range over its leading index
// fields. Without a master row the values are null.
void ClientDataSet::Private::refreshFromMaster()
{
    ClientDataSet *master = q->m_master;
    if (!master)
        return;
    QVariantList values;
    values.reserve(masterFields.size());
    for (const QString &name : masterFields) {
        Field *f = master->active() ? master->findField(name) : nullptr;
        values << (f ? f->value() : QVariant());
    }
    if (q->m_remote && !q->m_provider.isEmpty()) {
        // If any parameter bears the name of a master field, names decide and fields without a
        // matching parameter are skipped. Otherwise the values go by position: the master field
        // "Codigo" fills a sole parameter "Id".
        bool byName = false;
        for (const QString &name : masterFields)
            if (q->findParam(name))
                byName = true;
        for (int i = 0; i < masterFields.size(); ++i) {
            if (byName) {
                if (Param *p = q->findParam(masterFields[i]))
                    p->value = values[i];
            } else if (i < q->m_params.size()) {
                q->m_params[i].value = values[i];
            }
        }
        // A closed detail keeps the new values for its next opening.
        if (q->active()) {
            q->close();
            q->open();
        }
        return;
    }
    if (!q->active())
        return;
    const bool semLinhas = store && store->rows.empty() && view.isEmpty() && viewIsSettled();
    rangeActive = true;
    rangeValues = values;
    rangeMasterRecord = master->d->current();
    // A detail without a single row shows none whatever its master's row: nothing to rebuild, and
    // nothing to tell its own details, whose master row (none) stays the same.
    if (semLinhas)
        return;
    rebuildView(nullptr);
    q->m_bof = true;
    q->m_eof = view.isEmpty();
    if (!quiet())
        emit q->dataSetChanged();
    afterMove(true);
}

// ---- construction -------------------------------------------------------------------------

ClientDataSet::ClientDataSet(QObject *parent) : QObject(parent), d(std::make_unique<Private>(this))
{
    // Connected before any detail, so the flag is set when the details hear the signal.
    connect(this, &ClientDataSet::dataSetChanged, this, [this] { d->changedSinceMove = true; });
}

ClientDataSet::~ClientDataSet()
{
    // The store may live on in clones, and its user list must not keep the address of a destroyed
    // dataset.
    if (d->store)
        d->store->users.removeAll(this);
    if (d->nestedMaster) {
        d->nestedMaster->d->nestedDetails.removeAll(this);
        if (Field *f = d->nestedMaster->findField(d->nestedFieldName); f && f->m_nested == this)
            f->m_nested = nullptr;
    }
    // The details are not destroyed here, only cut off, so that they do not reach for this master
    // later.
    for (ClientDataSet *detail : d->nestedDetails)
        detail->d->nestedMaster = nullptr;
}

void ClientDataSet::setDefaultReconcileHandler(ReconcileHandler h) { defaultReconcileHandler() = std::move(h); }

QString ClientDataSet::reconcileActionText(ReconcileAction a)
{
    switch (a) {
    case ReconcileAction::Skip: return QStringLiteral("Skip");
    case ReconcileAction::Abort: return QStringLiteral("Abort");
    case ReconcileAction::Merge: return QStringLiteral("Merge");
    case ReconcileAction::Correct: return QStringLiteral("Correct");
    case ReconcileAction::Cancel: return QStringLiteral("Cancel");
    case ReconcileAction::Refresh: return QStringLiteral("Refresh");
    }
    return {};
}

QString ClientDataSet::updateKindText(UpdateKind k)
{
    switch (k) {
    case UpdateKind::Modify: return QStringLiteral("Modified");
    case UpdateKind::Insert: return QStringLiteral("Inserted");
    case UpdateKind::Delete: return QStringLiteral("Deleted");
    case UpdateKind::Unmodified: return QStringLiteral("Unmodified");
    }
    return {};
}

// ---- parameters -----------------------------------------------------------------------------

void ClientDataSet::setCommandText(const QString &sql)
{
    // Adds the parameters the text names and that are not there yet. Existing ones keep their
    // values, also when the new text no longer uses them.
    m_commandText = sql;
    // ":Name" outside quoted texts; "::" is a cast, not a parameter.
    static const QRegularExpression rx(QStringLiteral("'[^']*'|(?<![:\\w]):([A-Za-z_][A-Za-z0-9_]*)"));
    // A quoted text matches the first alternative and leaves group 1 empty, so a colon inside
    // quotes adds nothing. From "a::int = :Cod" only Cod is taken.
    auto it = rx.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString name = m.captured(1);
        if (!name.isEmpty() && !findParam(name))
            m_params.push_back(Param{name, QVariant(), FieldType::String});
    }
}

// The pointer goes into m_params and is good until a parameter is added.
Param *ClientDataSet::findParam(const QString &name)
{
    for (Param &p : m_params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

Param &ClientDataSet::paramByName(const QString &name)
{
    if (Param *p = findParam(name))
        return *p;
    throw DataSetError(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

void ClientDataSet::setParam(const QString &name, const QVariant &value)
{
    // An unknown name is added, so values may be set before the command text.
    if (Param *p = findParam(name))
        p->value = value;
    else
        m_params.push_back(Param{name, value, FieldType::String});
}

// ---- opening ------------------------------------------------------------------------------

namespace {
// Lets a parameter travel as what its value is: parameters found in the SQL start out as String,
// and an int then goes as Integer. For a kind not listed the declared type stays.
FieldType typeOfValue(const QVariant &v, FieldType fallback)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort: return FieldType::Integer;
    case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong: case QMetaType::Long:
        return FieldType::LargeInt;
    case QMetaType::Double: case QMetaType::Float: return FieldType::Float;
    case QMetaType::Bool: return FieldType::Boolean;
    case QMetaType::QDate: return FieldType::Date;
    case QMetaType::QTime: return FieldType::Time;
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Blob;
    case QMetaType::QString: return FieldType::String;
    default: return fallback;
    }
}
} // namespace

// Asks the provider for the first packet and fills the dataset from it. Signals of the new rows go
// out before afterOpen, and the scroll comes last. An open dataset is left as it is.
void ClientDataSet::open()
{
    if (active())
        return;
    if (d->nestedMaster) {
        // A nested detail opens with its master; its rows are the master row's.
        if (!d->nestedMaster->active())
            d->nestedMaster->open();
        d->openDetailsOf();
        return;
    }
    if (!m_remote || m_provider.isEmpty())
        throw DataSetError(QStringLiteral("Conjunto de dados sem provedor nem pacote de dados"));
    if (beforeOpen)
        beforeOpen(*this);
    OpenRequest req;
    req.provider = m_provider;
    req.commandText = m_commandText;
    req.params = m_params;
    // Changes the copy in the request only; m_params keep their declared types.
    for (Param &p : req.params)
        if (!p.value.isNull())
            p.type = typeOfValue(p.value, p.type);
    req.packetRecords = m_packetRecords;
    OpenResult res = m_remote->openPacked(req);
    // What getNextPacket needs to go on from where this packet ended.
    m_more = res.more;
    m_cursor = res.cursor;
    openRows(std::move(res.packet), std::move(res.packed));
    if (afterOpen)
        afterOpen(*this);
    d->afterMove(true);
}

// Opens the nested details attached to this master (it is already open).
void ClientDataSet::Private::openDetailsOf()
{
    // Runs in the detail's own Private, so q is the detail here. Fields and slots come from the
    // nested definitions of the master's field, not from a packet.
    ClientDataSet *detail = q;
    ClientDataSet *master = nestedMaster;
    Field *nf = master->findField(nestedFieldName);
    if (!nf || nf->m_def.type != FieldType::Nested)
        throw DataSetError(QStringLiteral("Campo '%1' não encontrado").arg(nestedFieldName));
    nf->m_nested = detail;
    nestedSlot = nf->m_slot;
    if (detail->beforeOpen)
        detail->beforeOpen(*detail);
    bindFields(nf->m_def.nestedFields ? *nf->m_def.nestedFields : QList<FieldDef>{});
    parseFilter();
    parseAggregates();
    // The detail must count as open before attachStore, whose rebuild and signals lead to code
    // that asks for its state.
    detail->m_state = DataSetState::Browse;
    store.reset();
    Record *r = master->d->current();
    std::shared_ptr<Store> s;
    if (r)
        s = master->d->nestedStoreOf(r, nestedSlot);
    else {
        // With no master row the detail still opens, on an empty store that shares the master's id
        // counter.
        s = std::make_shared<Store>();
        s->ids = master->d->store->ids;
    }
    if (!quiet())
        emit detail->stateChanged();
    attachStore(s);
    if (detail->afterOpen)
        detail->afterOpen(*detail);
    // the levels below open with it, as the first level opens with the master
    for (ClientDataSet *baixo : std::as_const(nestedDetails))
        if (!baixo->active())
            baixo->d->openDetailsOf();
}

void ClientDataSet::setData(const DataPacket &packet)
{
    setData(DataPacket(packet));
}

void ClientDataSet::setData(DataPacket &&packet)
{
    openRows(std::move(packet), nullptr);
}

// The one way in for a full set of rows, whether from the provider or from setData. Fields are
// bound before loading because the row widths depend on them, and filter and aggregates are parsed
// before the view is built. Anything open before is closed first.
void ClientDataSet::openRows(DataPacket &&packet, std::shared_ptr<PackedRows> packed)
{
    if (active())
        close();
    for (ClientDataSet *detail : std::as_const(d->nestedDetails))
        if (detail->active())
            detail->close();
    d->bindFields(packet.fields);
    d->parseFilter();
    d->parseAggregates();
    auto s = std::make_shared<Store>();
    // A new tree of rows starts its ids at 1 again, so bookmarks from before an opening do not
    // carry over.
    s->ids = std::make_shared<qint64>(0);
    d->store = s;
    d->loadRows(s, std::move(packet.rows));
    if (packed)
        d->loadPacked(s, std::move(*packed));
    s->users.push_back(this);
    m_state = DataSetState::Browse;
    m_modified = false;
    d->rebuildView(nullptr);
    m_bof = true;
    m_eof = d->view.isEmpty();
    // Details open before the signals go out, so listeners find them already on the first row.
    for (ClientDataSet *detail : std::as_const(d->nestedDetails))
        detail->d->openDetailsOf();
    if (!d->quiet()) {
        emit stateChanged();
        emit dataSetChanged();
    }
}

void ClientDataSet::createDataSet()
{
    if (m_fieldDefs.isEmpty() && m_fields.empty())
        throw DataSetError(QStringLiteral("Conjunto de dados sem definição de campos"));
    DataPacket p;
    p.fields = m_fieldDefs;
    // Without separate definitions, the data fields declared with addField give the shape of the
    // empty dataset.
    if (p.fields.isEmpty())
        for (const auto &f : m_fields)
            if (f->m_kind == FieldKind::Data)
                p.fields << f->m_def;
    setData(p);
    d->afterMove(true);
}

// Gives up an edit in progress, leaves the store and tells the controls. beforeClose still finds
// the rows; afterClose does not.
void ClientDataSet::close()
{
    if (!active())
        return;
    if (beforeClose)
        beforeClose(*this);
    for (ClientDataSet *detail : std::as_const(d->nestedDetails))
        detail->close();
    if (isEditing()) {
        // The row is taken out directly, without cancel and its hooks. It has to go because a
        // clone may keep the store alive and would go on holding the unposted row.
        if (m_state == DataSetState::Insert) {
            // drop the unposted row
            Record *r = d->current();
            if (r && d->store) {
                std::erase_if(d->store->rows, [r](const auto &p) { return p.get() == r; });
                d->store->touch();
            }
        } else if (Record *r = d->current()) {
            // The stored row gets its values from before the edit, again for the sake of others on
            // the same store.
            for (int i = 0; i < d->editBackup.size(); ++i)
                r->values()[i] = d->editBackup[i];
            if (d->store)
                d->store->touch();
        }
    }
    if (d->store)
        d->store->users.removeAll(this);
    d->store.reset();
    d->view.clear();
    d->cur = -1;
    d->rangeActive = false;
    m_state = DataSetState::Inactive;
    m_more = false;
    m_eof = m_bof = true;
    m_modified = false;
    if (!d->quiet()) {
        emit stateChanged();
        emit dataSetChanged();
    }
    if (afterClose)
        afterClose(*this);
}

// Closes and opens again, then returns to the same row by its key fields, or by row number when
// there are none or the row is gone. Unsent changes would be lost in this, so they are refused at
// the start.
void ClientDataSet::refresh()
{
    if (!active())
        return;
    if (changeCount() > 0)
        throw DataSetError(QStringLiteral("É preciso aplicar as alterações antes de atualizar os dados"));
    checkBrowseMode();
    QStringList keys;
    for (const auto &f : m_fields)
        if (f->m_kind == FieldKind::Data && f->isKey())
            keys << f->fieldName();
    // Read before close(), after which there is no row to take them from.
    QVariant keyValues = keys.isEmpty() ? QVariant() : fieldValues(keys.join(u';'));
    const int oldRecNo = recNo();
    // Controls stay silent through closing, opening and searching, and hear of the result once,
    // from enableControls.
    disableControls();
    try {
        close();
        open();
        if (keys.isEmpty() || !locate(keys.join(u';'), keyValues))
            setRecNo(oldRecNo);
    } catch (...) {
        enableControls();
        throw;
    }
    enableControls();
}

// Appends the next packet and returns how many rows it brought, which may be more than become
// visible. 0 means that nothing came, and the callers' loops end on it.
int ClientDataSet::getNextPacket()
{
    if (!active() || !m_more || !m_remote)
        return 0;
    checkBrowseMode();
    OpenResult res = m_remote->fetchMorePacked(m_provider, m_cursor, m_packetRecords);
    m_more = res.more;
    if (res.cursor)
        m_cursor = res.cursor;
    const int n = int(res.packed ? res.packed->rows.size() : res.packet.rows.size());
    if (n == 0)
        return 0;
    Record *keep = d->current();
    const int before = int(d->view.size());
    d->loadRows(d->store, std::move(res.packet.rows));
    if (res.packed)
        d->loadPacked(d->store, std::move(*res.packed));
    d->rebuildView(keep);
    m_eof = false;
    if (!d->quiet()) {
        // Without an order the new rows stand at the end of the view, so the controls need only
        // hear of that range. With an order they may land anywhere.
        if (d->sortKeys().empty())
            emit rowsInserted(before, int(d->view.size()) - before);
        else
            emit dataSetChanged();
    }
    d->notifyOtherUsers();
    return n;
}

void ClientDataSet::emptyDataSet()
{
    if (!active())
        return;
    if (isEditing())
        cancel();
    // The log goes too, so these rows are not sent as deletions. The view points at destroyed
    // records until rebuildView, and nothing in between may read it.
    d->store->rows.clear();
    d->store->touch();
    d->store->deleted.clear();
    d->store->packets.clear();
    d->rebuildView(nullptr);
    m_eof = m_bof = true;
    if (!d->quiet())
        emit dataSetChanged();
    d->notifyOtherUsers();
    d->afterMove(true);
}

// Shares the source's store, so both work on the same records and a posted change in one reaches
// the other through notifyOtherUsers. Cursor, order and filter stay separate; keepSettings only
// copies them as they are now.
void ClientDataSet::cloneCursor(ClientDataSet *source, bool keepSettings)
{
    if (!source || !source->active())
        throw DataSetError(QStringLiteral("O conjunto de dados de origem não está aberto"));
    close();
    d->bindFields(source->d->dataDefs());
    if (keepSettings) {
        m_indexFieldNames = source->m_indexFieldNames;
        m_indexName = source->m_indexName;
        d->indexes = source->d->indexes;
        // The names were set directly, so the cached keys must be declared out of date by hand.
        d->indiceMudou();
        m_filterText = source->m_filterText;
        m_filtered = source->m_filtered;
        m_filterOptions = source->m_filterOptions;
    }
    d->parseFilter();
    d->parseAggregates();
    // A clone has only data fields, but reads rows shaped by the source's calculated slots.
    d->totalSlots = d->dataSlots;
    d->store = source->d->store;
    d->store->users.push_back(this);
    m_state = DataSetState::Browse;
    d->rebuildView(nullptr);
    m_bof = true;
    m_eof = d->view.isEmpty();
    if (!d->quiet()) {
        emit stateChanged();
        emit dataSetChanged();
    }
}

// Copies the rows as they are now into a packet, with nested stores turned back into packets.
// Deleted rows are left out and the statuses are not carried along, so it is no substitute for
// delta().
DataPacket ClientDataSet::data() const
{
    DataPacket p;
    p.fields = d->dataDefs();
    if (!d->store)
        return p;
    std::function<void(const Store &, const QList<FieldDef> &, QList<Row> &)> dump;
    dump = [&](const Store &s, const QList<FieldDef> &defs, QList<Row> &out) {
        for (const auto &r : s.rows) {
            // Calculated values are cut off; a packet holds data fields only.
            Row row = r->values().mid(0, defs.size());
            row.resize(defs.size());
            for (int i = 0; i < defs.size(); ++i) {
                if (defs[i].type != FieldType::Nested)
                    continue;
                DataPacket np;
                if (defs[i].nestedFields)
                    np.fields = *defs[i].nestedFields;
                if (auto ns = r->nested.value(i))
                    dump(*ns, np.fields, np.rows);
                row[i] = QVariant::fromValue(np);
            }
            out << row;
        }
    };
    dump(*d->store, p.fields, p.rows);
    return p;
}

// ---- fields -------------------------------------------------------------------------------

Field *ClientDataSet::addField(const FieldDef &def, FieldKind kind)
{
    // Slots are given out when the dataset opens, so a field added later would have no cell in the
    // rows.
    if (active())
        throw DataSetError(QStringLiteral("Não é possível acrescentar campos a um conjunto de dados aberto"));
    if (findField(def.name))
        throw DataSetError(QStringLiteral("Campo '%1' já existe").arg(def.name));
    auto *f = new Field(this, def, kind);
    // Marks the field as one to keep: bindFields brings a calculated field back at each opening
    // only if this is set.
    f->m_declared = true;
    f->m_index = int(m_fields.size());
    m_fields.emplace_back(f);
    d->indiceMudou();
    return f;
}

Field *ClientDataSet::findField(const QString &name) const
{
    // Case folding keeps a name's length, so most names are passed over without comparing.
    for (const auto &f : m_fields)
        if (f->m_def.name.size() == name.size() && f->m_def.name.compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field *ClientDataSet::fieldByName(const QString &name) const
{
    if (Field *f = findField(name))
        return f;
    const QString owner = objectName().isEmpty() ? QString() : QStringLiteral(" em %1").arg(objectName());
    throw DataSetError(QStringLiteral("Campo '%1' não encontrado%2").arg(name, owner));
}

QList<Field *> ClientDataSet::fieldList(const QString &names) const
{
    QList<Field *> out;
    for (const QString &n : names.split(u';', Qt::SkipEmptyParts))
        out << fieldByName(n.trimmed());
    return out;
}

QVariant ClientDataSet::fieldValues(const QString &names) const
{
    const QList<Field *> fs = fieldList(names);
    // One name gives the plain value and several give a list, the same forms locate accepts.
    if (fs.size() == 1)
        return fs.first()->value();
    QVariantList out;
    for (Field *f : fs)
        out << f->value();
    return out;
}

// ---- state machine ------------------------------------------------------------------------

namespace {
void requireActive(const ClientDataSet &ds)
{
    if (!ds.active())
        throw DataSetError(QStringLiteral("Operação impossível em um conjunto de dados fechado"));
}
} // namespace

void ClientDataSet::checkBrowseMode()
{
    // Moves and searches call this first, so a pending edit is posted. If post refuses the row,
    // its exception also stops the move and the cursor stays.
    if (isEditing())
        post();
}

void ClientDataSet::append() { doInsert(true); }
void ClientDataSet::insert() { doInsert(false); }

// The record goes to the end of the store in any case; append and insert differ only in its place
// in the view. The row is already current and in Insert state when onNewRecord runs, so that
// handler can set defaults through the fields.
void ClientDataSet::doInsert(bool atEnd)
{
    requireActive(*this);
    checkBrowseMode();
    if (beforeInsert)
        beforeInsert(*this);
    if (beforeScroll)
        beforeScroll(*this);
    auto r = std::make_unique<Record>();
    r->id = d->store->nextId();
    r->status = UpdateStatus::Inserted;
    r->values().resize(d->totalSlots);
    Record *raw = r.get();
    d->store->rows.push_back(std::move(r));
    // After push_back, because the index looks for the row in the store.
    d->store->added(raw);
    // insert puts the row before the current one; append, or an empty view, puts it at the end.
    int pos = d->cur < 0 ? 0 : d->cur;
    if (atEnd || d->view.isEmpty())
        pos = int(d->view.size());
    d->view.insert(pos, raw);
    d->cur = pos;
    m_state = DataSetState::Insert;
    m_modified = false;
    m_eof = m_bof = false;
    d->editBackup.clear();
    if (!d->quiet()) {
        emit rowsInserted(pos, 1);
        emit stateChanged();
    }
    // The new row gets its own empty details before any handler runs, so rows added there cannot
    // end up under the previous master row.
    d->syncNested();
    try {
        if (onNewRecord)
            onNewRecord(*this);
    } catch (...) {
        // A handler that fails must not leave a half-made row behind.
        cancel();
        throw;
    }
    if (afterInsert)
        afterInsert(*this);
    if (afterScroll)
        afterScroll(*this);
    if (!d->quiet())
        emit scrolled();
}

void ClientDataSet::edit()
{
    requireActive(*this);
    if (isEditing())
        return;
    // With no row to edit, an insert is started instead.
    if (d->view.isEmpty()) {
        insert();
        return;
    }
    if (beforeEdit)
        beforeEdit(*this);
    Record *r = d->current();
    // Only data slots are kept, since the calculated ones are worked out again after a cancel.
    d->editBackup = r->values().mid(0, d->dataSlots);
    m_state = DataSetState::Edit;
    m_modified = false;
    if (!d->quiet())
        emit stateChanged();
    if (afterEdit)
        afterEdit(*this);
}

// Checks the row, settles its status, puts it in its place in the view and tells the others. A
// failed check throws while the state is still Edit or Insert, so the user can correct the row and
// post again.
void ClientDataSet::post()
{
    if (!isEditing())
        return;
    // Details are posted first, so their changes are complete by the time the master's beforePost
    // runs.
    for (ClientDataSet *detail : std::as_const(d->nestedDetails))
        detail->checkBrowseMode();
    if (beforePost)
        beforePost(*this);
    Record *r = d->current();
    for (const auto &f : m_fields) {
        // An AutoInc may still be null here, and a nested field's cell is always empty, since its
        // rows are kept in a store.
        if (f->m_kind != FieldKind::Data || !f->required() || f->m_def.type == FieldType::AutoInc
            || f->m_def.type == FieldType::Nested)
            continue;
        if (r->values()[f->m_slot].isNull())
            throw DataSetError(QStringLiteral("O campo '%1' precisa ter um valor").arg(f->displayLabel()), f->fieldName());
    }
    // A key of blanks or of a mask's punctuation alone names no row.
    for (const auto &f : m_fields) {
        if (f->m_kind != FieldKind::Data || !f->isKey() || !isTextType(f->m_def.type))
            continue;
        const QVariant &v = r->values()[f->m_slot];
        if (!v.isNull() && !hasLetterOrDigit(v.toString()))
            throw DataSetError(QStringLiteral("O campo '%1' precisa ter um valor").arg(f->displayLabel()), f->fieldName());
    }
    if (m_state == DataSetState::Insert) {
        // With the log on, the row stays Inserted until updates are applied. Without it the row
        // counts as settled at once, and its values become the original.
        if (!m_logChanges) {
            r->status = UpdateStatus::Unmodified;
            r->original() = r->values().mid(0, d->dataSlots);
        }
    } else {
        bool same = true;
        if (r->original().isEmpty())
            same = false;
        else
            for (int i = 0; i < d->dataSlots && same; ++i)
                if (expr::compareValues(r->values()[i], r->original()[i], false) != 0
                    || r->values()[i].isNull() != r->original()[i].isNull())
                    same = false;
        if (!m_logChanges)
            r->original() = r->values().mid(0, d->dataSlots);
        else if (r->status == UpdateStatus::Unmodified && !same)
            r->status = UpdateStatus::Modified;
        else if (r->status == UpdateStatus::Modified && same)
            r->status = UpdateStatus::Unmodified;
    }
    r->calcValid = false;
    m_state = DataSetState::Browse;
    m_modified = false;
    d->editBackup.clear();
    // The row takes its place in the order, or leaves the view when the filter refuses it.
    const int oldPos = d->cur;
    // The row is taken out first, so that the comparisons below are made against its neighbours
    // alone and the view they search is in order.
    d->view.removeAt(oldPos);
    bool moved = false;
    if (d->accepts(r)) {
        // A row whose sort keys still fit where it stands keeps its place among its equals.
        const auto keys = d->sortKeys();
        // For rows 10, 20, 30 with 20 changed to 25 the place still fits and nothing moves;
        // changed to 35 it does not, and positionFor gives the end.
        const bool fits = keys.empty()
                          || ((oldPos == 0 || !d->lessThan(keys, r, d->view[oldPos - 1]))
                              && (oldPos >= int(d->view.size()) || !d->lessThan(keys, d->view[oldPos], r)));
        int pos = fits ? oldPos : d->positionFor(r);
        if (pos < 0)
            pos = oldPos;
        d->view.insert(pos, r);
        d->cur = pos;
        moved = pos != oldPos;
    } else {
        // The filter or the range refuses the row. It stays in the store, and the cursor goes to
        // the row now standing at that position.
        d->setCursor(oldPos);
        moved = true;
    }
    d->markAggregatesDirty();
    if (!d->quiet()) {
        emit stateChanged();
        if (moved)
            emit dataSetChanged();
        else
            emit recordChanged(nullptr);
    }
    d->notifyOtherUsers();
    if (afterPost)
        afterPost(*this);
    if (moved)
        d->afterMove(false);
}

// Ends an edit by restoring the backup, or an insert by destroying the row. Details are cancelled
// first, while their master row still exists.
void ClientDataSet::cancel()
{
    if (!isEditing())
        return;
    for (ClientDataSet *detail : std::as_const(d->nestedDetails))
        detail->cancel();
    if (beforeCancel)
        beforeCancel(*this);
    Record *r = d->current();
    const bool wasInsert = m_state == DataSetState::Insert;
    if (wasInsert) {
        const int pos = d->cur;
        d->view.removeAt(pos);
        std::unique_ptr<Record> owned;   // kept until the index has let it go
        if (auto it = std::find_if(d->store->rows.begin(), d->store->rows.end(), [r](const auto &p) { return p.get() == r; });
            it != d->store->rows.end()) {
            // The record is moved out of the store before the index is told, as removed() expects,
            // and it is destroyed only when this block ends.
            owned = std::move(*it);
            d->store->rows.erase(it);
            d->store->removed(r);
        } else {
            d->store->touch();
        }
        d->setCursor(pos);
        if (!d->quiet())
            emit rowsRemoved(pos, 1);
    } else {
        for (int i = 0; i < d->editBackup.size(); ++i)
            r->values()[i] = d->editBackup[i];
        // Several cells may have changed, so the version just moves on and the index is made again
        // when next needed.
        d->store->touch();
        r->calcValid = false;
    }
    d->editBackup.clear();
    m_state = DataSetState::Browse;
    m_modified = false;
    m_eof = d->view.isEmpty() || (wasInsert && d->cur == int(d->view.size()) - 1 && m_eof);
    if (!d->quiet()) {
        emit stateChanged();
        if (!wasInsert)
            emit recordChanged(nullptr);
    }
    if (afterCancel)
        afterCancel(*this);
    // After a dropped insert another row is current, so the details and the scroll handler must
    // follow. After a cancelled edit the row is the same.
    if (wasInsert)
        d->afterMove(true);
}

void ClientDataSet::remove()
{
    requireActive(*this);
    // A row that was never posted is only cancelled, so the delete hooks do not run for it.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (d->view.isEmpty())
        throw DataSetError(QStringLiteral("Operação impossível em um conjunto de dados vazio"));
    if (beforeDelete)
        beforeDelete(*this);
    // An edit in progress is undone first, so the row enters the deletion log with its posted
    // values.
    if (m_state == DataSetState::Edit) {
        Record *r = d->current();
        for (int i = 0; i < d->editBackup.size(); ++i)
            r->values()[i] = d->editBackup[i];
        d->store->touch();
        m_state = DataSetState::Browse;
        d->editBackup.clear();
        if (!d->quiet())
            emit stateChanged();
    }
    for (ClientDataSet *detail : std::as_const(d->nestedDetails))
        detail->cancel();
    Record *r = d->current();
    const int pos = d->cur;
    d->view.removeAt(pos);
    auto it = std::find_if(d->store->rows.begin(), d->store->rows.end(), [r](const auto &p) { return p.get() == r; });
    std::unique_ptr<Record> owned = std::move(*it);
    d->store->rows.erase(it);
    d->store->removed(r);
    // A row the server knows moves to the deletion log, to be sent later. An inserted row, or any
    // row when changes are not logged, is destroyed when this function returns.
    if (r->status != UpdateStatus::Inserted && m_logChanges) {
        // The row travels as read, whatever was edited since.
        r->status = UpdateStatus::Deleted;
        d->store->deleted.push_back(std::move(owned));
    }
    d->setCursor(pos);
    // True when the last row was the one removed, so a loop that deletes until the end of the data
    // stops.
    m_eof = d->view.isEmpty() || pos >= int(d->view.size());
    m_bof = d->view.isEmpty();
    d->markAggregatesDirty();
    if (!d->quiet())
        emit rowsRemoved(pos, 1);
    d->notifyOtherUsers();
    if (afterDelete)
        afterDelete(*this);
    d->afterMove(true);
}

// Values go to the data fields in field order. A null leaves what onNewRecord has set, fields
// beyond the list keep their values, and any failure cancels the new row before the error goes on.
void ClientDataSet::appendRecord(const QVariantList &values)
{
    append();
    try {
        int i = 0;
        for (const auto &f : m_fields) {
            if (f->m_kind != FieldKind::Data)
                continue;
            if (i >= values.size())
                break;
            if (!values[i].isNull())
                f->setValue(values[i]);
            ++i;
        }
        post();
    } catch (...) {
        cancel();
        throw;
    }
}

// ---- navigation ---------------------------------------------------------------------------

void ClientDataSet::first()
{
    requireActive(*this);
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    d->setCursor(0);
    m_bof = true;
    m_eof = d->view.isEmpty();
    d->afterMove(true);
}

void ClientDataSet::last()
{
    requireActive(*this);
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    // Stops at the first fetch that brings no rows, even if more are announced, so it cannot loop
    // forever.
    if (m_fetchOnDemand)
        while (m_more && getNextPacket() > 0) {}
    d->setCursor(int(d->view.size()) - 1);
    m_eof = true;
    m_bof = d->view.isEmpty();
    d->afterMove(true);
}

// Returns how far the cursor really moved. With 10 rows and the cursor on the eighth, moveBy(5)
// stops on the tenth, sets the end flag and returns 2.
int ClientDataSet::moveBy(int distance)
{
    requireActive(*this);
    checkBrowseMode();
    if (distance == 0 || d->view.isEmpty()) {
        if (d->view.isEmpty())
            m_eof = m_bof = true;
        return 0;
    }
    if (beforeScroll)
        beforeScroll(*this);
    int target = d->cur + distance;
    if (distance > 0 && target >= int(d->view.size()) && m_fetchOnDemand)
        while (target >= int(d->view.size()) && m_more && getNextPacket() > 0) {}
    // Read after the fetch, because getNextPacket rebuilds the view and the current row may then
    // stand elsewhere.
    const int from = d->cur;
    m_eof = m_bof = false;
    if (target >= int(d->view.size())) {
        target = int(d->view.size()) - 1;
        m_eof = true;
    } else if (target < 0) {
        target = 0;
        m_bof = true;
    }
    d->cur = target;
    // Running against either end changes only the flags; there is no scroll when the row stays the
    // same.
    if (target != from)
        d->afterMove(true);
    return target - from;
}

void ClientDataSet::next() { moveBy(1); }
void ClientDataSet::prior() { moveBy(-1); }

// Counts from 1; 0 means that there is no current row.
int ClientDataSet::recNo() const { return d->cur < 0 ? 0 : d->cur + 1; }

void ClientDataSet::setRecNo(int n)
{
    requireActive(*this);
    if (d->view.isEmpty())
        return;
    checkBrowseMode();
    // A number outside the view leads to the nearest end, as when refresh comes back with fewer
    // rows.
    const int target = std::clamp(n - 1, 0, int(d->view.size()) - 1);
    if (target == d->cur)
        return;
    if (beforeScroll)
        beforeScroll(*this);
    d->cur = target;
    m_eof = m_bof = false;
    d->afterMove(true);
}

int ClientDataSet::recordCount() const { return int(d->view.size()); }

// Walks the view from its first row and moves to the first match. Rows hidden by filter or range,
// and those not yet fetched, are not found. Without a match the cursor stays, but a pending edit
// has been posted by then. Here a null matches a null, unlike in lookup.
bool ClientDataSet::locate(const QString &fields, const QVariant &values, LocateOptions options)
{
    requireActive(*this);
    checkBrowseMode();
    const QList<Field *> fs = fieldList(fields);
    QVariantList vals = fs.size() == 1 && values.metaType().id() != QMetaType::QVariantList ? QVariantList{values} : values.toList();
    if (vals.size() != fs.size())
        throw DataSetError(QStringLiteral("Número de valores diferente do número de campos em '%1'").arg(fields));
    const bool ci = options.testFlag(LocateOption::CaseInsensitive);
    const bool partial = options.testFlag(LocateOption::PartialKey);
    // Search values become the fields' types once, not per row.
    for (int i = 0; i < fs.size(); ++i)
        if (!vals[i].isNull() && fs[i]->m_kind == FieldKind::Data && !(partial && isTextType(fs[i]->dataType())))
            vals[i] = fs[i]->convertIn(vals[i]);
    for (int row = 0; row < d->view.size(); ++row) {
        Record *r = d->view[row];
        bool match = true;
        for (int i = 0; i < fs.size() && match; ++i) {
            const QVariant v = d->recordValue(r, fs[i]->m_slot);
            const QVariant &want = vals[i];
            if (v.isNull() || want.isNull()) {
                match = v.isNull() && want.isNull();
            } else if (partial && v.metaType().id() == QMetaType::QString) {
                match = v.toString().startsWith(want.toString(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
            } else {
                match = expr::compareValues(v, want, ci) == 0;
            }
        }
        if (match) {
            if (row != d->cur) {
                if (beforeScroll)
                    beforeScroll(*this);
                d->cur = row;
                m_eof = m_bof = false;
                d->afterMove(true);
            }
            return true;
        }
    }
    return false;
}

// Reads a value without moving the cursor or posting an edit, so calc can use it on another
// dataset. It looks at the view, so filters apply. A closed dataset, a wrong number of keys or no
// match gives null, and a null key matches nothing.
QVariant ClientDataSet::lookup(const QString &keyFields, const QVariant &keyValues, const QString &resultFields) const
{
    if (!active())
        return {};
    const QList<Field *> fs = fieldList(keyFields);
    const QList<Field *> rs = fieldList(resultFields);
    const QVariantList vals = fs.size() == 1 && keyValues.metaType().id() != QMetaType::QVariantList ? QVariantList{keyValues} : keyValues.toList();
    if (vals.size() != fs.size())
        return {};
    for (Record *r : d->view) {
        bool match = true;
        for (int i = 0; i < fs.size() && match; ++i) {
            const QVariant v = d->recordValue(r, fs[i]->m_slot);
            match = !v.isNull() && !vals[i].isNull() && expr::compareValues(v, vals[i], false) == 0;
        }
        if (match) {
            if (rs.size() == 1)
                return d->recordValue(r, rs.first()->m_slot);
            QVariantList out;
            for (Field *f : rs)
                out << d->recordValue(r, f->m_slot);
            return out;
        }
    }
    return {};
}

// The names of the active order without their descending marks, in the same order as the keys of
// sortKeysFromNames. rangeSlots relies on that match by position.
QStringList ClientDataSet::indexFields() const
{
    QStringList out;
    QString fields = m_indexFieldNames;
    if (!m_indexName.isEmpty())
        for (const IndexDef &ix : d->indexes)
            if (ix.name.compare(m_indexName, Qt::CaseInsensitive) == 0)
                fields = ix.fields;
    static const QRegularExpression descRx(QStringLiteral("\\s+DESC$|:D$"), QRegularExpression::CaseInsensitiveOption);
    for (QString part : fields.split(u';', Qt::SkipEmptyParts)) {
        part = part.trimmed();
        out << (terminaComoDescendente(part) ? part.remove(descRx) : part);
    }
    return out;
}

namespace {
// Position of the first row not below `values` on the leading index keys.
int lowerBound(const QList<Record *> &view, const std::vector<SortKey> &keys, const QVariantList &values,
               const std::function<QVariant(Record *, int)> &read)
{
    // Negative when the row comes before the searched values. A descending key turns the sign
    // around, and keys without a value are ignored, so the first fields of an index are enough.
    auto cmp = [&](Record *r) {
        for (int i = 0; i < values.size() && i < int(keys.size()); ++i) {
            int c = expr::compareValues(read(r, keys[size_t(i)].slot), values[i], keys[size_t(i)].ci);
            if (keys[size_t(i)].desc)
                c = -c;
            if (c != 0)
                return c;
        }
        return 0;
    };
    // A binary search, so the view must be sorted by these keys. In 3, 5, 5, 8 the value 5 gives
    // position 1, 6 gives 3 and 9 gives 4, which is past the end.
    int lo = 0, hi = int(view.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (cmp(view[mid]) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}
} // namespace

QVariantList ClientDataSet::Private::searchValues(const std::vector<SortKey> &keys, const QVariantList &values) const
{
    QVariantList vals = values;
    // Converted once here, so the search compares like with like. Calculated fields have no stored
    // type to convert to and keep the value as given.
    for (int i = 0; i < vals.size() && i < int(keys.size()); ++i)
        for (const auto &f : q->m_fields)
            if (f->m_slot == keys[size_t(i)].slot && f->m_kind == FieldKind::Data && !vals[i].isNull())
                vals[i] = f->convertIn(vals[i]);
    return vals;
}

void ClientDataSet::Private::refilter()
{
    q->checkBrowseMode();
    rebuildView(current());
    q->m_bof = true;
    q->m_eof = view.isEmpty();
    if (!quiet())
        emit q->dataSetChanged();
    afterMove(true);
}

void ClientDataSet::Private::scrollTo(int pos)
{
    if (q->beforeScroll)
        q->beforeScroll(*q);
    cur = pos;
    q->m_eof = q->m_bof = false;
    afterMove(true);
}

// Goes to the first row whose leading index fields equal the values, by binary search over the
// active order. The cursor stays when there is none.
bool ClientDataSet::findKey(const QVariantList &values)
{
    requireActive(*this);
    checkBrowseMode();
    const auto keys = d->sortKeys();
    if (keys.empty())
        throw DataSetError(QStringLiteral("Nenhum índice ativo"));
    const QVariantList vals = d->searchValues(keys, values);
    auto read = [this](Record *r, int slot) { return d->recordValue(r, slot); };
    const int pos = lowerBound(d->view, keys, vals, read);
    if (pos >= d->view.size())
        return false;
    // lowerBound also stops at the next greater row, so equality has to be checked separately.
    for (int i = 0; i < vals.size() && i < int(keys.size()); ++i)
        if (expr::compareValues(read(d->view[pos], keys[size_t(i)].slot), vals[i], keys[size_t(i)].ci) != 0)
            return false;
    if (pos != d->cur)
        d->scrollTo(pos);
    return true;
}

void ClientDataSet::findNearest(const QVariantList &values)
{
    requireActive(*this);
    checkBrowseMode();
    const auto keys = d->sortKeys();
    if (keys.empty())
        throw DataSetError(QStringLiteral("Nenhum índice ativo"));
    const QVariantList vals = d->searchValues(keys, values);
    int pos = lowerBound(d->view, keys, vals, [this](Record *r, int slot) { return d->recordValue(r, slot); });
    if (d->view.isEmpty())
        return;
    // When all rows come before the values, the position lies past the end and the last row is
    // taken.
    d->scrollTo(std::min(pos, int(d->view.size()) - 1));
}

Bookmark ClientDataSet::getBookmark() const
{
    Record *r = d->current();
    // The id stays with the row through sorting and filtering, where a position would not.
    return r ? r->id : 0;
}

bool ClientDataSet::bookmarkValid(Bookmark b) const
{
    if (!b)
        return false;
    for (Record *r : d->view)
        if (r->id == b)
            return true;
    return false;
}

void ClientDataSet::gotoBookmark(Bookmark b)
{
    requireActive(*this);
    checkBrowseMode();
    for (int i = 0; i < d->view.size(); ++i) {
        if (d->view[i]->id == b) {
            if (i != d->cur) {
                if (beforeScroll)
                    beforeScroll(*this);
                d->cur = i;
                m_eof = m_bof = false;
                d->afterMove(true);
            }
            return;
        }
    }
    // A row that is gone, or hidden by filter or range, is an error here. bookmarkValid answers
    // the same question without throwing.
    throw DataSetError(QStringLiteral("Registro não encontrado"));
}

// ---- order, filter, aggregates --------------------------------------------------------------

void ClientDataSet::setIndexFieldNames(const QString &fields)
{
    // Kept for the way back in case the new names do not resolve.
    const QString oldFields = m_indexFieldNames, oldName = m_indexName;
    m_indexFieldNames = fields;
    m_indexName.clear();
    d->indiceMudou();
    if (!active())
        return;
    checkBrowseMode();
    try {
        d->rebuildView(d->current());
    } catch (...) {
        // rebuildView has already replaced the view by the time a missing field throws, so the old
        // order is restored and the view is made once more before the error goes on.
        m_indexFieldNames = oldFields;
        m_indexName = oldName;
        d->indiceMudou();
        d->rebuildView(d->current());
        throw;
    }
    if (!d->quiet())
        emit dataSetChanged();
    d->afterMove(false);
}

void ClientDataSet::addIndex(const IndexDef &def)
{
    // An index of the same name is replaced, so a lookup by name finds at most one.
    d->indexes.removeIf([&](const IndexDef &i) { return i.name.compare(def.name, Qt::CaseInsensitive) == 0; });
    d->indexes << def;
    d->indiceMudou();
}

void ClientDataSet::setIndexName(const QString &name)
{
    // The name is checked before anything changes, so an unknown one leaves the present order in
    // force.
    if (!name.isEmpty()) {
        bool found = false;
        for (const IndexDef &ix : d->indexes)
            found = found || ix.name.compare(name, Qt::CaseInsensitive) == 0;
        if (!found)
            throw DataSetError(QStringLiteral("Índice '%1' não encontrado").arg(name));
    }
    m_indexName = name;
    m_indexFieldNames.clear();
    d->indiceMudou();
    if (!active())
        return;
    checkBrowseMode();
    d->rebuildView(d->current());
    if (!d->quiet())
        emit dataSetChanged();
    d->afterMove(false);
}

void ClientDataSet::setFilter(const QString &expression)
{
    // Put back together with its parsed form when the new text does not parse, so a wrong filter
    // leaves the old one working.
    const QString old = m_filterText;
    m_filterText = expression;
    // An open dataset's fields do not change (every open parses the filter again), so the same
    // text set again keeps its parsed expression.
    if (!active() || expression != old) {
        try {
            d->parseFilter();
        } catch (...) {
            m_filterText = old;
            d->parseFilter();
            throw;
        }
    }
    // The text alone hides nothing; it takes effect while filtering is switched on.
    if (active() && m_filtered) {
        d->refilter();
    }
}

void ClientDataSet::setFiltered(bool f)
{
    if (m_filtered == f)
        return;
    m_filtered = f;
    if (!active())
        return;
    d->refilter();
}

void ClientDataSet::setFilterOptions(FilterOptions o)
{
    m_filterOptions = o;
    if (active() && m_filtered) {
        d->rebuildView(d->current());
        if (!d->quiet())
            emit dataSetChanged();
    }
}

void ClientDataSet::addAggregate(const AggregateDef &def)
{
    Private::Agg a;
    a.def = def;
    // Parsed before the list is touched, so an expression with an error leaves an aggregate of the
    // same name in place. Without fields, parsing waits for the opening.
    if (!m_fields.empty())
        a.node = d->parseAgg(def.expression);
    std::erase_if(d->aggregates, [&](const Private::Agg &x) { return x.def.name.compare(def.name, Qt::CaseInsensitive) == 0; });
    d->aggregates.push_back(std::move(a));
}

// Worked out at the first request after a change and kept until the aggregates are marked dirty.
// It covers the rows of the view, so a filter or a range narrows the result. An unknown name
// throws, and inactive aggregates give null.
QVariant ClientDataSet::aggregateValue(const QString &name) const
{
    for (const auto &a : d->aggregates) {
        if (a.def.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!m_aggregatesActive || !a.node || !active())
            return {};
        if (a.dirty) {
            a.value = expr::evaluateAggregate(*a.node, [this](const std::function<void(const expr::Reader &)> &visit) {
                for (Record *r : d->view) {
                    // A row being inserted counts only once it is posted.
                    if (m_state == DataSetState::Insert && r == d->current())
                        continue;
                    visit([this, r](int slot) { return d->recordValue(r, slot); });
                }
            });
            a.dirty = false;
        }
        return a.value;
    }
    throw DataSetError(QStringLiteral("Agregado '%1' não encontrado").arg(name));
}

QString ClientDataSet::aggregateText(const QString &name) const
{
    const QVariant v = aggregateValue(name);
    for (const auto &a : d->aggregates)
        if (a.def.name.compare(name, Qt::CaseInsensitive) == 0)
            return formatValue(v, expr::isNumeric(v) ? FieldType::Float : FieldType::String, a.def.displayFormat);
    return {};
}

void ClientDataSet::setAggregatesActive(bool a)
{
    m_aggregatesActive = a;
    d->markAggregatesDirty();
}

// ---- master/detail ------------------------------------------------------------------------

void ClientDataSet::setMasterSource(ClientDataSet *master, const QString &masterFields)
{
    // The former master must no longer drive this dataset.
    for (auto &c : d->masterConnections)
        disconnect(c);
    d->masterConnections.clear();
    m_master = master;
    d->masterFields = masterFields.split(u';', Qt::SkipEmptyParts);
    for (QString &f : d->masterFields)
        f = f.trimmed();
    d->rangeActive = false;
    if (!master)
        return;
    auto refresh = [this] { d->refreshFromMaster(); };
    // A change of the master's rows leads to a refresh every time. A scroll does so only when the
    // range it would set is not already in force.
    d->masterConnections << connect(master, &ClientDataSet::scrolled, this,
                                    [this] {
                                        if (!d->rangeIsCurrent())
                                            d->refreshFromMaster();
                                    })
                         << connect(master, &ClientDataSet::dataSetChanged, this, refresh);
    if (master->active())
        d->refreshFromMaster();
}

QString ClientDataSet::masterFields() const
{
    return d->masterFields.join(u';');
}

void ClientDataSet::setDataSetField(ClientDataSet *master, const QString &nestedFieldName)
{
    // The open rows belong to the former source. Closing also allows openDetailsOf to start with
    // an inactive dataset.
    close();
    if (d->nestedMaster)
        d->nestedMaster->d->nestedDetails.removeAll(this);
    d->nestedMaster = master;
    d->nestedFieldName = nestedFieldName;
    if (!master)
        return;
    // From now on the master opens, closes, posts and moves this dataset along with itself.
    master->d->nestedDetails << this;
    if (master->active())
        d->openDetailsOf();
}

Field *ClientDataSet::dataSetField() const
{
    return d->nestedMaster ? d->nestedMaster->findField(d->nestedFieldName) : nullptr;
}

// ---- change log ---------------------------------------------------------------------------

namespace {
// Counts through the levels: a modified master with two inserted detail rows gives 3. Changes
// logged under a deleted row are added to the deletion itself.
int countChanges(const Store &s)
{
    int n = int(s.deleted.size());
    for (const auto &r : s.rows) {
        if (r->status != UpdateStatus::Unmodified)
            ++n;
        for (const auto &ns : r->nested)
            if (ns)
                n += countChanges(*ns);
    }
    for (const auto &r : s.deleted)
        for (const auto &ns : r->nested)
            if (ns)
                n += countChanges(*ns);
    return n;
}

bool hasNestedChanges(const Record &r)
{
    for (const auto &ns : r.nested)
        if (ns && countChanges(*ns) > 0)
            return true;
    return false;
}

void revert(Record &r)
{
    // The original has data slots only, so calculated cells are left to be worked out again. The
    // nested rows of the record are not reverted here.
    for (int i = 0; i < r.original().size() && i < r.values().size(); ++i)
        r.values()[i] = r.original()[i];
    r.status = UpdateStatus::Unmodified;
    r.calcValid = false;
}

// Undoes the log of a store and of the nested stores below it. Inserted records are destroyed
// here, so views on this store point at nothing until they are rebuilt, and the callers must do
// that before reading them.
void cancelStore(Store &s)
{
    s.touch();
    std::erase_if(s.rows, [](const auto &r) { return r->status == UpdateStatus::Inserted; });
    for (auto &r : s.deleted) {
        revert(*r);
        s.rows.push_back(std::move(r));
    }
    s.deleted.clear();
    // Restored rows go back to where they were read.
    std::stable_sort(s.rows.begin(), s.rows.end(), [](const auto &a, const auto &b) { return a->id < b->id; });
    for (auto &r : s.rows) {
        if (r->status == UpdateStatus::Modified)
            revert(*r);
        for (auto &ns : r->nested)
            if (ns)
                cancelStore(*ns);
    }
}

// Accepts the present values as the original at every level without sending anything; a later
// cancelUpdates cannot go back past this point. For nested stores -1 is passed, and the width is
// taken from the row's original.
void mergeStore(Store &s, int dataSlots)
{
    s.deleted.clear();
    for (auto &r : s.rows) {
        r->status = UpdateStatus::Unmodified;
        r->original() = r->values().mid(0, dataSlots > 0 ? dataSlots : r->original().size());
        for (auto &ns : r->nested)
            if (ns)
                mergeStore(*ns, -1);
    }
}
} // namespace

int ClientDataSet::changeCount() const
{
    if (!d->store)
        return 0;
    // A detail counts only its own rows; a master counts its nested rows too.
    return countChanges(*d->store);
}

UpdateStatus ClientDataSet::updateStatus() const
{
    Record *r = d->current();
    if (!r)
        return UpdateStatus::Unmodified;
    // A row changed only in its details reports Modified, although its own status stays
    // Unmodified.
    if (r->status == UpdateStatus::Unmodified && hasNestedChanges(*r))
        return UpdateStatus::Modified;
    return r->status;
}

void ClientDataSet::cancelUpdates()
{
    if (!active())
        return;
    if (isEditing())
        cancel();
    Record *keep = d->current();
    // Has to be asked now: cancelStore destroys inserted records, after which `keep` could not be
    // read.
    const bool keepAlive = keep && keep->status != UpdateStatus::Inserted;
    cancelStore(*d->store);
    d->rebuildView(keepAlive ? keep : nullptr);
    m_bof = d->cur <= 0;
    m_eof = d->view.isEmpty();
    if (!d->quiet())
        emit dataSetChanged();
    d->notifyOtherUsers();
    d->syncNested();
    // The stores of the details had their rows changed in place, so their views are rebuilt even
    // where syncNested found the same store.
    for (ClientDataSet *detail : std::as_const(d->nestedDetails))
        if (detail->active())
            detail->d->resync();
}

// Undoes the changes of the current row alone, together with those of its details. An inserted row
// disappears.
void ClientDataSet::revertRecord()
{
    if (!active())
        return;
    if (isEditing())
        cancel();
    Record *r = d->current();
    if (!r)
        return;
    if (r->status == UpdateStatus::Inserted) {
        const int pos = d->cur;
        d->view.removeAt(pos);
        std::erase_if(d->store->rows, [r](const auto &p) { return p.get() == r; });
        d->store->touch();
        d->setCursor(pos);
        if (!d->quiet())
            emit rowsRemoved(pos, 1);
    } else {
        if (r->status == UpdateStatus::Modified)
            revert(*r);
        d->store->touch();
        for (auto &ns : r->nested)
            if (ns)
                cancelStore(*ns);
        d->rebuildView(r);
        if (!d->quiet())
            emit dataSetChanged();
    }
    d->markAggregatesDirty();
    d->notifyOtherUsers();
    d->syncNested();
    for (ClientDataSet *detail : std::as_const(d->nestedDetails))
        if (detail->active())
            detail->d->resync();
}

void ClientDataSet::mergeChangeLog()
{
    if (!active())
        return;
    checkBrowseMode();
    // Called after a pending edit has been posted, so that edit is accepted as well.
    mergeStore(*d->store, d->dataSlots);
    if (!d->quiet())
        emit dataSetChanged();
}

// Turns the statuses of a store into delta rows, nested levels included, and fills byId with the
// store and record behind each row id. applyUpdates needs that table to get from the server's
// answer back to the records, which must not be destroyed in between.
Delta ClientDataSet::Private::buildDelta(const Store &s, const QList<FieldDef> &defs,
                                         QHash<qint64, std::pair<Store *, Record *>> &byId) const
{
    Delta out;
    out.fields = defs;
    const int n = int(defs.size());
    std::function<QList<std::pair<int, Delta>>(const Record &, const QList<FieldDef> &, bool)> nestedDeltas =
        [&](const Record &r, const QList<FieldDef> &recordDefs, bool asDeletes) {
        QList<std::pair<int, Delta>> details;
        for (auto it = r.nested.begin(); it != r.nested.end(); ++it) {
            if (!it.value() || it.key() >= recordDefs.size())
                continue;
            const FieldDef &nf = recordDefs[it.key()];
            const QList<FieldDef> nestedDefs = nf.nestedFields ? *nf.nestedFields : QList<FieldDef>{};
            Delta nd;
            if (asDeletes) {
                // A deleted master takes its detail rows with it, every level down.
                nd.fields = nestedDefs;
                auto deleteRow = [&](const std::unique_ptr<Record> &dr) {
                    DeltaRow row;
                    row.rowId = int(dr->id);
                    row.kind = UpdateKind::Delete;
                    row.oldValues = dr->original();
                    row.details = nestedDeltas(*dr, nestedDefs, true);
                    byId.insert(dr->id, {it.value().get(), dr.get()});
                    nd.rows << row;
                };
                for (const auto &dr : it.value()->rows)
                    if (dr->status != UpdateStatus::Inserted)
                        deleteRow(dr);
                for (const auto &dr : it.value()->deleted)
                    deleteRow(dr);
            } else {
                nd = buildDelta(*it.value(), nestedDefs, byId);
            }
            if (!nd.isEmpty())
                details.push_back({it.key(), std::move(nd)});
        }
        return details;
    };
    for (const auto &r : s.rows) {
        auto details = nestedDeltas(*r, defs, false);
        // An unmodified row is sent only when its details have changes, so that they arrive under
        // their master row.
        if (r->status == UpdateStatus::Unmodified && details.isEmpty())
            continue;
        DeltaRow row;
        row.rowId = int(r->id);
        row.details = std::move(details);
        switch (r->status) {
        case UpdateStatus::Inserted:
            row.kind = UpdateKind::Insert;
            row.newValues = r->values().mid(0, n);
            break;
        case UpdateStatus::Modified:
            row.kind = UpdateKind::Modify;
            row.oldValues = r->original();
            row.newValues = r->values().mid(0, n);
            row.changed.resize(n);
            // Marks the columns that really differ. Nested columns are not marked; their changes
            // travel as details.
            for (int i = 0; i < n; ++i)
                row.changed.setBit(i, defs[i].type != FieldType::Nested
                                          && (expr::compareValues(r->values()[i], r->original().value(i), false) != 0
                                              || r->values()[i].isNull() != r->original().value(i).isNull()));
            break;
        default:
            row.kind = UpdateKind::Unmodified;
            row.oldValues = r->original();
            row.newValues = r->values().mid(0, n);
            row.changed.resize(n);
            break;
        }
        // The const is cast away because applyUpdates changes the store through this table.
        // Building the delta itself changes no status and no row order.
        byId.insert(r->id, {const_cast<Store *>(&s), r.get()});
        out.rows << row;
    }
    // Deletions come after the living rows and carry their values as first read.
    for (const auto &r : s.deleted) {
        DeltaRow row;
        row.rowId = int(r->id);
        row.kind = UpdateKind::Delete;
        row.oldValues = r->original();
        row.details = nestedDeltas(*r, defs, true);
        byId.insert(r->id, {const_cast<Store *>(&s), r.get()});
        out.rows << row;
    }
    return out;
}

Delta ClientDataSet::delta() const
{
    if (!d->store)
        return {};
    QHash<qint64, std::pair<Store *, Record *>> byId;
    return d->buildDelta(*d->store, d->dataDefs(), byId);
}

// Sends the log and then settles the answer: accepted rows lose their change mark, refused ones go
// to the reconcile handler, and views are rebuilt at the end. Returns the number of errors. With
// nothing to send, the server is not called.
int ClientDataSet::applyUpdates(int maxErrors)
{
    requireActive(*this);
    checkBrowseMode();
    if (!m_remote || m_provider.isEmpty())
        throw DataSetError(QStringLiteral("Conjunto de dados sem provedor"));
    QHash<qint64, std::pair<Store *, Record *>> byId;
    const QList<FieldDef> defs = d->dataDefs();
    const Delta dl = d->buildDelta(*d->store, defs, byId);
    if (dl.isEmpty())
        return 0;
    const ApplyResult result = m_remote->applyUpdates(m_provider, dl, maxErrors);
    const int errorCount = std::max(result.errorCount, int(result.errors.size()));
    // With maxErrors 0 a single error means that nothing was stored, and with 2 it takes three
    // errors. A negative limit never counts as rolled back.
    const bool rolledBack = maxErrors >= 0 && errorCount > maxErrors;

    // Nested field slot -> defs of the level below, found along an error's path.
    auto defsAt = [&](const QList<int> &path) {
        QList<FieldDef> level = defs;
        for (int slot : path) {
            if (slot < 0 || slot >= level.size() || !level[slot].nestedFields)
                return QList<FieldDef>{};
            level = *level[slot].nestedFields;
        }
        return level;
    };
    // Destroys the record, whether it is among the rows or the logged deletions. Callers clear
    // `keep` first when it is this record.
    auto removeRecord = [](Store *s, Record *r) {
        std::erase_if(s->rows, [r](const auto &p) { return p.get() == r; });
        s->touch();
        std::erase_if(s->deleted, [r](const auto &p) { return p.get() == r; });
    };

    Record *keep = d->current();
    // Records rather than ids, so that settle can test the record it has in hand.
    QSet<Record *> refused;
    for (const ReconcileError &e : result.errors)
        if (auto it = byId.find(e.rowId); it != byId.end())
            refused.insert(it->second);

    if (!rolledBack) {
        // The transaction committed: every row not refused went in, except the detail rows of
        // a refused master that the server does not list as applied. Listed rows bring back
        // the values the server stored (keys it assigned, defaults).
        QHash<qint64, const AppliedRow *> appliedById;
        for (const AppliedRow &a : result.applied)
            appliedById.insert(a.rowId, &a);
        std::function<void(const Delta &, const QList<FieldDef> &, bool)> settle;
        settle = [&](const Delta &level, const QList<FieldDef> &levelDefs, bool parentRefused) {
            for (const DeltaRow &dr : level.rows) {
                auto it = byId.find(dr.rowId);
                if (it == byId.end())
                    continue;
                auto [s, r] = it.value();
                s->touch();
                const AppliedRow *a = appliedById.value(dr.rowId);
                const bool isRefused = refused.contains(r);
                const bool went = !isRefused && (!parentRefused || a);
                // Details are settled before their master row, because removing a deleted master
                // destroys its nested stores and the records in them.
                for (const auto &[slot, nested] : dr.details)
                    settle(nested, slot < levelDefs.size() && levelDefs[slot].nestedFields ? *levelDefs[slot].nestedFields : QList<FieldDef>{},
                           parentRefused || isRefused);
                if (!went || dr.kind == UpdateKind::Unmodified)
                    continue;
                if (dr.kind == UpdateKind::Delete) {
                    if (r == keep)
                        keep = nullptr;
                    removeRecord(s, r);
                    continue;
                }
                const int width = int(levelDefs.size());
                // Values from the server are taken over only when their number matches the fields
                // of this level. Nested columns are skipped, as their rows live in stores.
                if (a && a->values.size() == width)
                    for (int i = 0; i < width; ++i)
                        if (levelDefs[i].type != FieldType::Nested)
                            r->values()[i] = a->values[i];
                r->status = UpdateStatus::Unmodified;
                r->original() = r->values().mid(0, width);
                r->calcValid = false;
            }
        };
        settle(dl, defs, false);
    }

    // Refused rows go to the handler one by one; the row stays in the log unless it says otherwise.
    const ReconcileHandler &handler = onReconcileError ? onReconcileError : defaultReconcileHandler();
    // Settling may have destroyed records the view still pointed to, so it is rebuilt before the
    // handler moves the cursor.
    d->rebuildView(keep);
    for (const ReconcileError &e : result.errors) {
        auto it = byId.find(e.rowId);
        if (it == byId.end())
            continue;
        auto [s, r] = it.value();
        s->touch();
        const QList<FieldDef> levelDefs = defsAt(e.path);
        ReconcileEvent ev;
        ev.kind = e.kind;
        ev.error = e;
        // A deletion has no new values and an insert has no old ones, so those lists stay empty in
        // the event.
        if (e.kind != UpdateKind::Delete)
            ev.newValues = r->values().mid(0, levelDefs.size());
        if (e.kind != UpdateKind::Insert)
            ev.oldValues = r->original();
        ev.dataSet = this;
        // The handler sees the row through the dataset that holds it.
        if (e.path.isEmpty()) {
            // The cursor goes to the refused row, so a handler that reads fields gets its values.
            // A deleted row has no place in the view.
            if (r->status != UpdateStatus::Deleted) {
                d->cur = int(d->view.indexOf(r));
                d->syncNested();
            }
        } else if (e.path.size() == 1) {
            // For an error one level down, the master row that owns the store is made current, and
            // the detail then shows the refused row. For deeper paths the event names this
            // dataset.
            for (const auto &row : d->store->rows)
                if (row->nested.value(e.path.first()).get() == s) {
                    d->cur = int(d->view.indexOf(row.get()));
                    d->syncNested();
                }
            if (Field *nf = nullptr; [&] {
                    for (const auto &f : m_fields)
                        if (f->m_slot == e.path.first() && f->m_kind == FieldKind::Data)
                            nf = f.get();
                    return nf != nullptr;
                }()) {
                if (ClientDataSet *detail = nf->nestedDataSet()) {
                    ev.dataSet = detail;
                    if (detail->d->store.get() == s && r->status != UpdateStatus::Deleted)
                        detail->d->cur = int(detail->d->view.indexOf(r));
                }
            }
        }
        ReconcileAction action = handler ? handler(ev) : ReconcileAction::Skip;
        // The remaining errors are not shown, and their rows stay in the log for a later attempt.
        if (action == ReconcileAction::Abort)
            break;
        switch (action) {
        case ReconcileAction::Merge:
            // The server's present values become the row's original while the edits stay. The next
            // delta then compares against what is stored now.
            if (!e.current.isEmpty())
                r->original() = e.current.mid(0, r->original().isEmpty() ? e.current.size() : r->original().size());
            break;
        case ReconcileAction::Correct:
            for (int i = 0; i < ev.newValues.size() && i < levelDefs.size() && i < r->values().size(); ++i) {
                if (levelDefs[i].type == FieldType::Nested)
                    continue;
                // A temporary field of the level's definition converts what the handler left in
                // newValues. If that fails the value is taken as it is, so one bad cell does not
                // lose the rest of the correction.
                Field conv(this, levelDefs[i], FieldKind::Data);
                try {
                    r->values()[i] = conv.convertIn(ev.newValues[i]);
                } catch (const DataSetError &) {
                    r->values()[i] = ev.newValues[i];
                }
            }
            r->calcValid = false;
            break;
        case ReconcileAction::Cancel:
        case ReconcileAction::Refresh:
            // The server does not have this row, so giving it up means dropping it, unless Refresh
            // comes with a row from the server, which then takes its place as unmodified.
            if (r->status == UpdateStatus::Inserted) {
                if (r == keep)
                    keep = nullptr;
                if (action == ReconcileAction::Refresh && !e.current.isEmpty()) {
                    r->values() = e.current;
                    r->values().resize(std::max(r->values().size(), qsizetype(levelDefs.size())));
                    r->original() = e.current;
                    r->status = UpdateStatus::Unmodified;
                } else {
                    removeRecord(s, r);
                }
            } else {
                // A refused deletion brings the row back from the log to its place by arrival. It
                // must be among the rows again before revert marks it as unmodified.
                if (r->status == UpdateStatus::Deleted) {
                    auto dit = std::find_if(s->deleted.begin(), s->deleted.end(), [r = r](const auto &p) { return p.get() == r; });
                    if (dit != s->deleted.end()) {
                        std::unique_ptr<Record> owned = std::move(*dit);
                        s->deleted.erase(dit);
                        s->rows.push_back(std::move(owned));
                        std::stable_sort(s->rows.begin(), s->rows.end(), [](const auto &a, const auto &b) { return a->id < b->id; });
                    }
                }
                revert(*r);
                if (action == ReconcileAction::Refresh) {
                    // No row in the answer to a Refresh means that it no longer exists on the
                    // server, so it is dropped here as well.
                    if (e.current.isEmpty()) {
                        if (r == keep)
                            keep = nullptr;
                        removeRecord(s, r);   // gone from the server
                    } else {
                        for (int i = 0; i < e.current.size() && i < r->values().size(); ++i)
                            r->values()[i] = e.current[i];
                        r->original() = e.current;
                    }
                }
            }
            break;
        default:
            break;
        }
        // Done after each error, because an action may have destroyed or restored records and the
        // next round looks for its row in these views.
        d->rebuildView(keep);
        for (ClientDataSet *detail : std::as_const(d->nestedDetails))
            if (detail->active())
                detail->d->resync();
    }
    d->rebuildView(keep);
    m_bof = d->cur <= 0;
    m_eof = d->view.isEmpty();
    d->syncNested();
    for (ClientDataSet *detail : std::as_const(d->nestedDetails))
        if (detail->active())
            detail->d->resync();
    if (!d->quiet())
        emit dataSetChanged();
    d->notifyOtherUsers();
    return errorCount;
}

// ---- controls -----------------------------------------------------------------------------

void ClientDataSet::disableControls() { ++m_disableCount; }

void ClientDataSet::enableControls()
{
    // An extra call without a matching disableControls is ignored, so the count cannot go below
    // zero.
    if (m_disableCount == 0)
        return;
    if (--m_disableCount == 0) {
        // Calls may be nested and only the outermost one gets here. Whatever changed in between
        // reaches the controls as one change followed by one scroll.
        emit dataSetChanged();
        emit scrolled();
    }
}

// Reads any visible row, counted from 0, without moving the cursor, so a list can be drawn during
// an edit. A position outside the view gives null.
QVariant ClientDataSet::valueAt(int row, const Field *field) const
{
    if (!field || row < 0 || row >= d->view.size())
        return {};
    return d->recordValue(d->view[row], field->m_slot);
}

// Gives the text of one field in any visible row. `format`, when passed, takes the place of the
// field's own display format, but it has no effect on texts or on a field with an onGetText
// handler.
QString ClientDataSet::displayTextAt(int row, const Field *field, const QString *format) const
{
    if (!field || row < 0 || row >= d->view.size())
        return {};
    Record *r = d->view[row];
    if (field->onGetText) {
        Record *saved = d->readRecord;
        // The handler reads its values through the fields, which must answer for this row and not
        // for the cursor's.
        d->readRecord = r;
        QString t;
        try {
            t = field->displayText();
        } catch (...) {
            d->readRecord = saved;
            throw;
        }
        d->readRecord = saved;
        return t;
    }
    const QVariant v = d->recordValue(r, field->m_slot);
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    return formatValue(v, field->m_def.type, format ? *format : field->m_displayFormat);
}

// Makes a dataset that is ready to open but still closed. Its owner is `dono`, which deletes it,
// and a null `sql` leaves the command text empty.
ClientDataSet *conjuntoNomeado(QObject *dono, const char *nome, ProviderConnection *remoto, const char *provider, const char *sql)
{
    auto *ds = new ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(remoto);
    ds->setProviderName(QLatin1String(provider));
    if (sql)
        ds->setCommandText(QString::fromUtf8(sql));
    return ds;
}

// The detail belongs to the master's parent and not to the master, so the two are siblings in
// ownership. It opens at once if the master is open and otherwise along with it.
ClientDataSet *conjuntoAninhado(ClientDataSet *mestre, const char *nome, const char *campo)
{
    auto *ds = new ClientDataSet(mestre->parent());
    ds->setObjectName(QLatin1String(nome));
    ds->setDataSetField(mestre, QLatin1String(campo));
    return ds;
}

} // namespace cv::data
