#pragma once

#include "business/RetryBase.h"

namespace BusinessLogic::Login {

/// The sign-out request. Its failure is not announced, so that a rejected session sets off no new sign-in.
class LogoutProcessor final : public RetryBase
{
public:
    using LogoutResult = ResultBase;

    LogoutProcessor() : RetryBase(OutsideSessions()) {}

    void Init(const QString& url, const QString& vtrax);
    QCoro::Task<LogoutResult> Logout();

private:
    QString GetRequestUrl() const override { return mUrl; }
    QString GetLoggerTag() const override { return "LogoutProcessor"; }
    QByteArray GetHttpPostContent() const override;
    void AnnounceFailure(int) const override {}

    QString mUrl;
    QString mVtrax;
};

} // namespace BusinessLogic::Login
