#include "shell/LogoDeCliente.h"

#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFileInfo>

namespace cv::shell {

QPixmap ImagemDaInstalacao(const QString &nome)
{
    // a name never leaves the folder
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || nome.contains(QLatin1String("..")))
        return {};
    const QDir img(os::installFolder() + QStringLiteral("/img"));
    for (const char *ext : {".png", ".jpg", ".jpeg", ".bmp"}) {
        const QString arquivo = img.filePath(nome + QLatin1String(ext));
        if (QFileInfo::exists(arquivo))
            return QPixmap(arquivo);
    }
    return {};
}

TForm_LogoDeCliente::TForm_LogoDeCliente(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_LogoDeCliente"));
    setWindowTitle(QStringLiteral("Form_LogoDeCliente"));
}

QPixmap TForm_LogoDeCliente::imagem(const QString &nomeCurto) const
{
    return ImagemDaInstalacao(QStringLiteral("QRImage_") + nomeCurto.trimmed());
}

} // namespace cv::shell
