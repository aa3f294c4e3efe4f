/*
 * Checks desktop notifications and the tray icon over a session bus, with the test playing the
 * services at the other end. The fixture's server answers each method from a table of replies and
 * records the calls it gets. Tests show toasts directly or by publishing a message, let the
 * traffic settle, read the recorded call, and emit signals in the user's place. The last test
 * starts the built program on a virtual display and reads its tray tooltip. Without a test bus the
 * tests are skipped.
 */
#include "app/viewmodels/FileBrowseMessages.h"
#include "business/login/ILoginDb.h"
#include "tests/app/MainPageFixture.h"
#include "tests/app/support/BusService.h"
#include "tests/support/Isolation.h"

#include <QDBusArgument>
#include <QDBusPendingReply>
#include <QProcess>
#include <QSignalSpy>

namespace KelpaNuve {
namespace {

using namespace Platform;
using namespace Testing;
using BusinessLogic::Login::ILoginDb;
using testing::ElementsAre;

constexpr char NOTIFICATIONS[] = "org.freedesktop.Notifications";
constexpr char NOTIFICATIONS_PATH[] = "/org/freedesktop/Notifications";
// The id the server hands out for each toast; the tests send it back in signals and expect it in
// CloseNotification.
constexpr uint NUMBER = 41;
// Positions in the argument list of Notify, so the names after SUMMARY count on: BODY is 4,
// ACTIONS 5 and HINTS 6.
enum NotifyArgument { SUMMARY = 3, BODY, ACTIONS, HINTS };

class DesktopBus : public MainPageFixture
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("KELPANUVE_TEST_BUS"))
            GTEST_SKIP() << "No test bus: run this through scripts/with-test-bus.";
        // Accounts saved by an earlier test must not turn up in this one.
        ClearTestKeyring();
        mServer.emplace(NOTIFICATIONS, NOTIFICATIONS_PATH);
        // Maps a method to the values it returns; an empty list is still an answer, just one
        // without values.
        mServer->replies = {{"GetCapabilities", {QStringList{"actions", "body", "body-markup"}}},
                            {"Notify", {NUMBER}},
                            {"CloseNotification", {}}};
    }

    // Google Test calls this even when SetUp has skipped the test, so the database may not be
    // there.
    void TearDown() override
    {
        // A write that is still on its way would reach the keyring in the middle of the next test.
        if (const auto accounts = ServiceLocator::Find<ILoginDb>())
            Await(accounts->WhenSaved());
        MainPageFixture::TearDown();
    }

    static ToastNotifier& Notifier() { return *ServiceLocator::Get<ToastNotifier>(); }

    // Calls go out asynchronously, hence the wait. If nothing was recorded, value(-1) gives an
    // empty message, and the caller's comparison fails without reading out of bounds.
    QDBusMessage LastNotifyCall()
    {
        WaitUntilIdle();
        return mServer->calls["Notify"].value(mServer->calls["Notify"].size() - 1);
    }

    std::optional<BusService> mServer;
};

TEST_F(DesktopBus, AToastReachesTheServerAndItsActionRaisesTheWindowOnItsList)
{
    TestWindow& page = OpenMainPage();
    const QSignalSpy raised(mRootFrame.get(), &RootFrame::activationRequested);
    Publish(UploadTaskAddEndMessage{});

    const QDBusMessage call = LastNotifyCall();
    // Fatal, because the indexing below relies on the arguments being there.
    ASSERT_EQ(call.signature(), "susssasa{sv}i");
    EXPECT_EQ(call.arguments()[BODY], "Added to your uploads.");
    EXPECT_THAT(call.arguments()[ACTIONS].toStringList(), ElementsAre("default", "Show"));
    const QVariant image = qdbus_cast<QVariantMap>(call.arguments()[HINTS]).value("image-data");
    EXPECT_EQ(image.value<QDBusArgument>().currentSignature(), "(iiibiiay)");
    EXPECT_FALSE(page.Shows("toast"));

    mServer->Emit(NOTIFICATIONS, "ActionInvoked", {NUMBER, "default"});
    page.Find("FileUploadViewContainer");
    EXPECT_EQ(raised.size(), 1);

    // Going to the login page withdraws the toast, under the id that Notify returned.
    mRootFrame->Navigate("LoginPage");
    WaitUntil([this] { return mServer->calls.contains("CloseNotification"); });
    EXPECT_THAT(mServer->calls["CloseNotification"][0].arguments(), ElementsAre(NUMBER));
}

TEST_F(DesktopBus, TheTextIsEscapedOnlyForAServerThatReadsMarkup)
{
    const QString text = "<a href=\"x\">R & D</a>";
    Notifier().Show({.text = text});
    EXPECT_EQ(LastNotifyCall().arguments().value(BODY), "&lt;a href=&quot;x&quot;&gt;R &amp; D&lt;/a&gt;");

    // The new reply takes effect only if the capabilities are asked for again; an answer kept from
    // the first toast would fail here.
    mServer->replies["GetCapabilities"] = {QStringList{"body"}};
    Notifier().Show({.text = text, .launchArgument = "ShowUploadPage"});
    EXPECT_EQ(LastNotifyCall().arguments().value(BODY), text);
    // Without "actions" the list stays empty, although this toast has a launch argument.
    EXPECT_EQ(LastNotifyCall().arguments().value(ACTIONS), QStringList());

    // A server that shows no body gets the text as the summary instead.
    mServer->replies["GetCapabilities"] = {QStringList()};
    Notifier().Show({.text = text});
    EXPECT_EQ(LastNotifyCall().arguments().value(SUMMARY), text);
}

TEST_F(DesktopBus, OnlyItsOwnServerCanActivateOrDismissAToast)
{
    const QSignalSpy activated(&Notifier(), &ToastNotifier::activated);
    const QSignalSpy dismissed(&Notifier(), &ToastNotifier::dismissed);
    Notifier().Show({.text = "Text", .launchArgument = "ShowUploadPage"});
    WaitUntilIdle();

    // The stranger's end waits for the bus, which has passed its signal on by then.
    BusService({}, NOTIFICATIONS_PATH).Emit(NOTIFICATIONS, "ActionInvoked", {NUMBER, "default"});
    // The right sender with the wrong id, 42 instead of 41, must be ignored too.
    mServer->Emit(NOTIFICATIONS, "ActionInvoked", {NUMBER + 1, "default"});
    // Signals from one sender arrive in order. Once this one has been reported, the activation
    // sent before it has been handled as well, and an empty list is conclusive.
    mServer->Emit(NOTIFICATIONS, "NotificationClosed", {NUMBER, 1U});
    WaitUntil([&] { return dismissed.size() == 1; });
    EXPECT_TRUE(activated.isEmpty());
}

TEST_F(DesktopBus, AToastHiddenOnItsWayIsTakenBack)
{
    // Neither toast has an answer from the server yet. The first can be closed only once its id
    // arrives, while the second is dropped before it is sent, so "Under way" remains the last text
    // the server saw.
    const ToastId underWay = Notifier().Show({.text = "Under way"});
    Notifier().Hide(Notifier().Show({.text = "Waiting"}));
    Notifier().Hide(underWay);
    WaitUntil([this] { return mServer->calls.contains("CloseNotification"); });
    EXPECT_EQ(LastNotifyCall().arguments().value(BODY), "Under way");
}

TEST_F(DesktopBus, AToastThatNoServerTakesShowsInTheWindow)
{
    TestWindow& page = OpenMainPage();
    mServer->replies.remove("Notify");
    Publish(UploadTaskAddEndMessage{});
    EXPECT_EQ(page.TextOf("toast"), "Added to your uploads.");

    // Now the service itself is gone from the bus; this toast joins the first in the window, which
    // makes two.
    mServer.reset();
    Publish(DownloadTaskAddEndMessage{});
    WaitUntil([&] { return page.FindAll("toast").size() == 2; });
}

/// The tooltip of a tray icon on the bus; empty while it does not answer.
QString TrayToolTip(const QString& item)
{
    QDBusMessage get =
        QDBusMessage::createMethodCall(item, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get");
    get.setArguments({"org.kde.StatusNotifierItem", "ToolTip"});
    const QDBusPendingReply<QDBusVariant> reply = QDBusConnection::sessionBus().asyncCall(get);
    WaitUntil([&] { return reply.isFinished(); });
    if (reply.isError())
        return {};

    const auto toolTip = reply.value().variant().value<QDBusArgument>();
    // The structure is read strictly forwards, so the two unused fields must be taken out before
    // the title.
    toolTip.beginStructure();
    toolTip.asVariant(); // The icon's name.
    toolTip.asVariant(); // Its pixels.
    QString title = toolTip.asVariant().toString();
    toolTip.endStructure();
    return title;
}

TEST_F(DesktopBus, TheRealProgramShowsTheTileAsItsTrayIconsToolTip)
{
    BusService tray("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher");
    tray.introspection = R"(<interface name="org.kde.StatusNotifierWatcher">
        <property name="IsStatusNotifierHostRegistered" type="b" access="read"/></interface>)";
    // Each property read is answered with true, which suits the one property declared above.
    tray.replies = {{"Get", {QVariant::fromValue(QDBusVariant(true))}}, {"RegisterStatusNotifierItem", {}}};
    Authenticate();
    ServiceLocator::Get<ILoginDb>()->InsertOrReplaceRecord(mAccount);
    // The program runs in a process of its own and finds the account through the stored record, so
    // the write has to be finished before it starts.
    Await(ServiceLocator::Get<ILoginDb>()->WhenSaved());

    QProcess display;
    // With -displayfd the X server picks a free display and writes its number to standard output
    // once it is ready; the wait below depends on that line.
    display.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset"});
    WaitUntil([&] { return display.canReadLine(); });
    QProcess program;
    program.start("env", {"DISPLAY=:" + display.readLine().trimmed(), "QT_QPA_PLATFORM=xcb",
                          QString("KELPANUVE_DEPLOYMENT=") + mService.DeploymentPath().c_str(), KELPANUVE_PROGRAM});

    WaitUntil([&] { return tray.calls.contains("RegisterStatusNotifierItem"); });
    // The sender of the registration is the bus name under which the icon can be queried.
    const QString item = tray.calls["RegisterStatusNotifierItem"][0].service();
    const QString name = QString::fromStdString(mService.GetAccount().displayName);
    // Asked repeatedly, because the name and the usage appear only some time after the start.
    WaitUntil([&] { return TrayToolTip(item) == "KelpaNuve\n" + name + "\n0B of 100.00GB used"; });

    // The program goes first, while its display still exists.
    for (QProcess* process : {&program, &display}) {
        process->terminate();
        WaitUntil([&] { return process->state() == QProcess::NotRunning; });
    }
}

} // namespace
} // namespace KelpaNuve
