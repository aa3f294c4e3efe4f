#include "app/viewmodels/SettingDialogViewModel.h"

#include "app/LocalizedStrings.h"
#include "app/Utility.h"
#include "app/models/ModelHelper.h"
#include "app/models/UserSummary.h"
#include "business/account/AccountMessages.h"
#include "business/account/IAppLogicCenter.h"
#include "business/config/AppConfig.h"
#include "business/settings/SettingIndice.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Format.h"
#include "platform/Messenger.h"
#include "platform/window/Launcher.h"

#include <algorithm>

namespace KelpaNuve {

using namespace BusinessLogic;
using namespace Platform;
using LocalizedStrings::GetString;
using Utility::Center;

namespace {

constexpr char TAG[] = "SettingDialogViewModel";
constexpr qint64 GIB = qint64(1) << 30;
constexpr double AMPLE_FREE_SHARE = 0.4;
constexpr char GREEN[] = "#2dd85f";
constexpr char YELLOW[] = "#fcc622";
constexpr char RED[] = "#f7593e";

qint64 LowSpaceThreshold(qint64 total)
{
    if (total > 500 * GIB)
        return 10 * GIB;
    return total > 50 * GIB ? 5 * GIB : GIB;
}

} // namespace

SettingDialogViewModel::SettingDialogViewModel(ContentDialog& contentDialog)
    : FeedbackCommand(new RelayCommand(this, [] { Launcher::LaunchUri(AppConfig::FeedbackUri()); })),
      GotoStoreCommand(new RelayCommand(this, [] { Launcher::LaunchUri(AppConfig::StoreReviewUri()); })),
      AgreementCommand(new RelayCommand(this, [] { Launcher::LaunchUri(AppConfig::AgreementUri()); })),
      LogoutCommand(new RelayCommand(this, &SettingDialogViewModel::OnLogoutClicked)),
      DownloadPathSetCommand(new RelayCommand(this, &SettingDialogViewModel::OnDownloadPathSetClicked,
                                              [this] { return mDownloadPathSetCommandCanExecute; })),
      mContentDialog(contentDialog)
{
    Spawn(InitDownloadPathAsync());
}

void SettingDialogViewModel::Init()
{
    Subscribe<AppLogicCenter::QueryUserSpaceMessage>(this, &SettingDialogViewModel::OnQueryUserSpaceMessage);
}

QString SettingDialogViewModel::DisplayName()
{
    return GetUserNameAndSpaceSize().Name;
}

QString SettingDialogViewModel::DownloadPath() const
{
    return mDownloadPath.isEmpty() ? GetString("SETTINGDIALOG_DOWNLOAD_PATH_DEF_VALUE") : mDownloadPath;
}

QString SettingDialogViewModel::DownloadPathSetButtonLabel() const
{
    return GetString(mDownloadPath.isEmpty() ? "SETTINGDIALOG_DOWNLOAD_PATH_SET1" : "SETTINGDIALOG_DOWNLOAD_PATH_SET2");
}

QString SettingDialogViewModel::SpaceLabel()
{
    const auto [used, total] = GetSpaceSize();
    return Format("{0}/{1}", ModelHelper::GetDisplaySize(used), ModelHelper::GetDisplaySize(total));
}

double SettingDialogViewModel::SpaceProgress()
{
    const auto [used, total] = GetSpaceSize();
    return static_cast<float>(used) * 100 / static_cast<float>(std::max<qint64>(total, 1));
}

QString SettingDialogViewModel::SpaceProgressBarForeground()
{
    const auto [used, total] = GetSpaceSize();
    const qint64 freeSize = total - used;
    if (static_cast<double>(freeSize) > AMPLE_FREE_SHARE * static_cast<double>(total))
        return GREEN;
    return freeSize > LowSpaceThreshold(total) ? YELLOW : RED;
}

QCoro::Task<void> SettingDialogViewModel::InitDownloadPathAsync()
{
    using namespace SettingIndice;
    try {
        co_await WhileAlive(this, Center().WhenReady());
        const QString path =
            co_await WhileAlive(this, Center().PersonalSetting().GetString(DOWNLOAD_SECTION, DOWNLOAD_DIRECTORY_KEY));
        Set(mDownloadPath, path, &SettingDialogViewModel::downloadPathChanged);
    } catch (const std::exception& failure) {
        CommonLib::Logger::E(TAG, failure);
    }
}

QCoro::Task<void> SettingDialogViewModel::OnDownloadPathSetClicked()
{
    SetDownloadPathSetCommandCanExecute(false);
    try {
        if (const QString path = co_await WhileAlive(this, Utility::SetDownloadPath()); !path.isEmpty())
            Set(mDownloadPath, path, &SettingDialogViewModel::downloadPathChanged);
    } catch (const std::exception& failure) {
        CommonLib::Logger::E(TAG, failure);
    }
    SetDownloadPathSetCommandCanExecute(true);
}

void SettingDialogViewModel::SetDownloadPathSetCommandCanExecute(bool canExecute)
{
    mDownloadPathSetCommandCanExecute = canExecute;
    DownloadPathSetCommand->RaiseCanExecuteChanged();
}

void SettingDialogViewModel::OnQueryUserSpaceMessage()
{
    Q_EMIT spaceChanged();
}

void SettingDialogViewModel::OnLogoutClicked()
{
    mIsLogoutClicked = true;
    mContentDialog.Hide();
}

} // namespace KelpaNuve
