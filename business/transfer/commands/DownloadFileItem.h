#pragma once

#include <QString>

namespace BusinessLogic::FileTransfer {

/// The interface's request for one download.
struct DownloadFileItem
{
    QString ServerPath;
    /// The full path that the file should get.
    QString LocalPath;
    qint64 FileSize = 0;
    QString FileMd5;
};

} // namespace BusinessLogic::FileTransfer
