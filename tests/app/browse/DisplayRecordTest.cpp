/*
 * Checks the conversions that turn file data into what the browse page displays: sizes, rates,
 * times, icon paths, thumbnails, visibilities and breadcrumb levels. The cases call helpers,
 * items, converters and view models directly, with no page or service running, and often walk a
 * table of inputs and expected results. The default locale belongs to the whole process, so the
 * test that changes it must put it back before the next one runs.
 */
#include "app/models/FileBrowseConverters.h"
#include "app/models/FileViewItem.h"
#include "app/models/ModelHelper.h"
#include "app/viewmodels/FileBrowseEnums.h"
#include "app/viewmodels/NavigateControlViewModel.h"
#include "app/viewmodels/NavigateItemViewModel.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TestData.h"

#include <QLocale>
#include <QScopeGuard>

#include <gmock/gmock.h>

namespace KelpaNuve {
namespace {

using namespace BusinessLogic::FileManager;
using namespace ModelHelper;
using Platform::Visibility;
using testing::ElementsAre;

TEST(ModelHelperTest, SizesAndRatesTakeTheFirstUnitThatFits)
{
    // A unit is kept until the value reaches 1024 of it: 1'048'000 / 1024 is 1023.4375, still
    // below one MB, so it shows as 1023.44KB. GB is the largest unit, which is why 5 << 40 bytes
    // come out as 5 * 1024 = 5120.00GB.
    const std::pair<qint64, const char*> sizes[] = {{-1, "-1B"},         {0, "0B"},           {1023, "1023B"},
                                                    {1024, "1.00KB"},    {1536, "1.50KB"},    {1'048'000, "1023.44KB"},
                                                    {1 << 20, "1.00MB"}, {1 << 30, "1.00GB"}, {5LL << 40, "5120.00GB"}};
    // The old locale is captured by value before the change and restored on scope exit.
    const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale("en_US"));
    for (const auto& [size, text] : sizes)
        EXPECT_EQ(GetDisplaySize(size), text);
    // Rates carry one decimal where sizes carry two, and plain bytes carry none.
    EXPECT_EQ(GetDisplayRate(512), "512B/s");
    EXPECT_EQ(GetDisplayRate(1536), "1.5KB/s");

    // The same size now needs a decimal comma, so the helper has to consult the default locale at
    // the time of the call.
    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_EQ(GetDisplaySize(1536), "1,50KB");
}

TEST(ModelHelperTest, ATimeIsShownInTheZoneAsItWasAtThatMoment)
{
    const Testing::ScopedTimeZone zone(Testing::CENTRAL_EUROPEAN_TIME);
    // Both moments are 12:00 UTC. The winter one gains one hour and the summer one two, so the
    // offset must come from the shown date and not from today.
    EXPECT_EQ(GetDisplayTime(1'704'110'400), "2024-01-01 13:00:00");
    EXPECT_EQ(GetDisplayTime(1'719'835'200), "2024-07-01 14:00:00");
}

TEST(ModelHelperTest, IconsFollowTheLastExtensionInAnyCase)
{
    // Only text after the last dot of the last path part counts, so a trailing dot or a path
    // without a slash gives OtherType. A folder ignores its extension, and "/apps" has an icon of
    // its own.
    const std::tuple<bool, const char*, QString> cases[] = {{false, "/docs/Report.PDF", "PdfType"},
                                                            {false, "/docs/archive.tar.gz", "ArchiveType"},
                                                            {false, "/docs/README", "OtherType"},
                                                            {false, "/docs/name.", "OtherType"},
                                                            {false, "bare.pdf", "OtherType"},
                                                            {true, "/a.pdf", "FolderType"},
                                                            {true, "/apps", "Apps"},
                                                            {true, "", "OtherType"}};
    for (const auto& [isFolder, path, icon] : cases) {
        EXPECT_EQ(GetFileTypeListIcon(isFolder, path), "/Assets/Images/MainPage/BrowsePage/ListView/" + icon + ".png");
        EXPECT_EQ(GetFileTypeGridIcon(isFolder, path), "/Assets/Images/MainPage/BrowsePage/GridView/" + icon + ".png");
    }
}

TEST(FileViewItemTest, OnlyPicturesAndVideosWithAnAddressLoadAThumbnail)
{
    // Builds a list row and a grid tile from one record and joins the addresses they load, with
    // "-" where nothing loads. "sL" thus means that the row took the first address and the tile
    // the second.
    const auto requested = [](int category, std::optional<Thumbnails> thumbs) {
        const auto record = std::make_shared<FileListItem>(FileListItem{.category = category, .thumbs = thumbs});
        FileListViewItem row(record);
        FileGridViewItem tile(record);
        return QString(row.LoadThumbImage() ? row.ThumbImg() : "-") + (tile.LoadThumbImage() ? tile.ThumbImg() : "-");
    };
    EXPECT_EQ(requested(CATEGORY_PIC, Thumbnails{"s", "L"}), "sL");
    // An empty address stops only the view that would have used it.
    EXPECT_EQ(requested(CATEGORY_MOV, Thumbnails{"", "L"}), "-L");
    EXPECT_EQ(requested(CATEGORY_DOC, Thumbnails{"s", "L"}), "--");
    EXPECT_EQ(requested(CATEGORY_PIC, std::nullopt), "--");
}

TEST(FileBrowseConvertersTest, ConvertBackAndRefuseOtherTypes)
{
    using enum EFileOpModeType;
    const auto collapsed = QVariant::fromValue(Visibility::Collapsed);
    const auto mode = QMetaType::fromType<EFileOpModeType>();
    // Browse tools are collapsed in edit mode and edit tools in browse mode, so the same value
    // converts back to opposite modes.
    EXPECT_EQ(FileOpModeToBrowseToolVisiblityConverter().ConvertBack(collapsed, mode).value<EFileOpModeType>(),
              EFILEOPMODE_EDIT);
    EXPECT_EQ(FileOpModeToEditToolVisiblityConverter().ConvertBack(collapsed, mode).value<EFileOpModeType>(),
              EFILEOPMODE_BROWSE);
    EXPECT_TRUE(IsDirToSizeVisiblityConverter().ConvertBack(collapsed, QMetaType::fromType<bool>()).toBool());

    using testing::StrEq, testing::ThrowsMessage;
    // StrEq compares the whole message, so a change of wording in the converter also breaks this
    // check.
    EXPECT_THAT([&] { IsDirToSizeVisiblityConverter().Convert("text", collapsed.metaType()); },
                ThrowsMessage<std::invalid_argument>(StrEq("Only bool is supported")));
    EXPECT_THAT([&] { FileOpModeToEditToolVisiblityConverter().Convert(true, collapsed.metaType()); },
                ThrowsMessage<std::invalid_argument>(StrEq("Only EFileOpModeType is supported")));
}

TEST(BreadcrumbTest, HasALevelForEachPrefixAndReportsItsPath)
{
    struct Owner : QObject, INavigateCtrlExt
    {
        void OnNavigateTo(const QString& path) override { clicked << path; }
        QStringList clicked;
    } owner;
    NavigateControlViewModel breadcrumb;
    // Executes the command of each level from the root down, so the paths reach the owner in the
    // order of the returned names.
    const auto clickEachLevelOf = [&](const QString& path) {
        breadcrumb.SetFilePath(path);
        QStringList names;
        for (QObject* object : breadcrumb.Items()) {
            auto* level = qobject_cast<NavigateItemViewModel*>(object);
            names << level->Name();
            level->NameCommand->Execute();
        }
        return names;
    };

    // No owner is set yet, so this click must pass without effect. The recorded paths below
    // therefore begin with the second breadcrumb.
    EXPECT_THAT(clickEachLevelOf("/"), ElementsAre("All files"));
    breadcrumb.SetNavigateExt(&owner);
    EXPECT_THAT(clickEachLevelOf("/apps/music/2016"), ElementsAre("All files", "My apps", "music", "2016"));
    // A trailing slash makes a last level with an empty name, whose path keeps the slash.
    EXPECT_THAT(clickEachLevelOf("/a/"), ElementsAre("All files", "a", ""));
    EXPECT_THAT(owner.clicked, ElementsAre("/", "/apps", "/apps/music", "/apps/music/2016", "/", "/a", "/a/"));
}

} // namespace
} // namespace KelpaNuve
