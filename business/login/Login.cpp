/*
 * Signs a user in and out of the login service and keeps the resulting session in memory. LogIn,
 * VerifyLogin and ReLogin go through LoginInternal, which publishes a start message, awaits a
 * LoginProcessor request and leaves the reply to TakeReply, which updates the members and
 * publishes the outcome. SetLoginInformation sets a session without a request. Logout cancels a
 * sign-in under way, posts the sign-out and clears the state through Reset. A sign-in that finds
 * mEpoch changed when its reply arrives discards that reply.
 */
#include "business/login/Login.h"

#include "business/Utility.h"
#include "business/config/AppConfig.h"
#include "business/login/LogoutProcessor.h"
#include "platform/Async.h"
#include "platform/Crypto.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Messenger.h"

#include <stdexcept>
#include <utility>

namespace BusinessLogic::Login {

using namespace Platform;
using namespace NuveErrorCodeConstant;
using enum LoginSubType;

namespace {

// The service's numbering differs from the enum's: its 3 becomes the phone flag, whose value is 1.
// Other numbers, such as the default 0, yield the invalid type, which
// LoginProcessor::RequireAccount refuses.
LoginSubType SubTypeOf(int loginType)
{
    switch (loginType) {
    case 1:
    case 2:
        return LOGINTYPE_SUBTYPE_KELPA_PASSPORT_ACCOUNT_UNAME_OR_EMAIL;
    case 3:
        return LOGINTYPE_SUBTYPE_KELPA_PASSPORT_ACCOUNT_PHONE;
    default:
        return LOGINTYPE_SUBTYPE_INVALIDTYPE;
    }
}

QString GetPassportRsaCipherPassword(const QString& password, qint64 timestamp)
{
    // The plain text is the 32 hex digits of the password's MD5, a 0x01 byte and the decimal
    // timestamp; a ten-digit timestamp makes 43 bytes.
    const QByteArray plain = Md5Hex(password.toUtf8()).toLatin1() + '\x01' + QByteArray::number(timestamp);
    const QByteArray publicKey = QByteArray::fromHex(AppConfig::PassportRSAPublicKey().toLatin1());
    return QString::fromLatin1(RsaEncrypt(publicKey, plain).toBase64());
}

} // namespace

QCoro::Task<void> Login::LogIn(LoginSubType subType, const QString& accountName, const QString& password)
{
    // Throws before a member changes, so a refused call leaves the current account as it was.
    LoginProcessor::RequireAccount(subType, accountName, password);
    mLoginSubType = subType;
    mAccountName = accountName;
    mPassword = password;
    mVerifyCodeString.clear();
    return LoginInternal({}, {});
}

QCoro::Task<void> Login::VerifyLogin(const QString& password, const QString& verifyCode)
{
    mPassword = password;
    // Taken out even when the check below throws, so a code string serves one call; the next comes
    // with a reply that has needvcode set.
    const QString verifyCodeString = std::exchange(mVerifyCodeString, {});
    if (password.isEmpty() || verifyCode.isEmpty())
        throw std::invalid_argument("The password or the verification code is empty.");
    return LoginInternal(verifyCode, verifyCodeString);
}

QCoro::Task<void> Login::ReLogin()
{
    // During a sign-out this ends at once, with no request and no message.
    if (mSigningOut)
        co_return;
    mVerifyCodeString.clear();
    co_await LoginInternal({}, {});
}

QCoro::Task<void> Login::LoginInternal(QString verifyCode, QString verifyCodeString)
{
    const auto request = std::make_shared<LoginProcessor>();
    request->Init(AppConfig::LoginUrl(), mLoginSubType, mAccountName, mPassword, verifyCode, verifyCodeString);
    mLoginProcessor = request;
    const int epoch = mEpoch;
    // Filled in now because a sign-out during the wait empties the members through Reset, and the
    // message must still name this attempt's account.
    LoginEndMessage failure{.LoginSubType = mLoginSubType, .ErrorCode = NETWORK_FAIL, .AccountName = mAccountName};

    Publish(LoginStartMessage{.LoginSubType = mLoginSubType, .AccountName = mAccountName});
    // mUser stays, so CurrentSession and LastKnownUser still answer during a re-login and after a
    // failed one.
    mLoginSuccess = false;
    mVtrax.clear();
    mTamberStoken.clear();
    mQovStoken.clear();

    const std::optional<LoginProcessor::LoginResult> reply = co_await WhileAlive(this, request->Login());
    // Checked before the reply is looked at: even a successful answer must not bring back a user
    // who has signed out meanwhile.
    if (epoch != mEpoch) {
        failure.ErrorCode = LOCAL_USER_CANCEL;
        Publish(failure);
    } else if (!reply) {
        Publish(failure);
    } else {
        TakeReply(*reply);
    }
}

void Login::TakeReply(const LoginProcessor::LoginResult& reply)
{
    // Built before mLoginSubType changes, so it names the kind that was sent. When a successful
    // reply to an attempt of type 4 has logintype 3, the end message carries the phone type
    // instead.
    const LoginNeedVerifyCodeMessage needCode{
        .LoginSubType = mLoginSubType, .AccountName = mAccountName, .VCodeStr = reply.vcodestr};
    const auto tokens = reply.stokenList.value_or(LoginProcessor::LoginResultStoken());

    mLoginSuccess = reply.errNo == SUCCESS;
    mVtrax = reply.vtrax;
    mTamberStoken = tokens.tamberStoken;
    mQovStoken = tokens.qovStoken;
    if (reply.needvcode != 0)
        mVerifyCodeString = reply.vcodestr;
    if (mLoginSuccess) {
        SetUser(reply.uid, reply.displayname);
        mLoginSubType = SubTypeOf(reply.logintype);
    }

    const LoginEndMessage end{.LoginSubType = mLoginSubType,
                              .ErrorCode = reply.errNo,
                              .AccountName = mAccountName,
                              .Password = mPassword,
                              .Uid = reply.uid,
                              .DisplayName = reply.displayname,
                              .VTRAX = reply.vtrax,
                              .TamberStoken = mTamberStoken,
                              .QovStoken = mQovStoken};
    if (reply.needvcode != 0)
        Publish(needCode);
    Publish(end);
}

void Login::SetLoginInformation(LoginSubType subType, const QString& accountName, const QString& password, qint64 uid,
                                const QString& displayName, const QString& vtrax, const QString& tamberStoken,
                                const QString& qovStoken)
{
    mLoginSubType = subType;
    mAccountName = accountName;
    mPassword = password;
    SetUser(uid, displayName);
    mVtrax = vtrax;
    mTamberStoken = tamberStoken;
    mQovStoken = qovStoken;
    mVerifyCodeString.clear();
    mLoginSuccess = true;
}

void Login::SetUser(qint64 uid, const QString& displayName)
{
    mUser = SessionUser{.uid = uid, .displayName = displayName.isEmpty() ? mAccountName : displayName};
}

QString Login::DisplayName() const
{
    RequireSignedIn();
    return mUser->displayName;
}

QString Login::LoginAccount() const
{
    RequireSignedIn();
    return mAccountName;
}

qint64 Login::LoginUid() const
{
    RequireSignedIn();
    return mUser->uid;
}

std::optional<SessionId> Login::CurrentSession() const
{
    if (!mUser)
        return std::nullopt;
    // The serial grows at both ends of a sign-out: a first session has 0, then 1 with ending set
    // while it is signed out, and the next user gets 2.
    return SessionId{.uid = mUser->uid, .serial = mEpoch, .ending = mSigningOut};
}

void Login::RequireSignedIn() const
{
    // mLoginSuccess becomes true only where SetUser is called as well, so the getters may
    // dereference mUser after this check.
    if (!mLoginSuccess)
        throw InvalidOperation("Nobody is signed in.");
}

QString Login::GetAutoLoginRedirectUrl(const QString& url) const
{
    const auto encoded = [](const QString& value) { return QString::fromLatin1(Common::Utility::UrlEncode(value)); };
    // Goes both into t and into the encrypted password, so the two carry the same time.
    const qint64 timestamp = Common::Utility::GetTimeStamp();
    const bool isPhone = HasFlag(mLoginSubType, LOGINTYPE_SUBTYPE_KELPA_PASSPORT_ACCOUNT_PHONE);
    // The service takes the target as it is, not encoded.
    return Format("{0}?tpl={1}&cv=0&cert_id=1&id={2}&t={3}&sauth={4}&u={5}&charset=utf8&isphone={6}",
                  AppConfig::PassportAutoLoginRedirectUrl(), AppConfig::PassportTpl(), encoded(mAccountName), timestamp,
                  encoded(GetPassportRsaCipherPassword(mPassword, timestamp)), url, isPhone ? 1 : 0);
}

QCoro::Task<void> Login::Logout()
{
    // Comes before the check for a user, so a call without a session still cancels a first sign-in
    // and then throws.
    ++mEpoch;
    if (const auto signIn = mLoginProcessor.lock())
        signIn->CancelRequest();
    if (!mUser)
        throw InvalidOperation("There is no session to end.");

    mSigningOut = true;
    const int errorCode = co_await WhileAlive(this, PostLogout());
    // Of two overlapping sign-outs the first to end does the work; by now the next user may have signed in.
    if (!mSigningOut)
        co_return;
    Reset();
    Publish(LogoutEndMessage{.ErrorCode = errorCode});
}

QCoro::Task<int> Login::PostLogout()
{
    // After a failed re-login the service knows of no session.
    if (mVtrax.isEmpty())
        co_return SUCCESS;
    LogoutProcessor request;
    request.Init(AppConfig::LogoutUrl(), mVtrax);
    co_return (co_await request.Logout()).errNo;
}

void Login::Reset()
{
    // This call leaves a user with uid 0 and mLoginSuccess true, so the lines after it must undo
    // both.
    SetLoginInformation(LOGINTYPE_SUBTYPE_INVALIDTYPE, {}, {}, 0, {}, {}, {}, {});
    mUser.reset();
    mLoginSuccess = false;
    mSigningOut = false;
    ++mEpoch;
}

} // namespace BusinessLogic::Login
