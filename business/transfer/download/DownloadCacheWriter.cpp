/*
 * Appends downloaded blocks to the temporary file in order and keeps a checkpoint that matches
 * what has been written. WriteDiskCacheBuffer queues a block and starts WriteQueue if none is
 * running; each pass then takes the whole queue and writes it on a worker. mLocalValidSize is the
 * end of the written bytes and mQueuedEnd the end of the accepted ones. ResumeAt must come first,
 * since it supplies the file and both positions.
 */
#include "business/transfer/download/DownloadCacheWriter.h"

#include "platform/Async.h"
#include "platform/WorkerPool.h"

#include <stdexcept>
#include <utility>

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
    // Rounds both ends down to a multiple of 8 MiB. From 5 to 20 MiB this sends 0 to 16 MiB; from
    // 17 to 20 MiB both ends become 16 and nothing is sent.
    const qint64 first = from / WRITE_BACK_STEP * WRITE_BACK_STEP;
    const qint64 last = to / WRITE_BACK_STEP * WRITE_BACK_STEP;
    if (first < last)
        file.StartWriteBack(first, last - first);
}

// Returns the file's new size.
qint64 Append(File& file, qint64 start, const std::vector<MemBlock>& blocks, DownloadCheckpoint& checkpoint)
{
    if (!file.IsStillAtPath())
        throw std::runtime_error("Another program has removed the temporary file.");
    // Appending to a file of another length would leave a gap or overwrite bytes, and the
    // checkpoint would no longer fit it.
    RequireSize(file, start);
    qint64 end = start;
    for (const MemBlock& block : blocks) {
        file.WriteAt(end, block);
        checkpoint.Advance(end, block);
        end += block.size();
    }
    WriteBackCompletedSteps(file, start, end);
    return end;
}

} // namespace

QCoro::Task<void> DownloadCacheWriter::ResumeAt(std::shared_ptr<File> file, DownloadCheckpoint checkpoint)
{
    // Bytes beyond the resume point are not covered by the checkpoint, so they are cut off and
    // downloaded again.
    const qint64 size = checkpoint.ResumePoint();
    mRandomAccessStream = file;
    mLocalValidSize = size;
    mCheckpoint = std::move(checkpoint);
    mHeldCheckpoint.reset();
    mLastWriteCfgFinishedSize = size;
    mQueuedEnd = size;
    co_await InBackground([file, size] { file->Truncate(size); });
}

void DownloadCacheWriter::ForgetCheckpoint()
{
    mCheckpoint = {};
    mHeldCheckpoint.reset();
}

// A pass under way may not have advanced the checkpoint yet, which then covers less than it could: never more.
void DownloadCacheWriter::HoldCheckpoint()
{
    // A second call keeps the first copy, until ForgetCheckpoint or ResumeAt drops it.
    if (!mHeldCheckpoint)
        mHeldCheckpoint = mCheckpoint;
}

void DownloadCacheWriter::WriteDiskCacheBuffer(MemBlock block)
{
    mQueuedEnd += block.size();
    mMemBlockQueueWait2WriteDisk.push_back(std::move(block));
    // A running WriteQueue picks the block up in its next pass, so there are never two writers on
    // the file.
    if (!mWrittingDiskInProgress)
        Spawn(WriteQueue());
}

bool DownloadCacheWriter::IsFull() const
{
    // Counts the blocks of the pass under way as well as the queued ones. Exactly 32 MiB is not
    // yet full.
    return mQueuedEnd - mLocalValidSize > MAX_WAITING_SIZE;
}

void DownloadCacheWriter::DiscardQueue()
{
    // Blocks already taken by a running pass are no longer in the queue, so they are still written
    // and stay counted.
    for (const MemBlock& block : std::exchange(mMemBlockQueueWait2WriteDisk, {}))
        mQueuedEnd -= block.size();
}

QCoro::Task<void> DownloadCacheWriter::Drain()
{
    // Checked again after each wakeup, as a new WriteQueue may have started meanwhile.
    while (mWrittingDiskInProgress)
        co_await mDrained.Wait();
}

QCoro::Task<void> DownloadCacheWriter::Sync()
{
    // The size is copied at the call, so the worker does not read a member that a later pass
    // changes.
    return InBackground([file = mRandomAccessStream, size = mLocalValidSize] {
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
            // With the last checkpoint at 10 MiB, the next is due once the file has grown beyond
            // 12 MiB. The next pass waits for the handler, while new blocks gather in the queue.
            if (mLocalValidSize - mLastWriteCfgFinishedSize > WRITE_CONFIG_INTERVAL_SIZE) {
                mLastWriteCfgFinishedSize = mLocalValidSize;
                co_await OnCheckpointDueEvent();
            }
        }
    } catch (const std::exception& failure) {
        DiscardQueue();
        OnWriteFailedEvent(failure);
    }
    // Cleared before the notification, because Drain tests it again on waking.
    mWrittingDiskInProgress = false;
    mDrained.Notify();
}

// The worker advances a copy of the checkpoint, which counts only once every block of the pass is in the file.
QCoro::Task<void> DownloadCacheWriter::WriteDiskCacheStream()
{
    // Lives in this coroutine until the worker is done, which is why the job may refer to it.
    const std::vector<MemBlock> blocks = std::exchange(mMemBlockQueueWait2WriteDisk, {});
    DownloadCheckpoint checkpoint = mCheckpoint;
    // If the pass fails, the exception skips both assignments, and size and checkpoint stay at the
    // last complete pass.
    mLocalValidSize = co_await InBackground(
        [&, file = mRandomAccessStream, start = mLocalValidSize] { return Append(*file, start, blocks, checkpoint); });
    mCheckpoint = std::move(checkpoint);
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
