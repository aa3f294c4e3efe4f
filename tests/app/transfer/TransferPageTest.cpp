// The real layouts over the real engine, worked with pointer and keyboard.

#include "app/ContentDlg/MessageDialog.h"
#include "app/LocalizedStrings.h"
#include "app/viewmodels/transfer/FileTransferUtility.h"
#include "platform/Format.h"
#include "tests/app/support/TestWindow.h"
#include "tests/app/transfer/TransferSideFixture.h"
#include "tests/support/TestData.h"

#include <QAccessible>

#include <algorithm>
#include <optional>

namespace KelpaNuve {
namespace {

using namespace Testing;
using LocalizedStrings::GetString;
using Platform::Format;

// Works the page through the object names of its items. Expect ties the helpers together: it waits
// for the engine's counts, builds the list and tool bar texts that these call for, and compares
// them with what ListText and ToolBarText read from the window.
class TransferPage : public TransferSideFixture
{
protected:
    void SetUp() override
    {
        mWindow.emplace();
        mRootFrame->Navigate("FileTransferPage");
        FileTransferUtility::SendLoadTaskMessage(DOWNLOADS);
        FileTransferUtility::SendLoadTaskMessage(UPLOADS);
        // The page opens on the downloads, so only the upload run has to switch.
        if (!IsDownload())
            FileTransferUtility::SendFileTransTabIndexChange(EFileTransTabIndex::EFILETRANSTAB_UPLOAD);
    }

    void TearDown() override
    {
        // The window with its page goes first, before the base class tears down what it stands on.
        mWindow.reset();
        TransferSideFixture::TearDown();
    }

    /// The pattern with the side's name in it.
    static QString Named(const QString& pattern)
    {
        // "buttonName{0}PauseAll" becomes "buttonNameDownloadPauseAll" in one run and
        // "buttonNameUploadPauseAll" in the other.
        return Format(pattern, QString(IsDownload() ? "Download" : "Upload"));
    }

    void Click(const QString& pattern) { mWindow->Click(Named(pattern)); }

    /// The rows and headers in sight, from the top.
    QList<QQuickItem*> Lines()
    {
        // Grabbing renders a frame, which brings the layout up to date before the positions are
        // read.
        mWindow->Window().grabWindow();
        QList<QQuickItem*> lines = mWindow->FindAll("DataTemplateWide") + mWindow->FindAll("DataTemplateNarrow") +
                                   mWindow->FindAll("textGroupHeader");
        // The list may keep rows outside its view. A row whose top has scrolled above the list's
        // edge is dropped too, even if its lower part still shows.
        lines.removeIf([&](const QQuickItem* line) {
            const qreal top = line->mapToItem(&mWindow->Find("FileTransListView"), {}).y();
            return top < 0 || top >= mWindow->Window().height();
        });
        // The searches are joined kind by kind; sorting by height puts the headers back among
        // their rows.
        std::ranges::sort(lines, {}, &QQuickItem::y);
        return lines;
    }

    QQuickItem& Row(const QString& name)
    {
        QQuickItem* row = nullptr;
        // Looks again until the name turns up. Only lines in sight are searched, so a row that is
        // scrolled away is not found.
        WaitUntil([&] {
            for (QQuickItem* line : Lines())
                row = line->property("text") == name ? line : row;
            return row;
        });
        return *row;
    }

    void ClickInRow(const QString& name, const QString& button)
    {
        auto* found = Row(name).findChild<QQuickItem*>(button);
        // The assertion leaves only this helper: the click is skipped, the failure is recorded and
        // the calling test runs on.
        ASSERT_TRUE(found) << qPrintable(name + " has no " + button);
        mWindow->Click(*found);
    }

    /// The headers, and each row as its name and its first button.
    QString ListText()
    {
        QStringList texts;
        for (const QQuickItem* line : Lines()) {
            texts << line->property("text").toString();
            // A button counts if it exists in the row, hidden or not. A running task "a" reads
            // "a:Pause"; headers have none of these buttons and stay bare.
            for (const QString button : {"Pause", "Enqueue", "Retry", "OpenDirectory"}) {
                if (line->findChild<QQuickItem*>("button" + button))
                    texts.last() += ":" + button;
            }
        }
        return texts.join(' ');
    }

    /// The side's label and its enabled buttons.
    QString ToolBarText()
    {
        QString text = mWindow->Find("listBoxTransType").property("labels").toStringList().at(IsDownload() ? 0 : 1);
        for (const QString button : {"PauseAll", "EnqueueAll", "DeleteAll"}) {
            // FindAll lets a button be absent, so a missing one and a disabled one both stay out
            // of the text.
            const QList<QQuickItem*> found = mWindow->FindAll(Named("buttonName{0}") + button);
            if (!found.isEmpty() && found.first()->isEnabled())
                text += " " + button;
        }
        return text;
    }

    /// The one-letter names of the tasks in each state.
    struct States
    {
        // Designated initialisers have to follow the order of these fields. A field left out means
        // that no task is in that state.
        QString failed;
        QString running;
        QString waiting;
        QString paused;
        QString complete;
    };

    /// Checks that the engine has come to hold these tasks, and that the page then shows the same.
    void Expect(const States& tasks, std::source_location caller = std::source_location::current())
    {
        // Failures below are reported with the line of the calling test as well.
        const testing::ScopedTrace trace(caller.file_name(), static_cast<int>(caller.line()), "");
        const auto count = [](const QString& names) { return static_cast<int>(names.size()); };
        // The order here is waiting, running, paused, failed. "bcd" counts as three tasks, one for
        // each letter.
        WaitForCounts({count(tasks.waiting), count(tasks.running), count(tasks.paused), count(tasks.failed)}, caller);
        // A load under way asks the database once more.
        for (int load = 0; load < 3; ++load)
            WaitForDatabase();
        // The counts above leave out the completed tasks, so these are asked for separately.
        EXPECT_EQ(Await(Transfer().GetCompleteTaskCount(IsDownload())), count(tasks.complete));

        QStringList lines;
        // A group without rows gets no header either. The side's name is filled in before the key
        // is put in capitals, as in "DOWNLOAD_VIEW_GROUP_HEADER_FAILED".
        const auto addGroup = [&](const QString& key, QStringList rows) {
            if (!rows.isEmpty())
                lines << GetString(Named("{0}_VIEW_GROUP_HEADER_").toUpper() + key, {rows.size()}) << rows;
        };
        const auto rows = [](const QString& names, const QString& button) {
            QStringList texts;
            for (const QChar name : names)
                texts << name + (":" + button);
            return texts;
        };
        // Running, waiting and paused tasks share one group. Waiting tasks offer Pause just as the
        // running one does.
        QStringList unfinished = rows(tasks.running + tasks.waiting, "Pause") + rows(tasks.paused, "Enqueue");
        // Sorts by the place of each row's letter in mRunningOrder. With "abcd", running "a",
        // waiting "bd" and paused "c" give "a:Pause b:Pause c:Enqueue d:Pause".
        std::ranges::sort(unfinished, {}, [this](const QString& row) { return mRunningOrder.indexOf(row.front()); });
        addGroup("FAILED", rows(tasks.failed, "Retry"));
        addGroup("RUNNING", unfinished);
        addGroup("COMPLETE", rows(tasks.complete, "OpenDirectory"));
        // The first rows of new tasks join the list a few in each frame.
        const qsizetype rowCount = unfinished.size() + tasks.failed.size() + tasks.complete.size();
        // The list may not exist while there are no tasks, which counts as zero rows. Headers are
        // not part of the count.
        WaitUntil(
            [&] {
                const QList<QQuickItem*> list = mWindow->FindAll("FileTransListView");
                return (list.isEmpty() ? 0 : list.first()->property("count").toInt()) == rowCount;
            },
            caller);
        EXPECT_EQ(ListText(), lines.join(' '));
        EXPECT_EQ(mWindow->Shows("gridEmpty"), lines.isEmpty());

        QString toolBar = Named("{0}s");
        // Completed tasks are not in the number: failed "d", running "c", paused "a" and complete
        // "b" give "Downloads ( 3 ) PauseAll DeleteAll". One running or waiting task is enough for
        // PauseAll; with completed tasks alone only DeleteAll is left.
        if (const qsizetype incomplete = unfinished.size() + tasks.failed.size())
            toolBar += Format(" ( {0} ) ", incomplete) +
                       ((tasks.running + tasks.waiting).isEmpty() ? "EnqueueAll" : "PauseAll");
        EXPECT_EQ(ToolBarText(), toolBar + (lines.isEmpty() ? "" : " DeleteAll"));
    }

    // Rows share their object name, so this tells the kind of the focused item but not which row
    // it is in.
    QString Focused() const { return mWindow->Window().activeFocusItem()->objectName(); }

    void TabTo(const QString& name)
    {
        // The limit turns an item that Tab cannot reach into a failed assertion instead of an
        // endless loop. An item that already has the focus needs no press.
        for (int presses = 0; presses < 12 && Focused() != name; ++presses)
            mWindow->Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), name);
    }

    // Optional, so that SetUp can create the window and TearDown can destroy it ahead of the base
    // class.
    std::optional<TestWindow> mWindow;
    /// The order in which Expect looks for the rows of the running group.
    QString mRunningOrder = "abcd";
};

// The parameter is what IsDownload returns: true runs the downloads, false the uploads.
INSTANTIATE_TEST_SUITE_P(, TransferPage, testing::Bool(), SideName);

// One task runs at a time here, so whenever the running one is paused, deleted or ends, the next
// waiting one starts.
TEST_P(TransferPage, FollowsSingleTasksThroughEveryState)
{
    Expect({});
    Add({"a", "b", "c", "d"});
    Expect({.running = "a", .waiting = "bcd"});
    EXPECT_EQ(Row("b").findChild<QQuickItem*>("textStatus")->property("text").toString(), "Waiting…");

    // Pausing a waiting task leaves the running one alone.
    ClickInRow("c", "buttonPause");
    Expect({.running = "a", .waiting = "bd", .paused = "c"});
    // Taken away while "d" still waits, so that it fails only when its turn comes.
    RemoveSource("d");
    ClickInRow("a", "buttonPause");
    Expect({.running = "b", .waiting = "d", .paused = "ac"});
    // "b" has to complete before "d" can start and fail. The paused tasks stay where they are.
    Finish("d");
    Expect({.failed = "d", .paused = "ac", .complete = "b"});
    EXPECT_EQ(Row("d").findChild<QQuickItem*>("textStatus")->property("text").toString(),
              GetString(IsDownload() ? "TRANSFER_VIEW_ERROR_FILE_NOT_EXIST" : "TRANSFER_VIEW_ERROR_OPEN_FILE_FAIL"));

    ClickInRow("c", "buttonEnqueue");
    Expect({.failed = "d", .running = "c", .paused = "a", .complete = "b"});
    // The source has to be back before the retry, which puts "d" behind the running "c".
    PutSource("d");
    ClickInRow("d", "buttonRetry");
    Expect({.running = "c", .waiting = "d", .paused = "a", .complete = "b"});
    ClickInRow("c", "buttonDelete");
    Expect({.running = "d", .paused = "a", .complete = "b"});
    // The failed first run of "d" is still recorded here, and Finish would take it for the end of
    // the retry and return at once.
    mEnds.clear();
    Finish("d");
    // The task completed last stands first.
    Expect({.paused = "a", .complete = "db"});

    ClickInRow("a", "buttonDelete");
    Expect({.complete = "db"});
    ClickInRow("b", "buttonDelete");
    ClickInRow("d", "buttonDelete");
    Expect({});
}

TEST_P(TransferPage, PausesResumesAndDeletesAllAtOnce)
{
    // Without a network all four tasks wait, which leaves time to remove the source of "a" before
    // its first run.
    SetNetworkUsable(false);
    Add({"a", "b", "c", "d"});
    Expect({.waiting = "abcd"});
    RemoveSource("a");
    SetNetworkUsable(true);
    Finish("b");
    Expect({.failed = "a", .running = "c", .waiting = "d", .complete = "b"});

    Click("buttonName{0}PauseAll");
    Expect({.failed = "a", .paused = "cd", .complete = "b"});
    PutSource("a");
    // This takes up the failed "a" along with the paused tasks.
    Click("buttonName{0}EnqueueAll");
    // "a" now stands last in its group although it is the one running.
    mRunningOrder = "cda";
    Expect({.running = "a", .waiting = "cd", .complete = "b"});

    Click("buttonName{0}DeleteAll");
    auto& question = WaitForDialog<MessageDialog>();
    EXPECT_EQ(question.Title(), GetString(Named("MESSAGE_TITLE_CONFIRM_DELETE_ALL_{0}_TASK").toUpper()));
    EXPECT_FALSE(question.Message().isEmpty());
    // Escape dismisses the question, and no task may be lost by it.
    mWindow->Press(Qt::Key_Escape);
    Expect({.running = "a", .waiting = "cd", .complete = "b"});

    Click("buttonName{0}DeleteAll");
    mWindow->Click("buttonOK");
    Expect({});
    // The engine still has to accept and start new tasks after everything was deleted.
    Add({"e"});
    Expect({.running = "e"});
}

TEST_P(TransferPage, DeletesTheSelectionInEditModeAndLeavesItWithTheLastTask)
{
    Add({"a", "b", "c"});
    Finish("a");
    Click("button{0}EnterEditMode");
    const QQuickItem& deleteSelect = mWindow->Find(Named("buttonName{0}DeleteSelect"));
    EXPECT_FALSE(deleteSelect.isEnabled());
    EXPECT_FALSE(mWindow->Find("listBoxTransType").isEnabled());

    // "a" is complete, and in edit mode a click selects it; the last check confirms that nothing
    // was opened.
    mWindow->Click(Row("a"));
    mWindow->Click(Row("c"));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&Row("a"))->state().selected);
    Click("buttonName{0}DeleteSelect");
    // "b" remains, so edit mode stays on, but with nothing selected the button is disabled.
    EXPECT_FALSE(deleteSelect.isEnabled());
    EXPECT_TRUE(deleteSelect.isVisible());

    mWindow->Click(Row("b"));
    // Deleting the last task ends edit mode, which unlocks the switch between the sides.
    Click("buttonName{0}DeleteSelect");
    Expect({});
    EXPECT_TRUE(mWindow->Find("listBoxTransType").isEnabled());
    EXPECT_TRUE(mLauncher->opened.isEmpty());
}

TEST_P(TransferPage, OffersTheButtonsInAMenuWhenNarrow)
{
    // At this width the rows use the narrow template and the buttons move into a menu.
    mWindow->Resize(500, 500);
    Add({"a", "b"});
    EXPECT_EQ(Row("b").objectName(), "DataTemplateNarrow");
    EXPECT_FALSE(mWindow->Shows(Named("panelButtons{0}CtrlBrowseModeWide")));

    Click("panelButtons{0}CtrlBrowseModeNarrow/button{0}MoreCtrl");
    Click("menuItem{0}PauseAll");
    WaitForCounts({.pausedCount = 2});
    Click("button{0}MoreCtrl");
    // The menu offers only the one of the two commands that applies: with everything paused, that
    // is EnqueueAll.
    EXPECT_FALSE(mWindow->Shows(Named("menuItem{0}PauseAll")));
    Click("menuItem{0}EnqueueAll");
    WaitForCounts({.waittingCount = 1, .runningCount = 1});
    Click("button{0}MoreCtrl");
    Click("menuItem{0}DeleteAll");
    WaitForDialog<MessageDialog>().Confirm();
    WaitForCounts({});
}

TEST_P(TransferPage, IsWorkedByKeyboardAlone)
{
    Add({"a", "b", "c"});
    Finish("a");
    Expect({.running = "b", .waiting = "c", .complete = "a"});

    TabTo(Named("buttonName{0}PauseAll"));
    mWindow->Press(Qt::Key_Space);
    Expect({.paused = "bc", .complete = "a"});
    // PauseAll gives way to EnqueueAll under the user's hands, and the focus must pass to the
    // button that takes its place.
    EXPECT_EQ(Focused(), Named("buttonName{0}EnqueueAll"));

    TabTo("DataTemplateWide");
    // Moves from "b" to "c", which is why "c" is the one that runs afterwards.
    mWindow->Press(Qt::Key_Down);
    TabTo("buttonEnqueue");
    mWindow->Press(Qt::Key_Return);
    Expect({.running = "c", .paused = "b", .complete = "a"});
    EXPECT_EQ(Focused(), "buttonPause");

    // The next row down is the completed "a", and Return opens its file.
    mWindow->Press(Qt::Key_Down);
    mWindow->Press(Qt::Key_Return);
    WaitUntil([&] { return mLauncher->opened.size() == 1; });
    EXPECT_TRUE(mLauncher->opened.first().endsWith("/a"));

    TabTo(Named("button{0}EnterEditMode"));
    mWindow->Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), Named("button{0}QuitEditMode"));
    TabTo("DataTemplateWide");
    // The list still stands on "a", so Space selects that row and the deletion removes it alone.
    mWindow->Press(Qt::Key_Space);
    TabTo(Named("buttonName{0}DeleteSelect"));
    mWindow->Press(Qt::Key_Return);
    TabTo(Named("button{0}QuitEditMode"));
    mWindow->Press(Qt::Key_Return);
    Expect({.running = "c", .paused = "b"});

    TabTo("listBoxTransType");
    // The downloads lie to the left of the uploads, so the key that leaves a side depends on the
    // run.
    mWindow->Press(IsDownload() ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_FALSE(mWindow->Shows(Named("File{0}ViewContainer")));
    EXPECT_TRUE(mWindow->Shows("gridEmpty"));
}

TEST_P(TransferPage, KeepsItsPlaceWhileTasksComeAndGoAboveIt)
{
    StoreCompleted(300);
    // The load requested in SetUp came before these rows were written, so the page has to be told
    // to load again.
    FileTransferUtility::SendLoadTaskMessage(IsDownload());
    Row("old300");
    Add({"a"});
    EXPECT_EQ(Lines().value(1), &Row("a"));
    QQuickItem& list = mWindow->Find("FileTransListView");
    // Puts the focus into the list, where End and Home are pressed later.
    TabTo("DataTemplateWide");
    list.setProperty("contentY", 6000);
    const QString before = ListText();
    EXPECT_TRUE(before.contains("old200:")) << qPrintable(before);

    Add({"b", "c"});
    Finish("a");
    // 300 stored tasks and the three added ones.
    WaitUntil([&] { return list.property("count") == 303; });
    EXPECT_EQ(ListText(), before);
    // Only the rows near the view may exist as items, not all 303.
    EXPECT_LT(mWindow->FindAll("DataTemplateWide").size(), 40);

    mWindow->Press(Qt::Key_End);
    EXPECT_TRUE(ListText().endsWith("old1:OpenDirectory"));
    mWindow->Press(Qt::Key_Home);
    EXPECT_TRUE(ListText().contains("b:Pause c:Pause"));
}

TEST_P(TransferPage, NeverReadsANameAsMarkup)
{
    const QString name = "<img src=x>";
    Add({name});
    const auto* label = Row(name).findChild<QQuickItem*>("textName");
    EXPECT_EQ(label->property("text").toString(), name);
    EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText);
}

TEST_P(TransferPage, TakesItsQuestionAlongWhenItIsUnloaded)
{
    Add({"a"});
    Click("buttonName{0}DeleteAll");
    WaitForDialog<MessageDialog>();
    mRootFrame->Navigate("LoginPage");
    WaitUntil([] { return !CurrentDialog(); });
    // Lets work that was queued when the dialog closed run, so that a late deletion would show in
    // the count.
    ProcessEvents();
    EXPECT_EQ(Transfer().GetTaskCount(IsDownload()).runningCount, 1);
}

} // namespace
} // namespace KelpaNuve
