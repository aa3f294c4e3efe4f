#pragma once

#include "business/transfer/commands/DownloadCmd.h"
#include "common/utility/CRC32.h"
#include "platform/File.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <memory>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// A fingerprint of a temporary file, by which the next run knows how much of it to keep. It is a CRC-32 over the ten
/// bytes before each of the offsets 1024, 2048, 4096 and so on, and before the resume point, so that a file of any
/// size is checked with a few small reads.
class DownloadCheckpoint
{
public:
    /// The checkpoint of an empty file.
    DownloadCheckpoint() = default;
    /// One whose numbers do not fit together becomes that of an empty file.
    explicit DownloadCheckpoint(const DownloadState& state);

    const DownloadState& State() const { return mState; }
    qint64 ResumePoint() const { return mState.LastCrc32Size; }
    /// Whether a download of that size can have left this checkpoint.
    bool IsPossibleFor(qint64 fileSize) const;

    /// Whether the file is the one described. This reads it, and must succeed before a stored checkpoint is advanced.
    /// The paths are for the log, and the checkpoint must outlive the operation.
    QCoro::Task<bool> VerfiyLocalCacheFile(std::shared_ptr<Platform::File> file, QString serverPath, QString localPath);

    /// Takes in a block that has been written at `offset`, right behind the one before.
    void Advance(qint64 offset, QByteArrayView block);

private:
    static constexpr quint64 SIZE_CRC32_COMPUTE_SLICE_SIZE = 1024;
    /// The logarithm of the first bound, and also the length of every slice.
    static constexpr int SIZE_CRC32_COMPUTE_SLICE_SHIFT = 10;

    static quint64 ComputeDataSliceNextBound(qint64 size);
    /// The slice that ends where `bytes` end, given that they follow mDataSliceBuffer.
    QByteArray SliceEndingWith(QByteArrayView bytes) const;

    DownloadState mState;
    quint64 mNextSliceBound = SIZE_CRC32_COMPUTE_SLICE_SIZE;
    CommonLib::Utility::CRC32 mAccumulateCrc32;
    /// The last bytes taken in, for a slice that straddles two blocks or two runs.
    QByteArray mDataSliceBuffer;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
