/*
 * Drives the app's content dialogs through a test window with clicks, keys and typed text, and
 * checks what each dialog reports after it has closed. The fixture holds one window and one page
 * object. Its helper shows a dialog on that page, plays the user's actions against the window and
 * expects the dialog to be gone before the test reads its result. Further tests cover a second
 * dialog that has to queue, input kept from the page behind, and dialogs whose page is destroyed
 * while they are open.
 */
#include "app/ContentDlg/AutoupdateTipDialog.h"
#include "app/ContentDlg/CreateDirectoryDialog.h"
#include "app/ContentDlg/DeleteFileDialog.h"
#include "app/ContentDlg/MessageDialog.h"
#include "app/ContentDlg/OpenRecycleDialog.h"
#include "app/ContentDlg/RenameFileDialog.h"
#include "platform/Async.h"
#include "tests/app/support/TestDesktop.h"
#include "tests/app/support/TestWindow.h"
#include "tests/support/PlatformFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QTest>

namespace KelpaNuve {
namespace {

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

class ContentDialogs : public PlatformFixture, protected TestDesktop
{
protected:
    // Destroys the window ahead of the base class's teardown; left to the member's destructor, it
    // would outlive that teardown.
    void TearDown() override
    {
        mWindow.reset();
        PlatformFixture::TearDown();
    }

    /// Shows the dialog and expects the user's actions to close it.
    void Run(ContentDialog& dialog, const std::function<void()>& actions)
    {
        // The task is held rather than awaited here, because the actions have to run while the
        // dialog is still open.
        QCoro::Task<void> closed = dialog.ShowAsync(&mPage);
        actions();
        // These checks come before Hide(), so it must have been the actions that closed the
        // dialog.
        EXPECT_EQ(CurrentDialog(), nullptr);
        EXPECT_FALSE(mWindow->Shows(dialog.LayoutName()));
        // A dialog that the actions left open is closed here; otherwise the await below could hang
        // on top of the failures already recorded.
        dialog.Hide();
        Await(std::move(closed));
    }

    // Sends the text through the clipboard and Ctrl+V, so a field receives it in one piece and not
    // key by key.
    void Paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        mWindow->Press(Qt::Key_V, Qt::ControlModifier);
    }

    QObject mPage;
    std::optional<TestWindow> mWindow{std::in_place};
};

TEST_F(ContentDialogs, OnlyTheConfirmingButtonAndEnterConfirm)
{
    const auto enterOnCancel = [this] {
        mWindow->Press(Qt::Key_Tab);
        mWindow->Press(Qt::Key_Return);
    };
    // The second member is the expected IsCancel(). Return and the keypad's Enter confirm at once,
    // but after one Tab the focus is on the cancelling button, and the same Return cancels.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[this] { mWindow->Click("buttonDelete"); }, false}, {[this] { mWindow->Press(Qt::Key_Return); }, false},
        {[this] { mWindow->Click("buttonCancel"); }, true},  {[this] { mWindow->Click("buttonClose"); }, true},
        {[this] { mWindow->Press(Qt::Key_Escape); }, true},  {enterOnCancel, true},
        {[this] { mWindow->Press(Qt::Key_Enter); }, false},
    };
    for (const auto& [action, isCancel] : cases) {
        // A new dialog for each case, so that no result carries over from the case before.
        DeleteFileDialog dialog;
        Run(dialog, action);
        EXPECT_EQ(dialog.IsCancel(), isCancel);
    }
}

TEST_F(ContentDialogs, ASecondDialogWaitsItsTurn)
{
    MessageDialog first("First", "");
    MessageDialog second("Second", "<b>plain</b>", "Yes", "No", EMessageDialogMode::OKCANCEL);
    QCoro::Task<void> firstClosed = first.ShowAsync(&mPage);
    // The first dialog is still open when these actions start. Return closes it, which brings up
    // the second with its own texts, and Escape then closes that one, so the helper's closing
    // checks apply to the second dialog.
    Run(second, [this] {
        EXPECT_EQ(mWindow->TextOf("textBlockTitle"), "First");
        EXPECT_EQ(mWindow->TextOf("buttonOK"), "OK");
        EXPECT_FALSE(mWindow->Shows("buttonCancel"));
        mWindow->Press(Qt::Key_Return);

        EXPECT_EQ(mWindow->TextOf("textBlockMessage"), "<b>plain</b>");
        EXPECT_EQ(mWindow->TextOf("buttonOK"), "Yes");
        EXPECT_EQ(mWindow->TextOf("buttonCancel"), "No");
        mWindow->Press(Qt::Key_Escape);
    });
    Await(std::move(firstClosed));
    EXPECT_FALSE(first.IsCanceled());
    EXPECT_TRUE(second.IsCanceled());
}

TEST_F(ContentDialogs, ThePageBehindGetsNoInputAndThenTheKeyboardBack)
{
    QQmlComponent layout(qmlEngine(&mWindow->Window()));
    // Key presses, pointer presses and releases, and wheel turns feed one counter, so a single
    // zero covers every kind of input tried below.
    layout.setData(R"(import QtQuick
        Item {
            property int inputs
            anchors.fill: parent
            activeFocusOnTab: true
            Keys.onPressed: ++inputs
            TapHandler { onPressedChanged: ++parent.inputs }
            WheelHandler { onWheel: ++parent.inputs }
        })",
                   {});
    const QVariant frame = QVariant::fromValue(&mWindow->Find("rootFrame"));
    // The page takes the focus as it is created, which gives the dialog something to take away and
    // later hand back.
    const std::unique_ptr<QObject> page(layout.createWithInitialProperties({{"parent", frame}, {"focus", true}}));

    DeleteFileDialog dialog;
    Run(dialog, [this] {
        QWindow* window = &mWindow->Window();
        for (const QPoint place : {QPoint(5, 5), QPoint(500, 400)}) {
            QTest::mouseClick(window, Qt::LeftButton, {}, place);
            // An angle delta of 120 is one notch of an ordinary wheel.
            QWheelEvent wheel(place, place, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &wheel);
        }
        // The page accepts Tab focus, so if tabbing ever left the dialog, the "x" typed at that
        // stop would be counted.
        for (int stop = 0; stop < 5; ++stop) {
            mWindow->Press(Qt::Key_Tab);
            mWindow->Type("x");
        }
        mWindow->Click("buttonCancel");
    });
    EXPECT_EQ(page->property("inputs").toInt(), 0);
    // Without a click in between, one key raises the count from 0 to 1, so the focus has returned
    // to the page.
    mWindow->Type("x");
    EXPECT_EQ(page->property("inputs").toInt(), 1);
}

// The dialog lives in the coroutine's frame and goes when the frame does. The flag is set just
// when ShowAsync() completes normally, and it must outlive the coroutine.
QCoro::Task<void> Ask(QObject* page, bool* wentOn)
{
    DeleteFileDialog dialog;
    co_await dialog.ShowAsync(page);
    *wentOn = true;
}

TEST_F(ContentDialogs, TheDialogsOfAPageGoAwayWithIt)
{
    auto page = std::make_unique<QObject>();
    bool wentOn = false;
    Spawn(Ask(page.get(), &wentOn));
    // The second call has to wait behind the first, so the test covers both a visible and a queued
    // dialog.
    Spawn(Ask(page.get(), &wentOn));
    EXPECT_TRUE(mWindow->Shows("DeleteFileDialog"));

    page.reset();
    // Both coroutines must end without running past their co_await, which is why the flag is still
    // false afterwards.
    WaitUntil([] { return SpawnedOperationCount() == 0; });
    EXPECT_FALSE(mWindow->Shows("DeleteFileDialog"));
    EXPECT_FALSE(wentOn);
}

TEST_F(ContentDialogs, AFolderNameIsCleanedAndMustNotBeEmpty)
{
    CreateDirectoryDialog dialog;
    Run(dialog, [this] {
        // A lone space is dropped, so the field stays empty, Return does not close the dialog and
        // the button stays disabled.
        mWindow->Type(" ");
        mWindow->Press(Qt::Key_Return);
        EXPECT_FALSE(mWindow->Find("buttonCreate").isEnabled());

        mWindow->Type("a b8");
        Paste("x/y");
        // "a b8" loses its space and the pasted "x/y" its slash: "ab8" + "xy".
        EXPECT_EQ(mWindow->TextOf("textBoxDirectoryName"), "ab8xy");

        // A swallowed key does not even replace the selection.
        mWindow->Press(Qt::Key_A, Qt::ControlModifier);
        mWindow->Type("/?\\|:<>\"*");
        mWindow->Press(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.GetDirectoryName(), "ab8xy");
}

TEST_F(ContentDialogs, EscapeCreatesNoFolder)
{
    CreateDirectoryDialog dialog;
    Run(dialog, [this] {
        mWindow->Type("photos");
        mWindow->Press(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.GetDirectoryName(), "");
}

TEST_F(ContentDialogs, RenamingReplacesTheLastPartOfThePath)
{
    // With "/" the last slash is also the first character: "/my b.txt" must become "/c.txt", just
    // as "/a/my b.txt" becomes "/a/c.txt".
    for (const QString folder : {"/", "/a/"}) {
        RenameFileDialog dialog(folder + "my b.txt", false);
        Run(dialog, [this] {
            // The old name starts out selected, so typing replaces it; the button stays disabled
            // while the name is unchanged.
            EXPECT_EQ(mWindow->Find("textBoxFileName").property("selectedText"), "my b.txt");
            EXPECT_FALSE(mWindow->Find("buttonRename").isEnabled());
            mWindow->Type("c.txt");
            mWindow->Click("buttonRename");
        });
        EXPECT_EQ(dialog.GetNewFilePath(), folder + "c.txt");
    }

    RenameFileDialog cancelled("/a", true);
    Run(cancelled, [this] {
        EXPECT_EQ(mWindow->Find("textBoxFileName").property("placeholderText"), "Folder name");
        mWindow->Type("b");
        mWindow->Click("buttonCancel");
    });
    EXPECT_EQ(cancelled.GetNewFilePath(), "");
}

TEST_F(ContentDialogs, TheRecycleTipStartsTicked)
{
    for (const bool untick : {false, true}) {
        OpenRecycleDialog dialog;
        Run(dialog, [&] {
            if (untick)
                mWindow->Click("checkBoxNoLongerPrompt");
            mWindow->Press(Qt::Key_Return);
        });
        EXPECT_FALSE(dialog.IsCancel());
        EXPECT_EQ(dialog.IsNoLongerPrompt(), !untick);
    }
}

TEST_F(ContentDialogs, TheUpdateTipOpensOnlyWebAndStoreAddressesAndStaysOpen)
{
    // A small window and a hundred lines of detail: the buttons must still be within reach of a
    // click.
    mWindow->Resize(500, 500);
    const QString detail = QString("<i>Faster</i>\n").repeated(100);
    for (const char* url :
         {"", "file:///bin/sh", "/bin/sh", "ssh://host", "HTTPS://a.test/new", "ms-windows-store://pdp"}) {
        AutoupdateTipDialog dialog;
        dialog.Init("2.0.1", detail, url);
        Run(dialog, [&] {
            EXPECT_EQ(mWindow->TextOf("textBlockTip"), "What’s new in version 2.0.1:");
            EXPECT_EQ(mWindow->TextOf("richEditBoxUpgradeContent"), detail);
            mWindow->Click("buttonUpgrade");
            // Opening the address leaves the dialog up, so each round needs the cancelling button
            // to end it.
            EXPECT_EQ(CurrentDialog(), &dialog);
            mWindow->Click("buttonCancel");
        });
    }
    // Six rounds leave two entries: the first four addresses are refused, and the upper-case
    // scheme arrives in lower case.
    EXPECT_THAT(mLauncher->opened, ElementsAre("https://a.test/new", "ms-windows-store://pdp"));
}

} // namespace
} // namespace KelpaNuve
