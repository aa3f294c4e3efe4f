#pragma once

#include "business/account/AccountRequest.h"

namespace BusinessLogic::AppLogicCenter {

struct ReportUserResult : ResultBase
{
    qint64 requestId = 0;
    /// The enciphered key that signs the common parameters.
    QString uinfo;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("request_id", self.requestId);
        member("uinfo", self.uinfo);
    }
};

/// Tells the service that the user is active.
class ReportUserProcess final : public AccountRequest
{
public:
    QCoro::Task<ReportUserResult> ReportUser() { return DoPostRequest<ReportUserResult>(); }

private:
    QString GetLoggerTag() const override { return "ReportUserProcess"; }
    QByteArray GetHttpPostContent() const override;
};

} // namespace BusinessLogic::AppLogicCenter
