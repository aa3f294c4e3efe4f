#pragma once

#include "business/transfer/upload/Info.h"
#include "business/transfer/upload/UploadRequest.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

struct CommitResult : ResultBase, Info
{
    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        Info::JsonMembers(self, member);
    }
};

/// Creates the cloud file from its uploaded blocks.
class CommitProcessor final : public UploadRequest
{
public:
    CommitProcessor() : UploadRequest("CommitProcessor") {}

    void Init(QString url, const QString& serverPath, qint64 totalSize, const QString& uploadId, qint64 lastMTimeTicks,
              const QStringList& blockMd5List);
    QCoro::Task<CommitResult> Commit() { return DoPostRequest<CommitResult>(); }
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
