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
