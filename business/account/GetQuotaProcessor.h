#pragma once

#include "business/account/AccountRequest.h"

namespace BusinessLogic::AppLogicCenter {

struct GetQuotaResult : ResultBase
{
    qint64 requestId = 0;
    qint64 total = 0;
    qint64 used = 0;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("request_id", self.requestId);
        member("total", self.total);
        member("used", self.used);
    }
};

/// Asks for the user's total and used cloud space, in bytes.
class GetQuotaProcessor final : public AccountRequest
{
public:
    QCoro::Task<GetQuotaResult> GetQuota() { return DoPostRequest<GetQuotaResult>(); }

private:
    QString GetLoggerTag() const override { return "GetQuotaProcessor"; }
};

} // namespace BusinessLogic::AppLogicCenter
