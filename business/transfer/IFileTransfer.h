#pragma once

#include "business/transfer/commands/DownloadFileItem.h"
#include "business/transfer/commands/EFileTransTaskType.h"
#include "business/transfer/commands/ITaskCmd.h"
#include "business/transfer/commands/TaskCount.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>

namespace BusinessLogic::FileTransfer {

/// The transfer engine. What becomes of a task is told by the messages of FileTransferMessages.h, whose receivers may
/// call any of these operations. Unknown ids are ignored.
class IFileTransfer
{
public:
    virtual ~IFileTransfer() = default;

    /// Opens the user's task database. Yields true when it was damaged and the tasks start anew.
    virtual QCoro::Task<bool> SetUserDirName(QString userDirName) = 0;
    /// Ends when the stored tasks, whose loading ApplicationPreLoginMessage starts, are back in the queues. Fails with
    /// OperationCancelled after a sign-out.
    virtual QCoro::Task<void> WhenLoaded() = 0;

    /// Both return at once and add the tasks in batches, for as long as the session of the call lasts. Asking again for
    /// a paused or failed transfer resumes it.
    virtual void Download(QList<DownloadFileItem> items) = 0;
    /// std::invalid_argument for an empty cloud folder.
    virtual void Upload(QStringList localFiles, QString serverPapaPath) = 0;

    /// One page of the tasks in a state: unfinished ones by id, completed ones by their completion, the oldest first.
    /// Only the completed ones take time: for the others the task is ready when the call returns.
    /// Fails with InvalidOperation for the invalid and the deleted state.
    virtual QCoro::Task<TaskItems> GetTaskItems(bool isDownload, EFileTransTaskType transTaskType, int startIndex,
                                                int count) = 0;
    virtual TaskCount GetTaskCount(bool isDownload) const = 0;
    virtual QCoro::Task<int> GetCompleteTaskCount(bool isDownload) = 0;

    virtual void EnqueueTasks(bool isDownload, const QList<qint64>& ids) = 0;
    virtual void EnqueueAllTask(bool isDownload) = 0;
    virtual void PauseTasks(bool isDownload, const QList<qint64>& ids) = 0;
    virtual void PauseAllTask(bool isDownload) = 0;
    virtual void DeleteIncompleteTasks(bool isDownload, const QList<qint64>& ids) = 0;
    virtual void DeleteAllIncompleteTask(bool isDownload) = 0;
    virtual void DeleteCompleteTasks(bool isDownload, const QList<qint64>& ids) = 0;
    virtual void DeleteAllCompleteTask(bool isDownload) = 0;

    /// Forgets every stored task of the user.
    virtual QCoro::Task<void> Clear() = 0;
};

} // namespace BusinessLogic::FileTransfer
