#pragma once

#include "business/transfer/upload/Info.h"
#include "business/transfer/upload/UploadRequest.h"

#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

struct RapidUploadResult : ResultBase
{
    std::optional<Info> info;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("info", self.info);
    }
};

/// Asks the service to create the file from its checksums alone, which it can when it already holds the content.
class RapidUploadProcessor final : public UploadRequest
{
public:
    RapidUploadProcessor() : UploadRequest("RapidUploadProcessor") {}

    void Init(QString url, const QString& serverPath, qint64 totalSize, const QString& totalMd5,
              const QString& sliceMd5, const QString& totalCrc32, qint64 lastMTimeTicks,
              const QStringList& blockMd5List);
    QCoro::Task<RapidUploadResult> RapidUpload() { return DoPostRequest<RapidUploadResult>(); }

private:
    QByteArray Body() const override;
    bool IsServerNeedRetry(int errorCode) const override;

    QString mTotalMd5;
    QString mSliceMd5;
    QString mTotalCrc32;
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
