#include "business/config/AppConfig.h"

#include "platform/Deployment.h"
#include "platform/DeviceIdentity.h"
#include "tests/support/ServiceFixture.h"

namespace BusinessLogic::AppConfig {
namespace {

using namespace Testing;
using testing::MatchesRegex;

class AppConfigTest : public ServiceFixture
{
protected:
    AppConfigTest()
    {
        Platform::Deployment deployment = Platform::Deployment::Current();
        deployment.tamberServerRoot = "http://main/";
        deployment.tamberApiRoot = "http://api/";
        deployment.tamberStatisticRoot = "http://stat/";
        deployment.qovServerRoot = "http://store/";
        deployment.qovAppId = "42";
        Platform::Deployment::Install(deployment);
    }

    void SignInAsUser7()
    {
        mClock.SetNow(Platform::Clock::WallTime(std::chrono::seconds(1'720'000'000)));
        LoginState().SetLoginInformation(Login::LoginSubType(2), "nobody", "pw", 7, "", "cookie", "", "");
        Engine().SetGlobalCookie({.name = "VTRAX", .value = "cookie", .domain = "127.0.0.1", .path = "/"});
    }

    // "secret", enciphered by RC4 with the key "7".
    const QString mUinfo = "qMu6dG7k";
    const QString mUnsigned = "clienttype=20&devuid=" + DeviceUid() + "&channel=00000000&version=" + AppVersion();
    // printf %s "$(printf cookie | sha1sum | cut -c-40)7secret1720000000" | sha1sum
    const QString mSigned = mUnsigned + "&rand=b51d97442ab01fc6294a7e5aa17464dfecdfe021&time=1720000000";
};

TEST_F(AppConfigTest, EachAddressGoesToItsOwnService)
{
    EXPECT_EQ(FileListUrl(), "http://main/api/list?web=1&showempty=0&" + mUnsigned);
    EXPECT_EQ(PrecreateUrl(), "http://main/api/precreate&" + mUnsigned);
    EXPECT_EQ(RapidUploadUrl(), "http://main/api/rapidupload&" + mUnsigned);
    EXPECT_EQ(GetDumpTimeStampUrl(), "http://api/rest/2.0/tamber/dumptimestamp?method=get&" + mUnsigned);
    EXPECT_EQ(StatisticUrl(), "http://stat/statistics?" + mUnsigned + "&ver=1");
    EXPECT_EQ(LocateDownloadUrl(), "http://store/rest/2.0/qov/file?app_id=42&method=locatedownload&check_blue=1&es=1"
                                   "&esl=1&ver=4.0&dtype=1&err_ver=1.0&" +
                                       mUnsigned);
    EXPECT_EQ(GetQovDownloadFileAddressUrl("/a &b"),
              "http://store/rest/2.0/qov/file?app_id=42&method=download&check_blue=1&ec=1&path=%2Fa+%26b&err_ver=1.0");
    EXPECT_EQ(GetSuperfile2UploadAddressUrl("http://up/", "/a", "i=d", 3, 1LL << 33),
              "http://up/rest/2.0/qov/superfile2?app_id=42&method=upload&path=%2Fa&uploadid=i%3Dd&partseq=3"
              "&partoffset=8589934592");
    EXPECT_THROW(GetQovDownloadFileAddressUrl(""), std::invalid_argument);
    EXPECT_THROW(GetSuperfile2UploadAddressUrl("http://up/", "/a", "id", -1, 0), std::invalid_argument);
}

TEST_F(AppConfigTest, NamesTheClient)
{
    const QByteArray deviceId = Platform::DeviceIdentity::Current().id;
    EXPECT_EQ(deviceId.size(), 16);
    EXPECT_EQ(DeviceUid().toLatin1(), RunTool("md5sum", deviceId).left(32));
    EXPECT_THAT(UserAgent().toStdString(),
                MatchesRegex(R"(\(tamber;([0-9]+\.){3}[0-9]+;[^;]+\.[^;]+;Windows-[^;]+;[0-9.]+;Win10UwpKelpaNuve\))"));
    EXPECT_THAT(GetLatestVersionUrl().toStdString(),
                MatchesRegex(R"(http://main/api/version/getlatestversion\?clienttype=20&devuid=[0-9a-f]+)"
                             R"(&channel=UWP_[0-9.]+_[^_& ]+_PC-TAMBER-UWP_00000000&version=[0-9.]+)"));
}

TEST_F(AppConfigTest, SignsOnlyWithKeyCookieAndSignedInUser)
{
    SignInAsUser7();
    EXPECT_EQ(CommonParam(), mUnsigned);
    SetCommonParamSignKey(mUinfo);
    EXPECT_EQ(CommonParam(), mSigned);
    EXPECT_FALSE(GetLatestVersionUrl().contains("rand"));

    Engine().DeleteGlobalCookie();
    EXPECT_EQ(CommonParam(), mUnsigned);

    SignInAsUser7();
    SetCommonParamSignKey("");
    EXPECT_EQ(CommonParam(), mUnsigned);
}

TEST_F(AppConfigTest, ReLoginSuspendsTheSignatureAndLosesNoKey)
{
    SignInAsUser7();
    auto reLogin = LoginState().ReLogin();
    SetCommonParamSignKey(mUinfo);
    EXPECT_EQ(CommonParam(), mUnsigned);
    Await(std::move(reLogin));

    SignInAsUser7();
    EXPECT_EQ(CommonParam(), mSigned);
}

} // namespace
} // namespace BusinessLogic::AppConfig
