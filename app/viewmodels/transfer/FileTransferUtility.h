#pragma once
// Sends the transfer page's messages. Safe from any thread.

#include "app/viewmodels/transfer/EFileTransTabIndex.h"
#include "app/viewmodels/transfer/EFileTransViewType.h"

namespace KelpaNuve::FileTransferUtility {

void SendFileTransTabIndexChange(EFileTransTabIndex index);
void SendFileTransViewChangeMessage(EFileTransViewType type);
void SendLoadTaskMessage(bool isDownload);
void SendFileTransAllCompleteMessage(bool isDownload, int succeedCount, int failedCount);

} // namespace KelpaNuve::FileTransferUtility
