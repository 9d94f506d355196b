// The homologation tax authority of a demonstration or training installation: the CT-e, MDF-e
// and event services on 127.0.0.1 over HTTPS under a root of its own, which it lays into the
// installation (address lists, trusted roots, the demonstration company's certificate). It
// answers homologation only: a document for production is refused, and nothing it authorises
// has fiscal value.
#include "fiscaldocs/sefaz/FakeSefaz.h"
#include "fiscaldocs/sefaz/InstalacaoDeHomologacao.h"
#include "fiscaldocs/sefaz/PkiDeHomologacao.h"
#include "platform/os/InstallFolder.h"
#include "platform/os/SafeApplication.h"
#include "platform/os/Signals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>

namespace {

// Returns the exit code, so a caller can report and leave in one statement. Arguments refused
// before setup give 2; a failure caught during setup keeps the default 1.
int fail(const QString &message, int code = 1)
{
    std::fprintf(stderr, "carrovelox-sefaz: %s\n", qPrintable(message));
    return code;
}

}  // namespace

int main(int argc, char **argv)
{
    cv::os::SafeCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("carrovelox-sefaz"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Homologation tax authority for the CT-e and MDF-e of a demonstration installation "
                                                    "(documents without fiscal value; production is refused)."));
    parser.addHelpOption();
    const QCommandLineOption porta(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (default 2111)."), QStringLiteral("port"),
                                   QStringLiteral("2111"));
    const QCommandLineOption estados(QStringLiteral("states"), QStringLiteral("States whose homologation addresses point here, "
                                                                              "comma-separated (default: all)."),
                                     QStringLiteral("UF,..."));
    const QCommandLineOption razao(QStringLiteral("company"), QStringLiteral("Name on the demonstration certificate."),
                                   QStringLiteral("name"), QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"));
    const QCommandLineOption cnpj(QStringLiteral("cnpj"), QStringLiteral("CNPJ of the demonstration certificate."), QStringLiteral("cnpj"),
                                  QStringLiteral("11.222.333/0001-81"));
    // The folder is settled in three steps: --schemas wins, then a non-empty
    // CARROVELOX_SCHEMAS_DIR, then the path fixed at build time. A variable set to nothing counts
    // as absent.
    const QCommandLineOption esquemas(QStringLiteral("schemas"), QStringLiteral("Folder of the official schema packages."),
                                      QStringLiteral("folder"),
                                      qEnvironmentVariableIsEmpty("CARROVELOX_SCHEMAS_DIR") ? QStringLiteral(CV_SCHEMAS_DIR)
                                                                                            : qEnvironmentVariable("CARROVELOX_SCHEMAS_DIR"));
    parser.addOptions({porta, estados, razao, cnpj, esquemas});
    // process() ends the program itself on --help or an unknown option, so the code below sees
    // only a command line that parsed.
    parser.process(app);
    bool ok = false;
    // toUInt clears ok for text and for negative numbers, while zero parses and has to be refused
    // on its own. The upper bound is what keeps the later quint16 cast exact: 65536 would wrap to
    // 0. The default goes through the same check.
    const uint numero = parser.value(porta).toUInt(&ok);
    if (!ok || numero == 0 || numero > 65535)
        return fail(QStringLiteral("bad port: %1").arg(parser.value(porta)), 2);
    QStringList ufs = parser.isSet(estados) ? parser.value(estados).toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts)
                                            : cv::sefaz::todosOsEstados();
    // The loop takes each entry by reference so the trimmed text is what goes on to the
    // installation. With "sp, rj" the split gives "SP" and " RJ", and the second matches only once
    // its blank is gone.
    for (QString &uf : ufs) {
        uf = uf.trimmed();
        if (!cv::sefaz::todosOsEstados().contains(uf))
            return fail(QStringLiteral("unknown state: %1").arg(uf), 2);
    }
    if (!QDir(parser.value(esquemas)).exists())
        return fail(QStringLiteral("the schema folder %1 does not exist (--schemas)").arg(parser.value(esquemas)), 2);

    cv::os::quitOnTerminationSignals();
    try {
        const QString instalacao = cv::os::installFolder();
        // One set of keys serves both sides: the authority presents its server certificate, and
        // the same object is handed to the installation below. Taking them from two different
        // calls could leave the clients trusting another root.
        const cv::sefaz::PkiDeHomologacao pki =
            cv::sefaz::preparaPki(QDir(instalacao).filePath(QStringLiteral("Homologacao")), parser.value(razao), parser.value(cnpj));
        cv::sefaz::FakeSefaz::Identidade id;
        id.serverPem = pki.servidorPem;
        id.serverKeyPem = pki.servidorChave;
        id.caPem = pki.raizPem;
        id.schemasDir = parser.value(esquemas);
        id.porta = quint16(numero);
        // The authority is a local of this block, so it lives exactly as long as app.exec() runs
        // and is destroyed before the application object.
        cv::sefaz::FakeSefaz sefaz(id);
        sefaz.setKeepRequests(false);
        // Needs the constructed authority, its keys and the checked states, hence its place after
        // all three. An exception from it ends in the catch below with code 1, before the event
        // loop starts.
        const QString certificado = cv::sefaz::preparaInstalacao(instalacao, sefaz, pki, ufs);
        std::fprintf(stderr, "carrovelox-sefaz: installation %s laid out for homologation (certificate %s)\n",
                     qPrintable(instalacao), qPrintable(certificado));
        std::fprintf(stderr, "carrovelox-sefaz: homologation authority listening on port %u\n", numero);
        return app.exec();
    } catch (const std::exception &e) {
        return fail(QString::fromLocal8Bit(e.what()));
    }
}
