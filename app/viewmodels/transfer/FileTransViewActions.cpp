#include "app/viewmodels/transfer/FileTransViewActions.h"

#include "app/ContentDlg/MessageDialog.h"
#include "app/LocalizedStrings.h"
#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/FileError.h"
#include "platform/Messenger.h"
#include "platform/window/Launcher.h"

#include <optional>

namespace KelpaNuve {

using namespace CommonLib;
using namespace Platform;
using enum EFileTransTaskType;

template <typename Message>
void FileTransViewActions::Send(FileTransItem& item) const
{
    Publish(Message{.IsDownload = mViewModel->GetIsDownload(), .Items = {item.shared_from_this()}});
}

void FileTransViewActions::ListViewItemClick(FileTransItem* item)
{
    if (!item)
        return;
    if (mViewModel->SelectMode() != FileTransferViewModel::SelectionMode::None) {
        ListViewSelectionChanged(*item);
    } else if (item->TransType() == eFileTransTaskCompleted) {
        OnOpenFileTransItem();
        Spawn(OpenFile(item->LocalPath()));
    }
}

void FileTransViewActions::ListViewSelectionChanged(FileTransItem& item)
{
    if (item.IsSelected())
        mViewModel->OnSelectionChanged({}, {item.shared_from_this()});
    else
        mViewModel->OnSelectionChanged({item.shared_from_this()}, {});
}

QCoro::Task<void> FileTransViewActions::OpenFile(QString localPath)
{
    std::optional<FileError> notFound;
    try {
        co_await WhileAlive(this, Launcher::LaunchPath(localPath));
    } catch (const std::exception& failure) {
        if (const auto* fileError = dynamic_cast<const FileError*>(&failure); fileError && fileError->IsNotFound())
            notFound = *fileError;
        else
            Logger::E("", failure);
    }
    if (!notFound)
        co_return;

    MessageDialog dialog(LocalizedStrings::GetString("MESSAGE_TITLE_LOCAL_FILE_NOT_EXIST"),
                         LocalizedStrings::GetString("MESSAGE_TIP_LOCAL_FILE_NOT_EXIST"));
    co_await dialog.ShowAsync(this);
    Logger::E("", *notFound);
}

void FileTransViewActions::ButtonPauseClick(FileTransItem* item)
{
    if (!item)
        return;
    item->SetTransType(eFileTransTaskPaused);
    Send<FileTransPauseBatchMessage>(*item);
}

void FileTransViewActions::ButtonEnqueueClick(FileTransItem* item)
{
    if (!item)
        return;
    item->SetTransType(eFileTransTaskWaiting);
    Send<FileTransEnqueueBatchMessage>(*item);
}

void FileTransViewActions::ButtonDeleteClick(FileTransItem* item)
{
    if (item)
        Send<FileTransDeleteBatchMessage>(*item);
}

void FileTransViewActions::ButtonOpenDirectoryClick(FileTransItem* item)
{
    if (item)
        OpenDirectory(*item);
}

} // namespace KelpaNuve
