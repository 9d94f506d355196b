#pragma once
// Small helpers the screens of the trees share.

#include "platform/ui/MessageSink.h"

#include <QString>
#include <exception>

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::contas::comum {

inline QString u8(const char *s) { return QString::fromUtf8(s); }

// The broker a test gives, or the connection module's.
inline remote::ConnectionBroker *ou(remote::ConnectionBroker *dado, remote::ConnectionBroker *padrao) { return dado ? dado : padrao; }

// Runs `f`; a failure reaches the user as a message and the screen stays as it was.
template <typename F>
void protegido(F &&f)
{
    try {
        f();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

} // namespace cv::finance::contas::comum
