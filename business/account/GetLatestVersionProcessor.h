#pragma once

#include "business/account/AccountRequest.h"

namespace BusinessLogic::AppLogicCenter {

struct GetLatestVersionResult : ResultBase
{
    QString version;
    QString detail;
    QString url;
    int forceUpdate = 0;
    int versionCode = 0;

    /// Whether this is a complete offer of a version above the first three numbers of `appVersion`.
    bool IsUpdateFor(const QString& appVersion) const;

    static void JsonMembers(auto& self, auto member)
    {
        ResultBase::JsonMembers(self, member);
        member("detail", self.detail);
        member("force_update", self.forceUpdate);
        member("url", self.url);
        member("version", self.version);
        member("version_code", self.versionCode);
    }
};

/// Asks for the newest version of the program.
class GetLatestVersionProcessor final : public AccountRequest
{
public:
    QCoro::Task<GetLatestVersionResult> GetLatestVersion() { return DoPostRequest<GetLatestVersionResult>(); }

private:
    QString GetLoggerTag() const override { return "GetLatestVersionProcessor"; }
    bool IsServerNeedRetry(int errorCode) const override;
};

} // namespace BusinessLogic::AppLogicCenter
