#include "business/transfer/upload/CommitProcessor.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

void CommitProcessor::Init(QString url, const QString& serverPath, qint64 totalSize, const QString& uploadId,
                           qint64 lastMTimeTicks, const QStringList& blockMd5List)
{
    SetRequest(std::move(url), {AnnouncementParts(serverPath, totalSize, lastMTimeTicks, blockMd5List),
                                ConvertFormUtf8Param("uploadid", uploadId), "isdir=0&method=post&rtype=2"});
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
