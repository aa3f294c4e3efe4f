#include "business/transfer/upload/ComputeFileInfoProcessor.h"

#include "business/NuveErrorCodeConstant.h"
#include "common/log/Logger.h"
#include "common/utility/CRC32.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/Format.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {
namespace {

using namespace CommonLib;
using namespace Platform;

constexpr char TAG[] = "ComputeFileInfoProcessor";
constexpr qint64 READ_SIZE = 256 * 1024;

} // namespace

void ComputeFileInfoProcessor::Init(qint64 cmdId, UploadSource source, qint64 blockUnitSize, qint64 sliceSize)
{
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
    return mStopped ? NuveErrorCodeConstant::LOCAL_USER_CANCEL : errNo;
}

int ComputeFileInfoProcessor::HashFile()
{
    const qint64 totalSize = mSource->Size();
    std::vector<char> buffer(READ_SIZE);
    Md5 total;
    Md5 slice;
    Md5 block;
    Utility::CRC32 crc;

    qint64 position = 0;
    do {
        const qint64 count = std::min(READ_SIZE, totalSize - position);
        if (!mSource->ReadBytesFromStream(position, std::span(buffer).first(count))) {
            Logger::E(TAG, Format("{0} read file error at {1}, len={2}", mCmdId, position, count));
            return NuveErrorCodeConstant::LOCAL_READ_FILE_FAIL;
        }
        position += count;

        const QByteArrayView bytes(buffer.data(), count);
        crc.SlurpBlock(bytes, 0, count);
        block.Add(bytes);
        total.Add(bytes);
        if (position <= mSliceSize)
            slice.Add(bytes);

        if (position == mSliceSize)
            mSliceMd5 = slice.Finish();
        if (position % mBlockUnitSize == 0 || position == totalSize)
            mBlockMd5List.append(block.Finish());
    } while (position < totalSize && !mStopped);

    mTotalMd5 = total.Finish();
    mTotalCrc32 = QString::number(static_cast<quint32>(crc.Crc32Result()));
    return NuveErrorCodeConstant::SUCCESS;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
