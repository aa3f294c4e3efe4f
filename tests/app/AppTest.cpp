/*
 * Runs the application against a scripted service, a clock that the tests advance and a test
 * window, and checks sign-in, session renewal, launches, usage counts and failures at start or
 * navigation. Tests publish messages or drive the window, then look at pages, requests, files and
 * dialogs. Much of the work is spawned and not awaited, so WaitUntilIdle has to come before checks
 * on its results. ClearReceived marks the point from which requests are counted.
 */
#include "app/App.h"

#include "app/ContentDlg/MessageDialog.h"
#include "app/LaunchMessage.h"
#include "app/StatisticLog.h"
#include "app/viewmodels/MainPageMessages.h"
#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "business/login/ILoginDb.h"
#include "business/transfer/FileTransferMessages.h"
#include "platform/PrivateStorage.h"
#include "tests/app/support/AppFixture.h"
#include "tests/common/OutsideReading.h"

#include <QFileInfo>
#include <QSignalSpy>

namespace KelpaNuve {
namespace {

using namespace BusinessLogic;
using namespace BusinessLogic::FileTransfer;
using namespace BusinessLogic::Login;
using namespace DevService;
using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Shell : public AppFixture
{
protected:
    // Forgets the requests of the start and the sign-in, so that a test's own counts begin at
    // zero.
    void StartSignedIn()
    {
        StartApp();
        SignInThroughApp();
        WaitUntilIdle();
        mService.ClearReceived();
    }

    /// Announces the failure, and returns how many sign-in requests the service has seen once all is quiet again.
    int Refuse(int errorCode)
    {
        Publish(ApplicationNetworkRequestErrorMessage{.ErrorCode = errorCode});
        WaitUntilIdle();
        // The count runs on from the last ClearReceived, so callers compare it with a running
        // total.
        return mService.Count(RequestKind::Login);
    }

    QString UserFolder() const
    {
        // The folder is named by the MD5 of the uid followed by the salt, worked out here with an
        // outside tool. The tool prints a file name after the digest, which the cut to 32 digits
        // removes.
        const QString text = QString::number(mService.GetAccount().uid) + Deployment::Current().userDirSalt;
        return PrivateStorage::PathOf(RunTool("md5sum", text.toUtf8()).left(32));
    }

    static std::string CommittedLog()
    {
        // The log is read from its file, so the application is suspended first to have it written.
        Await(App::OnSuspending());
        return Unscrambled(PrivateStorage::PathOf("KelpaNuveLog2.txt")).toStdString();
    }
};

TEST_F(Shell, ANewUserGoesFromTheLoginPageToTheMainPageAndIsRemembered)
{
    StartApp();
    WaitUntilIdle();
    EXPECT_EQ(mRootFrame->CurrentPage(), "LoginPage");
    EXPECT_THAT(mService.Requests(RequestKind::ReportDevice).at(0).Header("user-agent"),
                HasSubstr("Win10UwpKelpaNuve"));
    EXPECT_THAT(mService.StatisticsLines(), ElementsAre("op=kelpanuve_uwp_client_boot@#count=1"));

    // A wrong password must leave no login record behind, and the page must stay.
    Await(LoginState().LogIn(LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_UNKNOWWN, DEMO_ACCOUNT, "wrong"));
    EXPECT_EQ(mRootFrame->CurrentPage(), "LoginPage");
    EXPECT_FALSE(ServiceLocator::Get<ILoginDb>()->LastLogin());

    SignInThroughApp();
    EXPECT_EQ(mRootFrame->CurrentPage(), "MainPage");
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "/TransferTaskDbV1.db"));
    const LoginRecord saved = ServiceLocator::Get<ILoginDb>()->LastLogin().value();
    EXPECT_EQ(saved.Name, DEMO_ACCOUNT);
    EXPECT_EQ(mService.Requests(RequestKind::ReportUser).at(0).Header("cookie"), "VTRAX=" + saved.Vtrax.toStdString());

    Hub().Logout();
    Await(LoginState().Logout());
    // After the sign-out the cookie must be absent, not merely empty.
    EXPECT_EQ(Engine().GetGlobalCookieValue(), std::nullopt);
}

TEST_F(Shell, ASavedAccountReachesTheMainPageWithoutWaitingForTheService)
{
    Authenticate();
    Engine().DeleteGlobalCookie();
    mService.ClearReceived();
    // The user report gets no answer for now, so the main page can only appear if the start does
    // not wait for it. This has to be set before StartApp.
    mService.Script(RequestKind::ReportUser, Fault::Stall{});
    StartApp();
    EXPECT_EQ(mRootFrame->CurrentPage(), "MainPage");
    EXPECT_EQ(LoginState().LoginUid(), mService.GetAccount().uid);

    // The request must have arrived before the release, or the stall would prove nothing.
    WaitUntil([this] { return mService.StalledCount() == 1; });
    mService.ReleaseStalls();
    WaitUntilIdle();
    EXPECT_GT(Hub().UserSpaceTotalSize(), 0);
    EXPECT_EQ(mService.Count(RequestKind::Login), 0);
}

TEST_F(Shell, TheWindowGoesFromItsIndicatorToTheLoginPageToTheMainPage)
{
    EXPECT_TRUE(Window().Shows("startSpinner"));
    StartApp();
    EXPECT_FALSE(Window().Shows("startSpinner"));

    // There is no click first, so the account box must have the focus when the page opens. Tab
    // then has to lead to the password, and Return has to submit.
    Window().Type(DEMO_ACCOUNT);
    Window().Press(Qt::Key_Tab);
    Window().Type(DEMO_PASSWORD);
    Window().Press(Qt::Key_Return);
    Window().Find("MainContainer");
    WaitUntilIdle();
    EXPECT_FALSE(Window().Shows("textBoxAccount"));
}

TEST_F(Shell, AnExpiredSessionIsRenewedOnceAndKeepsThePage)
{
    StartSignedIn();
    const QSignalSpy navigations(mRootFrame.get(), &RootFrame::currentPageChanged);
    mService.ExpireSessions();
    // Five refreshes start together on an expired session and must share a single login.
    for (int request = 0; request < 5; ++request)
        Spawn(Hub().RefreshUserSpaceInfo());
    WaitUntilIdle();
    EXPECT_EQ(mService.Count(RequestKind::Login), 1);
    EXPECT_TRUE(navigations.isEmpty());

    // The log is created after the renewal, so it shows only whether a further refresh still
    // fails.
    const MessageLog<ApplicationNetworkRequestErrorMessage> failures;
    Await(Hub().RefreshUserSpaceInfo());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(Shell, ReLoginsAreAMinuteApartAndOnlyForARefusedSession)
{
    StartSignedIn();
    // These codes do not refuse the session. They must not start the minute either, as the first
    // -3 below has to log in with the clock unmoved.
    for (const int errorCode : {99999, -2, -7})
        EXPECT_EQ(Refuse(errorCode), 0);

    int logins = 0;
    // Each code logs in once, then is refused again at 59 seconds without a new login. The last
    // second completes the minute for the next code, so the total goes 1, 2, 3, 4. The refused
    // attempt at 59 seconds must not lengthen the wait.
    for (const int errorCode : {-3, -4, -5, -6}) {
        EXPECT_EQ(Refuse(errorCode), ++logins);
        mClock.Advance(59s);
        EXPECT_EQ(Refuse(errorCode), logins);
        mClock.Advance(1s);
    }
}

TEST_F(Shell, AReLoginThatCannotStartIsLoggedAndDelaysNoOther)
{
    StartApp();
    // Nobody has signed in yet, so the attempt throws before any request is sent and ends up in
    // the log.
    EXPECT_EQ(Refuse(-6), 0);
    EXPECT_THAT(CommittedLog(), HasSubstr("ERROR|App : std::invalid_argument"));
    SignInThroughApp();
    // The two are the sign-in and this re-login. The clock has not moved since the failed attempt,
    // so that one must not have started the minute.
    EXPECT_EQ(Refuse(-6), 2);
}

TEST_F(Shell, ALaterLaunchRaisesTheWindowAndSwitchesOnlyForAKnownArgument)
{
    StartSignedIn();
    const QSignalSpy raised(mRootFrame.get(), &RootFrame::activationRequested);
    const MessageLog<MainPageTabIndexChange> tabs;
    const MessageLog<FileTransTabIndexChange> lists;
    for (const char* argument : {"ShowUploadPage", "Unknown", "", "ShowDownloadPage"})
        Publish(LaunchMessage{argument});
    WaitUntilIdle();

    // The unknown and the empty argument still raise the window, hence four activations but two
    // changes of tab and list.
    EXPECT_EQ(raised.size(), 4);
    ASSERT_EQ(tabs.size(), 2);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(tabs[0].MainPageTabIndex, EMainPageTabIndex::EMAINPAGETAB_FILETRANSFER);
    EXPECT_EQ(lists[0].FileTransTabIndex, EFileTransTabIndex::EFILETRANSTAB_UPLOAD);
    EXPECT_EQ(lists[1].FileTransTabIndex, EFileTransTabIndex::EFILETRANSTAB_DOWNLOAD);
    EXPECT_TRUE(mService.Requests().empty());
}

TEST_F(Shell, ALaunchWhileTheKeyringIsAskedIsFollowedOnceThereIsAPage)
{
    Authenticate();
    TestWindow& page = Window();
    App app;
    // Spawned and not awaited, so this launch is still under way when the second one comes. The
    // spinner below proves that there is no page yet, and the second argument must be kept until
    // there is one.
    Spawn(app.OnLaunched());
    ServiceLocator::Get<ILoginDb>()->InsertOrReplaceRecord(mAccount);
    ASSERT_TRUE(page.Shows("startSpinner"));

    Spawn(app.OnLaunched("ShowUploadPage"));
    WaitUntilIdle();
    EXPECT_TRUE(page.Shows("FileUploadViewContainer"));
}

TEST_F(Shell, AMinimizedWindowComesBackAsItWas)
{
    QQuickWindow& window = Window().Window();
    // Qt combines both flags for a window that was maximized when it was minimized. Activate must
    // take away only the minimized one.
    window.setWindowStates(Qt::WindowMaximized | Qt::WindowMinimized);
    mRootFrame->Activate();
    EXPECT_EQ(window.windowStates(), Qt::WindowMaximized);
}

// A finished transfer of which only the end code varies; the other getters return fixed values to
// complete the interface.
struct EndedTask : ITaskCmd
{
    explicit EndedTask(int code) : endCode(code) {}

    int LastError() const override { return endCode; }
    qint64 Id() const override { return 1; }
    qint64 FileSize() const override { return 0; }
    qint64 TransSize() const override { return 0; }
    quint32 Rate() const override { return 0; }
    QString ServerPath() const override { return {}; }
    QString LocalPath() const override { return {}; }
    QVariantHash Addtional() const override { return {}; }

    int endCode;
};

TEST_F(Shell, TheEndsOfTransfersAreCounted)
{
    StartApp();
    // A download is counted at every code here, as a success for 0 and as a failure otherwise. An
    // upload is counted only for 99999: neither its success nor 1000001 leaves an entry.
    const std::tuple<bool, int, QStringList> cases[] = {
        {true, 0, {"DTDownloadFiles"}},          {true, 99999, {"download_file_fail"}},
        {true, 1000001, {"download_file_fail"}}, {false, 0, {}},
        {false, 99999, {"upload_file_fail"}},    {false, 1000001, {}},
    };
    for (const auto& [isDownload, endCode, keys] : cases) {
        // Taken before the message is published and read afterwards through the same reference, so
        // it shows what this one message added.
        const QStringList& usage = RecordUsage();
        Publish(FileTransferTaskCmdEndMessage{isDownload, std::make_shared<EndedTask>(endCode)});
        EXPECT_EQ(usage, keys) << isDownload << ' ' << endCode;
    }
}

TEST_F(Shell, CountsAreSavedForTheUserAndUploadedAtASignOut)
{
    StartSignedIn();
    StatisticLog::AddRefreshFileListItem();
    StatisticLog::AddRefreshFileListItem();
    // Suspending saves the counts in the user's folder but sends nothing; that waits for the
    // sign-out below.
    Await(App::OnSuspending());
    EXPECT_THAT(Unscrambled(UserFolder() + "/localdata.dat").toStdString(), HasSubstr("click_refresh_file_list"));
    EXPECT_EQ(mService.Count(RequestKind::Statistics), 0);

    StatisticLog::AddLogoutUserItem();
    WaitUntilIdle();
    // The two clicks arrive as one line with their sum, not as two lines.
    EXPECT_THAT(mService.StatisticsLines(), Contains("op=click_refresh_file_list@#count=2"));
}

TEST_F(Shell, EachDatabaseThatStartedAnewIsToldOfOnce)
{
    Authenticate();
    // Random bytes are no database, so both files have to be replaced. They must be in place
    // before StartApp opens them.
    for (const char* file : {"TransferTaskDbV1.db", "PersonalSettingV1.db"})
        WriteFile(UserFolder() + '/' + file, RandomBytes(20'000, 3));
    StartApp();

    std::vector<std::string> told;
    // Confirming one dialog makes way for the next. After two, the check for no current dialog
    // rules out a third.
    for (int dialog = 0; dialog < 2; ++dialog) {
        auto& message = WaitForDialog<MessageDialog>();
        told.push_back((message.Title() + ": " + message.Message()).toStdString());
        message.Confirm();
    }
    WaitUntilIdle();
    EXPECT_EQ(CurrentDialog(), nullptr);
    // The order is fixed: settings come before transfers, although the files were written the
    // other way round.
    EXPECT_THAT(told, ElementsAre(HasSubstr("Your settings were started anew: "),
                                  HasSubstr("Your transfer list was started anew: ")));
    EXPECT_THAT(told, testing::Each(HasSubstr("Your files on the disk are untouched")));
    EXPECT_TRUE(Hub().IsReady());
}

TEST_F(Shell, APageThatCannotBeLoadedIsRecordedAndFatal)
{
    StartApp();
    Window().ExpectWarning("NoSuchPage");
    mRootFrame->Navigate("NoSuchPage");
    // Navigate returns normally, as the page is loaded from a posted event. The exception
    // therefore comes out of the sending of events.
    EXPECT_THAT([] { QCoreApplication::sendPostedEvents(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Failed to load Page KelpaNuve.NoSuchPage")));
    // The record starts with the page's name on a line of its own, then the failure follows.
    EXPECT_TRUE(ReadFile(PrivateStorage::PathOf("CrashLog.txt")).startsWith("NoSuchPage\r\n"));
}

} // namespace
} // namespace KelpaNuve
