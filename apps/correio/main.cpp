// The mail server of a demonstration or training installation: on 127.0.0.1 it takes what the
// system's senders hand it and keeps each message whole in the installation's "Correio" folder,
// where the clerk opens the invoices, boletos and CT-e he sent. Nothing leaves the machine.
#include "platform/net/MailSink.h"
#include "platform/os/InstallFolder.h"
#include "platform/os/SafeApplication.h"
#include "platform/os/Signals.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <exception>

namespace {

// Prints the message under the program's name and hands the code back, so main can report and
// leave in one return statement. Code 1 is the default for runtime failures; the bad port passes
// 2.
int fail(const QString &message, int code = 1)
{
    std::fprintf(stderr, "carrovelox-correio: %s\n", qPrintable(message));
    return code;
}

}  // namespace

int main(int argc, char **argv)
{
    cv::os::SafeCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("carrovelox-correio"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mail server of a demonstration installation: keeps every message it is sent as an "
                                                    ".eml file of the installation's Correio folder and delivers none."));
    parser.addHelpOption();
    // An unset variable and one set to nothing both fall back to 2112. A non-empty value is taken
    // as it is and only checked with the option's own value below, so a bad number in the
    // environment also ends with code 2.
    const QString padrao = qEnvironmentVariableIsEmpty("CARROVELOX_CORREIO_PORT") ? QStringLiteral("2112")
                                                                                 : qEnvironmentVariable("CARROVELOX_CORREIO_PORT");
    const QCommandLineOption porta(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (default $CARROVELOX_CORREIO_PORT, else 2112)."),
                                   QStringLiteral("port"), padrao);
    const QCommandLineOption pasta(QStringLiteral("folder"), QStringLiteral("Folder of the messages (default: the installation's Correio)."),
                                   QStringLiteral("folder"));
    parser.addOptions({porta, pasta});
    parser.process(app);
    bool ok = false;
    // The range is checked before the later cast to quint16, which would wrap: 70000 parses as a
    // uint but would become port 4464.
    const uint numero = parser.value(porta).toUInt(&ok);
    if (!ok || numero == 0 || numero > 65535)
        return fail(QStringLiteral("bad port: %1").arg(parser.value(porta)), 2);

    cv::os::quitOnTerminationSignals();
    try {
        // The installation's folder is asked for only when the option is absent. This happens
        // inside the try, so an exception from it is printed and becomes exit code 1.
        const QString destino = parser.isSet(pasta) ? parser.value(pasta) : cv::os::installSubFolder(QStringLiteral("Correio"));
        cv::net::MailSink sink(destino);
        sink.listen(quint16(numero));
        QObject::connect(&sink, &cv::net::MailSink::messageStored, [](const QString &arquivo, const QString &de, const QStringList &para) {
            std::fprintf(stderr, "carrovelox-correio: kept %s (from %s to %s)\n", qPrintable(arquivo), qPrintable(de),
                         qPrintable(para.join(QStringLiteral(", "))));
        });
        std::fprintf(stderr, "carrovelox-correio: messages kept in %s\n", qPrintable(destino));
        // Printed after listen has returned, so an exception there leaves this line out of the
        // log.
        std::fprintf(stderr, "carrovelox-correio: mail sink listening on port %u\n", numero);
        return app.exec();
    } catch (const std::exception &e) {
        return fail(QString::fromLocal8Bit(e.what()));
    }
}
