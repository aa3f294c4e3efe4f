// A seeded storm of everything that a user and the network can do to the engine, in both directions at once.

#include "platform/Format.h"
#include "tests/support/TransferFixture.h"

#include <map>
#include <random>

namespace BusinessLogic::FileTransfer {
namespace {

using namespace DevService;
using namespace Platform;
using namespace Testing;
using testing::IsEmpty;
using enum EFileTransTaskType;

// Fires random user actions and network faults at the transfer engine and checks its bookkeeping
// as it goes. The test body alternates Act(), which draws one action, with LetTimePass(), which
// gives the engine time to work on it. Start and end messages come back through OnStart() and
// OnEnd(), which maintain mRunning, compare finished files with mContents and now and then call
// Act() from inside the message. The draws share one seeded generator, so an added or moved draw
// changes the sequence after it.
class RandomRunTest : public TransferFixture, public testing::WithParamInterface<unsigned>
{
protected:
    static constexpr int FILE_COUNT = 12;

    RandomRunTest()
    {
        constexpr qint64 sizes[] = {0, 900, 70'000, 600'000, 2'500'000, 4'300'000};
        for (int number = 0; number < FILE_COUNT; ++number) {
            // Sizes repeat after six files: number 7 has 900 bytes, the cloud path /1/file3 and
            // the local counterpart source7.
            const qint64 size = sizes[number % std::size(sizes)];
            // Three cloud files share each local name.
            const QString serverPath = Format("/{0}/file{1}", number / 4, number % 4);
            mContents[serverPath] = RandomBytes(size, number);
            mDownloads.append(PutCloudFile(serverPath, mContents[serverPath]));
            const QByteArray source = RandomBytes(size, 100 + number);
            mSources.append(PutLocalFile(Format("source{0}", number), source));
            // Uploads go to "/", so this is the server path under which OnEnd() looks up the
            // expected bytes.
            mContents[Format("/source{0}", number)] = source;
        }
        Subscribe<FileTransferTaskCmdStartMessage>(&mWatcher, [this](const auto& start) { OnStart(start); });
        Subscribe<FileTransferTaskCmdEndMessage>(&mWatcher, [this](const auto& end) { OnEnd(end); });
    }

    // Gives 0 to limit - 1. The limit must be above zero, as it is the divisor.
    int Below(qsizetype limit) { return static_cast<int>(mRandom() % limit); }

    void Act()
    {
        // True means downloads. The side is drawn even for actions that have no use for it.
        const bool side = Below(2) == 0;
        const int choice = Below(100);
        // The bounds are cumulative percentages: 18 to 35 uploads, which is 18 in 100, while 86
        // alone deletes all unfinished tasks of a side. Both files of one call may be the same.
        if (choice < 18)
            Transfer().Download({mDownloads[Below(FILE_COUNT)], mDownloads[Below(FILE_COUNT)]});
        else if (choice < 36)
            Transfer().Upload({mSources[Below(FILE_COUNT)], mSources[Below(FILE_COUNT)]}, "/");
        else if (choice < 50)
            Transfer().PauseTasks(side, SomeIds(side));
        else if (choice < 68)
            Transfer().EnqueueTasks(side, SomeIds(side));
        else if (choice < 76)
            Transfer().DeleteIncompleteTasks(side, SomeIds(side));
        else if (choice < 79)
            Transfer().PauseAllTask(side);
        else if (choice < 86)
            Transfer().EnqueueAllTask(side);
        else if (choice < 87)
            Transfer().DeleteAllIncompleteTask(side);
        else if (choice < 94)
            SetNetworkUsable(Below(4) != 0);
        else
            mService.Script(side ? RequestKind::Download : RequestKind::UploadBlock, Fault::CutReply{Below(50'000)});
    }

    void LetTimePass()
    {
        for (int round = Below(12); round > 0; --round)
            WaitForDatabase();
        if (Below(8) == 0) {
            const qsizetype endCount = mEnds.size();
            // With nothing running on either side an end might not come, so that finishes the wait
            // too.
            WaitUntil([&] { return mEnds.size() > endCount || (!mRunning[DOWNLOADS] && !mRunning[UPLOADS]); });
        }
    }

    void ExpectQueuesAndDatabaseToAgree()
    {
        WaitUntil([] { return SpawnedOperationCount() == 0; });
        QStringList inQueues;
        for (const bool side : {DOWNLOADS, UPLOADS}) {
            for (const auto& [state, status] : UNFINISHED_STATES) {
                for (const Task& task : Tasks(side, state))
                    inQueues << Format("{0}|{1}|{2}|{3}", task->Id(), side ? 1 : 2, status, task->LocalPath());
            }
        }
        // Rows look like "7|1|2|path" for a waiting download with id 7. The matcher ignores order
        // but counts duplicates, so a task that sits in two queues fails here.
        EXPECT_THAT(
            QueryTaskDatabase("SELECT id, type, status, local_path FROM transfer_task WHERE status IN (2,3,4,5)"),
            testing::UnorderedElementsAreArray(inQueues));
    }

    // The task whose run has started but not ended, per side; null, also for a key not yet used,
    // means none.
    std::map<bool, Task> mRunning;
    std::map<bool, int> mCompletedCount;

private:
    // The numbers are those of the status column and must match the list in the query above.
    static constexpr std::pair<EFileTransTaskType, int> UNFINISHED_STATES[] = {
        {eFileTransTaskWaiting, 2}, {eFileTransTaskRunning, 3}, {eFileTransTaskPaused, 4}, {eFileTransTaskFail, 5}};

    QList<qint64> SomeIds(bool side)
    {
        QList<qint64> ids;
        for (const auto& [state, status] : UNFINISHED_STATES) {
            for (const Task& task : Tasks(side, state)) {
                // Takes about one task in three; the list may well be empty.
                if (Below(3) == 0)
                    ids.append(task->Id());
            }
        }
        return ids;
    }

    void OnStart(const FileTransferTaskCmdStartMessage& start)
    {
        // A start while another run of that side is open fails here. mRunning is updated before
        // Act(), which may itself cause further messages.
        EXPECT_EQ(std::exchange(mRunning[start.IsDownloadTask], start.TaskCmd), nullptr);
        if (Below(10) == 0)
            Act();
    }

    void OnEnd(const FileTransferTaskCmdEndMessage& end)
    {
        const Task task = end.TaskCmd;
        EXPECT_EQ(std::exchange(mRunning[end.IsDownloadTask], nullptr), task);
        EXPECT_THAT(task->LastError(), testing::AnyOf(0, 99999, 1000000, 1000001, 1000002));
        if (task->LastError() == 0) {
            ++mCompletedCount[end.IsDownloadTask];
            const QString created = task->Addtional().value("fileMeta").value<FileManager::FileListItem>().path;
            // An upload is read back from the path in its result, but compared by the path that
            // was asked for.
            EXPECT_EQ(end.IsDownloadTask ? ReadFile(task->LocalPath()) : ReadCloudFile(created),
                      mContents[task->ServerPath()]);
        }
        if (Below(10) == 0)
            Act();
    }

    std::mt19937 mRandom{GetParam()};
    std::map<QString, QByteArray> mContents;
    QList<DownloadFileItem> mDownloads;
    QStringList mSources;
    QObject mWatcher;
};

TEST_P(RandomRunTest, EveryRunEndsOnceAndQueuesAndDatabaseAgree)
{
    for (int session = 0; session < 3; ++session) {
        if (session > 0) {
            SignOut();
            // Signing out must have reported the end of both sides' runs.
            EXPECT_FALSE(mRunning[DOWNLOADS] || mRunning[UPLOADS]);
            SignIn();
        }
        for (int step = 0; step < 200; ++step) {
            Act();
            LetTimePass();
        }
    }
    ExpectQueuesAndDatabaseToAgree();

    mService.ClearScript();
    const auto hasTasks = [](bool side) { return Transfer().GetTaskCount(side) != TaskCount(); };
    // A round can leave failed tasks behind, so all are queued again until none is left; a failed
    // check stops the loop.
    while ((hasTasks(DOWNLOADS) || hasTasks(UPLOADS)) && !HasFailure()) {
        SetNetworkUsable(true);
        Transfer().EnqueueAllTask(DOWNLOADS);
        Transfer().EnqueueAllTask(UPLOADS);
        WaitUntil([] { return SpawnedOperationCount() == 0; });
    }
    ExpectQueuesAndDatabaseToAgree();
    EXPECT_THAT(QueryTaskDatabase("SELECT id FROM downloading_task_state UNION SELECT id FROM uploading_task_state"),
                IsEmpty());
    EXPECT_FALSE(mRunning[DOWNLOADS] || mRunning[UPLOADS]);
    // Without completed transfers the content checks in OnEnd() would have passed by never
    // running.
    EXPECT_GT(mCompletedCount[DOWNLOADS], 0);
    EXPECT_GT(mCompletedCount[UPLOADS], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRunTest, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace BusinessLogic::FileTransfer
