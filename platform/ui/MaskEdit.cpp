#include "platform/ui/MaskEdit.h"

#include <QKeyEvent>

namespace cv::ui {

MaskEdit::MaskEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void MaskEdit::setEditMask(const QString &mask)
{
    const QString current = value();
    m_mask = mask.isEmpty() ? EditMask() : EditMask::parse(mask);
    setInputMask(m_mask.isNull() ? QString() : m_mask.qtInputMask());
    setValue(m_mask.isNull() ? current : m_mask.layout(current));
}

QString MaskEdit::value() const
{
    if (m_mask.isNull())
        return text();
    return m_mask.valueFromDisplay(displayText());
}

void MaskEdit::setValue(const QString &value)
{
    if (m_mask.isNull()) {
        setText(value);
        return;
    }
    // The input mask lays characters in order and stops at a blank, so hand it the shown
    // form; an empty place given as the blank character stays empty.
    setText(m_mask.display(value));
}

void MaskEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_mask.isNull())
        return;
    // Typing starts at the first empty place, not after the trailing blanks.
    const QString shown = displayText();
    int pos = 0;
    while (pos < shown.size() && (m_mask.places().at(pos).kind == EditMask::Kind::Literal || shown.at(pos) != m_mask.blank()))
        ++pos;
    setCursorPosition(pos < shown.size() ? pos : 0);
}

void MaskEdit::keyPressEvent(QKeyEvent *event)
{
    if (m_upper && m_mask.isNull() && !event->text().isEmpty() && event->text().at(0).isLetter()) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->text().toUpper(),
                        event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&upper);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace cv::ui
