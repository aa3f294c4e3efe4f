#include "app/viewmodels/transfer/FileDownloadViewModel.h"

#include "app/StatisticLog.h"
#include "app/Utility.h"
#include "app/models/transfer/FileDownloadItem.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/window/Launcher.h"

namespace KelpaNuve {
namespace {

constexpr char TAG[] = "FileDownloadView";

constexpr FileTransferViewModel::Side DOWNLOADS{
    .isDownload = true,
    .emptyImage = "/Assets/Images/MainPage/TransferPage/downloadEmpty.png",
    .emptyTipKey = "TRANSFER_VIEW_DOWNLOAD_EMTPY_TIP",
    .failedHeaderKey = "DOWNLOAD_VIEW_GROUP_HEADER_FAILED",
    .runningHeaderKey = "DOWNLOAD_VIEW_GROUP_HEADER_RUNNING",
    .completeHeaderKey = "DOWNLOAD_VIEW_GROUP_HEADER_COMPLETE",
    .taskTitleKey = "MESSAGE_TITLE_CONFIRM_DELETE_ALL_DOWNLOAD_TASK",
    .taskMessageKey = "MESSAGE_CONFIRM_DELETE_ALL_DOWNLOAD_TASK",
    .recordTitleKey = "MESSAGE_TITLE_CONFIRM_DELETE_ALL_DOWNLOAD_RECORD",
};

QCoro::Task<void> LaunchFolder(QString path)
{
    try {
        co_await Platform::Launcher::LaunchPath(path);
    } catch (const std::exception& failure) {
        CommonLib::Logger::E(TAG, failure);
    }
}

class FileDownloadViewActions final : public FileTransViewActions
{
public:
    using FileTransViewActions::FileTransViewActions;

private:
    void OnOpenFileTransItem() override { StatisticLog::AddOpenDownloadFileItem(); }

    void OpenDirectory(const FileTransItem& item) override
    {
        StatisticLog::AddOpenDownloadDirItem();
        Platform::Spawn(LaunchFolder(Utility::GetLocalPapaDir(item.LocalPath())));
    }
};

} // namespace

FileDownloadViewModel::FileDownloadViewModel(QObject* parent)
    : FileTransferViewModel(DOWNLOADS, parent), Actions(new FileDownloadViewActions(this))
{}

std::shared_ptr<FileTransItem> FileDownloadViewModel::CreateFileTransItem(EFileTransTaskType state,
                                                                          const ITaskCmd& cmd) const
{
    return std::make_shared<FileDownloadItem>(state, cmd);
}

} // namespace KelpaNuve
