/*
 * Checks how the tool bar and the page react to messages and commands, using the view models
 * without a window. Task counts are published as messages and read back through the tool bar's
 * properties by name, much as a layout binds to them. The tool bar also passes the choice of side
 * on to the page, which follows it only between Init and Uninit.
 */
#include "app/viewmodels/transfer/FileTransferPageViewModel.h"
#include "app/viewmodels/transfer/FileTransferToolBarViewModel.h"
#include "app/viewmodels/transfer/FileTransferUtility.h"
#include "tests/app/support/AppFixture.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestData.h"

namespace KelpaNuve {
namespace {

using namespace Platform;
using namespace Testing;

class TransferToolBar : public AppFixture
{
protected:
    TransferToolBar()
    {
        mToolBar.Init();
        mPage.Init();
    }

    /// Those of the properties that are true or visible.
    QString Offered(const QStringList& properties) const
    {
        QStringList offered;
        for (const QString& name : properties) {
            const QVariant value = mToolBar.property(qPrintable(name));
            // A misspelt name would otherwise read as "not offered" and go unnoticed.
            EXPECT_TRUE(value.isValid()) << qPrintable(name);
            // The name decides how the value is read: as a Visibility if it ends that way, else as
            // a bool.
            if (name.endsWith("Visibility") ? value.value<Visibility>() == Visibility::Visible : value.toBool())
                offered << name;
        }
        return offered.join(' ');
    }

    void Execute(const char* command) const { mToolBar.property(command).value<RelayCommand*>()->Execute(); }

    FileTransferToolBarViewModel mToolBar;
    FileTransferPageViewModel mPage;
};

TEST_F(TransferToolBar, EachSideFollowsItsOwnCounts)
{
    // The number adds up the unfinished tasks: 1 failed and 2 running give 3, and the 3 completed
    // ones are left out.
    const struct
    {
        TaskCountChangeMessage counts;
        QString suffix;
        QString offered;
    } cases[] = {
        {{.FailedTaskCount = 1, .RunningTaskCount = 2, .CompleteTaskCount = 3},
         " ( 3 )",
         "PauseAllVisibility EnqueueAllEnabled DeleteAllEnabled"},
        {{.PausedTaskCount = 2}, " ( 2 )", "EnqueueAllVisibility EnqueueAllEnabled DeleteAllEnabled"},
        {{.CompleteTaskCount = 1}, "", "EnqueueAllVisibility DeleteAllEnabled"},
        {{}, "", "EnqueueAllVisibility"},
    };
    for (const QString side : {"Download", "Upload"}) {
        const QStringList properties{side + "PauseAllVisibility", side + "EnqueueAllVisibility",
                                     side + "EnqueueAllEnabled", side + "DeleteAllEnabled"};
        // The state before any counts arrive. For the uploads it also shows that the downloads'
        // messages did not touch them.
        EXPECT_EQ(Offered(properties).remove(side), "PauseAllVisibility EnqueueAllEnabled DeleteAllEnabled");
        // Taken by value, because IsDownload is set anew for each side.
        for (auto [counts, suffix, offered] : cases) {
            counts.IsDownload = side == "Download";
            Publish(counts);
            EXPECT_EQ(mToolBar.property(qPrintable("ListBoxItem" + side + "Content")).toString(), side + "s" + suffix);
            EXPECT_EQ(Offered(properties).remove(side), offered);
        }
    }
}

TEST_F(TransferToolBar, EditModeLocksTheSwitchUntilItsSideIsLeft)
{
    const QStringList properties{"DownloadTabEnabled", "UploadTabEnabled", "DownloadCtrlEditModePanelVisibility",
                                 "DownloadCtrlPanelVisibility", "UploadCtrlPanelVisibility"};
    Execute("EnterDownloadEditModeCommand");
    // Neither counts for the other side nor choosing the current side again may end edit mode.
    Publish(TaskCountChangeMessage{.IsDownload = false});
    FileTransferUtility::SendFileTransTabIndexChange(EFileTransTabIndex::EFILETRANSTAB_DOWNLOAD);
    EXPECT_EQ(Offered(properties), "DownloadCtrlEditModePanelVisibility DownloadCtrlPanelVisibility");

    // Has to exist before the switch to record the message that it sends.
    const MessageLog<LeaveEditModeMessage> leaves;
    FileTransferUtility::SendFileTransTabIndexChange(EFileTransTabIndex::EFILETRANSTAB_UPLOAD);
    EXPECT_EQ(Offered(properties), "DownloadTabEnabled UploadTabEnabled UploadCtrlPanelVisibility");
    ASSERT_EQ(leaves.size(), 1);
    EXPECT_TRUE(leaves[0].IsDownload);
}

TEST_F(TransferToolBar, TheSwitchChoosesTheListWhileThePageIsLoaded)
{
    const auto shownList = [&] {
        EXPECT_NE(mPage.DownloadViewVisibility(), mPage.UploadViewVisibility());
        return QString(mPage.UploadViewVisibility() == Visibility::Visible ? "uploads" : "downloads");
    };
    EXPECT_EQ(shownList(), "downloads");
    mToolBar.SetSelectTransTypeIndex(1);
    EXPECT_EQ(shownList(), "uploads");
    // With no selection the page falls back to the downloads, while the tool bar keeps the panel
    // it had.
    mToolBar.SetSelectTransTypeIndex(-1);
    EXPECT_EQ(shownList(), "downloads");
    EXPECT_EQ(Offered({"DownloadCtrlPanelVisibility", "UploadCtrlPanelVisibility"}), "UploadCtrlPanelVisibility");

    mPage.Uninit();
    // The page last showed the downloads, so following this switch would be noticed.
    mToolBar.SetSelectTransTypeIndex(1);
    EXPECT_EQ(shownList(), "downloads");
}

TEST_F(TransferToolBar, CountsDeleteAll)
{
    // A reference, so it also sees what the commands below record.
    const QStringList& usage = RecordUsage();
    Execute("UploadDeleteAllCommand");
    Execute("DownloadDeleteAllCommand");
    EXPECT_EQ(usage, QStringList({"click_upload_clear", "click_download_clear"}));
}

} // namespace
} // namespace KelpaNuve
