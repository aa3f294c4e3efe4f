// The workloads that run in the program's own window.

#include "app/AppWindow.h"
#include "app/LaunchMessage.h"
#include "app/LaunchParam.h"
#include "app/viewmodels/FileBrowseMessages.h"
#include "app/viewmodels/transfer/TransferPageMessages.h"
#include "bench/programs/StallWatch.h"
#include "bench/programs/Workloads.h"
#include "business/transfer/FileTransferMessages.h"
#include "platform/Messenger.h"
#include "platform/window/DialogQueue.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

#include <stdexcept>

namespace Bench {
namespace {

using namespace BusinessLogic::FileTransfer;
using namespace KelpaNuve;
using Platform::Publish;
using Testing::WaitUntil;

// Null counts as 0 rows, so LongestView can compare with a view it has not found yet.
int RowCount(const QQuickItem* view)
{
    return view ? view->property("count").toInt() : 0;
}

/// The visible list or grid with the most rows; null when all are empty.
QQuickItem* LongestView(QQuickItem* item)
{
    if (!item->isVisible())
        return nullptr;
    // Lists and grids share this base class, which is private to Qt Quick and so is tested by
    // name. What lies inside a view is not searched.
    if (item->inherits("QQuickItemView"))
        return item;
    QQuickItem* longest = nullptr;
    for (QQuickItem* child : item->childItems()) {
        // Strictly more rows are needed, so an empty view never replaces null and the first of
        // equals stays: 0, 30 and 30 rows give the second child.
        if (QQuickItem* view = LongestView(child); RowCount(view) > RowCount(longest))
            longest = view;
    }
    return longest;
}

void AwaitFrame(QQuickWindow& window)
{
    const QObject receiver;
    bool shown = false;
    // The receiver lives on this thread, so the lambda runs here even if the render thread emits
    // the signal. Its death ends the connection.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &receiver, [&] { shown = true; });
    // An idle scene draws nothing, so without this request the wait might not end.
    window.update();
    WaitUntil([&] { return shown; });
}

/// The view on screen once it has at least that many rows.
QQuickItem& AwaitRows(QQuickWindow& window, int count)
{
    // The count must be at least 1: with 0 the wait would also accept null, which is dereferenced
    // below.
    WaitUntil([&] { return RowCount(LongestView(window.contentItem())) >= count; });
    AwaitFrame(window);
    return *LongestView(window.contentItem());
}

void Press(QQuickItem& view, Qt::Key key)
{
    // The key events go to the window, which passes them to the item with focus.
    view.forceActiveFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(view.window(), &press);
    QCoreApplication::sendEvent(view.window(), &release);
}

/// As a user keeps to the end of a view that is still loading: the End key once more rows are on screen.
void ScrollToEnd(QQuickItem& view, int finalCount)
{
    // If the view grows to 50, 100 and then 120 rows, a final count of 120 takes three rounds.
    for (int shownCount = 0; shownCount < finalCount;) {
        WaitUntil([&] { return RowCount(&view) > shownCount; });
        shownCount = RowCount(&view);
        AwaitFrame(*view.window());
        Press(view, Qt::Key_End);
        AwaitFrame(*view.window());
    }
    QQuickItem* lastRow = nullptr;
    // A view creates items only around its visible part, so a last row that exists shows that the
    // end was reached.
    QMetaObject::invokeMethod(&view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, lastRow), Q_ARG(int, finalCount - 1));
    if (!lastRow)
        throw std::runtime_error("The view did not reach its end.");
}

/// The first task is a large file that the service sends slowly; deleting it lets the small ones run.
void CompleteDownloads(int count)
{
    QObject receiver;
    int completed = 0;
    // Subscribed before the deletion below, so that no completion is missed. Tasks that end with
    // an error code are not counted.
    Platform::Subscribe<FileTransferTaskCmdEndMessage>(&receiver, [&](const FileTransferTaskCmdEndMessage& end) {
        if (end.TaskCmd->LastError() == 0)
            ++completed;
    });
    const TaskItems running =
        Testing::Await(Engine().GetTaskItems(true, EFileTransTaskType::eFileTransTaskRunning, 0, 1));
    Engine().DeleteIncompleteTasks(true, {running.at(0)->Id()});
    WaitUntil([&] { return completed >= count; });
}

/// Waits until that many downloads run, and the database and the screen have caught up.
void AwaitRunningCount(QQuickWindow& window, int count)
{
    WaitUntil([&] { return Engine().GetTaskCount(true).runningCount == count; });
    // Relies on the database answering in order, as AddDownloads does.
    Testing::Await(Engine().GetCompleteTaskCount(true));
    AwaitFrame(window);
}

/// As the tool bar's buttons do it.
void PauseResumeAndDeleteAll(QQuickWindow& window, StallWatch& stalls)
{
    // Each step is named before its message goes out, so that its stalls are reported under the
    // right name.
    stalls.Step("pause all");
    Publish(FileTransPauseAllMessage{.IsDownload = true});
    AwaitRunningCount(window, 0);
    stalls.Step("resume all");
    Publish(FileTransEnqueueAllMessage{.IsDownload = true});
    AwaitRunningCount(window, 1);

    stalls.Step("delete all");
    Publish(FileTransDeleteAllMessage{.IsDownload = true});
    AwaitFrame(window);
    // OnFileTransDeleteAll is suspended at its dialog and deletes nothing until this confirms it.
    // The frame awaited before gives the dialog time to open.
    Platform::ServiceLocator::Get<Platform::DialogQueue>()->Current()->Confirm();
    // A default TaskCount has only zeros, so waiting tasks must be gone too, not just running
    // ones.
    WaitUntil([] { return Engine().GetTaskCount(true) == TaskCount(); });
    AwaitRunningCount(window, 0);
}

} // namespace

Figures ScrollFolder(const QStringList& arguments)
{
    constexpr int FIRST_SCREENFUL = 50;
    const AppWindow window;
    const QQuickItem& list = AwaitRows(window.Window(), FIRST_SCREENFUL);
    if (arguments.at(1) == "grid") {
        Publish(FileViewTypeChangeMessage{EFileViewType::EFILEVIEW_GRID});
        // Until the list is hidden, AwaitRows could still pick it instead of the grid.
        WaitUntil([&] { return !list.isVisible(); });
    }
    QQuickItem& view = AwaitRows(window.Window(), FIRST_SCREENFUL);

    // Created once the first rows are on screen, so that startup does not count as a stall.
    StallWatch stalls;
    stalls.Step("held at the end");
    ScrollToEnd(view, arguments.at(0).toInt());
    return {{"longestStall", stalls.LongestSeconds()}};
}

Figures ShowTasks(const QStringList& arguments)
{
    const int count = arguments.at(2).toInt();
    // Hashing the files blocks the thread, so it is done before the window and the stall watch
    // exist.
    const QList<DownloadFileItem> items = DownloadsOf(arguments.at(0), arguments.at(1)).mid(0, count);
    const AppWindow window;
    Publish(LaunchMessage{LaunchParam::SHOW_DOWNLOAD_PAGE_PARAM});
    AwaitFrame(window.Window());

    StallWatch stalls;
    stalls.Step("adding");
    const Clock::time_point start = Clock::now();
    AddDownloads(items);
    QQuickItem& view = AwaitRows(window.Window(), count);
    // Taken before the scrolling, so it covers only adding the tasks and showing them.
    const double seconds = Seconds(Clock::now() - start);

    stalls.Step("jump to the end");
    ScrollToEnd(view, count);
    stalls.Step("completions");
    CompleteDownloads(arguments.at(3).toInt());
    PauseResumeAndDeleteAll(window.Window(), stalls);
    return {{"seconds", seconds}, {"longestStall", stalls.LongestSeconds()}};
}

} // namespace Bench
