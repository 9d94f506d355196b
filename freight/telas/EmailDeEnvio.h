#pragma once
// The branch's sender account sends the freight screens' mail from the server
// (EnviarEmailDeEnvio): the workstation builds the message and never holds the password.

#include <QString>

namespace cv::net { struct MailMessage; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::freight {

// Sends `m` through the account of `tipo` ("TABELA DE FRETE", "COTACAO") of the session's
// branch; the sender's address and name are the account's. Throws data::RemoteError with the
// mail server's text when it refuses, or when the branch has no such account.
void EnviaEmailDeEnvio(remote::ConnectionBroker &servidor, const QString &tipo, const net::MailMessage &m);

} // namespace cv::freight
