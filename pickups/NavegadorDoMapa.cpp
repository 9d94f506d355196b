#include "pickups/NavegadorDoMapa.h"

#include "platform/os/Privileges.h"

#include <QWidget>

#ifdef CV_COM_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineView>
#endif

namespace cv::pickups {

namespace {

// Chromium refuses to run as root with its sandbox on, and takes the whole program down with it:
// as root the engine starts only where the installation turned the sandbox off itself.
bool sandboxRecusado()
{
    if (!os::runningAsAdministrator())
        return false;
    return qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") != 1
           && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}

} // namespace

QWidget *criaNavegadorDoMapa(QWidget *pai, QString *motivo, const std::function<void(const QString &)> &falhou)
{
#ifdef CV_COM_WEBENGINE
    if (sandboxRecusado()) {
        if (motivo)
            *motivo = QString::fromUtf8("o navegador interno não roda como administrador do sistema");
        return nullptr;
    }
    auto *vista = new QWebEngineView(pai);
    vista->setObjectName(QStringLiteral("WebBrowser_Mapa"));
    QObject::connect(vista->page(), &QWebEnginePage::renderProcessTerminated, vista,
                     [falhou](QWebEnginePage::RenderProcessTerminationStatus estado, int) {
                         if (estado != QWebEnginePage::NormalTerminationStatus && falhou)
                             falhou(QString::fromUtf8("o processo da página parou"));
                     });
    return vista;
#else
    Q_UNUSED(pai);
    Q_UNUSED(falhou);
    if (motivo)
        *motivo = QString::fromUtf8("este programa foi montado sem o navegador interno");
    return nullptr;
#endif
}

} // namespace cv::pickups
