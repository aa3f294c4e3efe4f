#pragma once

#include "business/transfer/ITaskProcessorExt.h"
#include "business/transfer/database/ITransferTaskDb.h"
#include "business/transfer/manager/ITaskManagerExt.h"
#include "platform/Promise.h"
#include "platform/WorkerPool.h"

#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace BusinessLogic::FileTransfer {

/// The owner of one direction's task manager: it writes every change to the task database, deletes the temporary files
/// that are of no more use, and publishes the transfer messages.
class InnerTaskManagerExt final : public ITaskManagerExt
{
public:
    InnerTaskManagerExt(std::shared_ptr<ITransferTaskDb> transferTaskDb, bool isDownload);
    ~InnerTaskManagerExt() override;

    /// Tells the download side whom to ask which task a temporary file belongs to.
    void SetLocalPathClaims(std::weak_ptr<const TaskProcessor::ITaskProcessorExt> claims);
    /// Issues now the writes that would wait for the next turn of the event loop.
    void StoreDeferredStatus();

    void OnTaskCmdBatchChanged() override;
    void OnTaskCmdStatusChanged(const TaskCmds& cmds, EFileTransTaskType state) override;
    void OnTaskProcessorStart(std::shared_ptr<TaskCmd> cmd) override;
    void OnTaskProcessorProgress(std::shared_ptr<TaskCmd> cmd) override;
    void OnTaskProcessoEnd(std::shared_ptr<TaskCmd> cmd) override;
    QCoro::Task<void> LoadProcessorState(std::shared_ptr<TaskCmd> cmd) override;
    QCoro::Task<void> SaveProcessorState(std::shared_ptr<TaskCmd> cmd) override;
    QCoro::Task<void> SaveLocalPath(std::shared_ptr<TaskCmd> cmd) override;
    QCoro::Task<TaskItems> GetSuccessTaskItems(int startIndex, int count) override;
    QCoro::Task<int> GetCompleteTaskCount() override;
    QCoro::Task<void> DeleteCompleteTasks(QList<qint64> ids) override;
    QCoro::Task<void> DeleteAllCompleteTask() override;

private:
    template <typename Message>
    void Send(Message message);
    /// A change of state of many tasks, whose rows are made in later turns than the change.
    struct DeferredStatus
    {
        TaskCmds cmds;
        EFileTransTaskType state;
        qint64 updateTime;
        qsizetype written = 0;
    };

    void StoreDeferredSlice();
    QCoro::Task<void> StoreStatus(const TaskCmds& cmds, EFileTransTaskType state);
    QCoro::Task<void> WriteStatus(const TaskCmds& cmds, EFileTransTaskType state, qint64 updateTime);
    void DeleteDownloadCacheFiles(const TaskCmds& cmds, EFileTransTaskType state);

    bool mIsDownload;
    std::shared_ptr<ITransferTaskDb> mTransferTaskDb;
    std::weak_ptr<const TaskProcessor::ITaskProcessorExt> mLocalPathClaims;
    std::deque<std::function<void()>> mUnsentMessages;
    bool mSending = false;
    /// In the order of the changes. Once there is one, each later change waits behind it.
    std::deque<DeferredStatus> mDeferredStatus;
    QTimer mDeferredStatusTimer;
    /// Settled when the last of them has been written.
    std::optional<Platform::Promise<>> mDeferredStatusWritten;
    /// Serial, so that a run can wait for the deletions that were ordered before it.
    Platform::WorkerPool mCacheFileWorker{1};
};

} // namespace BusinessLogic::FileTransfer
