#include "business/transfer/manager/DownloadTaskManager.h"

#include "business/transfer/commands/DownloadCmd.h"
#include "business/transfer/download/DownloadProcessor.h"

namespace BusinessLogic::FileTransfer {

std::shared_ptr<TaskManager::Processor> DownloadTaskManager::CreateTaskProcessor(std::weak_ptr<ITaskProcessorExt> owner,
                                                                                 std::shared_ptr<TaskCmd> cmd)
{
    return std::make_shared<TaskProcessor::Download::DownloadProcessor>(
        std::move(owner), std::static_pointer_cast<DownloadCmd>(std::move(cmd)));
}

} // namespace BusinessLogic::FileTransfer
