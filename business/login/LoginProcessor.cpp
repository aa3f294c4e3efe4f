/*
 * Builds the sign-in request, sends it through RetryBase and converts the answer's error number.
 * Init must come before Login, since it stores the address and the values that GetHttpPostContent
 * turns into a signed form. The announced failure goes through the same conversion as the returned
 * result, so both use the same numbering.
 */
#include "business/login/LoginProcessor.h"

#include "business/PassportErrorCodeConstant.h"
#include "business/config/AppConfig.h"
#include "business/login/PassportForm.h"

#include <stdexcept>

namespace BusinessLogic::Login {

using PassportErrorCodeConstant::ConvertPassportErrNo;

void LoginProcessor::RequireAccount(LoginSubType subType, const QString& accountName, const QString& password)
{
    if (subType == LoginSubType::LOGINTYPE_SUBTYPE_INVALIDTYPE || accountName.isEmpty() || password.isEmpty())
        throw std::invalid_argument("The kind of account, its name or its password is missing.");
}

void LoginProcessor::Init(const QString& url, LoginSubType subType, const QString& accountName, const QString& password,
                          const QString& verifyCode, const QString& verifyCodeString)
{
    RequireAccount(subType, accountName, password);
    mUrl = url;
    // The type is read as flags: the phone type, 1, gives isphone 1 and no loginmerge, while type
    // 4 gives isphone 0 and loginmerge true.
    mIsPhone = HasFlag(subType, LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_ACCOUNT_PHONE);
    mMergeLogin = HasFlag(subType, LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_UNKNOWWN);
    mAccountName = accountName;
    mPassword = password;
    mVerifyCode = verifyCode;
    mVerfiyCodeString = verifyCodeString;
}

QCoro::Task<std::optional<LoginProcessor::LoginResult>> LoginProcessor::Login()
{
    const auto self = KeepAlive();
    LoginResult result = co_await DoPostRequest<LoginResult>();
    // The JSON null has no error number to convert, so the caller gets no result, which
    // Login::LoginInternal reports as NETWORK_FAIL.
    if (WasReplyNull())
        co_return std::nullopt;
    result.errNo = ConvertPassportErrNo(result.errNo);
    co_return result;
}

QByteArray LoginProcessor::GetHttpPostContent() const
{
    QMap<QString, QString> fields{
        {"clientid", AppConfig::DeviceUid()},
        {"clientip", ""},
        {"isphone", mIsPhone ? "1" : "0"},
        {"logictype", "0"},
        {"login_type", "3"},
        {"password", QString::fromLatin1(mPassword.toUtf8().toBase64())},
        {"subpro", "tamber_winuwp"},
        {"username", mAccountName},
    };
    if (mMergeLogin)
        fields.insert("loginmerge", "true");
    // The two belong together, so one without the other is left out. They must go in before Sign,
    // whose signature covers the fields it is given.
    if (!mVerifyCode.isEmpty() && !mVerfiyCodeString.isEmpty())
        fields.insert({{"vcodestr", mVerfiyCodeString}, {"verifycode", mVerifyCode}});
    return PassportForm::Sign(fields);
}

bool LoginProcessor::IsServerNeedRetry(int errorCode) const
{
    return errorCode == NuveErrorCodeConstant::NETWORK_FAIL;
}

// Unconverted, -3 to -6 would read as a rejected session and set off another sign-in.
void LoginProcessor::AnnounceFailure(int errorCode) const
{
    RetryBase::AnnounceFailure(WasReplyNull() ? NuveErrorCodeConstant::NETWORK_FAIL : ConvertPassportErrNo(errorCode));
}

} // namespace BusinessLogic::Login
