#include "app/viewmodels/MainPageViewModel.h"

#include "app/ContentDlg/AutoupdateTipDialog.h"
#include "app/LiveTileManager.h"
#include "app/viewmodels/transfer/FileTransferUtility.h"
#include "business/account/IAppLogicCenter.h"
#include "platform/Async.h"
#include "platform/Messenger.h"
#include "platform/ServiceLocator.h"
#include "platform/window/ToastNotifier.h"

namespace KelpaNuve {

using namespace BusinessLogic::AppLogicCenter;
using namespace Platform;

namespace {

QCoro::Task<void> OnPreLogin()
{
    return LiveTileManager::UpdateAppTiles();
}

} // namespace

void MainPageViewModel::Init()
{
    Subscribe<ShowMainPageMessage>(this, &MainPageViewModel::OnShowMainPageMessage);
    Subscribe<ApplicationPreLoginMessage>(this, OnPreLogin);
    // The sizes mostly arrive after the session has begun, and would leave the tile saying that there is no space.
    Subscribe<QueryUserSpaceMessage>(this, LiveTileManager::UpdateAppTiles);
    Subscribe<GetLatestVersionMessage>(this, &MainPageViewModel::OnGetLatestVersion);
    mToastManager.Init(*this);

    // The session starts while the page loads, and may have been the quicker.
    const auto center = ServiceLocator::Get<IAppLogicCenter>();
    if (center->IsReady())
        Spawn(OnPreLogin());
    if (const auto newerVersion = center->NewerVersion())
        Spawn(OnGetLatestVersion(*newerVersion));
}

void MainPageViewModel::Uninit()
{
    ViewModelBase::Uninit();
    mToastManager.Uninit();
}

InWindowToasts* MainPageViewModel::Toasts()
{
    return &ServiceLocator::Get<ToastNotifier>()->InWindow();
}

void MainPageViewModel::ShowOperationPanel(const QString& text)
{
    Set(mOpProgressText, text, &MainPageViewModel::opProgressTextChanged);
    Set(mProgressPanelVisiblity, Visibility::Visible, &MainPageViewModel::progressPanelVisiblityChanged);
}

void MainPageViewModel::HideOperationPanel()
{
    Set(mProgressPanelVisiblity, Visibility::Collapsed, &MainPageViewModel::progressPanelVisiblityChanged);
}

void MainPageViewModel::OnShowMainPageMessage(const ShowMainPageMessage& message)
{
    Set(mMainPageType, message.MainPageType, &MainPageViewModel::mainPageTypeChanged);
    if (message.MainPageType == EMainPageType::EMAINPAGE_FILETRANSFER) {
        for (const bool isDownload : {true, false})
            FileTransferUtility::SendLoadTaskMessage(isDownload);
    }
}

QCoro::Task<void> MainPageViewModel::OnGetLatestVersion(GetLatestVersionMessage message)
{
    AutoupdateTipDialog dialog;
    dialog.Init(message.Version, message.VersionDetail, message.Url);
    co_await dialog.ShowAsync(this);
}

} // namespace KelpaNuve
