#pragma once

#include "platform/window/ToastNotification.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

namespace BusinessLogic::FileTransfer {
struct FileTransferTaskCmdEndMessage;
}

namespace Platform {
class ToastNotifier;
}

namespace KelpaNuve {

class MainPageViewModel;
struct CreateDirectoryEndMessage;
struct DeleteFileEndMessage;
struct FileTransAllCompleteMessage;
struct MoveFileEndMessage;
struct RenameFileEndMessage;

/// Tells in toasts how transfers and file operations have ended, and shows the main page's operation panel while a
/// file operation runs.
class ToastManager : public QObject
{
public:
    ToastManager();

    void Init(MainPageViewModel& mainPageViewModel);
    /// Also takes back the toasts that are still shown.
    void Uninit();

    /// Does nothing for an empty text.
    void ShowToast(const QString& text, const QString& launchArgument = {});

private:
    void BeginOperation(const QString& progressKey);
    void EndOperation(const QString& progressKey);

    void OnFileTransferTaskCmdEnd(const BusinessLogic::FileTransfer::FileTransferTaskCmdEndMessage& message);
    void OnFileTransferTaskAllComplete(const FileTransAllCompleteMessage& message);
    void OnFileDownloadTaskAllComplte(const FileTransAllCompleteMessage& message);
    void OnFileUploadTaskAllComplte(const FileTransAllCompleteMessage& message);
    void OnCreateDirectoryStartMessage();
    void OnCreateDirectoryEndMessage(const CreateDirectoryEndMessage& message);
    void OnRenameFileStartMessage();
    void OnRenameFileEndMessage(const RenameFileEndMessage& message);
    void OnDeleteFileStartMessage();
    void OnDeleteFileEndMessage(const DeleteFileEndMessage& message);
    void OnMoveFileStartMessage();
    void OnMoveFileEndMessage(const MoveFileEndMessage& message);
    void OnDownloadTaskAddEndMessage();
    void OnUploadTaskAddEndMessage();
    void OnFilePreviewMessage();

    qint64 mLastShowTransferToastTime = 0;
    MainPageViewModel* mMainPageViewModel = nullptr;
    std::shared_ptr<Platform::ToastNotifier> mToastNotifier;
    QList<Platform::ToastId> mToastNotifications;
    /// The progress key of each file operation under way, the newest last: the panel stays until all have ended.
    QStringList mRunningOperations;
};

} // namespace KelpaNuve
