/*
 * Takes an account through sign-in, verification codes, re-login and sign-out against a local
 * service, and checks the published messages, the login state and the raw request bodies. A test
 * scripts the service's answers, awaits a call on LoginState(), then reads what the message logs
 * and the service recorded. The logs in the fixture gather messages over the whole test, so an
 * index such as at(1) counts from its start. A fault has to be scripted before the call that is to
 * meet it.
 */
#include "business/ApplicationNetworkRequestErrorMessage.h"
#include "business/MakeRequest.h"
#include "business/account/GetQuotaProcessor.h"
#include "business/config/AppConfig.h"
#include "business/login/ILoginDb.h"
#include "common/log/Logger.h"
#include "common/utility/Scramble.h"
#include "platform/Deployment.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/PrivateStorage.h"
#include "platform/ServiceLocator.h"
#include "tests/support/ServiceFixture.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace BusinessLogic::Login {
namespace {

using namespace DevService;
using namespace Testing;
using namespace std::chrono_literals;
using Platform::Format;
using Platform::InvalidOperation;

constexpr auto PHONE = LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_ACCOUNT_PHONE;
constexpr auto USER_NAME = LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_ACCOUNT_UNAME_OR_EMAIL;
constexpr auto EITHER = LoginSubType::LOGINTYPE_SUBTYPE_KELPA_PASSPORT_UNKNOWWN;

class LoginTest : public ServiceFixture
{
protected:
    // Waits for the sign-in to finish and returns the code of the newest end message, so the call
    // must have published one before its task completes; last() needs a non-empty log.
    int LogIn(const QString& name = DEMO_ACCOUNT, const QString& password = DEMO_PASSWORD,
              LoginSubType subType = EITHER)
    {
        Await(LoginState().LogIn(subType, name, password));
        return mEnds.last().ErrorCode;
    }

    /// The service then refuses the signatures, but the bodies are known.
    static void UseFixedKey()
    {
        Platform::Deployment deployment = Platform::Deployment::Current();
        deployment.passportKey = "00112233445566778899aabbccddeeff";
        Platform::Deployment::Install(deployment);
    }

    QString LastBody(RequestKind kind) const { return QString::fromStdString(mService.Requests(kind).back().body); }

    MessageLog<LoginEndMessage> mEnds;
    MessageLog<LogoutEndMessage> mLogouts;
    MessageLog<ApplicationNetworkRequestErrorMessage> mErrors;
};

TEST_F(LoginTest, SignsInAndOut)
{
    const MessageLog<LoginStartMessage> starts;
    const Account account = mService.GetAccount();

    ASSERT_EQ(LogIn(), 0);
    EXPECT_EQ(starts.at(0).LoginSubType, EITHER);
    EXPECT_EQ(mEnds.at(0).LoginSubType, USER_NAME);
    EXPECT_EQ(mEnds.at(0).Password, DEMO_PASSWORD);
    EXPECT_EQ(LoginState().LoginUid(), account.uid);
    EXPECT_EQ(LoginState().DisplayName().toStdString(), account.displayName);

    Await(LoginState().Logout());
    EXPECT_EQ(mLogouts.at(0).ErrorCode, 0);
    EXPECT_EQ(mService.Requests(RequestKind::Logout).at(0).Form("vtrax"), mEnds.at(0).VTRAX.toStdString());
    // Sign-out removes the remembered user too. With nobody left to sign in again, ReLogin fails
    // with invalid_argument, while DisplayName fails with InvalidOperation.
    EXPECT_THROW(LoginState().DisplayName(), InvalidOperation);
    EXPECT_FALSE(LoginState().LastKnownUser());
    EXPECT_THROW(Await(LoginState().ReLogin()), std::invalid_argument);
}

TEST_F(LoginTest, EndMessageCarriesTheReply)
{
    // The displayname in the reply is empty. The record keeps it so, and DisplayName() falls back
    // to the account name, ann.
    mService.Script(RequestKind::Login, Fault::Reply{.body = R"({"errno":0,"uid":7,"displayname":"","vtrax":"v",
        "logintype":5,"stoken_list":{"tamber":"t","qov":"q"}})"});
    LogIn("ann", "pw");

    EXPECT_EQ(LoginRecord::From(mEnds.at(0)), (LoginRecord{0, "ann", "pw", 7, "", "v", "t", "q"}));
    EXPECT_EQ(LoginState().DisplayName(), "ann");
}

TEST_F(LoginTest, SignInBodyIsSignedRawAndSentEncoded)
{
    UseFixedKey();
    LogIn("a b@云", "p>>>???");

    // The fields stand in byte order of their names (an underscore sorts before m, so login_type
    // precedes loginmerge). The text ends in an ampersand so that sign_key or sig can follow
    // directly.
    const QString fields = "appid=1&clientid={0}&clientip=&crypttype=1&isphone=0&logictype=0&login_type=3"
                           "&loginmerge=true&password={1}&subpro=tamber_winuwp&tpl=tamber&username={2}&";
    // The digest covers the values before encoding. In the body a space becomes a plus and 云 its
    // three UTF-8 bytes, %E4%BA%91.
    const QString signedText =
        Format(fields, AppConfig::DeviceUid(), "cD4+Pj8/Pw==", "a b@云") + "sign_key=00112233445566778899aabbccddeeff";
    EXPECT_EQ(LastBody(RequestKind::Login),
              Format(fields, AppConfig::DeviceUid(), "cD4%2BPj8%2FPw%3D%3D", "a+b%40%E4%BA%91") +
                  "sig=" + RunTool("md5sum", signedText.toUtf8()).left(32));
}

TEST_F(LoginTest, SignOutBodyOfARestoredSession)
{
    UseFixedKey();
    LoginState().SetLoginInformation(USER_NAME, "ann", "pw", 7, "", "a+b/c=", "", "");
    EXPECT_EQ(LoginState().DisplayName(), "ann");

    Await(LoginState().Logout());

    // Both digests are md5sum's.
    EXPECT_EQ(LastBody(RequestKind::Logout), "appid=1&crypttype=1&kxstoken=a27c1f7b6e5cd6c6ee46ddd35c37c295&tpl=tamber"
                                             "&vtrax=a%2Bb%2Fc%3D&sig=8ede9c8df7268a2bed9276bbd1771acf");
}

TEST_F(LoginTest, RestoredSessionHoldsAtTheServiceUntilItsSignOut)
{
    // Asks the service whether it still accepts the session, with a new request per call: 0 while
    // the session holds, -6 once it is gone.
    const auto quota = [] {
        using AppLogicCenter::GetQuotaProcessor;
        return Await(MakeRequest<GetQuotaProcessor>(AppConfig::GetQuotaUrl())->GetQuota()).errNo;
    };
    Authenticate();
    Restart();
    const MessageLog<LogoutEndMessage> logouts;

    EXPECT_EQ(LoginState().LoginUid(), mService.GetAccount().uid);
    EXPECT_EQ(quota(), 0);
    Await(LoginState().Logout());

    EXPECT_EQ(logouts.at(0).ErrorCode, 0);
    EXPECT_EQ(mService.Requests(RequestKind::Logout).at(0).Form("vtrax"), mAccount.Vtrax.toStdString());
    EXPECT_EQ(quota(), -6) << "the old cookie names no session";
}

TEST_F(LoginTest, AsksForTheVerificationCodeBeforeItEnds)
{
    const MessageLog<LoginNeedVerifyCodeMessage> asked;
    QObject observer;
    // Runs while the request for a code is being delivered. The log is declared first so that it
    // has counted that message by then: at the first request there are no ends yet, at the second
    // there is one.
    Platform::Subscribe<LoginNeedVerifyCodeMessage>(&observer, [&] { EXPECT_EQ(mEnds.size(), asked.size() - 1); });

    EXPECT_EQ(LogIn(VERIFY_CODE_ACCOUNT), 1550007);
    Await(LoginState().VerifyLogin(DEMO_PASSWORD, "wrong"));
    EXPECT_EQ(mEnds.last().ErrorCode, 1550003);

    ASSERT_EQ(asked.size(), 2);
    Await(LoginState().VerifyLogin(DEMO_PASSWORD, mService.VerifyCode(asked.last().VCodeStr.toStdString()).c_str()));
    EXPECT_EQ(LoginState().LoginAccount(), VERIFY_CODE_ACCOUNT);
}

TEST_F(LoginTest, EmptyCodeIsRefusedAndForfeitsTheCodeString)
{
    LogIn(VERIFY_CODE_ACCOUNT);
    // Thrown by the call itself, before there is a task to await. The code string is given up all
    // the same, so the next call sends neither a code nor a code string.
    EXPECT_THROW(LoginState().VerifyLogin(DEMO_PASSWORD, ""), std::invalid_argument);

    Await(LoginState().VerifyLogin(DEMO_PASSWORD, "abcd"));
    EXPECT_FALSE(LastBody(RequestKind::Login).contains("code"));
}

TEST_F(LoginTest, LoginWayIsChosenOnTheSecondTry)
{
    // The first answer asks which kind of name was meant, and the same name and password then pass
    // with PHONE. The choice also reaches the redirect URL, which ends in isphone=0 for USER_NAME.
    EXPECT_EQ(LogIn(LOGIN_WAY_ACCOUNT), 1550016);
    EXPECT_EQ(LogIn(LOGIN_WAY_ACCOUNT, DEMO_PASSWORD, PHONE), 0);
    EXPECT_EQ(mEnds.last().LoginSubType, PHONE);
    EXPECT_TRUE(LoginState().GetAutoLoginRedirectUrl("x").endsWith("&isphone=1"));
}

TEST_F(LoginTest, NothingIsSentWithoutAnAccount)
{
    EXPECT_THROW(LoginState().LogIn(LoginSubType(0), "a", "b"), std::invalid_argument);
    EXPECT_THROW(LoginState().LogIn(EITHER, "a", ""), std::invalid_argument);
    EXPECT_THROW(LoginState().LoginUid(), InvalidOperation);
    EXPECT_THROW(Await(LoginState().Logout()), InvalidOperation);
    EXPECT_TRUE(mEnds.isEmpty() && mLogouts.isEmpty() && mService.Requests().empty());
}

TEST_F(LoginTest, FailedSignInIsAnnouncedByItsConvertedNumber)
{
    // Fault, expected code, expected attempts. A reply that arrives ends the sign-in at once, even
    // if it cannot be used, while a cut connection is tried three times.
    const std::tuple<Fault::Any, int, int> cases[] = {{Fault::ErrNo(-3), 1550010, 1},
                                                      {Fault::ErrNo(4), 1550002, 1},
                                                      {Fault::Reply{.body = "oops"}, 99998, 1},
                                                      {Fault::Reply{.body = "null"}, 99999, 1},
                                                      {Fault::CutRequest{}, 99999, 3}};
    for (const auto& [fault, errorCode, attempts] : cases) {
        mService.ClearReceived();
        // Scripts as many faults as there will be attempts, so that none is left over for the next
        // case.
        mService.Script(RequestKind::Login, fault, Next(attempts));
        EXPECT_EQ(LogIn(), errorCode);
        EXPECT_EQ(mErrors.takeFirst().ErrorCode, errorCode);
        EXPECT_EQ(mService.Count(RequestKind::Login), attempts);
        EXPECT_FALSE(LoginState().IsSignedIn());
    }
}

TEST_F(LoginTest, FailedSignOutStillEndsTheSessionAndIsNotAnnounced)
{
    // Unlike at sign-in, a null reply is tried three times here, and the service's own number, -6,
    // is passed on unconverted.
    const std::tuple<Fault::Any, int, int> cases[] = {
        {Fault::ErrNo(-6), -6, 1}, {Fault::Reply{.body = "null"}, 99999, 3}, {Fault::CutRequest{}, 99999, 3}};
    for (const auto& [fault, errorCode, attempts] : cases) {
        LogIn();
        mService.Script(RequestKind::Logout, fault, Next(attempts));
        Await(LoginState().Logout());
        EXPECT_EQ(mLogouts.last().ErrorCode, errorCode);
        EXPECT_FALSE(LoginState().IsSignedIn());
    }
    EXPECT_TRUE(mErrors.isEmpty());
}

TEST_F(LoginTest, ReLoginGetsANewSession)
{
    LogIn();
    Await(LoginState().ReLogin());

    EXPECT_EQ(mEnds.at(1).ErrorCode, 0);
    EXPECT_NE(mEnds.at(1).VTRAX, mEnds.at(0).VTRAX);
}

TEST_F(LoginTest, UserCanSignOutAfterAFailedReLogin)
{
    LogIn();
    mService.Script(RequestKind::Login, Fault::ErrNo(4));
    Await(LoginState().ReLogin());
    // The failed re-login ends the session but keeps the last known user, which Logout then still
    // works on and clears.
    EXPECT_THROW(LoginState().LoginUid(), InvalidOperation);
    EXPECT_EQ(LoginState().LastKnownUser().value().uid, mService.GetAccount().uid);

    Await(LoginState().Logout());

    EXPECT_EQ(mLogouts.size(), 1);
    EXPECT_FALSE(LoginState().LastKnownUser());
}

TEST_F(LoginTest, SignOutCallsOffASignInThatWaitsToRetry)
{
    LogIn();
    // Held delays keep the re-login in its pause after the cut first attempt. The received
    // requests are cleared once that pause has begun, so a sign-in request seen later could only
    // be a retry.
    mClock.HoldDelays();
    mService.Script(RequestKind::Login, Fault::CutRequest{});
    auto reLogin = LoginState().ReLogin();
    WaitUntil([&] { return !mClock.Delays().empty(); });
    mService.ClearReceived();

    Await(LoginState().Logout());
    LetTenSecondsPass([&] { return reLogin.isReady(); });
    Await(std::move(reLogin));

    EXPECT_THAT(ReceivedBesideTheSignOut(), testing::IsEmpty());
    EXPECT_EQ(mEnds.last().ErrorCode, 1000000);
    EXPECT_FALSE(LoginState().IsSignedIn());
}

TEST_F(LoginTest, NoReLoginStartsDuringASignOut)
{
    LogIn();
    auto logout = LoginState().Logout();
    Await(LoginState().ReLogin());
    Await(std::move(logout));

    EXPECT_EQ(mService.Count(RequestKind::Login), 1);
}

TEST_F(LoginTest, AutoLoginTokenDecryptsWithOpenSsl)
{
    mClock.SetNow(Platform::Clock::WallTime(1'720'000'000s));
    LoginState().SetLoginInformation(USER_NAME, "a b@c", "password", 7, "", "v", "", "");

    const QString url = LoginState().GetAutoLoginRedirectUrl("http://x/y?z");

    const QString token = QRegularExpression("&sauth=([A-Za-z0-9%]+)&").match(url).captured(1);
    EXPECT_EQ(url, mService.Address().c_str() +
                       ("logm?tpl=tamber&cv=0&cert_id=1&id=a+b%40c&t=1720000000&sauth=" + token) +
                       "&u=http://x/y?z&charset=utf8&isphone=0");
    // The plain text is the MD5 of "password", a byte of value 1 and the time in seconds. An octal
    // escape takes three digits at most, so it ends before the 1 of 1720000000.
    EXPECT_EQ(RunTool(Format("base64 -d | openssl pkeyutl -decrypt -inkey '{0}'", mService.PrivateKeyPath().c_str()),
                      QByteArray::fromPercentEncoding(token.toLatin1())),
              "5f4dcc3b5aa765d61d8327deb882cf99\0011720000000");
}

TEST_F(LoginTest, WithoutAKeyringNoSecretReachesTheDisk)
{
    SignIn();
    mService.Script(RequestKind::Quota, Fault::CutRequest{}, Every());
    Await(Hub().RefreshUserSpaceInfo());
    const auto accounts = Platform::ServiceLocator::Get<ILoginDb>();
    // Both writers must have finished before the files are read, or the search would miss what
    // they write later.
    Await(accounts->WhenSaved());
    Await(CommonLib::Logger::Commit());
    EXPECT_EQ(accounts->LastLogin(), mAccount);

    QByteArray written;
    for (QDirIterator files(PathOf("data"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QByteArray content = ReadFile(files.next());
        // Searches the content as it stands and once more scrambled, so that text written through
        // Scramble is found too, given that a second pass undoes the first.
        written += content + CommonLib::Utility::Scramble(content);
    }
    // Shows that the search can see the log text. Without this, finding no secret would prove
    // nothing.
    EXPECT_TRUE(written.contains("GetQuotaProcessor"));
    const QByteArray password(DEMO_PASSWORD);
    const LoginEndMessage& signedIn = mEnds.at(0);
    ASSERT_FALSE(signedIn.TamberStoken.isEmpty() || signedIn.QovStoken.isEmpty());
    // Twelve base64 characters stand for nine whole bytes, so the match does not depend on what
    // follows the password. The beginning of the JSON is 15 bytes, a multiple of three, for the
    // same reason.
    for (const QByteArray& secret :
         {password, password.toBase64().left(12), mAccount.Vtrax.toUtf8(), signedIn.TamberStoken.toUtf8(),
          signedIn.QovStoken.toUtf8(), QByteArray("rand="), QByteArray(R"([{"DisplayName")").toBase64()})
        EXPECT_FALSE(written.contains(secret)) << secret.constData();
}

} // namespace
} // namespace BusinessLogic::Login
