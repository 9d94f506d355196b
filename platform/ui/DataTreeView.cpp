/*
 * Turns dataset rows into tree items in two passes, first creating every item and then hanging
 * each under its parent, and keeps the current node and the current row in step. Dataset signals
 * lead to a rebuild or to selecting the node of the current row, while a node chosen in the tree
 * moves the dataset. Both directions share m_syncing, which stops one side's change from echoing
 * back through the other. The field setters do not rebuild, so they belong before setDataSet() or
 * fill().
 */
#include "platform/ui/DataTreeView.h"

#include "platform/data/ClientDataSet.h"

#include <QHash>

namespace cv::ui {

DataTreeView::DataTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // The item is null when the tree loses its current node.
        if (m_syncing || !item)
            return;
        if (m_autoExpand)
            item->setExpanded(true);
        moveDataSet(item);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item)
            emit nodeDoubleClicked(item->data(0, KeyRole).toString());
    });
}

void DataTreeView::setTextFields(const QStringList &fields, const QString &separator)
{
    m_textFields = fields;
    m_separator = separator;
}

QString DataTreeView::fieldText(data::ClientDataSet &ds, const QString &field) const
{
    data::Field *f = ds.findField(field);
    return f ? f->asString().trimmed() : QString();
}

void DataTreeView::setDataSet(data::ClientDataSet *ds)
{
    for (const auto &l : m_links)
        disconnect(l);
    m_links.clear();
    m_ds = ds;
    if (ds) {
        const auto reconstroi = [this] { rebuild(); };
        m_links << connect(ds, &data::ClientDataSet::dataSetChanged, this, reconstroi)
                << connect(ds, &data::ClientDataSet::rowsInserted, this, reconstroi)
                << connect(ds, &data::ClientDataSet::rowsRemoved, this, reconstroi)
                << connect(ds, &data::ClientDataSet::stateChanged, this, [this] {
                       // a posted row may have a new text or parent
                       if (m_ds && m_ds->state() == data::DataSetState::Browse)
                           rebuild();
                   })
                << connect(ds, &data::ClientDataSet::scrolled, this, [this] { followDataSet(); })
                << connect(ds, &QObject::destroyed, this, [this] {
                       // Only the link is dropped: the nodes already built stay on screen until
                       // the next rebuild.
                       m_ds = nullptr;
                       m_links.clear();
                   });
    }
    rebuild();
}

void DataTreeView::fill(data::ClientDataSet &ds)
{
    // Filling from another dataset ends the following of the current one; filling from the
    // followed one keeps it.
    if (m_ds != &ds)
        setDataSet(nullptr);
    build(ds);
}

void DataTreeView::rebuild()
{
    if (!m_ds) {
        clear();
        return;
    }
    build(*m_ds);
    // The build threw away the current node, so it is selected again from the dataset's row.
    followDataSet();
}

void DataTreeView::build(data::ClientDataSet &ds)
{
    // a row being inserted or edited shows once it is posted: meanwhile the tree stays as it was
    if (ds.active() && ds.isEditing())
        return;
    // Held until the items are linked, so neither clearing the tree nor the setRecNo() walk below
    // makes the tree and the dataset follow each other.
    m_syncing = true;
    clear();
    if (!ds.active()) {
        m_syncing = false;
        return;
    }
    // read without moving the cursor, so nothing bound to the dataset sees the walk
    const auto campo = [&ds](const QString &nome) { return ds.findField(nome); };
    // A field the dataset lacks reads as empty text. Rows count from 0 here but from 1 in
    // setRecNo().
    const auto valor = [&ds](int linha, const data::Field *f) { return f ? ds.valueAt(linha, f).toString().trimmed() : QString(); };
    const data::Field *chaveF = campo(m_keyField), *paiF = campo(m_parentField), *dicaF = m_hintField.isEmpty() ? nullptr : campo(m_hintField);
    QList<const data::Field *> textoF, papelF;
    for (const QString &f : m_textFields)
        textoF << campo(f);
    for (const QString &f : m_roleFields)
        papelF << campo(f);
    QHash<QString, QTreeWidgetItem *> porChave;
    QList<std::pair<QString, QTreeWidgetItem *>> pais;
    const int linhas = ds.recordCount(), atual = ds.recNo();
    for (int linha = 0; linha < linhas; ++linha) {
        QString texto;
        if (m_text) {
            // a caller's text reads the current row: walk there and back
            ds.setRecNo(linha + 1);
            texto = m_text(ds);
        } else {
            QStringList partes;
            for (const data::Field *f : textoF)
                partes << valor(linha, f);
            texto = partes.join(m_separator);
        }
        auto *it = new QTreeWidgetItem(QStringList{texto});
        const QString chave = valor(linha, chaveF);
        it->setData(0, KeyRole, chave);
        // A missing role field still takes its place with empty text, so the roles after it do not
        // shift.
        for (int i = 0; i < papelF.size(); ++i)
            it->setData(0, KeyRole + 1 + i, valor(linha, papelF[i]));
        if (dicaF)
            it->setToolTip(0, valor(linha, dicaF));
        // With a repeated key the later row wins as parent, though both rows get a node.
        porChave.insert(chave, it);
        // Linking waits for the second pass because a parent may come after its children in the
        // rows.
        pais.append({valor(linha, paiF), it});
    }
    if (m_text && atual > 0)
        ds.setRecNo(atual);
    for (const auto &[pai, it] : pais) {
        // With root key "0" and rows 1 (parent 0), 2 (parent 1) and 3 (parent 9, absent), 1 and 3
        // are top-level and 2 goes under 1.
        QTreeWidgetItem *p = (!m_rootKey.isEmpty() && pai == m_rootKey) ? nullptr : porChave.value(pai);
        // a row that names itself or a descendant as parent still shows, at the top
        bool ciclo = p == it;
        // Climbs from the intended parent through the links made so far. If 1 names 2 and 2 names
        // 1, in that order, 1 goes under 2 first; then 2 finds itself above 1 and stays at the
        // top.
        for (QTreeWidgetItem *q = p; q && !ciclo; q = q->parent())
            ciclo = q == it;
        if (p && !ciclo)
            p->addChild(it);
        else
            addTopLevelItem(it);
    }
    if (!m_autoExpand)
        expandAll();
    m_syncing = false;
}

QTreeWidgetItem *DataTreeView::itemForKey(const QString &key) const
{
    // Walks the whole tree in display order and stops at the first match.
    for (QTreeWidgetItemIterator it(const_cast<DataTreeView *>(this)); *it; ++it)
        if ((*it)->data(0, KeyRole).toString() == key)
            return *it;
    return nullptr;
}

QString DataTreeView::currentKey() const
{
    QTreeWidgetItem *it = currentItem();
    return it ? it->data(0, KeyRole).toString() : QString();
}

bool DataTreeView::selectKey(const QString &key)
{
    QTreeWidgetItem *it = itemForKey(key);
    if (!it)
        return false;
    // Goes through the same signal as a user's selection, so a followed dataset moves too.
    setCurrentItem(it);
    return true;
}

void DataTreeView::followDataSet()
{
    if (!m_ds || !m_ds->active() || m_ds->isEmpty() || m_syncing)
        return;
    QTreeWidgetItem *it = itemForKey(fieldText(*m_ds, m_keyField));
    // A row without a node leaves the current selection alone.
    if (!it || it == currentItem())
        return;
    m_syncing = true;
    setCurrentItem(it);
    // The selection handler returns early while m_syncing is set, so the expansion is done here.
    if (m_autoExpand)
        it->setExpanded(true);
    scrollToItem(it);
    m_syncing = false;
}

void DataTreeView::moveDataSet(QTreeWidgetItem *item)
{
    // During an edit the node is still selected, but the dataset stays on the row being edited.
    if (!m_ds || !m_ds->active() || m_ds->isEditing())
        return;
    // Without the flag, the scroll caused by locate() would come back into followDataSet().
    m_syncing = true;
    m_ds->locate(m_keyField, item->data(0, KeyRole).toString());
    m_syncing = false;
}

} // namespace cv::ui
