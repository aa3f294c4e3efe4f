// The task manager with its real owner and database, and runs that do only what the test tells them.

#include "business/transfer/manager/TaskManager.h"

#include "business/Utility.h"
#include "business/transfer/FileTransferMessages.h"
#include "business/transfer/InnerTaskManagerExt.h"
#include "business/transfer/database/TransferTaskDb.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/PrivateStorage.h"
#include "tests/support/LogText.h"
#include "tests/support/TransferFixture.h"

namespace BusinessLogic::FileTransfer {
namespace {

using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests the task manager by replacing the transfers with runs that the test ends by hand.
// ScriptedManager makes a ScriptedRun for each task it is asked to run, hands it a copy of the
// current script and keeps it in a list, from which LastRun() takes the newest. A test changes the
// script before the runs it is meant for are created, adds tasks, ends runs with chosen codes, and
// then compares the messages received and the rows stored.
struct Script
{
    /// Whether a run that is told to end waits for the test to finish it, as a download waits for its disk.
    bool endsLate = false;
    // If set, the run ends with this code inside its own Start(); otherwise it goes on until it is
    // finished or terminated.
    std::optional<int> codeAtStart;
};

class ScriptedRun final : public TaskProcessor::TaskProcessor
{
public:
    ScriptedRun(std::weak_ptr<BusinessLogic::FileTransfer::TaskProcessor::ITaskProcessorExt> owner,
                std::shared_ptr<TaskCmd> cmd, Script script)
        : TaskProcessor(std::move(owner), std::move(cmd)), mScript(script)
    {}

    // The start is reported before a scripted end, so that receivers can't hear of them in the
    // wrong order.
    void Start() override
    {
        started = true;
        ReportStart();
        StartTransProgressTimer();
        if (mScript.codeAtStart)
            Finish(*mScript.codeAtStart);
    }

    // Nothing is reported unless BeginEnd() agrees, so both the test and InternalTerminate() can
    // come through here.
    void Finish(int code)
    {
        if (BeginEnd())
            ReportEnd(code);
    }

    using TaskProcessor::ClaimLocalPath;
    using TaskProcessor::SaveProcessorState;

    bool started = false;
    qint64 transmitted = 0;

private:
    // With endsLate the code is dropped here, and the run stays open until the test calls Finish()
    // with a code of its own.
    void InternalTerminate(int errorNo) override
    {
        if (!mScript.endsLate)
            Finish(errorNo);
    }
    qint64 GetTransmittedSize() const override { return transmitted; }

    Script mScript;
};

class ScriptedManager final : public TaskManager
{
public:
    using TaskManager::TaskManager;

    Script script;
    QList<std::shared_ptr<ScriptedRun>> runs;

private:
    QString GetTag() const override { return "ScriptedManager"; }
    std::shared_ptr<Processor> CreateTaskProcessor(std::weak_ptr<ITaskProcessorExt> owner,
                                                   std::shared_ptr<TaskCmd> cmd) override
    {
        // The list keeps a share in the run, so a test can still inspect it after the manager is
        // done with it. The list goes with the manager, though, so a test that destroys the
        // manager must copy the pointer first.
        return runs.emplace_back(std::make_shared<ScriptedRun>(std::move(owner), std::move(cmd), script));
    }
};

class TaskManagerTest : public PlatformFixture
{
protected:
    TaskManagerTest()
    {
        // The directory has to be there before the database is pointed at it.
        FileSystem::CreateDirectories(PrivateStorage::PathOf("user"));
        Await(mDatabase->SetUserDirName("user"));
        const auto owner = std::make_shared<InnerTaskManagerExt>(mDatabase, true);
        mManager = std::make_shared<ScriptedManager>(owner);
        // The manager needs its owner to be constructed, so the owner learns of the manager only
        // afterwards. Dispatching comes last; while it is off, added tasks just wait.
        owner->SetLocalPathClaims(mManager);
        mManager->EnableDispatchTasks(true);
    }

    /// Subscribes after the test's own receivers, and so shows the order in which the last receiver hears of things.
    void Listen()
    {
        Subscribe<FileTransferTaskCmdStartMessage>(
            &mReceiver, [this](const auto& start) { mEvents << Format("start {0}", start.TaskCmd->Id()); });
        Subscribe<FileTransferTaskCmdEndMessage>(&mReceiver, [this](const auto& end) {
            mEvents << Format("end {0} {1}", end.TaskCmd->Id(), end.TaskCmd->LastError());
        });
    }

    /// Tasks with the ids from `first` to `last`; the same name means the same transfer.
    void Add(qint64 first, qint64 last, const QString& name = "{0}")
    {
        TaskCmdQueue cmds;
        // Add(1, 2) makes tasks for "1" and "2", whereas Add(11, 11, "1") makes task 11 for the
        // same local and server path as task 1. All of them reach the manager in a single merge.
        for (qint64 id = first; id <= last; ++id)
            cmds.Push(std::make_shared<DownloadCmd>(id, PathOf(Format(name, id)), '/' + Format(name, id), 100, ""));
        mManager->MergeTaskCmd(std::move(cmds));
    }

    // Needs at least one run. Ending a run can start the next at once, so repeated calls of
    // LastRun().Finish() work through the queue.
    ScriptedRun& LastRun() const { return *mManager->runs.last(); }
    // Empties the list, so that the next check sees just what happened since.
    QStringList TakeEvents() { return std::exchange(mEvents, {}); }

    QStringList Stored(const QString& sql = "SELECT id, status, error_code FROM transfer_task ORDER BY id") const
    {
        // The count itself is not used. Waiting for it lets earlier database work finish before
        // the file is read directly.
        Await(mDatabase->GetCompleteTransTaskCount(TransTaskTypeDbConstant::DOWNLOAD));
        return QuerySqlite(PrivateStorage::PathOf("user/TransferTaskDbV1.db"), sql);
    }

    std::shared_ptr<TransferTaskDb> mDatabase = std::make_shared<TransferTaskDb>();
    std::shared_ptr<ScriptedManager> mManager;
    QObject mReceiver;
    QStringList mEvents;
};

TEST_F(TaskManagerTest, TheEndCodeDecidesTheStateAndOnlyNetworkFailuresAreRetriedUnasked)
{
    Add(1, 7);
    LastRun().Finish(0);
    LastRun().Finish(99999);
    LastRun().Finish(-9);
    mManager->PauseTasks({4});
    mManager->DeleteTasks({5, 404});
    // Ending 1, 2 and 3 brought up task 4, pausing that brought up 5, and deleting 5 brought up 6.
    // The unknown id 404 changes nothing.
    EXPECT_THAT(Stored(), ElementsAre("1|6|0", "2|5|99999", "3|5|-9", "4|4|1000001", "6|3|0", "7|2|0"));

    mManager->EnableDispatchTasks(false);
    // A cancellation that the user did not ask for.
    LastRun().Finish(1000000);
    // The counts are waiting, running, paused and failed: 7 waits, 4 is paused, and 2, 3 and 6
    // count as failed. The completed task 1 is not counted.
    EXPECT_EQ(mManager->GetTaskCmdCount(), (TaskCount{1, 0, 1, 3}));

    mManager->EnableDispatchTasks(true);
    // Turning dispatch on brings back 2 (99999) and 6 (1000000), but not 3 (-9) or the paused 4.
    // Task 2 even runs ahead of 7, which was already waiting.
    EXPECT_THAT(Stored("SELECT id, status FROM transfer_task ORDER BY id"),
                ElementsAre("1|6", "2|3", "3|5", "4|4", "6|2", "7|2"));
    EXPECT_THAT(mManager->GetRunningTaskItems(1, 10), IsEmpty());
}

TEST_F(TaskManagerTest, PausingOrDeletingManyTasksStartsNoneOfThem)
{
    Listen();
    Add(1, 7);
    mManager->PauseTasks({1, 2, 3});
    mManager->DeleteTasks({4, 5, 2});
    // Had the tasks been handled one by one, the end of 1 would have started 2. Instead 4 follows
    // 1, and 6 follows 4.
    EXPECT_THAT(TakeEvents(), ElementsAre("start 1", "end 1 1000001", "start 4", "end 4 1000000", "start 6"));

    mManager->PauseAllTask();
    EXPECT_EQ(mManager->GetTaskCmdCount(), (TaskCount{0, 0, 4, 0}));
    mManager->EnqueueAllTask();
    EXPECT_THAT(Stored("SELECT id, status FROM transfer_task ORDER BY id"), ElementsAre("1|3", "3|2", "6|2", "7|2"));
    mManager->DeleteAllTask();
    // Resuming starts 1, the lowest of the four paused tasks. Deleting all then ends it without a
    // start for 3, 6 or 7.
    EXPECT_THAT(TakeEvents(), ElementsAre("end 6 1000001", "start 1", "end 1 1000000"));
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(TaskManagerTest, PausingAndResumingAllLogsALineForEachTaskInTheirOrder)
{
    mManager->script.endsLate = true;
    Add(1, 3);
    // This first round leaves run 1 open, told to end and then wanted again. Its lines fall before
    // logSize and are not compared.
    mManager->PauseAllTask();
    mManager->EnqueueAllTask();
    const qsizetype logSize = LogText().size();
    mManager->PauseAllTask();
    LastRun().Finish(1000001);
    mManager->EnqueueAllTask();

    QStringList lines;
    // The tag with its separators is 19 characters long, and trimming removes the carriage return
    // that splitting at the line feed leaves behind.
    for (const QByteArray& line : LogText().mid(logSize).split('\n')) {
        if (const qsizetype tag = line.indexOf("|ScriptedManager : "); tag >= 0)
            lines << QString::fromUtf8(line.mid(tag + 19).trimmed());
    }
    EXPECT_THAT(lines,
                ElementsAre("PauseAllTask cmd(id=2) mCmdQueueWaiting-> mCmdQueuePaused 成功",
                            "PauseAllTask cmd(id=3) mCmdQueueWaiting-> mCmdQueuePaused 成功",
                            "PauseTask cmd(id=1) mCmdRunning", "task cmd=1 end code=1000001",
                            "EnqueueAllTask cmd(id=1) mCmdQueuePaused-> mCmdQueueWaiting 成功",
                            "EnqueueAllTask cmd(id=2) mCmdQueuePaused-> mCmdQueueWaiting 成功",
                            "EnqueueAllTask cmd(id=3) mCmdQueuePaused-> mCmdQueueWaiting 成功", "task cmd=1 start"));
}

TEST_F(TaskManagerTest, TheRowsOfManyTasksAtOnceAreWrittenLaterButInTheOrderOfTheChanges)
{
    const QString byStatus = "SELECT status, count(*), min(id) FROM transfer_task GROUP BY status ORDER BY status";
    mManager->script.endsLate = true;
    Add(1, 1500);
    mManager->PauseAllTask();
    mManager->DeleteTasks({2, 3});
    mManager->EnqueueAllTask();
    mManager->PauseTasks({4});
    // Tasks 2 and 3 are deleted, 4 is paused and 1 still runs, which leaves 5 to 1500 waiting:
    // 1496 rows. The rows may lag behind the calls, hence the polling.
    WaitUntil([&] { return Stored(byStatus) == QStringList{"2|1496|5", "3|1|1", "4|1|4"}; });

    // A completion waits for nothing, since the complete tasks are listed from the database.
    mManager->PauseAllTask();
    LastRun().Finish(0);
    // Now 4 to 1500 are paused, 1497 rows, and 1 is complete although a pause was asked for. This
    // is read once without polling, so the completion must not overtake or leave behind the
    // earlier changes.
    EXPECT_THAT(Stored(byStatus), ElementsAre("4|1497|4", "6|1|1"));
}

TEST_F(TaskManagerTest, ATransferAskedForAgainKeepsItsOldTask)
{
    Add(1, 4);
    LastRun().Finish(-9);
    mManager->PauseTasks({2});
    for (const int old : {1, 2, 3, 4})
        Add(10 + old, 10 + old, QString::number(old));
    // Before the repeats 1 had failed, 2 was paused, 3 ran and 4 waited. The first two go back to
    // waiting, the others stay as they were, and none of the ids 11 to 14 gets a row.
    EXPECT_THAT(Stored("SELECT id, status FROM transfer_task ORDER BY id"), ElementsAre("1|2", "2|2", "3|3", "4|2"));
}

TEST_F(TaskManagerTest, TheLastWishCountsForARunThatIsSlowToEnd)
{
    Listen();
    mManager->script.endsLate = true;
    Add(1, 1);

    mManager->PauseTasks({1});
    mManager->EnqueueTasks({1});
    // The old run hasn't ended yet, so resuming must not create a second one for the same task.
    // The restart comes after Finish().
    EXPECT_EQ(mManager->runs.size(), 1);
    LastRun().Finish(1000001);
    EXPECT_THAT(TakeEvents(), ElementsAre("start 1", "end 1 1000001", "start 1"));

    mManager->PauseTasks({1});
    mManager->DeleteTasks({1});
    mManager->PauseAllTask();
    // Task 2 is the same transfer as task 1, but 1 is already marked for deletion, so 2 is kept as
    // a new task. The later pause of everything doesn't cancel that deletion.
    Add(2, 2, "1");
    LastRun().Finish(1000001);
    // The run ends with 1000001, yet 1000000 is reported, since the deletion was the last wish for
    // this task.
    EXPECT_THAT(TakeEvents(), ElementsAre("end 1 1000000", "start 2"));

    // Too late: the file is in its place.
    mManager->PauseTasks({2});
    LastRun().Finish(0);
    EXPECT_THAT(Stored(), ElementsAre("2|6|0"));
}

TEST_F(TaskManagerTest, ARunThatEndsAfterTheSignOutHoldsUpTheNextUserButTouchesNothingOfTheirs)
{
    Listen();
    mManager->script.endsLate = true;
    Add(1, 2);
    // Held separately because LastRun() will mean another run once the next user's task starts.
    const auto lateRun = mManager->runs.last();
    mManager->ClearState();
    Await(mDatabase->Clear());
    Await(mDatabase->SetUserDirName("user"));

    // The id 1 is used again on purpose: anything the late run did by id alone would hit this
    // task.
    Add(1, 1, "next user's");
    // The end is reported at sign-out, before the run is really over, and the new task has to wait
    // for it.
    EXPECT_THAT(TakeEvents(), ElementsAre("start 1", "end 1 1000002"));
    Await(lateRun->SaveProcessorState());
    EXPECT_FALSE(Await(lateRun->ClaimLocalPath(PathOf("other"))));
    EXPECT_THAT(Stored("SELECT * FROM downloading_task_state"), IsEmpty());

    const qsizetype logSize = LogText().size();
    lateRun->Finish(0);
    // Only the start of the new task is heard; the late run's end was already reported and must
    // not appear twice. Its code 0 must not mark the new row as complete either.
    EXPECT_THAT(TakeEvents(), ElementsAre("start 1"));
    EXPECT_THAT(Stored("SELECT server_path, status FROM transfer_task"), ElementsAre("/next user's|3"));
    // That end was to be expected.
    const QByteArray log = LogText().mid(logSize);
    EXPECT_TRUE(log.contains("DEBUG|ScriptedManager : task cmd=1 end code=0\r\n")) << log.constData();
    EXPECT_FALSE(log.contains("ERROR|")) << log.constData();
}

TEST_F(TaskManagerTest, ARunMayOutliveItsManagerAndItsTaskStaysResumable)
{
    Listen();
    mManager->script.endsLate = true;
    Add(1, 2);
    // This copy keeps the run alive when the manager and its list are destroyed.
    const auto run = mManager->runs.last();
    mManager.reset();

    EXPECT_TRUE(run->IsStopped());
    Await(run->SaveProcessorState());
    run->Finish(99999);
    EXPECT_THAT(mEvents, ElementsAre("start 1"));
    // The late 99999 reaches neither receivers nor rows, so task 1 is still stored as running and
    // 2 as waiting.
    EXPECT_THAT(Stored(), ElementsAre("1|3|0", "2|2|0"));
}

TEST_F(TaskManagerTest, ReceiversMayCallBackAndAllHearOfThingsInOrder)
{
    int pausesLeft = 1;
    // Pauses at the first start only; after that the counter is zero or below.
    Subscribe<FileTransferTaskCmdStartMessage>(&mReceiver, [&] {
        if (pausesLeft-- > 0)
            mManager->PauseAllTask();
    });
    Subscribe<FileTransferTaskCmdEndMessage>(&mReceiver, [&] { mManager->EnqueueAllTask(); });
    Listen();

    Add(1, 2);
    // The pause arrived while the start was being announced, so this run was created but its
    // Start() was never called.
    EXPECT_FALSE(mManager->runs.first()->started);
    LastRun().Finish(-9);
    // The last receiver hears "start 1" before "end 1", although an earlier receiver caused that
    // end while handling the start. Messages are thus passed to all receivers in turn, not nested.
    EXPECT_THAT(mEvents, ElementsAre("start 1", "end 1 1000001", "start 1", "end 1 -9", "start 1"));
}

TEST_F(TaskManagerTest, TenThousandRunsThatFailAtOnceDoNotNest)
{
    QSet<const void*> stackFrames;
    // The frame address shows how deep the stack is when an end arrives. If each end started the
    // next run from within itself, the addresses would differ; a single one means the depth stays
    // the same.
    Subscribe<FileTransferTaskCmdEndMessage>(&mReceiver, [&] { stackFrames.insert(__builtin_frame_address(0)); });
    mManager->script.codeAtStart = 1000027;
    Add(1, 10'000);
    EXPECT_EQ(mManager->GetTaskCmdCount(), (TaskCount{0, 0, 0, 10'000}));
    EXPECT_EQ(stackFrames.size(), 1);
}

TEST_F(TaskManagerTest, ProgressIsReportedEvery600MsAndNeverGoesDown)
{
    QList<qint64> sizes;
    Subscribe<FileTransferTaskCmdProgressMessage>(
        &mReceiver, [&](const auto& progress) { sizes << progress.TaskCmd->TransSize(); });
    Add(1, 1);
    for (const qint64 transmitted : {40, 10, 70}) {
        LastRun().transmitted = transmitted;
        mClock.Advance(600ms);
    }
    LastRun().Finish(0);
    mClock.Advance(2s);
    // The drop to 10 is reported as 40 again. The two seconds after the end add nothing, so the
    // timer has stopped with the run.
    EXPECT_THAT(sizes, ElementsAre(40, 40, 70));
}

TEST_F(TaskManagerTest, OnlyAFailureThatSpoilsTheBytesCostsTheTemporaryFile)
{
    Add(1, 4);
    const std::pair<int, bool> codesAndKept[] = {{99999, true}, {-9, true}, {31327, false}, {1000301, false}};
    // The id keeps step with the runs, since ending one task starts the next. The file must exist
    // before Finish(), and its removal is checked after the spawned work is done.
    for (int id = 1; const auto& [code, kept] : codesAndKept) {
        const QString temporary = PathOf(Format("{0}.kelpanuveapp.downloading", id++));
        WriteFile(temporary, "bytes");
        LastRun().Finish(code);
        WaitUntil([] { return SpawnedOperationCount() == 0; });
        EXPECT_EQ(FileSystem::Exists(temporary), kept) << code;
    }
}

TEST_F(TaskManagerTest, ADeletedTaskTakesOnlyTheTemporaryFileOfItsOwnName)
{
    Add(1, 2, "Report{0}");
    const auto temporary = [this](const QString& name) { return PathOf(name + ".kelpanuveapp.downloading"); };
    // The names differ in case alone, so the test needs a file system that tells them apart.
    for (const QString name : {"Report1", "report1", "Report2", "REPORT2"})
        WriteFile(temporary(name), "bytes");
    // Both spellings also have an open stream registered, to show that the lookup by path respects
    // case as well.
    for (const QString name : {"Report2", "REPORT2"})
        Common::Utility::PutDownloadFileRandomAccessStream(
            temporary(name), std::make_shared<File>(temporary(name), File::Mode::ReadWrite));

    // The first one runs, the second waits.
    mManager->DeleteTasks({1, 2});
    WaitUntil([] { return SpawnedOperationCount() == 0; });
    EXPECT_FALSE(FileSystem::Exists(temporary("Report1")));
    EXPECT_FALSE(FileSystem::Exists(temporary("Report2")));
    EXPECT_TRUE(FileSystem::Exists(temporary("report1")));
    EXPECT_TRUE(FileSystem::Exists(temporary("REPORT2")));
    EXPECT_THAT(Common::Utility::KeptDownloadFileRandomAccessStreamPaths(), ElementsAre(temporary("REPORT2")));
    // The registered streams are not part of the fixture, so what is left would carry over into
    // later tests.
    Common::Utility::DropAllDownloadFileRandomAccessStreams();
}

} // namespace
} // namespace BusinessLogic::FileTransfer
