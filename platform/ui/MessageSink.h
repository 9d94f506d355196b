#pragma once
// Every message box, ShowMessage and Yes/No question of the program goes through one sink.
// The default sink shows a QMessageBox through the modal runner; tests install a
// RecordingMessageSink that keeps the texts and answers questions from a queue.

#include <QList>
#include <QString>
#include <deque>

namespace cv::ui {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

struct Message {
    QString text;        // as the caller wrote it; "\r" breaks the line when shown
    QString caption;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MessageResult show(const Message &message) = 0;
};

// The sink in force; never null.
MessageSink &messageSink();
// Installs a sink (not owned); nullptr puts the default back.
void setMessageSink(MessageSink *sink);

// The caption messages carry when the caller gives none.
QString applicationTitle();

// The calls screens make.
MessageResult messageBox(const QString &text, const QString &caption,
                         MessageButtons buttons = MessageButtons::Ok,
                         MessageIcon icon = MessageIcon::Information);
void showMessage(const QString &text);                      // information icon, OK
bool askYesNo(const QString &text, const QString &caption = {}); // true for Yes

// For tests: records every message and answers from a queue (then `defaultAnswer`).
// Installs itself while it lives.
class RecordingMessageSink : public MessageSink {
public:
    RecordingMessageSink();
    ~RecordingMessageSink() override;
    RecordingMessageSink(const RecordingMessageSink &) = delete;
    RecordingMessageSink &operator=(const RecordingMessageSink &) = delete;

    MessageResult show(const Message &message) override;

    void answer(MessageResult r) { m_answers.push_back(r); }
    void answerYes() { answer(MessageResult::Yes); }
    void answerNo() { answer(MessageResult::No); }

    QList<Message> messages;
    MessageResult defaultAnswer = MessageResult::No;   // for questions with no queued answer
    QStringList texts() const;
    void clear() { messages.clear(); }

private:
    std::deque<MessageResult> m_answers;
    MessageSink *m_previous = nullptr;
};

} // namespace cv::ui
