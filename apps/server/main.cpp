#include "appserver/ServerOptions.h"
#include "platform/os/Signals.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <cstdio>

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
        std::fprintf(stderr, "carrovelox-server: %s\n", qPrintable(error));
        return 2;
    }
    cv::os::quitOnTerminationSignals();
    QTcpServer listener;
    if (!listener.listen(options.address, options.port)) {
        std::fprintf(stderr, "carrovelox-server: cannot listen on port %u: %s\n", options.port,
                     qPrintable(listener.errorString()));
        return 1;
    }
    std::fprintf(stderr, "carrovelox-server: listening on port %u\n", listener.serverPort());
    const int rc = app.exec();
    listener.close();
    return rc;
}
