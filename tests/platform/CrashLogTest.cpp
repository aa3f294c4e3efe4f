#include "platform/CrashLog.h"

#include "tests/support/TestData.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace Platform {
namespace {

using testing::KilledBySignal;
using testing::MatchesRegex;

class CrashLogDeathTest : public testing::Test
{
protected:
    void Arm() const
    {
        const rlimit noCoreFile{};
        ::setrlimit(RLIMIT_CORE, &noCoreFile);
        // A sanitizer's own handler would turn the signal into an exit status.
        std::signal(SIGSEGV, SIG_DFL);
        CrashLog::RecordFatalFailures(mPath);
    }

    std::string Log() const { return Testing::ReadFile(mPath).toStdString(); }

    QTemporaryDir mFolder;
    QString mPath = mFolder.filePath("crash.txt");
};

TEST_F(CrashLogDeathTest, AFatalSignalIsAppendedAndStillKills)
{
    CrashLog::Append(mPath, "note", "message");
    EXPECT_EXIT((Arm(), std::raise(SIGSEGV)), KilledBySignal(SIGSEGV), "");
    EXPECT_THAT(Log(), MatchesRegex("note\r\nmessage\r\n\r\nFatal signal\r\nSIGSEGV\r\n[^\r]+\r\n"));
}

TEST_F(CrashLogDeathTest, AnUnhandledExceptionOfAnyThreadIsRecordedOnce)
{
    const auto fail = [] { throw std::runtime_error("out of kelp"); };
    EXPECT_EXIT((Arm(), std::thread(fail).join()), KilledBySignal(SIGABRT), "out of kelp");
    EXPECT_THAT(Log(), MatchesRegex("Unhandled exception\r\n[^\r]*out of kelp\r\n[^\r]+\r\n"));
}

} // namespace
} // namespace Platform
