/*
 * Checks how a folder is loaded page by page, sorted, and kept complete while uploads, renames and
 * deletes change it. Reporting which rows are visible is what makes the view load further pages
 * and thumbnails, so the tests steer loading with ShowRows and ScrollToEnd. Requests are compared
 * as folder, start, limit and order. To fix the order of a race, a test scripts a stall, starts
 * the first load, waits for the stall, acts, and only then releases it.
 */
#include "app/viewmodels/FileManagerUtility.h"
#include "business/transfer/commands/TaskCmd.h"
#include "tests/app/browse/BrowseFixture.h"

#include <nlohmann/json.hpp>

namespace KelpaNuve {
namespace {

using namespace BusinessLogic;
using namespace DevService;
using namespace Testing;
using FileManager::FileListItem;
using FileManagerUtility::SendBrowseMessage;
using testing::ElementsAre;
using testing::IsEmpty;

class FolderListingTest : public BrowseFixture
{
protected:
    // Publishes the end of a transfer without carrying one out. Nothing is stored on the service,
    // so a test that lists the folder afterwards has to Put the file as well. Without meta the
    // list has only the path and the task to build a row from.
    static void EndTransfer(const QString& serverPath, std::optional<FileListItem> meta = {}, int error = 0,
                            bool isDownload = false)
    {
        const auto task = std::make_shared<FileTransfer::TaskCmd>(1, "/local", serverPath, 77);
        task->SetLastError(error);
        task->SetAddtional({{"fileMeta", meta ? QVariant::fromValue(*meta) : QVariant()}});
        Platform::Publish(FileTransfer::FileTransferTaskCmdEndMessage{isDownload, task});
    }

    void ExpectToShowAllOf(const std::string& folder)
    {
        QSet<QString> paths;
        for (const Entry& entry : mService.Files().List(folder))
            paths << QString::fromStdString(entry.path);
        const QStringList shown = Shown();
        // The sizes are compared first, as subtract empties the set in place. They also reveal a
        // row shown twice, which the set difference alone would miss.
        EXPECT_EQ(shown.size(), paths.size());
        EXPECT_THAT(paths.subtract({shown.begin(), shown.end()}).values(), IsEmpty());
    }

    /// The rows of the view whose thumbnail is on its way.
    static QList<int> Requested(const FileViewViewModel& view)
    {
        QList<int> rows;
        for (int row = 0; row < view.GetFileItemCount(); ++row) {
            const FileViewItem& item = *view.FileViewItems()->Items().at(row);
            // An address without an end means that the thumbnail holds a place. A row that gives
            // up its place must therefore no longer match this.
            if (!item.ThumbImg().isEmpty() && !item.ThumbImgDownloadEnd())
                rows << row;
        }
        return rows;
    }
};

TEST_F(FolderListingTest, OpensByTimeWithTheApplicationFolderFirstAndWithoutUnusableNames)
{
    Put({"/new/", "/apps/", "/a.txt"});
    // Adds the root, dot names, an empty path, an entry of another folder and a second "/a.txt"
    // marked as a folder. None of them may become a row or count in the end message.
    mService.Script(RequestKind::FileList, Fault::AlterJson{[](nlohmann::json& reply) {
                        for (const char* path : {"/", "/.", "/..", "", "/new/inside", "/a.txt"})
                            reply["list"].push_back({{"path", path}, {"isdir", 1}});
                    }});
    const MessageLog<FileBrowseEndMessage> ends;
    Open("/");

    EXPECT_THAT(Listings(), ElementsAre("/ 0 1000 time"));
    EXPECT_THAT(Shown(), ElementsAre("/apps", "/new", "/a.txt"));
    EXPECT_EQ(View(), "file");
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0].FileCount, 3);
}

TEST_F(FolderListingTest, PagesThroughALargeFolderAsItIsScrolledAndSortsAsMuchAsWasShown)
{
    const QStringList paths = PutNumbered("/big/", 2500);
    Open("/big");
    // Fifteen visible rows out of a thousand are no reason to load a second page.
    List().ShowRows(0, 15);
    Settle();
    EXPECT_EQ(Shown().size(), 1000);

    ScrollToEnd();
    EXPECT_TRUE(Shown() == paths);
    // The third page brings only 500 entries, yet a fourth request follows: loading ends at a page
    // that adds nothing, not at a short one.
    EXPECT_THAT(Listings(),
                ElementsAre("/big 0 1000 time", "/big 1000 1000 time", "/big 2000 1000 time", "/big 2500 1000 time"));

    List().ShowRows(0, 15);
    mService.ClearReceived();
    const MessageLog<FileBrowseStartMessage> starts;
    mToolBar->ChangeViewTypeCommand->Execute();
    mToolBar->ChangeSortTypeCommand->Execute();
    EXPECT_EQ(View(), "file");
    Settle();
    // Sorting reads the 2500 rows shown so far in a single request, so the user does not fall back
    // to the first thousand.
    EXPECT_THAT(Listings(), ElementsAre("/big 0 2500 name"));
    // The name order is the exact reverse of the time order, so a list that was not sorted again
    // cannot pass.
    EXPECT_TRUE(std::ranges::equal(Shown(), QStringList(paths.rbegin(), paths.rend())));
    // Sorting keeps the file view up and does not announce a new browse.
    EXPECT_THAT(starts, IsEmpty());
}

TEST_F(FolderListingTest, APageThatFailsOrAddsNothingEndsTheLoadingUntilARefresh)
{
    // One entry more than a page, so the second page holds a single entry.
    PutNumbered("/big/", 1001);
    const auto repeatFirstEntry =
        Fault::AlterJson{[](nlohmann::json& reply) { reply["list"][0]["path"] = "/big/0000"; }};
    for (const Fault::Any& fault : {Fault::Any(Fault::ErrNo(-9)), Fault::Any(repeatFirstEntry)}) {
        Open("/big");
        mService.Script(RequestKind::FileList, fault, Every());
        ScrollToEnd();
        mService.ClearScript();
        mService.ClearReceived();
        // The service would answer properly now, but the failed or fruitless page has ended the
        // loading, so scrolling again sends no request.
        ScrollToEnd();
        EXPECT_THAT(Listings(), IsEmpty());
        EXPECT_EQ(Shown().size(), 1000);
        EXPECT_EQ(View(), "file");
        List().ShowRows(0, 15);
    }
    // Opening the folder afresh lifts that end, and the last entry can be reached.
    Open("/big");
    ScrollToEnd();
    ExpectToShowAllOf("/big");
}

TEST_F(FolderListingTest, NoEntryIsSkippedAfterAnUploadARenameOrADelete)
{
    const QStringList paths = PutNumbered("/big/f", 1200);
    const std::function<void()> changes[] = {
        [&] {
            // Put makes the service hold the file and EndTransfer tells the list about it. Both
            // are needed for the row and the service to agree.
            Put({"/big/a-upload"});
            EndTransfer("/big/a-upload");
        },
        [&] { Rename(paths[1100], "a-renamed"); },
        [&] { Delete(paths.mid(1150, 3)); },
    };
    Open("/big");
    // In the name order the renamed and deleted entries lie within the first page. Deleting three
    // there moves the entries at 1000 to 1002 up to 997 to 999, where a page that starts at 1000
    // would miss them.
    mToolBar->ChangeSortTypeCommand->Execute();
    for (const auto& change : changes) {
        List().ShowRows(0, 15);
        Open("/big");
        change();
        Settle();
        ScrollToEnd();
        ExpectToShowAllOf("/big");
    }
}

TEST_F(FolderListingTest, APageThatADeleteOvertookIsReadAgain)
{
    const QStringList paths = PutNumbered("/big/", 1100);
    Open("/big");
    mService.Script(RequestKind::FileList, Fault::Stall{});
    // Showing the last rows of the first page asks for the next one, whose request is then held.
    List().ShowRows(990, 1000);
    WaitForStall();
    Delete(paths.mid(0, 3));
    // The delete must have reached the list before the release. The held request then starts three
    // entries too far, and its page has to be read again.
    WaitUntil([&] { return !List().Contains(paths[0]); });
    ReleaseAndSettle();
    ExpectToShowAllOf("/big");
}

TEST_F(FolderListingTest, ADeleteWhoseReplyIsLateOrLostMakesNoPageSkipEntries)
{
    const QStringList paths = PutNumbered("/big/", 1100);
    Open("/big");
    // The delete is carried out but its reply is held after one byte, so the next page is
    // requested while the list still shows three entries that the service no longer has.
    mService.Script(RequestKind::Delete, Fault::Stall{.afterBytes = 1});
    Delete(paths.mid(0, 3));
    WaitForStall();
    List().ShowRows(990, 1000);
    WaitUntil([&] { return List().Contains(paths.last()); });
    ReleaseAndSettle();
    EXPECT_TRUE(Shown() == paths.mid(3));

    List().ShowRows(0, 15);
    Open("/big");
    // With the reply lost no success is reported, so the three rows stay in the list. The
    // following page must still bring the rest without a gap.
    mService.Script(RequestKind::Delete, Fault::CutReply{}, Every());
    Delete(paths.mid(3, 3));
    Settle();
    ScrollToEnd();
    EXPECT_TRUE(Shown() == paths.mid(3));
}

TEST_F(FolderListingTest, MoreThanAPageOfUploadsDoesNotHideTheRestOfTheFolder)
{
    const QStringList uploads = PutNumbered("/big/new", 1000);
    PutNumbered("/big/old", 1010);
    // "/big/new" has eight characters, so substr(8) keeps the number and "/big/new0007" is listed
    // as "/big/old0007". Only the first listing is altered, which makes it look as if it was made
    // before the uploads.
    mService.Script(RequestKind::FileList, Fault::AlterJson{[](nlohmann::json& reply) {
                        for (nlohmann::json& entry : reply["list"])
                            entry["path"] = "/big/old" + entry["path"].get<std::string>().substr(8);
                    }});
    Open("/big");
    // A thousand uploads fill a whole page that adds nothing new to the list. Loading must go on
    // past it to reach the remaining old files.
    for (const QString& path : uploads)
        EndTransfer(path);
    ScrollToEnd();
    ExpectToShowAllOf("/big");
}

TEST_F(FolderListingTest, SwitchingTheViewWhileAPageIsOnItsWayLosesNothing)
{
    PutNumbered("/big/", 2100);
    Open("/big");
    mService.Script(RequestKind::FileList, Fault::Stall{});
    List().ShowRows(990, 1000);
    WaitForStall();
    mToolBar->ChangeViewTypeCommand->Execute();
    Grid().ShowRows(990, 1000);
    // The list's page is stalled, so the grid has to fetch the same page by itself to get from
    // 1000 to 2000 rows.
    WaitUntil([&] { return Grid().GetFileItemCount() == 2000; });
    ReleaseAndSettle();

    mToolBar->ChangeViewTypeCommand->Execute();
    // The list must still be able to load to the end, although its own request was overtaken by
    // the grid's.
    ScrollToEnd();
    ExpectToShowAllOf("/big");
}

TEST_F(FolderListingTest, TheReplyOfAReplacedLoadChangesNothing)
{
    Put({"/a/1", "/a/2", "/b/1", "/b/2"});
    Open("/a");
    const auto refresh = [&] { mToolBar->RefreshCommand->Execute(); };
    const auto sort = [&] { mToolBar->ChangeSortTypeCommand->Execute(); };
    const auto openOther = [] { SendBrowseMessage("/b"); };
    const auto openMissing = [] { SendBrowseMessage("/gone"); };
    // The folder has two rows, so showing up to row 15 asks for a page beyond them.
    const auto furtherPage = [&] { List().ShowRows(0, 15); };
    const std::pair<std::function<void()>, std::function<void()>> races[] = {
        {refresh, refresh},   {refresh, sort},         {sort, sort}, {sort, refresh}, {furtherPage, sort},
        {refresh, openOther}, {openMissing, openOther}};

    for (const auto& [first, second] : races) {
        // With no rows visible, opening the folder does not ask for a further page, which would
        // otherwise use up the stall meant for the first action.
        List().ShowRows(0, 0);
        Open("/a");
        mService.Script(RequestKind::FileList, Fault::Stall{});
        first();
        WaitForStall();
        List().ShowRows(0, 0);
        second();
        WaitUntil([&] { return View() == "file" && List().GetFileItemCount() == 2; });

        const QStringList shown = Shown();
        const MessageLog<FileBrowseEndMessage> ends;
        // Added before the release, so the late reply differs from the rows on display and would
        // be noticed if it were applied.
        Put({"/a/0-late", "/a/3-late", "/a/4-late"});
        ReleaseAndSettle();
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(View(), "file");
        EXPECT_THAT(ends, IsEmpty());
        // A late reply must not mark the newer list as fully loaded either.
        EXPECT_TRUE(List().FileViewItems()->HasMoreItems());
        for (const char* path : {"/a/0-late", "/a/3-late", "/a/4-late"})
            mService.Files().Remove(path);
    }
}

TEST_F(FolderListingTest, AFailedSortShowsTheErrorViewAndARenewedSignInReloads)
{
    Put({"/a/1", "/a/2"});
    Open("/a");
    mService.Script(RequestKind::FileList, Fault::CutRequest{}, Every());
    mToolBar->ChangeSortTypeCommand->Execute();
    Settle();
    EXPECT_EQ(View(), "error");

    mService.ClearScript();
    Authenticate();
    Settle();
    // The reverse order shows that the new sorting was kept although its load failed. The renewed
    // sign-in alone starts the reload.
    EXPECT_THAT(Shown(), ElementsAre("/a/2", "/a/1"));
    EXPECT_EQ(View(), "file");
}

TEST_F(FolderListingTest, AnUploadAddsItsFileOrItsFirstFolderOnce)
{
    Put({"/a/"});
    Open("/a");
    // "/ab" begins with the same letters as "/a" but is another folder, so prefixes must be
    // compared up to the slash. The failed upload and the download after it add nothing either.
    EndTransfer("/ab/c.txt");
    EndTransfer("/a/failed.txt", {}, 99999);
    EndTransfer("/a/download.txt", {}, 0, true);
    EXPECT_EQ(View(), "empty");

    const MessageLog<FileCountChangeMessage> counts;
    EndTransfer("/a/b/c.txt");
    // "/a/b" is already listed, so a second upload somewhere below it adds no row.
    EndTransfer("/a/b/d/e.txt");
    EndTransfer("/a/plain.txt");
    // The name from the service, x(1).png, wins over the path of the task. The meta gives no size
    // or time, so the row takes 77 from the task and the present time from the clock.
    EndTransfer("/a/x.png", FileListItem{.path = "/a/x(1).png", .md5 = "abc", .category = 3, .fsid = 9});
    ASSERT_THAT(Shown(), ElementsAre("/a/x(1).png", "/a/plain.txt", "/a/b"));
    EXPECT_EQ(View(), "file");
    EXPECT_EQ(counts.last().FileCount, 3);
    const FileViewItemList& items = List().FileViewItems()->Items();
    const FileListItem& meta = items[0]->FileMeta();
    EXPECT_EQ(std::tie(meta.md5, meta.category, meta.fsid, meta.size, meta.mtime),
              std::tuple("abc", 3, 9, 77, mClock.UnixSeconds()));
    EXPECT_FALSE(items[1]->IsDir());
    EXPECT_TRUE(items[2]->IsDir());

    Open("/");
    EndTransfer("/z/y.txt");
    EXPECT_EQ(Shown().first(), "/z");
}

TEST_F(FolderListingTest, AnUploadThatEndsDuringALoadShowsWhenTheLoadHasEnded)
{
    Put({"/a/1"});
    Open("/a");
    mService.Script(RequestKind::FileList, Fault::Stall{});
    mToolBar->RefreshCommand->Execute();
    WaitForStall();
    // The file is not put on the service, so the refreshed listing cannot contain it. Its row can
    // only come from the upload remembered during the load.
    EndTransfer("/a/2");
    EXPECT_EQ(View(), "loading");
    ReleaseAndSettle();
    EXPECT_THAT(Shown(), ElementsAre("/a/2", "/a/1"));
}

TEST_F(FolderListingTest, FiveThumbnailsAreOnTheirWayAndEachEndStartsOneMore)
{
    const QStringList paths = PutNumbered("/p/", 12, ".png");
    Open("/p");
    List().ShowRows(0, 15);
    // The grid is not the view on display, so its visible rows take no places.
    Grid().ShowRows(0, 15);
    EXPECT_THAT(Requested(Grid()), IsEmpty());
    for (int row = 0; row < 12; ++row) {
        // Five places stay filled while enough rows are left: after seven ends rows 7 to 11 are on
        // their way, after eight only the four from row 8 on.
        ASSERT_EQ(Requested(List()).size(), std::min(5, 12 - row));
        ASSERT_EQ(Requested(List()).first(), row);
        List().LoadThumbImageEnd(paths[row], row % 2 == 0);
        // A repeated end for the same row must not free a second place, nor reveal a thumbnail
        // that failed the first time.
        List().LoadThumbImageEnd(paths[row], true);
        EXPECT_EQ(List().FileViewItems()->Items()[row]->ThumbImgVisibility(), Platform::VisibleIf(row % 2 == 0));
    }
    EXPECT_THAT(Requested(List()), IsEmpty());
}

TEST_F(FolderListingTest, ThumbnailsThatCanNoLongerEndGiveUpTheirPlaces)
{
    const QStringList paths = PutNumbered("/p/", 40, ".png");
    Open("/p");
    List().ShowRows(0, 10);
    // Scrolling on takes the five places from rows that are no longer visible and gives them to
    // the first visible ones.
    List().ShowRows(30, 40);
    EXPECT_THAT(Requested(List()), ElementsAre(30, 31, 32, 33, 34));
    // After a minute without an end the waiting thumbnails lose their places, and rows 35 to 39
    // move up.
    mClock.Advance(std::chrono::seconds(60));
    EXPECT_THAT(Requested(List()), ElementsAre(35, 36, 37, 38, 39));

    List().ShowRows(0, 10);
    // The deleted rows held the five places. The rows that follow them become rows 0 to 4 and take
    // over.
    Delete(paths.mid(0, 5));
    Settle();
    EXPECT_THAT(Requested(List()), ElementsAre(0, 1, 2, 3, 4));

    // The grid notes its visible rows while hidden and begins to load them only when the view is
    // switched, at which point the list gives up its own.
    Grid().ShowRows(20, 22);
    mToolBar->ChangeViewTypeCommand->Execute();
    EXPECT_THAT(Requested(List()), IsEmpty());
    EXPECT_THAT(Requested(Grid()), ElementsAre(20, 21));
}

} // namespace
} // namespace KelpaNuve
