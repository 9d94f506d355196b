#pragma once
// The application server's event loop: an exception that leaves an event handler is written
// to the log and the server goes on serving, instead of ending in std::terminate.

#include <QCoreApplication>

namespace cv::os {

class SafeCoreApplication : public QCoreApplication {
public:
    SafeCoreApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace cv::os
