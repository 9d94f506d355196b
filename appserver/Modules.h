#pragma once
// Each subsystem's server part registers its remote methods and providers through one
// function, announced with CV_SERVER_MODULE in its library and cv_server_module() in its
// CMakeLists. The build writes registerServerModules() to call every announced module (in
// name order), and both the server program and the test fixture call it before serving.

#include <QStringList>
#include <initializer_list>
#include <stdexcept>

namespace cv::appserver {

class Server;
class DbService;

// Throws ModuleStartError when a module's start failed.
void registerServerModules(Server &server, DbService *database);

struct ServerModule {
    const char *name;
    void (*start)(Server &, DbService *);
};

// One or more modules failed to start (a seed that hit a key, a database that refused): the
// server must not serve with them half registered. what() names each with its error.
class ModuleStartError : public std::runtime_error {
public:
    explicit ModuleStartError(const QStringList &failures);
    const QStringList &failures() const { return m_failures; }

private:
    QStringList m_failures;
};

// Starts `modules` in order, each inside the scope that lets its demo seeds run once per
// database (db/SementeDaDemo.h) and marks them done once its start returned. A module whose
// start throws is not marked; the others still start, and ModuleStartError then names them all.
void startServerModules(Server &server, DbService *database, std::initializer_list<ServerModule> modules);

} // namespace cv::appserver

// In one .cpp of a subsystem's server library: `CV_SERVER_MODULE(shell, registraServidorShell);`
#define CV_SERVER_MODULE(name, registrar)                                                       \
    void cv_server_module_##name(::cv::appserver::Server &server, ::cv::appserver::DbService *db) \
    {                                                                                          \
        registrar(server, db);                                                                 \
    }
