#include "platform/ui/DataControls.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/text/DateFormat.h"

#include <QFocusEvent>
#include <QTableView>

namespace cv::ui {

using cv::data::ClientDataSet;
using cv::data::Field;

// --- binding ------------------------------------------------------------------------------

void DataControl::setDataField(ClientDataSet *dataSet, const QString &fieldName)
{
    for (auto *c : {&m_c1, &m_c2, &m_c3, &m_c4})
        QObject::disconnect(*c);
    m_dataSet = dataSet;
    m_fieldName = fieldName;
    if (dataSet) {
        QWidget *w = widget();
        auto reread = [this] {
            if (m_starting)
                return;
            m_dirty = false;
            refresh();
        };
        m_c1 = QObject::connect(dataSet, &ClientDataSet::scrolled, w, reread);
        m_c2 = QObject::connect(dataSet, &ClientDataSet::dataSetChanged, w, reread);
        m_c3 = QObject::connect(dataSet, &ClientDataSet::recordChanged, w, [this](Field *f) {
            if (!m_starting && (!f || f->fieldName().compare(m_fieldName, Qt::CaseInsensitive) == 0)) {
                m_dirty = false;
                refresh();
            }
        });
        m_c4 = QObject::connect(dataSet, &ClientDataSet::stateChanged, w, [this] {
            if (!m_starting && (!m_dataSet || !m_dataSet->isEditing())) {
                m_dirty = false;
                refresh();
            }
        });
    }
    refresh();
}

Field *DataControl::field() const
{
    if (!m_dataSet || !m_dataSet->active())
        return nullptr;
    return m_dataSet->findField(m_fieldName);
}

DataControl *DataControl::of(QWidget *w)
{
    return dynamic_cast<DataControl *>(w);
}

bool DataControl::canModify() const
{
    const Field *f = field();
    return f && !f->readOnly();
}

bool DataControl::beginEdit()
{
    if (m_loading || !canModify())
        return false;
    if (!m_dataSet->isEditing()) {
        // On an empty dataset edit() inserts a row; what was just typed must survive it.
        m_starting = true;
        try {
            m_dataSet->edit();
        } catch (...) {
            m_starting = false;
            refresh();
            return false;
        }
        m_starting = false;
    }
    m_dirty = true;
    return true;
}

void DataControl::storeValue(const QVariant &value)
{
    Field *f = field();
    if (!m_dirty || !f || !m_dataSet->isEditing())
        return;
    m_dirty = false;
    f->setValue(value);
}

void DataControl::storeText(const QString &text)
{
    Field *f = field();
    if (!m_dirty || !f || !m_dataSet->isEditing())
        return;
    m_dirty = false;
    f->setText(text);
}

void commitDataControls(QWidget *root)
{
    if (!root)
        return;
    if (DataControl *c = DataControl::of(root))
        c->commit();
    for (QWidget *w : root->findChildren<QWidget *>())
        if (DataControl *c = DataControl::of(w))
            c->commit();
}

namespace {
struct Loading {
    explicit Loading(bool &flag) : f(flag) { f = true; }
    ~Loading() { f = false; }
    bool &f;
};
} // namespace

// --- edit ---------------------------------------------------------------------------------

DBEdit::DBEdit(QWidget *parent)
    : MaskEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!beginEdit())
            refresh();
    });
    connect(this, &QLineEdit::returnPressed, this, [this] { commit(); });
}

void DBEdit::refresh()
{
    Loading l(m_loading);
    const Field *f = field();
    setEnabled(f != nullptr);
    setReadOnly(!f || f->readOnly());
    if (f && !cnpjCpf() && editMask().source() != f->editMask() && !f->editMask().isEmpty())
        setEditMask(f->editMask());
    if (f && f->size() > 0 && editMask().isNull())
        setMaxLength(f->size());
    setValue(f ? (hasFocus() ? f->text() : f->displayText()) : QString());
    if (cnpjCpf() && !hasFocus())
        setCnpjCpf(true);   // the mask that fits the stored value
}

void DBEdit::commit()
{
    storeText(value());
}

void DBEdit::focusOutEvent(QFocusEvent *e)
{
    const QString before = value();
    finishTyping();
    if (value() != before && !m_dirty)
        m_dirty = beginEdit();
    commit();
    QLineEdit::focusOutEvent(e);
}

// --- date ---------------------------------------------------------------------------------

DBDateEdit::DBDateEdit(QWidget *parent)
    : MaskEdit(parent)
{
    setEditMask(QString::fromLatin1(masks::Data));
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!beginEdit())
            refresh();
    });
}

void DBDateEdit::refresh()
{
    Loading l(m_loading);
    const Field *f = field();
    setEnabled(f != nullptr);
    setReadOnly(!f || f->readOnly());
    setValue(f && !f->isNull() ? cv::text::dateToStr(f->asDate()) : QString());
}

void DBDateEdit::commit()
{
    if (!m_dirty)
        return;
    const QString typed = value();
    if (editMask().isEmpty(typed)) {
        storeValue(QVariant());
        return;
    }
    if (auto d = cv::text::strToDate(typed, QDate::currentDate().year()))
        storeValue(*d);
    else
        storeText(typed);   // the field refuses it with its own message
}

void DBDateEdit::focusOutEvent(QFocusEvent *e)
{
    commit();
    MaskEdit::focusOutEvent(e);
}

// --- combo --------------------------------------------------------------------------------

DBComboBox::DBComboBox(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] {
        if (beginEdit())
            commit();
        else
            refresh();
    });
}

void DBComboBox::refresh()
{
    Loading l(m_loading);
    const Field *f = field();
    setEnabled(f != nullptr && !f->readOnly());
    const QString v = f ? f->asString().trimmed() : QString();
    const int i = findText(v, Qt::MatchFixedString);
    if (i >= 0) {
        setCurrentIndex(i);
    } else if (isEditable()) {
        setEditText(v);
    } else {
        setCurrentIndex(-1);
    }
}

void DBComboBox::commit()
{
    storeText(currentText());
}

// --- look-up combo ------------------------------------------------------------------------

DBLookupComboBox::DBLookupComboBox(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] {
        if (beginEdit())
            commit();
        else
            refresh();
    });
}

void DBLookupComboBox::setListSource(ClientDataSet *list, const QString &keyField, const QString &listField)
{
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    if (list)
        connect(list, &ClientDataSet::dataSetChanged, this, &DBLookupComboBox::reloadList, Qt::UniqueConnection);
    reloadList();
}

void DBLookupComboBox::reloadList()
{
    Loading l(m_loading);
    clear();
    if (m_list && m_list->active()) {
        const Field *key = m_list->findField(m_keyField);
        const Field *shown = m_list->findField(m_listField);
        if (key && shown)
            for (int r = 0; r < m_list->recordCount(); ++r)
                addItem(m_list->displayTextAt(r, shown), m_list->valueAt(r, key));
    }
    refresh();
}

void DBLookupComboBox::refresh()
{
    Loading l(m_loading);
    const Field *f = field();
    setEnabled(f != nullptr && !f->readOnly());
    if (!f || f->isNull()) {
        setCurrentIndex(-1);
        return;
    }
    const QString v = f->asString().trimmed();
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (itemData(i).toString().trimmed() == v)
            found = i;
    setCurrentIndex(found);
}

void DBLookupComboBox::commit()
{
    storeValue(currentIndex() >= 0 ? itemData(currentIndex()) : QVariant());
}

// --- check box ----------------------------------------------------------------------------

DBCheckBox::DBCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        if (beginEdit())
            commit();
        else
            refresh();
    });
}

void DBCheckBox::setValues(const QString &checked, const QString &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    refresh();
}

void DBCheckBox::refresh()
{
    Loading l(m_loading);
    const Field *f = field();
    setEnabled(f != nullptr && !f->readOnly());
    setChecked(f && f->asString().trimmed().compare(m_checked, Qt::CaseInsensitive) == 0);
}

void DBCheckBox::commit()
{
    storeText(isChecked() ? m_checked : m_unchecked);
}

// --- memo ---------------------------------------------------------------------------------

DBMemo::DBMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading && !m_dirty && !beginEdit())
            refresh();
    });
}

void DBMemo::refresh()
{
    Loading l(m_loading);
    const Field *f = field();
    setEnabled(f != nullptr);
    setReadOnly(!f || f->readOnly());
    setPlainText(f ? f->asString() : QString());
}

void DBMemo::commit()
{
    storeText(toPlainText());
}

void DBMemo::focusOutEvent(QFocusEvent *e)
{
    commit();
    QPlainTextEdit::focusOutEvent(e);
}

void makeGridEditable(QTableView *grid)
{
    if (auto *m = qobject_cast<data::DataSetModel *>(grid->model()))
        m->setReadOnly(false);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

} // namespace cv::ui
