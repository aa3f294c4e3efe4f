#pragma once

#include "business/transfer/ITaskProcessorExt.h"
#include "business/transfer/TaskProcessor.h"
#include "business/transfer/commands/TaskCmdQueue.h"
#include "business/transfer/commands/TaskCount.h"
#include "business/transfer/manager/ITaskManagerExt.h"

#include <functional>
#include <memory>

namespace BusinessLogic::FileTransfer {

/// The unfinished tasks of one direction: three queues and at most one run. Every change goes to its owner.
///
/// The next run starts only when the outermost operation is over. So pausing many tasks starts none of them, every
/// receiver hears of an end before the next start, and runs that end at once follow each other without recursion.
class TaskManager : public TaskProcessor::ITaskProcessorExt, public std::enable_shared_from_this<TaskManager>
{
public:
    explicit TaskManager(std::shared_ptr<ITaskManagerExt> taskManagerExt);
    /// Puts the run to sleep and reports nothing, which leaves its task to be resumed after the next start.
    ~TaskManager() override;

    /// Enabling also retries the tasks that failed for want of a network. Disabling lets the current run go on.
    virtual void EnableDispatchTasks(bool enable);
    /// Forgets every task. A run is put to sleep and its end announced at once; whatever it reports later is ignored,
    /// but no other run starts before it has ended.
    virtual void ClearState();

    void MergeTaskCmd(TaskCmdQueue newCmds);
    void AddDbTaskCmds(TaskCmdQueue waiting, TaskCmdQueue paused, TaskCmdQueue failed);

    void EnqueueTasks(const QList<qint64>& ids);
    void PauseTasks(const QList<qint64>& ids);
    void DeleteTasks(const QList<qint64>& ids);
    void EnqueueAllTask();
    void PauseAllTask();
    void DeleteAllTask();

    TaskItems GetWaitingTaskItems(int startIndex, int count) const;
    TaskItems GetRunningTaskItems(int startIndex, int count) const;
    TaskItems GetPausedTaskItems(int startIndex, int count) const;
    TaskItems GetFailTaskItems(int startIndex, int count) const;
    TaskCount GetTaskCmdCount() const;

    // Completed tasks live on only with the owner.
    QCoro::Task<TaskItems> GetSuccessTaskItems(int startIndex, int count)
    {
        return mTaskManagerExt->GetSuccessTaskItems(startIndex, count);
    }
    QCoro::Task<int> GetCompleteTaskCount() { return mTaskManagerExt->GetCompleteTaskCount(); }
    QCoro::Task<void> DeleteCompleteTasks(const QList<qint64>& ids)
    {
        return mTaskManagerExt->DeleteCompleteTasks(ids);
    }
    QCoro::Task<void> DeleteAllCompleteTask() { return mTaskManagerExt->DeleteAllCompleteTask(); }

    QCoro::Task<void> LoadProcessorState(std::shared_ptr<TaskCmd> cmd) override;
    QCoro::Task<void> SaveProcessorState(std::shared_ptr<TaskCmd> cmd) override;
    void OnProcessorStart(qint64 cmdId) override;
    void OnProcessorProgress(qint64 cmdId, qint64 transSize, quint32 rate) override;
    void OnProcessorComplete(qint64 cmdId, int code, QVariantHash addional) override;
    bool IsLocalPathClaimed(const ITaskCmd& cmd, const QString& localPath) const override;
    QCoro::Task<bool> ClaimLocalPath(std::shared_ptr<TaskCmd> cmd, QString localPath) override;

protected:
    using Processor = TaskProcessor::TaskProcessor;

    virtual QString GetTag() const = 0;
    virtual std::shared_ptr<Processor> CreateTaskProcessor(std::weak_ptr<ITaskProcessorExt> owner,
                                                           std::shared_ptr<TaskCmd> cmd) = 0;

private:
    void ChangeThenDispatch(const std::function<void()>& change);
    void DispatchTask();
    void StartRun(const std::shared_ptr<TaskCmd>& cmd);
    EFileTransTaskType PlaceEndedCmd(const std::shared_ptr<TaskCmd>& cmd);

    bool IsRunning(qint64 id) const { return mCmdRunning && mCmdRunning->Id() == id; }
    void ResumeRunning();
    void PauseRunning();
    void StopRunning();

    void RecoverFailTask();
    void DropRequestForRunning(TaskCmdQueue& newCmds);
    bool AddDbQueue(TaskCmdQueue& given, TaskCmdQueue& live, const QString& line);
    void EnqueueTask(qint64 id, TaskCmds& moved);
    void PauseTask(qint64 id, TaskCmds& moved);
    void DeleteTask(qint64 id, TaskCmds& deleted);
    TaskCmds MoveAll(TaskCmdQueue& from, TaskCmdQueue& to, const QString& step, TaskCmds& dropped);
    bool StoreMoves(const TaskCmds& moved, EFileTransTaskType state, const TaskCmds& dropped);
    void Trace(const QString& line, qint64 id) const;

    std::shared_ptr<ITaskManagerExt> mTaskManagerExt;
    bool mEnableDispatchTask = false;
    bool mDispatchHeld = false;
    TaskCmdQueue mCmdQueueWaiting;
    TaskCmdQueue mCmdQueuePaused;
    TaskCmdQueue mCmdQueueFail;
    std::shared_ptr<TaskCmd> mCmdRunning;
    /// Outlasts mCmdRunning when ClearState has let go of a run that has yet to end.
    std::shared_ptr<Processor> mProcessorRunning;
    /// The user resumed the running task while it was still on its way to the pause.
    bool mResumeAfterPause = false;
};

} // namespace BusinessLogic::FileTransfer
