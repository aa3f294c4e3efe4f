#include "platform/PrivateStorage.h"
#include "platform/SingleInstance.h"
#include "tests/app/support/AppFixture.h"
#include "tests/common/OutsideReading.h"

#include <QFile>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <memory>

namespace KelpaNuve {
namespace {

using namespace DevService;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the real program, on the test's own storage and service.
class Program : public AppFixture
{
protected:
    Program()
    {
        mEnvironment.insert("KELPANUVE_DEPLOYMENT", mService.DeploymentPath().c_str());
        // Qt's software renderer leaks, which would change the exit status.
        mEnvironment.insert("ASAN_OPTIONS", "detect_leaks=0");
    }

    std::unique_ptr<QProcess> Launch(const QStringList& arguments = {}) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(mEnvironment);
        process->setChildProcessModifier([] {
            const rlimit noCoreFile{};
            ::setrlimit(RLIMIT_CORE, &noCoreFile);
        });
        process->start(KELPANUVE_PROGRAM, arguments);
        return process;
    }

    std::unique_ptr<QProcess> LaunchAndWaitUntilUp()
    {
        mService.ClearReceived();
        std::unique_ptr<QProcess> process = Launch();
        WaitUntil([this] { return mService.Count(RequestKind::Statistics) > 0; });
        return process;
    }

    /// The exit status, or minus the number of the signal that killed it.
    static int StatusOf(const QProcess& process)
    {
        WaitUntil([&] { return process.state() == QProcess::NotRunning; });
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -process.exitCode();
    }

    static int StatusAfter(int signalNumber, const QProcess& process)
    {
        if (process.state() == QProcess::Running)
            ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        return StatusOf(process);
    }

    QProcessEnvironment mEnvironment = QProcessEnvironment::systemEnvironment();
};

TEST_F(Program, ABadDeploymentIsNamedAndEndsTheStart)
{
    const QString broken = PathOf("broken.json");
    WriteFile(broken, ReadFile(mService.DeploymentPath().c_str()).replace("cookieDomain", "other"));
    for (const auto& [file, key] : {std::pair(PathOf("missing.json"), ""), std::pair(broken, "cookieDomain")}) {
        mEnvironment.insert("KELPANUVE_DEPLOYMENT", file);
        const auto process = Launch();
        EXPECT_EQ(StatusOf(*process), 1);
        EXPECT_THAT(process->readAllStandardError().toStdString(),
                    AllOf(HasSubstr(file.toStdString()), HasSubstr(key)));
    }
}

TEST_F(Program, ASecondLaunchHandsOverItsFirstArgument)
{
    const SingleInstance first(PrivateStorage::Root());
    ASSERT_TRUE(first.ClaimOrHandOver({}));
    QStringList received;
    const auto server = first.Listen([&](const QString& argument) { received << argument; });

    for (const QStringList& arguments : {QStringList{"ShowUploadPage", "more"}, {}, {" two\nlines 云"}})
        EXPECT_EQ(StatusOf(*Launch(arguments)), 0);
    EXPECT_THAT(received, ElementsAre("ShowUploadPage", "", " two\nlines 云"));
    EXPECT_TRUE(mService.Requests().empty());
}

TEST_F(Program, OfLaunchesAtTheSameMomentOneStaysAndEndsInOrderThoughTheServiceIsSilent)
{
    mService.Script(RequestKind::ReportDevice, Fault::Stall{}, Every());
    mService.Script(RequestKind::Statistics, Fault::Stall{}, Every());
    const std::unique_ptr<QProcess> launches[] = {Launch(), Launch({"ShowUploadPage"}), Launch()};
    const auto runs = [](const auto& process) { return process->state() != QProcess::NotRunning; };
    WaitUntil([&] { return std::ranges::count_if(launches, runs) == 1 && mService.StalledCount() == 2; });

    for (const auto& process : launches)
        EXPECT_EQ(StatusAfter(SIGTERM, *process), 0);
    EXPECT_EQ(mService.Count(RequestKind::ReportDevice), 1);
}

TEST_F(Program, ACrashLeavesItsLogAndNoClaimAndTheNextSignInUploadsIt)
{
    EXPECT_EQ(StatusAfter(SIGABRT, *LaunchAndWaitUntilUp()), -SIGABRT);

    const auto successor = LaunchAndWaitUntilUp();
    EXPECT_EQ(StatusOf(*Launch({"ShowDownloadPage"})), 0);
    EXPECT_EQ(StatusAfter(SIGINT, *successor), 0);

    StartApp();
    SignInThroughApp();
    WaitUntil([this] { return !mService.CrashDumps().empty(); });
    EXPECT_THAT(mService.CrashDumps(), ElementsAre(testing::StartsWith("Fatal signal\r\nSIGABRT\r\n")));
    EXPECT_FALSE(QFile::exists(PrivateStorage::PathOf("CrashLog.txt")));
}

TEST_F(Program, TerminationCommitsTheLogAndTheStatistics)
{
    QProcess display;
    display.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1000x800x24"});
    WaitUntil([&] { return display.canReadLine(); });
    const QString displayName = ':' + display.readLine().trimmed();
    mEnvironment.insert("DISPLAY", displayName);
    mEnvironment.insert("QT_QPA_PLATFORM", "xcb");

    const QString browser = PathOf("bin/xdg-open");
    WriteFile(browser, "#!/bin/sh\ntouch \"$0.ran\"\n");
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::ExeOwner);
    mEnvironment.insert("PATH", PathOf("bin:") + mEnvironment.value("PATH"));

    // The last stop of the Tab key is the register link, whose count stays in memory. Until the page is there, the
    // keys do nothing.
    const auto process = LaunchAndWaitUntilUp();
    WaitUntil([&] {
        RunTool("DISPLAY=" + displayName +
                " xdotool search --sync --onlyvisible --name ^KelpaNuve$ windowfocus --sync key shift+Tab Return");
        return QFile::exists(browser + ".ran");
    });
    EXPECT_EQ(StatusAfter(SIGTERM, *process), 0);
    StatusAfter(SIGTERM, display);

    EXPECT_THAT(Unscrambled(PrivateStorage::PathOf("KelpaNuveLog2.txt")).toStdString(), HasSubstr("|LoginDb : "));
    EXPECT_THAT(Unscrambled(PrivateStorage::PathOf("localdata.dat")).toStdString(),
                HasSubstr("click_register_account"));
}

} // namespace
} // namespace KelpaNuve
