#pragma once
#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace cv::appserver {

// What `carrovelox-server` is told on its command line.
struct ServerOptions {
    QHostAddress address = QHostAddress::Any;
    quint16 port = 211;
    QString database;     // "sqlite:PATH" or "postgresql://..."; empty: SQLite in the installation folder
    bool init = false;    // create or upgrade the schema
    bool demo = false;    // seed the demo company, branch, users and menu
    bool log = false;
    bool allowSuperuser = false;   // PostgreSQL: serve even when the server's database user is a superuser
    int idleMinutes = 0;           // close logged-in connections silent this long; 0: never
    int maxDbConnections = 0;      // database connections at once; 0: the back end's default
};

// Parses the arguments (argv[0] included). On a usage error returns false with `error` set;
// with --help returns false and leaves `error` empty, `usage` filled.
bool parseServerOptions(const QStringList &args, ServerOptions &out, QString &error, QString &usage);

} // namespace cv::appserver
