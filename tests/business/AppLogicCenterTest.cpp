#include "business/ApplicationNetworkRequestErrorMessage.h"
#include "business/Utility.h"
#include "business/account/AccountMessages.h"
#include "business/config/AppConfig.h"
#include "business/transfer/IFileTransfer.h"
#include "platform/Errors.h"
#include "platform/PrivateStorage.h"
#include "platform/SqlConnection.h"
#include "tests/support/ServiceFixture.h"

#include <QDir>

namespace BusinessLogic::AppLogicCenter {
namespace {

using namespace DevService;
using namespace Testing;
using namespace std::chrono_literals;
using Platform::OperationCancelled;

class AppLogicCenterTest : public ServiceFixture
{
protected:
    static void WaitUntilIdle()
    {
        WaitUntil([] { return Platform::SpawnedOperationCount() == 0; });
    }

    static QString Prompt() { return Await(Hub().PersonalSetting().GetString("RecycleSeciton", "ShowPrompt")); }
    static void SetPrompt(const QString& value)
    {
        Await(Hub().PersonalSetting().SetString("RecycleSeciton", "ShowPrompt", value));
    }

    /// Leaves a download in the queue that cannot start.
    void AddWaitingTask()
    {
        SetNetworkUsable(false);
        Hub().FileTransfer().Download({{.ServerPath = "/a", .LocalPath = PathOf("a"), .FileSize = 1}});
        WaitUntil([] { return TaskCount() == 1; });
    }

    static int TaskCount()
    {
        const auto [waiting, running, paused, failed] = Hub().FileTransfer().GetTaskCount(true);
        return waiting + running + paused + failed;
    }

    /// Signs in up to the user report, which the service holds back.
    QCoro::Task<void> StartStalledSession()
    {
        Authenticate();
        mService.Script(RequestKind::ReportUser, Fault::Stall{});
        auto session = StartSession();
        WaitUntil([this] { return mService.StalledCount() == 1; });
        return session;
    }

    QString UserPath(const QString& name) const { return Platform::PrivateStorage::PathOf(UserDirName() + '/' + name); }

    MessageLog<ApplicationPreLoginMessage> mPreLogins;
    MessageLog<ApplicationPreLogoutMessage> mPreLogouts;
    MessageLog<QueryUserSpaceMessage> mSpaces;
};

TEST_F(AppLogicCenterTest, SessionLearnsAboutTheUserAndSignOutForgetsIt)
{
    const MessageLog<GetLatestVersionMessage> updates;
    mService.ChangeAccount(DEMO_ACCOUNT, [](Account& account) {
        account.quota = 1LL << 40;
        account.membership = Membership::SuperVip;
    });
    mService.Files().PutFile("/a", "abc");
    mService.SetLatestRelease({"99.1", "news", "http://x/"});

    SignIn();
    Await(Hub().Login());
    WaitUntilIdle();

    EXPECT_EQ(mService.Count(RequestKind::ReportUser), 1);
    EXPECT_NE(mService.Requests(RequestKind::Quota).at(0).Query("rand"), "");
    EXPECT_EQ(std::tie(mSpaces.at(0).TotalSize, mSpaces.at(0).UsedSize), std::tuple(1LL << 40, 3));
    EXPECT_EQ(Hub().UserSpaceUsedSize(), 3);
    EXPECT_EQ(Hub().MembershipLevel(), EMembershipLevel::EMEMBERSHIPLEVEL_SUPER_VIP);
    EXPECT_EQ(Hub().UploadFileMaxSizeLimitation(), 4294967296);
    EXPECT_TRUE(Hub().AvatarUrl().startsWith("http"));
    EXPECT_EQ(std::tie(updates.at(0).Version, updates.at(0).VersionDetail, updates.at(0).Url),
              std::tuple("99.1", "news", "http://x/"));
    EXPECT_EQ(mPreLogins.size(), 1);
    EXPECT_TRUE(QDir(UserPath("demo")).exists());

    Hub().Logout();
    Hub().Logout();

    EXPECT_EQ(mPreLogouts.size(), 1);
    EXPECT_EQ(Hub().UserSpaceTotalSize(), -1);
    EXPECT_EQ(Hub().MembershipLevel(), EMembershipLevel::EMEMBERSHIPLEVEL_NOT_VIP);
    EXPECT_EQ(Hub().AvatarUrl(), "");
    EXPECT_FALSE(AppConfig::CommonParam().contains("rand"));
}

TEST_F(AppLogicCenterTest, SessionStartsWithoutTheService)
{
    Authenticate();
    mService.Stop();
    Await(StartSession());
    WaitUntilIdle();

    EXPECT_EQ(Prompt(), "1");
    EXPECT_EQ(Hub().UserSpaceTotalSize(), -1);
    EXPECT_TRUE(mSpaces.isEmpty());
}

TEST_F(AppLogicCenterTest, AccountNameNeverLeavesTheUsersFolder)
{
    mService.AddAccount({.name = "../x", .password = "pw"});
    SignIn("../x", "pw");

    EXPECT_FALSE(QDir(UserPath("../x")).exists());
}

TEST_F(AppLogicCenterTest, ReadyMeansThatSettingsAndTasksAreBack)
{
    SignIn();
    SetPrompt("0");
    AddWaitingTask();

    Restart();
    Await(Hub().WhenReady());

    EXPECT_EQ(TaskCount(), 1);
    EXPECT_EQ(Prompt(), "0");
}

TEST_F(AppLogicCenterTest, EveryWaiterWaitsForTheDatabases)
{
    EXPECT_THROW(Await(Hub().WhenReady()), OperationCancelled);
    auto session = StartStalledSession();
    auto first = Hub().WhenReady();
    auto second = Hub().WhenReady();
    ProcessEvents();
    EXPECT_FALSE(first.isReady());
    EXPECT_EQ(mService.Count(RequestKind::Quota), 0);

    mService.ReleaseStalls();
    Await(std::move(first));
    Await(std::move(second));
    EXPECT_EQ(mPreLogins.size(), 1);
    Await(std::move(session));
}

TEST_F(AppLogicCenterTest, WaitersLearnThatADatabaseCannotOpen)
{
    Authenticate();
    QDir().mkpath(UserPath("PersonalSettingV1.db"));
    auto session = StartSession();

    EXPECT_THROW(Await(Hub().WhenReady()), Platform::DatabaseError);
    EXPECT_THROW(Await(std::move(session)), Platform::DatabaseError);
    EXPECT_TRUE(mPreLogins.isEmpty());
}

TEST_F(AppLogicCenterTest, SignOutOvertakesASessionThatWaitsForItsReport)
{
    auto session = StartStalledSession();
    auto ready = Hub().WhenReady();
    RunTool("sqlite3 '" + UserPath("PersonalSettingV1.db") + "'",
            "create table personal_setting (section, key, val);"
            "insert into personal_setting values ('RecycleSeciton', 'ShowPrompt', '0');");

    SignOut();

    EXPECT_THROW(Await(std::move(session)), OperationCancelled);
    EXPECT_THROW(Await(std::move(ready)), OperationCancelled);
    EXPECT_TRUE(mPreLogins.isEmpty());
    EXPECT_EQ(mService.Count(RequestKind::Quota), 0);
    SignIn();
    EXPECT_EQ(Prompt(), "1");
}

TEST_F(AppLogicCenterTest, SignOutOvertakesTheMakingOfTheFolder)
{
    Authenticate();
    auto session = StartSession();
    Hub().Logout();

    EXPECT_THROW(Await(std::move(session)), OperationCancelled);
    EXPECT_EQ(mService.Count(RequestKind::ReportUser), 0);
}

TEST_F(AppLogicCenterTest, ReplyThatComesAfterTheSignOutChangesNothing)
{
    mService.Script(RequestKind::Quota, Fault::ErrNo(4));
    mClock.HoldDelays();
    SignIn();
    WaitUntil([this] { return !mClock.Delays().empty(); });

    Hub().Logout();
    mClock.Advance(3s);
    WaitUntilIdle();

    EXPECT_EQ(mService.Count(RequestKind::Quota), 2);
    EXPECT_EQ(Hub().UserSpaceTotalSize(), -1);
    EXPECT_TRUE(mSpaces.isEmpty());
}

TEST_F(AppLogicCenterTest, OnceTheSignOutBeginsNothingElseReachesTheService)
{
    using testing::Field;
    SignIn();
    WaitUntilIdle();
    mClock.HoldDelays();
    mService.Script(RequestKind::Quota, Fault::CutRequest{}, Every());
    auto refresh = Hub().RefreshUserSpaceInfo();
    WaitUntil([this] { return !mClock.Delays().empty(); });
    mService.ClearReceived();
    const MessageLog<ApplicationNetworkRequestErrorMessage> errors;

    // The sign-out post waits to retry as well, so that the quota's pause ends while the sign-out is under way, and
    // the page may still ask for a listing.
    mService.Script(RequestKind::Logout, Fault::CutRequest{});
    Hub().Logout();
    auto logout = LoginState().Logout();
    WaitUntil([this] { return mClock.Delays().size() == 2; });
    auto listing = Hub().BrowseEngine().FetchFileList("/", 0, 100,
                                                      FileManager::EFileListSortType::FILELIST_SORT_BY_FILENAME, false);
    LetTenSecondsPass([&] { return refresh.isReady() && logout.isReady() && listing.isReady(); });

    EXPECT_THAT(ReceivedBesideTheSignOut(), testing::IsEmpty());
    EXPECT_EQ(mService.Count(RequestKind::Logout), 2);
    EXPECT_EQ(Await(std::move(listing)).errNo, 1000000);
    EXPECT_THAT(errors, testing::ElementsAre(Field(&ApplicationNetworkRequestErrorMessage::ErrorCode, 1000000),
                                             Field(&ApplicationNetworkRequestErrorMessage::ErrorCode, 1000000)));
    Await(std::move(logout));
    Await(std::move(refresh));
}

TEST_F(AppLogicCenterTest, QuickChangeOfUserErasesOnlyTheOneWhoLeft)
{
    mService.AddAccount({.name = "bob", .password = "pw"});
    SignIn("bob", "pw");
    SetPrompt("bob's");
    const Login::LoginRecord bob = mAccount;
    Authenticate();
    Restart();
    SetPrompt("demo's");
    AddWaitingTask();
    const std::weak_ptr<Platform::File> kept = [this] {
        const auto file = Await(Common::Utility::FetchDownloadFileRandomAccessStream(PathOf("kept")));
        Common::Utility::PutDownloadFileRandomAccessStream(PathOf("kept"), file);
        return file;
    }();

    Hub().Logout();
    mAccount = bob;
    Await(StartSession());

    EXPECT_EQ(Prompt(), "bob's");
    EXPECT_EQ(TaskCount(), 0);
    WaitUntil([&] { return kept.expired(); });
    SignOut();
    SignIn();
    EXPECT_EQ(Prompt(), "1");
    EXPECT_EQ(TaskCount(), 0);
}

TEST_F(AppLogicCenterTest, ReportsRepeatOnlyOnceMadeAndOverdue)
{
    const auto reportsAfter = [this](std::chrono::seconds time) {
        mClock.SetNow(mClock.Now() + time - 5min);
        mClock.Advance(5min);
        WaitUntilIdle();
        return std::pair(mService.Count(RequestKind::ReportDevice), mService.Count(RequestKind::ReportUser));
    };
    EXPECT_EQ(reportsAfter(24h), std::pair(0, 0));

    Await(Hub().ReportDevice());
    SignIn();
    WaitUntilIdle();
    EXPECT_EQ(reportsAfter(42900s), std::pair(1, 1));
    EXPECT_EQ(reportsAfter(1s), std::pair(2, 2));

    SignOut();
    EXPECT_EQ(reportsAfter(42901s), std::pair(3, 2));
}

} // namespace
} // namespace BusinessLogic::AppLogicCenter
