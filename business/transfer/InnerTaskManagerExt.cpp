#include "business/transfer/InnerTaskManagerExt.h"

#include "business/Utility.h"
#include "business/transfer/FileTransferMessages.h"
#include "business/transfer/TaskPaths.h"
#include "business/transfer/TaskRowConversion.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/Messenger.h"

#include <QScopedValueRollback>
#include <QSet>

#include <utility>

namespace BusinessLogic::FileTransfer {
namespace {

using namespace CommonLib;
using namespace Platform;
using namespace TaskRowConversion;
using enum EFileTransTaskType;

constexpr char TAG[] = "InnerTaskManagerExt";
// Making the rows of ten thousand tasks takes a few milliseconds, which pausing all of them should not add to its turn:
// the rows of a change of many tasks are made in the turns that follow, so many in each, and the changes after it wait
// for them.
constexpr qsizetype ROWS_PER_TURN = 1000;

/// A transfer goes on even when its progress cannot be stored.
QCoro::Task<void> LoggingFailure(QCoro::Task<void> write)
{
    try {
        co_await write;
    } catch (const std::exception& failure) {
        Logger::E(TAG, failure);
    }
}

void DeleteFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        try {
            FileSystem::Remove(path);
        } catch (const FileError& failure) {
            Logger::E(TAG, Format("delete file {0} fail", path));
            Logger::E(TAG, failure);
        }
    }
}

} // namespace

InnerTaskManagerExt::InnerTaskManagerExt(std::shared_ptr<ITransferTaskDb> transferTaskDb, bool isDownload)
    : mIsDownload(isDownload), mTransferTaskDb(std::move(transferTaskDb))
{
    // A timer rather than a posted call, which could run within the turn of the posted event that made the change.
    mDeferredStatusTimer.setInterval(0);
    mDeferredStatusTimer.callOnTimeout([this] { StoreDeferredSlice(); });
}

InnerTaskManagerExt::~InnerTaskManagerExt()
{
    StoreDeferredStatus();
}

void InnerTaskManagerExt::SetLocalPathClaims(std::weak_ptr<const TaskProcessor::ITaskProcessorExt> claims)
{
    mLocalPathClaims = std::move(claims);
}

// A message that a receiver causes waits for the one being delivered, so that all receivers see the same order.
template <typename Message>
void InnerTaskManagerExt::Send(Message message)
{
    mUnsentMessages.emplace_back([unsent = std::move(message)] { Publish(unsent); });
    if (mSending)
        return;

    const QScopedValueRollback sending(mSending, true);
    while (!mUnsentMessages.empty()) {
        const std::function<void()> publish = std::move(mUnsentMessages.front());
        mUnsentMessages.pop_front();
        publish();
    }
}

void InnerTaskManagerExt::OnTaskCmdBatchChanged()
{
    Send(FileTransferTaskCmdBatchChangedMessage{mIsDownload});
}

void InnerTaskManagerExt::OnTaskProcessorStart(std::shared_ptr<TaskCmd> cmd)
{
    Send(FileTransferTaskCmdStartMessage{mIsDownload, std::move(cmd)});
}

void InnerTaskManagerExt::OnTaskProcessorProgress(std::shared_ptr<TaskCmd> cmd)
{
    Send(FileTransferTaskCmdProgressMessage{mIsDownload, std::move(cmd)});
}

void InnerTaskManagerExt::OnTaskProcessoEnd(std::shared_ptr<TaskCmd> cmd)
{
    Send(FileTransferTaskCmdEndMessage{mIsDownload, std::move(cmd)});
}

void InnerTaskManagerExt::OnTaskCmdStatusChanged(const TaskCmds& cmds, EFileTransTaskType state)
{
    if (cmds.isEmpty())
        return;
    if (state == eFileTransTaskCompleted) {
        Spawn(LoggingFailure(StoreStatus(cmds, state)));
    } else if (mDeferredStatus.empty() && cmds.size() <= ROWS_PER_TURN) {
        Spawn(LoggingFailure(WriteStatus(cmds, state, Clock::Current().LocalTicks())));
    } else {
        if (mDeferredStatus.empty()) {
            // Counts among the operations under way, which the program waits for before it ends.
            mDeferredStatusWritten.emplace();
            Spawn(mDeferredStatusWritten->Wait());
        }
        mDeferredStatus.push_back({cmds, state, Clock::Current().LocalTicks()});
        mDeferredStatusTimer.start();
    }
    if (state == eFileTransTaskDeleted || state == eFileTransTaskFail)
        DeleteDownloadCacheFiles(cmds, state);
}

void InnerTaskManagerExt::StoreDeferredStatus()
{
    mDeferredStatusTimer.stop();
    for (const DeferredStatus& change : std::exchange(mDeferredStatus, {}))
        Spawn(LoggingFailure(WriteStatus(change.cmds.sliced(change.written), change.state, change.updateTime)));
    if (mDeferredStatusWritten)
        std::exchange(mDeferredStatusWritten, std::nullopt)->Resolve();
}

void InnerTaskManagerExt::StoreDeferredSlice()
{
    for (qsizetype rowsLeft = ROWS_PER_TURN; rowsLeft > 0 && !mDeferredStatus.empty();) {
        DeferredStatus& change = mDeferredStatus.front();
        const TaskCmds slice = change.cmds.mid(change.written, rowsLeft);
        change.written += slice.size();
        rowsLeft -= slice.size();
        Spawn(LoggingFailure(WriteStatus(slice, change.state, change.updateTime)));
        if (change.written == change.cmds.size())
            mDeferredStatus.pop_front();
    }
    if (mDeferredStatus.empty())
        StoreDeferredStatus();
}

QCoro::Task<void> InnerTaskManagerExt::StoreStatus(const TaskCmds& cmds, EFileTransTaskType state)
{
    StoreDeferredStatus();
    return WriteStatus(cmds, state, Clock::Current().LocalTicks());
}

// A deferred row holds the values that its task has when the row is made. A later change of the task writes its row
// again, after it, so the database ends up the same. A completion is written at once, after all deferred rows, because
// the list of complete tasks is read from the database; deferred rows never make a task complete, and the resume
// states are not in their table.
QCoro::Task<void> InnerTaskManagerExt::WriteStatus(const TaskCmds& cmds, EFileTransTaskType state, qint64 updateTime)
{
    if (state == eFileTransTaskDeleted) {
        QList<qint64> ids;
        for (const auto& cmd : cmds)
            ids.append(cmd->Id());
        return mTransferTaskDb->DeleteTransTasks(std::move(ids));
    }

    QList<TransferTask> rows;
    rows.reserve(cmds.size());
    for (const auto& cmd : cmds)
        rows.append(CreateTransTaskFromCmd(*cmd, state, updateTime));
    return mTransferTaskDb->AddTransTasks(std::move(rows));
}

void InnerTaskManagerExt::DeleteDownloadCacheFiles(const TaskCmds& cmds, EFileTransTaskType state)
{
    const auto claims = mLocalPathClaims.lock();
    if (!claims)
        return;

    QStringList localPaths;
    localPaths.reserve(cmds.size());
    for (const auto& cmd : cmds) {
        const bool useless = state == eFileTransTaskDeleted || Common::Utility::IsNeedDeleteCacheFile(cmd->LastError());
        if (QString localPath = cmd->LocalPath(); useless && !claims->IsLocalPathClaimed(*cmd, localPath))
            localPaths.append(std::move(localPath));
    }
    if (localPaths.isEmpty())
        return;

    // Files are kept open only for downloads that have run. Without them, no cache path is made on this thread.
    if (const QStringList kept = Common::Utility::KeptDownloadFileRandomAccessStreamPaths(); !kept.isEmpty()) {
        const QSet<QString> keptOpen(kept.begin(), kept.end());
        for (const QString& localPath : localPaths) {
            if (const QString cachePath = CachePathOf(localPath); keptOpen.contains(cachePath))
                Common::Utility::DropDownloadFileRandomAccessStream(cachePath);
        }
    }
    Spawn(mCacheFileWorker.Run([localPaths] {
        QStringList paths;
        paths.reserve(localPaths.size());
        for (const QString& localPath : localPaths)
            paths.append(CachePathOf(localPath));
        DeleteFiles(paths);
    }));
}

QCoro::Task<void> InnerTaskManagerExt::LoadProcessorState(std::shared_ptr<TaskCmd> cmd)
{
    if (const auto download = std::dynamic_pointer_cast<DownloadCmd>(cmd)) {
        if (const auto row = co_await mTransferTaskDb->LoadDownloadingState(cmd->Id()))
            ApplyStateRow(*row, *download);
    } else if (const auto upload = std::dynamic_pointer_cast<UploadCmd>(cmd)) {
        if (const auto row = co_await mTransferTaskDb->LoadUploadingState(cmd->Id()))
            ApplyStateRow(*row, *upload);
    }
}

QCoro::Task<void> InnerTaskManagerExt::SaveProcessorState(std::shared_ptr<TaskCmd> cmd)
{
    if (const auto download = std::dynamic_pointer_cast<DownloadCmd>(cmd))
        co_await LoggingFailure(mTransferTaskDb->SaveDownloadingState(StateRowOf(*download)));
    else if (const auto upload = std::dynamic_pointer_cast<UploadCmd>(cmd))
        co_await LoggingFailure(mTransferTaskDb->SaveUploadingState(StateRowOf(*upload)));
}

QCoro::Task<void> InnerTaskManagerExt::SaveLocalPath(std::shared_ptr<TaskCmd> cmd)
{
    auto stored = LoggingFailure(StoreStatus({cmd}, eFileTransTaskRunning));
    auto earlierDeletionsDone = mCacheFileWorker.Run([] {});
    co_await stored;
    co_await earlierDeletionsDone;
}

QCoro::Task<TaskItems> InnerTaskManagerExt::GetSuccessTaskItems(int startIndex, int count)
{
    const QList<TransferTask> rows =
        co_await mTransferTaskDb->GetCompleteTransTasks(TypeOf(mIsDownload), startIndex, count);
    TaskItems items;
    for (const TransferTask& row : rows)
        items.append(CreateCompletedCmd(row));
    co_return items;
}

QCoro::Task<int> InnerTaskManagerExt::GetCompleteTaskCount()
{
    return mTransferTaskDb->GetCompleteTransTaskCount(TypeOf(mIsDownload));
}

QCoro::Task<void> InnerTaskManagerExt::DeleteCompleteTasks(QList<qint64> ids)
{
    return mTransferTaskDb->DeleteTransTasks(std::move(ids));
}

QCoro::Task<void> InnerTaskManagerExt::DeleteAllCompleteTask()
{
    return mTransferTaskDb->DeleteAllTransTasks(TypeOf(mIsDownload), TransTaskStatusDbContant::COMPLETED);
}

} // namespace BusinessLogic::FileTransfer
