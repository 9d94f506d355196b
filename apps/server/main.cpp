#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/ServerOptions.h"
#include "platform/os/InstallFolder.h"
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

namespace {

int fail(const QString &message, int code = 1)
{
    std::fprintf(stderr, "carrovelox-server: %s\n", qPrintable(message));
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("carrovelox-server"));
    cv::appserver::ServerOptions options;
    QString error, usage;
    if (!cv::appserver::parseServerOptions(app.arguments(), options, error, usage)) {
        if (error.isEmpty()) {
            std::fputs(qPrintable(usage), stdout);
            return 0;
        }
        return fail(error, 2);
    }
    if (options.log)
        QLoggingCategory::setFilterRules(QStringLiteral("cv.server.debug=true"));
    cv::os::quitOnTerminationSignals();

    cv::appserver::ServerConfig config;
    const QString url = options.database.isEmpty()
        ? QStringLiteral("sqlite:") + QDir(cv::os::installFolder()).filePath(QStringLiteral("Carrovelox.db"))
        : options.database;
#ifdef CV_HAVE_APPSERVER_DB
    std::shared_ptr<cv::appserver::DbService> service;
    try {
        QDir().mkpath(cv::os::installFolder());
        auto database = cv::db::Database::open(url);
        if (options.init || options.demo) {
            auto c = database->connect();
            const QStringList applied = cv::db::applySchema(*c);
            if (!applied.isEmpty())
                std::fprintf(stderr, "carrovelox-server: schema applied: %s\n", qPrintable(applied.join(QStringLiteral(", "))));
            if (options.demo)
                cv::db::seedDemo(*c);
        }
        std::fprintf(stderr, "carrovelox-server: database %s\n", qPrintable(database->displayUrl()));
        service = std::make_shared<cv::appserver::DbService>(std::move(database));
    } catch (const std::exception &e) {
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
    // Every subsystem's remote methods and providers, before serving.
#ifdef CV_HAVE_APPSERVER_DB
    cv::appserver::registerServerModules(server, service.get());
#else
    cv::appserver::registerServerModules(server, nullptr);
#endif

    if (!server.listen(options.address, options.port, &error))
        return fail(QStringLiteral("cannot listen on port %1: %2").arg(options.port).arg(error));
    std::fprintf(stderr, "carrovelox-server: listening on port %u\n", server.serverPort());
    const int rc = app.exec();
    server.stop();
    return rc;
}
