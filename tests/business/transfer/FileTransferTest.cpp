// The whole engine against the local service: adding, restarting, signing out, and who owns a temporary file.

#include "business/Utility.h"
#include "business/account/AccountMessages.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/PrivateStorage.h"
#include "tests/support/TransferFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace BusinessLogic::FileTransfer {
namespace {

using namespace DevService;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using enum EFileTransTaskType;

class FileTransferTest : public TransferFixture
{
protected:
    // A third of the 300,000 bytes of mFirst and mSecond. A resumed download therefore asks for
    // "bytes=100000-", and one that starts over does not.
    static constexpr qint64 PART_SIZE = 100'000;

    // Items without a file in the cloud behind them. They serve to fill the queue while the
    // network is off.
    QList<DownloadFileItem> ManyItems(int count) const
    {
        QList<DownloadFileItem> items;
        for (int number = 0; number < count; ++number)
            items.append({Format("/{0}", number), PathOf(Format("downloads/{0}", number)), 1, "md5"});
        return items;
    }

    /// Adds the download and pauses it with the first part of its bytes in a temporary file of its own.
    Task DownloadPart(const DownloadFileItem& item)
    {
        // Earlier paused downloads may have left files of the same size, so the wait below looks
        // for one more than before.
        const qsizetype partsBefore = TemporaryFilesOfSize(PART_SIZE);
        mService.Script(RequestKind::Download, Fault::Stall{PART_SIZE});
        const Task task = AddDownload(item);
        // Both conditions are needed: the service may have sent the part before it has reached the
        // temporary file.
        WaitUntil([&] { return mService.StalledCount() > 0 && TemporaryFilesOfSize(PART_SIZE) == partsBefore + 1; });
        Transfer().PauseTasks(DOWNLOADS, {task->Id()});
        // Takes the end of the paused run out of the way, so that a later NextEnd() reports the
        // run that follows.
        EXPECT_EQ(NextEnd().code, 1000001);
        WaitUntil([this] { return mService.StalledCount() == 0; });
        return task;
    }

    /// Adds the download as a paused task that has never run.
    Task AddPaused(const DownloadFileItem& item)
    {
        // Without a network the task is added but cannot start before it is paused, so it has no
        // temporary file.
        SetNetworkUsable(false);
        const Task task = AddDownload(item);
        Transfer().PauseTasks(DOWNLOADS, {task->Id()});
        SetNetworkUsable(true);
        return task;
    }

    QStringList DownloadFolder() const { return QDir(PathOf("downloads")).entryList(QDir::Files, QDir::Name); }
    // Compares exact sizes, so a file that is still growing or already finished is not counted.
    qsizetype TemporaryFilesOfSize(qint64 size) const
    {
        const QFileInfoList files =
            QDir(PathOf("downloads")).entryInfoList({"*.kelpanuveapp.downloading"}, QDir::Files);
        return std::ranges::count(files, size, &QFileInfo::size);
    }
    std::string LastRange() const { return mService.Requests(RequestKind::Download).back().Header("range"); }

    // Two contents of equal length, so bytes that end up in the wrong file show in a comparison of
    // contents but not in one of sizes.
    const QByteArray mFirst = RandomBytes(300'000, 1);
    const QByteArray mSecond = RandomBytes(300'000, 2);
};

TEST_F(FileTransferTest, AddsInBatchesOfFiftyAndSkipsRepeats)
{
    SetNetworkUsable(false);
    QList<int> counts;
    QObject receiver;
    Subscribe<FileTransferTaskCmdBatchChangedMessage>(
        &receiver, [&] { counts << Transfer().GetTaskCount(DOWNLOADS).waittingCount; });

    QList<DownloadFileItem> items = ManyItems(120);
    // One repeat falls in the first batch and one in the last. The batches of 50, 50 and 20 thus
    // add 49, 50 and 19 tasks, which makes 49, 99 and 118.
    items[1] = items[0];
    items[119] = items[0];
    Transfer().Download(items);
    WaitUntil([] { return SpawnedOperationCount() == 0; });

    EXPECT_THAT(counts, ElementsAre(49, 99, 118));
    // The repeats still take up rows: ids count from 1 in the order of the items, so items 1 and
    // 119 have ids 2 and 120, with status 1.
    EXPECT_THAT(QueryTaskDatabase("SELECT id FROM transfer_task WHERE status = 1"), ElementsAre("2", "120"));
    // Path /1 is missing among the waiting tasks, which moves the later ones up by one place, so
    // position 100 holds /101.
    EXPECT_EQ(Await(Transfer().GetTaskItems(DOWNLOADS, eFileTransTaskWaiting, 100, 50)).first()->ServerPath(), "/101");
    EXPECT_THROW(Await(Transfer().GetTaskItems(DOWNLOADS, eFileTransTaskDeleted, 0, 1)), InvalidOperation);
    EXPECT_THROW(Transfer().Upload({"/a"}, ""), std::invalid_argument);
}

TEST_F(FileTransferTest, ListsAndDeletesCompletedTasksByDirection)
{
    const Task first = AddDownload(PutCloudFile("/a", mFirst));
    AddDownload(PutCloudFile("/b", mSecond));
    AddUpload(PutLocalFile("c", "c"));
    WaitUntilIdle();

    const QList<Task> completed = Tasks(DOWNLOADS, eFileTransTaskCompleted);
    ASSERT_EQ(completed.size(), 2);
    EXPECT_EQ(completed[0]->LocalPath(), PathOf("downloads/a"));
    EXPECT_EQ(completed[0]->TransSize(), mFirst.size());
    EXPECT_EQ(completed[0]->Addtional().value("completeTime"), mClock.LocalTicks());

    Transfer().DeleteCompleteTasks(DOWNLOADS, {first->Id()});
    EXPECT_EQ(Await(Transfer().GetCompleteTaskCount(DOWNLOADS)), 1);
    Transfer().DeleteAllCompleteTask(DOWNLOADS);
    EXPECT_THAT(QueryTaskDatabase("SELECT server_path, type FROM transfer_task"), ElementsAre("/c|2"));
    // Deleting a completed task removes its row but leaves the downloaded file in the folder.
    EXPECT_THAT(DownloadFolder(), ElementsAre("a", "b"));
}

TEST_F(FileTransferTest, ARestartResumesWhatRanOrLackedANetworkAndLeavesTheRest)
{
    // Builds five tasks in different states before the restart. This one fails for a reason that a
    // restart does not mend, so it has to stay failed.
    AddUpload(PathOf("missing"));
    EXPECT_EQ(NextEnd().code, 1000025);
    // Three faults use up the three attempts of one request, so the upload fails for lack of a
    // connection and the restart has to take it up again.
    mService.Script(RequestKind::Precreate, Fault::CutRequest{}, Next(3));
    AddUpload(PutLocalFile("offline", mSecond));
    EXPECT_EQ(NextEnd().code, 99999);
    mService.Script(RequestKind::Download, Fault::Stall{PART_SIZE});
    const Task running = AddDownload(PutCloudFile("/running", mFirst));
    AddDownload(PutCloudFile("/waiting", mFirst));
    Transfer().PauseTasks(DOWNLOADS, {AddDownload(PutCloudFile("/paused", mFirst))->Id()});
    WaitUntil([&] { return mService.StalledCount() == 1; });

    Restart();
    WaitUntilIdle();
    // Here 4 is paused, 5 failed and 6 completed. The error number of the upload that now
    // succeeded is back at 0.
    EXPECT_THAT(QueryTaskDatabase("SELECT server_path, status, error_code FROM transfer_task ORDER BY id"),
                ElementsAre("/missing|5|1000025", "/offline|6|0", "/running|6|0", "/waiting|6|0", "/paused|4|0"));
    EXPECT_EQ(ReadFile(running->LocalPath()), mFirst);
    EXPECT_EQ(ReadCloudFile("/offline"), mSecond);
    // The third count is that of paused tasks and the fourth that of failed ones.
    EXPECT_EQ(Transfer().GetTaskCount(DOWNLOADS), (TaskCount{0, 0, 1, 0}));
    EXPECT_EQ(Transfer().GetTaskCount(UPLOADS), (TaskCount{0, 0, 0, 1}));
}

TEST_F(FileTransferTest, ADownloadResumesFromTheCheckpointOfAKilledProcess)
{
    constexpr qint64 MIB = 1 << 20;
    const QByteArray content = RandomBytes(48 * MIB);
    // The second name leaves no room for the suffix of the temporary file.
    QStringList downloaded;
    for (const QString& name : {QString("big"), QString("云").repeated(85)}) {
        SCOPED_TRACE(name.toStdString());
        const DownloadFileItem item = PutCloudFile('/' + name, content);
        // Makes the count of 2 below stand for this round: one request by the child process and
        // one after the restart.
        mService.ClearReceived();
        mService.Script(RequestKind::Download, Fault::Stall{40 * MIB});
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // The download runs in a process of its own, which can be killed with no chance to close
        // its files or store its state in an orderly way.
        child.start(TRANSFER_CHILD, {QString::fromStdString(mService.DeploymentPath()), mAccount.Vtrax, UserDirName(),
                                     item.ServerPath, item.LocalPath, QString::number(item.FileSize), item.FileMd5});
        // No write pass is that long, and the next one starts only when the checkpoint has been stored.
        WaitUntil([&] { return TemporaryFilesOfSize(40 * MIB) == 1; });
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        // Proves that the child was killed and had not already ended by itself.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);

        Restart();
        // This process never added the download, so the end reported here is that of the task it
        // found in the database.
        EXPECT_EQ(NextEnd().code, 0);
        EXPECT_TRUE(ReadFile(item.LocalPath) == content);
        EXPECT_THAT(DownloadFolder(), testing::ElementsAreArray(downloaded << name));
        EXPECT_EQ(mService.Count(RequestKind::Download), 2);
        // Seven or eight digits mean a start between 1,000,000 and 99,999,999, so the download
        // went on from a stored checkpoint and did not start from zero.
        EXPECT_THAT(LastRange(), testing::MatchesRegex("bytes=[0-9]{7,8}-"));
    }
}

TEST_F(FileTransferTest, ADownloadAskedForWhileTheStoredTasksLoadResumesItsOldTask)
{
    const DownloadFileItem item = PutCloudFile("/a", mFirst);
    const qint64 id = DownloadPart(item)->Id();
    QObject receiver;
    // The message announces the coming login and makes the transfers load the stored tasks. Asking
    // for the same file from within it puts the request in the middle of that loading.
    Subscribe<AppLogicCenter::ApplicationPreLoginMessage>(&receiver, [&] { Transfer().Download({item}); });
    Publish(AppLogicCenter::ApplicationPreLoginMessage{});

    EXPECT_EQ(NextEnd().task->Id(), id);
    EXPECT_THAT(LastRange(), testing::StartsWith("bytes=100000-"));
    // Leaves out status 1, which a skipped repeat has, so the single row is the old task, now
    // completed.
    EXPECT_THAT(QueryTaskDatabase("SELECT status FROM transfer_task WHERE status > 1"), ElementsAre("6"));
}

TEST_F(FileTransferTest, NothingOfAUserGoesOnAfterTheSignOut)
{
    mService.Script(RequestKind::Download, Fault::Stall{PART_SIZE});
    mService.Script(RequestKind::UploadBlock, Fault::Stall{});
    AddDownload(PutCloudFile("/a", mFirst));
    AddUpload(PutLocalFile("b", mSecond));
    WaitUntil([&] { return mService.StalledCount() == 2; });

    // Begun after the two transfers have started, so an entry in it would be a task started later,
    // by either user.
    const MessageLog<FileTransferTaskCmdStartMessage> starts;
    Transfer().Download(ManyItems(5000));
    Transfer().Upload({PutLocalFile("c", "c")}, "/");
    SignOut();
    // Asked for with nobody signed in, so it must not turn up under the next user.
    Transfer().Download(ManyItems(1));
    // With the upload servers out of date, a network change would otherwise ask for new ones.
    mClock.Advance(std::chrono::hours(1));
    // Taken after the clock has moved and before the network change, so that the comparison covers
    // just that change.
    const int locateCount = mService.Count(RequestKind::LocateUpload);
    SetNetworkUsable(true);
    WaitUntilIdle();
    EXPECT_EQ(mService.Count(RequestKind::LocateUpload), locateCount);
    mService.AddAccount({.name = "next", .password = DEMO_PASSWORD});
    SignIn("next");
    WaitUntilIdle();

    ASSERT_EQ(mEnds.size(), 2);
    EXPECT_EQ(mEnds[0].code, 1000002);
    EXPECT_EQ(mEnds[1].code, 1000002);
    EXPECT_THAT(starts, IsEmpty());
    EXPECT_THAT(QueryTaskDatabase("SELECT id FROM transfer_task UNION SELECT id FROM downloading_task_state"),
                IsEmpty());
    EXPECT_EQ(mService.Count(RequestKind::Commit), 0);

    SignOut();
    // Going back to the first user shows that the tasks were removed from their own database and
    // not merely hidden by the switch.
    SignIn();
    EXPECT_THAT(QueryTaskDatabase("SELECT id FROM transfer_task"), IsEmpty());
}

TEST_F(FileTransferTest, ARunningDownloadThatIsDeletedOrOverrunLeavesNothing)
{
    const DownloadFileItem item = PutCloudFile("/x", mFirst);
    mService.Script(RequestKind::Download, Fault::Stall{PART_SIZE});
    AddDownload(item);
    WaitUntil([this] { return mService.StalledCount() == 1; });
    // Deletes the task while its bytes are still arriving, so the temporary file may go only once
    // the run has let go of it.
    Transfer().DeleteAllIncompleteTask(DOWNLOADS);
    EXPECT_EQ(NextEnd().code, 1000000);
    WaitUntilIdle();
    EXPECT_THAT(DownloadFolder(), IsEmpty());

    // The service sends a length that does not match. The run fails with 1000301 and its temporary
    // file is removed, not kept for a resume.
    mService.Script(RequestKind::Download, Fault::WrongLength{1, false});
    AddDownload(item);
    EXPECT_EQ(NextEnd().code, 1000301);
    WaitUntilIdle();
    EXPECT_THAT(DownloadFolder(), IsEmpty());
}

TEST_F(FileTransferTest, AskingAgainForAFileThatWasReplacedFetchesTheNewOne)
{
    // In the first round the new file has the same size as the old one, so the size alone cannot
    // tell them apart; in the second it is one byte longer.
    for (const qsizetype newSize : {mFirst.size(), mFirst.size() + 1}) {
        const QString path = Format("/{0}", newSize);
        const Task paused = DownloadPart(PutCloudFile(path, mFirst));
        const QByteArray replacement = RandomBytes(newSize, 9);

        // The paused task already holds 100,000 bytes of the old content. It keeps its id but has
        // to fetch the new file from the beginning, or the result would be a mixture of the two.
        Transfer().Download({PutCloudFile(path, replacement)});
        const RunEnd end = NextEnd();
        ASSERT_EQ(end.code, 0);
        EXPECT_EQ(end.task->Id(), paused->Id());
        EXPECT_EQ(ReadFile(paused->LocalPath()), replacement);
    }
}

TEST_F(FileTransferTest, DownloadsOfOneNameEachFinishWithTheirOwnBytes)
{
    const Task first = DownloadPart(PutCloudFile("/a/x", mFirst));
    const Task second = DownloadPart(PutCloudFile("/b/x", mSecond));
    const Task third = DownloadPart(PutCloudFile("/c/x", RandomBytes(300'000, 3)));
    Restart();
    WaitUntilIdle();

    // The three tasks want the same name. Removing one of them must not touch the parts of the
    // other two, which then both go on from byte 100,000.
    Transfer().DeleteIncompleteTasks(DOWNLOADS, {third->Id()});
    for (const Task& task : {first, second}) {
        EXPECT_EQ(RunAgain(DOWNLOADS, task->Id()), 0);
        EXPECT_EQ(LastRange(), "bytes=100000-");
    }
    WaitUntilIdle();
    EXPECT_THAT(DownloadFolder(), ElementsAre("x", "x(1)"));
    EXPECT_EQ(ReadFile(PathOf("downloads/x")), mFirst);
    EXPECT_EQ(ReadFile(PathOf("downloads/x(1)")), mSecond);
}

TEST_F(FileTransferTest, LongNamesThatBeginAlikeEachHaveATemporaryFileOfTheirOwn)
{
    // 241 bytes each, of which the first 234 are the same: too long for the suffix of the temporary file.
    const QString begin = QString("云").repeated(78);
    // The suffix takes 25 bytes, which leaves 230 of the 255 that a file name may have. That is
    // less than the 234 the names share, so merely cutting them would give the three downloads one
    // temporary file.
    const Task first = DownloadPart(PutCloudFile('/' + begin + "1111111", mFirst));
    const Task second = DownloadPart(PutCloudFile('/' + begin + "2222222", mSecond));
    const Task third = DownloadPart(PutCloudFile('/' + begin + "3333333", RandomBytes(300'000, 3)));
    // A paused download keeps its file open for its next run, and loses it with the task.
    ASSERT_EQ(Common::Utility::KeptDownloadFileRandomAccessStreamPaths().size(), 3);
    Transfer().DeleteIncompleteTasks(DOWNLOADS, {third->Id()});
    WaitUntilIdle();
    EXPECT_EQ(Common::Utility::KeptDownloadFileRandomAccessStreamPaths().size(), 2);
    EXPECT_EQ(TemporaryFilesOfSize(PART_SIZE), 2);
    Restart();
    WaitUntilIdle();

    for (const Task& task : {first, second}) {
        EXPECT_EQ(RunAgain(DOWNLOADS, task->Id()), 0);
        EXPECT_EQ(LastRange(), "bytes=100000-");
    }
    WaitUntilIdle();
    EXPECT_THAT(DownloadFolder(), ElementsAre(begin + "1111111", begin + "2222222"));
    EXPECT_EQ(ReadFile(first->LocalPath()), mFirst);
    EXPECT_EQ(ReadFile(second->LocalPath()), mSecond);
}

TEST_F(FileTransferTest, DeletingATaskThatNeverRanSparesTheTemporaryFileOfItsNamesake)
{
    const Task older = DownloadPart(PutCloudFile("/a/X", mFirst));
    // Wants the same local name as the older task but has not written anything, so the temporary
    // file in the folder belongs to the older one.
    const Task younger = AddPaused(PutCloudFile("/b/X", mSecond));
    Restart();
    WaitUntilIdle();

    Transfer().DeleteIncompleteTasks(DOWNLOADS, {younger->Id()});
    WaitUntilIdle();
    EXPECT_THAT(DownloadFolder(), ElementsAre("X.kelpanuveapp.downloading"));
    Transfer().DeleteIncompleteTasks(DOWNLOADS, {older->Id()});
    WaitUntilIdle();
    EXPECT_THAT(DownloadFolder(), IsEmpty());
}

TEST_F(FileTransferTest, AYoungerTaskThatRunsFirstTakesTheNextNameAndKeepsItAfterARestart)
{
    const Task older = AddPaused(PutCloudFile("/a/x", mFirst));
    // Has not run either, but its name counts as taken. The task for /b/x therefore gets x(2): x
    // belongs to the older task and x(1) to this one.
    AddPaused(PutCloudFile("/c/x(1)", mFirst));
    const Task younger = DownloadPart(PutCloudFile("/b/x", mSecond));
    Restart();
    WaitUntilIdle();

    // Frees the name x. The younger task must still finish as x(2), where its part is, and not
    // move to the free name.
    Transfer().DeleteIncompleteTasks(DOWNLOADS, {older->Id()});
    EXPECT_EQ(RunAgain(DOWNLOADS, younger->Id()), 0);
    EXPECT_THAT(LastRange(), testing::StartsWith("bytes=100000-"));
    EXPECT_THAT(DownloadFolder(), ElementsAre("x(2)"));
    EXPECT_EQ(ReadFile(PathOf("downloads/x(2)")), mSecond);
}

TEST_F(FileTransferTest, ATaskThatInheritsANameIsNotHitByTheCleanUpOfItsPredecessor)
{
    const Task older = DownloadPart(PutCloudFile("/a/x", mFirst));
    const Task younger = AddPaused(PutCloudFile("/b/x", mSecond));
    // A long clean-up, in which the shared name comes last.
    SetNetworkUsable(false);
    Transfer().Download(ManyItems(2000));
    WaitUntil([] { return SpawnedOperationCount() == 0; });
    QList<qint64> doomed;
    // Finds the 2000 tasks that wait for a network; the younger one is paused and so not among
    // them. They are given temporary files so that there is something to delete for each.
    for (const Task& task : Tasks(DOWNLOADS, eFileTransTaskWaiting)) {
        WriteFile(TemporaryPathOf(task->LocalPath()), "part");
        doomed.append(task->Id());
    }

    // The older task is appended last, so the clean-up may reach its file when the younger one,
    // started right after, already uses the name x. Deleting by name at that point would take away
    // the younger task's bytes.
    Transfer().DeleteIncompleteTasks(DOWNLOADS, doomed << older->Id());
    SetNetworkUsable(true);
    EXPECT_EQ(RunAgain(DOWNLOADS, younger->Id()), 0);
    EXPECT_THAT(DownloadFolder(), ElementsAre("x"));
    EXPECT_EQ(ReadFile(PathOf("downloads/x")), mSecond);
}

struct Damage
{
    // Becomes part of the test's name, so it has to be unique and may hold only letters, digits
    // and underscores.
    const char* name;
    const char* file;
    /// Else random bytes.
    bool cutMidPage;
    AppLogicCenter::EUserDatabase database;
};

class DamagedDatabaseTest : public FileTransferTest, public testing::WithParamInterface<Damage>
{};

INSTANTIATE_TEST_SUITE_P(, DamagedDatabaseTest,
                         testing::Values(Damage{"TasksOfRandomBytes", "TransferTaskDbV1.db", false,
                                                AppLogicCenter::EUserDatabase::TRANSFER_TASKS},
                                         Damage{"TasksCutMidPage", "TransferTaskDbV1.db", true,
                                                AppLogicCenter::EUserDatabase::TRANSFER_TASKS},
                                         Damage{"SettingsOfRandomBytes", "PersonalSettingV1.db", false,
                                                AppLogicCenter::EUserDatabase::PERSONAL_SETTINGS}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedDatabaseTest, IsSetAsideAtTheStartAndDownloadsRunInANewOne)
{
    const Damage& damage = GetParam();
    const bool tasksDamaged = damage.database == AppLogicCenter::EUserDatabase::TRANSFER_TASKS;
    const MessageLog<AppLogicCenter::UserDatabaseStartedAnewMessage> startedAnew;
    SetNetworkUsable(false);
    Transfer().Download(ManyItems(100));
    // Puts a value other than the default "1" into the second database, so that the test can tell
    // a kept database from a new one.
    Await(Hub().PersonalSetting().SetString("RecycleSeciton", "ShowPrompt", "0"));
    WaitUntil([] { return SpawnedOperationCount() == 0; });
    WaitForDatabase();

    const QString path = PrivateStorage::PathOf(UserDirName() + '/' + damage.file);
    QByteArray damaged;
    Restart([&] {
        // SQLite removes this file when the last connection closes in order. If it were still
        // there, it could hold changes that are not in the file about to be damaged.
        ASSERT_FALSE(QFileInfo::exists(path + "-wal"));
        // SQLite's page sizes are powers of two from 512 up, so taking off 1000 bytes leaves the
        // last page incomplete. The random bytes have no database header at all.
        damaged = damage.cutMidPage ? ReadFile(path).chopped(1000) : RandomBytes(20'000, 5);
        WriteFile(path, damaged);
    });

    const auto now = std::chrono::duration_cast<std::chrono::seconds>(mClock.Now().time_since_epoch());
    // The file set aside carries the time of the test's clock, written as local time, which date
    // works out independently here.
    const QString when = RunTool(Format("date -d @{0} +%Y%m%d-%H%M%S", now.count())).trimmed();
    EXPECT_TRUE(ReadFile(path + ".damaged-" + when) == damaged);
    ASSERT_EQ(startedAnew.size(), 1);
    EXPECT_EQ(startedAnew.at(0).Database, damage.database);
    const TaskCount tasks = Transfer().GetTaskCount(DOWNLOADS);
    // Just the damaged database starts empty. With the settings damaged, the 100 tasks are still
    // there and the prompt is back at its default; with the tasks damaged it is the other way
    // round.
    EXPECT_EQ(tasks.waittingCount + tasks.runningCount, tasksDamaged ? 0 : 100);
    EXPECT_EQ(Await(Hub().PersonalSetting().GetString("RecycleSeciton", "ShowPrompt")), tasksDamaged ? "0" : "1");

    // The remaining tasks have no file in the cloud and would fail as soon as the network is back,
    // so they go first.
    Transfer().DeleteAllIncompleteTask(DOWNLOADS);
    SetNetworkUsable(true);
    const Task task = AddDownload(PutCloudFile("/after", mFirst));
    WaitUntilIdle();
    EXPECT_EQ(mEnds.back().task, task);
    EXPECT_EQ(mEnds.back().code, 0);
    EXPECT_TRUE(ReadFile(task->LocalPath()) == mFirst);
    // Using the new database must not report it as started anew once more.
    EXPECT_EQ(startedAnew.size(), 1);
}

} // namespace
} // namespace BusinessLogic::FileTransfer
