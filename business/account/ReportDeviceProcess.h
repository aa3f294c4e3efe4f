#pragma once

#include "business/account/AccountRequest.h"

namespace BusinessLogic::AppLogicCenter {

struct ReportDeviceResult : ResultBase
{
    qint64 requestId = 0;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("request_id", self.requestId);
    }
};

/// Tells the service that the program runs on this device. It needs no session.
class ReportDeviceProcess final : public AccountRequest
{
public:
    QCoro::Task<ReportDeviceResult> ReportDevice() { return DoPostRequest<ReportDeviceResult>(); }

private:
    QString GetLoggerTag() const override { return "ReportDeviceProcess"; }
    QByteArray GetHttpPostContent() const override;
};

} // namespace BusinessLogic::AppLogicCenter
