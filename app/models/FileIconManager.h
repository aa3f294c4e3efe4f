#pragma once
// The package paths of the pictures that stand for files and folders: small ones for list rows, big ones for tiles.
// Safe from any thread.

#include <QString>

namespace KelpaNuve::FileIconManager {

/// By the extension of a cloud path; the unknown-type icon when the map has none for it.
QString GetFileSmallIcon(const QString& path);
QString GetFileBigIcon(const QString& path);

QString GetCommonFolderSmallIcon();
QString GetCommonFolderBigIcon();
QString GetAppFolderSmallIcon();
QString GetAppFolderBigIcon();

} // namespace KelpaNuve::FileIconManager
