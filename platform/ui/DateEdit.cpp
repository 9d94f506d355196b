#include "platform/ui/DateEdit.h"

#include "platform/text/DateFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

namespace cv::ui {

namespace {
constexpr QChar kBlank = u'_';
constexpr int kLength = 10;  // "dd/mm/yyyy"
constexpr int kStart[3] = {0, 3, 6};
constexpr int kWidth[3] = {2, 2, 4};

int sectionOf(int pos) { return pos <= 2 ? 0 : pos <= 5 ? 1 : 2; }
bool isLiteral(int pos) { return pos == 2 || pos == 5; }
bool isSeparator(QChar c) { return c == u'/' || c == u'.' || c == u'-'; }

// Only a date written in full in its ten places: a half-typed text is not read as a date here
// (the general parser would take "1/2/27" and guess the century).
std::optional<QDate> fullDate(const QString &text)
{
    if (text.size() != kLength || text.at(2) != u'/' || text.at(5) != u'/')
        return std::nullopt;
    for (int i = 0; i < kLength; ++i)
        if (!isLiteral(i) && !text.at(i).isDigit())
            return std::nullopt;
    const QDate d(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.mid(0, 2).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

QString invalidDateMessage(const QString &typed)
{
    return QStringLiteral("'%1' não é uma data válida").arg(typed);
}

DateEdit::DateEdit(QWidget *parent)
    : DateEdit(QDate::currentDate(), parent)
{
}

DateEdit::DateEdit(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    // Qt's picker mends the section a click or an arrow key leaves half typed; here the text
    // stays as typed until the user corrects it, so that mending is cut off.
    disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int,int)), this, nullptr);
}

QString DateEdit::shape() const
{
    QString t = lineEdit()->text();
    return t.size() == kLength ? t : QStringLiteral("__/__/____");
}

void DateEdit::show(const QString &text, int cursor)
{
    // Qt's picker mends a section the cursor leaves half typed; the text and cursor are set
    // out of its sight, and only then is the new text read into the date.
    QLineEdit *edit = lineEdit();
    {
        const QSignalBlocker quiet(edit);
        edit->setText(text);
        edit->setCursorPosition(cursor);
    }
    emit edit->textChanged(text);
}

bool DateEdit::holdsTypedDate() const
{
    const auto d = fullDate(lineEdit()->text());
    return d && *d == date();
}

void DateEdit::typeCharacter(QChar c)
{
    QString t = shape();
    const bool selected = lineEdit()->hasSelectedText();
    int pos = selected ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
    if (selected && lineEdit()->selectedText().size() >= kLength - 1) {
        t = QStringLiteral("__/__/____");
        pos = 0;
    }
    if (c.isDigit()) {
        if (isLiteral(pos))
            ++pos;
        if (pos >= kLength)
            return;
        const int sec = sectionOf(pos);
        const int end = kStart[sec] + kWidth[sec];
        if (m_sectionFresh || selected)
            for (int i = pos; i < end; ++i)
                t[i] = kBlank;
        t[pos++] = c;
        m_sectionFresh = false;
        if (pos == end && pos < kLength) {
            ++pos;
            m_sectionFresh = true;
        }
        show(t, pos);
        return;
    }
    if (!isSeparator(c))
        return;
    const int sec = sectionOf(pos);
    if (sec == 2)
        return;
    // the separator after a section typed in full: the cursor already went past it
    if (m_sectionFresh && sec > 0 && pos == kStart[sec])
        return;
    // "1/" is day 01: what was typed of the section goes to its right with zeros before it
    QString typed;
    for (int i = kStart[sec]; i < kStart[sec] + kWidth[sec]; ++i)
        if (t.at(i) != kBlank)
            typed += t.at(i);
    if (!typed.isEmpty() && typed.size() < kWidth[sec])
        t.replace(kStart[sec], kWidth[sec], typed.rightJustified(kWidth[sec], u'0'));
    m_sectionFresh = true;
    show(t, kStart[sec + 1]);
}

void DateEdit::blank(bool backwards)
{
    QString t = shape();
    int pos = lineEdit()->cursorPosition();
    if (lineEdit()->hasSelectedText()) {
        pos = lineEdit()->selectionStart();
        const int end = qMin(kLength, pos + int(lineEdit()->selectedText().size()));
        for (int i = pos; i < end; ++i)
            if (!isLiteral(i))
                t[i] = kBlank;
    } else if (backwards) {
        if (pos == 0)
            return;
        --pos;
        if (isLiteral(pos))
            --pos;
        t[pos] = kBlank;
    } else {
        if (isLiteral(pos))
            ++pos;
        if (pos >= kLength)
            return;
        t[pos] = kBlank;
    }
    m_sectionFresh = false;
    show(t, pos);
}

void DateEdit::paste()
{
    const QString pasted = QApplication::clipboard()->text().trimmed();
    // A whole date pasted replaces the field's date, in any of the forms the masked fields read.
    if (const auto d = cv::text::strToDate(pasted, date().year())) {
        m_sectionFresh = true;
        show(cv::text::dateToStr(*d), 0);
        return;
    }
    // A whole date's worth of text is written from the first place; less goes in at the cursor.
    if (pasted.size() >= 8) {
        m_sectionFresh = true;
        show(QStringLiteral("__/__/____"), 0);
    }
    for (QChar c : pasted)
        typeCharacter(c);
}

void DateEdit::stepBy(int steps)
{
    if (isReadOnly())
        return;
    const int pos = lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
    const int sec = sectionOf(pos);
    const QDate base = fullDate(lineEdit()->text()).value_or(date());
    QDate next = sec == 0 ? base.addDays(steps) : sec == 1 ? base.addMonths(steps) : base.addYears(steps);
    next = qBound(minimumDate(), next, maximumDate());
    setDate(next);
    const QString shown = cv::text::dateToStr(next);
    if (lineEdit()->text() != shown)
        lineEdit()->setText(shown);
    lineEdit()->setSelection(kStart[sec], kWidth[sec]);
    m_sectionFresh = true;
}

QAbstractSpinBox::StepEnabled DateEdit::stepEnabled() const
{
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (mods == Qt::NoModifier) {
            stepBy(event->key() == Qt::Key_Up ? 1 : -1);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        blank(event->key() == Qt::Key_Backspace);
        event->accept();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (!holdsTypedDate()) {
            refuseLeaving();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        m_sectionFresh = true;
        break;
    default:
        break;
    }
    const QString text = event->text();
    if (mods == Qt::NoModifier && !text.isEmpty() && text.at(0).isPrint()) {
        for (QChar c : text)
            typeCharacter(c);
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

bool DateEdit::refuseLeaving()
{
    if (m_reporting)
        return false;
    m_reporting = true;
    showMessage(invalidDateMessage(lineEdit()->text()));
    m_reporting = false;
    QPointer<DateEdit> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isEnabled() && self->isVisible())
            self->setFocus(Qt::OtherFocusReason);
    });
    return true;
}

void DateEdit::focusInEvent(QFocusEvent *event)
{
    // Qt's picker shows its date again on entering; a text still waiting to be corrected stays.
    const bool keep = !holdsTypedDate();
    const QString typed = lineEdit()->text();
    const int cursor = lineEdit()->cursorPosition();
    QDateEdit::focusInEvent(event);
    if (keep && lineEdit()->text() != typed)
        show(typed, cursor);
    m_sectionFresh = true;
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    if (holdsTypedDate() || isReadOnly()) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    // Qt's picker would put its last date back in silence; the typed text stays instead.
    static_cast<QObject *>(lineEdit())->event(event);
    if (userLeft(event))
        refuseLeaving();
}

bool DateEdit::focusNextPrevChild(bool next)
{
    // Tab leaves the field, as in the masked fields, instead of walking its sections.
    return QWidget::focusNextPrevChild(next);
}

QValidator::State DateEdit::validate(QString &input, int &) const
{
    const auto d = fullDate(input);
    if (d && *d >= minimumDate() && *d <= maximumDate())
        return QValidator::Acceptable;
    return QValidator::Intermediate;
}

void DateEdit::fixup(QString &) const
{
    // nothing: a text that is no date is shown as typed until the user corrects it
}

QDateTime DateEdit::dateTimeFromText(const QString &text) const
{
    if (const auto d = fullDate(text))
        return QDateTime(*d, QTime(0, 0));
    return QDateEdit::dateTimeFromText(text);
}

} // namespace cv::ui
