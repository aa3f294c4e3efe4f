/*
 * Checks how the folder chooser lists a directory page by page, and how its dialog reacts to loads
 * that stall, are replaced or fail. Each test changes the service's files directly, opens a
 * directory through the view-model and then reads back its items, its views or the recorded
 * listing requests. The stalls fix the order in which competing loads answer.
 */
#include "app/ContentDlg/CloudDirectorySelectDialog.h"
#include "tests/app/browse/BrowseFixture.h"

namespace KelpaNuve {
namespace {

using namespace DevService;
using namespace Testing;
using Platform::Visibility;
using testing::ElementsAre;

using MoveTargetChooserTest = BrowseFixture;

TEST_F(MoveTargetChooserTest, ReadsPagesUntilTheFirstFile)
{
    PutNumbered("/a/", 1000, "/");
    SignIn();
    CloudDirectorySelectViewModel chooser;
    Await(chooser.OpenDirectory("/a"));
    EXPECT_EQ(chooser.DirectoryItems().size(), 1000);

    mService.Files().Remove("/a/0000");
    Put({"/a/file1", "/a/file2"});
    Await(chooser.OpenDirectory("/a"));
    EXPECT_EQ(chooser.DirectoryItems().size(), 999);
    // 1000 folders fill the first page exactly, so a second request from 1000 is needed to find
    // the end. With 999 folders the first page already holds a file, and one request is enough.
    EXPECT_THAT(Listings(), ElementsAre("/a 0 1000 name", "/a 1000 1000 name", "/a 0 1000 name"));
}

TEST_F(MoveTargetChooserTest, CannotBeConfirmedWhileLoadingAndIgnoresAReplacedLoad)
{
    Put({"/a/files-only.txt"});
    SignIn();
    mService.Script(RequestKind::FileList, Fault::Stall{});
    CloudDirectorySelectDialog dialog;
    CloudDirectorySelectViewModel& chooser = *dialog.CloudDirSelectViewModel();
    WaitForStall();
    EXPECT_FALSE(dialog.CanConfirm());

    Await(chooser.OpenDirectory("/a"));
    mService.Files().Remove("/a");
    ReleaseAndSettle();
    EXPECT_EQ(chooser.EmptyViewVisibility(), Visibility::Visible);
    EXPECT_TRUE(dialog.CanConfirm());

    mService.Script(RequestKind::FileList, Fault::Stall{});
    chooser.RefreshCommand->Execute();
    WaitForStall();
    // The refresh of /a, which no longer exists, is still held when "/" replaces it, so its late
    // failure must not raise the error view.
    Await(chooser.OpenDirectory("/"));
    ReleaseAndSettle();
    EXPECT_EQ(chooser.ErrorViewVisibility(), Visibility::Collapsed);

    Await(chooser.OpenDirectory("/a"));
    EXPECT_EQ(chooser.ErrorViewVisibility(), Visibility::Visible);
    EXPECT_EQ(dialog.GetSelectPath(), "");
}

} // namespace
} // namespace KelpaNuve
