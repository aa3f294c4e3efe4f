/*
 * Samples a partly downloaded file with a CRC-32, so that a later run can tell how much of it to
 * keep. Stored numbers pass through the constructor, IsPossibleFor and then VerfiyLocalCacheFile,
 * which rereads the sampled slices and refills the slice buffer. From there Advance takes in the
 * written blocks, in file order and without gaps, and renews the state to be stored. Advance and
 * VerfiyLocalCacheFile must sample the same slices in the same order, or a good file is refused.
 */
#include "business/transfer/download/DownloadCheckpoint.h"

#include "business/Utility.h"
#include "business/transfer/download/DownloadLogTag.h"
#include "common/log/Logger.h"
#include "platform/Format.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace CommonLib;
using CommonLib::Utility::CRC32;
using Platform::Format;

void Slurp(CRC32& crc, const QByteArray& slice)
{
    crc.SlurpBlock(slice, 0, slice.size());
}

QCoro::Task<QByteArray> ReadExactly(std::shared_ptr<Platform::File> file, qint64 offset, qint64 count, QString path)
{
    const QByteArray bytes = co_await Common::Utility::ReadBytesFromStream(std::move(file), offset, count);
    // A short read is an error here, because a CRC over fewer bytes would pass for a plain
    // mismatch.
    if (bytes.size() < count)
        throw Platform::FileError(EIO, path);
    co_return bytes;
}

} // namespace

DownloadCheckpoint::DownloadCheckpoint(const DownloadState& state)
{
    // The stored bound must be the one that the resume point implies: for 5000 the next bound is
    // 8192, so BlockCrc32Size has to be 4096. A 0 also gets through here, but IsPossibleFor turns
    // it down.
    const quint64 nextBound = ComputeDataSliceNextBound(state.LastCrc32Size);
    const auto lastBound = static_cast<quint64>(state.BlockCrc32Size);
    if (state.LastCrc32Size < 0 || (lastBound != 0 && lastBound != nextBound / 2)) {
        Logger::E(PROCESSOR_TAG, "ComputeDataSliceNextBound invalid range");
    } else if (state.LastCrc32Size > 0) {
        mState = state;
        mNextSliceBound = nextBound;
        mAccumulateCrc32 = CRC32(static_cast<quint32>(state.BlockCrc32Value));
    }
}

bool DownloadCheckpoint::IsPossibleFor(qint64 fileSize) const
{
    // Advance sets no state before the bound 1024 is reached, so a smaller BlockCrc32Size cannot
    // come from it.
    return ResumePoint() == 0 ||
           (ResumePoint() <= fileSize && mState.BlockCrc32Size >= qint64{SIZE_CRC32_COMPUTE_SLICE_SIZE});
}

QCoro::Task<bool> DownloadCheckpoint::VerfiyLocalCacheFile(std::shared_ptr<Platform::File> file, QString serverPath,
                                                           QString localPath)
{
    if (ResumePoint() == 0)
        co_return true;

    const auto refuse = [&](const char* pattern, auto... values) {
        Logger::E(PROCESSOR_TAG, Format(pattern, serverPath, localPath, values...));
        return false;
    };
    const auto sliceBefore = [&](qint64 bound) {
        return ReadExactly(file, bound - SIZE_CRC32_COMPUTE_SLICE_SHIFT, SIZE_CRC32_COMPUTE_SLICE_SHIFT, localPath);
    };

    const qint64 size = co_await Platform::InBackground([file] { return file->Info().size; });
    CRC32 crc;
    for (quint64 bound = SIZE_CRC32_COMPUTE_SLICE_SIZE; std::cmp_less_equal(bound, mState.BlockCrc32Size); bound *= 2) {
        if (std::cmp_greater(bound, size))
            co_return refuse("文件 {0}({1})断点下载本地校验失败 bound size=({2}) cachesize = ({3}))", bound, size);
        Slurp(crc, co_await sliceBefore(static_cast<qint64>(bound)));
    }
    if (crc.Crc32Result() != mState.BlockCrc32Value) {
        co_return refuse(
            "文件{0}({1})断点下载本地校验失败 size = ({2}) config block crc32({3}) vs actual block crc32({4})",
            mState.BlockCrc32Size, mState.BlockCrc32Value, crc.Crc32Result());
    }

    if (ResumePoint() > size)
        co_return refuse("文件 {0}({1})断点下载本地校验失败 LastCrc32Size =({2}) cachesize = ({3}))", ResumePoint(),
                         size);
    // Kept for Advance: after a resume at 2044, the slice before 2048 needs the 6 bytes in front
    // of the resume point.
    mDataSliceBuffer = co_await sliceBefore(ResumePoint());
    Slurp(crc, mDataSliceBuffer);
    if (crc.Crc32Result() != mState.LastCrc32Value) {
        co_return refuse(
            "文件 {0}({1})断点下载本地校验失败 size = ({2}) config last crc32({3}) vs actual last crc32({4})",
            ResumePoint(), mState.LastCrc32Value, crc.Crc32Result());
    }

    Logger::D(PROCESSOR_TAG,
              Format("文件{0}({1})断点下载本地校验成功 断点size = ({2}) ", serverPath, localPath, ResumePoint()));
    co_return true;
}

void DownloadCheckpoint::Advance(qint64 offset, QByteArrayView block)
{
    const qint64 end = offset + block.size();
    // A block of 3000 bytes at offset 1020 ends at 4020 and covers the bounds 1024 and 2048. The
    // slice for 1024 takes 4 bytes from the block and 6 from mDataSliceBuffer, which therefore
    // must not change until the loop is over.
    for (; std::cmp_less_equal(mNextSliceBound, end); mNextSliceBound *= 2)
        Slurp(mAccumulateCrc32, SliceEndingWith(block.first(static_cast<qint64>(mNextSliceBound) - offset)));
    mDataSliceBuffer = SliceEndingWith(block);

    // The four numbers move together: a bound ahead of the resume point would cost the next run the whole file.
    if (mNextSliceBound == SIZE_CRC32_COMPUTE_SLICE_SIZE || block.size() < SIZE_CRC32_COMPUTE_SLICE_SHIFT)
        return;
    // A copy, because the slice before the resume point must not enter the running CRC that later
    // bounds build on.
    CRC32 last = mAccumulateCrc32;
    Slurp(last, mDataSliceBuffer);
    mState = {.BlockCrc32Size = static_cast<qint64>(mNextSliceBound / 2),
              .BlockCrc32Value = mAccumulateCrc32.Crc32Result(),
              .LastCrc32Size = end,
              .LastCrc32Value = last.Crc32Result()};
}

quint64 DownloadCheckpoint::ComputeDataSliceNextBound(qint64 size)
{
    // 5000 >> 10 is 4, which is three bits wide, so the next bound is 1024 << 3 = 8192. A size of
    // exactly 1024 gives 2048: a bound that has been reached counts as passed.
    const quint64 firstBounds = static_cast<quint64>(size) >> SIZE_CRC32_COMPUTE_SLICE_SHIFT;
    return SIZE_CRC32_COMPUTE_SLICE_SIZE << std::bit_width(firstBounds);
}

QByteArray DownloadCheckpoint::SliceEndingWith(QByteArrayView bytes) const
{
    const qsizetype own = std::min<qsizetype>(bytes.size(), SIZE_CRC32_COMPUTE_SLICE_SHIFT);
    return mDataSliceBuffer.right(SIZE_CRC32_COMPUTE_SLICE_SHIFT - own).append(bytes.last(own));
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
