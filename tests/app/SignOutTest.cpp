#include "app/ContentDlg/MessageDialog.h"
#include "app/viewmodels/FileBrowseMessages.h"
#include "business/login/ILoginDb.h"
#include "tests/app/MainPageFixture.h"

#include <QFile>

namespace KelpaNuve {
namespace {

using namespace BusinessLogic::FileTransfer;
using namespace DevService;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

class SigningOut : public MainPageFixture
{
protected:
    void ClickSignOut()
    {
        OpenSettings();
        Window().Click("buttonLogout");
    }

    static bool HasSavedAccount()
    {
        return ServiceLocator::Get<BusinessLogic::Login::ILoginDb>()->LastLogin().has_value();
    }

    void ExpectSignedOut()
    {
        WaitUntil([this] { return mRootFrame->CurrentPage() == "LoginPage"; });
        WaitUntilIdle();
        EXPECT_FALSE(HasSavedAccount());
        EXPECT_EQ(Engine().GetGlobalCookieValue(), std::nullopt);
        EXPECT_FALSE(QFile::exists(TilePath()));
        EXPECT_EQ(CurrentDialog(), nullptr);
    }
};

TEST_F(SigningOut, WithoutTasksAsksNothing)
{
    OpenMainPage();
    const QStringList& usage = RecordUsage();
    ASSERT_TRUE(QFile::exists(TilePath()));

    ClickSignOut();
    ExpectSignedOut();
    EXPECT_EQ(mService.Count(RequestKind::Logout), 1);
    EXPECT_THAT(usage, ElementsAre("click_setting", "logout_user"));
}

TEST_F(SigningOut, WithACompletedTaskAsksAndCanBeCancelled)
{
    OpenMainPage();
    Download("done.bin");
    WaitUntil([] { return Await(Hub().FileTransfer().GetCompleteTaskCount(true)) == 1; });

    ClickSignOut();
    WaitForDialog<MessageDialog>().Hide();
    WaitUntilIdle();
    EXPECT_TRUE(HasSavedAccount());
    EXPECT_EQ(mRootFrame->CurrentPage(), "MainPage");

    ClickSignOut();
    WaitForDialog<MessageDialog>().Confirm();
    ExpectSignedOut();
}

TEST_F(SigningOut, WorksAfterAFailedReLogin)
{
    TestWindow& page = OpenMainPage();
    mService.ChangeAccount(DEMO_ACCOUNT, [](Account& account) { account.password = "changed elsewhere"; });
    mService.ExpireSessions();
    Await(Hub().RefreshUserSpaceInfo());
    WaitUntilIdle();
    ASSERT_FALSE(LoginState().IsSignedIn());

    OpenSettings();
    EXPECT_EQ(page.TextOf("textBlockAccount").toStdString(), mService.GetAccount().displayName);
    page.Click("buttonLogout");
    ExpectSignedOut();
}

TEST_F(SigningOut, DuringAReLoginShowsNoRefusalOnTheLoginPage)
{
    TestWindow& page = OpenMainPage();
    mService.Script(RequestKind::Login, Fault::Stall{});
    mService.ExpireSessions();
    Await(Hub().RefreshUserSpaceInfo());
    WaitUntil([this] { return mService.StalledCount() == 1; });

    ClickSignOut();
    ExpectSignedOut();
    EXPECT_FALSE(page.Shows("textBoxCommonError"));
}

TEST_F(SigningOut, TakesAwayTheDialogsThatWaitedBehindTheSettings)
{
    mService.SetLatestRelease({.version = "99.0.0.0", .detail = "Faster", .url = "https://example.org/new"});
    mService.Script(RequestKind::ReportUser, Fault::Stall{});
    Authenticate();
    TestWindow& page = Window();
    StartApp();
    page.Click("buttonRecycle");
    OpenSettings();
    WaitUntil([this] { return mService.StalledCount() == 1; });
    mService.ReleaseStalls();
    WaitUntil([] { return Hub().IsReady() && Hub().NewerVersion().has_value(); });

    page.Click("buttonLogout");
    ExpectSignedOut();
    EXPECT_TRUE(page.Find("textBoxAccount").hasActiveFocus());
    EXPECT_TRUE(mLauncher->opened.isEmpty());
}

TEST_F(SigningOut, WorksWhileTheServiceIsDown)
{
    mService.Script(RequestKind::UserInfo, Fault::ErrNo(2), Every());
    OpenMainPage();
    mService.Stop();
    ClickSignOut();
    ExpectSignedOut();
}

TEST_F(SigningOut, FromASilentServiceForgetsTheUserAtOnceAndShowsThatItWaits)
{
    Authenticate();
    mService.Script(RequestKind::ReportUser, Fault::Stall{});
    mService.Script(RequestKind::Logout, Fault::Stall{});
    TestWindow& page = Window();
    StartApp();
    page.Click("buttonRecycle");

    // The databases have not been opened, so there may be tasks.
    ClickSignOut();
    WaitForDialog<MessageDialog>().Confirm();
    EXPECT_EQ(page.TextOf("loadingCtrl/textBlockProgress"), "Signing out…");
    EXPECT_FALSE(page.Find("MainContainer").isEnabled());
    EXPECT_FALSE(HasSavedAccount());
    WaitUntil([] { return !QFile::exists(TilePath()); });

    WaitUntil([this] {
        mService.ReleaseStalls();
        return mRootFrame->CurrentPage() == "LoginPage";
    });
    ExpectSignedOut();
    EXPECT_TRUE(mLauncher->opened.isEmpty());
}

TEST_F(SigningOut, InTheMiddleOfATransferLeavesNothingToTheNextUser)
{
    mService.AddAccount({.name = "second", .password = DEMO_PASSWORD, .displayName = "Second User"});
    mService.Files("second").PutFile("/theirs.txt", "x");
    mService.Files().PutFile("/private.txt", "x");
    TestWindow& page = OpenMainPage();
    WaitUntil([this] { return ShowsText("private.txt"); });
    StartStalledDownload("private-running.bin");
    Download("private-waiting.bin");
    Publish(DownloadTaskAddEndMessage{});
    page.Click("tabFileTransfer");
    WaitUntil([&] { return ShowsText("private-waiting.bin") && page.Shows("toast"); });

    ClickSignOut();
    WaitForDialog<MessageDialog>().Confirm();
    ExpectSignedOut();
    mService.ClearReceived();
    SignInThroughApp("second");
    mService.ReleaseStalls();

    WaitUntil([this] { return ShowsText("theirs.txt"); });
    EXPECT_FALSE(ShowsText("private"));
    page.Click("tabFileTransfer");
    WaitUntilIdle();
    page.Window().grabWindow();
    EXPECT_FALSE(ShowsText("private"));
    EXPECT_FALSE(page.Shows("toast"));
    EXPECT_FALSE(page.Shows("taskRunningIndicator"));
    EXPECT_EQ(Utility::GetIncompleteTaskCount(true), 0);
    EXPECT_EQ(mService.Count(RequestKind::LocateDownload) + mService.Count(RequestKind::Download), 0);
    EXPECT_FALSE(QFile::exists(PathOf("private-running.bin")));
    EXPECT_TRUE(ReadFile(TilePath()).contains("Second User"));
}

} // namespace
} // namespace KelpaNuve
