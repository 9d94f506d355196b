/*
 * Starts the application server: it reads the options, opens the database, registers the remote
 * methods, listens, and runs the event loop until told to quit. Each stage relies on the one
 * before, and a stage that fails reports to stderr and returns a non-zero code without serving.
 * The database service is shared between the configuration and main, while the modules receive a
 * plain pointer to it. A build without the database layer follows the same path with no service.
 */
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/ServerOptions.h"
#include "platform/os/InstallFolder.h"
#include "platform/os/SafeApplication.h"
#include "platform/os/Signals.h"

#ifdef CV_HAVE_APPSERVER_DB
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <cstdio>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

namespace {

int fail(const QString &message, int code = 1)
{
    std::fprintf(stderr, "carrovelox-server: %s\n", qPrintable(message));
    return code;
}

// Every connection holds a descriptor; the server caps its connections by what is allowed.
void raiseOpenFileLimit()
{
#ifndef Q_OS_WIN
    // Only the soft limit moves, up to the hard one, which a process may do without privileges:
    // 1024 soft and 4096 hard become 4096. If either call fails the old limit stays and the start
    // goes on.
    rlimit rl{};
    if (::getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur < rl.rlim_max) {
        rl.rlim_cur = rl.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &rl);
    }
#endif
}

} // namespace

int main(int argc, char **argv)
{
    cv::os::SafeCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("carrovelox-server"));
    cv::appserver::ServerOptions options;
    QString error, usage;
    if (!cv::appserver::parseServerOptions(app.arguments(), options, error, usage)) {
        // A false result with no error text means the usage was asked for, which is a success and
        // goes to stdout. With a text it is a bad command line, code 2.
        if (error.isEmpty()) {
            std::fputs(qPrintable(usage), stdout);
            return 0;
        }
        return fail(error, 2);
    }
    if (options.log)
        QLoggingCategory::setFilterRules(QStringLiteral("cv.server.debug=true"));
    cv::os::quitOnTerminationSignals();
    // Has to run before the Server is constructed, since the connection cap follows from this
    // limit.
    raiseOpenFileLimit();

    cv::appserver::ServerConfig config;
    // Minutes to milliseconds: 30 becomes 1800000.
    config.idleTimeoutMs = options.idleMinutes * 60 * 1000;
    const QString url = options.database.isEmpty()
        ? QStringLiteral("sqlite:") + QDir(cv::os::installFolder()).filePath(QStringLiteral("Carrovelox.db"))
        : options.database;
#ifdef CV_HAVE_APPSERVER_DB
    // Declared outside the try block and ahead of the server, so it is destroyed after the server
    // whose modules hold its raw pointer.
    std::shared_ptr<cv::appserver::DbService> service;
    try {
        // On a first start the folder may not exist, and SQLite creates a database file but not
        // the folder above it.
        QDir().mkpath(cv::os::installFolder());
        cv::db::DatabaseOptions dbOptions;
        dbOptions.maxConnections = options.maxDbConnections;
        auto database = cv::db::Database::open(url, dbOptions);
        // --demo implies the schema, because the demo rows need its tables. The list names what
        // was applied by this run; an empty one prints nothing.
        if (options.init || options.demo) {
            auto c = database->connect();
            const QStringList applied = cv::db::applySchema(*c);
            if (!applied.isEmpty())
                std::fprintf(stderr, "carrovelox-server: schema applied: %s\n", qPrintable(applied.join(QStringLiteral(", "))));
            if (options.demo)
                cv::db::seedDemo(*c);
        }
        // Only PostgreSQL has these roles. Both checks run at start, so a wrong account shows up
        // before a client connects.
        if (database->backend() == cv::db::Backend::PostgreSQL) {
            auto c = database->acquire();
            if (c->scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user")).toBool()
                && !options.allowSuperuser)
                return fail(QStringLiteral("the database user is a superuser: connect as the database owner (see README), "
                                           "or pass --allow-superuser for a test database"));
            // the client SQL role must log in now, not at the first user's query
            c->query(QStringLiteral("SELECT 1"), {}, cv::db::Access::Client);
        }
        std::fprintf(stderr, "carrovelox-server: database %s\n", qPrintable(database->displayUrl()));
        // The database moves into the service and the local pointer is empty from then on, so its
        // address is printed first.
        service = std::make_shared<cv::appserver::DbService>(std::move(database));
    } catch (const std::exception &e) {
        // section() keeps the text before the first colon, so "sqlite:/data/x.db" is named as
        // "sqlite" only.
        return fail(QStringLiteral("database %1: %2").arg(url.section(QLatin1Char(':'), 0, 0), QString::fromLocal8Bit(e.what())));
    }
    config.database = service;
#else
    if (options.init || options.demo)
        return fail(QStringLiteral("this build has no database layer"));
#endif

    // settings that hold secrets: a default is a warning, never silence
    if (qEnvironmentVariableIsEmpty("CARROVELOX_CHAVE_SEGREDOS"))
        std::fprintf(stderr, "carrovelox-server: warning: CARROVELOX_CHAVE_SEGREDOS is not set; the stored mail passwords are "
                             "encrypted with the built-in default key (see README)\n");
    if (!qEnvironmentVariableIsEmpty("CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS"))
        std::fprintf(stderr, "carrovelox-server: warning: CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS is set: passwords are hashed with "
                             "the test suites' round count; unset it on a real server\n");

    cv::appserver::Server server(config);
    // Every subsystem's remote methods and providers, before serving. A module that failed to
    // start would serve half registered: the server stops, naming it.
    try {
#ifdef CV_HAVE_APPSERVER_DB
        cv::appserver::registerServerModules(server, service.get());
#else
        cv::appserver::registerServerModules(server, nullptr);
#endif
    } catch (const cv::appserver::ModuleStartError &e) {
        for (const QString &f : e.failures())
            std::fprintf(stderr, "carrovelox-server: %s\n", qPrintable(f));
        return fail(QStringLiteral("stopped: the modules above did not start"));
    }

    // Listening waits until the modules are registered, so no client meets a server that lacks a
    // method.
    if (!server.listen(options.address, options.port, &error))
        return fail(QStringLiteral("cannot listen on port %1: %2").arg(options.port).arg(error));
    // The port is read back from the server, not from the options, so it is the one really bound.
    std::fprintf(stderr, "carrovelox-server: listening on port %u\n", server.serverPort());
    // Begins only once the port is held; a start that fails above leaves no background work
    // running.
    server.startBackgroundWork();
    const int rc = app.exec();
    // a termination signal: the calls in progress answer before the server goes
    server.shutdown(10000);
    return rc;
}
