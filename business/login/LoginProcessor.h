#pragma once

#include "business/RetryBase.h"
#include "business/login/LoginSubType.h"

#include <optional>

namespace BusinessLogic::Login {

/// The sign-in request. Only a network failure is retried: every answer of the login service is final.
class LoginProcessor final : public RetryBase
{
public:
    struct LoginResultStoken
    {
        QString tamberStoken;
        QString qovStoken;

        static void JsonMembers(auto& self, auto member)
        {
            member("qov", self.qovStoken);
            member("tamber", self.tamberStoken);
        }
    };

    struct LoginResult : ResultBase
    {
        qint64 logid = 0;
        QString uname;
        qint64 uid = 0;
        QString vtrax;
        int needvcode = 0;
        QString vcodestr;
        /// How the service read the account name: 3 as a phone number, 1 or 2 as a user name or an e-mail address.
        int logintype = 0;
        QString displayname;
        QString errMsg;
        std::optional<LoginResultStoken> stokenList;

        static void JsonMembers(auto& self, auto member)
        {
            ResultBase::JsonMembers(self, member);
            member("displayname", self.displayname);
            member("errMsg", self.errMsg);
            member("logid", self.logid);
            member("logintype", self.logintype);
            member("needvcode", self.needvcode);
            member("stoken_list", self.stokenList);
            member("uid", self.uid);
            member("uname", self.uname);
            member("vcodestr", self.vcodestr);
            member("vtrax", self.vtrax);
        }
    };

    /// Throws std::invalid_argument for the invalid sub type or an empty text.
    static void RequireAccount(LoginSubType subType, const QString& accountName, const QString& password);

    void Init(const QString& url, LoginSubType subType, const QString& accountName, const QString& password,
              const QString& verifyCode, const QString& verifyCodeString);
    /// The reply with its error number converted to a sign-in number; nothing when it was the JSON `null`.
    QCoro::Task<std::optional<LoginResult>> Login();

private:
    QString GetRequestUrl() const override { return mUrl; }
    QString GetLoggerTag() const override { return "LoginProcessor"; }
    QByteArray GetHttpPostContent() const override;
    bool IsServerNeedRetry(int errorCode) const override;
    void AnnounceFailure(int errorCode) const override;

    QString mUrl;
    bool mIsPhone = false;
    bool mMergeLogin = false;
    QString mAccountName;
    QString mPassword;
    QString mVerifyCode;
    QString mVerfiyCodeString;
};

} // namespace BusinessLogic::Login
