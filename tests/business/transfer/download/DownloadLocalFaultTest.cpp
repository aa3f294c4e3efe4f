/*
 * Puts the download processor in front of local trouble: taken or unusable names, missing
 * permissions, a file size limit, and files changed behind its back. Most tests bring a run to a
 * known point with a stall, alter the folder, release the stall and check the end code. A further
 * run then often shows that the task recovers, and the Range headers show how much was kept.
 * Process-wide settings such as user and limits are restored by scope guards once the run has
 * ended.
 */
#include "tests/business/transfer/download/DownloadFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace BusinessLogic::FileTransfer::TaskProcessor::Download {
namespace {

using namespace std::chrono_literals;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
namespace Fault = DevService::Fault;

// Adds ways to run under tighter permissions or a file size limit, both of which affect the whole
// process and not just the download.
class DownloadLocalFaultTest : public DownloadFixture
{
protected:
    // A failed assertion here leaves only this helper, so the test itself goes on.
    static void SetMode(const QString& path, mode_t mode) { ASSERT_EQ(::chmod(qUtf8Printable(path), mode), 0); }

    /// Permissions do not bind root, who therefore becomes nobody for the run. The local service cannot read its
    /// files meanwhile, so the run must not need it.
    int RunUnprivileged()
    {
        constexpr uid_t NOBODY = 65534;
        if (::geteuid() != 0)
            return Run();
        // The other user must be able to pass through the test's own folder to reach the download
        // folder.
        SetMode(PathOf("."), 0755);
        // Only the effective user changes. The real user stays root, which is what allows the way
        // back.
        EXPECT_EQ(::seteuid(NOBODY), 0);
        const auto restore = qScopeGuard([] {
            EXPECT_EQ(::seteuid(0), 0);
            // A change of user takes this away, and the leak check needs it.
            ::prctl(PR_SET_DUMPABLE, 1);
        });
        return Run();
    }

    int RunWithRoomFor(rlim_t size)
    {
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. With the hard limit kept, the old value can be restored
        // without privileges.
        const rlimit limited{size, before.rlim_max};
        // By default this signal ends the process when a write crosses the limit. Ignored, it lets
        // the write fail with an error instead.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limited);
        const auto restore = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &before);
            // The handler returns after the limit is lifted, so no write in between can raise the
            // signal with its default effect.
            std::signal(SIGXFSZ, handler);
        });
        return Run();
    }
};

TEST_F(DownloadLocalFaultTest, CreatesMissingFolders)
{
    NewTask(KIB);
    mCmd->SetLocalPath(Folder() + "/a/b/file.bin");

    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
}

TEST_F(DownloadLocalFaultTest, NeverReplacesAFileThatTakesItsName)
{
    NewTask(MIB);
    WriteFile(Folder() + "/file.bin", "before");
    // The first name exists on disk and the second is claimed by another task, so the run has to
    // go on to number 2.
    mOwner->claimedPaths = {Folder() + "/file(1).bin"};
    PauseAt(100'000);
    EXPECT_EQ(mCmd->LocalPath(), Folder() + "/file(2).bin");

    WriteFile(Folder() + "/file(2).bin", "while paused");
    StartAndStallAt(200'000);
    // Takes the name that the resumed run has moved to. The final name then gets its own (1) after
    // that one, which gives file(2)(1)(1).bin.
    WriteFile(Folder() + "/file(2)(1).bin", "while running");
    mService.ReleaseStalls();

    EXPECT_EQ(End(), 0);
    EXPECT_TRUE(IsInPlace());
    // Changing the name twice costs no data: the only request starts at the paused position.
    EXPECT_THAT(Ranges(), ElementsAre(From(100'000)));
    EXPECT_THAT(FolderEntries(),
                UnorderedElementsAre("file.bin", "file(2).bin", "file(2)(1).bin", "file(2)(1)(1).bin"));
    EXPECT_EQ(ReadFile(Folder() + "/file(2)(1).bin"), "while running");
}

TEST_F(DownloadLocalFaultTest, RefusesNamesThatAreNoFileNames)
{
    // The length is given for the last name because the zero byte would otherwise end the string
    // after "a".
    for (const QString& name : {QString(), QString("."), QString(".."), QString::fromLatin1("a\0b", 3)}) {
        NewTask(Folder() + '/' + name, "/docs/" + name, 0, {});
        EXPECT_EQ(Run(), 1000027) << name.toStdString();
        // Here the local name is fine and only the name on the server is bad, which must be
        // refused as well.
        NewTask(Folder() + "/fine", "/docs/" + name, 0, {});
        EXPECT_EQ(Run(), 1000027) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Folder()));
    }
}

TEST_F(DownloadLocalFaultTest, NamesThatFitTheFolderAreKeptHoweverLittleRoomTheyLeave)
{
    const QString chinese = "云";
    const QString smile = "😀";
    // With the 25 bytes of the suffix, 230 letters just fit 255. The others have 240, 254 and 255
    // bytes and need a shortened temporary name.
    QList<QString> names = {QString(230, 'a'), chinese.repeated(80), chinese.repeated(84) + "ab",
                            QString(251, 'b') + ".bin"};
    // Characters of two UTF-16 units and four bytes, so that some of these are cut in the middle of one.
    for (const qsizetype before : {0, 1, 2, 3})
        names.append(QString(before, 'c') + smile.repeated(63) + QString(3 - before, 'd'));

    for (const QString& name : std::as_const(names)) {
        const qsizetype size = name.toUtf8().size();
        SCOPED_TRACE(testing::Message() << size << " bytes: " << name.toStdString());
        NewTask(256 * KIB, name);
        PauseAt(100'000);
        const QStringList paused = FolderEntries();
        ASSERT_EQ(paused.size(), 1);
        const QString& temporary = paused[0];
        if (size + qsizetype(sizeof(CACHE_SUFFIX) - 1) <= 255)
            EXPECT_EQ(temporary, name + CACHE_SUFFIX);
        EXPECT_TRUE(temporary.endsWith(CACHE_SUFFIX));
        // A shortened name must still begin like the real one, so that it can be recognised.
        EXPECT_TRUE(temporary.startsWith(name.first(40)));
        EXPECT_LE(temporary.toUtf8().size(), 255);
        // A cut inside a character would show up as a replacement character when the name is read
        // back.
        EXPECT_FALSE(temporary.contains(QChar::ReplacementCharacter));

        // The run has to find the shortened temporary file again and give it the full name at the
        // end.
        EXPECT_EQ(Run(), 0);
        EXPECT_THAT(FolderEntries(), ElementsAre(name));
        EXPECT_EQ(ReadFile(mCmd->LocalPath()), mContent);
        EXPECT_THAT(Ranges(), ElementsAre(From(100'000)));
    }
}

TEST_F(DownloadLocalFaultTest, AFreeNameBesideALongNameIsCutBeforeItsNumber)
{
    const QString chinese = "云";
    // The name has 83 * 3 + 5 = 254 bytes, and "(1)" would make it 257. Beside "(1).bin" 248 bytes
    // are left, enough for 82 characters (246) but not for 83 (249).
    const QString name = chinese.repeated(83) + "x.bin";
    NewTask(256 * KIB, name);
    WriteFile(Folder() + '/' + name, "before");

    EXPECT_EQ(Run(), 0);
    const QString freeName = chinese.repeated(82) + "(1).bin";
    EXPECT_EQ(mCmd->LocalPath(), Folder() + '/' + freeName);
    EXPECT_THAT(FolderEntries(), UnorderedElementsAre(name, freeName));
    EXPECT_EQ(ReadFile(Folder() + '/' + freeName), mContent);
    EXPECT_EQ(ReadFile(Folder() + '/' + name), "before");
}

TEST_F(DownloadLocalFaultTest, SaysWhenThePathCannotBeUsed)
{
    NewTask(KIB, QString(256, 'n'));
    EXPECT_EQ(Run(), 1000027);
    EXPECT_THAT(FolderEntries(), IsEmpty());

    NewTask(KIB);
    WriteFile(PathOf("precious"), "precious");
    QDir().mkpath(Folder());
    // The temporary path is now a link to another file, and the run must refuse it instead of
    // writing through it.
    QFile::link(PathOf("precious"), CachePath());
    EXPECT_EQ(Run(), 1000027);

    // A regular file stands where a folder is needed.
    mCmd->SetLocalPath(PathOf("precious/file.bin"));
    EXPECT_EQ(Run(), 1000027);
    EXPECT_EQ(ReadFile(PathOf("precious")), "precious");
}

TEST_F(DownloadLocalFaultTest, AFolderThatIsNotWritableFailsTheRunUntilItIs)
{
    NewTask(KIB);
    QDir().mkpath(Folder());
    SetMode(Folder(), 0555);
    EXPECT_EQ(RunUnprivileged(), 1000028);

    SetMode(Folder(), 0755);
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_THAT(FolderEntries(), ElementsAre("file.bin"));
}

TEST_F(DownloadLocalFaultTest, StepsAroundTemporaryFilesThatAreNotWritableAThousandTimes)
{
    const auto deny = [this](int count) {
        // An empty file needs no content from the service, which could not read its files during
        // the unprivileged run.
        NewTask(0, "a");
        for (int number = 0; number < count; ++number) {
            const QString path = Folder() + (number == 0 ? "/a" : QString("/a(%1)").arg(number)) + CACHE_SUFFIX;
            WriteFile(path, "foreign");
            SetMode(path, 0444);
        }
        // The folder itself is open to everyone, so only the existing files stand in the way.
        SetMode(Folder(), 0777);
    };

    deny(1);
    EXPECT_EQ(RunUnprivileged(), 0);
    EXPECT_THAT(FolderEntries(), UnorderedElementsAre("a(1)", "a.kelpanuveapp.downloading"));
    EXPECT_EQ(mClock.Delays().back(), 1000ms);

    // This takes the plain name and the numbers 1 to 999. The run then gives up and leaves the
    // folder as it was.
    deny(1000);
    EXPECT_EQ(RunUnprivileged(), 1000028);
    EXPECT_EQ(FolderEntries().size(), 1000);
}

TEST_F(DownloadLocalFaultTest, AFailedRenameKeepsTheWholeFileForTheNextRun)
{
    NewTask(MIB);
    mService.Script(Kind::Download, Fault::CutReply{5000});
    mService.Script(Kind::FileMeta, Fault::Stall{});
    Start();
    WaitUntil([this] { return mService.StalledCount() == 1; });
    // The file is complete and waits for its metadata, so moving the folder away makes just the
    // last step fail.
    QDir().rename(Folder(), PathOf("elsewhere"));
    mService.ReleaseStalls();
    EXPECT_EQ(End(), 1000022);

    QDir().rename(PathOf("elsewhere"), Folder());
    mService.ClearReceived();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
    // The second run asks for neither bytes nor metadata, so the finished check was kept along
    // with the file.
    EXPECT_EQ(mService.Count(Kind::Download) + mService.Count(Kind::FileMeta), 0);
}

TEST_F(DownloadLocalFaultTest, AFullDiskEndsTheRunAndLosesNothing)
{
    NewTask(8 * MIB);
    PauseAt(MIB);

    EXPECT_EQ(RunWithRoomFor(5 * MIB + 100), 1000010);
    const qint64 resumePoint = mOwner->stored.LastCrc32Size;
    EXPECT_GE(resumePoint, MIB);
    // Nothing beyond the limit reached the disk, so a checkpoint above it would promise bytes that
    // are missing.
    EXPECT_LE(resumePoint, 5 * MIB + 100);

    mService.ClearReceived();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(IsInPlace());
    EXPECT_THAT(Ranges(), ElementsAre(From(resumePoint)));
}

TEST_F(DownloadLocalFaultTest, NeverFinishesATemporaryFileThatWasTamperedWith)
{
    // The number is the code expected when the change comes during the final check; midway each
    // change ends with 1000011.
    const std::tuple<const char*, std::function<void()>, int> cases[] = {
        {"deleted", [this] { QFile::remove(CachePath()); }, 1000022},
        {"replaced",
         [this] {
             QFile::remove(CachePath());
             // The new file has the full size but other bytes, so its length alone would not give
             // it away.
             WriteFile(CachePath(), RandomBytes(MIB, 2));
         },
         1000022},
        {"emptied", [this] { QFile::resize(CachePath(), 0); }, 1000011},
        {"overwritten",
         [this] { Platform::File(CachePath(), Platform::File::Mode::ReadWrite).WriteAt(0, RandomBytes(5000, 2)); },
         1000011},
    };
    for (const auto& [name, tamper, codeAtTheEnd] : cases) {
        for (const bool atTheEnd : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (atTheEnd ? " during the final check" : " midway"));
            NewTask(MIB);
            if (atTheEnd) {
                // The cut reply makes the run ask for the metadata later on, and the stall there
                // holds it at the final check.
                mService.Script(Kind::Download, Fault::CutReply{5000});
                mService.Script(Kind::FileMeta, Fault::Stall{});
                Start();
                WaitUntil([this] { return mService.StalledCount() == 1; });
            } else {
                StartAndStallAt(100'000);
            }
            // The change is made while the run is held, so it cannot finish first.
            tamper();
            mService.ReleaseStalls();

            EXPECT_EQ(End(), atTheEnd ? codeAtTheEnd : 1000011);
            EXPECT_FALSE(QFileInfo::exists(mCmd->LocalPath()));
            // After the failure a new run must succeed without help from the test.
            EXPECT_EQ(Run(), 0);
            EXPECT_TRUE(IsInPlace());
        }
    }
}

} // namespace
} // namespace BusinessLogic::FileTransfer::TaskProcessor::Download
