/*
 * Implements the helpers that fill the fake service with files and drive the browse page's view
 * models as a user would. Open has to come first, since it creates the page and tool bar that the
 * selecting, scrolling and reading helpers use. Operations go through the tool bar's commands and
 * the real dialogs, and what came of them is read from the two views or from the requests that the
 * service recorded. Service work goes on in the background, so a test settles before it looks at
 * the outcome.
 */
#include "tests/app/browse/BrowseFixture.h"

#include "app/ContentDlg/DeleteFileDialog.h"
#include "app/ContentDlg/RenameFileDialog.h"
#include "app/viewmodels/FileManagerUtility.h"

namespace Testing {

using namespace DevService;
using namespace KelpaNuve;
using Platform::Visibility;

namespace {

QStringList PathsOf(const FileViewViewModel& view)
{
    QStringList paths;
    for (const auto& item : view.FileViewItems()->Items())
        paths << item->Path();
    return paths;
}

} // namespace

void BrowseFixture::TearDown()
{
    // The view models go before the app that the base class takes down, so they never outlive what
    // they work with.
    mToolBar.reset();
    mPage.reset();
    AppFixture::TearDown();
}

void BrowseFixture::Put(const QStringList& paths)
{
    // Each entry is one second older than the one before, across calls too, so a newest-first
    // listing keeps the order given.
    for (const QString& path : paths) {
        if (path.endsWith('/'))
            mService.Files().PutFolder(path.chopped(1).toStdString(), {.mtime = mNextTime--});
        else
            mService.Files().PutFile(path.toStdString(), "content", {.mtime = mNextTime--});
    }
}

QStringList BrowseFixture::PutNumbered(const QString& prefix, int count, const QString& suffix)
{
    QStringList paths;
    // Padding to four digits makes the order of names that of numbers: 7 becomes "0007" and sorts
    // before "0010".
    for (int number = 0; number < count; ++number)
        paths << prefix + QString::number(number).rightJustified(4, '0') + suffix;
    Put(paths);
    return paths;
}

void BrowseFixture::Open(const QString& folder)
{
    // A Uid of 0 means that nobody has signed in yet, so a second Open keeps the account and the
    // view models.
    if (mAccount.Uid == 0)
        SignIn();
    if (!mPage) {
        // Both are initialised before the browse message is sent, so that they are there to
        // receive it.
        mPage.emplace().Init();
        mToolBar.emplace().Init();
    }
    FileManagerUtility::SendBrowseMessage(folder);
    WaitUntil([this] { return View() != "loading"; });
}

void BrowseFixture::Settle()
{
    WaitUntil([] { return Platform::SpawnedOperationCount() == 0; });
}

void BrowseFixture::WaitForStall() const
{
    WaitUntil([this] { return mService.StalledCount() > 0; });
}

void BrowseFixture::ReleaseAndSettle()
{
    mService.ReleaseStalls();
    Settle();
}

QStringList BrowseFixture::Shown()
{
    const QStringList paths = PathsOf(List());
    // A difference is reported as a failure, but the list's paths are still returned and the test
    // goes on.
    EXPECT_TRUE(PathsOf(Grid()) == paths) << "The grid differs from the list.";
    return paths;
}

QString BrowseFixture::View() const
{
    const auto nameIf = [](Visibility shown, const char* name) {
        return QString(shown == Visibility::Visible ? name : "");
    };
    // The names are joined, so two panels visible at once give something like "fileerror", which
    // equals none of the single names.
    return nameIf(mPage->FileViewVisibility(), "file") + nameIf(mPage->EmptyViewVisibility(), "empty") +
           nameIf(mPage->ErrorViewVisibility(), "error") + nameIf(mPage->LoadingViewVisibility(), "loading");
}

void BrowseFixture::Select(const QStringList& paths)
{
    // Going through browse mode first drops an earlier selection, so that only the given paths are
    // selected.
    mToolBar->BrowseModeCommand->Execute();
    mToolBar->EditModeCommand->Execute();
    for (const QString& path : paths)
        List().FileViewSelectionChanged(List().FileViewItems()->RowOf(path));
    // A failed ASSERT leaves this function only. Rename and Delete would still run their command.
    ASSERT_EQ(List().GetSelectItemCount(), paths.size());
}

void BrowseFixture::Rename(const QString& path, const QString& name)
{
    Select({path});
    mToolBar->RenameCommand->Execute();
    auto& dialog = WaitForDialog<RenameFileDialog>();
    dialog.SetName(name);
    dialog.Confirm();
}

void BrowseFixture::Delete(const QStringList& paths)
{
    Select(paths);
    mToolBar->DeleteCommand->Execute();
    WaitForDialog<DeleteFileDialog>().Confirm();
}

void BrowseFixture::ScrollToEnd()
{
    // Shows the last ten rows until a round brings nothing new. The start value -1 forces a first
    // round even in an empty folder, and counts of 1000, 2000 and 2500 end after the round that
    // leaves 2500 unchanged.
    for (int count = -1; count != List().GetFileItemCount();) {
        count = List().GetFileItemCount();
        List().ShowRows(count - 10, count);
        Settle();
    }
}

QStringList BrowseFixture::Listings() const
{
    QStringList listings;
    for (const Request& request : mService.Requests(RequestKind::FileList)) {
        // The direction is checked here because the returned text leaves it out.
        EXPECT_EQ(request.Form("desc"), "1");
        listings << QString::fromStdString(request.Form("dir") + ' ' + request.Form("start") + ' ' +
                                           request.Form("limit") + ' ' + request.Form("order"));
    }
    return listings;
}

} // namespace Testing
