#pragma once

#include "business/transfer/commands/DownloadCmd.h"
#include "business/transfer/download/Wakeup.h"
#include "platform/File.h"

#include <functional>
#include <memory>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// A download's place in the file system: its temporary file, and the search for a name that neither a file nor
/// another task has, once at the start and once at the end. The command's LocalPath follows each change of name.
class DownloadCacheFile
{
public:
    /// How the run learns of the other tasks' local paths; see ITaskProcessorExt.
    struct PathClaims
    {
        std::function<bool(const QString& localPath)> isClaimed;
        std::function<QCoro::Task<bool>(QString localPath)> claim;
    };

    DownloadCacheFile(std::shared_ptr<DownloadCmd> cmd, PathClaims claims);

    /// Opens or creates the file and the folders above it. Throws FileError; opens nothing when it is stopped first.
    /// A task with a checkpoint takes its file along when its name has been taken meanwhile.
    QCoro::Task<void> OpenLocalTempCacheFile();
    const std::shared_ptr<Platform::File>& Stream() const { return mRandomAccessStream; }

    /// Whether the file now has its final name.
    QCoro::Task<bool> MoveIntoPlace();
    /// Leaves the open file to the task's next run.
    void HandOver();
    void Close() { mRandomAccessStream.reset(); }

    /// No further name is tried. A rename that has begun still takes place.
    void Stop();

private:
    QCoro::Task<QString> NextFreePath(QString wantedPath);
    QCoro::Task<bool> TryOpen(QString localPath, bool carryOver);
    QCoro::Task<void> WaitAfterDenial(QString folder);
    QCoro::Task<void> RenameTo(QString localPath);

    std::shared_ptr<DownloadCmd> mDownloadCmd;
    PathClaims mClaims;
    std::shared_ptr<Platform::File> mRandomAccessStream;
    int mSuffixNum = 0;
    Wakeup mWakeup;
    bool mStopped = false;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
