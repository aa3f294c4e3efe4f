#pragma once
// The parts of a task's local and cloud paths.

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

/// Where a download's bytes are until it is complete: beside the file, under its name and the suffix. A name that
/// leaves no room for the suffix is shortened and made unique again by a digest of the whole name, so that the same
/// file always finds its bytes again. A name too long for the folder even without the suffix is left too long.
QString CachePathOf(const QString& localPath);

} // namespace BusinessLogic::FileTransfer
