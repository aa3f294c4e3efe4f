#pragma once

#include "business/transfer/download/DownloadCheckpoint.h"
#include "business/transfer/download/Wakeup.h"
#include "platform/File.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// Received bytes on their way to the disk.
using MemBlock = QByteArray;

/// Writes received blocks to the temporary file behind the reader's back, a whole queue at a time, and keeps the
/// checkpoint of what has been written. Its owner keeps it until Drain has ended.
class DownloadCacheWriter
{
public:
    /// Cuts the file to the checkpoint's resume point and goes on from there. Nothing may be queued.
    QCoro::Task<void> ResumeAt(std::shared_ptr<Platform::File> file, DownloadCheckpoint checkpoint);

    void WriteDiskCacheBuffer(MemBlock block);
    /// Whether the disk is so far behind that reading should pause.
    bool IsFull() const;
    bool IsWriting() const { return mWrittingDiskInProgress; }
    void DiscardQueue();
    /// Ends when nothing is queued or being written.
    QCoro::Task<void> Drain();
    /// Brings the drained file to the disk.
    QCoro::Task<void> Sync();
    void Close() { mRandomAccessStream.reset(); }

    qint64 LocalValidSize() const { return mLocalValidSize; }
    /// The fingerprint of what has been written, short of any held blocks.
    const DownloadCheckpoint& Checkpoint() const { return mHeldCheckpoint ? *mHeldCheckpoint : mCheckpoint; }
    /// What has been written is not to be trusted. Only ResumeAt may follow.
    void ForgetCheckpoint();
    /// The blocks queued from now on may be, say, an error page: until Vouch, no checkpoint covers them, so that
    /// neither this run nor a later one can go on from them.
    void HoldCheckpoint();
    /// The held blocks have turned out to be the file's.
    void Vouch() { mHeldCheckpoint.reset(); }
    bool IsCheckpointHeld() const { return mHeldCheckpoint.has_value(); }

    std::function<void()> OnPassEndedEvent;
    /// The checkpoint has moved far enough to be stored again.
    std::function<QCoro::Task<void>()> OnCheckpointDueEvent;
    /// The queue has been discarded, and nothing more may be written.
    std::function<void(const std::exception& failure)> OnWriteFailedEvent;

private:
    QCoro::Task<void> WriteQueue();
    QCoro::Task<void> WriteDiskCacheStream();

    std::shared_ptr<Platform::File> mRandomAccessStream;
    qint64 mLocalValidSize = 0;
    DownloadCheckpoint mCheckpoint;
    /// Where the checkpoint stood when blocks began to come that nothing vouched for.
    std::optional<DownloadCheckpoint> mHeldCheckpoint;
    qint64 mLastWriteCfgFinishedSize = 0;
    std::vector<MemBlock> mMemBlockQueueWait2WriteDisk;
    /// Where the file will end once the running pass and the queue are written.
    qint64 mQueuedEnd = 0;
    bool mWrittingDiskInProgress = false;
    Wakeup mDrained;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
