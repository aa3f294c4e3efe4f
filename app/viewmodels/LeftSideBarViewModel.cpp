#include "app/viewmodels/LeftSideBarViewModel.h"

#include "app/AppResources.h"
#include "app/ContentDlg/MessageDialog.h"
#include "app/ContentDlg/OpenRecycleDialog.h"
#include "app/ContentDlg/SettingDialog.h"
#include "app/LiveTileManager.h"
#include "app/LocalizedStrings.h"
#include "app/PageType.h"
#include "app/StatisticLog.h"
#include "app/Utility.h"
#include "business/account/IAppLogicCenter.h"
#include "business/config/AppConfig.h"
#include "business/login/ILogin.h"
#include "business/login/ILoginDb.h"
#include "business/settings/SettingIndice.h"
#include "business/transfer/FileTransferMessages.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Messenger.h"
#include "platform/ServiceLocator.h"
#include "platform/window/Launcher.h"
#include "platform/window/RootFrame.h"

#include <QScopedValueRollback>

#include <chrono>
#include <exception>
#include <memory>
#include <utility>

namespace KelpaNuve {

using namespace BusinessLogic;
using namespace BusinessLogic::SettingIndice;
using namespace Platform;
using FileTransfer::FileTransferTaskCmdEndMessage;
using FileTransfer::FileTransferTaskCmdStartMessage;
using LocalizedStrings::GetString;
using Login::ILogin;
using Utility::Center;

namespace {

constexpr char TAG[] = "LeftSideBarViewModel";
constexpr char IMAGE_FILE_BROWSE_NORMAL[] = "/Assets/Images/MainPage/LeftSideBar/FileBrowseNormal.png";
constexpr char IMAGE_FILE_BROWSE_SELECTED[] = "/Assets/Images/MainPage/LeftSideBar/FileBrowsePressed.png";
constexpr char IMAGE_FILE_TRANSFER_NORMAL[] = "/Assets/Images/MainPage/LeftSideBar/FileTransferNormal.png";
constexpr char IMAGE_FILE_TRANSFER_SELECTED[] = "/Assets/Images/MainPage/LeftSideBar/FileTransferPressed.png";
const QColor COLOR_TASK_RUNNING_FOREGROUND_DEFAULT = AppResources::CommonBlueColor();
constexpr std::chrono::milliseconds DOUBLE_CLICK_TIME(500);

QCoro::Task<void> HoldFlag(std::shared_ptr<bool> flag, QCoro::Task<void> operation)
{
    const QScopedValueRollback held(*flag, true);
    co_await operation;
}

// Waiting for databases that a silent service holds up, or that cannot be read, would leave no way to sign out.
QCoro::Task<bool> MayHaveTasks()
{
    if (!Center().IsReady())
        co_return true;
    try {
        for (const bool isDownload : {true, false}) {
            if (Utility::GetIncompleteTaskCount(isDownload) > 0 ||
                co_await Utility::GetCompleteTaskCount(isDownload) > 0)
                co_return true;
        }
        co_return false;
    } catch (const std::exception& failure) {
        CommonLib::Logger::E(TAG, failure);
        co_return true;
    }
}

} // namespace

LeftSideBarViewModel::LeftSideBarViewModel()
    : RecycleCommand(MakeCommand(&LeftSideBarViewModel::OnRecyleClicked)),
      SettingCommand(MakeCommand(&LeftSideBarViewModel::OnSettingClicked))
{
    OnMainPageTabIndexChange({.MainPageTabIndex = EMainPageTabIndex::EMAINPAGETAB_FILEBROWSE});
    SetTaskRunningVisibility();
}

void LeftSideBarViewModel::Init()
{
    Subscribe<MainPageTabIndexChange>(this, &LeftSideBarViewModel::OnMainPageTabIndexChange);
    Subscribe<FileTransferTaskCmdStartMessage>(this, &LeftSideBarViewModel::OnFileTransferTaskCmdStartMessage);
    Subscribe<FileTransferTaskCmdEndMessage>(this, &LeftSideBarViewModel::OnFileTransferTaskCmdEndMessage);
}

void LeftSideBarViewModel::SetMainPageSelectIndex(int index)
{
    Set(mMainPageSelectIndex, index, &LeftSideBarViewModel::selectionChanged);
    OnSelectChanged();
}

QString LeftSideBarViewModel::ImageFileBrowse() const
{
    return IsBrowseTabSelected() ? IMAGE_FILE_BROWSE_SELECTED : IMAGE_FILE_BROWSE_NORMAL;
}

QString LeftSideBarViewModel::ImageFileTransfer() const
{
    return IsBrowseTabSelected() ? IMAGE_FILE_TRANSFER_NORMAL : IMAGE_FILE_TRANSFER_SELECTED;
}

QColor LeftSideBarViewModel::TaskRunningForeground() const
{
    return IsBrowseTabSelected() ? COLOR_TASK_RUNNING_FOREGROUND_DEFAULT : Qt::white;
}

RelayCommand* LeftSideBarViewModel::MakeCommand(QCoro::Task<void> (LeftSideBarViewModel::*handler)())
{
    const auto isRunning = std::make_shared<bool>(false);
    return new RelayCommand(
        this, [=, this] { return HoldFlag(isRunning, (this->*handler)()); },
        [=, this] { return !*isRunning && !mIsSigningOut; });
}

bool LeftSideBarViewModel::IsBrowseTabSelected() const
{
    return mMainPageSelectIndex == static_cast<int>(EMainPageTabIndex::EMAINPAGETAB_FILEBROWSE);
}

void LeftSideBarViewModel::OnSelectChanged()
{
    using enum EMainPageType;
    Publish(ShowMainPageMessage{.MainPageType = IsBrowseTabSelected() ? EMAINPAGE_FILEBROWSE : EMAINPAGE_FILETRANSFER});
    if (!mIsTabChangedByUser)
        return;
    if (IsBrowseTabSelected())
        StatisticLog::AddClickTamberTabItem();
    else
        StatisticLog::AddClickTransferTabItem();
}

void LeftSideBarViewModel::OnMainPageTabIndexChange(const MainPageTabIndexChange& message)
{
    const QScopedValueRollback byProgram(mIsTabChangedByUser, false);
    SetMainPageSelectIndex(static_cast<int>(message.MainPageTabIndex));
}

void LeftSideBarViewModel::SetTaskRunningVisibility()
{
    const auto runs = [](bool isDownload) {
        return Utility::GetTransTaskCount(isDownload, FileTransfer::EFileTransTaskType::eFileTransTaskRunning) > 0;
    };
    Set(mTaskRunningVisibility, VisibleIf(runs(true) || runs(false)), &LeftSideBarViewModel::taskRunningChanged);
}

QCoro::Task<void> LeftSideBarViewModel::OnRecyleClicked()
{
    StatisticLog::AddClickRecycleItem();
    try {
        if (!co_await ConfirmRecycle())
            co_return;
    } catch (const OperationCancelled&) {
        // The user has signed out before the settings could be read.
        co_return;
    }
    Launcher::LaunchUri(ServiceLocator::Get<ILogin>()->GetAutoLoginRedirectUrl(AppConfig::RecycleUrl()));
    // Stays busy, so that a double click opens one page.
    co_await WhileAlive(this, Clock::Current().Delay(DOUBLE_CLICK_TIME));
}

QCoro::Task<bool> LeftSideBarViewModel::ConfirmRecycle()
{
    co_await WhileAlive(this, Center().WhenReady());
    IPersonalSetting& settings = Center().PersonalSetting();
    if (co_await WhileAlive(this, settings.GetString(RECYCLE_SECTION, RECYCLE_SHOW_PROMPT_KEY)) != "1")
        co_return true;

    OpenRecycleDialog dialog;
    co_await dialog.ShowAsync(this);
    if (dialog.IsCancel())
        co_return false;
    if (dialog.IsNoLongerPrompt())
        co_await WhileAlive(this, settings.SetString(RECYCLE_SECTION, RECYCLE_SHOW_PROMPT_KEY, "0"));
    co_return true;
}

QCoro::Task<void> LeftSideBarViewModel::OnSettingClicked()
{
    StatisticLog::AddClickSettingItem();
    co_await WhileAlive(this, LiveTileManager::UpdateAppTiles());

    SettingDialog dialog;
    co_await dialog.ShowAsync(this);
    if (dialog.IsLogoutClicked() && co_await ConfirmLogout())
        Spawn(DoLogout());
}

QCoro::Task<bool> LeftSideBarViewModel::ConfirmLogout()
{
    if (!co_await WhileAlive(this, MayHaveTasks()))
        co_return true;

    MessageDialog dialog(GetString("MESSAGE_TITLE_CONFIRM_LOGOUT"), GetString("MESSAGE_TIP_CONFIRM_LOGOUT"),
                         GetString("MESSAGEDIALOG_OK"), GetString("MESSAGEDIALOG_CANCEL"),
                         EMessageDialogMode::OKCANCEL);
    co_await dialog.ShowAsync(this);
    co_return !dialog.IsCanceled();
}

// All that is local comes before the request: the user may well close the window while the service is silent.
QCoro::Task<void> LeftSideBarViewModel::DoLogout()
{
    Set(mIsSigningOut, true, &LeftSideBarViewModel::isSigningOutChanged);
    if (const auto user = ServiceLocator::Get<ILogin>()->LastKnownUser())
        ServiceLocator::Get<Login::ILoginDb>()->DeleteRecord(user->uid);
    StatisticLog::AddLogoutUserItem();
    Center().Logout();
    LiveTileManager::ClearAppTiles();

    QCoro::Task<void> request = ServiceLocator::Get<ILogin>()->Logout();
    co_await WhileAlive(this, std::move(request));
    ServiceLocator::Get<RootFrame>()->Navigate(PageType::LOGIN_PAGE);
}

} // namespace KelpaNuve
