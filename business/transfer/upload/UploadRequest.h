#pragma once

#include "business/transfer/TransferRequest.h"

#include <QStringList>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// A control request that describes one version of a local file to the service.
class UploadRequest : public TransferRequest
{
public:
    /// std::invalid_argument for values that name no file. The upload id may be empty.
    void Init(QString url, const QString& serverPath, qint64 totalSize, const QString& uploadId, qint64 lastMTimeTicks,
              const QStringList& blockMd5List);

protected:
    using TransferRequest::TransferRequest;

    /// The pair "local_mtime" and the block list, which follow each other in every body.
    QByteArray FileVersionParts() const;
    /// The common beginning of the precreate and commit bodies.
    QByteArray AnnouncementParts() const;

    QString mServerPath;
    qint64 mTotalSize = 0;
    QStringList mBlockMd5List;
    QString mUploadId;
    qint64 mLastModifyTimeTicks = 0;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
