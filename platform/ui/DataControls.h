#pragma once
// Data-aware controls bound to a field of a ClientDataSet by name. They show the current
// row, put the dataset into edit when the user changes something, and store what was typed
// into the field when they lose the focus (or when commit() is called, as "&Confirmar F6"
// does for the focused one).

#include "platform/ui/MaskEdit.h"
#include "platform/data/ClientDataSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QValidator>

class QFocusEvent;
class QTableView;

namespace cv::ui {

// The binding every control shares.
class DataControl {
public:
    virtual ~DataControl() = default;
    void setDataField(cv::data::ClientDataSet *dataSet, const QString &fieldName);
    cv::data::ClientDataSet *dataSet() const { return m_dataSet; }
    const QString &fieldName() const { return m_fieldName; }
    cv::data::Field *field() const;   // null when the dataset is closed or lacks the field

    // Shows the current row's value.
    virtual void refresh() = 0;
    // Stores the control's value into the field (only when the user changed it).
    virtual void commit() = 0;

    static DataControl *of(QWidget *w);   // the control behind a widget, or null

    // The user typed a value the field has not been given yet (it goes on leaving the control).
    bool holdsTypedValue() const { return m_dirty; }

    // commit() for the control's own handlers: a value the field refuses is reported with the
    // field's message and the focus goes back to the control, the typed text kept. False then.
    // Without `report` the refusal is silent (focus taken by another window).
    bool commitOrReport(bool report = true);

protected:
    // Called by a control when the user changes its value: the dataset goes into edit.
    bool beginEdit();
    bool canModify() const;
    void storeValue(const QVariant &value);
    void storeText(const QString &text);
    virtual QWidget *widget() = 0;
    bool m_dirty = false;
    bool m_loading = false;
    bool m_starting = false;   // this control is putting the dataset into edit: its text stays

private:
    QPointer<cv::data::ClientDataSet> m_dataSet;
    QString m_fieldName;
    QMetaObject::Connection m_c1, m_c2, m_c3, m_c4;
};

class DBEdit : public MaskEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBEdit(QWidget *parent = nullptr);
    void refresh() override;
    void commit() override;
protected:
    QWidget *widget() override { return this; }
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
private:
    QString m_validatorField;
};

// Dates typed as "dd/mm/yyyy".
class DBDateEdit : public MaskEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget *parent = nullptr);
    void refresh() override;
    void commit() override;
protected:
    QWidget *widget() override { return this; }
    void focusOutEvent(QFocusEvent *e) override;
};

// A fixed list of values ("SIM"/"NAO", "Automatico"/"Manual").
class DBComboBox : public QComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget *parent = nullptr);
    void refresh() override;
    void commit() override;
protected:
    QWidget *widget() override { return this; }
};

// A list read from another dataset: shows `listField`, stores `keyField`.
class DBLookupComboBox : public QComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget *parent = nullptr);
    void setListSource(cv::data::ClientDataSet *list, const QString &keyField, const QString &listField);
    void reloadList();
    void refresh() override;
    void commit() override;
protected:
    QWidget *widget() override { return this; }
private:
    QPointer<cv::data::ClientDataSet> m_list;
    QString m_keyField, m_listField;
};

// "SIM"/"NAO" unless told otherwise.
class DBCheckBox : public QCheckBox, public DataControl {
    Q_OBJECT
public:
    explicit DBCheckBox(const QString &text = {}, QWidget *parent = nullptr);
    void setValues(const QString &checked, const QString &unchecked);
    void refresh() override;
    void commit() override;
protected:
    QWidget *widget() override { return this; }
private:
    QString m_checked = QStringLiteral("SIM");
    QString m_unchecked = QStringLiteral("NAO");
};

class DBMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBMemo(QWidget *parent = nullptr);
    void refresh() override;
    void commit() override;
protected:
    QWidget *widget() override { return this; }
    void focusOutEvent(QFocusEvent *e) override;
};

// What a field of this kind can hold, checked as it is typed: whole numbers within the type's
// range, numbers with Brazilian separators ("1.234,56") within the field's digits and decimals,
// dates and times of digits and separators.
class FieldValidator : public QValidator {
public:
    explicit FieldValidator(const cv::data::FieldDef &def, QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
    // Whether the field's kind needs one (texts are held by the edit's length instead).
    static bool needed(cv::data::FieldType type);
private:
    cv::data::FieldDef m_def;
};

// Only Tab, a click or a shortcut is the user leaving the field. Focus taken by another window
// or moved by the program (a refused field taking it back) stores silently, so two refused
// fields never pass the focus and their messages back and forth.
bool userLeft(const QFocusEvent *e);

// Stores the value of every data control inside `root` that the user changed. A value its
// field refuses is told once, keeps its typed text and takes the focus back, and the caller's
// action stops there with a SilentAbort.
void commitDataControls(QWidget *root);

// Focuses the data control of `fieldName` inside `root`, bringing its tab page forward.
// False when there is none.
bool focusFieldControl(QWidget *root, const QString &fieldName);

// A grid over a data set whose cells are typed into: a key starts editing the current cell.
void makeGridEditable(QTableView *grid);

} // namespace cv::ui
