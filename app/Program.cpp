// The process around App: what must be in place before it starts, and an orderly end.

#include "app/App.h"
#include "app/AppWindow.h"
#include "app/BugReport.h"
#include "app/DesktopServices.h"
#include "common/log/Logger.h"
#include "platform/Async.h"
#include "platform/Clock.h"
#include "platform/Deployment.h"
#include "platform/DispatcherHelper.h"
#include "platform/PrivateStorage.h"
#include "platform/ServiceLocator.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "platform/http/HttpExchange.h"
#include "platform/window/TileTrayIcon.h"
#include "platform/window/TileUpdater.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <utility>

namespace KelpaNuve::Program {

using namespace Platform;
using namespace CommonLib;

namespace {

constexpr char TAG[] = "App";
/// For each step of the ending: a locked keyring or a silent server must not keep the process alive.
constexpr std::chrono::seconds ENDING_STEP_LIMIT(4);

// Keeps the event loop turning until the condition holds or the limit has passed. Waiting for
// events cannot overrun the limit, because the timer's own timeout is an event that wakes the
// loop.
void ProcessEventsUntil(const std::function<bool()>& isDone)
{
    // Not on the Clock, whose schedule is dropped meanwhile.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(ENDING_STEP_LIMIT);
    while (!isDone() && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Gives an operation up to one step limit to complete. After that it is handed to Spawn whether it
// is ready or not.
void Finish(QCoro::Task<void> operation)
{
    ProcessEventsUntil([&] { return operation.isReady(); });
    // For the log to hear of a failure.
    Spawn(std::move(operation));
}

void RunApp(const SingleInstance& instance, const QString& argument)
{
    // Declared first and therefore destroyed last: the listener, the tray icon and the window go
    // before the App that their handlers use.
    App app;
    Spawn(app.OnLaunched(argument));
    const AppWindow window;

    TileTrayIcon trayIcon(window.Window(), ServiceLocator::Get<TileUpdater>());
    // Frames may be swapped on the render thread, so the call is queued to the icon's own thread.
    // Single-shot, because only the first frame matters.
    QObject::connect(&window.Window(), &QQuickWindow::frameSwapped, &trayIcon, &TileTrayIcon::Show,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    QObject::connect(&trayIcon, &TileTrayIcon::activated, &app, [&app] { Spawn(app.OnLaunched()); });

    // An argument from a later start of the program takes the same path as this process's own.
    const auto server = instance.Listen([&app](const QString& handedOver) { Spawn(app.OnLaunched(handedOver)); });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &app, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended)
            Spawn(App::OnSuspending());
    });
    QApplication::exec();
}

// Runs after the event loop has ended and App is gone. Suspending comes first, while the services
// are still registered; the log is committed last, so that it includes what the earlier steps
// reported.
void End()
{
    Finish(App::OnSuspending());

    ServiceLocator::Reset();
    HttpExchange::DisconnectAll();
    ProcessEventsUntil([] {
        // Repeated on each pass, since an operation that resumes while winding down may schedule
        // something new.
        Clock::Current().DropSchedule();
        return SpawnedOperationCount() == 0;
    });
    Finish(Logger::Commit());
}

int Main(int argc, char** argv)
{
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Lives outside the try block because RunApp needs it later, yet can only be built once the
    // storage is open and its root known.
    std::optional<SingleInstance> instance;
    try {
        PrivateStorage::Open();
        // False means that another process already runs and has received the argument, so this one
        // ends successfully.
        if (!instance.emplace(PrivateStorage::Root()).ClaimOrHandOver(argument))
            return EXIT_SUCCESS;
        Deployment::Install(Deployment::Load(Deployment::LocateFile()));
    } catch (const std::runtime_error& failure) {
        std::cerr << "kelpanuve: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }

    BugReport::ReportUnhandledFailures();
    SetUnobservedFailureHandler([](const std::exception& failure) { Logger::E(TAG, failure); });
    // A write to a connection that the peer has closed is an error like any other.
    std::signal(SIGPIPE, SIG_IGN);

    const QApplication application(argc, argv);
    QApplication::setApplicationName("KelpaNuve");
    QApplication::setDesktopFileName("kelpanuve");
    DispatcherHelper::Initialize();
    // A termination signal only leaves the event loop, so RunApp returns and End still gets its
    // turn.
    const TerminationSignals termination([] { QApplication::exit(); });

    RegisterDesktopServices();
    RunApp(*instance, argument);
    End();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace KelpaNuve::Program

int main(int argc, char** argv)
{
    return KelpaNuve::Program::Main(argc, argv);
}
