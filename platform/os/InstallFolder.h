#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// The installation folder: CARROVELOX_HOME, or "Carrovelox 3.0" in the user's home.
// Sub-folders ("Log", "XML_CTe", "img", ...) are created on first use.
namespace cv::os {
QString installFolder();
// The path installFolder() gives, nothing created: for a comparison or a check of a path.
QString installFolderPath();
QString installSubFolder(const QString &name);   // created when missing; returns its path
// True when `path` (absolute or relative to the installation folder) lies inside it.
bool insideInstallFolder(const QString &path);
// Where a file dialog starts: `wanted` when it is absolute (a folder, or a file whose folder
// exists), a relative name inside the installation folder's `subFolder` (the installation
// folder itself when empty, created on demand); never the program's working folder.
QString dialogStartPath(const QString &wanted = {}, const QString &subFolder = {});

// Where a path written as the system writes Windows paths lies here: "C:\Carrovelox 3.0\..."
// in the installation folder, "C:\Carrovelox\..." in its sub-folder "Carrovelox", any other
// "C:\..." in its sub-folder "Arquivos", a relative name in the installation folder (never the
// working folder), an absolute path of this machine as it is when it lies inside the
// installation folder. The drive and the folder prefix match in any case, "\" and "/" alike;
// a name ending in a separator keeps one ("/"). Nothing is created. Refused (nullopt): an empty
// name, another drive, an absolute path outside the installation folder, and a path that
// climbs out of the folder it was placed in.
std::optional<QString> installationPath(QStringView windowsPath);
// A file name made of data (a sigla, a code, a CNPJ): every character no file name can carry
// (\ / : * ? " < > |, control characters, a trailing dot or blank, a name of dots only)
// becomes "_", so the piece never names another folder.
QString fileNameComponent(QStringView piece);
}
