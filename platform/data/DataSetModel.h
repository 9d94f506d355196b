#pragma once
// A table model over a ClientDataSet for grids: one row per visible dataset row in the
// dataset's order, columns from a list (or every visible field). Cells are read straight from
// the dataset's rows; scrolling moves only the current row, never resets the model.

#include <QAbstractTableModel>
#include <QList>
#include <QMetaObject>

namespace cv::data {

class ClientDataSet;
class Field;

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString fieldName;
        QString caption;          // empty: the field's display label
        int width = 0;            // pixels; 0: from the field's display width
        QString displayFormat;    // empty: the field's own
    };

    explicit DataSetModel(QObject *parent = nullptr);
    ~DataSetModel() override;

    void setDataSet(ClientDataSet *ds);
    ClientDataSet *dataSet() const { return m_ds; }
    void setColumns(const QList<Column> &columns);   // empty: every visible field
    QList<Column> columns() const;
    Field *fieldAt(int column) const;
    int columnOfField(const QString &fieldName) const;   // -1 when not shown
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }

    int currentRow() const;            // 0-based, -1 when none
    void setCurrentRow(int row);       // moves the dataset

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A title click sorts the dataset by that column (descending by its own index).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const QString &lastError() const { return m_lastError; }

signals:
    void currentRowChanged(int row);
    void editFailed(const QString &message);   // a refused edit (conversion, validation)

private:
    struct Col {
        Column column;
        Field *field = nullptr;
        bool ownFormat = false;
    };
    void resolve();
    void reset();
    void onRowsInserted(int first, int count);
    void onRowsRemoved(int first, int count);
    void onRecordChanged(Field *f);
    void onScrolled();

    ClientDataSet *m_ds = nullptr;
    QList<Column> m_declared;
    QList<Col> m_cols;
    int m_rows = 0;
    int m_current = -1;
    bool m_readOnly = false;
    QString m_lastError;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace cv::data
