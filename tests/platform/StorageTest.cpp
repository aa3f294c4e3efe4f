#include "platform/Database.h"
#include "platform/FileSystem.h"
#include "platform/PrivateStorage.h"
#include "tests/support/PlatformFixture.h"

#include <QFile>

using namespace Platform;
using namespace Testing;
using testing::Property;
using testing::Throws;

namespace {

using StorageTest = PlatformFixture;

TEST_F(StorageTest, PrivateStorageIsClosedToOthers)
{
    RunTool("chmod 755 " + PrivateStorage::Root());
    PrivateStorage::Open();
    EXPECT_EQ(RunTool("stat -c %a " + PathOf("data/KelpaNuve")), "700\n");
}

TEST_F(StorageTest, RenameNeverReplacesAFile)
{
    WriteFile(PathOf("a"), "first");
    WriteFile(PathOf("b"), "second");
    EXPECT_THAT([&] { FileSystem::Rename(PathOf("a"), PathOf("b")); },
                Throws<FileError>(Property(&FileError::code, std::errc::file_exists)));
    EXPECT_EQ(ReadFile(PathOf("a")) + ReadFile(PathOf("b")), "firstsecond");
}

TEST_F(StorageTest, OnlyRegularFilesOpenAndNoLinkIsWrittenThrough)
{
    WriteFile(PathOf("precious"), "keep");
    QFile::link(PathOf("precious"), PathOf("link"));
    RunTool("mkfifo " + PathOf("pipe"));

    EXPECT_THROW(File(PathOf("link"), File::Mode::ReadWrite), FileError);
    EXPECT_THROW(File(PathOf("precious") + QChar::Null + ".tmp", File::Mode::ReadWrite), FileError);
    EXPECT_THROW(File(PathOf("pipe"), File::Mode::Read), FileError);
    EXPECT_THROW(File(PathOf("data"), File::Mode::Read), FileError);
    EXPECT_EQ(FileSystem::ReadAll(PathOf("link")), "keep");
}

TEST_F(StorageTest, DatabaseRunsUnawaitedWorkInOrderAndRollsBackAFailure)
{
    const QString path = PathOf("test.db");
    RunTool("sqlite3 " + path, "CREATE TABLE t (n integer primary key);");
    const auto insert = [](SqlConnection& sql, qint64 n) { sql.Execute("INSERT INTO t VALUES (?, ?)", {n, "';--"}); };

    Database database;
    EXPECT_THROW(Await(database.Run([](SqlConnection&) {})), InvalidOperation);
    Spawn(database.Open(path));
    Spawn(
        database.Run([](SqlConnection& sql) { sql.EnsureTable("t", {{"n", "integer primary key"}, {"s", "text"}}); }));
    Spawn(database.Run([&](SqlConnection& sql) { insert(sql, 1); }));
    const auto insertTwoAndOne = [&](SqlConnection& sql) {
        sql.InTransaction([&] {
            insert(sql, 2);
            insert(sql, 1);
        });
    };
    EXPECT_THROW(Await(database.Run(insertTwoAndOne)), DatabaseError);

    EXPECT_EQ(RunTool("sqlite3 " + path, "SELECT * FROM t; PRAGMA journal_mode;"), "1|';--\nwal\n");
}

} // namespace
