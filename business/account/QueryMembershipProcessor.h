#pragma once

#include "business/account/AccountRequest.h"
#include "business/account/EMembershipLevel.h"

#include <QList>

namespace BusinessLogic::AppLogicCenter {

struct ProductItem
{
    QString productId;
    qint64 startTime = 0;
    qint64 endTime = 0;
    QString buyTime;
    QString cluster;
    QString detailCluster;
    QString productName;
    QString status;
    int functionNum = 0;

    static void JsonMembers(auto& self, auto member)
    {
        member("buy_time", self.buyTime);
        member("cluster", self.cluster);
        member("detail_cluster", self.detailCluster);
        member("end_time", self.endTime);
        member("function_num", self.functionNum);
        member("product_id", self.productId);
        member("product_name", self.productName);
        member("start_time", self.startTime);
        member("status", self.status);
    }
};

struct QueryUserResult : ResultBase
{
    qint64 requestId = 0;
    /// The service's clock, which the products' times go by.
    qint64 currentTime = 0;
    QList<ProductItem> productInfos;

    /// The highest level that a current product grants.
    EMembershipLevel Level() const;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("currenttime", self.currentTime);
        member("product_infos", self.productInfos);
        member("request_id", self.requestId);
    }
};

/// Asks which membership products the user has.
class QueryMembershipProcessor final : public AccountRequest
{
public:
    QCoro::Task<QueryUserResult> QueryUser() { return DoPostRequest<QueryUserResult>(); }

private:
    QString GetLoggerTag() const override { return "QueryMembershipProcessor"; }
};

} // namespace BusinessLogic::AppLogicCenter
