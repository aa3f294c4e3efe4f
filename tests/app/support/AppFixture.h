#pragma once

#include "app/App.h"
#include "tests/app/support/TestDesktop.h"
#include "tests/app/support/TestWindow.h"
#include "tests/support/ServiceFixture.h"

#include <QStringList>

#include <optional>
#include <source_location>

namespace Testing {

/// The local service, the client's services and the desktop's stand-ins. That is all a view-model needs; a test may add
/// the window with the real layouts, the real App, or both.
class AppFixture : public ServiceFixture, protected TestDesktop
{
protected:
    void TearDown() override;

    /// The window, opened at the first call. It shows whichever page the root frame has.
    TestWindow& Window();
    /// Fills the window with one layout, which need not be a whole page.
    TestWindow& ShowPage(const QString& layoutName);

    /// Launches the real App, which replaces the services, up to its first page. That is the main page when
    /// SignIn or Authenticate came before, whose account then counts as saved, and otherwise the login page.
    void StartApp();
    /// Signs in as the login page would, and waits until the running App has opened the user's databases.
    static void SignInThroughApp(const QString& name = DevService::DEMO_ACCOUNT);

    /// Waits until every spawned operation has ended.
    static void WaitUntilIdle(std::source_location caller = std::source_location::current());

    /// Puts a recorder in the statistics service's place, and returns the keys counted from now on, in their order.
    const QStringList& RecordUsage();

private:
    QStringList mUsage;
    std::optional<KelpaNuve::App> mApp;
    std::optional<TestWindow> mWindow;
};

} // namespace Testing
