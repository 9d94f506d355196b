/*
 * Presents the records of a ClientDataSet to Qt views as a table and carries edits, row changes
 * and sort requests back to it. The records stay in the dataset; the model holds only a row count,
 * the current row and the columns resolved to Field pointers, and follows the dataset's signals. A
 * new dataset, new columns or a change of the whole dataset goes through reset(), while
 * insertions, removals and cell changes are passed on as narrower notices. Rows count from 0 here
 * and from 1 in the dataset's recNo.
 */
#include "platform/data/DataSetModel.h"
#include "platform/data/ClientDataSet.h"

#include <QSize>

namespace cv::data {

DataSetModel::DataSetModel(QObject *parent) : QAbstractTableModel(parent) {}

DataSetModel::~DataSetModel() = default;

// The old connections are cut first, or a former dataset would go on driving this model. Null is
// accepted and leaves the model without rows. The dataset is not owned.
void DataSetModel::setDataSet(ClientDataSet *ds)
{
    for (auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_ds = ds;
    if (ds) {
        m_connections << connect(ds, &ClientDataSet::dataSetChanged, this, &DataSetModel::reset)
                      << connect(ds, &ClientDataSet::rowsInserted, this, &DataSetModel::onRowsInserted)
                      << connect(ds, &ClientDataSet::rowsRemoved, this, &DataSetModel::onRowsRemoved)
                      << connect(ds, &ClientDataSet::recordChanged, this, &DataSetModel::onRecordChanged)
                      << connect(ds, &ClientDataSet::scrolled, this, &DataSetModel::onScrolled)
                      << connect(ds, &QObject::destroyed, this, [this] {
                             // destroyed is emitted from the QObject destructor, when the
                             // ClientDataSet part is already gone, so the pointer must be cleared
                             // before reset() could use it.
                             m_ds = nullptr;
                             reset();
                         });
    }
    reset();
}

void DataSetModel::setColumns(const QList<Column> &columns)
{
    m_declared = columns;
    reset();
}

QList<DataSetModel::Column> DataSetModel::columns() const
{
    QList<Column> out;
    for (const Col &c : m_cols)
        out << c.column;
    return out;
}

// Changes the column count, so it may run only between beginResetModel and endResetModel, as
// reset() does.
void DataSetModel::resolve()
{
    m_cols.clear();
    if (!m_ds || !m_ds->active()) {
        // Without an active dataset the declared columns remain with a null field: headers keep
        // their place and cells are empty.
        for (const Column &c : m_declared)
            m_cols << Col{c, nullptr, !c.displayFormat.isEmpty()};
        return;
    }
    if (m_declared.isEmpty()) {
        for (int i = 0; i < m_ds->fieldCount(); ++i) {
            Field *f = m_ds->field(i);
            if (f->visible() && f->dataType() != FieldType::Nested)
                m_cols << Col{Column{f->fieldName(), {}, 0, {}}, f, false};
        }
        return;
    }
    // A column whose field the dataset lacks stays, empty, as the screen declared it.
    for (const Column &c : m_declared)
        m_cols << Col{c, m_ds->findField(c.fieldName), !c.displayFormat.isEmpty()};
}

void DataSetModel::reset()
{
    beginResetModel();
    resolve();
    m_rows = m_ds && m_ds->active() ? m_ds->recordCount() : 0;
    // Record 1 becomes row 0, and a recNo of 0 becomes -1, no current row.
    m_current = m_ds && m_ds->active() ? m_ds->recNo() - 1 : -1;
    endResetModel();
    // Sent after the reset is complete, so that listeners see the new rows, and even for an
    // unchanged number, because a view loses its current index in a reset.
    emit currentRowChanged(m_current);
}

void DataSetModel::onRowsInserted(int first, int count)
{
    // Qt wants the last row inclusive: first 3 and count 2 announce rows 3 to 4. m_rows may change
    // only between begin and end.
    beginInsertRows({}, first, first + count - 1);
    m_rows += count;
    endInsertRows();
}

void DataSetModel::onRowsRemoved(int first, int count)
{
    // A removal past the known rows means the count no longer agrees with the dataset; announcing
    // rows the view never had would corrupt its state, so everything is read again.
    if (first + count > m_rows) {
        reset();
        return;
    }
    beginRemoveRows({}, first, first + count - 1);
    m_rows -= count;
    endRemoveRows();
}

// The signal names no row, so the change is taken to be in the current record. A null field
// refreshes the whole row; a data field narrows that to its own column, unless a calculated or
// look-up column is shown.
void DataSetModel::onRecordChanged(Field *f)
{
    const int row = m_ds->recNo() - 1;
    if (row < 0 || row >= m_rows || m_cols.isEmpty())
        return;
    int from = 0, to = int(m_cols.size()) - 1;
    // Calculated and look-up columns may follow any field, so only a data column narrows it.
    if (f && f->fieldKind() == FieldKind::Data) {
        bool calc = false;
        for (const Col &c : m_cols)
            calc = calc || (c.field && c.field->fieldKind() != FieldKind::Data);
        const int col = columnOfField(f->fieldName());
        if (col < 0 && !calc)
            return;
        if (col >= 0 && !calc)
            from = to = col;
    }
    emit dataChanged(index(row, from), index(row, to));
}

void DataSetModel::onScrolled()
{
    const int row = m_ds ? m_ds->recNo() - 1 : -1;
    // Staying silent on an unchanged row also ends the echo between a view that follows this
    // signal and setCurrentRow().
    if (row == m_current)
        return;
    m_current = row;
    emit currentRowChanged(row);
}

Field *DataSetModel::fieldAt(int column) const
{
    return column >= 0 && column < m_cols.size() ? m_cols[column].field : nullptr;
}

int DataSetModel::columnOfField(const QString &fieldName) const
{
    for (int i = 0; i < m_cols.size(); ++i)
        if (m_cols[i].column.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int DataSetModel::currentRow() const { return m_current; }

// Moves only the dataset; m_current is left for onScrolled() to update.
void DataSetModel::setCurrentRow(int row)
{
    if (!m_ds || !m_ds->active() || row < 0 || row >= m_rows || row == m_ds->recNo() - 1)
        return;
    m_ds->setRecNo(row + 1);
}

int DataSetModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int DataSetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_cols.size()); }

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!m_ds || !index.isValid() || index.row() >= m_rows)
        return {};
    const Col &c = m_cols[index.column()];
    if (!c.field)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_ds->displayTextAt(index.row(), c.field, c.ownFormat ? &c.column.displayFormat : nullptr);
    case Qt::EditRole: {
        // Decimals are edited as Brazilian text ("2,5") whatever the workstation's locale: the
        // spin box a double would get reads the system's separators and keeps two decimals.
        const FieldType t = c.field->dataType();
        if ((t == FieldType::Float || t == FieldType::Currency || t == FieldType::Decimal) && !c.field->onGetText) {
            const QVariant v = m_ds->valueAt(index.row(), c.field);
            // A null is offered as an empty text, so the editor gets the same kind of value as for
            // a filled cell.
            if (v.isNull())
                return QString();
            return m_ds->displayTextAt(index.row(), c.field, &c.field->editFormat());
        }
        return m_ds->valueAt(index.row(), c.field);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.field->alignment());
    default:
        return {};
    }
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    Field *f = m_cols[index.column()].field;
    // Errors stop here: a grid's editor has no one above it to catch them.
    try {
        // The field writes to the dataset's current record, so the row must be made current before
        // edit() and the assignment. The changed cell is announced by onRecordChanged(), not here.
        setCurrentRow(index.row());
        if (!m_ds->isEditing())
            m_ds->edit();
        if (value.metaType().id() == QMetaType::QString)
            f->setText(value.toString());
        else
            f->setValue(value);
    } catch (const DataSetError &e) {
        m_lastError = e.message();
        emit editFailed(m_lastError);
        return false;
    } catch (const SilentAbort &) {
        return false;
    }
    return true;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_cols.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Col &c = m_cols[section];
    switch (role) {
    case Qt::DisplayRole:
        if (!c.column.caption.isEmpty())
            return c.column.caption;
        return c.field ? c.field->displayLabel() : c.column.fieldName;
    case Qt::SizeHintRole: {
        // A field 10 characters wide gives 10 * 7 + 8 = 78 pixels, which is also the width of a
        // column without a field.
        const int w = c.column.width > 0 ? c.column.width : (c.field ? c.field->displayWidth() : 10) * 7 + 8;
        return QSize(w, 20);
    }
    case Qt::TextAlignmentRole:
        return c.field ? QVariant::fromValue(c.field->alignment()) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Field *f = fieldAt(index.column());
    // setData() asks flags() as well, so these conditions refuse the edit itself and do not just
    // hide the editor.
    if (!m_readOnly && f && f->fieldKind() == FieldKind::Data && !f->readOnly() && f->dataType() != FieldType::Nested
        && f->dataType() != FieldType::Blob)
        fl |= Qt::ItemIsEditable;
    return fl;
}

void DataSetModel::sort(int column, Qt::SortOrder order)
{
    Field *f = fieldAt(column);
    if (!f || !m_ds || !m_ds->active() || f->dataType() == FieldType::Nested || f->dataType() == FieldType::Blob)
        return;   // a column that cannot be sorted is ignored
    try {
        // The dataset does the ordering: for a field Peso the index text is "Peso", or "Peso DESC"
        // when descending.
        m_ds->setIndexFieldNames(order == Qt::DescendingOrder ? f->fieldName() + QStringLiteral(" DESC") : f->fieldName());
    } catch (const DataSetError &) {
    }
}

} // namespace cv::data
