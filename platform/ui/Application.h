#pragma once
// The desktop programs' QApplication and its safety net: an exception that leaves an event
// handler (a slot, a key or focus handler) is shown in a message box through the message
// sink, written to the log, and the program goes on with the event dropped. A screen's own
// handlers still report what they expect; this is for what they missed.

#include <QApplication>
#include <QString>

namespace cv::ui {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// What the safety net does with an exception it caught (`error` is the current exception):
// logs it and shows its message. Returns the text shown.
QString reportEscapedException(std::exception_ptr error);

// How many exceptions the safety net has caught since the program started.
int escapedExceptionCount();

} // namespace cv::ui
