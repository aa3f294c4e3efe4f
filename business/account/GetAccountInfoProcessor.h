#pragma once

#include "business/account/AccountRequest.h"

namespace BusinessLogic::AppLogicCenter {

struct GetAccountInfoResult : ResultBase
{
    qint64 uk = 0;
    int type = 0;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("type", self.type);
        member("uk", self.uk);
    }
};

/// Asks for the user's account key.
class GetAccountInfoProcessor final : public AccountRequest
{
public:
    QCoro::Task<GetAccountInfoResult> GetUk() { return DoPostRequest<GetAccountInfoResult>(); }

private:
    QString GetLoggerTag() const override { return "GetAccountInfoProcessor"; }
};

} // namespace BusinessLogic::AppLogicCenter
