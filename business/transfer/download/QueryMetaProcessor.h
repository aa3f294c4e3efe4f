#pragma once

#include "business/transfer/download/CloudFileRequest.h"

#include <QList>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// Asks the service for a cloud file's present size and MD5.
class QueryMetaProcessor final : public CloudFileRequest
{
public:
    struct FileMetaItem
    {
        int errNo = 0;
        QString md5;
        qint64 size = 0;

        static void JsonMembers(auto& self, auto member)
        {
            member("errno", self.errNo);
            member("md5", self.md5);
            member("size", self.size);
        }
    };

    struct QueryMetaResult : ResultBase
    {
        qint64 requestId = 0;
        QList<FileMetaItem> info;

        static void JsonMembers(auto& self, auto member)
        {
            ResultBase::JsonMembers(self, member);
            member("info", self.info);
            member("request_id", self.requestId);
        }
    };

    QueryMetaProcessor() : CloudFileRequest("QueryMetaProcessor") {}

    QCoro::Task<QueryMetaResult> QueryMeta() { return DoPostRequest<QueryMetaResult>(); }

private:
    QByteArray Body() const override { return "target=[" + ConvertJsonUtf8WithQuote(mServerPath) + ']'; }
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
