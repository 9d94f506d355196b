#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace cv::os {

namespace {
QString installFolderAsSet()
{
    const QByteArray env = qgetenv("CARROVELOX_HOME");
    return env.isEmpty()
        ? QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)).filePath(QStringLiteral("Carrovelox 3.0"))
        : QString::fromLocal8Bit(env);
}
} // namespace

QString installFolder()
{
    const QString path = installFolderAsSet();
    QDir().mkpath(path);
    return QDir(path).absolutePath();
}

QString installFolderPath() { return QDir(installFolderAsSet()).absolutePath(); }

QString installSubFolder(const QString &name)
{
    const QString path = QDir(installFolder()).filePath(name);
    QDir().mkpath(path);
    return path;
}

bool insideInstallFolder(const QString &path)
{
    const QString root = QDir::cleanPath(installFolderPath());
    const QString full = QDir::cleanPath(QDir(root).absoluteFilePath(path));
    return full == root || full.startsWith(root + QLatin1Char('/'));
}

QString dialogStartPath(const QString &wanted, const QString &subFolder)
{
    const QFileInfo w(wanted);
    if (!wanted.isEmpty() && w.isAbsolute() && (w.isDir() || w.dir().exists()))
        return wanted;
    const QString base = subFolder.isEmpty() ? installFolder() : installSubFolder(subFolder);
    return wanted.isEmpty() || w.isAbsolute() ? base : QDir(base).filePath(wanted);
}

} // namespace cv::os
