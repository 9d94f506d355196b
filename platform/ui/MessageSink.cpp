/*
 * Turns the message calls of the screens into a Message and hands it to the sink in force: the
 * installed one, or a default that builds a message box. showMessage and askYesNo both go through
 * messageBox, which asks messageSink() on each call, so a sink installed later takes over from the
 * next message on. RecordingMessageSink puts itself in that place while it lives, notes what it is
 * given and answers without showing anything.
 */
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WaitWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace cv::ui {

namespace {

class DialogSink : public MessageSink {
public:
    MessageResult show(const Message &m) override
    {
        // A wait window steps aside while the box is up: it cannot be the box's parent.
        QWidget *active = QApplication::activeWindow();
        QMessageBox box(isWaitWindow(active) ? nullptr : active);
        box.setWindowTitle(m.caption.isEmpty() ? applicationTitle() : m.caption);
        // Messages break lines with a bare carriage return.
        QString text = m.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        box.setText(text);
        switch (m.icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
        // Pointers of buttons that are not added stay null, which lets the code after the box tell
        // which set was asked for; the enum values themselves are not looked at again.
        QAbstractButton *ok = nullptr, *cancel = nullptr, *yes = nullptr, *no = nullptr;
        switch (m.buttons) {
        case MessageButtons::Ok:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            break;
        case MessageButtons::OkCancel:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
        case MessageButtons::YesNo:
            yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
            break;
        case MessageButtons::YesNoCancel:
            yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
            cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
        }
        // Goes through runModal rather than exec(), so an installed modal runner can answer the
        // box. If it returns without a button being clicked, clickedButton() is null and the
        // fallbacks below decide.
        runModal(box);
        QAbstractButton *clicked = box.clickedButton();
        if (clicked && clicked == yes) return MessageResult::Yes;
        if (clicked && clicked == no) return MessageResult::No;
        if (clicked && clicked == ok) return MessageResult::Ok;
        // Reached without a matching click, or by Cancelar itself: a box that has a cancel button
        // reports Cancel, even when it also has Sim and Não.
        if (cancel) return MessageResult::Cancel;
        // Closing a Yes/No box without a button is a No; an OK box is just dismissed.
        return yes ? MessageResult::No : MessageResult::Ok;
    }
};

DialogSink g_defaultSink;
// Null stands for the default sink; the pointer is not owned, so whoever installs a sink keeps it
// alive until it is replaced.
MessageSink *g_sink = nullptr;

} // namespace

MessageSink &messageSink()
{
    return g_sink ? *g_sink : g_defaultSink;
}

void setMessageSink(MessageSink *sink)
{
    g_sink = sink;
}

QString applicationTitle()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Carrovelox") : name;
}

MessageResult messageBox(const QString &text, const QString &caption, MessageButtons buttons, MessageIcon icon)
{
    return messageSink().show(Message{text, caption, icon, buttons});
}

void showMessage(const QString &text)
{
    messageBox(text, applicationTitle(), MessageButtons::Ok, MessageIcon::Information);
}

bool askYesNo(const QString &text, const QString &caption)
{
    return messageBox(text, caption.isEmpty() ? applicationTitle() : caption, MessageButtons::YesNo,
                      MessageIcon::Question) == MessageResult::Yes;
}

RecordingMessageSink::RecordingMessageSink()
    : m_previous(g_sink)
{
    // The sink replaced is kept in m_previous, possibly null for the default, so recorders can be
    // nested.
    g_sink = this;
}

RecordingMessageSink::~RecordingMessageSink()
{
    // Restores only while this recorder is still the one in force; a sink installed over it since
    // then stays.
    if (g_sink == this)
        g_sink = m_previous;
}

MessageResult RecordingMessageSink::show(const Message &message)
{
    messages.append(message);
    // Plain OK messages do not use up a queued answer. With one Yes queued, an OK message followed
    // by two questions gives Ok, Yes and then defaultAnswer.
    if (message.buttons == MessageButtons::Ok)
        return MessageResult::Ok;
    if (!m_answers.empty()) {
        const MessageResult r = m_answers.front();
        m_answers.pop_front();
        return r;
    }
    return defaultAnswer;
}

QStringList RecordingMessageSink::texts() const
{
    QStringList out;
    for (const auto &m : messages)
        out << m.text;
    return out;
}

} // namespace cv::ui
