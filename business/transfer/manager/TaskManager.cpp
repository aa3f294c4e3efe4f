// The task manager's side towards its runs. The requests that move tasks between the queues are in
// TaskManagerRequests.cpp.

#include "business/transfer/manager/TaskManager.h"

#include "business/NuveErrorCodeConstant.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Format.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <utility>

namespace BusinessLogic::FileTransfer {

using namespace CommonLib;
using namespace Platform;
using enum EFileTransTaskType;

TaskManager::TaskManager(std::shared_ptr<ITaskManagerExt> taskManagerExt) : mTaskManagerExt(std::move(taskManagerExt))
{}

TaskManager::~TaskManager()
{
    if (mProcessorRunning)
        mProcessorRunning->Sleep();
}

void TaskManager::EnableDispatchTasks(bool enable)
{
    ChangeThenDispatch([&] {
        mEnableDispatchTask = enable;
        if (enable)
            RecoverFailTask();
    });
}

void TaskManager::ClearState()
{
    ChangeThenDispatch([&] {
        mCmdQueueFail.Clear();
        mCmdQueuePaused.Clear();
        mCmdQueueWaiting.Clear();
        const std::shared_ptr<TaskCmd> cmd = std::exchange(mCmdRunning, nullptr);
        if (!cmd)
            return;

        mProcessorRunning->Sleep();
        cmd->SetLastError(NuveErrorCodeConstant::LOCAL_AUTO_SLEEP);
        cmd->SetRate(0);
        mTaskManagerExt->OnTaskProcessoEnd(cmd);
    });
}

TaskItems TaskManager::GetWaitingTaskItems(int startIndex, int count) const
{
    return mCmdQueueWaiting.GetItems(startIndex, count);
}

TaskItems TaskManager::GetRunningTaskItems(int startIndex, int count) const
{
    return mCmdRunning && startIndex == 0 && count > 0 ? TaskItems{mCmdRunning} : TaskItems();
}

TaskItems TaskManager::GetPausedTaskItems(int startIndex, int count) const
{
    return mCmdQueuePaused.GetItems(startIndex, count);
}

TaskItems TaskManager::GetFailTaskItems(int startIndex, int count) const
{
    return mCmdQueueFail.GetItems(startIndex, count);
}

TaskCount TaskManager::GetTaskCmdCount() const
{
    return {mCmdQueueWaiting.Count(), mCmdRunning ? 1 : 0, mCmdQueuePaused.Count(), mCmdQueueFail.Count()};
}

void TaskManager::ChangeThenDispatch(const std::function<void()>& change)
{
    // A receiver of what the change announces may destroy the engine.
    const auto self = shared_from_this();
    {
        const QScopedValueRollback hold(mDispatchHeld, true);
        change();
    }
    DispatchTask();
}

void TaskManager::DispatchTask()
{
    if (mDispatchHeld)
        return;
    const QScopedValueRollback hold(mDispatchHeld, true);
    while (mEnableDispatchTask && !mProcessorRunning && !mCmdQueueWaiting.IsEmpty())
        StartRun(mCmdQueueWaiting.Pop());
}

void TaskManager::StartRun(const std::shared_ptr<TaskCmd>& cmd)
{
    const std::shared_ptr<Processor> processor = CreateTaskProcessor(weak_from_this(), cmd);
    mProcessorRunning = processor;
    mCmdRunning = cmd;
    mResumeAfterPause = false;

    mTaskManagerExt->OnTaskCmdStatusChanged({cmd}, eFileTransTaskRunning);
    mTaskManagerExt->OnTaskProcessorStart(cmd);
    if (!processor->IsStopped())
        processor->Start();
}

void TaskManager::ResumeRunning()
{
    mResumeAfterPause = mProcessorRunning->ProcessEndType() == Processor::EProcessEndType::eProcessEndUserPause;
}

void TaskManager::PauseRunning()
{
    mResumeAfterPause = false;
    mProcessorRunning->Pause();
}

void TaskManager::StopRunning()
{
    mResumeAfterPause = false;
    mProcessorRunning->Stop();
}

QCoro::Task<void> TaskManager::LoadProcessorState(std::shared_ptr<TaskCmd> cmd)
{
    return cmd == mCmdRunning ? mTaskManagerExt->LoadProcessorState(std::move(cmd)) : Completed();
}

QCoro::Task<void> TaskManager::SaveProcessorState(std::shared_ptr<TaskCmd> cmd)
{
    return cmd == mCmdRunning ? mTaskManagerExt->SaveProcessorState(std::move(cmd)) : Completed();
}

void TaskManager::OnProcessorStart(qint64 cmdId)
{
    Trace("task cmd={0} start", cmdId);
    if (!IsRunning(cmdId))
        return;
    mCmdRunning->SetLastError(NuveErrorCodeConstant::SUCCESS);
    mCmdRunning->SetRate(0);
    mCmdRunning->SetAddtional({});
}

void TaskManager::OnProcessorProgress(qint64 cmdId, qint64 transSize, quint32 rate)
{
    if (!IsRunning(cmdId)) {
        Logger::E(GetTag(), Format("OnProcessorProgress running cmd is null task cmd={0}", cmdId));
        return;
    }
    mCmdRunning->SetTransSize(transSize);
    mCmdRunning->SetRate(rate);
    ChangeThenDispatch([&] { mTaskManagerExt->OnTaskProcessorProgress(mCmdRunning); });
}

void TaskManager::OnProcessorComplete(qint64 cmdId, int code, QVariantHash addional)
{
    Logger::D(GetTag(), Format("task cmd={0} end code={1}", cmdId, code));
    ChangeThenDispatch([&] {
        mProcessorRunning.reset();
        const std::shared_ptr<TaskCmd> cmd = std::exchange(mCmdRunning, nullptr);
        // The run that ClearState let go of at the sign-out still ends here, as it should.
        if (!cmd) {
            Logger::D(GetTag(),
                      Format("OnProcessorComplete running cmd is null task cmd={0} end code={1}", cmdId, code));
            return;
        }

        cmd->SetLastError(code);
        cmd->SetRate(0);
        cmd->SetAddtional(std::move(addional));
        mTaskManagerExt->OnTaskCmdStatusChanged({cmd}, PlaceEndedCmd(cmd));
        mTaskManagerExt->OnTaskProcessoEnd(cmd);
        if (mResumeAfterPause && mCmdQueuePaused.ExistId(cmdId))
            EnqueueTasks({cmdId});
    });
}

EFileTransTaskType TaskManager::PlaceEndedCmd(const std::shared_ptr<TaskCmd>& cmd)
{
    const auto keepIn = [&](TaskCmdQueue& queue, EFileTransTaskType state, const QString& refusal) {
        if (!queue.Push(cmd))
            Logger::E(GetTag(), Format(refusal, cmd->Id()));
        return state;
    };

    switch (cmd->LastError()) {
    case NuveErrorCodeConstant::SUCCESS:
        return eFileTransTaskCompleted;
    case NuveErrorCodeConstant::LOCAL_USER_CANCEL:
        return eFileTransTaskDeleted;
    case NuveErrorCodeConstant::LOCAL_AUTO_SLEEP:
        return keepIn(mCmdQueueWaiting, eFileTransTaskWaiting, "task cmdid={0} sleep fail");
    case NuveErrorCodeConstant::LOCAL_USER_PAUSE:
        return keepIn(mCmdQueuePaused, eFileTransTaskPaused, "task cmdid={0} paused fail");
    default:
        return keepIn(mCmdQueueFail, eFileTransTaskFail, "task cmdid={0} failed fail");
    }
}

bool TaskManager::IsLocalPathClaimed(const ITaskCmd& cmd, const QString& localPath) const
{
    // A task keeps its own path against younger tasks, but never takes over another's.
    const bool isOwnPath = localPath == cmd.LocalPath();
    const auto hasClaim = [&](std::optional<qint64> id) { return id && (!isOwnPath || *id < cmd.Id()); };

    if (mCmdRunning && mCmdRunning->LocalPath() == localPath && hasClaim(mCmdRunning->Id()))
        return true;
    return std::ranges::any_of(
        std::array{&mCmdQueueWaiting, &mCmdQueuePaused, &mCmdQueueFail},
        [&](const TaskCmdQueue* queue) { return hasClaim(queue->OldestIdWithLocalPath(localPath)); });
}

QCoro::Task<bool> TaskManager::ClaimLocalPath(std::shared_ptr<TaskCmd> cmd, QString localPath)
{
    if (cmd != mCmdRunning || IsLocalPathClaimed(*cmd, localPath))
        co_return false;
    cmd->SetLocalPath(std::move(localPath));
    co_await mTaskManagerExt->SaveLocalPath(std::move(cmd));
    co_return true;
}

void TaskManager::Trace(const QString& line, qint64 id) const
{
    Logger::D(GetTag(), Format(line, id));
}

} // namespace BusinessLogic::FileTransfer
