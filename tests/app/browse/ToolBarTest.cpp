/*
 * Drives the file page's tool bar and its list together, and checks what each lets the user do.
 * The tests put files on the service, open a folder, select or click rows and then read the tool
 * bar's flags, the published messages or the usage keys. Rows are addressed by position, so the
 * expected order of a folder's entries matters.
 */
#include "app/viewmodels/FileManagerUtility.h"
#include "tests/app/browse/BrowseFixture.h"

#include <QMetaProperty>

namespace KelpaNuve {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum EFileOpModeType;

class ToolBarTest : public BrowseFixture
{
protected:
    /// The buttons or menu items whose flag has that value.
    QStringList Those(const QString& kind, bool enabled) const
    {
        // The flags are found through the meta-object, so a newly added one joins these checks by
        // itself. A property called ButtonMoveEnabled would be returned as "Move" for the kind
        // "Button".
        QStringList names;
        const QMetaObject& type = *mToolBar->metaObject();
        for (int index = 0; index < type.propertyCount(); ++index) {
            const QString name = type.property(index).name();
            if (name.startsWith(kind) && type.property(index).read(&*mToolBar).toBool() == enabled)
                names << name.sliced(kind.size()).remove("Enabled");
        }
        return names;
    }
};

TEST_F(ToolBarTest, OffersWhatTheFolderAndTheSelectionAllow)
{
    Put({"/a/1", "/a/2", "/empty/"});
    Open("/a");
    EXPECT_THAT(Those("Button", false), UnorderedElementsAre("Download", "Move", "Rename", "Delete"));
    Select({"/a/1"});
    EXPECT_THAT(Those("Button", false) + Those("FlyoutItem", false), IsEmpty());
    List().FileViewSelectionChanged(1);
    // The two results are joined, so one "Rename" is the button's and the other the menu item's.
    EXPECT_THAT(Those("Button", false) + Those("FlyoutItem", false), ElementsAre("Rename", "Rename"));

    FileManagerUtility::SendBrowseMessage("/empty");
    // The path follows the message at once, while the listing has not arrived yet. Until Settle
    // returns, no button may be enabled.
    EXPECT_EQ(mToolBar->NavigatePath(), "/empty");
    EXPECT_THAT(Those("Button", true), IsEmpty());
    Settle();
    EXPECT_EQ(mToolBar->FileOpModeType(), EFILEOPMODE_BROWSE);
    for (const char* folder : {"/empty", "/gone"}) {
        Open(folder);
        EXPECT_THAT(Those("Button", false), UnorderedElementsAre("EditMode", "Download", "Move", "Rename", "Delete"));
        EXPECT_THAT(Those("FlyoutItem", true), IsEmpty());
    }
}

TEST_F(ToolBarTest, ClicksOpenInBrowseModeAndLeavingEditModeClearsTheSelection)
{
    Put({"/a/sub/", "/a/1"});
    Open("/a");
    const MessageLog<FilePreviewMessage> previews;
    const MessageLog<SelectFileItemChange> selections;
    Select({"/a/sub", "/a/1"});
    List().ListViewItemClick(0);
    List().ListViewItemClick(1);
    // Both clicks fell in edit mode, so the folder in row 0 was not opened.
    EXPECT_EQ(View(), "file");

    mToolBar->BrowseModeCommand->Execute();
    List().FileViewSelectionChanged(0);
    using testing::Field;
    const auto count = [](int number) { return Field(&SelectFileItemChange::SelectItemCount, number); };
    // The matcher covers the whole log: one message for each item selected and one for the
    // clearing. The clicks and the late selection change must add none.
    EXPECT_THAT(selections, ElementsAre(count(1), count(2), count(0)));

    // The file in row 1 comes before the folder in row 0, because opening the folder replaces the
    // list.
    List().ListViewItemClick(1);
    EXPECT_THAT(previews, ElementsAre(Field(&FilePreviewMessage::Path, "/a/1")));
    List().ListViewItemClick(0);
    EXPECT_EQ(mToolBar->NavigatePath(), "/a/sub");
}

TEST_F(ToolBarTest, TheSwitchesNameTheOtherChoiceAndAreCounted)
{
    Put({"/a/1"});
    Open("/a");
    // This has to stay a reference, since the recorder appends to the fixture's list during the
    // test.
    const QStringList& usage = RecordUsage();
    QStringList texts;
    for (int round = 0; round < 2; ++round) {
        mToolBar->ChangeSortTypeCommand->Execute();
        mToolBar->ChangeViewTypeCommand->Execute();
        Settle();
        texts << mToolBar->ChangeSortTypeText() << mToolBar->ChangeViewTypeText();
    }
    mToolBar->RefreshCommand->Execute();
    mPage->OnNavigateTo("/a");
    // These two navigations add one key between them, for the root.
    mPage->OnNavigateTo("/");

    EXPECT_THAT(texts, ElementsAre("Sort by date", "List view", "Sort by name", "Grid view"));
    EXPECT_THAT(usage, ElementsAre("click_file_sort_by_name", "click_file_thumb_mode", "click_file_sort_by_time",
                                   "click_file_list_mode", "click_refresh_file_list", "click_file_list_root"));
}

} // namespace
} // namespace KelpaNuve
