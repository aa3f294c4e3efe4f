#include "tests/support/Isolation.h"

#include "tests/support/TestData.h"

#include <QByteArray>

#include <csignal>

namespace Testing {

void IsolateProcess(bool useTestBus)
{
    const QByteArray testBus = useTestBus ? qgetenv("KELPANUVE_TEST_BUS") : QByteArray();
    qputenv("DBUS_SESSION_BUS_ADDRESS", testBus.isEmpty() ? "unix:path=/dev/null" : testBus);
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("no_proxy", "*");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "LANGUAGE"})
        qunsetenv(name);
    // The local service runs in the same process and writes to sockets that the client has closed.
    std::signal(SIGPIPE, SIG_IGN);
}

void ClearTestKeyring()
{
    RunTool("secret-tool clear server KelpaNuve user KelpaNuveUser || true");
}

} // namespace Testing
