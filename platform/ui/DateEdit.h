#pragma once
// The screens' date field: a date picker ("dd/mm/yyyy" with its calendar pop-up) that takes
// typed digits the way the masked date fields do. Each digit fills the next place, a "/"
// ends the day or month ("1/2/2027" is 01/02/2027), Backspace and Delete blank places, a
// pasted date is typed in whole, and Up/Down step the day, month or year under the cursor.
// A text that is no date ("31/02/2026", a place left blank) is never turned into another
// date: it stays as typed, the edit keeps its last date, and leaving the field says so and
// brings the user back to it.

#include <QDateEdit>

namespace cv::ui {

class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);
    explicit DateEdit(const QDate &date, QWidget *parent = nullptr);

    // True when the shown text is the edit's date (nothing half typed or invalid).
    bool holdsTypedDate() const;

    void stepBy(int steps) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    StepEnabled stepEnabled() const override;

private:
    void typeCharacter(QChar c);
    void blank(bool backwards);
    void paste();
    QString shape() const;  // the text as ten places, blanks for what is missing
    void show(const QString &text, int cursor);
    bool refuseLeaving();

    bool m_sectionFresh = true;  // the next digit starts its section anew
    bool m_reporting = false;
};

// "'31/02/2026' não é uma data válida": the message of a date field left with no date.
QString invalidDateMessage(const QString &typed);

} // namespace cv::ui
