/*
 * Connects to the server, logs in from the arguments or the dialog, then shows the launcher window
 * and runs its event loop. A failed step, or a requested end, returns 1 before the window appears.
 */
#include "launcher/Carrovelox.h"
#include "shell/Conexao.h"
#include "shell/Sessao.h"

#include "platform/ui/Application.h"
#include "platform/ui/Translations.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>

namespace {
const char *const kUso =
    "Usage: carrovelox [\"login\" \"password\" \"branch\"]\n"
    "Carrovelox 3.0 launcher: logs in (from the arguments or its dialog) and starts the modules.\n"
    "Host.Ini in the installation folder (CARROVELOX_HOME) names the server.\n";
}

int main(int argc, char **argv)
{
    cv::ui::Application app(argc, argv);
    cv::ui::installQtTranslations();
    QApplication::setApplicationName(QStringLiteral("Carrovelox 3.0"));
    const QStringList argumentos = app.arguments().mid(1);
    if (argumentos.size() == 1 && (argumentos[0] == QLatin1String("--help") || argumentos[0] == QLatin1String("-h"))) {
        std::fputs(kUso, stdout);
        return 0;
    }
    cv::shell::dmConexao();
    cv::launcher::TForm_Carrovelox janela;
    if (!janela.Conecta() || cv::shell::TerminoSolicitado())
        return 1;
    if (!janela.Entra(argumentos) || cv::shell::TerminoSolicitado())
        return 1;
    // Centres the window on the area left free by panels: with 1920x1040 free at the origin and a
    // 400x300 window, (959,519) minus (199,149) puts it at (760,370).
    if (QScreen *s = QGuiApplication::primaryScreen())
        janela.move(s->availableGeometry().center() - janela.rect().center());
    janela.show();
    return app.exec();
}
