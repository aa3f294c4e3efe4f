#pragma once

#include "business/transfer/commands/EFileTransTaskType.h"
#include "business/transfer/commands/TaskCmd.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace BusinessLogic::FileTransfer {

/// A task manager's owner, which stores and announces what the manager does. OnTaskCmdStatusChanged only stores; the
/// other four notifications may call back into the manager.
class ITaskManagerExt
{
public:
    virtual ~ITaskManagerExt() = default;

    virtual void OnTaskCmdBatchChanged() = 0;
    /// The commands, of which there may be none, now have this state and are where it puts them.
    virtual void OnTaskCmdStatusChanged(const TaskCmds& cmds, EFileTransTaskType state) = 0;
    virtual void OnTaskProcessorStart(std::shared_ptr<TaskCmd> cmd) = 0;
    virtual void OnTaskProcessorProgress(std::shared_ptr<TaskCmd> cmd) = 0;
    virtual void OnTaskProcessoEnd(std::shared_ptr<TaskCmd> cmd) = 0;

    virtual QCoro::Task<void> LoadProcessorState(std::shared_ptr<TaskCmd> cmd) = 0;
    virtual QCoro::Task<void> SaveProcessorState(std::shared_ptr<TaskCmd> cmd) = 0;
    /// Stores the running command's local path, and ends once every earlier clean-up of temporary files is over too.
    virtual QCoro::Task<void> SaveLocalPath(std::shared_ptr<TaskCmd> cmd) = 0;

    virtual QCoro::Task<TaskItems> GetSuccessTaskItems(int startIndex, int count) = 0;
    virtual QCoro::Task<int> GetCompleteTaskCount() = 0;
    virtual QCoro::Task<void> DeleteCompleteTasks(QList<qint64> ids) = 0;
    virtual QCoro::Task<void> DeleteAllCompleteTask() = 0;
};

} // namespace BusinessLogic::FileTransfer
