/*
 * Reacts to Enter through event filters, and plays keystrokes into a widget by sending it key
 * events directly. Each filter is a child of the widget it watches, so it is deleted with it.
 * keepOwnEnter installs no filter, only a property.
 */
#include "platform/ui/KeyInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace cv::ui {

namespace {
class EnterPesquisa : public QObject {
public:
    EnterPesquisa(QLineEdit *texto, QAbstractButton *botao) : QObject(texto), m_botao(botao) { texto->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // Keypad Enter carries KeypadModifier, so that flag is ignored; Shift+Enter or Ctrl+Enter
        // passes through untouched.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        if (m_botao && m_botao->isEnabled())
            m_botao->click();
        // Swallowed even when the button is disabled or gone, so the key does not reach the
        // dialog's default button.
        return true;
    }
private:
    QPointer<QAbstractButton> m_botao;
};

class EnterComoTab : public QObject {
public:
    explicit EnterComoTab(QWidget *campo) : QObject(campo) { campo->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // This Tab passes through the same filter, which lets it by because its key is not Enter.
        QApplication::sendEvent(o, &tab);
        return true;
    }
};
} // namespace

void searchOnEnter(QLineEdit *text, QAbstractButton *button)
{
    new EnterPesquisa(text, button);
}

void tabOnEnter(QWidget *field)
{
    new EnterComoTab(field);
}

void keepOwnEnter(QWidget *field)
{
    field->setProperty(kOwnEnterProperty, true);
}

void pressKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void typeText(QWidget *target, const QString &text)
{
    for (QChar c : text) {
        // Qt's letter keys use the capital's code: "a" goes as 0x41 without Shift, "A" as 0x41
        // with Shift.
        const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        pressKey(target, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

} // namespace cv::ui
