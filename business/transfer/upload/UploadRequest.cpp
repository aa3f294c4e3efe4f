/*
 * Holds the description of a file version and builds from it the form parts shared by the request
 * bodies. Init must come first, since the parts are made from the values it stores.
 */
#include "business/transfer/upload/UploadRequest.h"

#include "platform/Clock.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

using namespace Platform;

void UploadRequest::Init(QString url, const QString& serverPath, qint64 totalSize, const QString& uploadId,
                         qint64 lastMTimeTicks, const QStringList& blockMd5List)
{
    // All values are checked before any is stored. A size of zero passes, but even then the block
    // list needs an entry.
    if (serverPath.isEmpty() || totalSize < 0 || lastMTimeTicks <= 0 || blockMd5List.isEmpty())
        throw std::invalid_argument("");
    SetUrl(std::move(url));
    mServerPath = serverPath;
    mTotalSize = totalSize;
    mBlockMd5List = blockMd5List;
    mUploadId = uploadId;
    mLastModifyTimeTicks = lastMTimeTicks;
}

QByteArray UploadRequest::FileVersionParts() const
{
    // Whole seconds since the Unix epoch, with the fraction dropped: 1.9 becomes 1. Checksums a
    // and b give block_list=["a","b"].
    const auto modified =
        std::chrono::duration_cast<std::chrono::seconds>(Ticks(mLastModifyTimeTicks) - UNIX_EPOCH_TICKS);
    // The service expects the brackets, quotes and commas as they are.
    return ConvertFormUtf8Param("local_mtime", QString::number(modified.count())) + "&block_list=[\"" +
           mBlockMd5List.join("\",\"").toUtf8() + "\"]";
}

QByteArray UploadRequest::AnnouncementParts() const
{
    return ConvertFormUtf8Params({{"path", mServerPath}, {"size", QString::number(mTotalSize)}}) + '&' +
           FileVersionParts();
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
