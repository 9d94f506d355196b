#include "apps/menu/TelasDoMenu.h"
#include "platform/remote/SocketConnection.h"
#include "launcher/Atualizacao.h"
#include "launcher/ExecutaModulo.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/CentralDeDownload.h"
#include "shell/Acesso.h"
#include "shell/ConsultaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/LinhaDeComando.h"
#include "shell/Menu.h"
#include "shell/Padrao.h"

#include "platform/ui/Application.h"
#include "platform/ui/Translations.h"


#include <QApplication>
#include <QFile>
#include <QLockFile>
#include <QScreen>
#include <cstdio>

namespace {
// The download centre fetches through the application server, which holds the update
// server's account and never hands it to a workstation.
bool transfereDaCentral(const QString &pasta, const QString &nome, const QString &local,
                        const std::function<void(qint64, qint64)> &progresso, const cv::shell::Protocolo &protocolo,
                        QString &erro)
{
    try {
        cv::launcher::TransportePeloServidor servidor(*cv::shell::dmConexao().ConnectionBroker_Licenca);
        if (!servidor.lista(pasta).contains(nome, Qt::CaseInsensitive)) {
            erro = QStringLiteral("indisponivel");
            return false;
        }
        QFile destino(local);
        if (!destino.open(QIODevice::WriteOnly)) {
            erro = destino.errorString();
            return false;
        }
        // the FTP exchange happens on the server, so there is no protocol to show here
        servidor.baixa(pasta, nome, destino, progresso);
        return true;
    } catch (const std::exception &e) {
        erro = QString::fromLocal8Bit(e.what());
        return false;
    }
}

const char *const kUso =
    "Usage: carrovelox-menu [\"login\" \"password\" \"branch\" \"host\" \"module\" \"db password\" \"db name\" \"compression\"]\n"
    "Carrovelox 3.0 main program. Without login, password and branch it shows its login dialog.\n"
    "Started by the launcher, the password stays empty and the launcher's login travels in the\n"
    "environment (CARROVELOX_TICKET, with its key in CARROVELOX_TICKET_KEY) instead of the\n"
    "command line.\n";
}

int main(int argc, char **argv)
{
    cv::ui::Application app(argc, argv);
    cv::ui::installQtTranslations();
    QApplication::setApplicationName(QStringLiteral("Carrovelox 3.0 - Menu"));
    const QStringList argumentos = app.arguments().mid(1);
    if (argumentos.size() == 1 && (argumentos[0] == QLatin1String("--help") || argumentos[0] == QLatin1String("-h"))) {
        std::fputs(kUso, stdout);
        return 0;
    }
    using namespace cv::shell;
    dmConexao();
    cv::apps::registraTelasDoMenu();
    setTransferencia(transfereDaCentral);
    const ArgumentosDoMenu args = argumentosDoMenu(argumentos);

    // The main window's creation steps: arguments into the session, then Host.Ini.
    copiaArgumentos(args, Config());
    Config().Host = LeHostIni(QStringLiteral("Menu"));
    TFORM_MENU janela;

    // The launcher's login, handed over outside the process list; read once and forgotten.
    const QString ticket = qEnvironmentVariable(cv::launcher::VariavelDoTicket);
    const QString chave = qEnvironmentVariable(cv::launcher::VariavelDaChaveDoTicket);
    qunsetenv(cv::launcher::VariavelDoTicket);
    qunsetenv(cv::launcher::VariavelDaChaveDoTicket);
    QString senhaDoBanco = args.SenhaDoBancoDeDados;
    QString banco = args.BancoDeDados;
    if (!VerificaAcesso(args.Modulo, *dmConexao().SocketConnection_Acesso, senhaDoBanco, banco, args, ticket, chave))
        return 1;
    // Without a window manager (a bare X server) maximising does nothing: fill the screen first.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        janela.setGeometry(tela->availableGeometry());
    janela.showMaximized();
    // While this lock is held the launcher knows a main program is running.
    const auto aberto = cv::launcher::registraMenuAberto(cv::launcher::pastaDeExecucao());
    return app.exec();
}
