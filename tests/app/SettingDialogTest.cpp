#include "business/config/AppConfig.h"
#include "common/log/Logger.h"
#include "platform/Deployment.h"
#include "tests/app/MainPageFixture.h"
#include "tests/common/OutsideReading.h"

#include <nlohmann/json.hpp>

namespace KelpaNuve {
namespace {

using namespace BusinessLogic;
using namespace DevService;
using namespace Platform;
using namespace Testing;
using testing::HasSubstr;

constexpr int IMAGE_READY = 1;
constexpr qint64 GIB = qint64(1) << 30;

class Settings : public MainPageFixture
{
protected:
    void ReportQuota(qint64 used, qint64 total)
    {
        mService.Script(RequestKind::Quota, Fault::AlterJson{[=](nlohmann::json& reply) {
                            reply["used"] = used;
                            reply["total"] = total;
                        }});
    }

    void ReportAvatar(const std::string& address)
    {
        mService.Script(RequestKind::UserInfo,
                        Fault::AlterJson{[=](nlohmann::json& reply) { reply["records"][0]["avatar_url"] = address; }});
        Await(Hub().RefreshUserHead());
    }
};

TEST_F(Settings, TheSpaceBarTurnsFromGreenToRedByAThresholdThatGrowsWithTheSpace)
{
    const struct
    {
        qint64 total;
        qint64 free;
        const char* colour;
    } cases[] = {
        {100 * GIB, 40 * GIB + 1, "#2dd85f"},
        {100 * GIB, 40 * GIB, "#fcc622"},
        {501 * GIB, 10 * GIB + 1, "#fcc622"},
        {501 * GIB, 10 * GIB, "#f7593e"},
        {500 * GIB, 5 * GIB + 1, "#fcc622"},
        {51 * GIB, 5 * GIB, "#f7593e"},
        {50 * GIB, GIB + 1, "#fcc622"},
        {20 * GIB, GIB, "#f7593e"},
        {GIB, -GIB, "#f7593e"},
        {0, 0, "#f7593e"},
    };
    SignIn();
    WaitUntilIdle();
    for (const auto& [total, free, colour] : cases) {
        ReportQuota(total - free, total);
        Await(Hub().RefreshUserSpaceInfo());
        EXPECT_EQ(SettingDialogViewModel::SpaceProgressBarForeground(), colour) << free << " of " << total;
    }
    EXPECT_EQ(SettingDialogViewModel::SpaceProgress(), 0);
}

TEST_F(Settings, OpensWithUnknownSizesAndShowsTheFreshOnesWhenTheyArrive)
{
    mService.Script(RequestKind::Quota, Fault::ErrNo(2), Every());
    TestWindow& page = OpenMainPage();
    mService.ClearScript();
    mService.Script(RequestKind::Quota, Fault::Stall{});
    mService.ChangeAccount(DEMO_ACCOUNT, [](Account& account) { account.quota = 4096; });
    mService.Files().PutFile("/quarter", std::string(1024, 'x'));

    OpenSettings();
    EXPECT_EQ(page.TextOf("textBlockSpace"), "0B/0B");
    EXPECT_EQ(page.TextOf("textBlockVersion"), "Version " + AppConfig::AppVersion().section('.', 0, 2));

    WaitUntil([this] { return mService.StalledCount() == 1; });
    mService.ReleaseStalls();
    WaitUntil([&] { return page.TextOf("textBlockSpace") == "1.00KB/4.00KB"; });
    EXPECT_EQ(page.Find("progressBarSpace").property("value"), 25);
    EXPECT_EQ(page.Find("progressBarSpace").property("color"), QColor("#2dd85f"));
}

TEST_F(Settings, TheDownloadFolderIsPickedOnceAtATimeAndKeptWhenTheChoiceIsCancelled)
{
    TestWindow& page = OpenMainPage();
    RelayCommand& choose = *OpenSettings().ViewModel()->DownloadPathSetCommand;
    EXPECT_EQ(page.TextOf("textBlockDownloadPath"), "Not chosen yet");
    EXPECT_EQ(page.TextOf("buttonSetDownloadPath"), "Choose…");

    mPicker->folder = PathOf("downloads");
    choose.Execute();
    choose.Execute();
    EXPECT_FALSE(page.Find("buttonSetDownloadPath").isEnabled());
    WaitUntil([&] { return choose.CanExecute(); });
    EXPECT_EQ(mPicker->shownCount, 1);

    mPicker->folder.clear();
    page.Click("buttonSetDownloadPath");
    EXPECT_EQ(mPicker->shownCount, 2);
    EXPECT_EQ(page.TextOf("textBlockDownloadPath"), PathOf("downloads"));
    EXPECT_EQ(page.TextOf("buttonSetDownloadPath"), "Change…");

    page.Click("buttonClose");
    WaitUntilIdle();
    EXPECT_EQ(mRootFrame->CurrentPage(), "MainPage");
    OpenSettings();
    WaitUntil([&] { return page.TextOf("textBlockDownloadPath") == PathOf("downloads"); });
}

TEST_F(Settings, TheLinksOpenTheirPagesAndTheSecretOneStaysOutOfTheLog)
{
    TestWindow& page = OpenMainPage();
    OpenSettings();
    for (const char* link : {"linkButtonFeedback", "linkButtonGotoStore", "linkButtonAgreement"})
        page.Click(link);

    const Deployment& deployment = Deployment::Current();
    ASSERT_EQ(mLauncher->opened.size(), 3);
    EXPECT_THAT(mLauncher->opened[0].toStdString(),
                AllOf(HasSubstr("&sauth="), HasSubstr(deployment.feedbackUrl.toStdString())));
    EXPECT_EQ(mLauncher->opened[1], "ms-windows-store://review/?ProductId=" + deployment.winStoreProductId);
    EXPECT_EQ(mLauncher->opened[2], deployment.agreementUrl);

    // Qt names the address when it finds no application for it, and any warning fails this test.
    EXPECT_FALSE(CreateDesktopLauncher()->Open(QUrl(mLauncher->opened[0])));
}

TEST_F(Settings, TheAvatarIsFetchedAnewAndFallsBackToTheDefault)
{
    TestWindow& page = OpenMainPage();
    const QString time = QString::number(mClock.UnixSeconds());
    const auto shownAvatar = [&] {
        SettingDialog& dialog = OpenSettings();
        const QQuickItem& image = page.Find("imageBrushHead");
        WaitUntil([&] { return image.property("status").toInt() == IMAGE_READY; });
        QString address = image.property("address").toString();
        dialog.Hide();
        WaitUntilIdle();
        return address;
    };
    EXPECT_EQ(shownAvatar(), Hub().AvatarUrl() + "&time=" + time);

    ReportAvatar(mService.Address() + "avatar");
    TestWindow::ExpectWarning("/avatar?time=" + time);
    EXPECT_EQ(shownAvatar(), SettingDialog::DefaultHeadImage());

    ReportAvatar("file:///etc/passwd");
    EXPECT_EQ(shownAvatar(), SettingDialog::DefaultHeadImage());

    Await(CommonLib::Logger::Commit());
    EXPECT_EQ(Unscrambled(PrivateStorage::PathOf("KelpaNuveLog2.txt")).count("MHead_ImageFailed "), 2);
}

} // namespace
} // namespace KelpaNuve
