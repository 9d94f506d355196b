/*
 * Turns the command line into a ServerOptions in one pass: declare the options, render the help
 * text, parse, then check and copy the values. Numbers and the address are validated here, while
 * the database URL is copied as given. Fields are written as the checks go, so after a false
 * return some may already be changed.
 */
#include "appserver/ServerOptions.h"

#include <QCommandLineParser>

namespace cv::appserver {

bool parseServerOptions(const QStringList &args, ServerOptions &out, QString &error, QString &usage)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Carrovelox 3.0 application server: serves every server identity on one port."));
    p.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (default 211)."), QStringLiteral("port"), QStringLiteral("211"));
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("Address to listen on (default: all)."), QStringLiteral("address"));
    const QCommandLineOption database(QStringLiteral("database"),
        QStringLiteral("sqlite:PATH or postgresql://... (default: SQLite in the installation folder)."), QStringLiteral("url"));
    const QCommandLineOption init(QStringLiteral("init"), QStringLiteral("Create or upgrade the database schema."));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Seed the demo company, branch, users and menu."));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Log connections and calls to standard error."));
    const QCommandLineOption superuser(QStringLiteral("allow-superuser"),
        QStringLiteral("Serve even when the PostgreSQL user is a superuser (never for a server of many workstations)."));
    const QCommandLineOption idle(QStringLiteral("idle-minutes"),
        QStringLiteral("Close a logged-in connection silent for this many minutes (default 0: never)."), QStringLiteral("minutes"),
        QStringLiteral("0"));
    const QCommandLineOption maxDb(QStringLiteral("max-db-connections"),
        QStringLiteral("Database connections in use at once (default: 256 on SQLite, 45 on PostgreSQL)."), QStringLiteral("n"),
        QStringLiteral("0"));
    p.addOptions({port, address, database, init, demo, log, superuser, idle, maxDb});
    // Filled before parsing, so the caller has the text to print after a usage error as well as
    // after --help.
    usage = p.helpText();
    if (!p.parse(args)) {
        error = p.errorText();
        return false;
    }
    // `error` is left untouched here, so it must come in empty for the caller to tell this false
    // from a usage error.
    if (p.isSet(QStringLiteral("help")))
        return false;
    bool ok = false;
    const uint n = p.value(port).toUInt(&ok);
    // toUInt already refuses text and negative numbers; the bound keeps the cast to quint16 from
    // wrapping, as 65747 would become 211. Port 0 passes.
    if (!ok || n > 65535) {
        error = QStringLiteral("invalid port: %1").arg(p.value(port));
        return false;
    }
    out.port = quint16(n);
    // setAddress runs only when the option was given; otherwise the address already in `out`
    // stays.
    if (p.isSet(address) && !out.address.setAddress(p.value(address))) {
        error = QStringLiteral("invalid address: %1").arg(p.value(address));
        return false;
    }
    out.database = p.value(database);
    out.init = p.isSet(init);
    out.demo = p.isSet(demo);
    out.log = p.isSet(log);
    out.allowSuperuser = p.isSet(superuser);
    const int minutes = p.value(idle).toInt(&ok);
    // The declared default "0" takes the same path, so an absent option yields 0.
    if (!ok || minutes < 0) {
        error = QStringLiteral("invalid idle minutes: %1").arg(p.value(idle));
        return false;
    }
    out.idleMinutes = minutes;
    const int maxConnections = p.value(maxDb).toInt(&ok);
    if (!ok || maxConnections < 0) {
        error = QStringLiteral("invalid database connection count: %1").arg(p.value(maxDb));
        return false;
    }
    out.maxDbConnections = maxConnections;
    return true;
}

} // namespace cv::appserver
