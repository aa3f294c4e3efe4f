#include "platform/Database.h"
#include "platform/FileSystem.h"
#include "platform/PrivateStorage.h"
#include "tests/support/PlatformFixture.h"
#include "tests/support/ScopedTimeZone.h"

#include <QDir>
#include <QFile>

using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Property;
using testing::Throws;

namespace {

class StorageTest : public PlatformFixture
{
protected:
    static void PrepareTable(SqlConnection& sql)
    {
        sql.InTransaction([&] { sql.EnsureTable("t", {{"n", "integer primary key"}, {"s", "text"}}); });
    }

    /// A sound database of a few pages whose last page lost its end, which SQLite first notices when it reads that
    /// page.
    QByteArray CutMidPage() const
    {
        const QString path = PathOf("sound.db");
        RunTool("sqlite3 " + path, "PRAGMA journal_mode=WAL; CREATE TABLE t (n integer primary key, s text);"
                                   "WITH RECURSIVE i(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM i WHERE n < 300)"
                                   " INSERT INTO t SELECT n, printf('row %d of the table', n) FROM i;");
        QByteArray bytes = ReadFile(path);
        EXPECT_EQ(bytes.size() % 4096, 0);
        bytes.chop(1000);
        return bytes;
    }

    /// A file cut as above, and a journal that holds a later table of it.
    std::pair<QByteArray, QByteArray> CutMidPageWithJournal() const
    {
        const QString path = PathOf("journalled.db");
        SqlConnection writer(path);
        writer.Execute("PRAGMA wal_autocheckpoint=0");
        writer.Execute("CREATE TABLE t (n integer primary key, s text)");
        for (qint64 n = 1; n <= 300; ++n)
            writer.Execute("INSERT INTO t VALUES (?, 'row of the table')", {n});
        writer.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        writer.Execute("CREATE TABLE later (x)");
        writer.Execute("INSERT INTO later VALUES ('later row')");
        QByteArray bytes = ReadFile(path);
        bytes.chop(1000);
        return {bytes, ReadFile(path + "-wal")};
    }
};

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

TEST_F(StorageTest, NamesAreMeasuredAndCutInTheBytesOfTheirNativeForm)
{
    const QString names[] = {"plain", "é云😀", QString(QChar(0xD83D)) + "a" + QChar(0xDE00), QString(QChar(0xDE00))};
    for (const QString& name : names) {
        const QByteArray native = QFile::encodeName(name);
        EXPECT_EQ(FileSystem::NativeSize(name), native.size()) << native.toHex().toStdString();
        for (qsizetype size = 0; size <= native.size(); ++size) {
            const QString cut = FileSystem::CutToNativeSize(name, size);
            ASSERT_TRUE(name.startsWith(cut));
            EXPECT_TRUE(native.startsWith(QFile::encodeName(cut))) << size;
            EXPECT_LE(QFile::encodeName(cut).size(), size);
            // Every longer cut that splits no pair of surrogates is too long.
            for (qsizetype length = cut.size() + 1; length <= name.size(); ++length) {
                if (length == name.size() || !name[length - 1].isHighSurrogate() || !name[length].isLowSurrogate())
                    EXPECT_GT(QFile::encodeName(name.first(length)).size(), size) << size << " " << length;
            }
        }
    }
}

TEST_F(StorageTest, DatabaseRunsUnawaitedWorkInOrderAndRollsBackAFailure)
{
    const QString path = PathOf("test.db");
    RunTool("sqlite3 " + path, "CREATE TABLE t (n integer primary key);");
    const auto insert = [](SqlConnection& sql, qint64 n) { sql.Execute("INSERT INTO t VALUES (?, ?)", {n, "';--"}); };

    Database database;
    EXPECT_THROW(Await(database.Run([](SqlConnection&) {})), InvalidOperation);
    auto opened = database.Open(
        path, [](SqlConnection& sql) { sql.EnsureTable("t", {{"n", "integer primary key"}, {"s", "text"}}); });
    Spawn(database.Run([&](SqlConnection& sql) { insert(sql, 1); }));
    const auto insertTwoAndOne = [&](SqlConnection& sql) {
        sql.InTransaction([&] {
            insert(sql, 2);
            insert(sql, 1);
        });
    };
    EXPECT_THROW(Await(database.Run(insertTwoAndOne)), DatabaseError);
    EXPECT_EQ(Await(std::move(opened)), std::nullopt);

    EXPECT_EQ(RunTool("sqlite3 " + path, "SELECT * FROM t; PRAGMA journal_mode;"), "1|';--\nwal\n");
}

TEST_F(StorageTest, DatabaseSetsADamagedFileAsideWithItsJournalAndStartsAnew)
{
    const ScopedTimeZone zone(CENTRAL_EUROPEAN_TIME);
    mClock.SetNow(Clock::WallTime(1'798'605'720s)); // 2026-12-30 05:42:00 there
    const QString path = PathOf("user.db");
    const auto journalled = CutMidPageWithJournal();
    const struct
    {
        const char* damage;
        QByteArray bytes;
        QByteArray journal;
        const char* damagedName;
    } cases[] = {
        {"random bytes", RandomBytes(20'000, 7), {}, "user.db.damaged-20261230-054200"},
        {"cut mid-page", CutMidPage(), {}, "user.db.damaged-20261230-054200-2"},
        {"cut mid-page with its journal", journalled.first, journalled.second, "user.db.damaged-20261230-054200-3"},
    };

    for (const auto& [damage, bytes, journal, damagedName] : cases) {
        SCOPED_TRACE(damage);
        WriteFile(path, bytes);
        if (!journal.isEmpty())
            WriteFile(path + "-wal", journal);

        Database database;
        EXPECT_EQ(Await(database.Open(path, PrepareTable)), PathOf(damagedName));
        Await(database.Run([](SqlConnection& sql) { sql.Execute("INSERT INTO t VALUES (1, 'new')"); }));

        EXPECT_TRUE(ReadFile(PathOf(damagedName)) == bytes);
        if (!journal.isEmpty())
            EXPECT_TRUE(ReadFile(PathOf(damagedName) + "-wal") == journal);
        EXPECT_EQ(RunTool("sqlite3 " + path, "SELECT name FROM sqlite_master; SELECT * FROM t;"), "t\n1|new\n");
    }
}

TEST_F(StorageTest, DatabaseLeavesABusyFileInPlace)
{
    const QString path = PathOf("user.db");
    RunTool("sqlite3 " + path, "PRAGMA journal_mode=WAL; CREATE TABLE t (n integer primary key, s text);"
                               "INSERT INTO t VALUES (1, 'kept');");
    SqlConnection holder(path);
    holder.Execute("BEGIN EXCLUSIVE");

    Database database;
    EXPECT_THAT([&] { Await(database.Open(path, PrepareTable)); },
                Throws<DatabaseError>(Property(&DatabaseError::Code, SQLITE_BUSY)));
    holder.Execute("ROLLBACK");

    EXPECT_THAT(QDir(PathOf("")).entryList({"user.db*"}, QDir::Files),
                ElementsAre("user.db", "user.db-shm", "user.db-wal"));
    EXPECT_EQ(RunTool("sqlite3 " + path, "SELECT * FROM t;"), "1|kept\n");
}

} // namespace
