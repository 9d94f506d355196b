/*
 * Finds the installation folder and maps names and Windows-style paths into it. The environment is
 * read again on each call, so a changed CARROVELOX_HOME takes effect at once. installFolder and
 * installSubFolder create what they return, while the checks and installationPath start from
 * installFolderPath and leave the disk alone. Containment is decided on cleaned path text: equal
 * to the root, or starting with the root plus "/".
 */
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
    // An absolute file need not exist as long as its folder does. If the folder is missing too,
    // the whole of wanted is given up, name included, and the dialog starts in the base folder.
    if (!wanted.isEmpty() && w.isAbsolute() && (w.isDir() || w.dir().exists()))
        return wanted;
    const QString base = subFolder.isEmpty() ? installFolder() : installSubFolder(subFolder);
    return wanted.isEmpty() || w.isAbsolute() ? base : QDir(base).filePath(wanted);
}

namespace {
// The rest of `path` after `prefix` when `path` starts with it as a whole folder name.
std::optional<QString> afterFolder(const QString &path, QLatin1StringView prefix)
{
    if (!path.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    if (path.size() == prefix.size())
        return QString();
    // "C:/Carrovelox3/x" starts with "C:/Carrovelox", but the character after the prefix is "3"
    // and not "/", so it is another folder and does not match.
    if (path.at(prefix.size()) != u'/')
        return std::nullopt;
    return path.mid(prefix.size() + 1);
}

// `rest` laid under `base`, or nullopt when its ".." climb above it.
std::optional<QString> under(const QString &base, const QString &rest, bool asFolder)
{
    const QString root = QDir::cleanPath(base);
    const QString full = QDir::cleanPath(root + u'/' + rest);
    // The limit is base, not the installation folder: "C:\Carrovelox\..\x" is refused although it
    // would still land inside the installation folder.
    if (full != root && !full.startsWith(root + u'/'))
        return std::nullopt;
    // cleanPath strips a trailing separator, so it is put back for names that came with one.
    return asFolder && full != root ? full + u'/' : asFolder ? root + u'/' : full;
}
} // namespace

std::optional<QString> installationPath(QStringView windowsPath)
{
    QString p = windowsPath.toString();
    p.replace(u'\\', u'/');
    if (p.isEmpty())
        return std::nullopt;
    const bool asFolder = p.endsWith(u'/');
    const QString root = QDir::cleanPath(installFolderPath());
    // A path of this machine first: on Windows the installation folder itself starts with a drive.
    if (QDir::isAbsolutePath(p)) {
        const QString full = QDir::cleanPath(p);
        if (full == root || full.startsWith(root + u'/'))
            return under(root, full.mid(root.size()), asFolder);
    }
    if (const auto rest = afterFolder(p, QLatin1StringView("C:/Carrovelox 3.0")))
        return under(root, *rest, asFolder);
    if (const auto rest = afterFolder(p, QLatin1StringView("C:/Carrovelox")))
        return under(root + QStringLiteral("/Carrovelox"), *rest, asFolder);
    // Has to stay after the two prefixes above, since "C:" also matches every path they accept and
    // would send it to Arquivos. "C:Temp" matches none of the three and is refused below as a
    // drive path.
    if (const auto rest = afterFolder(p, QLatin1StringView("C:")))
        return under(root + QStringLiteral("/Arquivos"), *rest, asFolder);
    const bool drive = p.size() >= 2 && p.at(1) == u':' && p.at(0).isLetter();
    if (drive || QDir::isAbsolutePath(p))
        return std::nullopt;
    return under(root, p, asFolder);
}

QString fileNameComponent(QStringView piece)
{
    QString r = piece.toString();
    // Separators and other forbidden characters go first; the second loop then walks back from the
    // end and stops at the first character that is neither dot nor blank. So "SP. " becomes "SP__"
    // and ".." becomes "__", while inner dots stay. An empty piece stays empty.
    for (QChar &c : r)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"\\/:*?\"<>|").contains(c))
            c = u'_';
    // Windows drops a trailing dot or blank, so the file would be another one than named.
    for (qsizetype i = r.size() - 1; i >= 0 && (r.at(i) == u'.' || r.at(i) == u' '); --i)
        r[i] = u'_';
    return r;
}

} // namespace cv::os
