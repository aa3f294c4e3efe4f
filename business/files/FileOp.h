#pragma once
// What goes into an operation on cloud files, and what comes out.

#include <QString>

namespace BusinessLogic::FileManager {

struct FileOpParam
{
    QString SourcePath;
    /// The full new path of a rename or a move.
    QString DestPath;
    bool IsDirectory = false;
};

struct FileOpResult
{
    QString SourcePath;
    /// As asked for; of a created folder, the path that the service gave it.
    QString DestPath;
    int ErrorCode = 0;
};

} // namespace BusinessLogic::FileManager
