/*
 * Offers the service a file's checksums in place of its bytes. Init checks and stores them, Body
 * writes them into the form together with the file version fields, and IsServerNeedRetry decides
 * which refusals are worth another request.
 */
#include "business/transfer/upload/RapidUploadProcessor.h"

#include "business/NuveErrorCodeConstant.h"

#include <stdexcept>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

void RapidUploadProcessor::Init(QString url, const QString& serverPath, qint64 totalSize, const QString& totalMd5,
                                const QString& sliceMd5, const QString& totalCrc32, qint64 lastMTimeTicks,
                                const QStringList& blockMd5List)
{
    // The slice MD5 is empty for a file shorter than the leading slice, so such a file is rejected
    // here, as is an empty one; callers have to rule both out first.
    if (serverPath.isEmpty() || totalSize <= 0 || totalMd5.isEmpty() || sliceMd5.isEmpty() || totalCrc32.isEmpty() ||
        lastMTimeTicks < 0 || blockMd5List.isEmpty())
        throw std::invalid_argument("");
    SetUrl(std::move(url));
    mServerPath = serverPath;
    mTotalSize = totalSize;
    mTotalMd5 = totalMd5;
    mSliceMd5 = sliceMd5;
    mTotalCrc32 = totalCrc32;
    mLastModifyTimeTicks = lastMTimeTicks;
    mBlockMd5List = blockMd5List;
}

QByteArray RapidUploadProcessor::Body() const
{
    const QByteArray content = ConvertFormUtf8Params({
        {"path", mServerPath},
        {"content-length", QString::number(mTotalSize)},
        {"content-md5", mTotalMd5},
        {"slice-md5", mSliceMd5},
        {"content-crc32", mTotalCrc32},
    });
    return content + '&' + FileVersionParts() + "&rtype=2";
}

bool RapidUploadProcessor::IsServerNeedRetry(int errorCode) const
{
    // This code is a final answer, so it is excluded even where the base would ask again.
    return RetryBase::IsServerNeedRetry(errorCode) && errorCode != NuveErrorCodeConstant::RAPIDUPLOAD_FILE_NOT_EXIST;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
