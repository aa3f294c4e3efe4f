#pragma once

#include "business/login/ILogin.h"
#include "business/login/LoginMessages.h"
#include "platform/window/RelayCommand.h"
#include "platform/window/ViewModelBase.h"
#include "platform/window/Visibility.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace KelpaNuve {

/// Collects the account, the password and, when the service asks for one, a verification code; starts the sign-in and
/// shows why it failed. Leaving the page after a success is App's business.
class LoginPageViewModel : public Platform::ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString Account READ Account WRITE SetAccount NOTIFY accountChanged)
    Q_PROPERTY(QString Password READ Password WRITE SetPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString VerifyCode READ VerifyCode WRITE SetVerifyCode NOTIFY verifyCodeChanged)
    Q_PROPERTY(QString CommonError READ CommonError NOTIFY tipsChanged)
    Q_PROPERTY(QString PasswordError READ PasswordError NOTIFY tipsChanged)
    Q_PROPERTY(QString VerifyCodeError READ VerifyCodeError NOTIFY tipsChanged)
    Q_PROPERTY(bool LoginEnabled READ LoginEnabled NOTIFY loginEnabledChanged)
    Q_PROPERTY(Platform::Visibility VCodePanelVisiblity READ VCodePanelVisiblity NOTIFY panelsChanged)
    Q_PROPERTY(Platform::Visibility LoadingPanelVisiblity READ LoadingPanelVisiblity NOTIFY panelsChanged)
    Q_PROPERTY(QString VCodeImage READ VCodeImage NOTIFY vCodeImageChanged)
    Q_PROPERTY(Platform::RelayCommand* LoginCommand MEMBER LoginCommand CONSTANT)
    Q_PROPERTY(Platform::RelayCommand* ChangeVCodeCommand MEMBER ChangeVCodeCommand CONSTANT)

public:
    explicit LoginPageViewModel(QObject* parent = nullptr);

    void Init() override;

    QString Account() const { return mAccount; }
    QString Password() const { return mPassword; }
    QString VerifyCode() const { return mVerifyCode; }
    QString CommonError() const { return mCommonError; }
    QString PasswordError() const { return mPasswordError; }
    QString VerifyCodeError() const { return mVerifyCodeError; }
    bool LoginEnabled() const { return mLoginEnabled; }
    Platform::Visibility VCodePanelVisiblity() const { return mVCodePanelVisiblity; }
    Platform::Visibility LoadingPanelVisiblity() const { return mLoadingPanelVisiblity; }
    QString VCodeImage() const { return mVCodeImage; }

    /// Also hides a pending verification code and clears the tips.
    void SetAccount(const QString& account);
    void SetPassword(const QString& password);
    void SetVerifyCode(const QString& verifyCode);

    /// The Enter key: signs in if everything has been typed.
    Q_INVOKABLE void Login();
    Q_INVOKABLE void ImageVerifyCodeFailed(const QString& message);
    Q_INVOKABLE static void linkBtnForgetPassword_Click();
    Q_INVOKABLE static void linkBtnRegisterAccount_Click();

    Platform::RelayCommand* const LoginCommand;
    Platform::RelayCommand* const ChangeVCodeCommand;

Q_SIGNALS:
    void accountChanged();
    void passwordChanged();
    void verifyCodeChanged();
    void tipsChanged();
    void loginEnabledChanged();
    void panelsChanged();
    void vCodeImageChanged();

private:
    using LoginSubType = BusinessLogic::Login::LoginSubType;

    QCoro::Task<void> OnLoginBtnClick();
    void OnChangeVCodeClick();
    QCoro::Task<void> StartLogin(LoginSubType subType);
    QCoro::Task<void> DoLogin(LoginSubType subType);
    bool CanLoginBtnExecute() const;

    void OnLoginStartMessage();
    void OnLoginNeedVerifyCodeMessage(const BusinessLogic::Login::LoginNeedVerifyCodeMessage& message);
    void OnLoginEndMessage(const BusinessLogic::Login::LoginEndMessage& message);

    void UpdateLoginEnabled();
    void ResetVCodePanel(Platform::Visibility visibility);
    void ResetVerifyCodeImage();
    void ClearErrorTips();
    void ShowErrorTips(int errorCode);
    QCoro::Task<void> ShowSelectLoginWay();

    QString mAccount;
    QString mPassword;
    QString mVerifyCode;
    /// Names the code that the service is waiting for; empty while it waits for none.
    QString mVCodeString;
    QString mCommonError;
    QString mPasswordError;
    QString mVerifyCodeError;
    std::shared_ptr<BusinessLogic::Login::ILogin> mLogin;
    bool mLoginEnabled = false;
    Platform::Visibility mVCodePanelVisiblity = Platform::Visibility::Collapsed;
    Platform::Visibility mLoadingPanelVisiblity = Platform::Visibility::Collapsed;
    QString mVCodeImage;
};

} // namespace KelpaNuve
