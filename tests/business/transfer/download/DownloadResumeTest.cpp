// Whole downloads, and downloads that are interrupted and taken up again.

#include "platform/File.h"
#include "tests/business/transfer/download/DownloadFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace std::chrono_literals;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Fault = DevService::Fault;

using DownloadResumeTest = DownloadFixture;

/// Acts just before the interface thread resumes a coroutine for the nth time.
class Interruption : public QObject
{
public:
    Interruption(int step, std::function<void()> action) : mStepsLeft(step), mAction(std::move(action))
    {
        qApp->installEventFilter(this);
    }

    bool HasStruck() const { return mStepsLeft < 0; }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::User && mStepsLeft-- == 0)
            mAction();
        return false;
    }

    int mStepsLeft;
    std::function<void()> mAction;
};

TEST_F(DownloadResumeTest, FetchesEverySizeInOneRequest)
{
    for (const qint64 size : QList<qint64>{1, 1023, 1024, 1025, 16 * KIB, 256 * KIB, 512 * KIB, 4 * MIB, 9 * MIB + 7}) {
        SCOPED_TRACE(size);
        NewTask(size);
        EXPECT_EQ(Run(), 0);
        EXPECT_TRUE(IsInPlace());
        EXPECT_EQ(mCmd->TransSize(), size);
        EXPECT_THAT(Ranges(), ElementsAre(""));
        EXPECT_EQ(mService.Count(Kind::FileMeta), 0);
    }
    EXPECT_THAT(mService.Requests(Kind::Download).at(0).Header("user-agent"), testing::StartsWith("(tamber;"));
}

TEST_F(DownloadResumeTest, EachFinishedFileReachesTheDiskBeforeItTakesItsName)
{
    // The downloads of the test above, watched by strace from outside. The leak check cannot work under strace.
    const QTemporaryDir folder;
    const QString trace = folder.filePath("trace");
    RunTool(QString("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
                    "strace -f -qq -y -e trace=fdatasync,renameat2 -o '%1' '%2' "
                    "--gtest_filter=DownloadResumeTest.FetchesEverySizeInOneRequest")
                .arg(trace, QCoreApplication::applicationFilePath()));

    const QRegularExpression synced(R"re(fdatasync\(\d+<(.+)>\) = 0$)re");
    const QRegularExpression renamed(R"re(renameat2\(AT_FDCWD[^,]*, "(.+\.kelpanuveapp\.downloading)", .* = 0$)re");
    QSet<QString> onDisk;
    int finished = 0;
    for (const QByteArray& line : ReadFile(trace).split('\n')) {
        if (const auto sync = synced.match(QString::fromUtf8(line)); sync.hasMatch())
            onDisk.insert(sync.captured(1));
        if (const auto rename = renamed.match(QString::fromUtf8(line)); rename.hasMatch()) {
            ++finished;
            EXPECT_TRUE(onDisk.remove(rename.captured(1)))
                << rename.captured(1).toStdString() << " was renamed unsynced";
        }
    }
    EXPECT_EQ(finished, 9);
}

TEST_F(DownloadResumeTest, AnEmptyFileNeedsNoRequest)
{
    NewTask(0);
    WriteFile(CachePath(), "left over");

    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_EQ(mService.Count(Kind::Download) + mService.Count(Kind::LocateDownload), 0);
}

TEST_F(DownloadResumeTest, GoesOnFromWhereItWasPausedAndChecksTheCloudFile)
{
    NewTask(3 * MIB, R"(a "b"\c&d 云.bin)");
    PauseAt(100'000);
    PauseAt(2'500'000);

    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_THAT(Ranges(), ElementsAre(From(2'500'000)));
    ASSERT_EQ(mService.Count(Kind::FileMeta), 1);
    EXPECT_EQ(mService.Requests(Kind::FileMeta)[0].body, R"(target=["%2Fa+%5C%22b%5C%22%5C%5Cc%26d+%E4%BA%91.bin"])");
}

TEST_F(DownloadResumeTest, GoesOnFromWhereTheConnectionWasCut)
{
    NewTask(MIB);
    mService.Script(Kind::Download, Fault::CutReply{100'000}, DevService::Next(2));
    mService.Script(Kind::Download, Fault::CutReply{});

    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_THAT(Ranges(), ElementsAre("", From(100'000), From(200'000), From(200'000)));
}

TEST_F(DownloadResumeTest, KeepsOnlyWhatTheCheckpointVouchesFor)
{
    const std::tuple<const char*, std::function<void(QByteArray&)>, std::string> cases[] = {
        {"changed", [](QByteArray& bytes) { bytes[4090] = static_cast<char>(~bytes[4090]); }, ""},
        {"shortened", [](QByteArray& bytes) { bytes.chop(1); }, ""},
        {"replaced by a longer one", [](QByteArray& bytes) { bytes = RandomBytes(2 * MIB, 2); }, ""},
        {"lengthened", [](QByteArray& bytes) { bytes += RandomBytes(2 * MIB, 2); }, From(100'000)},
    };
    for (const auto& [name, change, range] : cases) {
        SCOPED_TRACE(name);
        NewTask(MIB);
        PauseAt(100'000);
        QByteArray bytes = ReadFile(CachePath());
        change(bytes);
        QFile::remove(CachePath());
        WriteFile(CachePath(), bytes);

        EXPECT_EQ(Run(), 0);
        EXPECT_TRUE(IsInPlace());
        EXPECT_THAT(Ranges(), ElementsAre(range));
    }
}

TEST_F(DownloadResumeTest, AnImpossibleCheckpointFailsOneRunOnly)
{
    NewTask(3000);
    mOwner->stored = {4096, 1, 5000, 2};

    EXPECT_EQ(Run(), 1000025);
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
}

TEST_F(DownloadResumeTest, ResumesBeyondFourGibibytes)
{
    constexpr qint64 RESUME_POINT = (qint64{1} << 32) + 5000;
    const QByteArray tail = RandomBytes(3 * MIB);
    Platform::File(PathOf("huge"), Platform::File::Mode::ReadWrite).WriteAt(RESUME_POINT, tail);
    const DevService::Entry entry = mService.Files().LinkFile("/huge", PathOf("huge").toStdString());
    NewTask(Folder() + "/huge", "/huge", entry.size, QString::fromStdString(entry.md5));
    WriteFile(CachePath(), {});
    QFile::resize(CachePath(), RESUME_POINT);
    // zlib's CRC-32 of 23 slices of zeros, and of 24.
    mOwner->stored = {qint64{1} << 32, 1146919957, RESUME_POINT, -1134484461};

    PauseAt(RESUME_POINT + MIB);
    EXPECT_EQ(Run(), 0);
    EXPECT_THAT(Ranges(), ElementsAre("bytes=4296020872-"));
    const Platform::File file(mCmd->LocalPath(), Platform::File::Mode::Read);
    EXPECT_TRUE(file.ReadAt(RESUME_POINT, 4 * MIB) == tail);
    EXPECT_EQ(file.ReadAt(0, 8192), QByteArray(8192, '\0'));
}

TEST_F(DownloadResumeTest, CanBeEndedAtEveryStep)
{
    const std::pair<void (TaskProcessor::*)(), int> endings[] = {
        {&TaskProcessor::Pause, 1000001}, {&TaskProcessor::Stop, 1000000}, {&TaskProcessor::Sleep, 1000002}};
    for (const auto& [ending, code] : endings) {
        bool struck = true;
        for (int step = 0; struck; ++step) {
            SCOPED_TRACE(testing::Message() << code << " at step " << step);
            NewTask(60'000);
            mService.Script(Kind::Download, Fault::CutReply{20'000});
            {
                const Interruption interruption(step, [&] { std::invoke(ending, *mProcessor); });
                ASSERT_THAT(Run(), testing::AnyOf(0, code));
                struck = interruption.HasStruck();
            }
            if (End() != 0) {
                ASSERT_FALSE(QFileInfo::exists(mCmd->LocalPath()));
                ASSERT_EQ(Run(), 0);
            }
            ASSERT_TRUE(IsInPlace());
            ASSERT_THAT(FolderEntries(), ElementsAre("file.bin"));
        }
    }
}

TEST_F(DownloadResumeTest, ARunEndedBeforeItsStartReportsOnceAndTouchesNothing)
{
    NewTask(KIB);
    mProcessor = std::make_shared<DownloadProcessor>(mOwner, mCmd);
    mProcessor->Pause();
    mProcessor->Stop();

    EXPECT_THAT(mOwner->endCodes, ElementsAre(1000001));
    EXPECT_FALSE(QFileInfo::exists(Folder()));
}

TEST_F(DownloadResumeTest, PausesAtOnceWhateverItIsWaitingFor)
{
    mClock.HoldDelays();
    const auto pauseWhen = [this](const std::function<bool()>& waiting) {
        const size_t delays = mClock.Delays().size();
        Start();
        WaitForFirstRequests();
        WaitUntil([&] { return waiting ? waiting() : mClock.Delays().size() > delays; });
        mProcessor->Pause();
        EXPECT_EQ(End(), 1000001);
        mClock.DropSchedule();
        WaitUntil([this] { return mService.StalledCount() == 0; });
    };

    NewTask(MIB);
    mService.Script(Kind::Download, Fault::Stall{});
    pauseWhen([this] { return mService.StalledCount() == 1; });

    // The retry pause of the locate request, with no link to use meanwhile.
    NewTask(MIB);
    RefuseDefaultLink();
    mService.Script(Kind::LocateDownload, Fault::CutReply{});
    pauseWhen({});

    // The retry pause of the final check.
    NewTask(MIB);
    RefuseDefaultLink();
    mService.Script(Kind::Download, Fault::CutReply{5000});
    mService.Script(Kind::FileMeta, Fault::CutReply{});
    pauseWhen({});

    // The pause of the speed limit.
    NewTask(MIB);
    RefuseDefaultLink();
    mService.SetSpeedLimit(1);
    pauseWhen({});
}

TEST_F(DownloadResumeTest, DeletingStoresNothing)
{
    NewTask(MIB);
    StartAndStallAt(100'000);
    mProcessor->Stop();

    EXPECT_EQ(End(), 1000000);
    EXPECT_EQ(mOwner->stored, DownloadState());
}

TEST_F(DownloadResumeTest, ReadingWaitsForASlowDiskWithoutTimingOut)
{
    NewTask(80 * MIB);
    mOwner->saveGate.Restart();
    Start();
    const auto waiting = [this] { return mOwner->progress - mOwner->stored.LastCrc32Size; };
    WaitUntil([&] {
        mClock.Advance(600ms);
        return mOwner->stored.LastCrc32Size > 0 && waiting() > 32 * MIB;
    });
    const int requests = mService.Count(Kind::Download);

    mClock.Advance(5min);
    EXPECT_LE(waiting(), 32 * MIB + 16 * KIB);
    mOwner->saveGate.Succeed();
    EXPECT_EQ(End(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_EQ(mService.Count(Kind::Download), requests);
}

TEST_F(DownloadResumeTest, APauseWaitsForTheWritesAndStoresAllOfThem)
{
    NewTask(8 * MIB);
    mOwner->saveGate.Restart();
    mService.Script(Kind::Download, Fault::Stall{7 * MIB});
    Start();
    WaitUntil([this] { return mOwner->stored.LastCrc32Size > 2 * MIB; });

    mProcessor->Pause();
    ProcessEvents();
    EXPECT_THAT(mOwner->endCodes, IsEmpty());
    mOwner->saveGate.Succeed();
    EXPECT_EQ(End(), 1000001);
    EXPECT_TRUE(ReadFile(CachePath()) == mContent.left(mOwner->stored.LastCrc32Size));
}

} // namespace
} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
