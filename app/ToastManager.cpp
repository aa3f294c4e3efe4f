#include "app/ToastManager.h"

#include "app/AppResources.h"
#include "app/LaunchMessage.h"
#include "app/LaunchParam.h"
#include "app/LocalizedStrings.h"
#include "app/Utility.h"
#include "app/viewmodels/FileBrowseMessages.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "business/NuveErrorCodeConstant.h"
#include "business/config/AppConfig.h"
#include "business/transfer/FileTransferMessages.h"
#include "platform/Messenger.h"
#include "platform/ServiceLocator.h"
#include "platform/window/ToastNotifier.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace KelpaNuve {

using namespace BusinessLogic;
using namespace BusinessLogic::NuveErrorCodeConstant;
using namespace Platform;
using FileManager::FileOpResult;
using FileTransfer::FileTransferTaskCmdEndMessage;
using LocalizedStrings::GetString;

namespace {

/// In seconds.
constexpr qint64 SHOW_TRANSFER_TOAST_INTERVAL = 300;
constexpr char TOAST_IMAGE[] = "ms-appx:///asset/LockScreenLogo.scale-200.png";

struct TransferToasts
{
    QLatin1StringView launchArgument;
    const char* singleFailed;
    const char* allSucceed;
    const char* allFailed;
    const char* allFailSucceed;
};

constexpr TransferToasts DOWNLOAD_TOASTS{.launchArgument = LaunchParam::SHOW_DOWNLOAD_PAGE_PARAM,
                                         .singleFailed = "TOAST_DOWNLOAD_TASK_SINGLE_FAILED",
                                         .allSucceed = "TOAST_DOWNLOAD_TASK_ALL_SUCCEED",
                                         .allFailed = "TOAST_DOWNLOAD_TASK_ALL_FAILED",
                                         .allFailSucceed = "TOAST_DOWNLOAD_TASK_ALL_FAIL_SUCCEED"};
constexpr TransferToasts UPLOAD_TOASTS{.launchArgument = LaunchParam::SHOW_UPLOAD_PAGE_PARAM,
                                       .singleFailed = "TOAST_UPLOAD_TASK_SINGLE_FAILED",
                                       .allSucceed = "TOAST_UPLOAD_TASK_ALL_SUCCEED",
                                       .allFailed = "TOAST_UPLOAD_TASK_ALL_FAILED",
                                       .allFailSucceed = "TOAST_UPLOAD_TASK_ALL_FAIL_SUCCEED"};

const TransferToasts& ToastsOfSide(bool isDownload)
{
    return isDownload ? DOWNLOAD_TOASTS : UPLOAD_TOASTS;
}

QString SummaryText(const TransferToasts& toasts, int succeeded, int failed)
{
    if (succeeded > 0 && failed > 0)
        return GetString(toasts.allFailSucceed, {succeeded, failed});
    if (succeeded > 0)
        return GetString(toasts.allSucceed, {succeeded});
    if (failed > 0)
        return GetString(toasts.allFailed, {failed});
    return {};
}

bool HasWorkLeft(bool isDownload)
{
    using enum FileTransfer::EFileTransTaskType;
    return Utility::GetTransTaskCount(isDownload, eFileTransTaskRunning) > 0 ||
           Utility::GetTransTaskCount(isDownload, eFileTransTaskWaiting) > 0;
}

/// Success is silent unless the table has a text for it.
QString OutcomeText(int errorCode, const QHash<int, const char*>& keys)
{
    if (errorCode == SUCCESS && !keys.contains(SUCCESS))
        return {};
    return GetString(keys.value(errorCode, "TOAST_FILE_OPERATE_FAIL_DEFAULT"));
}

int FirstErrorCode(const QList<FileOpResult>& results)
{
    const auto failed = std::ranges::find_if(results, [](const auto& result) { return result.ErrorCode != SUCCESS; });
    return failed == results.end() ? SUCCESS : failed->ErrorCode;
}

QString CreateDirectoryOutcome(const CreateDirectoryEndMessage& message)
{
    return Utility::GetCreateDirectoryErrorTip(message.ErrorCode);
}

QString RenameOutcome(const RenameFileEndMessage& message)
{
    return OutcomeText(message.ErrorCode, {{FILE_ALREADY_EXIST, "TOAST_RENAME_FAIL_FILE_EXIST"},
                                           {FILE_NOT_EXIST, "TOAST_RENAME_FAIL_FILE_NOT_EXIST"},
                                           {NETWORK_FAIL, "TOAST_RENAME_FAIL_NETWORK"}});
}

QString DeleteOutcome(const DeleteFileEndMessage& message)
{
    return OutcomeText(FirstErrorCode(message.Results), {{FILE_NOT_EXIST, "TOAST_DELETE_FAIL_FILE_NOT_EXIST"},
                                                         {NETWORK_FAIL, "TOAST_DELETE_FAIL_NETWORK"}});
}

QString MoveOutcome(const MoveFileEndMessage& message)
{
    return OutcomeText(FirstErrorCode(message.Results), {{SUCCESS, "TOAST_MOVE_SUCCESS"},
                                                         {FILE_NOT_EXIST, "TOAST_MOVE_FAIL_FILE_NOT_EXIST"},
                                                         {FILE_ALREADY_EXIST, "TOAST_MOVE_FAIL_FILE_ALREADY_EXIST"},
                                                         {NETWORK_FAIL, "TOAST_MOVE_FAIL_NETWORK"}});
}

} // namespace

ToastManager::ToastManager() : mToastNotifier(ServiceLocator::Get<ToastNotifier>()) {}

void ToastManager::Init(MainPageViewModel& mainPageViewModel)
{
    mMainPageViewModel = &mainPageViewModel;
    connect(mToastNotifier.get(), &ToastNotifier::dismissed, this,
            [this](ToastId id) { mToastNotifications.removeOne(id); });
    connect(mToastNotifier.get(), &ToastNotifier::activated, this,
            [](const QString& launchArgument) { Publish(LaunchMessage{.Argument = launchArgument}); });

    Subscribe<FileTransferTaskCmdEndMessage>(this, &ToastManager::OnFileTransferTaskCmdEnd);
    Subscribe<FileTransAllCompleteMessage>(this, &ToastManager::OnFileTransferTaskAllComplete);
    FollowOperation<CreateDirectoryStartMessage, CreateDirectoryEndMessage>("MAINPAGE_BROWSE_PROGRESS_TEXT_CREATE",
                                                                            CreateDirectoryOutcome);
    FollowOperation<RenameFileStartMessage, RenameFileEndMessage>("MAINPAGE_BROWSE_PROGRESS_TEXT_RENAME",
                                                                  RenameOutcome);
    FollowOperation<DeleteFileStartMessage, DeleteFileEndMessage>("MAINPAGE_BROWSE_PROGRESS_TEXT_DELETE",
                                                                  DeleteOutcome);
    FollowOperation<MoveFileStartMessage, MoveFileEndMessage>("MAINPAGE_BROWSE_PROGRESS_TEXT_MOVE", MoveOutcome);
    Subscribe<UploadTaskAddEndMessage>(this, &ToastManager::OnUploadTaskAddEndMessage);
    Subscribe<DownloadTaskAddEndMessage>(this, &ToastManager::OnDownloadTaskAddEndMessage);
    Subscribe<FilePreviewMessage>(this, &ToastManager::OnFilePreviewMessage);
}

void ToastManager::Uninit()
{
    Unsubscribe(this);
    mToastNotifier->disconnect(this);
    for (const ToastId id : std::exchange(mToastNotifications, {}))
        mToastNotifier->Hide(id);
}

void ToastManager::ShowToast(const QString& text, const QString& launchArgument)
{
    if (text.isEmpty())
        return;
    mToastNotifications << mToastNotifier->Show({.text = text,
                                                 .image = QImage(AppResources::FilePath(TOAST_IMAGE)),
                                                 .launchArgument = launchArgument,
                                                 .actionLabel = GetString("TOAST_OPEN")});
}

template <typename StartMessage, typename EndMessage, typename Outcome>
void ToastManager::FollowOperation(const char* progressKey, Outcome outcome)
{
    Subscribe<StartMessage>(this, [this, progressKey] {
        mRunningOperations << GetString(progressKey);
        UpdateOperationPanel();
    });
    Subscribe<EndMessage>(this, [this, progressKey, outcome](const EndMessage& message) {
        mRunningOperations.removeOne(GetString(progressKey));
        UpdateOperationPanel();
        ShowToast(outcome(message));
    });
}

void ToastManager::UpdateOperationPanel()
{
    if (mRunningOperations.isEmpty())
        mMainPageViewModel->HideOperationPanel();
    else
        mMainPageViewModel->ShowOperationPanel(mRunningOperations.last());
}

void ToastManager::OnFileTransferTaskCmdEnd(const FileTransferTaskCmdEndMessage& message)
{
    // A failure that ends the side's work is told by the summary.
    if (!IsTaskFail(message.TaskCmd->LastError()) || !HasWorkLeft(message.IsDownloadTask))
        return;
    const qint64 now = Utility::GetTimeStamp();
    if (now - mLastShowTransferToastTime < SHOW_TRANSFER_TOAST_INTERVAL)
        return;

    mLastShowTransferToastTime = now;
    const TransferToasts& toasts = ToastsOfSide(message.IsDownloadTask);
    ShowToast(GetString(toasts.singleFailed), toasts.launchArgument);
}

void ToastManager::OnFileTransferTaskAllComplete(const FileTransAllCompleteMessage& message)
{
    const TransferToasts& toasts = ToastsOfSide(message.IsDownload);
    ShowToast(SummaryText(toasts, message.SucceedCount, message.FailedCount), toasts.launchArgument);
}

void ToastManager::OnDownloadTaskAddEndMessage()
{
    ShowToast(GetString("TOAST_DOWNLOAD_TASK_ADD_SUCCESS"), LaunchParam::SHOW_DOWNLOAD_PAGE_PARAM);
}

void ToastManager::OnUploadTaskAddEndMessage()
{
    ShowToast(GetString("TOAST_UPLOAD_TASK_ADD_SUCCESS"), LaunchParam::SHOW_UPLOAD_PAGE_PARAM);
}

void ToastManager::OnFilePreviewMessage()
{
    if (AppConfig::NotSupportFilePreviewShown())
        return;
    AppConfig::SetNotSupportFilePreviewShown(true);
    ShowToast(GetString("TOAST_NOT_SUPPORT_FILE_PREVIEW"));
}

} // namespace KelpaNuve
