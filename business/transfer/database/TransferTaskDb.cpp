/*
 * Keeps tasks and their resume state in three SQLite tables, and runs each operation as a job on
 * mAsyncConnection. SetUserDirName has to come first, as it opens the file and creates the schema.
 * The task table leads: triggers on it remove the matching resume rows, so the methods that delete
 * or complete tasks touch only that table. Writes that may consist of several statements go
 * through RunInTransaction, while single reads and writes run as they are. Arguments are moved or
 * copied into the job, which may outlive the call.
 */
#include "business/transfer/database/TransferTaskDb.h"

#include "business/VersionTable.h"
#include "business/transfer/database/RowMapping.h"
#include "common/log/Logger.h"
#include "platform/Format.h"
#include "platform/PrivateStorage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace BusinessLogic::FileTransfer {
namespace {

using namespace CommonLib;
using namespace Platform;
using Status = TransTaskStatusDbContant;
using Type = TransTaskTypeDbConstant;

constexpr char TAG[] = "TransferTaskDb";
constexpr char DATABASE_FILE_V0[] = "TransferTaskDbV1.db";
constexpr int TRANSFER_TASK_TABLE_VERSION = 1;
constexpr int DOWNLOADING_TASK_TABLE_VERSION = 1;
constexpr int UPLOADING_TASK_TABLE_VERSION = 1;
// An integer rather than the enum, because it goes both into the text of the triggers, as
// "status=6", and directly into parameter lists.
constexpr qint64 COMPLETED = static_cast<qint64>(Status::COMPLETED);

// {0} is the status of a completed task.
constexpr const char* TRIGGERS[] = {
    "CREATE TRIGGER IF NOT EXISTS tr_downloading_task_state1 AFTER DELETE ON transfer_task FOR EACH ROW "
    "BEGIN DELETE FROM downloading_task_state WHERE OLD.id = id; END; ",
    "CREATE TRIGGER IF NOT EXISTS tr_downloading_task_state2 AFTER INSERT ON transfer_task FOR EACH ROW "
    "WHEN NEW.status={0} BEGIN DELETE FROM downloading_task_state WHERE NEW.id = id; END; ",
    "CREATE TRIGGER IF NOT EXISTS tr_uploading_task_state1 AFTER DELETE ON transfer_task FOR EACH ROW "
    "BEGIN DELETE FROM uploading_task_state WHERE OLD.id = id; END; ",
    "CREATE TRIGGER IF NOT EXISTS tr_uploading_task_state2 AFTER INSERT ON transfer_task FOR EACH ROW "
    "WHEN NEW.status={0} BEGIN DELETE FROM uploading_task_state WHERE NEW.id = id; END; ",
};

/// A table has the columns of its row record, and four that no row is written with.
template <typename Row>
struct TableDefination : Row
{
    qint64 Reserved1 = 0;
    qint64 Reserved2 = 0;
    QString Reserved3;
    QString Reserved4;

    // Hides the record's own Columns, so EnsureTable sees the four extra columns too. Reads and
    // writes use the plain record and never name them.
    static void Columns(auto& self, auto column)
    {
        Row::Columns(self, column);
        column("reserved1", self.Reserved1);
        column("reserved2", self.Reserved2);
        column("reserved3", self.Reserved3);
        column("reserved4", self.Reserved4);
    }
};

using TransferTaskTableDefination = TableDefination<TransferTask>;
using DownloadingTaskTableDefination = TableDefination<DownloadingTask>;
using UploadingTaskTableDefination = TableDefination<UploadingTask>;

// Can run on every opening: the index and the triggers are created only when missing. For the same
// reason a changed trigger text has no effect on an existing database unless the trigger is
// dropped or gets a new name.
void EnsureSchema(SqlConnection& connection)
{
    // The autoincrement keeps SQLite from handing out the id of a deleted task again while this
    // table exists. The state tables lack it, since their ids are those of the tasks.
    RowMapping::EnsureTable<TransferTaskTableDefination>(connection, "primary key autoincrement not null");
    connection.Execute("CREATE INDEX IF NOT EXISTS i_transfer_task_status ON transfer_task (status)");
    RowMapping::EnsureTable<DownloadingTaskTableDefination>(connection, "primary key not null");
    RowMapping::EnsureTable<UploadingTaskTableDefination>(connection, "primary key not null");

    VersionTable::Record(connection, TRANSFER_TASK_TABLE_NAME, TRANSFER_TASK_TABLE_VERSION);
    VersionTable::Record(connection, DOWNLOADING_TASK_TABLE_NAME, DOWNLOADING_TASK_TABLE_VERSION);
    VersionTable::Record(connection, UPLOADING_TASK_TABLE_NAME, UPLOADING_TASK_TABLE_VERSION);
    // Comes after the tables, as SQLite refuses a trigger on a table that does not exist. The
    // insert triggers are needed beside the delete triggers because a REPLACE fires the latter
    // only when recursive triggers are switched on.
    for (const char* trigger : TRIGGERS)
        connection.Execute(Format(trigger, COMPLETED));
}

// Lets only the two real directions through. NONE marks placeholder rows and must not be queried
// or deleted as a direction. The callers are coroutines, so the exception reaches whoever awaits
// the task.
void RequireDirection(Type type)
{
    if (type != Type::DOWNLOAD && type != Type::UPLOAD)
        throw std::invalid_argument("");
}

template <typename Work>
QCoro::Task<void> RunInTransaction(Database& database, Work work)
{
    // The work is moved into the job, so nothing refers to the caller's variables when the job
    // runs. An exception from it leaves through InTransaction.
    return database.Run(
        [job = std::move(work)](SqlConnection& connection) { connection.InTransaction([&] { job(connection); }); });
}

// Replaces the whole row of that id, so the caller must pass the complete state and not just what
// has changed. One statement is atomic by itself and needs no transaction.
template <typename Row>
QCoro::Task<void> SaveState(Database& database, Row row)
{
    return database.Run(
        [state = std::move(row)](SqlConnection& connection) { RowMapping::InsertOrReplace(connection, state); });
}

template <typename Row>
QCoro::Task<std::optional<Row>> LoadState(Database& database, qint64 id)
{
    return database.Run([id](SqlConnection& connection) {
        const QList<Row> rows = RowMapping::Select<Row>(connection, "WHERE id = ?", id);
        // The id is the key, so there is at most one row. None is a normal result: a task that has
        // saved no state yet.
        return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
    });
}

} // namespace

QCoro::Task<bool> TransferTaskDb::SetUserDirName(QString userDirName)
{
    if (userDirName.isEmpty())
        throw std::invalid_argument("");

    // The schema is created in one transaction, so that a failure halfway leaves no partial set of
    // tables and triggers.
    const std::optional<QString> damagedName = co_await mAsyncConnection.Open(
        PrivateStorage::PathOf(userDirName + '/' + DATABASE_FILE_V0),
        [](SqlConnection& connection) { connection.InTransaction([&] { EnsureSchema(connection); }); });
    if (damagedName)
        Logger::E(TAG, Format("SetUserDirName damaged database set aside as {0}", *damagedName));
    co_return damagedName.has_value();
}

QCoro::Task<qint64> TransferTaskDb::NewTaskId()
{
    return mAsyncConnection.Run([](SqlConnection& connection) {
        // The default record has no id, so SQLite picks one. The row is of type NONE and status
        // INIT, which keeps it out of the queries below until AddTransTasks replaces it under the
        // same id.
        if (const int rowCount = RowMapping::InsertOrReplace(connection, TransferTask()); rowCount != 1) {
            Logger::E(TAG, Format("NewTaskId fail row count = {0}", rowCount));
            throw DatabaseError("No task id was handed out.");
        }
        // Read in the same job as the insert, so that no other operation's insert can come between
        // them.
        return connection.LastInsertId();
    });
}

QCoro::Task<QList<TransferTask>> TransferTaskDb::GetIncompleteTransTasks(Type type)
{
    RequireDirection(type);
    co_return co_await mAsyncConnection.Run([type](SqlConnection& connection) {
        // Relies on the order of the status values: WAITING to FAIL covers 2 to 5 and so leaves
        // out INIT (1) and COMPLETED (6).
        return RowMapping::Select<TransferTask>(connection, "WHERE type = ? AND status BETWEEN ? AND ? ORDER BY id",
                                                type, Status::WAITING, Status::FAIL);
    });
}

QCoro::Task<QList<TransferTask>> TransferTaskDb::GetCompleteTransTasks(Type type, int startIndex, int count)
{
    RequireDirection(type);
    // The id breaks ties between equal times, without which a task could appear on two pages or on
    // none. A negative count is raised to 0, because SQLite takes a negative LIMIT as no limit.
    // With startIndex 50 and count 25 the result is the 51st to the 75th task.
    co_return co_await mAsyncConnection.Run([=](SqlConnection& connection) {
        return RowMapping::Select<TransferTask>(
            connection, "WHERE type = ? AND status = ? ORDER BY update_time, id LIMIT ? OFFSET ?", type, COMPLETED,
            std::max(count, 0), startIndex);
    });
}

QCoro::Task<int> TransferTaskDb::GetCompleteTransTaskCount(Type type)
{
    RequireDirection(type);
    co_return co_await mAsyncConnection.Run([type](SqlConnection& connection) {
        int count = 0;
        connection.Query("SELECT count(*) FROM transfer_task WHERE type = ? AND status = ?",
                         {static_cast<qint64>(type), COMPLETED},
                         [&](SqlRow row) { count = static_cast<int>(row.Integer(0)); });
        return count;
    });
}

// Writes all the rows or none. A row with status COMPLETED fires the insert triggers, which delete
// its resume state in the same transaction. A row without an id is stored under a new one, which
// is not reported back.
QCoro::Task<void> TransferTaskDb::AddTransTasks(QList<TransferTask> tasks)
{
    return RunInTransaction(mAsyncConnection, [rows = std::move(tasks)](SqlConnection& connection) {
        for (const TransferTask& row : rows)
            RowMapping::InsertOrReplace(connection, row);
    });
}

QCoro::Task<void> TransferTaskDb::DeleteTransTasks(QList<qint64> ids)
{
    return RunInTransaction(mAsyncConnection, [doomed = std::move(ids)](SqlConnection& connection) {
        // An id without a row deletes nothing and is no error. The delete triggers take the resume
        // rows along.
        for (const qint64 id : doomed)
            connection.Execute("DELETE FROM transfer_task WHERE id = ?", {id});
    });
}

QCoro::Task<void> TransferTaskDb::DeleteAllTransTasks(Type type, Status status)
{
    RequireDirection(type);
    // A status outside 1 to 6 can only come from a cast, and is refused rather than matched
    // against nothing.
    if (status < Status::INIT || status > Status::COMPLETED)
        throw std::invalid_argument("");
    co_await RunInTransaction(mAsyncConnection, [type, status](SqlConnection& connection) {
        connection.Execute(Format(" DELETE FROM {0} WHERE type=? AND status=? ", TRANSFER_TASK_TABLE_NAME),
                           {static_cast<qint64>(type), static_cast<qint64>(status)});
    });
}

QCoro::Task<void> TransferTaskDb::SaveDownloadingState(DownloadingTask task)
{
    return SaveState(mAsyncConnection, std::move(task));
}

QCoro::Task<std::optional<DownloadingTask>> TransferTaskDb::LoadDownloadingState(qint64 id)
{
    return LoadState<DownloadingTask>(mAsyncConnection, id);
}

QCoro::Task<void> TransferTaskDb::SaveUploadingState(UploadingTask task)
{
    return SaveState(mAsyncConnection, std::move(task));
}

QCoro::Task<std::optional<UploadingTask>> TransferTaskDb::LoadUploadingState(qint64 id)
{
    return LoadState<UploadingTask>(mAsyncConnection, id);
}

QCoro::Task<void> TransferTaskDb::Clear()
{
    // Nothing has been opened, so there are no tables to drop, and this counts as success instead
    // of an InvalidOperation.
    if (!mAsyncConnection.WasOpened())
        co_return;
    // One transaction, so that the recorded versions do not outlive the tables they describe.
    // SQLite drops the index and the triggers together with transfer_task.
    co_await RunInTransaction(mAsyncConnection, [](SqlConnection& connection) {
        for (const char* table : {TRANSFER_TASK_TABLE_NAME, DOWNLOADING_TASK_TABLE_NAME, UPLOADING_TASK_TABLE_NAME})
            connection.Execute(Format("DROP TABLE IF EXISTS {0}", table));
        VersionTable::Drop(connection);
    });
}

} // namespace BusinessLogic::FileTransfer
