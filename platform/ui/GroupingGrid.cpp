/*
 * Shows a dataset as a tree of groups and rows, with a box for choosing the grouped columns.
 * GroupingView holds the columns and builds the nodes; regroup() rebuilds them all whenever the
 * dataset, columns, summaries or grouping change. The text, HTML and export outputs walk those
 * nodes and leave out what lies under a collapsed group. In the widget, Model exposes the nodes to
 * a tree view by their position in the node list, so a regrouping must be followed by refresh()
 * before the tree is used again. Title drags, chip clicks and title clicks all end in that pair of
 * steps.
 */
#include "platform/ui/GroupingGrid.h"

#include "platform/data/ClientDataSet.h"
#include "platform/os/IniFile.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFile.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace cv::ui {

namespace {

// These endings tell view sections from column sections in a layout text; storeLayout() writes
// them and restoreLayout() searches for them.
constexpr auto ViewKind = ": TcxGridDBTableView";
constexpr auto ColumnKind = ": TcxGridDBColumn";
// Private drag format: the payload is a column's index in the view's column list, written as
// decimal text.
constexpr auto ColumnMime = "application/x-cv-grid-column";

// Picks the types whose keys compare as numbers and whose display format is passed on by
// exportRows(). A Boolean counts as 0 or 1, so false sorts before true.
bool isNumeric(data::FieldType t)
{
    using data::FieldType;
    switch (t) {
    case FieldType::Integer: case FieldType::LargeInt: case FieldType::Float: case FieldType::Currency:
    case FieldType::Decimal: case FieldType::AutoInc: case FieldType::Boolean:
        return true;
    default:
        return false;
    }
}

bool isDate(data::FieldType t)
{
    return t == data::FieldType::Date || t == data::FieldType::DateTime || t == data::FieldType::Time;
}

// Right is tested first, then centre; an alignment with neither is stored as left. restoreLayout()
// reads these three names back.
const char *alignmentName(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return "taRightJustify";
    if (a & Qt::AlignHCenter)
        return "taCenter";
    return "taLeftJustify";
}

const char *sortName(ColumnSort s)
{
    return s == ColumnSort::Ascending ? "soAscending" : s == ColumnSort::Descending ? "soDescending" : "soNone";
}

// Surrounding blanks are accepted, but text that is not a whole number throws, naming the key and
// the value. restoreLayout() relies on this to stop before it has changed the view.
int toInt(const QString &key, const QString &value)
{
    bool ok = false;
    const int v = value.trimmed().toInt(&ok);
    if (!ok)
        throw GridLayoutError(QString::fromUtf8("Valor inválido para %1 no layout da grade: %2").arg(key, value));
    return v;
}

} // namespace

// One comparable value per row and column, read once per regrouping: numbers and dates as
// numbers (a date-and-time groups by its day), texts as texts without case, nulls first.
struct GroupingView::Keys {
    struct Key {
        // A key starts as null, so rows that read() leaves untouched compare as equal.
        bool null = true;
        bool number = false;
        double n = 0;
        QString s;
    };
    std::vector<Key> values;

    static int compare(const Key &a, const Key &b)
    {
        // A null against a value gives -1 and so comes first, and two nulls give 0 and fall into
        // the same group. A descending column turns the sign round, which puts its nulls last.
        if (a.null || b.null)
            return int(b.null) - int(a.null);
        if (a.number && b.number)
            return a.n < b.n ? -1 : a.n > b.n ? 1 : 0;
        return a.s.compare(b.s, Qt::CaseInsensitive);
    }

    void read(const data::ClientDataSet &ds, const data::Field *f, int rows)
    {
        values.resize(size_t(rows));
        // With no such field the keys all stay null: grouping by the column then puts its rows
        // under one node, and sorting by it changes nothing.
        if (!f)
            return;
        const data::FieldType t = f->def().type;
        for (int r = 0; r < rows; ++r) {
            const QVariant v = ds.valueAt(r, f);
            Key &k = values[size_t(r)];
            k.null = v.isNull();
            if (k.null)
                continue;
            if (isDate(t)) {
                k.number = true;
                // Only the day number is kept, so two times on the same day are equal for sorting
                // as well as for grouping, and such rows keep the order they already had.
                k.n = double(v.toDateTime().date().toJulianDay());
            } else if (isNumeric(t)) {
                k.number = true;
                k.n = v.toDouble();
            } else {
                // Trimming and the case-blind comparison put "Recife " and "RECIFE" in one group.
                k.s = v.toString().trimmed();
            }
        }
    }
};

GroupingView::GroupingView() = default;
GroupingView::~GroupingView() = default;

void GroupingView::setNames(const QString &form, const QString &view)
{
    m_form = form;
    m_view = view;
}

void GroupingView::setDataSet(const data::ClientDataSet *ds)
{
    // The nodes built from the dataset hold row numbers, not values, and cells are read from it
    // when asked for. If its rows change, the view has to be regrouped or those numbers no longer
    // match.
    m_ds = ds;
    regroup();
}

void GroupingView::setColumns(QList<GroupingColumn> columns)
{
    // Regrouping makes new nodes that start collapsed, so replacing the columns also closes any
    // open groups.
    m_columns = std::move(columns);
    regroup();
}

int GroupingView::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int GroupingView::columnOfField(const QString &field) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void GroupingView::setSummaries(QList<GroupSummary> summaries)
{
    m_summaries = std::move(summaries);
    regroup();
}

QList<int> GroupingView::groupedColumns() const
{
    QList<int> g;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].groupIndex >= 0)
            g << i;
    // The sort is stable, so columns that a layout gave the same group index keep their column
    // order.
    std::stable_sort(g.begin(), g.end(), [this](int a, int b) { return m_columns[a].groupIndex < m_columns[b].groupIndex; });
    return g;
}

QList<int> GroupingView::visibleColumns() const
{
    QList<int> v;
    // A grouped column leaves the ordinary columns even when it is marked visible, because its
    // value is already in the group's title. The result holds indexes into m_columns in display
    // order.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].visible && m_columns[i].groupIndex < 0)
            v << i;
    return v;
}

void GroupingView::groupBy(int column, int level)
{
    // The column is taken out first and then put back at `level`, which is capped at the end of
    // the list. With columns 2 and 5 grouped, groupBy(7, 1) gives 2, 7, 5, and groupBy(2, 2) gives
    // 5, 2. A negative level just removes the column.
    QList<int> groups = groupedColumns();
    groups.removeAll(column);
    if (level >= 0)
        groups.insert(std::min<qsizetype>(level, groups.size()), column);
    // All the indexes are cleared and dealt out again from 0, which closes gaps and removes
    // duplicates that a restored layout may have left.
    for (GroupingColumn &c : m_columns)
        c.groupIndex = -1;
    for (int i = 0; i < groups.size(); ++i)
        m_columns[groups[i]].groupIndex = i;
    regroup();
}

void GroupingView::regroup()
{
    // Old nodes go first even when there is nothing to show, so a missing, closed or empty dataset
    // leaves an empty tree. Node numbers handed out earlier lose their meaning here.
    m_nodes.clear();
    m_top.clear();
    m_order.clear();
    const int rows = m_ds && m_ds->active() ? m_ds->recordCount() : 0;
    m_order.resize(size_t(rows));
    // m_order maps a position on screen to a dataset row and starts as 0, 1, 2 and so on. Without
    // groups or sorted columns it stays in dataset order.
    std::iota(m_order.begin(), m_order.end(), 0);
    if (rows == 0)
        return;

    const QList<int> groups = groupedColumns();
    QList<int> sorts;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].groupIndex < 0 && m_columns[i].sortOrder != ColumnSort::None)
            sorts << i;
    std::stable_sort(sorts.begin(), sorts.end(), [this](int a, int b) { return m_columns[a].sortIndex < m_columns[b].sortIndex; });

    // The keys of every column that orders the rows, groups first; a group runs ascending
    // unless its column says descending.
    std::vector<Keys> keys(size_t(groups.size() + sorts.size()));
    std::vector<int> sign;
    int k = 0;
    // keys and sign are filled in step, groups before sorts. split() depends on this: the key at
    // position `level` must belong to the group of that level.
    for (int c : groups + sorts) {
        keys[size_t(k++)].read(*m_ds, m_ds->findField(m_columns[c].field), rows);
        sign.push_back(m_columns[c].sortOrder == ColumnSort::Descending ? -1 : 1);
    }
    if (!keys.empty())
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            // The first key that differs decides. Rows equal in all keys keep their dataset order,
            // because the sort is stable. With the rows Recife, Natal, Recife grouped by that
            // text, m_order becomes 1, 0, 2.
            for (size_t i = 0; i < keys.size(); ++i)
                if (const int c = Keys::compare(keys[i].values[size_t(a)], keys[i].values[size_t(b)]))
                    return c * sign[i] < 0;
            return false;
        });

    // Sums per summary, read once for all groups.
    std::vector<std::vector<double>> sums(size_t(m_summaries.size()));
    for (int s = 0; s < m_summaries.size(); ++s)
        if (m_summaries[s].kind == GroupSummary::Sum)
            if (const data::Field *f = m_ds->findField(m_summaries[s].field)) {
                // Values are stored by dataset row, so groupText() has to go through m_order to
                // find those of a group. A Sum whose field is not found keeps an empty list and
                // later counts as 0.
                sums[size_t(s)].resize(size_t(rows));
                for (int r = 0; r < rows; ++r)
                    sums[size_t(s)][size_t(r)] = m_ds->valueAt(r, f).toDouble();
            }

    m_nodes.reserve(size_t(rows) + 16);
    // Builds a group's title from its caption, its value and its summaries. The value is taken
    // from the first row of the group, so of several spellings that count as equal the first in
    // order is shown.
    const auto groupText = [&](int column, int first, int count) {
        const GroupingColumn &c = m_columns[column];
        QString text = c.caption + QStringLiteral(" : ");
        const data::Field *f = m_ds->findField(c.field);
        if (f) {
            const int row = m_order[size_t(first)];
            const QString dayFormat = QStringLiteral("dd/mm/yyyy");
            // The column's own format wins. A date-and-time without one is shown as its day, since
            // rows with different times share the group.
            const QString *format = !c.displayFormat.isEmpty() ? &c.displayFormat
                                    : f->def().type == data::FieldType::DateTime ? &dayFormat : nullptr;
            text += m_ds->displayTextAt(row, f, format).trimmed();
        }
        for (int s = 0; s < m_summaries.size(); ++s) {
            const GroupSummary &sum = m_summaries[s];
            // A summary that names no group fields appears at all levels; otherwise only at groups
            // of the fields it names.
            if (!sum.groupFields.isEmpty() && !sum.groupFields.contains(c.field, Qt::CaseInsensitive))
                continue;
            // The row count is the starting value and stays for any summary that is not a Sum.
            double value = count;
            if (sum.kind == GroupSummary::Sum) {
                value = 0;
                for (int i = first; i < first + count; ++i)
                    value += sums[size_t(s)].empty() ? 0.0 : sums[size_t(s)][size_t(m_order[size_t(i)])];
            }
            // the value and each summary apart by one blank at least
            text += (sum.prefix.startsWith(u' ') ? sum.prefix : u' ' + sum.prefix) + text::formatFloat(sum.mask.isEmpty() ? QStringLiteral("0") : sum.mask, value);
        }
        return text;
    };
    const auto add = [this](Node n) {
        // `siblings` may point into an element of m_nodes, so it must be used before the push_back
        // below, which can move the whole list. Linking the number before the node exists is fine,
        // as it is simply the next index.
        std::vector<int> &siblings = n.parent < 0 ? m_top : m_nodes[size_t(n.parent)].children;
        n.rowInParent = int(siblings.size());
        const int id = int(m_nodes.size());
        siblings.push_back(id);
        m_nodes.push_back(std::move(n));
        return id;
    };
    // Splits [first, first + count) of the ordered rows by the key of group level `level`.
    std::function<void(int, int, int, int)> split = [&](int level, int first, int count, int parent) {
        // Past the last group level the range becomes data rows, one node each. Without groups
        // this happens at once and the rows land at the top with parent -1.
        if (level == groups.size()) {
            for (int i = first; i < first + count; ++i) {
                Node n;
                n.parent = parent;
                n.dataRow = m_order[size_t(i)];
                n.level = level;
                n.firstRow = i;
                n.rowCount = 1;
                add(std::move(n));
            }
            return;
        }
        const std::vector<Keys::Key> &values = keys[size_t(level)].values;
        int start = first;
        while (start < first + count) {
            int end = start + 1;
            // Comparing neighbours is enough, because the sort has already put equal keys side by
            // side within the parent's range.
            while (end < first + count && Keys::compare(values[size_t(m_order[size_t(start)])], values[size_t(m_order[size_t(end)])]) == 0)
                ++end;
            Node n;
            n.parent = parent;
            n.column = groups[level];
            n.level = level;
            n.firstRow = start;
            n.rowCount = end - start;
            // dataRow is left unset on a group; elsewhere a negative dataRow is what tells a group
            // from a row.
            n.expanded = false;
            n.text = groupText(groups[level], start, end - start);
            // The group is added before its children so that they can name it as parent. For Natal
            // and twice Recife the nodes are 0 Natal, 1 its row, 2 Recife, 3 and 4 its rows, and
            // m_top holds 0 and 2.
            const int id = add(std::move(n));
            split(level + 1, start, end - start, id);
            start = end;
        }
    };
    split(0, 0, rows, -1);
}

void GroupingView::setExpanded(int node, bool expanded)
{
    // Numbers outside the list are ignored. A valid one refers to the nodes of the latest
    // regrouping.
    if (node >= 0 && node < int(m_nodes.size()))
        m_nodes[size_t(node)].expanded = expanded;
}

void GroupingView::expandAll(bool expanded)
{
    for (Node &n : m_nodes)
        if (n.dataRow < 0)
            n.expanded = expanded;
}

QString GroupingView::cellText(int dataRow, int column) const
{
    // `column` is an index into all the columns, not a position among the visible ones, so callers
    // translate it first.
    const GroupingColumn &c = m_columns.at(column);
    const data::Field *f = m_ds ? m_ds->findField(c.field) : nullptr;
    if (!f)
        return {};
    return m_ds->displayTextAt(dataRow, f, c.displayFormat.isEmpty() ? nullptr : &c.displayFormat);
}

QStringList GroupingView::outline() const
{
    QStringList out;
    const QList<int> cols = visibleColumns();
    // The nodes are walked depth first by their stored numbers. Each level indents by two blanks,
    // and a collapsed group gives its title but none of its children.
    std::function<void(const std::vector<int> &)> walk = [&](const std::vector<int> &rows) {
        for (int id : rows) {
            const Node &n = m_nodes[size_t(id)];
            if (n.dataRow < 0) {
                out << QString(n.level * 2, u' ') + n.text;
                if (n.expanded)
                    walk(n.children);
                continue;
            }
            QStringList cells;
            for (int c : cols)
                cells << cellText(n.dataRow, c).trimmed();
            out << QString(n.level * 2, u' ') + cells.join(QStringLiteral(" | "));
        }
    };
    walk(m_top);
    return out;
}

QString GroupingView::storeLayout() const
{
    os::IniFile ini = os::IniFile::fromText({});
    const QString view = m_form + u'.' + m_view;
    // Makes names such as "Form.View: TcxGridDBTableView"; a column's section puts "/Name" before
    // its own ending.
    const QString vs = view + QLatin1String(ViewKind);
    ini.writeString(vs, QStringLiteral("Footer"), QStringLiteral("False"));
    ini.writeString(vs, QStringLiteral("GroupByBox"), groupByBox ? QStringLiteral("True") : QStringLiteral("False"));
    ini.writeString(vs, QStringLiteral("GroupFooters"), QStringLiteral("gfInvisible"));
    ini.writeString(vs, QStringLiteral("NewItemRow"), QStringLiteral("False"));
    for (int i = 0; i < m_columns.size(); ++i) {
        const GroupingColumn &c = m_columns[i];
        const QString s = view + u'/' + c.name + QLatin1String(ColumnKind);
        ini.writeString(s, QStringLiteral("GroupIndex"), QString::number(c.groupIndex));
        ini.writeString(s, QStringLiteral("Width"), QString::number(c.width));
        ini.writeString(s, QStringLiteral("AlignmentHorz"), QLatin1String(alignmentName(c.alignment)));
        // The column's place in the list is what gets stored, and restoreLayout() uses it to
        // rebuild the order. Field, caption and display format are not written, so they survive a
        // restore only from columns the view already has.
        ini.writeString(s, QStringLiteral("Index"), QString::number(i));
        ini.writeString(s, QStringLiteral("Visible"), c.visible ? QStringLiteral("True") : QStringLiteral("False"));
        ini.writeString(s, QStringLiteral("SortOrder"), QLatin1String(sortName(c.sortOrder)));
        ini.writeString(s, QStringLiteral("SortIndex"), QString::number(c.sortIndex));
    }
    return ini.text();
}

void GroupingView::restoreLayout(const QString &text)
{
    const os::IniFile ini = os::IniFile::fromText(text);
    QString viewSection;
    for (const QString &s : ini.sections())
        if (s.endsWith(QLatin1String(ViewKind), Qt::CaseInsensitive))
            viewSection = s;
    // If several view sections are present the last one counts; with none the text is refused.
    if (viewSection.isEmpty())
        throw GridLayoutError(QString::fromUtf8("O arquivo não contém um layout de grade."));

    // The work is done on copies. Any bad value throws before the assignments at the end, so a
    // refused layout leaves the view as it was.
    QList<GroupingColumn> columns = m_columns;
    // Runs parallel to `columns`: whatever is appended to one must be appended to the other.
    QList<int> place(columns.size(), -1);   // the index the text gives a column; -1: none
    const auto flag = [](const QString &key, const QString &v) {
        if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        throw GridLayoutError(QString::fromUtf8("Valor inválido para %1 no layout da grade: %2").arg(key, v));
    };
    const bool box = ini.hasKey(viewSection, QStringLiteral("GroupByBox"))
                         ? flag(QStringLiteral("GroupByBox"), ini.readString(viewSection, QStringLiteral("GroupByBox")))
                         : groupByBox;

    for (const QString &s : ini.sections()) {
        if (!s.endsWith(QLatin1String(ColumnKind), Qt::CaseInsensitive))
            continue;
        const int slash = s.lastIndexOf(u'/');
        // Takes what lies between the last '/' and the 17-character ending. In "F.Grid/GridCity:
        // TcxGridDBColumn", 32 characters with the slash at 6, that leaves 8 characters:
        // "GridCity".
        const QString name = s.mid(slash + 1, s.size() - slash - 1 - int(qstrlen(ColumnKind))).trimmed();
        int at = -1;
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
                at = i;
        if (at < 0) {
            // a column the view lacks: the dataset field its name ends with
            QString field = name;
            // With a view named "Grid", the column "GridCity" is taken to show the field "City".
            if (!m_view.isEmpty() && field.startsWith(m_view, Qt::CaseInsensitive))
                field = field.mid(m_view.size());
            // The field can be checked only against an open dataset; without one the column is
            // accepted as it is named.
            if (field.isEmpty() || (m_ds && m_ds->active() && !m_ds->findField(field)))
                continue;
            GroupingColumn c;
            c.name = name;
            c.field = field;
            c.caption = field;
            columns << c;
            place << -1;
            at = int(columns.size()) - 1;
        }
        GroupingColumn &c = columns[at];
        // Keys that match no branch are skipped, and settings the text does not mention keep the
        // column's present value. Negative group indexes become -1, and negative widths and places
        // become 0.
        for (const auto &[key, value] : ini.entries(s)) {
            if (key.compare(QLatin1String("GroupIndex"), Qt::CaseInsensitive) == 0)
                c.groupIndex = std::max(-1, toInt(key, value));
            else if (key.compare(QLatin1String("Width"), Qt::CaseInsensitive) == 0)
                c.width = std::max(0, toInt(key, value));
            else if (key.compare(QLatin1String("Index"), Qt::CaseInsensitive) == 0)
                place[at] = std::max(0, toInt(key, value));
            else if (key.compare(QLatin1String("Visible"), Qt::CaseInsensitive) == 0)
                c.visible = flag(key, value);
            else if (key.compare(QLatin1String("SortIndex"), Qt::CaseInsensitive) == 0)
                c.sortIndex = toInt(key, value);
            else if (key.compare(QLatin1String("AlignmentHorz"), Qt::CaseInsensitive) == 0)
                c.alignment = value == QLatin1String("taRightJustify") ? Qt::AlignRight
                              : value == QLatin1String("taCenter")     ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft;
            else if (key.compare(QLatin1String("SortOrder"), Qt::CaseInsensitive) == 0) {
                // An unknown sort name is an error, while an unknown alignment above falls back to
                // left.
                if (value == QLatin1String("soAscending"))
                    c.sortOrder = ColumnSort::Ascending;
                else if (value == QLatin1String("soDescending"))
                    c.sortOrder = ColumnSort::Descending;
                else if (value == QLatin1String("soNone"))
                    c.sortOrder = ColumnSort::None;
                else
                    throw GridLayoutError(QString::fromUtf8("Valor inválido para %1 no layout da grade: %2").arg(key, value));
            }
        }
    }
    // The columns the text places take their indexes; the others fill the free places in
    // the order they had.
    const int n = int(columns.size());
    QList<int> named;
    for (int i = 0; i < n; ++i)
        if (place[i] >= 0)
            named << i;
    std::stable_sort(named.begin(), named.end(), [&](int a, int b) { return place[a] < place[b]; });
    QList<int> slot(n, -1);
    // Each column takes the place it asked for, or the next free one to the right, or failing that
    // the first free one anywhere. With three columns where A and B both ask for 0 and C for none,
    // A gets 0, B gets 1 and C is left with 2. Places past the end are pulled back to the last
    // one.
    for (int i : named) {
        int at = std::min(place[i], n - 1);
        while (at < n && slot[at] >= 0)
            ++at;
        if (at == n)
            at = int(slot.indexOf(-1));
        slot[at] = i;
    }
    int free = 0;
    for (int i = 0; i < n; ++i) {
        if (place[i] >= 0)
            continue;
        // There are exactly as many free places as columns still to be placed, so this search
        // cannot run off the end.
        while (slot[free] >= 0)
            ++free;
        slot[free] = i;
    }
    QList<GroupingColumn> ordered;
    for (int i : slot)
        ordered << columns[i];
    // From here on nothing can refuse the layout, and all its parts are taken over together.
    m_columns = std::move(ordered);
    groupByBox = box;
    regroup();
}

GroupingView::Export GroupingView::exportRows() const
{
    Export ex;
    const QList<int> cols = visibleColumns();
    for (int c : cols) {
        const GroupingColumn &col = m_columns[c];
        const data::Field *f = m_ds ? m_ds->findField(col.field) : nullptr;
        // The display format is passed on for numeric fields only; other columns get an empty one.
        ex.columns << Export::Column{col.caption, col.width,
                                     f && isNumeric(f->def().type) ? col.displayFormat : QString()};
    }
    std::function<void(const std::vector<int> &)> walk = [&](const std::vector<int> &rows) {
        for (int id : rows) {
            const Node &n = m_nodes[size_t(id)];
            Export::Row row;
            row.level = n.level;
            // A group becomes a row with its title and no cells, and its level lets the receiver
            // indent it.
            if (n.dataRow < 0) {
                row.group = n.text;
                ex.rows << row;
                if (n.expanded)
                    walk(n.children);
                continue;
            }
            for (int c : cols) {
                // A data node exists only if regroup() had an open dataset, so m_ds needs no test
                // here, unlike for the column list above.
                const data::Field *f = m_ds->findField(m_columns[c].field);
                const QVariant v = f ? m_ds->valueAt(n.dataRow, f) : QVariant();
                // Cells carry the raw values, so numbers and dates keep their type instead of
                // becoming display text. Strings lose their surrounding blanks.
                row.cells << (v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v);
            }
            ex.rows << row;
        }
    };
    walk(m_top);
    return ex;
}

QStringList GroupingView::html(const QString &title) const
{
    const QList<int> cols = visibleColumns();
    QStringList out{QStringLiteral("<html>"), QStringLiteral("<head>"), QStringLiteral("<meta charset=\"utf-8\">"),
                    QStringLiteral("<title>%1</title>").arg(title.toHtmlEscaped()), QStringLiteral("</head>"),
                    QStringLiteral("<body>"), QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">"),
                    QStringLiteral("<tr>")};
    // The width goes in before the caption. A "%1" inside a caption is then never taken for a
    // place marker, since no further arg() follows.
    for (int c : cols)
        out << QStringLiteral("<th width=\"%1\">%2</th>").arg(m_columns[c].width).arg(m_columns[c].caption.toHtmlEscaped());
    out << QStringLiteral("</tr>");
    std::function<void(const std::vector<int> &)> walk = [&](const std::vector<int> &rows) {
        for (int id : rows) {
            const Node &n = m_nodes[size_t(id)];
            if (n.dataRow < 0) {
                // The title spans all the columns, and at least one when every column is grouped.
                // Each level moves it 16 pixels to the right.
                out << QStringLiteral("<tr><td colspan=\"%1\" style=\"padding-left:%2px\"><b>%3</b></td></tr>")
                           .arg(std::max<qsizetype>(1, cols.size()))
                           .arg(n.level * 16)
                           .arg(n.text.toHtmlEscaped());
                if (n.expanded)
                    walk(n.children);
                continue;
            }
            QString line = QStringLiteral("<tr>");
            // Both texts go in through a single arg() call, so marks inside a cell's text are not
            // replaced.
            for (int c : cols)
                line += QStringLiteral("<td align=\"%1\">%2</td>")
                            .arg(m_columns[c].alignment & Qt::AlignRight ? QStringLiteral("right") : QStringLiteral("left"),
                                 cellText(n.dataRow, c).trimmed().toHtmlEscaped());
            out << line + QStringLiteral("</tr>");
        }
    };
    walk(m_top);
    out << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return out;
}

QString GroupingView::writeHtml(const QString &path, const QString &title) const
{
    text::TextFileOptions options;
    // Has to agree with the charset that html() declares in the page head.
    options.encoding = text::TextEncoding::Utf8;
    return text::writeTextFile(path, html(title), options);
}

// --- the widget --------------------------------------------------------------------------

class GroupingGrid::Model : public QAbstractItemModel {
public:
    // Keeps a reference to the view, which must therefore outlive the model. An index carries its
    // node's number as internal id, so it is valid only until the next regrouping.
    explicit Model(GroupingView &view, QObject *parent) : QAbstractItemModel(parent), m_view(view) {}

    void reset()
    {
        beginResetModel();
        // The visible columns are copied at reset and the header and cells both use this copy, so
        // the two agree until the next reset.
        m_cols = m_view.visibleColumns();
        endResetModel();
    }
    const QList<int> &shown() const { return m_cols; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        // An invalid parent stands for the root, whose children are the top nodes.
        const std::vector<int> &rows = parent.isValid() ? m_view.nodes()[size_t(parent.internalId())].children : m_view.topRows();
        if (row < 0 || row >= int(rows.size()) || column < 0 || column >= columnCount())
            return {};
        return createIndex(row, column, quintptr(rows[size_t(row)]));
    }
    QModelIndex parent(const QModelIndex &child) const override
    {
        if (!child.isValid())
            return {};
        const int p = m_view.nodes()[size_t(child.internalId())].parent;
        if (p < 0)
            return {};
        // A parent is always given in column 0, the column under which rowCount() reports
        // children. rowInParent saves a search through the siblings.
        return createIndex(m_view.nodes()[size_t(p)].rowInParent, 0, quintptr(p));
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        if (!parent.isValid())
            return int(m_view.topRows().size());
        if (parent.column() != 0)
            return 0;
        return int(m_view.nodes()[size_t(parent.internalId())].children.size());
    }
    // At least one column remains even when all are grouped or hidden, because the group titles
    // need one to be drawn in.
    int columnCount(const QModelIndex & = {}) const override { return std::max<int>(1, int(m_cols.size())); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const GroupingView::Node &n = m_view.nodes()[size_t(index.internalId())];
        if (n.dataRow < 0) {
            // The title sits in column 0 and the other cells of a group stay empty; refresh() lets
            // that first cell span the row.
            if (role == Qt::DisplayRole && index.column() == 0)
                return n.text;
            if (role == Qt::FontRole) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        }
        if (index.column() >= m_cols.size())
            return {};
        const int c = m_cols[index.column()];
        if (role == Qt::DisplayRole)
            return m_view.cellText(n.dataRow, c).trimmed();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(m_view.columns()[c].alignment | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || section >= m_cols.size())
            return {};
        const GroupingColumn &c = m_view.columns()[m_cols[section]];
        if (role == Qt::DisplayRole)
            return c.caption;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(c.alignment | Qt::AlignVCenter);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    GroupingView &m_view;
    QList<int> m_cols;
};

// The box above the titles: the grouped columns in their order; a title dropped here joins
// the groups, a click on a grouped column's chip takes it out again.
class GroupingGrid::GroupBox : public QFrame {
public:
    explicit GroupBox(GroupingGrid *grid) : QFrame(grid), m_grid(grid)
    {
        setObjectName(QStringLiteral("GroupByBox"));
        setAcceptDrops(true);
        setFrameShape(QFrame::StyledPanel);
        setMinimumHeight(28);
        m_layout = new QHBoxLayout(this);
        m_layout->setContentsMargins(4, 2, 4, 2);
    }
    void setPrompt(const QString &p)
    {
        m_prompt = p;
        rebuild();
    }
    void rebuild()
    {
        // takeAt() hands over the layout item, and deleting an item does not delete its widget, so
        // both are deleted. The stretch at the end has no widget, which makes the first delete do
        // nothing.
        while (QLayoutItem *i = m_layout->takeAt(0)) {
            delete i->widget();
            delete i;
        }
        const QList<int> groups = m_grid->view().groupedColumns();
        // The prompt is shown only while nothing is grouped.
        if (groups.isEmpty()) {
            auto *l = new QLabel(m_prompt);
            l->setStyleSheet(QStringLiteral("color: gray"));
            m_layout->addWidget(l);
        }
        for (int c : groups) {
            auto *chip = new QLabel(m_grid->view().columns()[c].caption);
            chip->setObjectName(QStringLiteral("GroupChip_") + m_grid->view().columns()[c].name);
            chip->setFrameShape(QFrame::Box);
            chip->setMargin(2);
            // The chip remembers its column by index, so the box has to be rebuilt whenever the
            // columns change order; refresh() does that.
            chip->setProperty("column", c);
            chip->installEventFilter(this);
            m_layout->addWidget(chip);
        }
        m_layout->addStretch();
    }

protected:
    void dragEnterEvent(QDragEnterEvent *e) override
    {
        // Accepts just the titles dragged by HeaderDrag, so other drags get no drop event here.
        if (e->mimeData()->hasFormat(QLatin1String(ColumnMime)))
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent *e) override
    {
        m_grid->dropOnGroupBox(e->mimeData()->data(QLatin1String(ColumnMime)).toInt());
        e->acceptProposedAction();
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            const int c = o->property("column").toInt();
            // The regrouping is queued because refresh() rebuilds this box and deletes the chip
            // whose event is still being handled. With the grid as context, the call is dropped if
            // the grid is destroyed first.
            QMetaObject::invokeMethod(m_grid, [g = m_grid, c] {
                g->view().groupBy(c, -1);
                g->refresh();
            }, Qt::QueuedConnection);
            return true;
        }
        return QFrame::eventFilter(o, e);
    }

private:
    GroupingGrid *m_grid;
    QHBoxLayout *m_layout;
    QString m_prompt;
};

namespace {

// Dragging a title out of the header carries its column to the group-by box.
class HeaderDrag : public QObject {
public:
    HeaderDrag(QHeaderView *header, std::function<int(int)> columnOfSection)
        : QObject(header), m_header(header), m_column(std::move(columnOfSection)) {}

protected:
    // Presses and short moves are passed on, so an ordinary click still reaches the header and
    // sorts.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(e);
            m_start = m->position().toPoint();
            m_section = m_header->logicalIndexAt(m_start);
        } else if (e->type() == QEvent::MouseMove && m_section >= 0) {
            auto *m = static_cast<QMouseEvent *>(e);
            if ((m->buttons() & Qt::LeftButton)
                && (m->position().toPoint() - m_start).manhattanLength() >= QApplication::startDragDistance()) {
                // The section is translated to a column of the view before it is cleared. Clearing
                // it before the drag runs means one press starts one drag at most.
                const int column = m_column(m_section);
                m_section = -1;
                if (column < 0)
                    return false;
                auto *mime = new QMimeData;
                mime->setData(QLatin1String(ColumnMime), QByteArray::number(column));
                auto *drag = new QDrag(m_header);
                drag->setMimeData(mime);
                // exec() returns only when the drag is over; by then the drop may already have
                // regrouped the view and reset the model.
                drag->exec(Qt::MoveAction);
                // The move is swallowed because it has been used for the drag.
                return true;
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            m_section = -1;
        }
        return false;
    }

private:
    QHeaderView *m_header;
    std::function<int(int)> m_column;
    QPoint m_start;
    int m_section = -1;
};

} // namespace

GroupingGrid::GroupingGrid(QWidget *parent) : QWidget(parent)
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    m_box = new GroupBox(this);
    l->addWidget(m_box);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("GroupingTree"));
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(false);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Sections stay fixed because their number is used as the position in the model's list of
    // shown columns, and dragging a title is kept for grouping.
    m_tree->header()->setSectionsMovable(false);
    m_tree->header()->setSectionsClickable(true);
    m_model = new Model(m_view, this);
    m_tree->setModel(m_model);
    l->addWidget(m_tree, 1);
    // Mouse events of a header arrive at its viewport, so the filter goes there. value() gives -1
    // for a section without a column, which stops the drag.
    m_tree->header()->viewport()->installEventFilter(
        new HeaderDrag(m_tree->header(), [this](int section) { return m_model->shown().value(section, -1); }));
    // The tree reports what the user opens or closes, so the nodes hold the same state that the
    // exports and the next refresh() read.
    connect(m_tree, &QTreeView::expanded, this, [this](const QModelIndex &i) { m_view.setExpanded(int(i.internalId()), true); });
    connect(m_tree, &QTreeView::collapsed, this, [this](const QModelIndex &i) { m_view.setExpanded(int(i.internalId()), false); });
    // A title click sorts the rows inside their groups by that column alone, turning the order round.
    connect(m_tree->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        const int c = m_model->shown().value(section, -1);
        if (c < 0)
            return;
        QList<GroupingColumn> cols = m_view.columns();
        const ColumnSort was = cols[c].sortOrder;
        for (GroupingColumn &col : cols)
            if (col.groupIndex < 0) {
                col.sortOrder = ColumnSort::None;
                col.sortIndex = -1;
            }
        // The previous order was read before the loop cleared it: ascending turns to descending,
        // and anything else to ascending.
        cols[c].sortOrder = was == ColumnSort::Ascending ? ColumnSort::Descending : ColumnSort::Ascending;
        cols[c].sortIndex = 0;
        m_view.setColumns(cols);
        refresh();
    });
}

GroupingGrid::~GroupingGrid() = default;

void GroupingGrid::setGroupBoxPrompt(const QString &prompt) { m_box->setPrompt(prompt); }

void GroupingGrid::refresh()
{
    // The reset makes the tree forget its open groups and spanned rows, so it comes first and the
    // walk below sets both again from the nodes.
    m_model->reset();
    m_box->setVisible(m_view.groupByBox);
    m_box->rebuild();
    const QList<int> &cols = m_model->shown();
    // the first column also holds the group levels' indentation, so its own width stays whole
    const int indent = m_tree->indentation() * int(m_view.groupedColumns().size());
    for (int i = 0; i < cols.size(); ++i)
        m_tree->header()->resizeSection(i, m_view.columns()[cols[i]].width + (i == 0 ? indent : 0));
    const std::vector<GroupingView::Node> &nodes = m_view.nodes();
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int r = 0, n = m_model->rowCount(parent); r < n; ++r) {
            const QModelIndex i = m_model->index(r, 0, parent);
            const GroupingView::Node &node = nodes[size_t(i.internalId())];
            if (node.dataRow >= 0)
                return;   // the siblings of a data row are data rows
            m_tree->setFirstColumnSpanned(r, parent, true);
            // Expanding emits the tree's signal, which writes the same value back to the node and
            // changes nothing. The list itself does not move, so the references here stay valid.
            if (node.expanded)
                m_tree->expand(i);
            walk(i);
        }
    };
    walk({});
}

void GroupingGrid::setDataSet(const data::ClientDataSet *ds)
{
    m_view.setDataSet(ds);
    refresh();
}

void GroupingGrid::applyLayout(const QString &text)
{
    // A refused layout throws here, before the refresh, and the grid stays as it was.
    m_view.restoreLayout(text);
    refresh();
}

void GroupingGrid::expandAll()
{
    // The nodes are set as well as the tree, because outline(), html() and exportRows() look only
    // at the nodes.
    m_view.expandAll(true);
    m_tree->expandAll();
}

void GroupingGrid::collapseAll()
{
    m_view.expandAll(false);
    m_tree->collapseAll();
}

void GroupingGrid::dropOnGroupBox(int column)
{
    // The number comes out of drag data and is checked before it is used as an index.
    if (column < 0 || column >= m_view.columns().size())
        return;
    // The level is the current number of groups, so a new column joins as the innermost one.
    m_view.groupBy(column, int(m_view.groupedColumns().size()));
    refresh();
}

} // namespace cv::ui
