/*
 * Ends a session at the login service with a signed post that carries the session's vtrax. Init
 * must precede Logout.
 */
#include "business/login/LogoutProcessor.h"

#include "business/config/AppConfig.h"
#include "business/login/PassportForm.h"
#include "platform/Crypto.h"

#include <stdexcept>

namespace BusinessLogic::Login {

void LogoutProcessor::Init(const QString& url, const QString& vtrax)
{
    if (url.isEmpty() || vtrax.isEmpty())
        throw std::invalid_argument("The address or the session credential is empty.");
    mUrl = url;
    mVtrax = vtrax;
}

QCoro::Task<LogoutProcessor::LogoutResult> LogoutProcessor::Logout()
{
    const auto self = KeepAlive();
    LogoutResult result = co_await DoPostRequest<LogoutResult>();
    // A null reply holds no error number, so it is reported as a network failure.
    if (WasReplyNull())
        result.errNo = NuveErrorCodeConstant::NETWORK_FAIL;
    co_return result;
}

QByteArray LogoutProcessor::GetHttpPostContent() const
{
    // The hash covers vtrax followed directly by the key, with no separator.
    const QString token = Platform::Md5Hex((mVtrax + AppConfig::PassportKey()).toUtf8());
    return PassportForm::Sign({{"kxstoken", token}, {"vtrax", mVtrax}});
}

} // namespace BusinessLogic::Login
