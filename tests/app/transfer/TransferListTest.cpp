// A list's view-model over the real engine: loading, what may come in between, the selection and the summary.

#include "app/ContentDlg/MessageDialog.h"
#include "app/viewmodels/transfer/FileDownloadViewModel.h"
#include "app/viewmodels/transfer/FileTransferUtility.h"
#include "app/viewmodels/transfer/FileUploadViewModel.h"
#include "business/transfer/commands/TaskCmd.h"
#include "tests/app/transfer/TransferSideFixture.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestData.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace KelpaNuve {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using namespace BusinessLogic::FileTransfer;
using enum EFileTransTaskType;
using Platform::Publish;

// Each test runs once for downloads and once for uploads, and IsDownload says which. Both
// view-models are live in either case, so a test can also notice when a message for one side
// disturbs the other.
class TransferList : public TransferSideFixture
{
protected:
    TransferList()
    {
        mDownloads.Init();
        mUploads.Init();
    }

    // The cast gives both branches a common type, which the compiler would not find between two
    // sibling classes.
    FileTransferViewModel& List() { return IsDownload() ? static_cast<FileTransferViewModel&>(mDownloads) : mUploads; }
    FileTransViewActions& Actions() { return *(IsDownload() ? mDownloads.Actions : mUploads.Actions); }

    /// The groups' items by name: "a b | c".
    QString Groups()
    {
        QStringList groups;
        for (const QVariant& group : List().FileTransItemGroups()) {
            QStringList names;
            for (const auto& item : group.value<FileTransItemGroup*>()->FileTransItems())
                names << item->Name();
            // Tests expect no bar when just one group has items. A result such as "b c" therefore
            // does not tell which group it came from.
            groups << names.join(' ');
        }
        return groups.join(" | ");
    }

    // The pointer is borrowed from the list and may dangle once the item has left it. A missing
    // name throws, so callers can use the result without a check.
    FileTransItem* Item(const QString& name)
    {
        for (const QVariant& group : List().FileTransItemGroups()) {
            for (const auto& item : group.value<FileTransItemGroup*>()->FileTransItems()) {
                if (item->Name() == name)
                    return item.get();
            }
        }
        throw std::runtime_error("Not listed: " + name.toStdString());
    }

    /// Returns once a load that began after this call has been merged, and no other is under way.
    void Reload()
    {
        FileTransferUtility::SendLoadTaskMessage(IsDownload());
        AwaitLoads();
    }

    /// Each load ends with a rest.
    void AwaitLoads()
    {
        // Starting from -1 forces at least one pass. Each pass notes the number of rests, lets the
        // database answer five times and ends the loop if no rest was added. With one load
        // pending, the first pass notes 0 and the load raises the count to 1; the second notes 1,
        // sees no change and stops.
        for (qsizetype rests = -1; rests != LoadCount();) {
            rests = LoadCount();
            for (int page = 0; page < 5; ++page)
                WaitForDatabase();
        }
    }

    // A load is recognised by the 100 ms delay that it asks of the test clock. If the length of
    // the rest changes, this value must change with it, or AwaitLoads would return too early.
    qsizetype LoadCount() const { return std::ranges::count(mClock.Delays(), 100ms); }

    FileDownloadViewModel mDownloads;
    FileUploadViewModel mUploads;
    MessageLog<TaskCountChangeMessage> mCounts;
    MessageLog<FileTransAllCompleteMessage> mSummaries;
};

INSTANTIATE_TEST_SUITE_P(, TransferList, testing::Bool(), SideName);

TEST_P(TransferList, LoadsEveryPageNewestFirstAndOnlyItsOwnSide)
{
    StoreCompleted(2000);
    // The other side is asked to load as well. The total of 2000 rows further down shows that it
    // picked up none of these tasks.
    FileTransferUtility::SendLoadTaskMessage(!IsDownload());
    Reload();

    const FileTransItemList& items = List().Items()->Complete().FileTransItems();
    ASSERT_EQ(items.size(), 2000);
    EXPECT_EQ(items.first()->Name(), "old2000");
    EXPECT_EQ(items.last()->Name(), "old1");
    EXPECT_EQ(mDownloads.Items()->rowCount() + mUploads.Items()->rowCount(), 2000);
    EXPECT_TRUE(mCounts.contains(TaskCountChangeMessage{.IsDownload = IsDownload(), .CompleteTaskCount = 2000}));
}

TEST_P(TransferList, ShowsTheFirstRowsOfManyNewTasksAFewAtATimeButCountsThemAllAtOnce)
{
    const QAbstractItemModelTester tester(List().Items());
    QList<int> insertions;
    // Each insertion is stored as two numbers, the first row and the count, so rows 4 to 7 become
    // 4 and 4.
    QObject::connect(List().Items(), &QAbstractItemModel::rowsInserted, List().Items(),
                     [&](const QModelIndex&, int first, int last) { insertions << first << last - first + 1; });
    QStringList names;
    for (int index = 0; index < 60; ++index)
        names << QString("t%1").arg(index, 2, 10, QChar('0'));
    // They all come in one load.
    List().Uninit();
    Add(names);
    List().Init();
    Reload();

    const FileTransItemGroup& running = List().Items()->Running();
    EXPECT_EQ(running.Count(), 60);
    EXPECT_TRUE(running.GroupHeader().contains("(60)")) << qPrintable(running.GroupHeader());
    // How many of the tasks already run is up to the engine, so only the sum is checked.
    EXPECT_EQ(mCounts.last().RunningTaskCount + mCounts.last().WaittingTaskCount, 60);

    // The rows follow in small steps after the group's count is already complete.
    WaitUntil([&] { return List().Items()->rowCount() == 60; });
    for (int row = 0; row < 60; ++row) {
        const QVariant item = List().Items()->index(row, 0).data(FileTransItemGroup::ItemRole);
        EXPECT_EQ(item.value<FileTransItem*>(), running.FileTransItems().at(row).get());
    }
    // A view makes the rows in sight within one frame.
    for (qsizetype at = 0; at < insertions.size(); at += 2) {
        // Only insertions that begin before row 32 are limited, to four rows each. Later ones may
        // be larger.
        if (insertions.at(at) < 32)
            EXPECT_LE(insertions.at(at + 1), 4) << "rows from " << insertions.at(at);
    }
}

TEST_P(TransferList, MergesReloadsThatOverlap)
{
    for (int batch = 0; batch < 200; ++batch)
        Publish(FileTransferTaskCmdBatchChangedMessage{IsDownload()});
    AwaitLoads();
    // The first request starts a load, and the other 199 are merged into a single one that follows
    // it. Each load publishes its counts once.
    EXPECT_EQ(LoadCount(), 2);
    EXPECT_EQ(mCounts.size(), 2);
}

TEST_P(TransferList, AReloadCorrectsTheItemsThatItKeeps)
{
    const QAbstractItemModelTester tester(List().Items());
    Add({"a", "b", "c"});
    AwaitLoads();
    // Kept as a pointer to check later that the reload updated this very object and did not put a
    // new one in its place.
    const FileTransItem* b = Item("b");

    // The engine announces neither of these.
    Transfer().PauseTasks(IsDownload(), {b->Id()});
    Finish("a");
    Transfer().DeleteCompleteTasks(IsDownload(), {Item("a")->Id()});
    Reload();

    EXPECT_EQ(Groups(), "b c");
    EXPECT_EQ(Item("b"), b);
    // c is the running one and b the paused one, while a has gone along with its record.
    EXPECT_EQ(mCounts.last(),
              (TaskCountChangeMessage{.IsDownload = IsDownload(), .RunningTaskCount = 1, .PausedTaskCount = 1}));
}

TEST_P(TransferList, ALoadUndoesNeitherAnEndNorADeletionThatCameMeanwhile)
{
    StoreCompleted(2);
    Reload();
    QSignalSpy insertions(List().Items(), &QAbstractItemModel::rowsInserted);

    // The interruption is queued behind the step that asks the database, and so ahead of the answer.
    const auto duringALoad = [&](const std::function<void()>& interruption) {
        FileTransferUtility::SendLoadTaskMessage(IsDownload());
        Platform::DispatcherHelper::Post(interruption);
        AwaitLoads();
    };
    // The load may still bring old2, since it was asked for before the click. The item must not
    // return, not even for a moment, which is why insertions are watched too.
    duringALoad([&] { Actions().ButtonDeleteClick(Item("old2")); });
    EXPECT_EQ(Groups(), "old1");
    EXPECT_TRUE(insertions.isEmpty());

    duringALoad([&] {
        // Task 77 is never stored, so the answer of the load lacks it. The item must stay all the
        // same.
        Publish(FileTransferTaskCmdEndMessage{IsDownload(), std::make_shared<TaskCmd>(77, "/new", "/new", 1)});
    });
    EXPECT_EQ(Groups(), "new old1");
}

TEST_P(TransferList, ARunThatIsStillEndingStaysAsTheUserLeftIt)
{
    Add({"a", "b"});
    AwaitLoads();

    // Changing the item without the engine leaves things as they are between a click and the end of the run.
    Item("a")->SetTransType(eFileTransTaskPaused);
    // The engine still has the task as active, so this load brings a state that is older than the
    // user's click. The paused state must win.
    Reload();
    EXPECT_EQ(Item("a")->TransType(), eFileTransTaskPaused);
    // The item is taken out of the list only. The load still finds its task and must not bring it
    // back.
    List().Items()->Remove({Item("a")->shared_from_this()});
    Reload();
    EXPECT_EQ(Groups(), "b");
}

TEST_P(TransferList, WaitsForTheDatabasesAndForgetsTheUserAtSignOut)
{
    StoreCompleted(1);
    Add({"a"});
    Finish("a");
    Add({"b", "c"});
    AwaitLoads();
    ASSERT_EQ(Groups(), "b c | a old1");
    mSummaries.clear();

    // Signing out follows at once, so the answer to this request comes too late and must not fill
    // the list again.
    FileTransferUtility::SendLoadTaskMessage(IsDownload());
    SignOut();
    EXPECT_EQ(Groups(), "");
    Reload();
    EXPECT_EQ(List().EmptyVisibility(), Platform::Visibility::Visible);
    EXPECT_TRUE(mSummaries.isEmpty());

    Authenticate();
    // The session is started but not awaited, so the next request arrives before the databases are
    // known to be open.
    QCoro::Task<void> session = StartSession();
    const qsizetype loadCount = LoadCount();
    FileTransferUtility::SendLoadTaskMessage(IsDownload());
    Await(std::move(session));
    AwaitLoads();
    // The early request is neither lost nor repeated: exactly one load follows.
    EXPECT_EQ(LoadCount(), loadCount + 1);
    EXPECT_EQ(Groups(), "");
}

TEST_P(TransferList, SumsUpTasksThatStartAndEndBetweenTwoLoads)
{
    // Without a network the task cannot end, so it is still under way when the others are added.
    SetNetworkUsable(false);
    Add({"a"});
    AwaitLoads();
    // This load's rest never ends, so the list hears of the later tasks only by their starts and ends.
    mClock.HoldDelays();
    Reload();
    Add({"b", "c", "d"});
    ASSERT_EQ(Groups(), "a");
    mClock.HoldDelays(false);

    // Without its source b must fail, while the other three succeed.
    RemoveSource("b");
    SetNetworkUsable(true);
    mService.ClearScript();
    // Releasing on every poll is needed because further requests may stall after an earlier
    // release.
    WaitUntil([&] {
        mService.ReleaseStalls();
        return mEnds.size() == 4;
    });
    // The failed b stays in the first group. The completed ones stand newest first.
    EXPECT_EQ(Groups(), "b | d c a");
    ASSERT_EQ(mSummaries.size(), 1);
    EXPECT_EQ(mSummaries[0].IsDownload, IsDownload());
    EXPECT_EQ(mSummaries[0].SucceedCount, 3);
    EXPECT_EQ(mSummaries[0].FailedCount, 1);

    PutSource("b");
    Actions().ButtonEnqueueClick(Item("b"));
    WaitUntil([&] { return mSummaries.size() == 2; });
    // A summary covers only the runs since the previous one, so the three earlier successes are
    // not counted again.
    EXPECT_EQ(mSummaries[1].SucceedCount, 1);
    EXPECT_EQ(mSummaries[1].FailedCount, 0);
}

TEST_P(TransferList, PausingOrDeletingTheLastRunSumsNothingUp)
{
    Add({"a", "b"});
    Finish("a");
    Actions().ButtonPauseClick(Item("b"));
    // Nothing is under way now and a has completed, yet a pause must not count as the end of the
    // batch.
    WaitForCounts({.pausedCount = 1});
    Actions().ButtonEnqueueClick(Item("b"));
    Actions().ButtonDeleteClick(Item("b"));
    WaitForCounts({});
    EXPECT_TRUE(mSummaries.isEmpty());
}

TEST_P(TransferList, AnItemKeepsItsSelectionUntilItLeavesTheList)
{
    const MessageLog<SelectItemChangeMessage> selections;
    Add({"a", "b", "c"});
    AwaitLoads();
    Publish(EnterEditModeMessage{IsDownload()});
    EXPECT_EQ(Item("a")->ItemMargin(), FileTransItem::MARGIN_ITEM_SELECTMODE);
    for (const char* name : {"a", "b", "c"})
        Actions().ListViewItemClick(Item(name));

    // Finishing moves the item to the other group, and the reload then merges it again. Neither
    // may cost it its selection, so the count stays at 3.
    Finish("a");
    Reload();
    EXPECT_EQ(selections.last().SelectCount, 3);
    Transfer().DeleteIncompleteTasks(IsDownload(), {Item("c")->Id(), Item("b")->Id()});
    WaitForCounts({});
    AwaitLoads();
    EXPECT_EQ(Groups(), "a");
    // The two deleted items take their selection with them, which leaves only a.
    EXPECT_EQ(selections.last().SelectCount, 1);

    Publish(LeaveEditModeMessage{IsDownload()});
    EXPECT_EQ(selections.last().SelectCount, 0);
    EXPECT_FALSE(Item("a")->IsSelected());
}

TEST_P(TransferList, AProgressReportTouchesOnlyItsItem)
{
    Add({"a", "b"});
    AwaitLoads();
    const QSignalSpy running(Item("a"), &FileTransItem::statusChanged);
    const QSignalSpy waiting(Item("b"), &FileTransItem::statusChanged);
    mCounts.clear();

    // The report carries an id but empty paths. The lookups by name below succeed only if the item
    // keeps its own name.
    const auto report = std::make_shared<TaskCmd>(Item("a")->Id(), "", "", 2048);
    report->SetTransSize(512);
    report->SetRate(99);
    Publish(FileTransferTaskCmdProgressMessage{IsDownload(), report});
    EXPECT_EQ(Item("a")->Status(), "512B of 2.00KB");
    EXPECT_EQ(Item("a")->Rate(), 99);
    // Size, amount and rate all change, but the status is announced just once.
    EXPECT_EQ(running.size(), 1);
    EXPECT_TRUE(waiting.isEmpty());
    EXPECT_TRUE(mCounts.isEmpty());
}

TEST_P(TransferList, AsksOnlyAboutRecordsWhenNothingIsUnderWay)
{
    StoreCompleted(1);
    Reload();
    Publish(FileTransDeleteAllMessage{IsDownload()});
    auto& question = WaitForDialog<MessageDialog>();
    EXPECT_EQ(question.Title(),
              IsDownload() ? "Remove all downloads from the list?" : "Remove all uploads from the list?");
    // The extra text stays empty because no unfinished task would be lost.
    EXPECT_EQ(question.Message(), "");
    question.Confirm();
    WaitUntil([&] { return Groups().isEmpty(); });
    // The list can empty before this is asked, so the database is checked separately.
    EXPECT_EQ(Await(Transfer().GetCompleteTaskCount(IsDownload())), 0);
}

} // namespace
} // namespace KelpaNuve
