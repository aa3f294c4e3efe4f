/*
 * Takes the application's transfer requests to the download or the upload side, where a manager
 * holds the unfinished tasks and a bridge links it to the one task database that both sides share.
 * New items become commands in batches and are merged into their manager; stored rows become
 * commands again at sign-in. Both paths suspend while the database works, so they remember the
 * session number they began in and drop their result when a sign-in or sign-out has changed it.
 * Sign-in, sign-out and network messages decide whether the managers may start runs.
 */
#include "business/transfer/FileTransfer.h"

#include "business/account/AccountMessages.h"
#include "business/transfer/InnerTaskManagerExt.h"
#include "business/transfer/TaskPaths.h"
#include "business/transfer/TaskRowConversion.h"
#include "business/transfer/database/TransferTaskDb.h"
#include "business/transfer/manager/DownloadTaskManager.h"
#include "business/transfer/manager/UploadTaskManager.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Connectivity.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/Messenger.h"
#include "platform/ServiceLocator.h"
#include "platform/WorkerPool.h"

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace BusinessLogic::FileTransfer {
namespace {

using namespace CommonLib;
using namespace Platform;

constexpr char TAG[] = "FileTransfer";
// So many items become commands and are merged before the next ones are begun, which leaves a
// point between batches where a sign-out ends the rest.
constexpr qsizetype BATCH_SIZE = 50;
constexpr bool DOWNLOADS = true;
constexpr bool UPLOADS = false;

struct UploadFileItem
{
    QString LocalPath;
    QString ServerPath;
};

// Size and MD5 come with the item, so only the new id is waited for. The item is taken by value
// because it must outlive that suspension.
QCoro::Task<std::shared_ptr<TaskCmd>> CreateCmd(QCoro::Task<qint64> newId, DownloadFileItem item)
{
    co_return std::make_shared<DownloadCmd>(co_await newId, item.LocalPath, item.ServerPath, item.FileSize,
                                            item.FileMd5);
}

/// A file that cannot be examined still becomes a task, whose run then tells the user what is wrong with it.
QCoro::Task<std::shared_ptr<TaskCmd>> CreateCmd(QCoro::Task<qint64> newId, UploadFileItem item)
{
    // What fails leaves its -1: without an id the file is not examined either, while a missing
    // file keeps its id and gets only the size -1.
    qint64 id = -1;
    qint64 size = -1;
    try {
        id = co_await newId;
        const std::optional<FileInfo> info = co_await InBackground([&] { return FileSystem::Stat(item.LocalPath); });
        if (!info)
            throw FileError(ENOENT, item.LocalPath);
        size = info->size;
    } catch (const std::exception& failure) {
        Logger::E(TAG, Format("get local file meta exception ({0})", item.LocalPath));
        Logger::E(TAG, failure);
    }
    co_return std::make_shared<UploadCmd>(id, item.LocalPath, item.ServerPath, size);
}

/// The ids are all asked for at once, so that the batches of two calls never interleave and a download that is added
/// later is always the younger one.
template <typename Item>
QCoro::Task<TaskCmdQueue> CreateBatch(ITransferTaskDb* database, QList<Item> items, bool isDownload)
{
    std::vector<QCoro::Task<std::shared_ptr<TaskCmd>>> creations;
    for (const Item& item : items)
        creations.push_back(CreateCmd(database->NewTaskId(), item));

    TaskCmdQueue batch;
    for (auto& creation : creations) {
        const std::shared_ptr<TaskCmd> cmd = co_await creation;
        // The commands are awaited in the order of the items, so of two with the same key the
        // first stays and the later one is only logged. Keys of tasks outside this batch are not
        // looked at here.
        if (batch.ExistCompareKey(cmd->CompareKey())) {
            Logger::E(TAG, Format(isDownload ? "Download 添加任务时队列中已经有 key({0})任务 放弃添加"
                                             : "Upload 添加任务时队列中已经有 key({0})任务 放弃添加",
                                  cmd->CompareKey()));
        } else {
            batch.Push(cmd);
        }
    }
    co_return batch;
}

struct StoredCmds
{
    TaskCmdQueue waiting;
    TaskCmdQueue paused;
    TaskCmdQueue failed;
};

/// A task that was running when the program stopped comes back as waiting.
StoredCmds CreateCmdsFromTransTasks(const QList<TransferTask>& rows)
{
    StoredCmds cmds;
    for (const TransferTask& row : rows) {
        TaskCmdQueue& queue = row.Status == TransTaskStatusDbContant::PAUSED ? cmds.paused
                              : row.Status == TransTaskStatusDbContant::FAIL ? cmds.failed
                                                                             : cmds.waiting;
        if (const auto cmd = TaskRowConversion::CreateUnfinishedCmd(row); !queue.Push(cmd)) {
            Logger::E(TAG, Format("CreateCmdsFromTransTasks queue push error id={0}, localpath={1}", cmd->Id(),
                                  row.LocalPath));
        }
    }
    return cmds;
}

} // namespace

// The database comes first because both bridges are built on it, and each manager on its bridge.
// Members are initialised in the order of their declaration, so the header must keep it.
FileTransfer::FileTransfer()
    : mTransferTaskDb(std::make_shared<TransferTaskDb>()),
      mDownloadTaskManagerExt(std::make_shared<InnerTaskManagerExt>(mTransferTaskDb, DOWNLOADS)),
      mDownloadTaskManager(std::make_shared<DownloadTaskManager>(mDownloadTaskManagerExt)),
      mUploadTaskManagerExt(std::make_shared<InnerTaskManagerExt>(mTransferTaskDb, UPLOADS)),
      mUploadTaskManager(std::make_shared<UploadTaskManager>(mUploadTaskManagerExt))
{
    // Only the download side gets claims. A bridge without them deletes no cache files, so
    // deleting an upload never touches a file derived from its source path. The bridge holds the
    // manager weakly and does not keep it alive.
    mDownloadTaskManagerExt->SetLocalPathClaims(mDownloadTaskManager);
    Subscribe<AppLogicCenter::ApplicationPreLoginMessage>(this, &FileTransfer::OnPreLogin);
    Subscribe<AppLogicCenter::ApplicationPreLogoutMessage>(this, &FileTransfer::OnPreLogout);
    Subscribe<NetworkAddressChangedMessage>(this, &FileTransfer::NetworkAddressChangedEventHandler);
}

FileTransfer::~FileTransfer() = default;

QCoro::Task<bool> FileTransfer::SetUserDirName(QString userDirName)
{
    // What waits to be written belongs to the database that is open now.
    for (const bool isDownload : {DOWNLOADS, UPLOADS})
        Bridge(isDownload).StoreDeferredStatus();
    return mTransferTaskDb->SetUserDirName(std::move(userDirName));
}

QCoro::Task<void> FileTransfer::Clear()
{
    // What waits to be written would otherwise reach the tables after they were dropped.
    for (const bool isDownload : {DOWNLOADS, UPLOADS})
        Bridge(isDownload).StoreDeferredStatus();
    return mTransferTaskDb->Clear();
}

void FileTransfer::Download(QList<DownloadFileItem> items)
{
    Spawn(AddInBatches(DOWNLOADS, std::move(items)));
}

void FileTransfer::Upload(QStringList localFiles, QString serverPapaPath)
{
    if (serverPapaPath.isEmpty())
        throw std::invalid_argument("");
    // With the slash ensured, both /docs and /docs/ turn a file named a.txt into /docs/a.txt.
    if (!serverPapaPath.endsWith('/'))
        serverPapaPath += '/';

    QList<UploadFileItem> items;
    for (const QString& localPath : localFiles)
        items.append({localPath, serverPapaPath + NameOf(localPath)});
    Spawn(AddInBatches(UPLOADS, std::move(items)));
}

// The database answers in order, so a batch never arrives before the stored tasks that the sign-in has asked for.
template <typename Item>
QCoro::Task<void> FileTransfer::AddInBatches(bool isDownload, QList<Item> items)
{
    const QPointer<FileTransfer> self = this;
    const int session = mSession;
    // With 120 items the batches start at 0, 50 and 100, and mid cuts the last to 20. The pointer
    // is tested before IsSessionCurrent, which reads members of the object. When nobody is signed
    // in, the loop does not begin and the items are dropped.
    for (qsizetype first = 0; first < items.size() && self && IsSessionCurrent(session); first += BATCH_SIZE) {
        TaskCmdQueue batch =
            co_await WhileAlive(this, CreateBatch(mTransferTaskDb.get(), items.mid(first, BATCH_SIZE), isDownload));
        if (IsSessionCurrent(session))
            Manager(isDownload).MergeTaskCmd(std::move(batch));
    }
}

QCoro::Task<TaskItems> FileTransfer::GetTaskItems(bool isDownload, EFileTransTaskType transTaskType, int startIndex,
                                                  int count)
{
    const TaskManager& manager = Manager(isDownload);
    switch (transTaskType) {
    case EFileTransTaskType::eFileTransTaskWaiting:
        co_return manager.GetWaitingTaskItems(startIndex, count);
    case EFileTransTaskType::eFileTransTaskRunning:
        co_return manager.GetRunningTaskItems(startIndex, count);
    case EFileTransTaskType::eFileTransTaskPaused:
        co_return manager.GetPausedTaskItems(startIndex, count);
    case EFileTransTaskType::eFileTransTaskFail:
        co_return manager.GetFailTaskItems(startIndex, count);
    case EFileTransTaskType::eFileTransTaskCompleted:
        // The manager holds unfinished tasks only, so the bridge makes these commands anew from
        // their rows.
        co_return co_await Bridge(isDownload).GetSuccessTaskItems(startIndex, count);
    default:
        throw InvalidOperation("No task is kept in this state.");
    }
}

TaskCount FileTransfer::GetTaskCount(bool isDownload) const
{
    return Manager(isDownload).GetTaskCmdCount();
}

QCoro::Task<int> FileTransfer::GetCompleteTaskCount(bool isDownload)
{
    return Manager(isDownload).GetCompleteTaskCount();
}

void FileTransfer::EnqueueTasks(bool isDownload, const QList<qint64>& ids)
{
    Manager(isDownload).EnqueueTasks(ids);
}

void FileTransfer::EnqueueAllTask(bool isDownload)
{
    Manager(isDownload).EnqueueAllTask();
}

void FileTransfer::PauseTasks(bool isDownload, const QList<qint64>& ids)
{
    Manager(isDownload).PauseTasks(ids);
}

void FileTransfer::PauseAllTask(bool isDownload)
{
    Manager(isDownload).PauseAllTask();
}

void FileTransfer::DeleteIncompleteTasks(bool isDownload, const QList<qint64>& ids)
{
    Manager(isDownload).DeleteTasks(ids);
}

void FileTransfer::DeleteAllIncompleteTask(bool isDownload)
{
    Manager(isDownload).DeleteAllTask();
}

void FileTransfer::DeleteCompleteTasks(bool isDownload, const QList<qint64>& ids)
{
    // This goes to the database without passing a manager, so the signed-in test has to be made
    // here.
    if (mSignedIn)
        Spawn(Bridge(isDownload).DeleteCompleteTasks(ids));
}

void FileTransfer::DeleteAllCompleteTask(bool isDownload)
{
    if (mSignedIn)
        Spawn(Bridge(isDownload).DeleteAllCompleteTask());
}

void FileTransfer::OnPreLogin()
{
    // Raised before all else, so that loads and batches of an earlier session, even one without a
    // sign-out in between, find themselves out of date.
    const int session = ++mSession;
    mSignedIn = true;
    mLoaded.Restart();
    std::vector<QCoro::Task<void>> loads;
    for (const bool isDownload : {DOWNLOADS, UPLOADS}) {
        Manager(isDownload).ClearState();
        // Starts the query right away, before a later Download or Upload can ask for ids, and it
        // is this order that puts stored tasks ahead of new ones.
        loads.push_back(LoadDbTasksAsync(isDownload));
        Manager(isDownload).EnableDispatchTasks(true);
    }
    Spawn(AwaitLoads(std::move(loads), session));
}

// Both loads are already running; awaiting them in turn only gathers their ends, so mLoaded
// succeeds after the slower one. A sign-out has already failed mLoaded and a new sign-in has
// restarted it, so a load of an older session must not settle it.
QCoro::Task<void> FileTransfer::AwaitLoads(std::vector<QCoro::Task<void>> loads, int session)
{
    try {
        for (QCoro::Task<void>& load : loads)
            co_await WhileAlive(this, std::move(load));
    } catch (const std::exception&) {
        if (IsSessionCurrent(session))
            mLoaded.Fail(std::current_exception());
        throw;
    }
    if (IsSessionCurrent(session))
        mLoaded.Succeed();
}

void FileTransfer::OnPreLogout()
{
    // Number and flag change before the managers are touched: a receiver that answers their
    // messages with Download finds no session, and nothing is added.
    ++mSession;
    mSignedIn = false;
    mLoaded.Fail(std::make_exception_ptr(OperationCancelled()));
    // Both sides first: a receiver that hears of one run's end must not be able to start a run on the other side.
    for (const bool isDownload : {DOWNLOADS, UPLOADS})
        Manager(isDownload).EnableDispatchTasks(false);
    for (const bool isDownload : {DOWNLOADS, UPLOADS})
        Manager(isDownload).ClearState();
}

void FileTransfer::NetworkAddressChangedEventHandler()
{
    // A network that comes back while nobody is signed in must not start runs, so both conditions
    // have to hold.
    const bool usable = ServiceLocator::Get<IConnectivity>()->IsNetworkUsable();
    for (const bool isDownload : {UPLOADS, DOWNLOADS})
        Manager(isDownload).EnableDispatchTasks(usable && mSignedIn);
}

QCoro::Task<void> FileTransfer::LoadDbTasksAsync(bool isDownload)
{
    // The flag alone would not do: a load begun in session 1 can return after a sign-out (2) and a
    // new sign-in (3), when mSignedIn is true again but the rows may be another user's.
    const int session = mSession;
    const QList<TransferTask> rows =
        co_await WhileAlive(this, mTransferTaskDb->GetIncompleteTransTasks(TaskRowConversion::TypeOf(isDownload)));
    if (rows.isEmpty() || !IsSessionCurrent(session))
        co_return;

    StoredCmds cmds = CreateCmdsFromTransTasks(rows);
    Manager(isDownload).AddDbTaskCmds(std::move(cmds.waiting), std::move(cmds.paused), std::move(cmds.failed));
}

} // namespace BusinessLogic::FileTransfer
