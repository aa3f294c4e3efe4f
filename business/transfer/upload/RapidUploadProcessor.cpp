#include "business/transfer/upload/RapidUploadProcessor.h"

#include <stdexcept>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

void RapidUploadProcessor::Init(QString url, const QString& serverPath, qint64 totalSize, const QString& totalMd5,
                                const QString& sliceMd5, const QString& totalCrc32, qint64 lastMTimeTicks,
                                const QStringList& blockMd5List)
{
    if (serverPath.isEmpty() || totalSize <= 0 || totalMd5.isEmpty() || sliceMd5.isEmpty() || totalCrc32.isEmpty() ||
        lastMTimeTicks < 0 || blockMd5List.isEmpty())
        throw std::invalid_argument("");

    const QByteArray content = ConvertFormUtf8Params({
        {"path", serverPath},
        {"content-length", QString::number(totalSize)},
        {"content-md5", totalMd5},
        {"slice-md5", sliceMd5},
        {"content-crc32", totalCrc32},
    });
    SetRequest(std::move(url), {content, FileVersionParts(lastMTimeTicks, blockMd5List), "rtype=2"});
}

bool RapidUploadProcessor::IsServerNeedRetry(int errorCode) const
{
    return RetryBase::IsServerNeedRetry(errorCode) && errorCode != NuveErrorCodeConstant::RAPIDUPLOAD_FILE_NOT_EXIST;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
