#pragma once
// The shell's remote methods on the application server.

namespace cv::appserver { class Server; class DbService; }

namespace cv::shell::server {

// ExisteLoginSenha and the other access methods, on every identity.
void registraServidorShell(appserver::Server &server, appserver::DbService *database);

} // namespace cv::shell::server
