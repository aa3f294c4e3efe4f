#include "app/ContentDlg/AutoupdateTipDialog.h"
#include "app/ContentDlg/OpenRecycleDialog.h"
#include "app/LaunchMessage.h"
#include "app/models/MainPageConverters.h"
#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "business/config/AppConfig.h"
#include "platform/SingleInstance.h"
#include "tests/app/MainPageFixture.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>

namespace KelpaNuve {
namespace {

using namespace DevService;
using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

class MainPage : public MainPageFixture
{
protected:
    QString ImageOf(const QString& name) { return Window().Find(name).property("address").toString().section('/', -1); }
};

TEST_F(MainPage, TheTabsSwitchTheContentByPointerAndByKeyAndAreCounted)
{
    TestWindow& page = OpenMainPage();
    const QStringList& usage = RecordUsage();
    const MessageLog<LoadTaskMessage> loads;
    EXPECT_TRUE(page.Shows("FileBrowseContainer"));
    EXPECT_FALSE(page.Shows("FileTransferContainer"));
    EXPECT_EQ(ImageOf("imageFileBrowse"), "FileBrowsePressed.png");

    page.Click("tabFileTransfer");
    page.Click("tabFileTransfer");
    EXPECT_FALSE(page.Shows("FileBrowseContainer"));
    EXPECT_TRUE(page.Find("FileTransferContainer").hasActiveFocus());
    EXPECT_EQ(ImageOf("imageFileBrowse"), "FileBrowseNormal.png");
    EXPECT_EQ(ImageOf("imageFileTransfer"), "FileTransferPressed.png");
    EXPECT_THAT(loads,
                ElementsAre(Field(&LoadTaskMessage::IsDownload, true), Field(&LoadTaskMessage::IsDownload, false)));

    page.Find("listBoxPageSelection").forceActiveFocus(Qt::TabFocusReason);
    page.Press(Qt::Key_Up);
    EXPECT_TRUE(page.Shows("FileBrowseContainer"));
    page.Press(Qt::Key_Down);
    EXPECT_TRUE(page.Shows("FileTransferContainer"));
    EXPECT_THAT(usage, ElementsAre("click_transfer_tab", "click_tamber_tab", "click_transfer_tab"));
}

TEST_F(MainPage, ASecondLaunchSwitchesTheRunningWindowWithoutACount)
{
    TestWindow& page = OpenMainPage();
    const QStringList& usage = RecordUsage();
    const QSignalSpy raised(mRootFrame.get(), &RootFrame::activationRequested);
    const SingleInstance instance(PrivateStorage::Root());
    ASSERT_TRUE(instance.ClaimOrHandOver({}));
    const auto server = instance.Listen([](const QString& argument) { Publish(LaunchMessage{argument}); });

    for (const auto& [argument, shown] :
         {std::pair("Unknown", "FileBrowseContainer"), std::pair("ShowUploadPage", "FileUploadViewContainer"),
          std::pair("ShowDownloadPage", "FileDownloadViewContainer")}) {
        const qsizetype raisedBefore = raised.size();
        QProcess second;
        second.start(KELPANUVE_PROGRAM, {argument});
        WaitUntil([&] { return second.state() == QProcess::NotRunning && raised.size() > raisedBefore; });
        EXPECT_TRUE(page.Shows(shown)) << argument;
    }
    EXPECT_THAT(usage, IsEmpty());
}

TEST_F(MainPage, TheIndicatorShowsWhileATransferRunsInAColourThatSuitsTheTab)
{
    TestWindow& page = OpenMainPage();
    EXPECT_FALSE(page.Shows("taskRunningIndicator"));

    StartStalledDownload("big.bin");
    EXPECT_EQ(page.Find("taskRunningIndicator").property("color"), QColor("#3888FF"));
    page.Click("tabFileTransfer");
    EXPECT_EQ(page.Find("taskRunningIndicator").property("color"), QColor(Qt::white));

    mService.ReleaseStalls();
    WaitUntil([&] { return !page.Shows("taskRunningIndicator"); });
}

TEST_F(MainPage, TheRecycleBinAsksUntilToldNotToAndOpensOncePerDoubleClick)
{
    TestWindow& page = OpenMainPage();
    const QStringList& usage = RecordUsage();
    const auto click = [&] { page.Click("buttonRecycle"); };

    click();
    WaitForDialog<OpenRecycleDialog>().Hide();
    WaitUntilIdle();
    EXPECT_THAT(mLauncher->opened, IsEmpty());

    for (const bool noLongerPrompt : {false, true}) {
        click();
        auto& prompt = WaitForDialog<OpenRecycleDialog>();
        prompt.setProperty("IsNoLongerPrompt", noLongerPrompt);
        prompt.Confirm();
        WaitUntilIdle();
    }
    ASSERT_EQ(mLauncher->opened.size(), 2);
    EXPECT_THAT(mLauncher->opened[0].toStdString(),
                AllOf(HasSubstr("&sauth="), HasSubstr("&u=" + BusinessLogic::AppConfig::RecycleUrl().toStdString())));

    mClock.HoldDelays();
    click();
    WaitUntil([this] { return mLauncher->opened.size() == 3; });
    click();
    mClock.Advance(1s);
    WaitUntilIdle();
    EXPECT_EQ(mLauncher->opened.size(), 3);
    EXPECT_EQ(usage, QStringList(4, "click_recycle"));
}

TEST_F(MainPage, TheRecycleBinWaitsForTheUsersSettings)
{
    Authenticate();
    mService.Script(RequestKind::ReportUser, Fault::Stall{});
    Window();
    StartApp();
    Window().Click("buttonRecycle");

    WaitUntil([this] { return mService.StalledCount() == 1; });
    mService.ReleaseStalls();
    WaitForDialog<OpenRecycleDialog>().Confirm();
    WaitUntil([this] { return mLauncher->opened.size() == 1; });
}

TEST_F(MainPage, TheUpdateTipWaitsBehindTheSettingsWhichADoubleClickOpensOnce)
{
    mService.SetLatestRelease({.version = "99.0.0.0", .detail = "Faster", .url = "https://example.org/new"});
    mService.Script(RequestKind::LatestVersion, Fault::Stall{});
    TestWindow& page = Window();
    StartApp();
    SignInThroughApp();
    page.Click("buttonSetting");
    SettingDialog& settings = OpenSettings();

    WaitUntil([this] { return mService.StalledCount() == 1; });
    mService.ReleaseStalls();
    WaitUntil([] { return Hub().NewerVersion().has_value(); });
    EXPECT_EQ(CurrentDialog(), &settings);

    page.Press(Qt::Key_Escape);
    WaitForDialog<AutoupdateTipDialog>().Hide();
    WaitUntilIdle();
    EXPECT_EQ(CurrentDialog(), nullptr);
}

TEST_F(MainPage, APageThatLoadsLateStillWritesTheTileAndShowsTheUpdateTip)
{
    mService.SetLatestRelease({.version = "99.0.0.0", .detail = "Faster", .url = "https://example.org/new"});
    SignIn();
    WaitUntilIdle();

    ShowPage("MainPage");
    EXPECT_EQ(WaitForDialog<AutoupdateTipDialog>().property("Detail"), "Faster");
    WaitUntil([] { return QFile::exists(TilePath()); });
}

TEST(MainPageConverters, EachShowsItsOwnContentAndConvertsBack)
{
    using enum EMainPageType;
    const auto check = [](const ValueConverter& converter, EMainPageType shown, EMainPageType other) {
        for (const auto& [type, state] : {std::pair(shown, Visibility::Visible), {other, Visibility::Collapsed}}) {
            const QVariant from = QVariant::fromValue(type);
            const QVariant to = QVariant::fromValue(state);
            EXPECT_EQ(converter.Convert(from, to.metaType()), to);
            EXPECT_EQ(converter.ConvertBack(to, from.metaType()), from);
        }
    };
    check(MainPageTypeToBrowseVisiblityConverter(), EMAINPAGE_FILEBROWSE, EMAINPAGE_FILETRANSFER);
    check(MainPageTypeToTransferVisiblityConverter(), EMAINPAGE_FILETRANSFER, EMAINPAGE_FILEBROWSE);
}

} // namespace
} // namespace KelpaNuve
