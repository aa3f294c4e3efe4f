/*
 * Fetches the servers for block uploads with a POST whose body is empty, so the URL alone says
 * what is asked. Init sets that URL and has to run before QueryUrlList, which parses the answer
 * into a QueryUrlListResult.
 */
#pragma once

#include "business/transfer/TransferRequest.h"

#include <QStringList>

#include <utility>

namespace BusinessLogic::FileTransfer::TaskProcessor::Upload {

/// Asks the storage service which servers take block uploads.
class QueryUrlListProcessor final : public TransferRequest
{
public:
    struct QueryUrlListResult : ResultBase
    {
        int errorCode = 0;
        QString clientIp;
        QStringList servers;
        QString host;
        /// For how many seconds the answer may be used.
        int expire = 0;
        qint64 requestId = 0;

        static void JsonMembers(auto& self, auto member)
        {
            // The base reads its own members first. The keys below are the service's spelling and
            // differ from the member names: servers, for one, is filled from "server".
            ResultBase::JsonMembers(self, member);
            member("client_ip", self.clientIp);
            member("error_code", self.errorCode);
            member("expire", self.expire);
            member("host", self.host);
            member("request_id", self.requestId);
            member("server", self.servers);
        }
    };

    QueryUrlListProcessor() : TransferRequest("QueryUrlListProcessor") {}

    void Init(QString url) { SetUrl(std::move(url)); }
    QCoro::Task<QueryUrlListResult> QueryUrlList() { return DoPostRequest<QueryUrlListResult>(); }

private:
    QByteArray Body() const override { return {}; }
};

} // namespace BusinessLogic::FileTransfer::TaskProcessor::Upload
