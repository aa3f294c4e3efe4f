#pragma once

#include "business/transfer/upload/UploadRequest.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

struct PrecreateResult : ResultBase
{
    qint64 requestId = 0;
    QString uploadId;
    int returnType = 0;
    /// The indexes of the blocks that the service still needs.
    QList<int> blockList;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("block_list", self.blockList);
        member("request_id", self.requestId);
        member("return_type", self.returnType);
        member("uploadid", self.uploadId);
    }
};

/// Announces an upload, or with its id an interrupted one, and learns which blocks to send.
class PrecreateProcessor final : public UploadRequest
{
public:
    PrecreateProcessor() : UploadRequest("PrecreateProcessor") {}

    QCoro::Task<PrecreateResult> Precreate() { return DoPostRequest<PrecreateResult>(); }

private:
    QByteArray Body() const override;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
