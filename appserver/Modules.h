#pragma once
// Each subsystem's server part registers its remote methods and providers through one
// function, announced with CV_SERVER_MODULE in its library and cv_server_module() in its
// CMakeLists. The build writes registerServerModules() to call every announced module (in
// name order), and both the server program and the test fixture call it before serving.

namespace cv::appserver {

class Server;
class DbService;

void registerServerModules(Server &server, DbService *database);

} // namespace cv::appserver

// In one .cpp of a subsystem's server library: `CV_SERVER_MODULE(shell, registraServidorShell);`
#define CV_SERVER_MODULE(name, registrar)                                                       \
    void cv_server_module_##name(::cv::appserver::Server &server, ::cv::appserver::DbService *db) \
    {                                                                                          \
        registrar(server, db);                                                                 \
    }
