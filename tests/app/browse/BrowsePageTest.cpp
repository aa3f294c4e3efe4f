/*
 * Runs the browse page's real layouts in a window, against the local service, with clicks and key
 * presses as input. Show signs in, opens the page and sends the browse message. From then on the
 * tests find elements by name and read them. Items exist only once a frame has been drawn, so the
 * helpers call Draw before they look, and a test that acts between frames does so on purpose. The
 * view models in the base fixture stay unused, because the window brings its own.
 */
#include "app/viewmodels/FileManagerUtility.h"
#include "tests/app/browse/BrowseFixture.h"

#include <QBuffer>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace KelpaNuve {
namespace {

using namespace DevService;
using namespace Testing;
using testing::ElementsAre;

/// The real layouts in the real window.
class BrowsePageTest : public BrowseFixture
{
protected:
    // The tool bar is looked up before the message is sent, so the page is in place to receive it.
    void Show(const QString& folder)
    {
        SignIn();
        ShowPage("FileBrowsePage").Find("FileBrowseToolBarContainer");
        FileManagerUtility::SendBrowseMessage(folder);
        Draw();
    }

    /// A view makes its rows only for a frame, and may then ask for more.
    void Draw()
    {
        // Settles first so that the frame shows the loaded entries, and again afterwards because
        // making the rows can start new requests.
        Settle();
        Window().Window().grabWindow();
        Settle();
    }

    /// In reading order.
    QStringList Names()
    {
        Draw();
        QList<QQuickItem*> entries = Window().FindAll("fileItem");
        // Items are not found in the order they appear. Sorting by y and then x reads the list
        // downwards and the grid row by row.
        std::ranges::sort(entries, {}, [](const QQuickItem* entry) { return std::pair(entry->y(), entry->x()); });
        QStringList names;
        for (const QQuickItem* entry : entries)
            names << entry->findChild<QQuickItem*>("textName")->property("text").toString();
        return names;
    }

    void ClickEntry(const QString& name)
    {
        // The entry must have been made by a frame to be found, so one far outside the visible
        // part is reported as missing.
        Draw();
        for (QQuickItem* label : Window().FindAll("textName")) {
            if (label->property("text") == name)
                return Window().Click(*label);
        }
        FAIL() << "No entry " << qPrintable(name);
    }

    void PressEach(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys)
            Window().Press(key);
    }

    void PutPictures(int count)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer png;
        picture.save(&png, "PNG");
        // Every file holds the same small picture, but each has its own path, "/p/0.png" and so
        // on.
        for (int number = 0; number < count; ++number)
            mService.Files().PutFile("/p/" + std::to_string(number) + ".png", png.data().toStdString());
    }

    /// Until just so many of the entries on screen still show their type icon.
    void WaitForThumbnails(int missing = 0)
    {
        Draw();
        const QQuickItem& view = Window().Find("fileItems");
        // Rows kept ready outside the view do not count. Of those that overlap it, an entry lacks
        // its thumbnail if the image element is absent or hidden.
        const auto lacksThumbnail = [&](const QQuickItem* entry) {
            const auto* thumbnail = entry->findChild<QQuickItem*>("imageThumb");
            return entry->mapRectToItem(&view, entry->boundingRect()).intersects(view.boundingRect()) &&
                   !(thumbnail && thumbnail->isVisible());
        };
        // The items are looked up anew at each check, as rows may be replaced while thumbnails
        // arrive. The count must match exactly, so too few missing ones also keep it waiting.
        WaitUntil([&] { return std::ranges::count_if(Window().FindAll("fileItem"), lacksThumbnail) == missing; });
    }
};

TEST_F(BrowsePageTest, KeysOpenFoldersAndTheBreadcrumbLeadsBack)
{
    Put({"/top/a/", "/top/b/1.txt", "/top/z.txt"});
    Show("/top");
    // The names are read rather than assumed, since "b" comes into being only through the file put
    // inside it.
    const QStringList names = Names();
    // Of the three entries only z.txt is a file, and folders show no size.
    EXPECT_EQ(Window().FindAll("textSize").size(), 1);
    // The first Down lands on the first entry and the second on names[1], which Return opens.
    PressEach({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(Window().TextOf("textBlcokName"), names[1]);
    EXPECT_EQ(Window().FindAll("linkName").size(), 2);
    EXPECT_EQ(Window().FindAll("imageArrow").size(), 2);

    // The last link is the parent of the open folder, so this leads back to /top.
    Window().Click(*Window().FindAll("linkName").last());
    ClickEntry("b");
    EXPECT_THAT(Names(), ElementsAre("1.txt"));
    // The service's files hold "content", which is seven bytes.
    EXPECT_EQ(Window().TextOf("textSize"), "7B");
}

TEST_F(BrowsePageTest, TheEndKeyPagesThroughALargeFolderInBothViews)
{
    PutNumbered("/big/", 2500);
    Show("/big");
    for (int view = 0; view < 2; ++view) {
        // Entries come in pages of 1000, so each press reaches the end of what has been loaded:
        // 0999, 1999, then the true end.
        for (const char* last : {"0999", "1999", "2499"}) {
            Window().Press(Qt::Key_End);
            EXPECT_THAT(Names(), testing::Contains(last));
        }
        // Of 2500 entries only those near the visible part have items.
        EXPECT_LT(Window().FindAll("fileItem").size(), 100);
        // Switches the list to the grid for the second round. The refresh makes the next round
        // start again at the first page.
        Window().Click("buttonBrowseModeMore");
        Window().Click("flyoutItemChangeViewMode");
        Window().Click("buttonRefresh");
        EXPECT_EQ(Names().first(), "0000");
    }
}

TEST_F(BrowsePageTest, TheEndKeyReachesEntriesThatArrivedSinceTheLastFrame)
{
    PutNumbered("/big/", 1500);
    Show("/big");
    Window().Press(Qt::Key_End);
    const QQuickItem& view = Window().Find("fileItems");
    // The second page has joined the model but no frame has been asked for since. End must go by
    // the model's count and reach 1499, not the last row drawn.
    WaitUntil([&] { return view.property("count") == 1500; });
    Window().Press(Qt::Key_End);
    EXPECT_EQ(view.property("currentIndex").toInt(), 1499);
    EXPECT_THAT(Names(), testing::Contains("1499"));
}

TEST_F(BrowsePageTest, TheKeyboardStartsAtTheTopOfAListingReadAnewAndStaysWhileAPageJoins)
{
    // /a/b holds 299 files and the folder c, which makes the 300 entries that the later steps
    // speak of.
    PutNumbered("/a/b/c/", 1200);
    PutNumbered("/a/b/", 299);
    PutNumbered("/a/", 299);
    Show("/a/b/c");
    const auto current = [&] { return Window().Find("fileItems").property("currentIndex").toInt(); };
    // The view may have no item for its current index, so the entry is checked for existence,
    // visibility and overlap with the view.
    const auto currentShows = [&] {
        Draw();
        const QQuickItem& view = Window().Find("fileItems");
        const auto* entry = view.property("currentItem").value<QQuickItem*>();
        return entry && entry->isVisible() &&
               entry->mapRectToItem(&view, entry->boundingRect()).intersects(view.boundingRect());
    };
    // These run in order and build on each other: two in /a/b/c, then the step up to /a/b, then a
    // refresh there.
    const std::pair<const char*, std::function<void()>> readAnew[] = {
        {"refresh", [&] { Window().Click("buttonRefresh"); }},
        {"sort change",
         [&] {
             Window().Click("buttonBrowseModeMore");
             Window().Click("flyoutItemChangeSortType");
         }},
        {"parent folder", [&] { Window().Click(*Window().FindAll("linkName").last()); }},
        {"refresh of the parent folder's 300", [&] { Window().Click("buttonRefresh"); }},
    };

    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "grid" : "list");
        // The list round ended in /a/b, so the folder is opened again before the view is switched.
        if (grid) {
            FileManagerUtility::SendBrowseMessage("/a/b/c");
            Draw();
            Window().Click("buttonBrowseModeMore");
            Window().Click("flyoutItemChangeViewMode");
        }
        Draw();
        Window().Press(Qt::Key_End);
        // Index 999 is the end of the first page. The assertion comes before the wait for all
        // 1200, so that the page joins while the keyboard stands there.
        ASSERT_EQ(current(), 999);
        WaitUntil([&] { return Window().Find("fileItems").property("count") == 1200; });
        EXPECT_EQ(current(), 999) << "A later page moved the keyboard.";
        Window().Press(Qt::Key_Down);
        // Down moves by a whole row in the grid, so the exact index depends on the number of
        // columns.
        EXPECT_GT(current(), 999);

        for (const auto& [name, action] : readAnew) {
            Window().Press(Qt::Key_End);
            Draw();
            // Proves that the keyboard stood far down before the action, which the 300 entries of
            // the parent folder still allow. Otherwise the low index afterwards would show
            // nothing.
            ASSERT_GT(current(), 200) << name;
            action();
            Draw();
            Window().Press(Qt::Key_Down);
            // After a fresh listing Down may land on the first entry or the second, but not near
            // the old place.
            EXPECT_LE(current(), 1) << name;
            EXPECT_TRUE(currentShows()) << name;
        }
    }
}

TEST_F(BrowsePageTest, OnlyASelectingViewTicksItsEntriesAndTheTicksFollowTheSelection)
{
    Put({"/t/1", "/t/2", "/t/3"});
    Show("/t");
    const auto ticked = [&] {
        Draw();
        QStringList names;
        for (const QQuickItem* entry : Window().FindAll("fileItem")) {
            const auto* tick = entry->findChild<QQuickItem*>("tickMark");
            // A tick mark that is visible but unchecked belongs to an entry that could be selected
            // and is not.
            if (tick && tick->isVisible() && tick->property("checked").toBool())
                names << entry->findChild<QQuickItem*>("textName")->property("text").toString();
        }
        return names;
    };

    for (const QString view : {"FileListView", "FileGridView"}) {
        EXPECT_FALSE(Window().Shows("tickMark"));
        Window().Click("buttonEditMode");
        ClickEntry("2");
        // Edit mode gives all three entries a tick mark, of which only the clicked one is checked.
        EXPECT_EQ(Window().FindAll(view + "/tickMark").size(), 3);
        EXPECT_THAT(ticked(), ElementsAre("2"));
        // A second click takes the entry out of the selection again, so only "3" stays ticked.
        ClickEntry("2");
        ClickEntry("3");
        EXPECT_THAT(ticked(), ElementsAre("3"));
        Window().Click("buttonQuitEditMode");
        Draw();
        // The first pass goes on to the grid and the second returns to the list, so the check at
        // the top of the loop also covers the view just switched to.
        Window().Click("buttonBrowseModeMore");
        Window().Click("flyoutItemChangeViewMode");
    }
    EXPECT_FALSE(Window().Shows("tickMark"));
}

TEST_F(BrowsePageTest, TheEmptyAndErrorViewsOfferAWayOn)
{
    Show("/later");
    EXPECT_EQ(Window().TextOf("textBlockErrorTip"), "This folder no longer exists.");
    // Cuts every listing request until the script is cleared, so a repeated attempt fails as well.
    mService.Script(RequestKind::FileList, Fault::CutRequest{}, Every());
    Window().Click("buttonErrorRefresh");
    EXPECT_TRUE(Window().Shows("loadingCtrlFileLoading"));
    EXPECT_TRUE(Window().TextOf("textBlockErrorTip").contains("connection"));

    mService.ClearScript();
    // The folder exists now but is empty, so the same refresh button leads from the error view to
    // the empty one, whose upload button opens the picker.
    Put({"/later/"});
    Window().Click("buttonErrorRefresh");
    Window().Click("buttonEmptyUpload");
    EXPECT_EQ(mPicker->shownCount, 1);
}

TEST_F(BrowsePageTest, OperationsRunFromTheButtonsAndFromTheNarrowMenus)
{
    Put({"/a/1", "/a/2", "/a/3"});
    Show("/a");
    Window().Click("buttonCreateFolder");
    // The "\r" confirms the dialog. The new folder comes first because folders are listed before
    // files.
    Window().Type("sub\r");
    EXPECT_THAT(Names(), ElementsAre("sub", "1", "2", "3"));

    Window().Click("buttonEditMode");
    ClickEntry("2");
    // Adds "3" to the selection with the keyboard. With two entries selected, renaming is
    // disabled.
    PressEach({Qt::Key_Down, Qt::Key_Space});
    EXPECT_FALSE(Window().Find("buttonRename").isEnabled());
    Window().Click("buttonMove");
    // The dialog starts at the root, so the first step goes into "a" and the second into "sub".
    // The name is checked each time before Return opens it.
    for (const char* folder : {"a", "sub"}) {
        ASSERT_EQ(Window().TextOf("directoryItem/textName"), folder);
        PressEach({Qt::Key_Down, Qt::Key_Return});
    }
    // "sub" has no folders, so its empty view shows that the dialog has arrived there. With
    // nothing to open, Return now confirms the move.
    Window().Find("EmptyViewContainer");
    Window().Press(Qt::Key_Return);
    EXPECT_THAT(Names(), ElementsAre("sub", "1"));
    EXPECT_TRUE(Exists("/a/sub/2") && Exists("/a/sub/3"));

    // At this width the upload button is gone, and rename and move are reached through the More
    // menu.
    Window().Resize(500, 500);
    EXPECT_FALSE(Window().Shows("buttonUpload"));
    Window().Click("buttonEditMode");
    ClickEntry("1");
    Window().Click("buttonEditModeMore");
    Window().Click("flyoutItemRename");
    Window().Type("one\r");
    EXPECT_THAT(Names(), ElementsAre("sub", "one"));

    Window().Click("buttonEditMode");
    ClickEntry("one");
    Window().Click("buttonEditModeMore");
    Window().Click("flyoutItemMove");
    Window().Find("directoryItem");
    Window().Window().grabWindow();
    // No Down came before, so no folder is current and Return confirms the dialog's starting
    // place, the root. That is why the file ends up as /one.
    Window().Press(Qt::Key_Return);
    EXPECT_THAT(Names(), ElementsAre("sub"));
    EXPECT_TRUE(Exists("/one"));
}

TEST_F(BrowsePageTest, TheGridShowsANameCutShortInFullBesideTheTileUnderThePointer)
{
    // The two long names differ only near their end, so the tooltip must carry the full name to
    // tell them apart.
    const QStringList names = {"A report on the kelp forest in its first year.txt",
                               "A report on the kelp forest in its second year.txt", "b.txt"};
    Put({"/t/" + names[0], "/t/" + names[1], "/t/" + names[2]});
    Show("/t");
    Window().Click("buttonBrowseModeMore");
    Window().Click("flyoutItemChangeViewMode");
    Draw();
    // Returns a value, so it throws where a void helper could use FAIL.
    const auto labelOf = [&](const QString& name) {
        for (QQuickItem* label : Window().FindAll("FileGridView/textName")) {
            if (label->property("text") == name)
                return label;
        }
        throw std::runtime_error("No tile " + name.toStdString());
    };
    // The open tooltips, each as the label it stands by and the text it shows. A popup shows in the window's overlay.
    const auto tips = [&] {
        QList<std::pair<QQuickItem*, QString>> open;
        QList<QObject*> popups;
        // Walks the whole item tree, because a popup's items hang in the overlay and not below
        // their label. An item whose QObject parent is a tooltip leads to that tooltip, and the
        // list of popups seen keeps it from being counted twice.
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (QObject* popup = item->parent();
                item->isVisible() && popup && popup->inherits("QQuickToolTip") && !popups.contains(popup)) {
                popups.append(popup);
                open.append({popup->property("parent").value<QQuickItem*>(), popup->property("text").toString()});
            }
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(Window().Window().contentItem());
        return open;
    };
    const auto point = [&](const QString& name) {
        QQuickItem* label = labelOf(name);
        QTest::mouseMove(&Window().Window(), label->mapToScene(label->boundingRect().center()).toPoint());
        return label;
    };

    // Returning to the first name shows that the tooltip follows the pointer both ways. Each wait
    // demands exactly one open tooltip, at the right label and with the full text.
    for (const QString& name : {names[0], names[1], names[0]}) {
        QQuickItem* label = point(name);
        WaitUntil([&] { return tips() == QList{std::pair(label, name)}; });
    }
    // "b.txt" fits its tile, so pointing at it must close the tooltip and open none.
    point(names[2]);
    WaitUntil([&] { return tips().isEmpty(); });
}

TEST_F(BrowsePageTest, ANameIsNeverReadAsMarkup)
{
    // A name cannot hold "/", but markup would read these entities as that.
    const std::string tag = "<img src=\"http:&#47;&#47;127.0.0.1:" + std::to_string(mService.Port()) + "&#47;trap\">";
    const QString name = QString::fromStdString(tag);
    // Replaces every listing by one successful reply with a single folder named after the tag, so
    // the page and the move dialog both get to show it.
    mService.Script(RequestKind::FileList, Fault::AlterJson{[tag](nlohmann::json& reply) {
                        reply["errno"] = 0;
                        reply["list"] = {{{"path", "/" + tag}, {"isdir", 1}}};
                    }},
                    Every());
    // Checks the format as well as the text, since the text property holds the same string when it
    // is rendered as markup.
    const auto expectPlain = [&](const QString& element) {
        Window().Window().grabWindow();
        EXPECT_EQ(Window().TextOf(element), name);
        EXPECT_EQ(Window().Find(element).property("textFormat").toInt(), Qt::PlainText);
    };

    Show("/");
    expectPlain("FileListView/textName");
    Window().Click("buttonBrowseModeMore");
    Window().Click("flyoutItemChangeViewMode");
    expectPlain("FileGridView/textName");
    Window().Click("buttonEditMode");
    ClickEntry(name);
    Window().Click("buttonMove");
    expectPlain("directoryItem/textName");
    Window().Click("directoryItem");
    expectPlain("navigateCtrlSelectDir/textBlcokName");
    Window().Press(Qt::Key_Escape);
    Draw();
    // The tag's address points at this very service, so an image loaded from it would have been
    // counted here.
    EXPECT_EQ(mService.Count(RequestKind::Page), 0);
}

TEST_F(BrowsePageTest, ThumbnailsReachTheRowsOnScreenWhateverHappensToOthers)
{
    PutPictures(300);
    // Every thumbnail request hangs at first, and five of them are waiting at once when the test
    // goes on.
    mService.Script(RequestKind::Thumbnail, Fault::Stall{}, Every());
    Show("/p");
    WaitUntil([&] { return mService.StalledCount() == 5; });
    // Later requests are answered normally, but the test does not release the five that hang. The
    // visible rows have to get their pictures all the same.
    mService.ClearScript();

    // Jumping between the ends changes the rows on screen each time, so new ones must be served
    // whatever became of those scrolled away.
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End}) {
        Window().Press(key);
        WaitForThumbnails();
    }
    Window().Click("buttonRefresh");
    WaitForThumbnails();
    Window().Click("buttonBrowseModeMore");
    Window().Click("flyoutItemChangeViewMode");
    WaitForThumbnails();
}

TEST_F(BrowsePageTest, EachThumbnailOnScreenIsFetchedOnce)
{
    PutPictures(12);
    Show("/p");
    WaitForThumbnails();
    // Makes sure that every picture has its image element, so that the 12 requests counted next
    // mean one for each.
    ASSERT_EQ(Window().FindAll("imageThumb").size(), 12);
    EXPECT_EQ(mService.Count(RequestKind::Thumbnail), 12);
}

TEST_F(BrowsePageTest, ThumbnailsThatFailKeepTheirIconAndHoldNothingUp)
{
    PutPictures(12);
    Window().ExpectWarning("no/such/picture");
    const std::string missing = mService.Address() + "no/such/picture";
    mService.Script(RequestKind::Page, Fault::Reply{.status = 404}, Every());
    // Of the twelve rows, 0 to 4 name a local file and 5 to 9 an address answered with 404, and
    // the last two keep their own. The condition limits the change to the first page of /p, where
    // those rows exist.
    mService.Script(
        RequestKind::FileList, Fault::AlterJson{[missing](nlohmann::json& reply) {
            for (int row = 0; row < 10; ++row)
                reply["list"][row]["thumbs"]["icon"] = row < 5 ? "file:///etc/passwd" : missing;
        }},
        Every([](const Request& request) { return request.Form("dir") == "/p" && request.Form("start") == "0"; }));
    Show("/p");
    // Ten entries keep their icon, and the two untouched ones must still get their thumbnail.
    WaitForThumbnails(10);
    // Every attempt ends, the refused, the missing and the found alike, so none is left holding a place.
    WaitUntil([&] {
        return std::ranges::all_of(Window().FindAll("fileItem"), [](const QQuickItem* entry) {
            return entry->property("thumbImgDownloadEnd").toBool();
        });
    });
    EXPECT_EQ(Window().FindAll("fileItem").size(), 12);
    // The default icon remains in the ten that failed and is gone from the two that succeeded.
    EXPECT_EQ(Window().FindAll("imageDefault").size(), 10);
}

} // namespace
} // namespace KelpaNuve
