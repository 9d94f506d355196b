#pragma once
// The data-aware tree view: the rows of a dataset as a tree keyed by one field and parented by
// another (Id and Parent), top-level nodes those whose parent is the root or absent, node text
// and hint from fields. Bound to a dataset it follows the dataset's current row both ways and is
// rebuilt when the rows change; filled once it is a read-only picture of the rows.

#include <QStringList>
#include <QTreeWidget>
#include <functional>

namespace cv::data { class ClientDataSet; }

namespace cv::ui {

class DataTreeView : public QTreeWidget {
    Q_OBJECT
public:
    // Role of each item holding its row's key; the role fields follow at KeyRole + 1, + 2 ...
    static constexpr int KeyRole = 0x0100;

    explicit DataTreeView(QWidget *parent = nullptr);

    void setKeyField(const QString &f) { m_keyField = f; }
    void setParentField(const QString &f) { m_parentField = f; }
    // Rows whose parent is this key are top-level (a row whose parent is absent is too).
    void setRootKey(const QString &k) { m_rootKey = k; }
    // The node text: these fields' trimmed values joined by `separator`.
    void setTextFields(const QStringList &fields, const QString &separator = QStringLiteral(" - "));
    void setTextFunction(std::function<QString(data::ClientDataSet &)> f) { m_text = std::move(f); }
    void setHintField(const QString &f) { m_hintField = f; }
    // Fields kept on each item at KeyRole + 1, + 2 ... (trimmed text).
    void setRoleFields(const QStringList &fields) { m_roleFields = fields; }
    // Selecting a node expands it (otherwise the whole tree is shown expanded).
    void setAutoExpand(bool on) { m_autoExpand = on; }
    bool autoExpand() const { return m_autoExpand; }

    // Follows `ds`: its current row selects the node, a selected node moves its current row
    // (not while it is being edited), and the tree is rebuilt when rows change.
    void setDataSet(data::ClientDataSet *ds);
    data::ClientDataSet *dataSet() const { return m_ds; }
    // Fills the tree once from every row of `ds`, without following it.
    void fill(data::ClientDataSet &ds);
    void rebuild();

    QString currentKey() const;
    QTreeWidgetItem *itemForKey(const QString &key) const;
    // Selects the node of `key`; false when there is none.
    bool selectKey(const QString &key);

signals:
    void nodeDoubleClicked(const QString &key);

private:
    void build(data::ClientDataSet &ds);
    void followDataSet();
    void moveDataSet(QTreeWidgetItem *item);
    QString fieldText(data::ClientDataSet &ds, const QString &field) const;

    data::ClientDataSet *m_ds = nullptr;
    QList<QMetaObject::Connection> m_links;
    QString m_keyField = QStringLiteral("Id"), m_parentField = QStringLiteral("Parent"), m_rootKey, m_hintField;
    QStringList m_textFields, m_roleFields;
    QString m_separator = QStringLiteral(" - ");
    std::function<QString(data::ClientDataSet &)> m_text;
    bool m_autoExpand = false;
    bool m_syncing = false;
};

} // namespace cv::ui
