#include "business/transfer/database/TransferTaskDb.h"

#include "platform/FileSystem.h"
#include "platform/PrivateStorage.h"
#include "tests/support/TransferFixture.h"

namespace BusinessLogic::FileTransfer {
namespace {

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TransTaskStatusDbContant;
using enum TransTaskTypeDbConstant;

class TransferTaskDbTest : public PlatformFixture
{
protected:
    TransferTaskDbTest() { FileSystem::CreateDirectories(PrivateStorage::PathOf("user")); }

    static QStringList Query(const QString& sql)
    {
        return QuerySqlite(PrivateStorage::PathOf("user/TransferTaskDbV1.db"), sql);
    }

    static QString ColumnsOf(const QString& table)
    {
        return Query("SELECT name || ' ' || lower(type) || iif(pk, ' key', '') FROM pragma_table_info('" + table + "')")
            .join(", ");
    }

    static QList<qint64> Ids(QCoro::Task<QList<TransferTask>> query)
    {
        QList<qint64> ids;
        for (const TransferTask& row : Await(std::move(query)))
            ids.append(*row.Id);
        return ids;
    }

    TransferTaskDb mDb;
};

TEST_F(TransferTaskDbTest, HasExactlyTheAgreedSchema)
{
    Await(mDb.SetUserDirName("user"));
    const QString reserved = ", reserved1 integer, reserved2 integer, reserved3 text, reserved4 text";
    EXPECT_EQ(ColumnsOf("transfer_task"),
              "id integer key, local_path text, server_path text, type integer, subtype integer, size integer, "
              "status integer, error_code integer, update_time integer, param1 text, param2 text, param3 text, "
              "param4 text, param5 text" +
                  reserved);
    EXPECT_EQ(ColumnsOf("downloading_task_state"),
              "id integer key, block_crc32_size integer, block_crc32_value integer, last_crc32_size integer, "
              "last_crc32_value integer, size integer, md5 text" +
                  reserved);
    EXPECT_EQ(ColumnsOf("uploading_task_state"),
              "id integer key, last_modify_time integer, total_md5 text, total_crc32 text, slice_256K_md5 text, "
              "size integer, block_size integer, block_md5_list text, upload_id text" +
                  reserved);
    EXPECT_THAT(Query("SELECT table_name, version FROM version ORDER BY 1"),
                ElementsAre("downloading_task_state|1", "transfer_task|1", "uploading_task_state|1"));
    EXPECT_THAT(Query("SELECT name FROM pragma_index_info('i_transfer_task_status')"), ElementsAre("status"));
    EXPECT_THAT(Query("SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite%'"), ElementsAre("9"));
    EXPECT_THAT(Query("SELECT sql FROM sqlite_master WHERE type = 'trigger'"),
                ElementsAre("CREATE TRIGGER tr_downloading_task_state1 AFTER DELETE ON transfer_task FOR EACH ROW "
                            "BEGIN DELETE FROM downloading_task_state WHERE OLD.id = id; END",
                            "CREATE TRIGGER tr_downloading_task_state2 AFTER INSERT ON transfer_task FOR EACH ROW "
                            "WHEN NEW.status=6 BEGIN DELETE FROM downloading_task_state WHERE NEW.id = id; END",
                            "CREATE TRIGGER tr_uploading_task_state1 AFTER DELETE ON transfer_task FOR EACH ROW "
                            "BEGIN DELETE FROM uploading_task_state WHERE OLD.id = id; END",
                            "CREATE TRIGGER tr_uploading_task_state2 AFTER INSERT ON transfer_task FOR EACH ROW "
                            "WHEN NEW.status=6 BEGIN DELETE FROM uploading_task_state WHERE NEW.id = id; END"));
}

TEST_F(TransferTaskDbTest, OpensAFileThatAnotherProgramWrote)
{
    Query(R"(CREATE TABLE "transfer_task" ("reserved1" bigint, "id" integer primary key autoincrement not null,
                 "server_path" varchar, "local_path" varchar, "type" integer, "size" bigint, "status" integer,
                 "error_code" integer, "param1" varchar);
             INSERT INTO transfer_task VALUES (5, 41, '/云/a', '/home/a', 1, 5000000000, 5, -9, 'abc');
             CREATE TABLE "downloading_task_state" ("id" bigint primary key not null, "block_crc32_size" bigint,
                 "block_crc32_value" bigint, "last_crc32_size" bigint, "last_crc32_value" bigint, "size" bigint,
                 "md5" varchar);
             INSERT INTO downloading_task_state VALUES (41, 4294967296, -7, 4294967400, 8, 5000000000, 'abc');)");
    Await(mDb.SetUserDirName("user"));

    const TransferTask row = Await(mDb.GetIncompleteTransTasks(DOWNLOAD)).first();
    EXPECT_EQ(std::tie(row.Id, row.ServerPath, row.LocalPath, row.Size, row.Status, row.LastError, row.Param1),
              std::make_tuple(41, "/云/a", "/home/a", 5'000'000'000, FAIL, -9, "abc"));
    EXPECT_EQ(Await(mDb.LoadDownloadingState(41))->State, (DownloadState{4'294'967'296, -7, 4'294'967'400, 8}));
    EXPECT_EQ(Await(mDb.NewTaskId()), 42);
}

TEST_F(TransferTaskDbTest, QueriesSelectByDirectionAndStatus)
{
    Await(mDb.SetUserDirName("user"));
    EXPECT_EQ(Await(mDb.NewTaskId()), 1);
    Await(mDb.AddTransTasks({
        {.Id = 5, .Type = DOWNLOAD, .Status = WAITING},
        {.Id = 4, .Type = DOWNLOAD, .Status = RUNNING},
        {.Id = 3, .Type = DOWNLOAD, .Status = PAUSED},
        {.Id = 2, .Type = DOWNLOAD, .Status = FAIL},
        {.Id = 6, .Type = UPLOAD, .Status = WAITING},
        {.Id = 7, .Type = UPLOAD, .Status = COMPLETED, .UpdateTime = 30},
        {.Id = 8, .Type = UPLOAD, .Status = COMPLETED, .UpdateTime = 10},
        {.Id = 9, .Type = UPLOAD, .Status = COMPLETED, .UpdateTime = 20},
        {.Id = 10, .Type = DOWNLOAD, .Status = COMPLETED},
    }));
    EXPECT_THAT(Ids(mDb.GetIncompleteTransTasks(DOWNLOAD)), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(Ids(mDb.GetCompleteTransTasks(UPLOAD, 1, 2)), ElementsAre(9, 7));
    EXPECT_EQ(Await(mDb.GetCompleteTransTaskCount(UPLOAD)), 3);

    Await(mDb.DeleteAllTransTasks(DOWNLOAD, COMPLETED));
    EXPECT_THAT(Query("SELECT max(id), count(*) FROM transfer_task"), ElementsAre("9|9"));
    EXPECT_EQ(Await(mDb.NewTaskId()), 11);
}

TEST_F(TransferTaskDbTest, ResumeStateLastsUntilItsTaskIsCompletedOrDeleted)
{
    Await(mDb.SetUserDirName("user"));
    for (const qint64 id : {1, 2, 3}) {
        Await(mDb.AddTransTasks({{.Id = id, .Status = RUNNING}}));
        Await(mDb.SaveDownloadingState({.Id = id}));
        Await(mDb.SaveUploadingState({.Id = id}));
    }
    Await(mDb.AddTransTasks({{.Id = 1, .Status = COMPLETED}, {.Id = 2, .Status = PAUSED}}));
    Await(mDb.DeleteTransTasks({3}));
    EXPECT_THAT(Query("SELECT id FROM downloading_task_state UNION ALL SELECT id FROM uploading_task_state"),
                ElementsAre("2", "2"));
}

TEST_F(TransferTaskDbTest, RefusesWorkWithoutTablesOrWithBadArguments)
{
    Await(mDb.Clear());
    EXPECT_THROW(Await(mDb.NewTaskId()), InvalidOperation);
    EXPECT_THROW(Await(mDb.GetIncompleteTransTasks(NONE)), std::invalid_argument);
    EXPECT_THROW(Await(mDb.SetUserDirName("")), std::invalid_argument);

    Await(mDb.SetUserDirName("user"));
    Await(mDb.Clear());
    EXPECT_THROW(Await(mDb.NewTaskId()), DatabaseError);
    EXPECT_THAT(Query("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite%'"), IsEmpty());
}

} // namespace
} // namespace BusinessLogic::FileTransfer
