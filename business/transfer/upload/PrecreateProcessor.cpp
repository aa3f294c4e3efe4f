#include "business/transfer/upload/PrecreateProcessor.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

void PrecreateProcessor::Init(QString url, const QString& serverPath, qint64 totalSize, const QString& uploadId,
                              qint64 lastMTimeTicks, const QStringList& blockMd5List)
{
    QByteArrayList parts{AnnouncementParts(serverPath, totalSize, lastMTimeTicks, blockMd5List)};
    if (!uploadId.isEmpty())
        parts.append(ConvertFormUtf8Param("uploadid", uploadId));
    parts.append("isdir=0&autoinit=1&method=post&rtype=2");
    SetRequest(std::move(url), parts);
}

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
