/*
 * Listens to messages about transfers and file operations and turns them into toasts and into the
 * main page's operation panel. A file operation's start message puts its progress key on a list
 * and its end message takes it off again, after which the error code selects the toast's text.
 * Transfers produce a summary when a side has finished, and at most an occasional notice of a
 * single failure before that. A click on a toast is published as a LaunchMessage. Init must come
 * before any file operation message is handled, and Uninit undoes its connections.
 */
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
#include <QImage>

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
constexpr char CREATE_PROGRESS_KEY[] = "MAINPAGE_BROWSE_PROGRESS_TEXT_CREATE";
constexpr char RENAME_PROGRESS_KEY[] = "MAINPAGE_BROWSE_PROGRESS_TEXT_RENAME";
constexpr char DELETE_PROGRESS_KEY[] = "MAINPAGE_BROWSE_PROGRESS_TEXT_DELETE";
constexpr char MOVE_PROGRESS_KEY[] = "MAINPAGE_BROWSE_PROGRESS_TEXT_MOVE";

// The text keys and the launch argument of one transfer direction, so that the same logic serves
// downloads and uploads.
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

// With 3 successes and 1 failure the mixed text gets {0} = 3 and {1} = 1. When both counts are
// zero the result is empty, and ShowToast then shows nothing.
QString SummaryText(const TransferToasts& toasts, const FileTransAllCompleteMessage& counts)
{
    const int succeeded = counts.SucceedCount;
    const int failed = counts.FailedCount;
    if (succeeded > 0 && failed > 0)
        return GetString(toasts.allFailSucceed, {succeeded, failed});
    if (succeeded > 0)
        return GetString(toasts.allSucceed, {succeeded});
    if (failed > 0)
        return GetString(toasts.allFailed, {failed});
    return {};
}

// Paused and failed tasks do not count as work left, as neither is running or waiting to run.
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
    // A code that the table does not list gets the general failure text.
    return GetString(keys.value(errorCode, "TOAST_FILE_OPERATE_FAIL_DEFAULT"));
}

// A batch is reported by its first failure in list order: for SUCCESS, FILE_NOT_EXIST,
// NETWORK_FAIL the result is FILE_NOT_EXIST. An empty list counts as success.
int FirstErrorCode(const QList<FileOpResult>& results)
{
    const auto failed = std::ranges::find_if(results, [](const auto& result) { return result.ErrorCode != SUCCESS; });
    return failed == results.end() ? SUCCESS : failed->ErrorCode;
}

} // namespace

// The notifier is shared and held from construction on, so ShowToast itself does not depend on
// Init.
ToastManager::ToastManager() : mToastNotifier(ServiceLocator::Get<ToastNotifier>()) {}

void ToastManager::Init(MainPageViewModel& mainPageViewModel)
{
    // Borrowed, not owned: the view model must outlive the subscriptions, because the handlers use
    // it without a null check. It is set before the first subscription for the same reason. A
    // second Init without an Uninit between them would connect the notifier's signals twice.
    mMainPageViewModel = &mainPageViewModel;
    // Forgets toasts that have gone by themselves, which leaves Uninit only the remaining ones to
    // hide.
    connect(mToastNotifier.get(), &ToastNotifier::dismissed, this,
            [this](ToastId id) { mToastNotifications.removeOne(id); });
    connect(mToastNotifier.get(), &ToastNotifier::activated, this,
            [](const QString& launchArgument) { Publish(LaunchMessage{.Argument = launchArgument}); });

    Subscribe<FileTransferTaskCmdEndMessage>(this, &ToastManager::OnFileTransferTaskCmdEnd);
    Subscribe<FileTransAllCompleteMessage>(this, &ToastManager::OnFileTransferTaskAllComplete);
    Subscribe<CreateDirectoryStartMessage>(this, &ToastManager::OnCreateDirectoryStartMessage);
    Subscribe<CreateDirectoryEndMessage>(this, &ToastManager::OnCreateDirectoryEndMessage);
    Subscribe<RenameFileStartMessage>(this, &ToastManager::OnRenameFileStartMessage);
    Subscribe<RenameFileEndMessage>(this, &ToastManager::OnRenameFileEndMessage);
    Subscribe<DeleteFileStartMessage>(this, &ToastManager::OnDeleteFileStartMessage);
    Subscribe<DeleteFileEndMessage>(this, &ToastManager::OnDeleteFileEndMessage);
    Subscribe<MoveFileStartMessage>(this, &ToastManager::OnMoveFileStartMessage);
    Subscribe<MoveFileEndMessage>(this, &ToastManager::OnMoveFileEndMessage);
    Subscribe<UploadTaskAddEndMessage>(this, &ToastManager::OnUploadTaskAddEndMessage);
    Subscribe<DownloadTaskAddEndMessage>(this, &ToastManager::OnDownloadTaskAddEndMessage);
    Subscribe<FilePreviewMessage>(this, &ToastManager::OnFilePreviewMessage);
}

void ToastManager::Uninit()
{
    Unsubscribe(this);
    // Disconnected before the hiding below, so that dismissals caused by it no longer reach this
    // object. The exchange then empties the list while the loop runs over its former content.
    mToastNotifier->disconnect(this);
    for (const ToastId id : std::exchange(mToastNotifications, {}))
        mToastNotifier->Hide(id);
}

void ToastManager::ShowToast(const QString& text, const QString& launchArgument)
{
    if (text.isEmpty())
        return;
    // The returned id is the only handle for hiding the toast later. The label is attached to
    // every toast, even one without a launch argument; clicking such a toast publishes an empty
    // argument.
    mToastNotifications << mToastNotifier->Show({.text = text,
                                                 .image = QImage(AppResources::FilePath(TOAST_IMAGE)),
                                                 .launchArgument = launchArgument,
                                                 .actionLabel = GetString("TOAST_OPEN")});
}

// Each call needs a matching EndOperation with the same key, or the panel stays open. The newest
// operation's text replaces the one shown before.
void ToastManager::BeginOperation(const QString& progressKey)
{
    mRunningOperations << progressKey;
    mMainPageViewModel->ShowOperationPanel(GetString(progressKey));
}

void ToastManager::EndOperation(const QString& progressKey)
{
    // Removes one entry only, so two deletions under way need two end messages. If a move starts
    // during a creation and ends first, the panel returns to the creation's text; if the creation
    // ends first, the move's text stays.
    mRunningOperations.removeOne(progressKey);
    if (mRunningOperations.isEmpty())
        mMainPageViewModel->HideOperationPanel();
    else
        mMainPageViewModel->ShowOperationPanel(GetString(mRunningOperations.last()));
}

void ToastManager::OnFileTransferTaskCmdEnd(const FileTransferTaskCmdEndMessage& message)
{
    // A failure that ends the side's work is told by the summary.
    if (!IsTaskFail(message.TaskCmd->LastError()) || !HasWorkLeft(message.IsDownloadTask))
        return;
    const qint64 now = Utility::GetTimeStamp();
    // One time stamp serves both directions, so a failed upload is also silent shortly after a
    // failed download's toast. After a toast at 1000, a failure at 1299 is silent and one at 1300
    // is shown.
    if (now - mLastShowTransferToastTime < SHOW_TRANSFER_TOAST_INTERVAL)
        return;

    // Set only when a toast is due, so that suppressed failures do not prolong the quiet period.
    mLastShowTransferToastTime = now;
    const TransferToasts& toasts = message.IsDownloadTask ? DOWNLOAD_TOASTS : UPLOAD_TOASTS;
    ShowToast(GetString(toasts.singleFailed), toasts.launchArgument);
}

void ToastManager::OnFileTransferTaskAllComplete(const FileTransAllCompleteMessage& message)
{
    if (message.IsDownload)
        OnFileDownloadTaskAllComplte(message);
    else
        OnFileUploadTaskAllComplte(message);
}

void ToastManager::OnFileDownloadTaskAllComplte(const FileTransAllCompleteMessage& message)
{
    ShowToast(SummaryText(DOWNLOAD_TOASTS, message), DOWNLOAD_TOASTS.launchArgument);
}

void ToastManager::OnFileUploadTaskAllComplte(const FileTransAllCompleteMessage& message)
{
    ShowToast(SummaryText(UPLOAD_TOASTS, message), UPLOAD_TOASTS.launchArgument);
}

void ToastManager::OnCreateDirectoryStartMessage()
{
    BeginOperation(CREATE_PROGRESS_KEY);
}

void ToastManager::OnCreateDirectoryEndMessage(const CreateDirectoryEndMessage& message)
{
    // Ends the operation whatever the error code, so that a failed creation does not leave the
    // panel open. The other end handlers do the same.
    EndOperation(CREATE_PROGRESS_KEY);
    ShowToast(Utility::GetCreateDirectoryErrorTip(message.ErrorCode));
}

void ToastManager::OnRenameFileStartMessage()
{
    BeginOperation(RENAME_PROGRESS_KEY);
}

void ToastManager::OnRenameFileEndMessage(const RenameFileEndMessage& message)
{
    EndOperation(RENAME_PROGRESS_KEY);
    // SUCCESS is not in this table, so a successful rename shows no toast.
    ShowToast(OutcomeText(message.ErrorCode, {{FILE_ALREADY_EXIST, "TOAST_RENAME_FAIL_FILE_EXIST"},
                                              {FILE_NOT_EXIST, "TOAST_RENAME_FAIL_FILE_NOT_EXIST"},
                                              {NETWORK_FAIL, "TOAST_RENAME_FAIL_NETWORK"}}));
}

void ToastManager::OnDeleteFileStartMessage()
{
    BeginOperation(DELETE_PROGRESS_KEY);
}

void ToastManager::OnDeleteFileEndMessage(const DeleteFileEndMessage& message)
{
    EndOperation(DELETE_PROGRESS_KEY);
    ShowToast(OutcomeText(FirstErrorCode(message.Results), {{FILE_NOT_EXIST, "TOAST_DELETE_FAIL_FILE_NOT_EXIST"},
                                                            {NETWORK_FAIL, "TOAST_DELETE_FAIL_NETWORK"}}));
}

void ToastManager::OnMoveFileStartMessage()
{
    BeginOperation(MOVE_PROGRESS_KEY);
}

void ToastManager::OnMoveFileEndMessage(const MoveFileEndMessage& message)
{
    EndOperation(MOVE_PROGRESS_KEY);
    // Unlike renaming and deleting, a move lists SUCCESS and so confirms that it worked. That text
    // appears only if no result in the batch failed.
    ShowToast(OutcomeText(FirstErrorCode(message.Results), {{SUCCESS, "TOAST_MOVE_SUCCESS"},
                                                            {FILE_NOT_EXIST, "TOAST_MOVE_FAIL_FILE_NOT_EXIST"},
                                                            {FILE_ALREADY_EXIST, "TOAST_MOVE_FAIL_FILE_ALREADY_EXIST"},
                                                            {NETWORK_FAIL, "TOAST_MOVE_FAIL_NETWORK"}}));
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
    // The flag is kept in AppConfig rather than in this object, so a new ToastManager does not
    // repeat the notice while the flag is set.
    AppConfig::SetNotSupportFilePreviewShown(true);
    ShowToast(GetString("TOAST_NOT_SUPPORT_FILE_PREVIEW"));
}

} // namespace KelpaNuve
