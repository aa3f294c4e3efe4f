#include "app/LiveTileManager.h"
#include "platform/window/TileTrayIcon.h"
#include "tests/app/MainPageFixture.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

namespace KelpaNuve {
namespace {

using namespace DevService;
using namespace Platform;
using namespace Testing;

using Tile = MainPageFixture;

TEST_F(Tile, ShowsTheNameEscapedAndTheSizesOnceTheyAreKnown)
{
    mService.ChangeAccount(DEMO_ACCOUNT, [](Account& account) {
        account.displayName = "<b>A & B</b>\x01";
        account.quota = 4096;
    });
    mService.Files().PutFile("/file", std::string(1536, 'x'));
    mService.Script(RequestKind::Quota, Fault::Stall{});
    const TileTrayIcon trayIcon(Window().Window(), ServiceLocator::Get<TileUpdater>());
    StartApp();
    SignInThroughApp();
    EXPECT_EQ(trayIcon.ToolTip(), "KelpaNuve\n<b>A & B</b>\n0B of 0B used");
    EXPECT_FALSE(Qt::mightBeRichText(trayIcon.ToolTip()));

    WaitUntil([this] { return mService.StalledCount() == 1; });
    mService.ReleaseStalls();
    WaitUntilIdle();
    EXPECT_EQ(ReadFile(TilePath()).trimmed().replace("&lt;b&gt;A &amp; B&lt;/b&gt;", "NAME"),
              R"(<tile><visual branding="nameAndLogo"><binding template="TileMedium">)"
              R"(<text hint-wrap="false" hint-style="caption">NAME</text>)"
              R"(<text hint-wrap="false" hint-style="captionSubtle">Used: 1.50KB</text>)"
              R"(<text hint-wrap="false" hint-style="captionSubtle">Total: 4.00KB</text>)"
              R"(</binding><binding template="TileWide">)"
              R"(<text hint-wrap="false" hint-style="body">NAME</text>)"
              R"(<text hint-wrap="true" hint-style="captionSubtle">1.50KB of 4.00KB used</text>)"
              R"(</binding><binding template="TileLarge">)"
              R"(<text hint-wrap="false" hint-style="title">NAME</text>)"
              R"(<text hint-wrap="true" hint-style="bodysubtle">1.50KB of 4.00KB used</text>)"
              R"(</binding></visual></tile>)");
}

TEST_F(Tile, ClearingComesAfterEveryUpdateAskedForBeforeIt)
{
    SignIn();
    const QString secondary = PrivateStorage::PathOf("KelpaNuveUWP_{963F432F-D177-4890-A9C4-8E7D0FD4B68F}.xml");
    WriteFile(secondary, "<tile/>");

    for (int update = 0; update < 20; ++update)
        Spawn(LiveTileManager::UpdateAppTiles());
    LiveTileManager::ClearAppTiles();
    WaitUntilIdle();
    EXPECT_FALSE(QFile::exists(TilePath()));
    EXPECT_FALSE(QFile::exists(secondary));
    EXPECT_TRUE(ServiceLocator::Get<TileUpdater>()->Texts().isEmpty());
}

TEST_F(Tile, OneThatCannotBeWrittenDoesNotKeepTheSettingsShut)
{
    QDir().mkpath(TilePath() + "/in the way");
    OpenMainPage();
    OpenSettings().Hide();
}

} // namespace
} // namespace KelpaNuve
