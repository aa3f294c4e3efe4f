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
struct FileTransAllCompleteMessage;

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
    /// `outcome` turns the end message into the toast's text.
    template <typename StartMessage, typename EndMessage, typename Outcome>
    void FollowOperation(const char* progressKey, Outcome outcome);
    void UpdateOperationPanel();

    void OnFileTransferTaskCmdEnd(const BusinessLogic::FileTransfer::FileTransferTaskCmdEndMessage& message);
    void OnFileTransferTaskAllComplete(const FileTransAllCompleteMessage& message);
    void OnDownloadTaskAddEndMessage();
    void OnUploadTaskAddEndMessage();
    void OnFilePreviewMessage();

    qint64 mLastShowTransferToastTime = 0;
    MainPageViewModel* mMainPageViewModel = nullptr;
    std::shared_ptr<Platform::ToastNotifier> mToastNotifier;
    QList<Platform::ToastId> mToastNotifications;
    /// The progress text of each file operation under way, the newest last.
    QStringList mRunningOperations;
};

} // namespace KelpaNuve
