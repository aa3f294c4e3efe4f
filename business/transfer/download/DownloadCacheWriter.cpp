#include "business/transfer/download/DownloadCacheWriter.h"

#include "platform/Async.h"
#include "platform/WorkerPool.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace Platform;

constexpr qint64 WRITE_CONFIG_INTERVAL_SIZE = 2 * 1024 * 1024;
constexpr qint64 MAX_WAITING_SIZE = 32 * 1024 * 1024;
constexpr qint64 WRITE_BACK_STEP = 8 * 1024 * 1024;

void RequireSize(const File& file, qint64 size)
{
    if (file.Info().size != size)
        throw std::runtime_error("Another program has changed the length of the temporary file.");
}

// Whole steps only, so that no page is sent to the disk while it is still being filled.
void WriteBackCompletedSteps(File& file, qint64 from, qint64 to)
{
    const qint64 first = from / WRITE_BACK_STEP * WRITE_BACK_STEP;
    const qint64 last = to / WRITE_BACK_STEP * WRITE_BACK_STEP;
    if (first < last)
        file.StartWriteBack(first, last - first);
}

} // namespace

QCoro::Task<void> DownloadCacheWriter::ResumeAt(std::shared_ptr<File> file, DownloadCheckpoint checkpoint)
{
    const qint64 size = checkpoint.ResumePoint();
    mRandomAccessStream = file;
    mWritten = {size, std::move(checkpoint)};
    mLastWriteCfgFinishedSize = size;
    mQueuedEnd = size;
    co_await InBackground([file, size] { file->Truncate(size); });
}

void DownloadCacheWriter::WriteDiskCacheBuffer(QByteArray block)
{
    mQueuedEnd += block.size();
    mMemBlockQueueWait2WriteDisk.push_back(std::move(block));
    if (!mWrittingDiskInProgress)
        Spawn(WriteQueue());
}

bool DownloadCacheWriter::IsFull() const
{
    return mQueuedEnd - mWritten.size > MAX_WAITING_SIZE;
}

void DownloadCacheWriter::DiscardQueue()
{
    for (const QByteArray& block : std::exchange(mMemBlockQueueWait2WriteDisk, {}))
        mQueuedEnd -= block.size();
}

QCoro::Task<void> DownloadCacheWriter::Drain()
{
    while (mWrittingDiskInProgress)
        co_await mDrained.Wait();
}

QCoro::Task<void> DownloadCacheWriter::Sync()
{
    return InBackground([file = mRandomAccessStream, size = mWritten.size] {
        file->Sync();
        RequireSize(*file, size);
    });
}

QCoro::Task<void> DownloadCacheWriter::WriteQueue()
{
    mWrittingDiskInProgress = true;
    try {
        while (!mMemBlockQueueWait2WriteDisk.empty()) {
            co_await WriteDiskCacheStream();
            OnPassEndedEvent();
            if (mWritten.size - mLastWriteCfgFinishedSize > WRITE_CONFIG_INTERVAL_SIZE) {
                mLastWriteCfgFinishedSize = mWritten.size;
                co_await OnCheckpointDueEvent();
            }
        }
    } catch (const std::exception& failure) {
        DiscardQueue();
        OnWriteFailedEvent(failure);
    }
    mWrittingDiskInProgress = false;
    mDrained.Notify();
}

// The worker advances a copy, which counts only once every block of the pass is in the file.
QCoro::Task<void> DownloadCacheWriter::WriteDiskCacheStream()
{
    mWritten = co_await InBackground(
        [file = mRandomAccessStream, before = mWritten, blocks = std::exchange(mMemBlockQueueWait2WriteDisk, {})] {
            if (!file->IsStillAtPath())
                throw std::runtime_error("Another program has removed the temporary file.");
            RequireSize(*file, before.size);
            Written after = before;
            for (const QByteArray& block : blocks) {
                file->WriteAt(after.size, block);
                after.checkpoint.Advance(after.size, block);
                after.size += block.size();
            }
            WriteBackCompletedSteps(*file, before.size, after.size);
            return after;
        });
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
