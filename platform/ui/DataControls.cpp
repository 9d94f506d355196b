/*
 * Binds Qt widgets to a field of a ClientDataSet in both directions. Dataset signals lead to
 * refresh(), which fills the widget; user input leads to beginEdit(), which puts the dataset into
 * edit state and marks the control dirty, and then to commit(), which hands the value to the
 * field. Three flags keep the directions apart: m_loading while refresh() writes to the widget,
 * m_starting while edit() runs, and m_dirty while typed input waits to be stored. Screens call
 * commitDataControls() before an action that needs the fields up to date.
 */
#include "platform/ui/DataControls.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <climits>

namespace cv::ui {

using cv::data::ClientDataSet;
using cv::data::Field;

// --- binding ------------------------------------------------------------------------------

void DataControl::setDataField(ClientDataSet *dataSet, const QString &fieldName)
{
    // Without this a control bound a second time would still be refreshed by its earlier dataset.
    for (auto *c : {&m_c1, &m_c2, &m_c3, &m_c4})
        QObject::disconnect(*c);
    m_dataSet = dataSet;
    m_fieldName = fieldName;
    if (dataSet) {
        QWidget *w = widget();
        // Pending text belongs to the row it was typed in. Once the row or dataset has changed it
        // is dropped, not stored into the new row, so a commit must come before the move.
        auto reread = [this] {
            if (m_starting)
                return;
            m_dirty = false;
            refresh();
        };
        m_c1 = QObject::connect(dataSet, &ClientDataSet::scrolled, w, reread);
        m_c2 = QObject::connect(dataSet, &ClientDataSet::dataSetChanged, w, reread);
        // A null field means the whole record changed; otherwise only the control's own field,
        // compared without case, causes a reread.
        m_c3 = QObject::connect(dataSet, &ClientDataSet::recordChanged, w, [this](Field *f) {
            if (!m_starting && (!f || f->fieldName().compare(m_fieldName, Qt::CaseInsensitive) == 0)) {
                m_dirty = false;
                refresh();
            }
        });
        // Reacts only once the dataset is no longer editing. Rereading on entry into edit state
        // would wipe the first key typed.
        m_c4 = QObject::connect(dataSet, &ClientDataSet::stateChanged, w, [this] {
            if (!m_starting && (!m_dataSet || !m_dataSet->isEditing())) {
                m_dirty = false;
                refresh();
            }
        });
    }
    // Also runs when unbound: the controls then find no field, disable themselves and show
    // nothing.
    refresh();
}

Field *DataControl::field() const
{
    // The field is looked up at each call, so no Field pointer is kept across a close and reopen.
    // Callers must expect null.
    if (!m_dataSet || !m_dataSet->active())
        return nullptr;
    return m_dataSet->findField(m_fieldName);
}

DataControl *DataControl::of(QWidget *w)
{
    // Casts sideways from the QWidget to its DataControl part; an ordinary widget or a null
    // pointer gives null.
    return dynamic_cast<DataControl *>(w);
}

bool DataControl::canModify() const
{
    const Field *f = field();
    return f && !f->readOnly();
}

// Must succeed before typed input counts: it returns true only with the dataset editing and
// m_dirty set. It refuses during refresh(), without a field and on a read-only field, and callers
// then refresh to put the stored value back.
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
            // The flag has to fall before refresh(), and the exception goes no further: to the
            // caller it is just a refusal.
            m_starting = false;
            refresh();
            return false;
        }
        m_starting = false;
    }
    m_dirty = true;
    return true;
}

// Does nothing unless input is pending and the dataset is editing, so commit() may be called on
// untouched controls.
void DataControl::storeValue(const QVariant &value)
{
    Field *f = field();
    if (!m_dirty || !f || !m_dataSet->isEditing())
        return;
    // Cleared first, so that a reread set off by the new value finds nothing pending. If the field
    // throws, commitOrReport() restores the flag.
    m_dirty = false;
    f->setValue(value);
}

// Same conditions as storeValue(), but the field itself converts the text and may refuse it.
void DataControl::storeText(const QString &text)
{
    Field *f = field();
    if (!m_dirty || !f || !m_dataSet->isEditing())
        return;
    m_dirty = false;
    f->setText(text);
}

// Returns true when the value was stored or nothing was pending. With report false a refusal stays
// quiet and focus is left alone, but the text is still pending.
bool DataControl::commitOrReport(bool report)
{
    const bool wasDirty = m_dirty;
    QString message;
    try {
        commit();
        return true;
    } catch (const cv::data::SilentAbort &) {
    } catch (const cv::data::DataSetError &e) {
        message = e.message();
    } catch (const cv::data::RemoteError &e) {
        message = e.message();
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    }
    // The typed text stays and is offered to the field again on the next attempt.
    m_dirty = wasDirty;
    if (!report)
        return false;
    // The message box runs its own event loop, in which the widget can be destroyed; the QPointer
    // then turns null.
    QPointer<QWidget> w = widget();
    if (!message.isEmpty())
        showMessage(message);
    // While a focus-out is being handled the focus is still on its way to another widget. The zero
    // timer waits for that to end before taking it back.
    QTimer::singleShot(0, w, [w] {
        if (w && w->isEnabled() && w->isVisible())
            w->setFocus(Qt::OtherFocusReason);
    });
    return false;
}

// Tells a user moving on by Tab, mouse or shortcut from other losses of focus, such as a switch of
// window or an opening popup. Only the first kind may bring up a message and pull the focus back.
bool userLeft(const QFocusEvent *e)
{
    switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

void commitDataControls(QWidget *root)
{
    if (!root)
        return;
    // findChildren() leaves out the root, which may be a data control itself.
    QList<QWidget *> all{root};
    all += root->findChildren<QWidget *>();
    // Controls ahead of a refused one have already stored their values by then.
    for (QWidget *w : std::as_const(all)) {
        DataControl *c = DataControl::of(w);
        if (!c)
            continue;
        // A value its field refuses (a half-typed date) is said once, stays typed to be
        // corrected, and stops the action that asked, quietly: it is no fault of the screen's.
        if (!c->commitOrReport(true))
            cv::data::abortOperation();
    }
}

// Takes the first enabled control bound to the field and returns false when there is none.
bool focusFieldControl(QWidget *root, const QString &fieldName)
{
    if (!root || fieldName.isEmpty())
        return false;
    QList<QWidget *> all{root};
    all += root->findChildren<QWidget *>();
    // A tab page is a child of the tab widget's inner stack, hence the look at the grandparent
    // below. Walking up to the window also handles tabs nested in tabs.
    for (QWidget *w : std::as_const(all)) {
        DataControl *c = DataControl::of(w);
        if (!c || c->fieldName().compare(fieldName, Qt::CaseInsensitive) != 0 || !w->isEnabled())
            continue;
        // Every tab page on the way to the control comes forward.
        for (QWidget *p = w; p && p != root->window(); p = p->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(p) >= 0)
                    tabs->setCurrentWidget(p);
        // Comes after the page switch, since a widget on a hidden page cannot take the focus yet.
        w->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

// --- validator ----------------------------------------------------------------------------

namespace {
bool isInt(cv::data::FieldType t)
{
    using T = cv::data::FieldType;
    return t == T::Integer || t == T::LargeInt || t == T::AutoInc;
}
bool isReal(cv::data::FieldType t)
{
    using T = cv::data::FieldType;
    return t == T::Float || t == T::Currency || t == T::Decimal;
}
bool isDate(cv::data::FieldType t)
{
    using T = cv::data::FieldType;
    return t == T::Date || t == T::Time || t == T::DateTime;
}
} // namespace

FieldValidator::FieldValidator(const cv::data::FieldDef &def, QObject *parent)
    : QValidator(parent), m_def(def)
{
}

bool FieldValidator::needed(cv::data::FieldType type)
{
    // Text fields get no validator; DBEdit limits their length instead.
    return isInt(type) || isReal(type) || isDate(type);
}

// Invalid blocks the keystroke, so it is kept for text that no further typing could make right.
// Intermediate lets unfinished text stand.
QValidator::State FieldValidator::validate(QString &input, int &) const
{
    const QString t = input.trimmed();
    if (isInt(m_def.type)) {
        static const QRegularExpression rx(QStringLiteral("^-?\\d*$"));
        if (!rx.match(t).hasMatch())
            return Invalid;
        // The sign is not a digit: a lone "-" counts zero and is Intermediate, while empty text is
        // Acceptable.
        const int digits = int(t.size()) - (t.startsWith(u'-') ? 1 : 0);
        if (digits == 0)
            return t.isEmpty() ? Acceptable : Intermediate;
        // Eighteen digits always fit a qint64, so toLongLong() below cannot overflow.
        if (digits > 18)
            return Invalid;
        const qint64 v = t.toLongLong();
        // 2147483648 is refused for an Integer and accepted for a LargeInt.
        if (m_def.type != cv::data::FieldType::LargeInt && (v < INT_MIN || v > INT_MAX))
            return Invalid;
        return Acceptable;
    }
    if (isReal(m_def.type)) {
        // Points may stand anywhere at this stage; whether they group thousands properly is left
        // to parseNumber() below.
        static const QRegularExpression rx(QStringLiteral("^-?[\\d.]*(,\\d*)?$"));
        if (!rx.match(t).hasMatch())
            return Invalid;
        const int comma = int(t.indexOf(u','));
        const QString whole = comma < 0 ? t : t.left(comma);
        const int decimals = comma < 0 ? 0 : int(t.size()) - comma - 1;
        // An explicit precision wins, then two places for Currency, then none for a Decimal that
        // has a size but no precision.
        int places = -1;   // any number of decimals
        if (m_def.precision > 0)
            places = m_def.precision;
        else if (m_def.type == cv::data::FieldType::Currency)
            places = 2;
        else if (m_def.type == cv::data::FieldType::Decimal && m_def.size > 0)
            places = 0;
        if (places >= 0 && decimals > places)
            return Invalid;
        // "12," has no decimals yet and passes the test above, so the comma itself is refused
        // here.
        if (places == 0 && comma >= 0)
            return Invalid;
        const int wholeDigits = int(std::count_if(whole.begin(), whole.end(), [](QChar c) { return c.isDigit(); }));
        // size counts the digits on both sides of the comma: size 10 with precision 2 leaves eight
        // for the whole part.
        if (m_def.type == cv::data::FieldType::Decimal && m_def.size > 0 && wholeDigits > m_def.size - std::max(places, 0))
            return Invalid;
        // A double keeps any 15 significant decimal digits.
        if (wholeDigits > 15)
            return Invalid;
        if (t.isEmpty())
            return Acceptable;
        if (cv::text::parseNumber(t))
            return Acceptable;
        // For example "1.", on the way to "1.234".
        return Intermediate;
    }
    if (isDate(m_def.type)) {
        static const QRegularExpression rx(QStringLiteral("^[\\d/: ]*$"));
        // Tests the untrimmed input, so blanks count towards the length.
        if (!rx.match(input).hasMatch() || input.size() > 19)
            return Invalid;
        // Typed dates are not judged here; the field decides at commit.
        return t.isEmpty() ? Acceptable : Intermediate;
    }
    return Acceptable;
}

namespace {
// Sets the flag for a scope and clears it on every way out, exceptions included. It clears rather
// than restores, so an inner guard ends the outer one's protection too; reloadList() therefore
// calls refresh() last.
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
    // textEdited comes from typing only, not from setText(), so refresh() does not start an edit.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!beginEdit())
            refresh();
    });
    connect(this, &QLineEdit::returnPressed, this, [this] { commitOrReport(); });
}

void DBEdit::refresh()
{
    Loading l(m_loading);
    const Field *f = field();
    setEnabled(f != nullptr);
    setReadOnly(!f || f->readOnly());
    // The field's mask replaces the control's only if it is not empty, and never in CNPJ/CPF mode.
    if (f && !cnpjCpf() && editMask().source() != f->editMask() && !f->editMask().isEmpty())
        setEditMask(f->editMask());
    if (f && f->size() > 0 && editMask().isNull() && !FieldValidator::needed(f->dataType()))
        setMaxLength(f->size());
    const bool wantsValidator = f && editMask().isNull() && FieldValidator::needed(f->dataType());
    // The cast finds only validators made here, so one of another type set from outside is never
    // deleted.
    auto *current = dynamic_cast<const FieldValidator *>(validator());
    if (!wantsValidator && current) {
        setValidator(nullptr);
        delete current;
    } else if (wantsValidator && (!current || m_validatorField != f->fieldName() + u'/' + fieldTypeName(f->dataType()))) {
        // The new validator goes in before the old one is deleted, so the line edit never holds a
        // dangling pointer. The key joins field name and type, which rebuilds it when either
        // changes.
        setValidator(new FieldValidator(f->def(), this));
        delete current;
        m_validatorField = f->fieldName() + u'/' + fieldTypeName(f->dataType());
    }
    // With focus the plain text is shown for editing, without it the formatted one.
    setValue(f ? (hasFocus() ? f->text() : f->displayText()) : QString());
    if (cnpjCpf() && !hasFocus())
        setCnpjCpf(true);   // the mask that fits the stored value
}

void DBEdit::commit()
{
    const QString v = value();
    // A mask with nothing typed into it is no value, not its punctuation.
    if (!editMask().isNull() && editMask().isEmpty(v))
        storeValue(QVariant());
    else
        storeText(v);
}

void DBEdit::focusInEvent(QFocusEvent *e)
{
    // Numbers are edited without their display format ("R$", grouping of another kind).
    if (const Field *f = field(); f && !m_dirty && editMask().isNull() && FieldValidator::needed(f->dataType())) {
        // Swaps in the plain text before the base class handles the focus. Text still pending from
        // a refused commit is not dirty-free and is skipped by the test above.
        Loading l(m_loading);
        setValue(f->text());
    }
    MaskEdit::focusInEvent(e);
}

void DBEdit::focusOutEvent(QFocusEvent *e)
{
    // finishTyping() may change the text without a textEdited signal. The comparison catches that
    // and starts the edit by hand, or the completed text would never be stored.
    const QString before = value();
    finishTyping();
    if (value() != before && !m_dirty)
        m_dirty = beginEdit();
    commitOrReport(userLeft(e));
    // Goes straight to QLineEdit's handler, past MaskEdit's; finishTyping() has already run above,
    // ahead of the commit.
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
    // A null date shows as an empty mask.
    setValue(f && !f->isNull() ? cv::text::dateToStr(f->asDate()) : QString());
}

void DBDateEdit::commit()
{
    if (!m_dirty)
        return;
    const QString typed = value();
    // Only the mask's punctuation is left, which clears the field to null.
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
    commitOrReport(userLeft(e));
    MaskEdit::focusOutEvent(e);
}

// --- combo --------------------------------------------------------------------------------

DBComboBox::DBComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // activated comes only from a choice by the user, so setCurrentIndex() in refresh() does not
    // lead back here.
    connect(this, &QComboBox::activated, this, [this] {
        if (beginEdit())
            commitOrReport();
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
    // MatchFixedString ignores case, so a stored "sp" selects "SP". A value not in the list is
    // shown as text if the combo is editable, otherwise nothing is selected.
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
            commitOrReport();
        else
            refresh();
    });
}

void DBLookupComboBox::setListSource(ClientDataSet *list, const QString &keyField, const QString &listField)
{
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    // Setting the same list twice would otherwise reload it twice per change.
    if (list)
        connect(list, &ClientDataSet::dataSetChanged, this, &DBLookupComboBox::reloadList, Qt::UniqueConnection);
    reloadList();
}

// Each item shows the list field and carries the key as its data. clear() loses the selection,
// which refresh() finds again from the bound field; a closed list or an unknown field leaves the
// combo empty.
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
    // Keys are compared as trimmed text, so an integer 7 matches a "7" held as a string. With
    // duplicate keys the first wins; with no match nothing is selected and the field keeps its
    // value.
    const QString v = f->asString().trimmed();
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (itemData(i).toString().trimmed() == v)
            found = i;
    setCurrentIndex(found);
}

void DBLookupComboBox::commit()
{
    // Stores the key, not the caption; no selection stores null.
    storeValue(currentIndex() >= 0 ? itemData(currentIndex()) : QVariant());
}

// --- check box ----------------------------------------------------------------------------

DBCheckBox::DBCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        if (beginEdit())
            commitOrReport();
        else
            refresh();
    });
}

void DBCheckBox::setValues(const QString &checked, const QString &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    // Which state a stored value means depends on these texts, so the box is read again at once.
    refresh();
}

void DBCheckBox::refresh()
{
    Loading l(m_loading);
    const Field *f = field();
    setEnabled(f != nullptr && !f->readOnly());
    // Anything but the checked text, null included, shows as unchecked. Case and outer blanks do
    // not count: with "S" as checked text, "s " is checked.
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
    // Unlike textEdited, textChanged also fires for setPlainText(), so m_loading must be tested or
    // a refused edit would refresh without end. Once dirty, further keys need no new beginEdit().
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
    // Also resets the cursor and the undo history, one more reason not to reread while the user
    // types.
    setPlainText(f ? f->asString() : QString());
}

void DBMemo::commit()
{
    storeText(toPlainText());
}

void DBMemo::focusOutEvent(QFocusEvent *e)
{
    commitOrReport(userLeft(e));
    QPlainTextEdit::focusOutEvent(e);
}

void makeGridEditable(QTableView *grid)
{
    // With another kind of model, a proxy included, only the edit triggers below change.
    if (auto *m = qobject_cast<data::DataSetModel *>(grid->model()))
        m->setReadOnly(false);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

} // namespace cv::ui
