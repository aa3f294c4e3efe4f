#include "business/transfer/upload/UploadRequest.h"

#include "platform/Clock.h"
#include "platform/Errors.h"

#include <stdexcept>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

using namespace Platform;

void UploadRequest::Abandon()
{
    mAbandoned = true;
    CancelRequest();
}

void UploadRequest::SetRequest(QString url, const QByteArrayList& bodyParts)
{
    if (url.isEmpty())
        throw std::invalid_argument("");
    mUrl = std::move(url);
    mBody = bodyParts.join('&');
}

QByteArray UploadRequest::FileVersionParts(qint64 lastMTimeTicks, const QStringList& blockMd5List)
{
    const auto modified = std::chrono::duration_cast<std::chrono::seconds>(Ticks(lastMTimeTicks) - UNIX_EPOCH_TICKS);
    // The service expects the brackets, quotes and commas as they are.
    return ConvertFormUtf8Param("local_mtime", QString::number(modified.count())) + "&block_list=[\"" +
           blockMd5List.join("\",\"").toUtf8() + "\"]";
}

QByteArray UploadRequest::AnnouncementParts(const QString& serverPath, qint64 totalSize, qint64 lastMTimeTicks,
                                            const QStringList& blockMd5List)
{
    if (serverPath.isEmpty() || totalSize < 0 || lastMTimeTicks <= 0 || blockMd5List.isEmpty())
        throw std::invalid_argument("");
    return ConvertFormUtf8Params({{"path", serverPath}, {"size", QString::number(totalSize)}}) + '&' +
           FileVersionParts(lastMTimeTicks, blockMd5List);
}

QByteArray UploadRequest::GetHttpPostContent() const
{
    if (mAbandoned)
        throw OperationCancelled();
    return mBody;
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
