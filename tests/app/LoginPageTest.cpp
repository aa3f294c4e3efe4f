/*
 * Tests signing in at two levels. The view model is tested alone, with login messages published by
 * hand, to see which tip, panel and button state each outcome gives. The page is tested in a
 * window, by keyboard and mouse, against a local service that can be told to stall or fail.
 * Message logs record from the moment they are created, so a test sets them up before the step it
 * observes.
 */
#include "app/PageType.h"
#include "app/viewmodels/LoginPageViewModel.h"
#include "business/config/AppConfig.h"
#include "tests/app/support/AppFixture.h"

namespace KelpaNuve {
namespace {

using namespace BusinessLogic;
using namespace BusinessLogic::Login;
using namespace DevService;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

class LoginViewModel : public AppFixture
{
protected:
    // With both fields filled, signing in is possible from the start, so a disabled button in a
    // test comes from what that test did.
    LoginViewModel()
    {
        mViewModel.Init();
        mViewModel.SetAccount("someone");
        mViewModel.SetPassword("secret");
    }

    // The order matches the three texts of each row in the table below: general, password, code.
    QStringList Tips() const
    {
        return {mViewModel.CommonError(), mViewModel.PasswordError(), mViewModel.VerifyCodeError()};
    }

    LoginPageViewModel mViewModel;
};

TEST_F(LoginViewModel, EachRefusalHasItsTipInItsPlace)
{
    // 1550002 and 1550005 share a tip, but only the first also empties the password. 1550010 gets
    // a general text with the number added.
    const std::pair<int, QStringList> cases[] = {
        {99999, {"Can’t reach the service. Check your connection and try again.", "", ""}},
        {1550000, {"That isn’t a valid phone number, email address or user name.", "", ""}},
        {1550001, {"There’s no account with that name.", "", ""}},
        {1550002, {"", "That password isn’t right.", ""}},
        {1550003, {"", "", "That code doesn’t match the picture."}},
        {1550004, {"Too many sign-in attempts. Try again later.", "", ""}},
        {1550005, {"", "That password isn’t right.", ""}},
        {1550006, {"This account isn’t active yet. Follow the link in your activation email.", "", ""}},
        {1550007, {"", "", "Enter the code shown in the picture."}},
        {1550010, {"Couldn’t sign in. Try again later. 【1550010】", "", ""}},
        {1550015,
         {"This account has sign-in protection. Verify your identity on the website, then try again.", "", ""}},
        {0, {"", "", ""}},
    };
    for (const auto& [errorCode, tips] : cases) {
        SCOPED_TRACE(errorCode);
        // Filled in again each time, because 1550002 leaves it empty and would disable the button
        // for the rows that follow.
        mViewModel.SetPassword("secret");
        Publish(LoginStartMessage{});
        EXPECT_EQ(mViewModel.LoadingPanelVisiblity(), Visibility::Visible);
        Publish(LoginEndMessage{.ErrorCode = errorCode});
        EXPECT_EQ(mViewModel.LoadingPanelVisiblity(), Visibility::Collapsed);
        EXPECT_EQ(Tips(), tips);
        EXPECT_EQ(mViewModel.Password().isEmpty(), errorCode == 1550002);
        EXPECT_EQ(mViewModel.LoginEnabled(), errorCode != 1550002);
    }
}

TEST_F(LoginViewModel, APendingCodeMustBeTypedUntilTheAccountChanges)
{
    // With no code pending there is no picture to change, so the address stays empty.
    mViewModel.ChangeVCodeCommand->Execute();
    EXPECT_EQ(mViewModel.VCodeImage(), "");

    // The address ends with the clock's seconds: 1000 now, and 1002 after the clock moves on by
    // two. Each change thus gives a new address for the same code.
    mClock.SetNow(Clock::WallTime(std::chrono::seconds(1000)));
    Publish(LoginNeedVerifyCodeMessage{.VCodeStr = "abc"});
    Publish(LoginEndMessage{.ErrorCode = 1550007});
    EXPECT_THAT(mViewModel.VCodeImage().toStdString(), testing::EndsWith("cgi-bin/genimage?abc&t=1000"));
    mClock.Advance(std::chrono::seconds(2));
    mViewModel.ChangeVCodeCommand->Execute();
    EXPECT_THAT(mViewModel.VCodeImage().toStdString(), testing::EndsWith("?abc&t=1002"));

    const MessageLog<LoginStartMessage> starts;
    // No code has been typed, so the attempt ends in the view model and no start message goes out.
    mViewModel.Login();
    EXPECT_FALSE(mViewModel.LoginEnabled());
    EXPECT_TRUE(starts.isEmpty());

    // The pending code belonged to the old account; a new name drops it together with its tips.
    mViewModel.SetAccount("another");
    EXPECT_EQ(mViewModel.VCodePanelVisiblity(), Visibility::Collapsed);
    EXPECT_THAT(Tips(), ElementsAre("", "", ""));
    EXPECT_TRUE(mViewModel.LoginEnabled());
}

class LoginPage : public AppFixture
{
protected:
    // Relies on the focus being in the account field when the page opens.
    void TypeAndEnter(const QString& account, const QString& password)
    {
        mPage.Type(account);
        mPage.Press(Qt::Key_Tab);
        mPage.Type(password);
        mPage.Press(Qt::Key_Return);
    }

    static void WaitUntilSignedIn()
    {
        WaitUntil([] { return LoginState().IsSignedIn(); });
    }

    // The page is shown while the fixture is constructed, so it is up before a test body starts.
    TestWindow& mPage = ShowPage(PageType::LOGIN_PAGE);
};

TEST_F(LoginPage, SignsInByKeyboardAloneAfterAWrongPassword)
{
    EXPECT_FALSE(mPage.Find("buttonLogin").isEnabled());
    // Holds the answer back, so that the loading state can be seen and a second Return tried while
    // the first request is open.
    mService.Script(RequestKind::Login, Fault::Stall{});
    TypeAndEnter(DEMO_ACCOUNT, "wrong");
    EXPECT_TRUE(mPage.Shows("loadingCtrl"));
    mPage.Press(Qt::Key_Return);
    WaitUntil([this] { return mService.StalledCount() == 1; });
    mService.ReleaseStalls();

    EXPECT_EQ(mPage.TextOf("textBoxPasswordError"), "That password isn’t right.");
    EXPECT_FALSE(mPage.Shows("loadingCtrl"));
    // No click or Tab comes first: after the refusal the password field must be empty and have the
    // focus.
    mPage.Type(DEMO_PASSWORD);
    mPage.Press(Qt::Key_Return);
    WaitUntilSignedIn();
    // The wrong and the right password make two requests; the Return pressed during loading added
    // none.
    EXPECT_EQ(mService.Count(RequestKind::Login), 2);
}

TEST_F(LoginPage, ShowsTheVerificationCodeAndTakesIt)
{
    mPage.Resize(500, 500);
    const MessageLog<LoginNeedVerifyCodeMessage> asked;
    TypeAndEnter(VERIFY_CODE_ACCOUNT, DEMO_PASSWORD);
    // The source size stays empty until the picture has loaded.
    WaitUntil([this] { return mPage.Find("imageVerifyCode").property("sourceSize").toSize().width() > 0; });
    EXPECT_EQ(mService.Count(RequestKind::VerifyCodeImage), 1);

    // The service looks up the expected code by the string from the message. It is typed without
    // moving the focus, so the code field must already have it.
    mPage.Type(QString::fromStdString(mService.VerifyCode(asked.last().VCodeStr.toStdString())));
    mPage.Click("buttonLogin");
    WaitUntilSignedIn();
}

TEST_F(LoginPage, ACodeImageThatFailsIsReplaced)
{
    // Announced in advance, because the failed load logs a warning that names the picture's
    // address.
    mPage.ExpectWarning("genimage");
    mService.Script(RequestKind::VerifyCodeImage, Fault::Reply{.status = 500});
    TypeAndEnter(VERIFY_CODE_ACCOUNT, DEMO_PASSWORD);
    WaitUntil([this] {
        return mPage.Find("imageVerifyCode").property("address") == "/Assets/Images/LoginPage/verifyCodeFailed.png";
    });
}

TEST_F(LoginPage, AsksHowToReadAnAmbiguousName)
{
    const MessageLog<LoginStartMessage> starts;
    TypeAndEnter(LOGIN_WAY_ACCOUNT, DEMO_PASSWORD);
    // Closing the question must not start another attempt, so the count stays at one even after
    // pending events have run.
    mPage.Click("buttonClose");
    ProcessEvents();
    EXPECT_EQ(starts.size(), 1);

    for (const auto& [button, subType] :
         {std::pair("buttonLoginWayPhone", 1), std::pair("buttonLoginWayUserName", 2)}) {
        const MessageLog<LoginEndMessage> ends;
        // The keyboard is back in the form.
        mPage.Press(Qt::Key_Return);
        mPage.Click(button);
        // Two endings per round: the attempt that leads to the question, and the one made with the
        // chosen way. The log is new in each round, so the count starts from zero.
        WaitUntil([&] { return ends.size() == 2; });
        EXPECT_EQ(ends.last().ErrorCode, 0);
        EXPECT_EQ(static_cast<int>(starts.last().LoginSubType), subType);
    }
}

TEST_F(LoginPage, TheLinksOpenTheServicesPages)
{
    // A reference to a list that grows as usage is recorded, so it is taken before the clicks.
    const QStringList& usage = RecordUsage();
    mPage.Click("linkBtnForgetPassword");
    mPage.Click("linkBtnRegisterAccount");
    EXPECT_THAT(mLauncher->opened, ElementsAre(AppConfig::ForgetPasswordUrl(), AppConfig::RegisterAccountUrl()));
    // Of the two links, just the registration is recorded as usage.
    EXPECT_THAT(usage, ElementsAre("click_register_account"));
}

} // namespace
} // namespace KelpaNuve
