/*
 * Starts the server's modules in the order given and reports their failures together. One that
 * throws doesn't stop the next; its name and message are collected, and a single ModuleStartError
 * follows at the end.
 */
#include "appserver/Modules.h"

#include "appserver/Server.h"

#ifdef CV_HAVE_APPSERVER_DB
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/SementeDaDemo.h"
#include <optional>
#endif

namespace cv::appserver {

ModuleStartError::ModuleStartError(const QStringList &failures)
    : std::runtime_error(failures.join(QStringLiteral("; ")).toStdString()), m_failures(failures)
{
}

void startServerModules(Server &server, DbService *database, std::initializer_list<ServerModule> modules)
{
    QStringList failures;
    for (const ServerModule &m : modules) {
        const QString name = QString::fromLatin1(m.name);
        try {
#ifdef CV_HAVE_APPSERVER_DB
            // Made anew for each module and only with a database. finish() is reached only if
            // start() returned; after a throw the scope is destroyed without it.
            std::optional<db::DemoSeedScope> seeds;
            if (database)
                seeds.emplace(database->database(), name);
            m.start(server, database);
            if (seeds)
                seeds->finish(server.clock().now());
#else
            m.start(server, database);
#endif
        } catch (const std::exception &e) {
            failures << QStringLiteral("module %1 did not start: %2").arg(name, QString::fromLocal8Bit(e.what()));
        }
    }
    // Thrown after the loop, so one start shows every failure collected.
    if (!failures.isEmpty())
        throw ModuleStartError(failures);
}

} // namespace cv::appserver
