/*
 * Runs uploads and downloads through the hub's transfer engine and gives tests ways to wait for
 * them. The end messages are recorded in mEnds in the order they arrive. NextEnd hands them out
 * one by one, while AddDownload and AddUpload look only at those that came after their own
 * request. The task database is read over a separate SQLite connection, once the engine has
 * answered a query of its own.
 */
#include "tests/support/TransferFixture.h"

#include "platform/CHandle.h"
#include "platform/Deployment.h"
#include "platform/PrivateStorage.h"
#include "platform/SqlConnection.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>

namespace Testing {

using namespace BusinessLogic::FileTransfer;
using namespace Platform;
using enum EFileTransTaskType;

TransferFixture::TransferFixture()
{
    SetUploadPiecePause({});
    Subscribe<FileTransferTaskCmdEndMessage>(&mReceiver, [this](const FileTransferTaskCmdEndMessage& message) {
        // The error code is copied now, because the task is shared with the engine and a later run
        // can change it.
        mEnds.append({message.IsDownloadTask, message.TaskCmd->LastError(), message.TaskCmd});
    });
    SignIn();
    // The account's space and the upload servers are known from here on.
    WaitUntil([] { return SpawnedOperationCount() == 0; });
}

IFileTransfer& TransferFixture::Transfer()
{
    return Hub().FileTransfer();
}

void TransferFixture::SetUploadPiecePause(std::chrono::milliseconds pause)
{
    // A deployment is installed as a whole, so a changed copy keeps the current keys and
    // addresses.
    Deployment deployment = Deployment::Current();
    deployment.uploadPiecePause = pause;
    Deployment::Install(deployment);
}

DownloadFileItem TransferFixture::PutCloudFile(const QString& serverPath, const QByteArray& content,
                                               const QString& localPath)
{
    const DevService::Entry entry = mService.Files().PutFile(serverPath.toStdString(), content.toStdString());
    // For "/a/b.txt" the default target is "downloads/b.txt" in the test's folder. Only a null
    // path selects it; an empty but non-null one is passed on as given.
    return {
        .ServerPath = serverPath,
        .LocalPath = localPath.isNull() ? PathOf("downloads/" + serverPath.section('/', -1)) : localPath,
        .FileSize = entry.size,
        .FileMd5 = QString::fromStdString(entry.md5),
    };
}

QByteArray TransferFixture::ReadCloudFile(const QString& serverPath)
{
    return QByteArray::fromStdString(mService.Files().Read(serverPath.toStdString()));
}

QString TransferFixture::PutLocalFile(const QString& name, const QByteArray& content)
{
    const QString path = PathOf("sources/" + name);
    WriteFile(path, content);
    return path;
}

TransferFixture::Task TransferFixture::AddDownload(const DownloadFileItem& item)
{
    // Counted before the request, because a short task can end before anyone looks for it and is
    // then found only among the ends from this position on.
    const qsizetype endCount = mEnds.size();
    Transfer().Download({item});
    return WaitForTask(DOWNLOADS, endCount, item.ServerPath);
}

TransferFixture::Task TransferFixture::AddUpload(const QString& localPath, const QString& serverFolder)
{
    const qsizetype endCount = mEnds.size();
    Transfer().Upload({localPath}, serverFolder);
    // The result must equal the task's server path: "/" and "a.txt" give "/a.txt", "/docs" and
    // "a.txt" give "/docs/a.txt".
    const QString separator = serverFolder.endsWith('/') ? "" : "/";
    return WaitForTask(UPLOADS, endCount, serverFolder + separator + QFileInfo(localPath).fileName());
}

// Searches the running tasks, the waiting tasks and the runs that ended since the request. Several
// tasks can have the same server path, as when a test adds a file twice, so the one with the
// highest id wins.
TransferFixture::Task TransferFixture::WaitForTask(bool isDownload, qsizetype endCount, const QString& serverPath)
{
    Task newest;
    const auto consider = [&](const Task& task) {
        if (task->ServerPath() == serverPath && (!newest || task->Id() > newest->Id()))
            newest = task;
    };
    // Without this, an older task for the same path that still runs or waits could satisfy the
    // search before the new one is listed.
    WaitForDatabase();
    WaitUntil([&] {
        for (const EFileTransTaskType state : {eFileTransTaskRunning, eFileTransTaskWaiting})
            std::ranges::for_each(Tasks(isDownload, state), consider);
        for (const RunEnd& end : mEnds.mid(endCount)) {
            if (end.isDownload == isDownload)
                consider(end.task);
        }
        return newest != nullptr;
    });
    return newest;
}

TransferFixture::RunEnd TransferFixture::NextEnd(std::source_location caller)
{
    // After two returned ends this waits for a third, returns mEnds[2] and moves the count to 3.
    // An end that arrived before the call is returned at once.
    WaitUntil([this] { return mEnds.size() > mReturnedEndCount; }, caller);
    return mEnds[mReturnedEndCount++];
}

int TransferFixture::RunAgain(bool isDownload, qint64 id, std::source_location caller)
{
    // NextEnd returns the oldest end not yet taken, so the ends of earlier runs must be taken
    // first, or the code returned here belongs to one of them.
    Transfer().EnqueueTasks(isDownload, {id});
    return NextEnd(caller).code;
}

void TransferFixture::WaitUntilIdle(std::source_location caller)
{
    const auto isIdle = [](bool isDownload) {
        const TaskCount count = Transfer().GetTaskCount(isDownload);
        // Tasks in other states do not hold up the wait.
        return count.waittingCount + count.runningCount == 0;
    };
    // Adding tasks, like deleting their files, is a spawned operation.
    WaitUntil([&] { return SpawnedOperationCount() == 0 && isIdle(DOWNLOADS) && isIdle(UPLOADS); }, caller);
}

void TransferFixture::WaitForDatabase()
{
    try {
        // The count is not used: awaiting the answer is the purpose.
        Await(Transfer().GetCompleteTaskCount(DOWNLOADS));
    } catch (const DatabaseError&) { // NOLINT(bugprone-empty-catch): after a sign-out there are no tables
    }
}

QList<TransferFixture::Task> TransferFixture::Tasks(bool isDownload, EFileTransTaskType state)
{
    return Await(Transfer().GetTaskItems(isDownload, state, 0, std::numeric_limits<int>::max()));
}

QString TransferFixture::TaskDatabasePath() const
{
    // Follows mAccount, so it needs a sign-in and still names the same file after a sign-out.
    return PrivateStorage::PathOf(UserDirName() + "/TransferTaskDbV1.db");
}

QStringList TransferFixture::QueryTaskDatabase(const QString& sql) const
{
    WaitForDatabase();
    return QuerySqlite(TaskDatabasePath(), sql);
}

QStringList QuerySqlite(const QString& path, const QString& sql)
{
    sqlite3* handle = nullptr;
    sqlite3_open(qUtf8Printable(path), &handle);
    // SQLite normally hands out a handle even when opening fails. Wrapping it at once closes it on
    // every way out, including the throw below.
    const CHandle<sqlite3, sqlite3_close> connection(handle);
    // The engine uses the same file, so a lock is waited for up to the deadline instead of failing
    // at once as busy.
    sqlite3_busy_timeout(handle, static_cast<int>(std::chrono::milliseconds(WAIT_DEADLINE).count()));

    QStringList rows;
    // Captures nothing, so that it converts to the plain function pointer SQLite takes; the list
    // arrives through the context instead. A row of 7, NULL and "a" becomes "7|NULL|a". Returning
    // 0 lets the query go on, as any other value would abort it.
    const auto addRow = [](void* context, int count, char** values, char**) {
        QStringList columns;
        for (const char* value : std::span(values, count))
            columns.append(value ? value : "NULL");
        static_cast<QStringList*>(context)->append(columns.join('|'));
        return 0;
    };
    // The text may hold several statements, and the rows of all of them are appended to the one
    // list in order.
    if (sqlite3_exec(handle, qUtf8Printable(sql), addRow, &rows, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(handle));
    return rows;
}

} // namespace Testing
