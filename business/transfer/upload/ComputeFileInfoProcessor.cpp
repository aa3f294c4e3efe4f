/*
 * Reads an upload's source once, front to back, and derives its checksums from that single pass.
 * Init must come before ComputeInfo, which moves the work to a background worker. There HashFile
 * feeds each piece to its own MD5 and, through a PieceHandoff, to the block checksums. The results
 * reach the members only when the pass gets to its end, so after a read error or a stop they keep
 * their former values.
 */
#include "business/transfer/upload/ComputeFileInfoProcessor.h"

#include "business/NuveErrorCodeConstant.h"
#include "business/transfer/upload/PieceHandoff.h"
#include "common/log/Logger.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/Format.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {
namespace {

using namespace CommonLib;
using namespace Platform;

constexpr char TAG[] = "ComputeFileInfoProcessor";

} // namespace

void ComputeFileInfoProcessor::Init(qint64 cmdId, UploadSource source, qint64 blockUnitSize, qint64 sliceSize)
{
    // A block size of zero would later be a division by zero in BlockChecksums::Add.
    if (blockUnitSize <= 0 || sliceSize <= 0)
        throw std::invalid_argument("");
    mCmdId = cmdId;
    mSource = std::move(source);
    mBlockUnitSize = blockUnitSize;
    mSliceSize = sliceSize;
}

QCoro::Task<int> ComputeFileInfoProcessor::ComputeInfo()
{
    return InBackground([this] { return ComputeInfoInternal(); });
}

int ComputeFileInfoProcessor::ComputeInfoInternal()
{
    Logger::D(TAG, Format("compute cmd({0})file slice info start", mCmdId));
    const Clock::SteadyTime start = Clock::Current().SteadyNow();
    const int errNo = HashFile();
    Logger::D(TAG, Format("compute cmd({0})file slice info end size = {1} use {2} seconds", mCmdId, mSource->Size(),
                          Clock::Current().SecondsSince(start).count()));
    // A stop wins over the result of the pass, even one that arrives after the last piece.
    return mStopped ? NuveErrorCodeConstant::LOCAL_USER_CANCEL : errNo;
}

int ComputeFileInfoProcessor::HashFile()
{
    // Two MD5s of every byte take twice as long as one, so the whole file's is taken here and the rest on a second
    // worker, from the same pieces.
    const qint64 totalSize = mSource->Size();
    PieceHandoff handoff(WorkerPool::Shared(), {totalSize, mBlockUnitSize, mSliceSize});
    Md5 total;

    qint64 position = 0;
    // The body runs once for an empty file too, so that an empty piece is published and the block
    // list gets its one MD5. A file of 600 KiB gives pieces of 256, 256 and 88 KiB.
    do {
        const qint64 count = std::min(PieceHandoff::PIECE_SIZE, totalSize - position);
        const std::span<char> piece = handoff.NextBuffer().first(count);
        if (!mSource->ReadBytesFromStream(position, piece)) {
            Logger::E(TAG, Format("{0} read file error at {1}, len={2}", mCmdId, position, count));
            return NuveErrorCodeConstant::LOCAL_READ_FILE_FAIL;
        }
        // Publishing before the hashing below lets the worker start on the same bytes at once.
        // Both sides only read them, and the buffer is not refilled before the next NextBuffer.
        handoff.Publish(count);
        position += count;
        total.Add(QByteArrayView(piece.data(), count));
    } while (position < totalSize && !mStopped);
    if (mStopped)
        return NuveErrorCodeConstant::LOCAL_USER_CANCEL;

    const BlockChecksums blocks = handoff.Finish();
    mSliceMd5 = blocks.SliceMd5();
    mBlockMd5List = blocks.BlockMd5List();
    mTotalMd5 = total.Finish();
    mTotalCrc32 = blocks.Crc32();
    return NuveErrorCodeConstant::SUCCESS;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
