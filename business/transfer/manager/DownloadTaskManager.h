#pragma once

#include "business/transfer/manager/TaskManager.h"

namespace BusinessLogic::FileTransfer {

/// The task manager of the downloads.
class DownloadTaskManager final : public TaskManager
{
public:
    using TaskManager::TaskManager;

private:
    QString GetTag() const override { return QStringLiteral("DownloadTaskManager"); }
    std::shared_ptr<Processor> CreateTaskProcessor(std::weak_ptr<ITaskProcessorExt> owner,
                                                   std::shared_ptr<TaskCmd> cmd) override;
};

} // namespace BusinessLogic::FileTransfer
