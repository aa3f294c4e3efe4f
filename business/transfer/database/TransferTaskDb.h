/*
 * Declares the SQLite implementation of the task database, in which each method hands its work to
 * one shared Platform::Database. SetUserDirName opens that database for a user, and the other
 * methods depend on it having done so. Task rows and resume rows share their ids, so a caller gets
 * an id from NewTaskId before it saves either.
 */
#pragma once

#include "business/transfer/database/ITransferTaskDb.h"
#include "platform/Database.h"

namespace BusinessLogic::FileTransfer {

/// The task database as a SQLite file in the user's folder.
class TransferTaskDb final : public ITransferTaskDb
{
public:
    QCoro::Task<bool> SetUserDirName(QString userDirName) override;
    QCoro::Task<qint64> NewTaskId() override;
    QCoro::Task<QList<TransferTask>> GetIncompleteTransTasks(TransTaskTypeDbConstant type) override;
    QCoro::Task<QList<TransferTask>> GetCompleteTransTasks(TransTaskTypeDbConstant type, int startIndex,
                                                           int count) override;
    QCoro::Task<int> GetCompleteTransTaskCount(TransTaskTypeDbConstant type) override;
    QCoro::Task<void> AddTransTasks(QList<TransferTask> tasks) override;
    QCoro::Task<void> DeleteTransTasks(QList<qint64> ids) override;
    QCoro::Task<void> DeleteAllTransTasks(TransTaskTypeDbConstant type, TransTaskStatusDbContant status) override;
    QCoro::Task<void> SaveDownloadingState(DownloadingTask task) override;
    QCoro::Task<std::optional<DownloadingTask>> LoadDownloadingState(qint64 id) override;
    QCoro::Task<void> SaveUploadingState(UploadingTask task) override;
    QCoro::Task<std::optional<UploadingTask>> LoadUploadingState(qint64 id) override;
    QCoro::Task<void> Clear() override;

private:
    // The only state of this class. The jobs of all methods go through it, and Clear asks it
    // whether it was ever opened.
    Platform::Database mAsyncConnection;
};

} // namespace BusinessLogic::FileTransfer
