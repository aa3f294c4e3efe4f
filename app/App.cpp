#include "app/App.h"

#include "app/BugReport.h"
#include "app/ContentDlg/MessageDialog.h"
#include "app/LaunchMessage.h"
#include "app/LaunchParam.h"
#include "app/LocalizedStrings.h"
#include "app/PageType.h"
#include "app/StatisticLog.h"
#include "app/UserSession.h"
#include "app/viewmodels/MainPageUtility.h"
#include "app/viewmodels/transfer/FileTransferUtility.h"
#include "business/NuveErrorCodeConstant.h"
#include "business/account/AccountMessages.h"
#include "business/account/AppLogicCenterFactory.h"
#include "business/config/AppConfig.h"
#include "business/login/LoginFactory.h"
#include "business/transfer/FileTransferMessages.h"
#include "common/http/IHttpEngine.h"
#include "common/log/Logger.h"
#include "common/statistics/ILogStatistics.h"
#include "platform/Messenger.h"
#include "platform/ServiceLocator.h"
#include "platform/window/RootFrame.h"

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace KelpaNuve {

using namespace BusinessLogic;
using namespace BusinessLogic::AppLogicCenter;
using namespace BusinessLogic::Login;
using namespace BusinessLogic::NuveErrorCodeConstant;
using namespace CommonLib;
using namespace Platform;
using FileTransfer::FileTransferTaskCmdEndMessage;

namespace {

constexpr char TAG[] = "App";
constexpr std::chrono::seconds RELOGIN_PAUSE(60);

struct StartedAnewNotice
{
    const char* titleKey;
    const char* textKey;
};

const std::map<EUserDatabase, StartedAnewNotice> STARTED_ANEW_NOTICES{
    {EUserDatabase::PERSONAL_SETTINGS, {"MESSAGE_TITLE_SETTINGS_STARTED_ANEW", "MESSAGE_TIP_SETTINGS_STARTED_ANEW"}},
    {EUserDatabase::TRANSFER_TASKS,
     {"MESSAGE_TITLE_TRANSFER_LIST_STARTED_ANEW", "MESSAGE_TIP_TRANSFER_LIST_STARTED_ANEW"}},
};

void RegisterServices()
{
    ServiceLocator::Register<Http::IHttpEngine>(Http::HttpEngineFactory::CreateHttpEngine());
    ServiceLocator::Register<ILoginDb>(LoginFactory::CreateLoginDb());
    ServiceLocator::Register<ILogin>(LoginFactory::CreateLogin());
    ServiceLocator::Register<IAppLogicCenter>(AppLogicCenterFactory::CreateAppLogicCenter());
    ServiceLocator::Register<Statistics::ILogStatistics>(Statistics::LogStatisticsFactory::CreateLogStatistics());
}

void ShowMainPage()
{
    ServiceLocator::Get<RootFrame>()->Navigate(PageType::MAIN_PAGE);
}

void ShowFirstPage()
{
    if (const std::optional<LoginRecord> account = ServiceLocator::Get<ILoginDb>()->LastLogin()) {
        ServiceLocator::Get<ILogin>()->SetLoginInformation(static_cast<LoginSubType>(account->SubType), account->Name,
                                                           account->Password, account->Uid, account->DisplayName,
                                                           account->Vtrax, account->TamberStoken, account->QovStoken);
        Spawn(UserSession::OnLoginSuccess(*account));
        ShowMainPage();
    } else {
        ServiceLocator::Get<RootFrame>()->Navigate(PageType::LOGIN_PAGE);
    }
}

void FollowLaunchArgument(const QString& argument)
{
    const bool showsDownloads = argument == LaunchParam::SHOW_DOWNLOAD_PAGE_PARAM;
    if (!showsDownloads && argument != LaunchParam::SHOW_UPLOAD_PAGE_PARAM)
        return;
    MainPageUtility::SendMainPageTabIndexChange(EMainPageTabIndex::EMAINPAGETAB_FILETRANSFER);
    FileTransferUtility::SendFileTransTabIndexChange(showsDownloads ? EFileTransTabIndex::EFILETRANSTAB_DOWNLOAD
                                                                    : EFileTransTabIndex::EFILETRANSTAB_UPLOAD);
}

void OnLoginEndCallback(const LoginEndMessage& message)
{
    if (message.ErrorCode != SUCCESS)
        return;
    const LoginRecord account = LoginRecord::From(message);
    Spawn(UserSession::OnLoginSuccess(account));
    ServiceLocator::Get<ILoginDb>()->InsertOrReplaceRecord(account);
    ShowMainPage();
}

void OnFileTransferTaskCmdEndForStatistic(const FileTransferTaskCmdEndMessage& message)
{
    const int endCode = message.TaskCmd->LastError();
    if (message.IsDownloadTask && endCode == SUCCESS)
        StatisticLog::AddDownloadFileSucclItem();
    else if (message.IsDownloadTask)
        StatisticLog::AddDownloadFileFailItem();
    else if (IsTaskFail(endCode))
        StatisticLog::AddUploadFileFailItem();
}

[[noreturn]] void OnNavigationFailed(const QString& page, const QString& reason)
{
    BugReport::ReportException(std::runtime_error(reason.simplified().toStdString()), page);
    throw std::runtime_error("Failed to load Page KelpaNuve." + page.toStdString());
}

} // namespace

QCoro::Task<void> App::OnLaunched(QString argument)
{
    if (mInit) {
        const auto rootFrame = ServiceLocator::Get<RootFrame>();
        if (rootFrame->CurrentPage().isEmpty())
            mEarlyArgument = argument;
        else
            FollowLaunchArgument(argument);
        rootFrame->Activate();
        co_return;
    }

    Initialize();
    Spawn(ServiceLocator::Get<IAppLogicCenter>()->ReportDevice());
    // Queued, so that the failure it raises does not have to pass through the QML engine.
    connect(ServiceLocator::Get<RootFrame>().get(), &RootFrame::navigationFailed, this, OnNavigationFailed,
            Qt::QueuedConnection);

    QCoro::Task<void> accountsLoaded = ServiceLocator::Get<ILoginDb>()->WhenLoaded();
    co_await WhileAlive(this, std::move(accountsLoaded));
    ShowFirstPage();
    FollowLaunchArgument(mEarlyArgument);
}

QCoro::Task<void> App::OnSuspending()
{
    QCoro::Task<void> writes[] = {Logger::Commit(), StatisticLog::Commit(),
                                  ServiceLocator::Get<IAppLogicCenter>()->WhenErased(),
                                  ServiceLocator::Get<ILoginDb>()->WhenSaved()};
    for (QCoro::Task<void>& write : writes)
        co_await write;
}

void App::Initialize()
{
    mInit = true;
    AppConfig::Initialize();
    RegisterServices();
    SubscribeMessages();
    ServiceLocator::Get<Http::IHttpEngine>()->SetGlobalUserAgent(AppConfig::UserAgent());
    ServiceLocator::Get<Statistics::ILogStatistics>()->Init(AppConfig::StatisticUrl(), AppConfig::UserAgent());
    StatisticLog::AddClientBootItem();
}

void App::SubscribeMessages()
{
    Subscribe<LoginEndMessage>(this, OnLoginEndCallback);
    Subscribe<ApplicationNetworkRequestErrorMessage>(this, &App::OnApplicationNetworkRequestErrorMessage);
    Subscribe<UserDatabaseStartedAnewMessage>(this, &App::OnUserDatabaseStartedAnewMessage);
    Subscribe<ApplicationPreLogoutMessage>(this, UserSession::OnPreLogout);
    Subscribe<LogoutEndMessage>(this, UserSession::OnLogoutEnd);
    Subscribe<FileTransferTaskCmdEndMessage>(this, OnFileTransferTaskCmdEndForStatistic);
    Subscribe<LaunchMessage>(this, [this](const LaunchMessage& message) { return OnLaunched(message.Argument); });
}

// Many requests are refused at once, and a service may go on refusing: so one re-login at a time, and then a pause.
QCoro::Task<void> App::OnApplicationNetworkRequestErrorMessage(ApplicationNetworkRequestErrorMessage message)
{
    if (!IsServerNeedAuthentication(message.ErrorCode) || Clock::Current().SteadyNow() < mNextReLoginTime)
        co_return;

    const Clock::SteadyTime earlier = std::exchange(mNextReLoginTime, Clock::SteadyTime::max());
    try {
        co_await WhileAlive(this, ServiceLocator::Get<ILogin>()->ReLogin());
        mNextReLoginTime = Clock::Current().SteadyNow() + RELOGIN_PAUSE;
    } catch (const std::exception& failure) {
        Logger::E(TAG, failure);
        mNextReLoginTime = earlier;
    }
}

QCoro::Task<void> App::OnUserDatabaseStartedAnewMessage(UserDatabaseStartedAnewMessage message)
{
    using LocalizedStrings::GetString;

    const StartedAnewNotice& notice = STARTED_ANEW_NOTICES.at(message.Database);
    MessageDialog dialog(GetString(notice.titleKey), GetString(notice.textKey));
    co_await dialog.ShowAsync(this);
}

} // namespace KelpaNuve
