/*
 * Overrides Qt's event delivery with a catch around it, logging the receiver's class and, for a
 * std::exception, its message.
 */
#include "platform/os/SafeApplication.h"

#include <QDebug>
#include <exception>

namespace cv::os {

SafeCoreApplication::SafeCoreApplication(int &argc, char **argv)
    : QCoreApplication(argc, argv)
{
}

bool SafeCoreApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QCoreApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qCritical("Erro não tratado (%s): %s", receiver ? receiver->metaObject()->className() : "?", e.what());
    } catch (...) {
        qCritical("Erro não tratado (%s)", receiver ? receiver->metaObject()->className() : "?");
    }
    // Reports the event as handled, even though its handler stopped where it threw.
    return true;
}

} // namespace cv::os
