#pragma once
#include <QString>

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
}
