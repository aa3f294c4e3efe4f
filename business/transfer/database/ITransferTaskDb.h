#pragma once

#include "business/transfer/database/TransferTaskRows.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

namespace BusinessLogic::FileTransfer {

/// The signed-in user's tasks and their resume state. Operations take effect, and end, in the order of the calls,
/// whether or not they are awaited. Before SetUserDirName all but Clear fail with InvalidOperation.
class ITransferTaskDb
{
public:
    virtual ~ITransferTaskDb() = default;

    /// Opens the database in the user's folder, and creates what its schema lacks. Yields true when the file was
    /// damaged: it has then been set aside, and the tasks start anew in a new one.
    virtual QCoro::Task<bool> SetUserDirName(QString userDirName) = 0;

    /// Reserves an id with a placeholder row, which no query returns.
    virtual QCoro::Task<qint64> NewTaskId() = 0;
    /// By id.
    virtual QCoro::Task<QList<TransferTask>> GetIncompleteTransTasks(TransTaskTypeDbConstant type) = 0;
    /// By the time of completion.
    virtual QCoro::Task<QList<TransferTask>> GetCompleteTransTasks(TransTaskTypeDbConstant type, int startIndex,
                                                                   int count) = 0;
    virtual QCoro::Task<int> GetCompleteTransTaskCount(TransTaskTypeDbConstant type) = 0;

    /// Replaces the rows of the same ids. Completing or deleting a task also deletes its resume state.
    virtual QCoro::Task<void> AddTransTasks(QList<TransferTask> tasks) = 0;
    virtual QCoro::Task<void> DeleteTransTasks(QList<qint64> ids) = 0;
    virtual QCoro::Task<void> DeleteAllTransTasks(TransTaskTypeDbConstant type, TransTaskStatusDbContant status) = 0;

    virtual QCoro::Task<void> SaveDownloadingState(DownloadingTask task) = 0;
    virtual QCoro::Task<std::optional<DownloadingTask>> LoadDownloadingState(qint64 id) = 0;
    virtual QCoro::Task<void> SaveUploadingState(UploadingTask task) = 0;
    virtual QCoro::Task<std::optional<UploadingTask>> LoadUploadingState(qint64 id) = 0;

    /// Drops the tables. They exist again after the next SetUserDirName.
    virtual QCoro::Task<void> Clear() = 0;
};

} // namespace BusinessLogic::FileTransfer
