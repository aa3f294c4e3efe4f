/*
 * Runs the tests in an isolated process with a temporary home and software rendering off screen.
 */
#include "tests/app/support/RunAppTests.h"

#include "platform/DispatcherHelper.h"
#include "tests/support/Isolation.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Testing {

int RunAppTests(int argc, char** argv, bool useTestBus)
{
    IsolateProcess(useTestBus);
    // Declared before the application, so the directory is removed only after the application has
    // gone.
    const QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toUtf8());
    // QApplication picks its platform when constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");

    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Platform::DispatcherHelper::Initialize();
    return RUN_ALL_TESTS();
}

} // namespace Testing
