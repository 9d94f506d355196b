#include "platform/ui/MaskEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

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
    // The whole mask stays in sight, whatever width the screen gave the edit.
    setMinimumWidth(m_mask.isNull() ? 0 : maskWidth());
}

int MaskEdit::maskWidth() const
{
    // A CNPJ-or-CPF edit keeps the CNPJ's width while it shows a CPF.
    const EditMask widestMask = m_cnpjCpf ? EditMask::parse(QString::fromLatin1(masks::Cnpj)) : m_mask;
    QString widest;
    for (const EditMask::Slot &s : widestMask.places())
        widest += s.kind == EditMask::Kind::Literal ? s.literal : QChar(u'W');
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QMargins m = textMargins();
    const QSize text(fontMetrics().horizontalAdvance(widest) + m.left() + m.right() + 4, fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text, this).width();
}

int MaskEdit::firstEmptyPlace() const
{
    const QString shown = displayText();
    int pos = 0;
    while (pos < shown.size() && (m_mask.places().at(pos).kind == EditMask::Kind::Literal || shown.at(pos) != m_mask.blank()))
        ++pos;
    return pos < shown.size() ? pos : -1;
}

void MaskEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (m_mask.isNull() || event->button() != Qt::LeftButton || (event->modifiers() & Qt::ShiftModifier))
        return;
    // A click past what has been typed starts typing at the first empty place, not where it fell.
    const int first = firstEmptyPlace();
    if (first >= 0 && cursorPosition() > first)
        setCursorPosition(first);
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
    // Set while the user is in the edit (a mask cleared on entering), typing goes on at the
    // first empty place, not after the trailing blanks.
    if (hasFocus()) {
        const int first = firstEmptyPlace();
        if (first >= 0)
            setCursorPosition(first);
    }
}

void MaskEdit::setCnpjCpf(bool on)
{
    m_cnpjCpf = on;
    if (!on)
        return;
    // A stored CPF keeps its own mask until the field is entered.
    const QString v = value();
    const bool cpf = v.size() == 14 && v.at(11) == QLatin1Char('-');
    setEditMask(QString::fromLatin1(cpf ? masks::Cpf : masks::Cnpj));
    setValue(v);
}

void MaskEdit::finishTyping()
{
    if (!m_cnpjCpf || editMask().source() != QLatin1String(masks::Cnpj))
        return;
    const QString v = value();
    if (!cnpjFieldHoldsCpf(v) || editMask().isEmpty(v))
        return;
    const QString cpf = cnpjValueAsCpf(v);
    setEditMask(QString::fromLatin1(masks::Cpf));
    setValue(cpf);
}

void MaskEdit::focusOutEvent(QFocusEvent *event)
{
    finishTyping();
    QLineEdit::focusOutEvent(event);
}

void MaskEdit::focusInEvent(QFocusEvent *event)
{
    if (m_cnpjCpf && !isReadOnly() && editMask().source() != QLatin1String(masks::Cnpj)) {
        const QString digits = editMask().typedCharacters(value());
        m_mask = EditMask::parse(QString::fromLatin1(masks::Cnpj));
        setInputMask(m_mask.qtInputMask());
        setValue(m_mask.layout(digits));
    }
    QLineEdit::focusInEvent(event);
    if (m_mask.isNull())
        return;
    // Typing starts at the first empty place, not after the trailing blanks.
    const int first = firstEmptyPlace();
    setCursorPosition(first >= 0 ? first : 0);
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
