#pragma once
// What the transfer engine announces. Every start is followed by exactly one end before the next start of that
// direction, and TaskCmd is never null.

#include "business/transfer/commands/ITaskCmd.h"

#include <memory>

namespace BusinessLogic::FileTransfer {

struct FileTransferTaskCmdStartMessage
{
    bool IsDownloadTask = false;
    std::shared_ptr<ITaskCmd> TaskCmd;
};

struct FileTransferTaskCmdProgressMessage
{
    bool IsDownloadTask = false;
    std::shared_ptr<ITaskCmd> TaskCmd;
};

/// The command's LastError tells how the run ended.
struct FileTransferTaskCmdEndMessage
{
    bool IsDownloadTask = false;
    std::shared_ptr<ITaskCmd> TaskCmd;
};

/// The set of tasks has changed as a whole, so lists should be read anew.
struct FileTransferTaskCmdBatchChangedMessage
{
    bool IsDownloadTask = false;
};

} // namespace BusinessLogic::FileTransfer
