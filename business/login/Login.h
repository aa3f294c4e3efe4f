/*
 * Holds one account together with what is needed to sign it in again. Being signed in and being
 * known are kept apart: mLoginSuccess drops when an attempt starts, while mUser lasts until
 * another user replaces it or a sign-out finishes. DisplayName, LoginAccount and LoginUid throw
 * InvalidOperation when nobody is signed in.
 */
#pragma once

#include "business/login/ILogin.h"
#include "business/login/LoginMessages.h"
#include "business/login/LoginProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace BusinessLogic::Login {

/// The process's login state.
class Login final : public QObject, public ILogin
{
public:
    QCoro::Task<void> LogIn(LoginSubType subType, const QString& accountName, const QString& password) override;
    QCoro::Task<void> VerifyLogin(const QString& password, const QString& verifyCode) override;
    QString GetAutoLoginRedirectUrl(const QString& url) const override;
    QCoro::Task<void> ReLogin() override;
    QString DisplayName() const override;
    QString LoginAccount() const override;
    qint64 LoginUid() const override;
    QCoro::Task<void> Logout() override;
    void SetLoginInformation(LoginSubType subType, const QString& accountName, const QString& password, qint64 uid,
                             const QString& displayName, const QString& vtrax, const QString& tamberStoken,
                             const QString& qovStoken) override;
    bool IsSignedIn() const override { return mLoginSuccess; }
    std::optional<SessionUser> LastKnownUser() const override { return mUser; }
    std::optional<SessionId> CurrentSession() const override;

private:
    QCoro::Task<void> LoginInternal(QString verifyCode, QString verifyCodeString);
    void TakeReply(const LoginProcessor::LoginResult& reply);
    void SetUser(qint64 uid, const QString& displayName);
    void RequireSignedIn() const;
    QCoro::Task<int> PostLogout();
    void Reset();

    LoginSubType mLoginSubType{};
    QString mAccountName;
    QString mPassword;
    // Set by a reply that asks for a code and handed back once by VerifyLogin.
    QString mVerifyCodeString;
    std::optional<SessionUser> mUser;
    // Emptied when an attempt starts; PostLogout sends no request while it is empty.
    QString mVtrax;
    QString mTamberStoken;
    QString mQovStoken;
    bool mLoginSuccess = false;
    // Weak, so that Logout can cancel a request still under way without prolonging its life.
    std::weak_ptr<LoginProcessor> mLoginProcessor;
    /// Grows when a sign-out begins and when it ends. An operation that finds it changed has been overtaken.
    int mEpoch = 0;
    // True from the start of a sign-out until Reset.
    bool mSigningOut = false;
};

} // namespace BusinessLogic::Login
