#pragma once
// The parts of a task's local and cloud paths.

#include "business/config/AppConfig.h"

#include <QString>

namespace BusinessLogic::FileTransfer {

inline QString NameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

/// With its closing separator.
inline QString FolderOf(const QString& path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

/// Where a download's bytes are until it is complete.
inline QString CachePathOf(const QString& localPath)
{
    return localPath + AppConfig::DownloadCacheFileSurfix();
}

} // namespace BusinessLogic::FileTransfer
