// The requests that add tasks to a task manager and move them between its queues. Each first settles the queues and
// only then announces anything or ends the run, because both can call back into the manager.

#include "business/NuveErrorCodeConstant.h"
#include "business/transfer/manager/TaskManager.h"
#include "common/log/Logger.h"
#include "platform/Format.h"
#include "platform/WorkerPool.h"

#include <array>
#include <memory>
#include <utility>

namespace BusinessLogic::FileTransfer {

using namespace CommonLib;
using namespace Platform;
using enum EFileTransTaskType;

void TaskManager::MergeTaskCmd(TaskCmdQueue newCmds)
{
    if (newCmds.IsEmpty())
        return;

    ChangeThenDispatch([&] {
        DropRequestForRunning(newCmds);
        // A transfer that is asked for again keeps its old command, and with it its id and resume state.
        const TaskCmds askedAgain =
            mCmdQueueFail.CompareKeyDifference(newCmds) + mCmdQueuePaused.CompareKeyDifference(newCmds);
        for (const auto& cmd : askedAgain)
            cmd->Renew(newCmds.WithCompareKey(cmd->CompareKey()));
        newCmds.CompareKeyRemove(askedAgain);
        mTaskManagerExt->OnTaskCmdStatusChanged(mCmdQueueWaiting.Merge(newCmds.TakeAll() + askedAgain),
                                                eFileTransTaskWaiting);
    });
    ChangeThenDispatch([&] { mTaskManagerExt->OnTaskCmdBatchChanged(); });
}

void TaskManager::DropRequestForRunning(TaskCmdQueue& newCmds)
{
    // A run that is being deleted will not do what the new request asks for.
    if (!mCmdRunning || mProcessorRunning->ProcessEndType() == Processor::EProcessEndType::eProcessEndUserStop)
        return;
    if (const QString key = mCmdRunning->CompareKey(); newCmds.CompareKeyPop(key)) {
        Logger::D(GetTag(), Format("{0} running ignore", key));
        ResumeRunning();
    }
}

void TaskManager::AddDbTaskCmds(TaskCmdQueue waiting, TaskCmdQueue paused, TaskCmdQueue failed)
{
    ChangeThenDispatch([&] {
        bool changed = AddDbQueue(waiting, mCmdQueueWaiting, "AddDbTaskCmds waiting queue discard={0}, add={1}");
        changed |= AddDbQueue(paused, mCmdQueuePaused, "AddDbTaskCmds paused queue discard={0}, add={1}");
        changed |= AddDbQueue(failed, mCmdQueueFail, "AddDbTaskCmds fail queue discard={0}, add={1}");
        if (changed)
            mTaskManagerExt->OnTaskCmdBatchChanged();
        RecoverFailTask();
    });
}

bool TaskManager::AddDbQueue(TaskCmdQueue& given, TaskCmdQueue& live, const QString& line)
{
    if (given.IsEmpty())
        return false;
    const TaskCmds discarded = given.CompareKeyDifference(live);
    const TaskCmds added = live.Merge(given.TakeAll());
    Logger::D(GetTag(), Format(line, discarded.size(), added.size()));
    return !added.isEmpty();
}

void TaskManager::RecoverFailTask()
{
    QList<qint64> ids;
    for (const auto& cmd : mCmdQueueFail.GetAllItemList()) {
        if (cmd->LastError() == NuveErrorCodeConstant::NETWORK_FAIL)
            ids.append(cmd->Id());
    }
    EnqueueTasks(ids);
}

void TaskManager::EnqueueTasks(const QList<qint64>& ids)
{
    ChangeThenDispatch([&] {
        TaskCmds moved;
        for (const qint64 id : ids)
            EnqueueTask(id, moved);
        mTaskManagerExt->OnTaskCmdStatusChanged(moved, eFileTransTaskWaiting);
        if (!moved.isEmpty())
            mTaskManagerExt->OnTaskCmdBatchChanged();
    });
}

void TaskManager::EnqueueTask(qint64 id, TaskCmds& moved)
{
    if (mCmdQueueWaiting.ExistId(id)) {
        Trace("EnqueueTask cmd(id={0}) in mCmdQueueWaiting", id);
    } else if (IsRunning(id)) {
        Trace("EnqueueTask cmd(id={0}) mCmdRunning", id);
        ResumeRunning();
    } else if (const auto paused = mCmdQueuePaused.IdPop(id)) {
        Trace("EnqueueTask cmd(id={0}) mCmdQueuePaused->mCmdQueueWaiting", id);
        moved += mCmdQueueWaiting.Merge({paused});
    } else if (const auto failed = mCmdQueueFail.IdPop(id)) {
        Trace("EnqueueTask cmd(id={0}) mCmdQueueFail->mCmdQueueWaiting", id);
        moved += mCmdQueueWaiting.Merge({failed});
    } else {
        Trace("EnqueueTask cmd(id={0}) 无法队列中找到", id);
    }
}

void TaskManager::PauseTasks(const QList<qint64>& ids)
{
    ChangeThenDispatch([&] {
        TaskCmds moved;
        for (const qint64 id : ids)
            PauseTask(id, moved);
        mTaskManagerExt->OnTaskCmdStatusChanged(moved, eFileTransTaskPaused);
        if (mCmdRunning && ids.contains(mCmdRunning->Id()))
            PauseRunning();
    });
}

void TaskManager::PauseTask(qint64 id, TaskCmds& moved)
{
    if (mCmdQueuePaused.ExistId(id)) {
        Trace("PauseTask cmd(id={0}) in mCmdQueuePaused", id);
    } else if (IsRunning(id)) {
        Trace("PauseTask cmd(id={0}) mCmdRunning", id);
    } else if (const auto waiting = mCmdQueueWaiting.IdPop(id)) {
        Trace("PauseTask cmd(id={0}) mCmdQueueWaiting->mCmdQueuePaused ", id);
        moved += mCmdQueuePaused.Merge({waiting});
    } else if (mCmdQueueFail.ExistId(id)) {
        Logger::E(GetTag(), Format("PauseTask cmd(id={0}) in mCmdQueueFail", id));
    } else {
        Trace("PauseTask cmd(id={0}) 无法队列中找到", id);
    }
}

void TaskManager::DeleteTasks(const QList<qint64>& ids)
{
    ChangeThenDispatch([&] {
        TaskCmds deleted;
        for (const qint64 id : ids)
            DeleteTask(id, deleted);
        mTaskManagerExt->OnTaskCmdStatusChanged(deleted, eFileTransTaskDeleted);
        if (mCmdRunning && ids.contains(mCmdRunning->Id()))
            StopRunning();
        if (!deleted.isEmpty())
            mTaskManagerExt->OnTaskCmdBatchChanged();
    });
}

void TaskManager::DeleteTask(qint64 id, TaskCmds& deleted)
{
    if (IsRunning(id)) {
        Trace("DeleteTask cmd(id={0}) mCmdRunning", id);
        return;
    }
    for (const auto& [queue, line] : {std::pair{&mCmdQueuePaused, "DeleteTask cmd(id={0}) in mCmdQueuePaused"},
                                      std::pair{&mCmdQueueWaiting, "DeleteTask cmd(id={0}) in mCmdQueueWaiting"},
                                      std::pair{&mCmdQueueFail, "DeleteTask cmd(id={0}) in mCmdQueueFail"}}) {
        if (auto cmd = queue->IdPop(id)) {
            Trace(line, id);
            deleted.append(std::move(cmd));
            return;
        }
    }
    Trace("DeleteTask cmd(id={0}) 无法队列中找到", id);
}

void TaskManager::EnqueueAllTask()
{
    ChangeThenDispatch([&] {
        TaskCmds dropped;
        const TaskCmds failed = MoveAll(mCmdQueueFail, mCmdQueueWaiting,
                                        "EnqueueAllTask cmd(id={0}) mCmdQueueFail-> mCmdQueueWaiting", dropped);
        const TaskCmds paused = MoveAll(mCmdQueuePaused, mCmdQueueWaiting,
                                        "EnqueueAllTask cmd(id={0}) mCmdQueuePaused-> mCmdQueueWaiting", dropped);
        if (mCmdRunning)
            ResumeRunning();
        if (StoreMoves(paused + failed, eFileTransTaskWaiting, dropped))
            mTaskManagerExt->OnTaskCmdBatchChanged();
    });
}

void TaskManager::PauseAllTask()
{
    ChangeThenDispatch([&] {
        TaskCmds dropped;
        const TaskCmds moved = MoveAll(mCmdQueueWaiting, mCmdQueuePaused,
                                       "PauseAllTask cmd(id={0}) mCmdQueueWaiting-> mCmdQueuePaused", dropped);
        const bool changed = StoreMoves(moved, eFileTransTaskPaused, dropped);
        if (mCmdRunning) {
            Trace("PauseTask cmd(id={0}) mCmdRunning", mCmdRunning->Id());
            PauseRunning();
        }
        if (changed)
            mTaskManagerExt->OnTaskCmdBatchChanged();
    });
}

void TaskManager::DeleteAllTask()
{
    ChangeThenDispatch([&] {
        auto emptied = std::make_shared<std::array<TaskCmdQueue, 3>>(std::array{
            std::exchange(mCmdQueueWaiting, {}), std::exchange(mCmdQueueFail, {}), std::exchange(mCmdQueuePaused, {})});
        bool changed = false;
        {
            TaskCmds deleted;
            for (const TaskCmdQueue& queue : *emptied)
                deleted += queue.GetAllItemList();
            changed = !deleted.isEmpty();
            mTaskManagerExt->OnTaskCmdStatusChanged(deleted, eFileTransTaskDeleted);
        }
        // Freeing ten thousand commands with the queues' indexes would cost the interface a frame. The worker only
        // lets go of them: a command that something else still holds is freed by its last holder.
        WorkerPool::Shared().Enqueue([emptied = std::move(emptied)]() mutable { emptied.reset(); });
        if (mCmdRunning)
            StopRunning();
        if (changed)
            mTaskManagerExt->OnTaskCmdBatchChanged();
    });
}

TaskCmds TaskManager::MoveAll(TaskCmdQueue& from, TaskCmdQueue& to, const QString& step, TaskCmds& dropped)
{
    if (to.IsEmpty()) {
        // Nothing can clash, and the queue's indexes move along instead of being built anew, one command at a time.
        to = std::exchange(from, {});
        const TaskCmds moved = to.GetAllItemList();
        QList<qint64> ids;
        ids.reserve(moved.size());
        for (const auto& cmd : moved)
            ids.append(cmd->Id());
        Logger::D(GetTag(), step + " 成功", ids);
        return moved;
    }
    TaskCmds moved;
    for (const auto& cmd : from.TakeAll()) {
        const bool pushed = to.Push(cmd);
        Trace(step + (pushed ? " 成功" : " 失败并被抛"), cmd->Id());
        (pushed ? moved : dropped).append(cmd);
    }
    return moved;
}

bool TaskManager::StoreMoves(const TaskCmds& moved, EFileTransTaskType state, const TaskCmds& dropped)
{
    mTaskManagerExt->OnTaskCmdStatusChanged(moved, state);
    mTaskManagerExt->OnTaskCmdStatusChanged(dropped, eFileTransTaskDeleted);
    return !moved.isEmpty() || !dropped.isEmpty();
}

} // namespace BusinessLogic::FileTransfer
