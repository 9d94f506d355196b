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
    void focusOutEvent(QFocusEvent *e) override;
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

// Stores the value of every data control inside `root` that the user changed.
void commitDataControls(QWidget *root);

// A grid over a data set whose cells are typed into: a key starts editing the current cell.
void makeGridEditable(QTableView *grid);

} // namespace cv::ui
