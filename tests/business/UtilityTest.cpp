/*
 * Checks the encoders, the time stamp, the search for a free file name, the existence queries and
 * the store of open download files. The file tests work in one folder of their own. The store
 * outlives a single test, so the fixture empties it at the end, and the tests observe through weak
 * pointers whether it still owns a file.
 */
#include "business/Utility.h"

#include "tests/support/PlatformFixture.h"
#include "tests/support/ScopedTimeZone.h"

#include <QDir>
#include <QFile>

#include <limits>

namespace BusinessLogic::Common::Utility {
namespace {

using namespace Testing;

class UtilityTest : public PlatformFixture
{
protected:
    UtilityTest() { QDir().mkpath(mDir); }
    ~UtilityTest() override { DropAllDownloadFileRandomAccessStreams(); }

    std::pair<QString, int> FreeName(const QString& name, int from = 0) const
    {
        const FileNewNameResult result = Await(GetNoncollisionPath(mDir, from, name));
        return {result.FileNewName, result.SuffixNum};
    }

    /// Opens the file as a download would and hands it in again.
    std::weak_ptr<Platform::File> Keep(const QString& name) const
    {
        // Once this returns, the store is the owner, so the weak pointer expires when the store
        // lets go of the file.
        const auto file = Await(FetchDownloadFileRandomAccessStream(mDir + name));
        PutDownloadFileRandomAccessStream(mDir + name, file);
        return file;
    }

    const QString mDir = PathOf("files/");
};

TEST_F(UtilityTest, Encodings)
{
    // The form encoder turns a space into a plus and leaves parentheses alone; EscapeDataString
    // writes %20 and %28 but leaves the tilde.
    EXPECT_EQ(UrlEncode("aZ9-_.!*() ~'/+%&=云"), "aZ9-_.!*()+%7E%27%2F%2B%25%26%3D%E4%BA%91");
    EXPECT_EQ(EscapeDataString("a b~(&"), "a%20b~%28%26");
    EXPECT_EQ(Platform::Json::Escape("/云\"\\\x01"), R"(/云\"\\\u0001)");
}

TEST_F(UtilityTest, TimeStampIsUnixTimeInSummerAndWinter)
{
    const Testing::ScopedTimeZone zone(Testing::CENTRAL_EUROPEAN_TIME);
    // date -u -d @1720000000: 2024-07-03, in summer time; date -u -d @1704110400: 2024-01-01.
    for (const qint64 seconds : {1'720'000'000, 1'704'110'400}) {
        // Local time in place of UTC would be off by two hours for the summer value and by one for
        // the winter value.
        mClock.SetNow(Platform::Clock::WallTime(std::chrono::seconds(seconds)));
        EXPECT_EQ(GetTimeStamp(), seconds);
    }
}

TEST_F(UtilityTest, FreeNameSkipsFilesAndFolders)
{
    WriteFile(mDir + "report", "");
    WriteFile(mDir + "report(1)/inside", "");
    WriteFile(mDir + "a.tar.gz", "");

    // The file takes report and the folder takes report(1), so report(2) is free and 3 is the
    // number to go on with.
    EXPECT_EQ(FreeName("report"), std::pair(QString("report(2)"), 3));
    EXPECT_EQ(FreeName("a.tar.gz"), std::pair(QString("a.tar(1).gz"), 2));
    EXPECT_EQ(FreeName("Report"), std::pair(QString("Report"), 1));
    // A starting number above 0 is used at once, even though the plain name is free, and braces in
    // a name are not taken for a placeholder.
    EXPECT_EQ(FreeName("{0}.txt", 7), std::pair(QString("{0}(7).txt"), 8));
    // The next number stays at the maximum instead of overflowing.
    EXPECT_EQ(FreeName("x", std::numeric_limits<int>::max()).second, std::numeric_limits<int>::max());
    EXPECT_THROW(FreeName(""), std::invalid_argument);
}

TEST_F(UtilityTest, FreeNameStaysShortEnoughForTheFolder)
{
    const QString smile = "😀";
    for (const QString& taken : {QString(255, 'n'), "a" + smile.repeated(63) + "b"})
        WriteFile(mDir + taken, "");

    // The part before the number gives way, and never by half a character.
    EXPECT_EQ(FreeName(QString(255, 'n')), std::pair(QString(252, 'n') + "(1)", 2));
    // The taken name has 1 + 63 * 4 + 1 = 254 bytes, and "(1)" would make it 257. Dropping b is
    // one byte short, so a whole four-byte character goes too, which leaves 252.
    EXPECT_EQ(FreeName("a" + smile.repeated(63) + "b"), std::pair("a" + smile.repeated(62) + "(1)", 2));
    // 250 + 4 + 4 = 258 bytes, so three letters go; in the next case 247 + 4 + 4 = 255 just fits.
    EXPECT_EQ(FreeName(QString(250, 'n') + ".txt", 10), std::pair(QString(247, 'n') + "(10).txt", 11));
    EXPECT_EQ(FreeName(QString(247, 'n') + ".txt", 10), std::pair(QString(247, 'n') + "(10).txt", 11));
    EXPECT_THROW(FreeName(QString(256, 'n')), Platform::FileError);
}

TEST_F(UtilityTest, ExistenceIsOfDirectChildrenOfTheRightKind)
{
    WriteFile(mDir + "sub/file", "");

    EXPECT_TRUE(Await(FileExist(mDir + "sub", "file")));
    EXPECT_FALSE(Await(FileExist(mDir, "sub")));
    EXPECT_FALSE(Await(FileExist(mDir, "sub/file")));
    EXPECT_TRUE(Await(DirectoryExist(mDir, "sub")));
    EXPECT_FALSE(Await(DirectoryExist(mDir + "sub", "file")));
}

TEST_F(UtilityTest, KeptFileComesBackOnlyForItsExactPathAndWhileItIsThere)
{
    const auto kept = Keep("a.txt").lock();
    kept->WriteAt(0, "old");

    EXPECT_NE(Await(FetchDownloadFileRandomAccessStream(mDir + "A.txt")), kept);
    EXPECT_EQ(Keep("a.txt").lock(), kept);

    QFile::remove(mDir + "a.txt");
    // The text written to the old file would give size 3, so size 0 shows that a new file was
    // made.
    EXPECT_EQ(Keep("a.txt").lock()->Info().size, 0);
    EXPECT_TRUE(QFile::exists(mDir + "a.txt"));
}

TEST_F(UtilityTest, KeptFilesAreBoundedAndCanBeClosed)
{
    std::vector<std::weak_ptr<Platform::File>> files;
    for (int number = 0; number < 100; ++number)
        files.push_back(Keep(QString::number(number)));
    const auto openCount = [&] { return std::ranges::count_if(files, [](auto& file) { return !file.expired(); }); };

    // Of the 100 files handed in, 64 stay open. The test waits because a file may be closed some
    // time after the call.
    WaitUntil([&] { return openCount() == 64; });
    DropAllDownloadFileRandomAccessStreams();
    WaitUntil([&] { return openCount() == 0; });
}

TEST_F(UtilityTest, UploadSourcesThatDifferInCaseAreTwoFiles)
{
    WriteFile(mDir + "a.txt", "lower");
    WriteFile(mDir + "A.txt", "upper");

    EXPECT_EQ(Await(ReadBytesFromStream(Await(OpenFutureAccessFile(mDir + "a.txt")), 0, 100)), "lower");
    EXPECT_EQ(Await(ReadBytesFromStream(Await(OpenFutureAccessFile(mDir + "A.txt")), 1, 3)), "ppe");
}

} // namespace
} // namespace BusinessLogic::Common::Utility
