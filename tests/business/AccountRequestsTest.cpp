/*
 * Runs the account requests against the test service and checks what is sent, when a request is
 * repeated and which error comes back. ServiceFixture provides the scripted replies and a clock
 * the test controls, and every request test starts signed in. The reply tests at the end need no
 * service: they fill the result types by hand and check how these are read.
 */
#include "business/MakeRequest.h"
#include "business/account/GetLatestVersionProcessor.h"
#include "business/account/GetQuotaProcessor.h"
#include "business/account/GetUserHeadProcessor.h"
#include "business/account/QueryMembershipProcessor.h"
#include "business/account/ReportDeviceProcess.h"
#include "business/account/ReportUserProcess.h"
#include "business/config/AppConfig.h"
#include "platform/Deployment.h"
#include "tests/support/ServiceFixture.h"

namespace BusinessLogic::AppLogicCenter {
namespace {

using namespace DevService;
using namespace Testing;
using namespace std::chrono_literals;

class AccountRequestsTest : public ServiceFixture
{
protected:
    AccountRequestsTest() { Authenticate(); }
};

TEST_F(AccountRequestsTest, AttemptsDifferOnlyInTheirLogId)
{
    // Only the first attempt fails, so the second one brings the result 0.
    mService.Script(RequestKind::Quota, Fault::ErrNo(4));
    EXPECT_EQ(Await(MakeRequest<GetQuotaProcessor>(AppConfig::GetQuotaUrl())->GetQuota()).errNo, 0);

    const std::vector<Request> attempts = mService.Requests(RequestKind::Quota);
    ASSERT_EQ(attempts.size(), 2);
    EXPECT_NE(attempts[0].Query("logid"), attempts[1].Query("logid"));
    for (const Request& attempt : attempts) {
        // The address ends with a slash and the target begins with one, so one of them is cut off.
        EXPECT_EQ(mService.Address() + attempt.target.substr(1),
                  AppConfig::GetQuotaUrl().toStdString() + "&logid=" + attempt.Query("logid"));
        EXPECT_EQ(attempt.body, "");
    }
}

TEST_F(AccountRequestsTest, ReportBodies)
{
    // The bodies carry the time, so the clock has to stand still on a known second.
    mClock.SetNow(Platform::Clock::WallTime(1'720'000'000s));
    Await(MakeRequest<ReportUserProcess>(AppConfig::GetReportUserUrl())->ReportUser());
    Await(MakeRequest<ReportDeviceProcess>(AppConfig::GetReportDeviceUrl())->ReportDevice());

    EXPECT_EQ(mService.Requests(RequestKind::ReportUser).at(0).body, "timestamp=1720000000&action=pc_uwp_login");
    // Has openssl work out the signature independently of the code under test. With -r the digest
    // comes first, and a SHA-1 digest is 40 hex digits long, so the rest is cut off.
    const QByteArray mac = RunTool("openssl dgst -sha1 -r -hmac " + Platform::Deployment::Current().deviceReportKey,
                                   "2000000000" + AppConfig::DeviceUid().toLatin1() + "1720000000");
    EXPECT_EQ(mService.Requests(RequestKind::ReportDevice).at(0).body,
              "sign=" + mac.left(40).toStdString() + "&timestamp=1720000000");
}

TEST_F(AccountRequestsTest, AvatarQueryFindsTheAccountKeyItself)
{
    const auto ask = [] {
        return Await(MakeRequest<GetUserHeadProcessor>(AppConfig::GetUserHeadUrl(), 0)->GetUserHead());
    };

    // Without the account key there is nothing to ask about, so the avatar request must not be
    // sent at all.
    mService.Script(RequestKind::AccountInfo, Fault::ErrNo(-7));
    EXPECT_EQ(ask().errNo, 99999);
    EXPECT_EQ(mService.Count(RequestKind::UserInfo), 0);

    const qint64 uk = mService.GetAccount().uk;
    // The scripted error is used up, so this lookup succeeds and its key goes into the body.
    EXPECT_TRUE(ask().AvatarUrlOf(uk).startsWith("http"));
    EXPECT_EQ(mService.Requests(RequestKind::UserInfo).at(0).body, "user_list=[" + std::to_string(uk) + "]");
}

TEST_F(AccountRequestsTest, AvatarQueryAsksNothingMoreOnceItsUserSignsOut)
{
    const auto signOutDuringTheLookup = [this](Fault::Any lookup) {
        mService.ClearScript();
        mService.Script(RequestKind::AccountInfo, std::move(lookup), Every());
        // The service keeps the session, so that it would still answer.
        mService.Script(RequestKind::Logout, Fault::Reply{.body = R"({"errno":0})"}, Every());
        // The clock keeps the delays of earlier rounds, so only a growing number shows that this
        // lookup is waiting to retry.
        const std::size_t pauses = mClock.Delays().size();
        auto head = MakeRequest<GetUserHeadProcessor>(AppConfig::GetUserHeadUrl(), 0)->GetUserHead();
        WaitUntil([&] { return mClock.Delays().size() > pauses || mService.StalledCount() == 1; });
        // Forgets the lookup itself, so that only requests sent from here on are checked.
        mService.ClearReceived();

        SignOut();
        mService.ReleaseStalls();
        LetTenSecondsPass([&] { return head.isReady(); });
        return Await(std::move(head)).errNo;
    };
    // Keeps the retry waiting until the user has signed out.
    mClock.HoldDelays();

    // The lookup waits to retry.
    EXPECT_EQ(signOutDuringTheLookup(Fault::CutRequest{}), 1000000);
    EXPECT_THAT(ReceivedBesideTheSignOut(), testing::IsEmpty());

    // Its reply comes when the sign-out has begun.
    Authenticate();
    // The previous round signed the user out, hence the new sign-in above.
    EXPECT_EQ(signOutDuringTheLookup(Fault::Stall{}), 1000000);
    EXPECT_THAT(ReceivedBesideTheSignOut(), testing::IsEmpty());
}

TEST_F(AccountRequestsTest, NoNewVersionIsAFinalAnswer)
{
    mService.Script(RequestKind::LatestVersion, Fault::CutRequest{});
    EXPECT_EQ(Await(MakeRequest<GetLatestVersionProcessor>(AppConfig::GetLatestVersionUrl())->GetLatestVersion()).errNo,
              626);
    // The cut request is repeated once. The answer 626 is an error as well but must not cause a
    // third request.
    EXPECT_EQ(mService.Count(RequestKind::LatestVersion), 2);
}

TEST(AccountRepliesTest, LastAvatarOfTheAccountCounts)
{
    GetUserHeadResult reply;
    reply.records = {{7, "first"}, {7, "last"}, {8, "other"}, {0, "nobody"}};
    // Account 7 has two records and the later one wins. Key 0 stands for no account, so its record
    // is ignored.
    EXPECT_EQ(reply.AvatarUrlOf(7), "last");
    EXPECT_EQ(reply.AvatarUrlOf(0), "");
}

TEST(AccountRepliesTest, MembershipLevel)
{
    // Start and end default to 50, the reply's current time, so the plain cases also show that
    // both bounds are inclusive.
    const auto product = [](const char* detail, qint64 start = 50, qint64 end = 50, const char* name = "",
                            const char* cluster = "vip") {
        return ProductItem{
            .startTime = start, .endTime = end, .cluster = cluster, .detailCluster = detail, .productName = name};
    };
    // An "svip" product named "vip0" or from another cluster does not count, nor does one valid
    // for 51 to 99 or 0 to 49. Of those that count the highest level wins, in whichever order they
    // come.
    const std::pair<QList<ProductItem>, int> cases[] = {
        {{}, 0},
        {{product("vip")}, 1},
        {{product("svip", 0, 99, "vip0"), product("svip", 0, 99, "", "other")}, 0},
        {{product("svip", 51, 99), product("svip", 0, 49), product("vip")}, 1},
        {{product("vip"), product("svip")}, 2},
        {{product("svip"), product("vip")}, 2},
    };
    for (const auto& [products, level] : cases) {
        QueryUserResult reply;
        reply.currentTime = 50;
        reply.productInfos = products;
        EXPECT_EQ(reply.Level(), EMembershipLevel(level));
    }
}

TEST(AccountRepliesTest, OnlyACompleteOfferOfAHigherVersionIsAnUpdate)
{
    const auto isUpdate = [](const char* version, const char* detail = "news", const char* url = "http://x/") {
        GetLatestVersionResult reply;
        std::tie(reply.version, reply.detail, reply.url) = std::tuple(version, detail, url);
        return reply.IsUpdateFor("1.2.3.4");
    };
    for (const char* version : {"1.2.10", "1.3", "1.2.3.0"})
        EXPECT_TRUE(isUpdate(version)) << version;
    // Besides versions that are not higher, this refuses a single number, parts that are empty,
    // negative, not numeric or too large, and more than four parts.
    for (const char* version : {"1.2.3", "1.2", "", "9", "9.x", "9.-1", "9..1", "9.1.1.1.1", "9.99999999999"})
        EXPECT_FALSE(isUpdate(version)) << version;
    // A higher version is not enough: the description and the address must both be there.
    EXPECT_FALSE(isUpdate("9.0", ""));
    EXPECT_FALSE(isUpdate("9.0", "news", ""));
}

} // namespace
} // namespace BusinessLogic::AppLogicCenter
