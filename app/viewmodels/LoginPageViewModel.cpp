#include "app/viewmodels/LoginPageViewModel.h"

#include "app/ContentDlg/SelectLoginWayDialog.h"
#include "app/LocalizedStrings.h"
#include "app/StatisticLog.h"
#include "app/Utility.h"
#include "business/NuveErrorCodeConstant.h"
#include "business/config/AppConfig.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Format.h"
#include "platform/Messenger.h"
#include "platform/ServiceLocator.h"
#include "platform/window/Launcher.h"

#include <algorithm>
#include <iterator>

namespace KelpaNuve {

using namespace BusinessLogic;
using namespace BusinessLogic::Login;
using namespace BusinessLogic::NuveErrorCodeConstant;
using namespace CommonLib;
using namespace Platform;

namespace {

constexpr char TAG[] = "LoginPageViewModel";
constexpr char PAGE_TAG[] = "LoginPage";

} // namespace

LoginPageViewModel::LoginPageViewModel(QObject* parent)
    : ViewModelBase(parent),
      LoginCommand(new RelayCommand(this, &LoginPageViewModel::OnLoginBtnClick)),
      ChangeVCodeCommand(new RelayCommand(this, &LoginPageViewModel::OnChangeVCodeClick)),
      mLogin(ServiceLocator::Get<ILogin>())
{}

void LoginPageViewModel::Init()
{
    Subscribe<LoginEndMessage>(this, &LoginPageViewModel::OnLoginEndMessage);
    Subscribe<LoginStartMessage>(this, &LoginPageViewModel::OnLoginStartMessage);
    Subscribe<LoginNeedVerifyCodeMessage>(this, &LoginPageViewModel::OnLoginNeedVerifyCodeMessage);
}

void LoginPageViewModel::SetAccount(const QString& account)
{
    Set(mAccount, account, &LoginPageViewModel::accountChanged);
    ResetVCodePanel(Visibility::Collapsed);
    ClearErrorTips();
}

void LoginPageViewModel::SetPassword(const QString& password)
{
    Set(mPassword, password, &LoginPageViewModel::passwordChanged);
    UpdateLoginEnabled();
}

void LoginPageViewModel::SetVerifyCode(const QString& verifyCode)
{
    Set(mVerifyCode, verifyCode, &LoginPageViewModel::verifyCodeChanged);
    UpdateLoginEnabled();
}

void LoginPageViewModel::Login()
{
    if (CanLoginBtnExecute())
        Spawn(OnLoginBtnClick());
}

void LoginPageViewModel::ImageVerifyCodeFailed(const QString& message)
{
    Set(mVCodeImage, "/Assets/Images/LoginPage/verifyCodeFailed.png", &LoginPageViewModel::vCodeImageChanged);
    Logger::E(PAGE_TAG, message);
}

void LoginPageViewModel::linkBtnForgetPassword_Click()
{
    Launcher::LaunchUri(AppConfig::ForgetPasswordUrl());
}

void LoginPageViewModel::linkBtnRegisterAccount_Click()
{
    StatisticLog::AddClickRegisterAccountItem();
    Launcher::LaunchUri(AppConfig::RegisterAccountUrl());
}

QCoro::Task<void> LoginPageViewModel::OnLoginBtnClick()
{
    return StartLogin(LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_UNKNOWWN);
}

void LoginPageViewModel::OnChangeVCodeClick()
{
    ResetVerifyCodeImage();
}

QCoro::Task<void> LoginPageViewModel::StartLogin(LoginSubType subType)
{
    co_await DoLogin(subType);
}

QCoro::Task<void> LoginPageViewModel::DoLogin(LoginSubType subType)
{
    mVCodeString.clear();
    return mVerifyCode.isEmpty() ? mLogin->LogIn(subType, mAccount, mPassword)
                                 : mLogin->VerifyLogin(mPassword, mVerifyCode);
}

bool LoginPageViewModel::CanLoginBtnExecute() const
{
    const bool lacksCode = mVCodePanelVisiblity == Visibility::Visible && mVerifyCode.isEmpty();
    return !mAccount.isEmpty() && !mPassword.isEmpty() && !lacksCode;
}

void LoginPageViewModel::OnLoginStartMessage()
{
    ClearErrorTips();
    Set(mLoadingPanelVisiblity, Visibility::Visible, &LoginPageViewModel::panelsChanged);
}

void LoginPageViewModel::OnLoginNeedVerifyCodeMessage(const LoginNeedVerifyCodeMessage& message)
{
    ResetVCodePanel(Visibility::Visible);
    mVCodeString = message.VCodeStr;
    ResetVerifyCodeImage();
}

void LoginPageViewModel::OnLoginEndMessage(const LoginEndMessage& message)
{
    // The end of a re-login that the sign-out has cut short, and of nothing that was started here.
    if (message.ErrorCode == LOCAL_USER_CANCEL)
        return;

    Set(mLoadingPanelVisiblity, Visibility::Collapsed, &LoginPageViewModel::panelsChanged);
    ResetVCodePanel(VisibleIf(!mVCodeString.isEmpty()));
    if (message.ErrorCode == LOGIN_PASSWORD_ERROR)
        SetPassword({});
    if (message.ErrorCode != SUCCESS)
        ShowErrorTips(message.ErrorCode);
}

void LoginPageViewModel::UpdateLoginEnabled()
{
    Set(mLoginEnabled, CanLoginBtnExecute(), &LoginPageViewModel::loginEnabledChanged);
}

void LoginPageViewModel::ResetVCodePanel(Visibility visibility)
{
    Set(mVCodePanelVisiblity, visibility, &LoginPageViewModel::panelsChanged);
    SetVerifyCode({});
}

void LoginPageViewModel::ResetVerifyCodeImage()
{
    if (mVCodeString.isEmpty()) {
        Logger::E(TAG, "VCodeString Invalid");
        return;
    }
    // The time stamp makes each request one for a new image.
    Set(mVCodeImage, Format("{0}&t={1}", AppConfig::LoginVerifyCodeUrl() + '?' + mVCodeString, Utility::GetTimeStamp()),
        &LoginPageViewModel::vCodeImageChanged);
}

void LoginPageViewModel::ClearErrorTips()
{
    for (QString* tip : {&mCommonError, &mPasswordError, &mVerifyCodeError})
        Set(*tip, {}, &LoginPageViewModel::tipsChanged);
}

void LoginPageViewModel::ShowErrorTips(int errorCode)
{
    struct Tip
    {
        int errorCode;
        QString& place;
        const char* key;
    };
    const Tip tips[] = {
        {NETWORK_FAIL, mCommonError, "LOGINPAGE_NETWORK_ERROR_TIP"},
        {LOGIN_USERNAME_FORMAT_ERROR, mCommonError, "LOGINPAGE_USERNAME_FORMAT_ERROR_TIP"},
        {LOGIN_USER_NOT_EXIST, mCommonError, "LOGINPAGE_USERNAME_NOTEXIST_ERROR_TIP"},
        {LOGIN_PASSWORD_ERROR, mPasswordError, "LOGINPAGE_PASSWORD_ERROR_TIP"},
        {LOGIN_VCODE_NOT_MATCH, mVerifyCodeError, "LOGINPAGE_VCODE_ERROR_TIP"},
        {LOGIN_HIT_ANTI_LOGIN_STRATEGY, mCommonError, "LOGINPAGE_LOGIN_TOO_MUCH_TIP"},
        {LOGIN_PASSWORD_FORMAT_ERROR, mPasswordError, "LOGINPAGE_PASSWORD_ERROR_TIP"},
        {LOGIN_EMAIL_NOT_ACTIVATE, mCommonError, "LOGINPAGE_USERNAME_NOT_ACTIVATE_TIP"},
        {LOGIN_PLEASE_INPUT_VCODE, mVerifyCodeError, "LOGINPAGE_INPUT_VCODE_TIP"},
        {LOGIN_PROTECT_NEED_VERIFY, mCommonError, "LOGINPAGE_LOGIN_PROTECT_TIP"},
    };

    if (errorCode == LOGIN_NEED_SELECT_LOGIN_WAY)
        Spawn(ShowSelectLoginWay());
    else if (const Tip* tip = std::ranges::find(tips, errorCode, &Tip::errorCode); tip != std::end(tips))
        Set(tip->place, LocalizedStrings::GetString(tip->key), &LoginPageViewModel::tipsChanged);
    else
        Set(mCommonError, Format("{0} 【{1}】", LocalizedStrings::GetString("LOGINPAGE_SERVER_ERROR_TIP"), errorCode),
            &LoginPageViewModel::tipsChanged);
}

QCoro::Task<void> LoginPageViewModel::ShowSelectLoginWay()
{
    SelectLoginWayDialog dialog;
    co_await dialog.ShowAsync(this);
    if (dialog.GetLoginWay() == SelectLoginWayDialog::LOGINWAY_ACCOUNT_PHONE)
        co_await StartLogin(LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_ACCOUNT_PHONE);
    else if (dialog.GetLoginWay() == SelectLoginWayDialog::LOGINWAY_ACCOUNT_USERNAME)
        co_await StartLogin(LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_ACCOUNT_UNAME_OR_EMAIL);
}

} // namespace KelpaNuve
