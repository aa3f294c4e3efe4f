#pragma once

#include "business/transfer/download/CloudFileRequest.h"

#include <QList>

#include <optional>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {

/// Asks the storage service for the links from which a file can be fetched, and for the rules of using them.
class QueryUrlListProcessor final : public CloudFileRequest
{
public:
    struct RankParam
    {
        int maxContinuousFailure = 0;
        int bakRankSliceNum = 0;

        static void JsonMembers(auto& self, auto member)
        {
            member("bak_rank_slice_num", self.bakRankSliceNum);
            member("max_continuous_failure", self.maxContinuousFailure);
        }
    };

    struct UrlListItem
    {
        QString url;
        int rank = 0;
        QString host;

        static void JsonMembers(auto& self, auto member)
        {
            member("host", self.host);
            member("rank", self.rank);
            member("url", self.url);
        }
    };

    struct QueryUrlListResult : ResultBase
    {
        int errorCode = 0;
        QString clientIp;
        QList<UrlListItem> urls;
        std::optional<RankParam> rankParam;
        /// The speed limit in KiB a second.
        qint64 sl = 0;
        int minTimeout = 0;
        int maxTimeout = 0;

        static void JsonMembers(auto& self, auto member)
        {
            ResultBase::JsonMembers(self, member);
            member("client_ip", self.clientIp);
            member("error_code", self.errorCode);
            member("max_timeout", self.maxTimeout);
            member("min_timeout", self.minTimeout);
            member("rank_param", self.rankParam);
            member("sl", self.sl);
            member("urls", self.urls);
        }
    };

    QueryUrlListProcessor() : CloudFileRequest("QueryUrlListProcessor") {}

    QCoro::Task<QueryUrlListResult> QueryUrlList() { return DoPostRequest<QueryUrlListResult>(); }

private:
    QByteArray Body() const override { return ConvertFormUtf8Param("path", mServerPath); }
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
