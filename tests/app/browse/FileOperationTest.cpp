/*
 * Drives create, rename, move, delete, upload and download from the toolbar, through their
 * dialogs, to a scripted service and back into the list. A test puts files on the service, opens a
 * folder, executes a command, answers the dialog, and then waits before it compares rows, view
 * state and published messages. Faults are scripted by request kind and must be in place before
 * the command that should meet them. A message log has to exist before the messages it should
 * hold, so where a log is declared decides what it counts.
 */
#include "app/ContentDlg/CloudDirectorySelectDialog.h"
#include "app/ContentDlg/CreateDirectoryDialog.h"
#include "app/ContentDlg/DeleteFileDialog.h"
#include "app/ContentDlg/MessageDialog.h"
#include "app/ContentDlg/RenameFileDialog.h"
#include "app/Utility.h"
#include "app/viewmodels/FileManagerUtility.h"
#include "platform/PrivateStorage.h"
#include "tests/app/browse/BrowseFixture.h"

#include <QDir>

namespace KelpaNuve {
namespace {

using namespace DevService;
using namespace Testing;
using BusinessLogic::FileManager::FileOpResult;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Matches a result by its error code alone, so that a list of results can be compared position by
// position.
auto Outcome(int errorCode)
{
    return Field(&FileOpResult::ErrorCode, errorCode);
}

// Holds the steps that carry a command through its dialog. The helpers return once the dialog is
// confirmed, not when the service has answered, so a test has to settle or wait before it checks
// the outcome.
class FileOperationTest : public BrowseFixture
{
protected:
    // The dialog type is a template argument because creating and renaming use different dialogs
    // with the same two calls.
    template <typename Dialog>
    static void EnterName(const QString& name)
    {
        auto& dialog = WaitForDialog<Dialog>();
        dialog.SetName(name);
        dialog.Confirm();
    }

    void Create(const QString& name)
    {
        mToolBar->CreateFolderCommand->Execute();
        EnterName<CreateDirectoryDialog>(name);
    }

    void Move(const QStringList& paths, const QString& target)
    {
        Select(paths);
        mToolBar->MoveCommand->Execute();
        auto& dialog = WaitForDialog<CloudDirectorySelectDialog>();
        // The folder open in the dialog is the destination, so it must have finished opening
        // before the dialog is confirmed.
        Await(dialog.CloudDirSelectViewModel()->OpenDirectory(target));
        dialog.Confirm();
    }

    /// Confirms the next message dialog, and returns its title and text.
    static std::string Acknowledge()
    {
        auto& dialog = WaitForDialog<MessageDialog>();
        // The text is read while the dialog is still open, before Confirm ends it.
        const QString said = dialog.Title() + ": " + dialog.Message();
        dialog.Confirm();
        return said.toStdString();
    }

    QString DownloadFolder() const
    {
        // mkpath also succeeds when the folder exists, so repeated calls give the same path.
        QDir().mkpath(PathOf("downloads"));
        return PathOf("downloads");
    }

    // The count is the total since the fixture was built, not the number of new transfers: a test
    // with three transfers in turn waits for 1, 2 and 3. It must match exactly, and none of the
    // transfers so far may have failed.
    void WaitForTransfers(int count) const
    {
        WaitUntil([&] { return mTransferEnds.size() == count; });
        for (const auto& end : mTransferEnds)
            EXPECT_EQ(end.TaskCmd->LastError(), 0);
    }

    // As a member it listens before the test body begins, so a transfer that ends early is counted
    // too.
    const MessageLog<BusinessLogic::FileTransfer::FileTransferTaskCmdEndMessage> mTransferEnds;
};

TEST_F(FileOperationTest, ACreatedFolderComesFirstAndAFailureIsOnlyReported)
{
    const MessageLog<CreateDirectoryEndMessage> ends;
    Open("/");
    Create("a.b");
    Settle();
    EXPECT_EQ(Shown().first(), "/a.b");

    Open("/a.b");
    // The fault is used up by one request: "taken" meets it, and the next folder "c" is created
    // without clearing the script.
    mService.Script(RequestKind::CreateFolder, Fault::ErrNo(-8));
    Create("taken");
    Settle();
    // The refused folder leaves the view as it was, with neither a row nor an error view.
    EXPECT_EQ(View(), "empty");
    Create("c");
    Settle();
    EXPECT_THAT(Shown(), ElementsAre("/a.b/c"));
    EXPECT_EQ(View(), "file");
    EXPECT_TRUE(mToolBar->property("ButtonEditModeEnabled").toBool());
    const auto code = [](int number) { return Field(&CreateDirectoryEndMessage::ErrorCode, number); };
    EXPECT_THAT(ends, ElementsAre(code(0), code(-8), code(0)));
}

TEST_F(FileOperationTest, ARenameShowsInBothViewsAndFreesTheOldName)
{
    Put({"/a/x.txt", "/a/y.txt"});
    Open("/a");
    const MessageLog<RenameFileEndMessage> ends;
    // The name y.txt is taken in this folder, so the service refuses with -8. Both rows stay, but
    // the selection is dropped all the same.
    Rename("/a/x.txt", "y.txt");
    Settle();
    EXPECT_EQ(ends.last().ErrorCode, -8);
    EXPECT_THAT(Shown(), ElementsAre("/a/x.txt", "/a/y.txt"));
    EXPECT_EQ(List().GetSelectItemCount(), 0);

    Rename("/a/x.txt", ".pdf");
    Settle();
    EXPECT_TRUE(Exists("/a/.pdf"));
    // Inserts by hand to see which paths the list still regards as present. The old name x.txt was
    // freed by the rename and goes in as a new row, while .pdf is already there and must not
    // appear twice.
    mPage->InsertLoadItem({{.path = "/a/x.txt"}, {.path = "/a/.pdf"}});
    EXPECT_THAT(Shown(), ElementsAre("/a/.pdf", "/a/y.txt", "/a/x.txt"));
}

TEST_F(FileOperationTest, OnlyWhatWasDeletedOrMovedLeavesTheList)
{
    Put({"/a/sub/", "/a/1", "/a/2", "/a/3", "/b/1"});
    Open("/a");
    const MessageLog<MoveFileEndMessage> moves;
    const MessageLog<DeleteFileEndMessage> deletes;
    // "/b/1" exists, so the middle one of three results fails. Only its row stays beside the
    // untouched "/a/3", which shows that results are applied path by path.
    Move({"/a/sub", "/a/1", "/a/2"}, "/b");
    Settle();
    EXPECT_THAT(moves.last().Results, ElementsAre(Outcome(0), Outcome(-8), Outcome(0)));
    EXPECT_THAT(Shown(), ElementsAre("/a/1", "/a/3"));
    EXPECT_TRUE(Exists("/b/sub") && Exists("/b/2"));
    EXPECT_EQ(mToolBar->FileOpModeType(), EFileOpModeType::EFILEOPMODE_BROWSE);

    // With the delete requests cut off, each path still gets a result of its own, here 99999, and
    // both rows remain.
    mService.Script(RequestKind::Delete, Fault::CutRequest{}, Every());
    Delete({"/a/1", "/a/3"});
    Settle();
    EXPECT_THAT(deletes.last().Results, ElementsAre(Outcome(99999), Outcome(99999)));
    EXPECT_THAT(Shown(), ElementsAre("/a/1", "/a/3"));

    mService.ClearScript();
    Move({"/a/3"}, "/");
    Settle();
    // Started only after the move has settled, so the log holds the count after the delete and not
    // the one after the move.
    const MessageLog<FileCountChangeMessage> counts;
    Delete({"/a/1"});
    Settle();
    EXPECT_TRUE(Exists("/3") && !Exists("/a/1"));
    EXPECT_EQ(View(), "empty");
    EXPECT_THAT(counts, ElementsAre(Field(&FileCountChangeMessage::FileCount, 0)));
}

TEST_F(FileOperationTest, RefusedAndCancelledOperationsSendNothing)
{
    Put({"/apps/", "/folder/"});
    // One more than the limit of 100 that the messages name.
    const QStringList files = PutNumbered("/", 101);
    Open("/");
    const MessageLog<CreateDirectoryStartMessage> creates;
    const MessageLog<RenameFileStartMessage> renames;
    const MessageLog<DeleteFileStartMessage> deletes;
    const MessageLog<MoveFileStartMessage> moves;
    const MessageLog<DownloadTaskAddStartMessage> downloads;
    const MessageLog<UploadTaskAddStartMessage> uploads;

    // One protected path is enough to refuse the whole selection, which is why "/folder" stands
    // beside "/apps".
    const std::tuple<QStringList, Platform::RelayCommand*, const char*> refusals[] = {
        {files, mToolBar->DeleteCommand, "delete up to 100 "},
        {files, mToolBar->MoveCommand, "move up to 100 "},
        {{"/folder", "/apps"}, mToolBar->DeleteCommand, "can’t be deleted"},
        {{"/folder", "/apps"}, mToolBar->MoveCommand, "can’t be moved"},
        {{"/apps"}, mToolBar->RenameCommand, "can’t be renamed"},
    };
    for (const auto& [selection, command, reason] : refusals) {
        Select(selection);
        command->Execute();
        EXPECT_THAT(Acknowledge(), HasSubstr(reason));
    }
    Select({"/folder", files[0]});
    FileManagerUtility::SendDownloadFileMessage(DownloadFolder());
    // The refusal has a title and no message, so the joined text ends right after the colon and
    // space.
    EXPECT_EQ(Acknowledge(), "Folders can’t be downloaded: ");
    // The file already lies in "/", so the move has nowhere to go and is refused.
    Move({files[0]}, "/");
    EXPECT_THAT(Acknowledge(), HasSubstr("Can’t move: "));
    Rename(files[0], "..");
    EXPECT_THAT(Acknowledge(), HasSubstr("Can’t rename: A name can’t be made of dots"));
    Create("...");
    EXPECT_THAT(Acknowledge(), HasSubstr("Can’t create the folder: A name can’t be made of dots"));

    for (auto* command : {mToolBar->CreateFolderCommand, mToolBar->RenameCommand, mToolBar->DeleteCommand,
                          mToolBar->MoveCommand, mToolBar->DownloadCommand}) {
        command->Execute();
        // Waiting for the common base class lets one loop handle five different dialogs. Hide
        // closes them without confirming, which must count as a cancel.
        WaitForDialog<Platform::ContentDialog>().Hide();
    }
    // The picker holds no files here, which stands for a user who cancels it. It was shown once,
    // since the download stopped at its own dialog before reaching the picker.
    mToolBar->UploadCommand->Execute();
    Settle();
    EXPECT_EQ(mPicker->shownCount, 1);
    // The sum is zero only if no operation published a start message.
    EXPECT_EQ(creates.size() + renames.size() + deletes.size() + moves.size() + downloads.size() + uploads.size(), 0);
    EXPECT_EQ(List().GetSelectItemCount(), 1);

    // Leaves exactly 100 files, the largest number that both the move here and the delete below
    // accept.
    Move(files.mid(1), "/folder");
    Settle();
    Open("/folder");
    Delete(Shown());
    Settle();
    EXPECT_EQ(View(), "empty");
}

TEST_F(FileOperationTest, AnOperationThatEndsInAnotherFolderLeavesThatAlone)
{
    Put({"/a/1", "/a/2", "/a/3", "/empty/", "/target/"});
    const std::pair<RequestKind, std::function<void()>> operations[] = {
        {RequestKind::CreateFolder, [&] { Create("new"); }},
        {RequestKind::Rename, [&] { Rename("/a/1", "one"); }},
        {RequestKind::Delete, [&] { Delete({"/a/2"}); }},
        {RequestKind::Move, [&] { Move({"/a/3"}, "/target"); }},
    };
    // Each operation is held at the service while the user goes to a folder that does not exist.
    // When it then ends, it may neither add a row there nor replace the error view.
    for (const auto& [kind, start] : operations) {
        Open("/a");
        mService.Script(kind, Fault::Stall{});
        start();
        WaitForStall();
        Open("/gone");
        ReleaseAndSettle();
        EXPECT_THAT(Shown(), IsEmpty());
        EXPECT_EQ(View(), "error");
    }
    Open("/a");
    // Going back proves that the four operations did take effect: "new" was created, "1" became
    // "one", "2" was deleted and "3" moved away.
    EXPECT_THAT(Shown(), UnorderedElementsAre("/a/new", "/a/one"));
}

TEST_F(FileOperationTest, AnOperationThatOvertakesARefreshStillShows)
{
    Put({"/a/1", "/a/2"});
    Open("/a");
    const MessageLog<RenameFileEndMessage> renames;
    const MessageLog<DeleteFileEndMessage> deletes;
    // Each command keeps the selection it started with. The rename dialog is confirmed only after
    // "/a/2" has been selected, and still it must rename "/a/1".
    Select({"/a/1"});
    mToolBar->RenameCommand->Execute();
    Select({"/a/2"});
    mToolBar->DeleteCommand->Execute();
    // Stalling after the first byte of the reply holds back a listing made before the rename and
    // the delete, so it still names both old files.
    mService.Script(RequestKind::FileList, Fault::Stall{.afterBytes = 1});
    mToolBar->RefreshCommand->Execute();
    WaitForStall();

    EnterName<RenameFileDialog>("one");
    WaitForDialog<DeleteFileDialog>().Confirm();
    WaitUntil([&] { return renames.size() + deletes.size() == 2; });
    // Both operations have ended but the refresh has not, so their outcome has to be kept and
    // applied to the outdated listing when it arrives.
    EXPECT_EQ(View(), "loading");
    ReleaseAndSettle();
    EXPECT_THAT(Shown(), ElementsAre("/a/one"));
}

TEST_F(FileOperationTest, AnUploadedFileCanBeDownloadedAtOnceAndTheHintShowsOnce)
{
    const QByteArray content = RandomBytes(5000);
    WriteFile(PathOf("up.bin"), content);
    Put({"/a/"});
    Open("/a");
    mPicker->files = {PathOf("up.bin")};
    mToolBar->UploadCommand->Execute();
    WaitForDialog<MessageDialog>();
    // Checked while the hint is still open: it is recorded as shown before the user confirms it.
    EXPECT_EQ(Await(Hub().PersonalSetting().GetString("TransferSeciton", "ShowKeepAppForeground")), "0");
    EXPECT_THAT(Acknowledge(), HasSubstr("Keep KelpaNuve open"));
    WaitForTransfers(1);
    // The row carries the checksum that the service stores, although no refresh took place after
    // the upload.
    EXPECT_EQ(List().FileViewItems()->Items().first()->FileMeta().md5.toStdString(),
              mService.Files().Find("/a/up.bin")->md5);

    Select({"/a/up.bin"});
    mPicker->folder = DownloadFolder();
    mToolBar->DownloadCommand->Execute();
    EXPECT_THAT(Acknowledge(), HasSubstr("Where should downloads go?"));
    WaitForTransfers(2);
    EXPECT_EQ(ReadFile(DownloadFolder() + "/up.bin"), content);
    EXPECT_EQ(mToolBar->FileOpModeType(), EFileOpModeType::EFILEOPMODE_BROWSE);

    // Without the old page, neither the folder choice nor the hint can be remembered by it. The
    // third download must therefore run with no dialog at all.
    mPage.reset();
    Open("/a");
    Select({"/a/up.bin"});
    mToolBar->DownloadCommand->Execute();
    WaitForTransfers(3);
    EXPECT_EQ(CurrentDialog(), nullptr);
}

TEST_F(FileOperationTest, TheUploadLimitCountsUnfinishedTasks)
{
    Open("/");
    // Without a usable network the tasks stay unfinished, so they keep counting towards the limit.
    SetNetworkUsable(false);
    const auto upload = [&](const QString& prefix, int count) {
        mPicker->files.clear();
        for (int number = 0; number < count; ++number)
            mPicker->files << PathOf(prefix + QString::number(number));
        mToolBar->UploadCommand->Execute();
    };
    // The first upload brings up a dialog that has to be answered. Its three tasks are then
    // counted before the limit is tried.
    upload("first", 3);
    Acknowledge();
    WaitUntil([] { return Utility::GetIncompleteTaskCount(false) == 3; });

    // 3 + 898 is 901, one above the limit, and the whole batch is refused. 3 + 897 is exactly 900
    // and is accepted.
    upload("refused", 898);
    EXPECT_THAT(Acknowledge(), HasSubstr("up to 900 "));
    upload("accepted", 897);
    Settle();
    EXPECT_EQ(Utility::GetIncompleteTaskCount(false), 900);
}

TEST_F(FileOperationTest, EarlyRequestsWaitForTheDatabasesAndKeepTheirSelectionAndFolder)
{
    Put({"/a/down.txt", "/b/"});
    WriteFile(PathOf("up.txt"), "up");
    mPicker->files = {PathOf("up.txt")};
    mPicker->folder = DownloadFolder();
    Authenticate();
    // Holds the start of the session at this request, so the commands below are given before the
    // databases are open.
    mService.Script(RequestKind::ReportUser, Fault::Stall{}, Every());
    // The task is kept and not awaited, because it cannot finish until the stall is released.
    QCoro::Task<void> session = StartSession();
    WaitForStall();

    Open("/a");
    mToolBar->UploadCommand->Execute();
    Select({"/a/down.txt"});
    mToolBar->DownloadCommand->Execute();
    // Leaves the folder while both requests are still waiting. The upload must go to "/a", where
    // it was asked for, and not to the folder open when the databases are ready.
    Open("/b");
    EXPECT_EQ(CurrentDialog(), nullptr);

    // The script is cleared before the release; otherwise a later request of the same kind would
    // stall again.
    mService.ClearScript();
    mService.ReleaseStalls();
    Await(std::move(session));
    // The upload and the download bring up two messages between them, whose order is left open
    // here.
    Acknowledge();
    Acknowledge();
    WaitForTransfers(2);
    EXPECT_TRUE(Exists("/a/up.txt"));
    EXPECT_EQ(ReadFile(DownloadFolder() + "/down.txt"), "content");
    // The file that went to "/a" must not show up in "/b".
    EXPECT_EQ(View(), "empty");
}

TEST_F(FileOperationTest, TheUserIsToldWhenTheDatabasesCannotBeOpened)
{
    Put({"/a/down.txt"});
    mPicker->files = {PathOf("up.txt")};
    Authenticate();
    // A file stands where the user's folder belongs.
    WriteFile(Platform::PrivateStorage::PathOf(UserDirName()), "");
    // The session has to fail before the commands are given, since they report that failure
    // instead of waiting for the databases.
    EXPECT_ANY_THROW(Await(StartSession()));
    Open("/a");
    const MessageLog<DownloadTaskAddStartMessage> downloads;
    const MessageLog<UploadTaskAddStartMessage> uploads;

    Select({"/a/down.txt"});
    for (auto* command : {mToolBar->DownloadCommand, mToolBar->UploadCommand}) {
        command->Execute();
        EXPECT_THAT(Acknowledge(), HasSubstr("Can’t start the transfer: "));
        // Gives a wrongly started transfer time to publish its message before the logs are
        // counted.
        Settle();
    }
    EXPECT_EQ(downloads.size() + uploads.size(), 0);
}

TEST_F(FileOperationTest, DownloadsRunWhenTheDatabasesWereDamaged)
{
    Put({"/a/down.txt"});
    Authenticate();
    // Both files are filled with random bytes before the session opens them. Unlike a folder that
    // cannot be used, this must not stop the session from starting or a download from running.
    for (const char* file : {"TransferTaskDbV1.db", "PersonalSettingV1.db"})
        WriteFile(Platform::PrivateStorage::PathOf(UserDirName() + '/' + file), RandomBytes(20'000, 3));
    Await(StartSession());
    Open("/a");

    Select({"/a/down.txt"});
    mPicker->folder = DownloadFolder();
    mToolBar->DownloadCommand->Execute();
    // The order matters here: the question for the folder comes first, then the hint.
    EXPECT_THAT(Acknowledge(), HasSubstr("Where should downloads go?"));
    EXPECT_THAT(Acknowledge(), HasSubstr("Keep KelpaNuve open"));
    WaitForTransfers(1);
    EXPECT_EQ(ReadFile(DownloadFolder() + "/down.txt"), "content");
}

TEST_F(FileOperationTest, ThePageMayDieWhileDialogsAndRequestsAreAwaited)
{
    Put({"/a/1", "/a/2"});
    Open("/a");
    const MessageLog<DeleteFileEndMessage> deletes;
    mService.Script(RequestKind::Delete, Fault::Stall{});
    mService.Script(RequestKind::FileList, Fault::Stall{}, Every());
    Delete({"/a/1"});
    List().ShowRows(0, 15);
    for (auto* command : {mToolBar->MoveCommand, mToolBar->RenameCommand, mToolBar->CreateFolderCommand,
                          mToolBar->DownloadCommand, mToolBar->RefreshCommand})
        command->Execute();
    // One of the four is the delete, whose fault applies once. The other three are folder
    // listings, which stall every time.
    WaitUntil([&] { return mService.StalledCount() == 4; });

    // Both objects go while dialogs are open and replies are due, so whatever resumes after the
    // release must not touch them.
    mToolBar.reset();
    mPage.reset();
    ReleaseAndSettle();
    EXPECT_EQ(CurrentDialog(), nullptr);
    // The delete was sent, but with its page gone no end message is published.
    EXPECT_THAT(deletes, IsEmpty());
}

} // namespace
} // namespace KelpaNuve
