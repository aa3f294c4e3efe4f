#pragma once

#include "business/transfer/IFileTransfer.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

namespace KelpaNuve {

/// The transfer engine of the moment, or null when there is none.
BusinessLogic::FileTransfer::IFileTransfer* FindFileTransfer();

/// Reads all tasks of one side from the engine, once the user's databases are open. There is one load at a time, and
/// the requests that come meanwhile are all served by the next one.
class FileTransTaskLoader : public QObject
{
public:
    using TaskItems = BusinessLogic::FileTransfer::TaskItems;

    /// The tasks as they are at the moment when it is handed over.
    struct Snapshot
    {
        TaskItems failed;
        TaskItems running;
        TaskItems waiting;
        TaskItems paused;
        TaskItems complete;
        /// These ended while the others were read from the database, so `complete` may or may not hold them too.
        TaskItems completedMeanwhile;
    };

    FileTransTaskLoader(bool isDownload, std::function<void(const Snapshot&)> loaded);

    void LoadTaskItem();
    /// Drops the load under way and the requests that wait for the next.
    void Cancel();

    /// The database changes without a word from the engine, so the owner tells of it.
    void OnTaskCompleted(std::shared_ptr<BusinessLogic::FileTransfer::ITaskCmd> cmd);
    void OnCompleteTasksDeleted();

private:
    QCoro::Task<void> ServeRequests();
    QCoro::Task<void> Load();
    QCoro::Task<TaskItems> GetTransItem(BusinessLogic::FileTransfer::EFileTransTaskType state);

    bool mIsDownload;
    std::function<void(const Snapshot&)> mLoaded;
    bool mIsRequested = false;
    bool mIsServing = false;
    /// A load is under way and its result still wanted.
    bool mIsLoading = false;
    TaskItems mCompletedMeanwhile;
};

} // namespace KelpaNuve
