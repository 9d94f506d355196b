/*
 * Runs event delivery inside a catch-all and turns whatever escapes a handler into a log entry, a
 * count and a message box. notify() catches, then reportEscapedException() finds the text by
 * rethrowing and shows it; a SilentAbort is dropped without log, count or message.
 */
#include "platform/ui/Application.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"

#include <QDebug>
#include <QLoggingCategory>
#include <atomic>

namespace cv::ui {

namespace {
Q_LOGGING_CATEGORY(lcSafety, "cv.ui")
std::atomic<int> g_escaped{0};
bool g_reporting = false;
} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const cv::data::SilentAbort &) {
        // a refusal that was meant to be quiet
    } catch (...) {
        qCCritical(lcSafety, "exception in an event handler of %s (event %d)",
                   receiver ? receiver->metaObject()->className() : "?", event ? int(event->type()) : 0);
        // Called inside the catch block, because current_exception() is null outside one.
        reportEscapedException(std::current_exception());
    }
    // Tells Qt the event was handled, after either kind of exception.
    return true;
}

QString reportEscapedException(std::exception_ptr error)
{
    ++g_escaped;
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const cv::data::DataSetError &e) {
        text = e.message();
    } catch (const cv::data::RemoteError &e) {
        text = e.message();
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Erro inesperado");
    }
    qCCritical(lcSafety, "%s", qUtf8Printable(text));
    // An error while its own message is up is only logged: one box at a time.
    if (g_reporting)
        return text;
    g_reporting = true;
    // Nothing may leave here with g_reporting still set, or later errors would only be logged.
    try {
        messageBox(text, applicationTitle(), MessageButtons::Ok, MessageIcon::Error);
    } catch (...) {
        qCCritical(lcSafety, "the message could not be shown");
    }
    g_reporting = false;
    return text;
}

int escapedExceptionCount()
{
    return g_escaped.load();
}

} // namespace cv::ui
