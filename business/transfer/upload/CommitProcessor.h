/*
 * Turns a finished upload into a cloud file: Commit posts the form from Body and parses the answer
 * into a CommitResult.
 */
#pragma once

#include "business/transfer/upload/Info.h"
#include "business/transfer/upload/UploadRequest.h"

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

struct CommitResult : ResultBase, Info
{
    static void JsonMembers(auto& self, auto member)
    {
        // Both calls read the same JSON object, so the file's fields sit beside the status, not
        // nested under a key.
        ResultBase::JsonMembers(self, member);
        Info::JsonMembers(self, member);
    }
};

/// Creates the cloud file from its uploaded blocks.
class CommitProcessor final : public UploadRequest
{
public:
    CommitProcessor() : UploadRequest("CommitProcessor") {}

    QCoro::Task<CommitResult> Commit() { return DoPostRequest<CommitResult>(); }

private:
    QByteArray Body() const override;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
