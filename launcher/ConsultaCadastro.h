#pragma once
// The users' and profiles' registers search through a server method that sets their provider's
// query for the session (the typed text never becomes SQL), then reopen.

#include <QString>

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class RegisterScreen; }

namespace cv::launcher {

// Calls `metodo` with the typed text and reopens the screen's dataset; false (after a message)
// when the server refuses or a typed text finds nothing.
bool abreConsulta(ui::RegisterScreen &tela, remote::ConnectionBroker *licenca, const QString &metodo, const QString &texto,
                  const QString &naoCadastrado);

} // namespace cv::launcher
