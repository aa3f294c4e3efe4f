#include "app/viewmodels/transfer/FileTransferUtility.h"

#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "platform/Messenger.h"

namespace KelpaNuve::FileTransferUtility {

using Platform::Publish;

void SendFileTransTabIndexChange(EFileTransTabIndex index)
{
    Publish(FileTransTabIndexChange{.FileTransTabIndex = index});
}

void SendFileTransViewChangeMessage(EFileTransViewType type)
{
    Publish(FileTransViewChangeMessage{.FileTransViewType = type});
}

void SendLoadTaskMessage(bool isDownload)
{
    Publish(LoadTaskMessage{.IsDownload = isDownload});
}

void SendFileTransAllCompleteMessage(bool isDownload, int succeedCount, int failedCount)
{
    Publish(FileTransAllCompleteMessage{
        .SucceedCount = succeedCount, .FailedCount = failedCount, .IsDownload = isDownload});
}

} // namespace KelpaNuve::FileTransferUtility
